/*
 * Finds the default browser command. It asks xdg-settings for the default browser's desktop file
 * id, finds that file in the XDG applications folders, reads its Exec value and strips the field
 * codes. When any step yields nothing, the first $BROWSER command is used instead. A function
 * installed with SetBrowserCommandSource replaces the whole lookup. The environment and file
 * system are read again on every call, and nothing is cached.
 */
#include "platform/system/browser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace sys {
namespace {

// When set, DefaultBrowserCommand returns only its answer and never consults the desktop.
std::function<std::optional<QString>()> g_source;

// The desktop file id that the desktop's settings name as the default web browser.
QString DefaultBrowserDesktopId() {
    // A missing xdg-settings on PATH is detected before any process is started, so it costs no
    // wait.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-settings")).isEmpty()) return {};
    QProcess p;
    p.start(QStringLiteral("xdg-settings"), {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    // Waits at most 2 s to start and 3 s to finish; on a timeout or failure the process is killed,
    // and the empty result means no id.
    if (!p.waitForStarted(2000) || !p.waitForFinished(3000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QStringList ApplicationFolders() {
    QStringList folders;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.local/share");
    folders << home + QStringLiteral("/applications");
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty()) dirs = QStringLiteral("/usr/local/share:/usr/share");
    // The user folder comes first, so its desktop files take precedence in FindDesktopFile.
    for (const QString& d : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) folders << d + QStringLiteral("/applications");
    return folders;
}

// Resolves the escapes of a key-file value: \s \n \t \r \\.
QString Unescape(const QString& v) {
    QString out;
    for (int i = 0; i < v.size(); ++i) {
        // A lone trailing backslash is kept, and an unknown escape keeps both characters: "\x"
        // stays "\x".
        if (v[i] == QLatin1Char('\\') && i + 1 < v.size()) {
            const QChar c = v[++i];
            if (c == QLatin1Char('s')) out += QLatin1Char(' ');
            else if (c == QLatin1Char('n')) out += QLatin1Char('\n');
            else if (c == QLatin1Char('t')) out += QLatin1Char('\t');
            else if (c == QLatin1Char('r')) out += QLatin1Char('\r');
            else if (c == QLatin1Char('\\')) out += QLatin1Char('\\');
            else out += QLatin1Char('\\'), out += c;
        } else {
            out += v[i];
        }
    }
    return out;
}

// The first command of $BROWSER (a list separated by colons), its "%s" placeholder removed.
std::optional<QString> BrowserVariable() {
    const QString list = qEnvironmentVariable("BROWSER");
    for (const QString& entry : list.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // "firefox %s" becomes "firefox"; an entry that is only "%s" is skipped.
        const QString command = QString(entry).remove(QStringLiteral("%s")).trimmed();
        if (!command.isEmpty()) return command;
    }
    return std::nullopt;
}

std::optional<QString> DesktopLookup() {
    const QString id = DefaultBrowserDesktopId();
    // An empty id, no file or no Exec value each fall back to $BROWSER.
    if (!id.isEmpty())
        if (const auto file = FindDesktopFile(id))
            if (const auto exec = DesktopEntryExec(*file)) return ExecWithoutFieldCodes(*exec);
    return BrowserVariable();
}

}  // namespace

std::optional<QString> DefaultBrowserCommand() { return g_source ? g_source() : DesktopLookup(); }

void SetBrowserCommandSource(std::function<std::optional<QString>()> source) { g_source = std::move(source); }

std::optional<QString> FindDesktopFile(const QString& desktopId) {
    if (desktopId.isEmpty() || desktopId.contains(QLatin1Char('/'))) return std::nullopt;
    // "kde-foo-bar.desktop" may lie at kde-foo-bar.desktop, kde/foo-bar.desktop or kde/foo/bar.desktop.
    QStringList candidates{desktopId};
    QString c = desktopId;
    // Dashes are replaced cumulatively from the left, so "a-b-c" yields "a/b-c" and "a/b/c" but
    // never "a-b/c".
    for (int i = int(c.indexOf(QLatin1Char('-'))); i >= 0; i = int(c.indexOf(QLatin1Char('-'), i + 1))) {
        c[i] = QLatin1Char('/');
        candidates << c;
    }
    // Folders form the outer loop, so any candidate in an earlier folder beats every candidate in
    // a later one.
    for (const QString& folder : ApplicationFolders())
        for (const QString& name : candidates) {
            const QFileInfo fi(folder + QLatin1Char('/') + name);
            if (fi.isFile()) return fi.absoluteFilePath();
        }
    return std::nullopt;
}

std::optional<QString> DesktopEntryExec(const QString& desktopFile) {
    QFile f(desktopFile);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    bool inEntry = false;
    while (!f.atEnd()) {
        // Reads at most 64 KiB per call; a longer line arrives in pieces that are each treated as
        // a line.
        const QString line = QString::fromUtf8(f.readLine(64 * 1024)).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Every group header resets the flag, so only keys under [Desktop Entry] count, even
            // if that group appears again later.
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inEntry || line.startsWith(QLatin1Char('#'))) continue;
        const int eq = int(line.indexOf(QLatin1Char('=')));
        // The key must equal "Exec" exactly, so localized keys such as Exec[de] are skipped; the
        // first Exec found is returned.
        if (eq > 0 && line.left(eq).trimmed() == QStringLiteral("Exec")) {
            const QString value = Unescape(line.mid(eq + 1).trimmed());
            if (value.isEmpty()) return std::nullopt;
            return value;
        }
    }
    return std::nullopt;
}

QString ExecWithoutFieldCodes(const QString& exec) {
    static const QString codes = QStringLiteral("fFuUdDnNickvm");
    QString out;
    for (int i = 0; i < exec.size(); ++i) {
        // A '%' that ends the text, or one followed by an unknown letter such as "%z", is copied
        // unchanged.
        if (exec[i] == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar c = exec[i + 1];
            if (c == QLatin1Char('%')) {
                out += QLatin1Char('%');
                ++i;
                continue;
            }
            if (codes.contains(c)) {
                ++i;
                continue;
            }
        }
        out += exec[i];
    }
    while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
    return out;
}

}  // namespace sys
