// The desktop services: the default browser's command, splitting a command without a shell,
// starting a program, opening a document.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/system/browser.h"
#include "platform/system/launch.h"
#include "testing.h"

using sys::ProgramCommand;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    if (executable) f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

}  // namespace

TEST(DesktopBrowser, ExecLineWithoutFieldCodes) {
    const std::pair<QString, QString> cases[] = {
        {"firefox %u", "firefox"},
        {"/usr/bin/nav --new-window %U", "/usr/bin/nav --new-window"},
        {"\"/opt/Mon Nav/nav\" %f --x", "\"/opt/Mon Nav/nav\"  --x"},
        {"nav --rate=100%% %i %c %k", "nav --rate=100%"},
        {"nav %s", "nav %s"},  // not a field code of desktop entries
        {"", ""},
    };
    for (const auto& [exec, command] : cases) EXPECT_EQ(sys::ExecWithoutFieldCodes(exec), command) << exec.toStdString();
}

TEST(DesktopBrowser, DesktopFileOfTheDefaultBrowser) {
    QTemporaryDir home, shared;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_DIRS", shared.path().toUtf8());
    WriteFile(home.path() + "/applications/nav.desktop",
              "[Desktop Entry]\nName=Nav\n# Exec=commented\nExec=\"/opt/Mon\\sNav/nav\" --new-window %u\n\n[Desktop Action private]\nExec=/opt/nav --private %u\n");
    WriteFile(shared.path() + "/applications/kde/autre.desktop", "[Desktop Action x]\nExec=wrong\n[Desktop Entry]\nExec = autre %U\n");
    WriteFile(shared.path() + "/applications/vide.desktop", "[Desktop Entry]\nName=Vide\n");

    EXPECT_EQ(sys::FindDesktopFile("nav.desktop"), home.path() + "/applications/nav.desktop");
    EXPECT_EQ(sys::FindDesktopFile("kde-autre.desktop"), shared.path() + "/applications/kde/autre.desktop");
    EXPECT_EQ(sys::FindDesktopFile("absent.desktop"), std::nullopt);
    EXPECT_EQ(sys::FindDesktopFile("../nav.desktop"), std::nullopt);
    EXPECT_EQ(sys::DesktopEntryExec(home.path() + "/applications/nav.desktop"), "\"/opt/Mon Nav/nav\" --new-window %u");
    EXPECT_EQ(sys::DesktopEntryExec(shared.path() + "/applications/kde/autre.desktop"), "autre %U");
    EXPECT_EQ(sys::DesktopEntryExec(shared.path() + "/applications/vide.desktop"), std::nullopt);
}

// The whole lookup: the desktop's settings name the desktop file, whose Exec line gives the
// command; without it, $BROWSER.
TEST(DesktopBrowser, DefaultBrowserCommandFromTheDesktopOrBrowserVariable) {
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir bin, data;
    WriteFile(bin.path() + "/xdg-settings", "#!/bin/sh\n[ \"$1 $2\" = \"get default-web-browser\" ] && echo nav.desktop\n", true);
    WriteFile(data.path() + "/applications/nav.desktop", "[Desktop Entry]\nExec=\"/opt/Mon Nav/nav\" --new-window %u\n");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qputenv("XDG_DATA_DIRS", data.path().toUtf8());
    qputenv("BROWSER", "autre %s:troisieme");
    qputenv("PATH", (bin.path() + ":/usr/bin:/bin").toUtf8());
    EXPECT_EQ(sys::DefaultBrowserCommand(), "\"/opt/Mon Nav/nav\" --new-window");
    qputenv("PATH", "/nonexistent");  // no desktop settings tool
    EXPECT_EQ(sys::DefaultBrowserCommand(), "autre");
    qunsetenv("BROWSER");
    EXPECT_EQ(sys::DefaultBrowserCommand(), std::nullopt);
    qputenv("PATH", path);
}

TEST(Launch, SplitsACommandWithoutAShell) {
    QTemporaryDir dir;
    const QString spaced = dir.path() + "/Mon Navigateur/nav";
    WriteFile(spaced, "#!/bin/sh\n", true);
    const std::pair<QString, ProgramCommand> cases[] = {
        {spaced, {spaced, {}}},                                   // an unquoted path with a blank
        {spaced + " --new-window", {spaced, {"--new-window"}}},
        {"\"" + spaced + "\" -x", {spaced, {"-x"}}},
        {"firefox --new-window", {"firefox", {"--new-window"}}},
        {"nav ", {"nav", {}}},
        {"/usr/bin/absent --x", {"/usr/bin/absent", {"--x"}}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& [command, expected] : cases) EXPECT_EQ(sys::SplitCommand(command), expected) << command.toStdString();
}

// The address stays one argument, whatever it holds; nothing goes through a shell.
TEST(Launch, AddressIsOneArgument) {
    std::vector<ProgramCommand> started;
    sys::SetProgramStarter([&](const QString& p, const QStringList& a) {
        started.push_back({p, a});
        return true;
    });
    const QString address = "http://example.com/a b?x=1&y=$(touch pwned);`id`|\"q\"";
    EXPECT_TRUE(sys::StartWithArgument("nav --new-window", address));
    EXPECT_FALSE(sys::StartWithArgument("", address));
    sys::SetProgramStarter(nullptr);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (ProgramCommand{"nav", {"--new-window", address}}));
}

// The real starter: a program that exists starts detached; one that does not is refused quietly.
// Its argument carries shell syntax that would leave a file behind if a shell ever read it.
TEST(Launch, RealStarts) {
    QTemporaryDir dir;
    const QString marker = dir.path() + "/started";
    const QString witness = dir.path() + "/shell-ran";
    const QString script = dir.path() + "/Mon Programme/prog";
    // The marker appears whole (written aside, then renamed).
    WriteFile(script, "#!/bin/sh\necho \"$1\" > '" + marker.toUtf8() + ".part' && mv '" + marker.toUtf8() + ".part' '" + marker.toUtf8() + "'\n", true);
    const QString argument = "un argument; touch '" + witness + "' $(touch '" + witness + "')";
    ASSERT_TRUE(sys::StartWithArgument(script, argument));
    // A loaded machine (a sanitizer run beside others) may take long to start the child.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(marker) && waited.elapsed() < 60000) QThread::msleep(10);
    QFile f(marker);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), argument + "\n");
    EXPECT_FALSE(QFile::exists(witness));
    EXPECT_FALSE(sys::StartWithArgument(dir.path() + "/absent", "x"));
}

TEST(Launch, OpensADocumentOfTheCurrentFolder) {
    testing_support::TempProgramFolder folder;
    std::vector<ProgramCommand> started;
    sys::SetProgramStarter([&](const QString& p, const QStringList& a) {
        started.push_back({p, a});
        return true;
    });
    sys::OpenDocument("aide.pdf");
    EXPECT_TRUE(started.empty());
    folder.write("aide.pdf", "%PDF");
    sys::OpenDocument("aide.pdf");
    sys::SetProgramStarter(nullptr);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (ProgramCommand{"xdg-open", {QDir::current().absoluteFilePath("aide.pdf")}}));
}
