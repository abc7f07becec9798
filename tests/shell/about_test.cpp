// The about page: its texts, the browser lookup with its quote removal, and the links.
#include <QDir>
#include <QFile>

#include "shell/form_propos.h"
#include "shell/form_sommaire.h"
#include "shell/module1.h"
#include "shell_testing.h"

using namespace shell_testing;
using namespace testing_support;

namespace {
// Fixture for the about page; its helper reaches the page the way a user does, from the main menu.
class About : public ShellTest {
protected:
    // Counting of effects starts after start-up, so the back-control test below sees exactly one
    // effect: the one from clicking the menu's about entry.
    void OpenFromMenu() {
        WriteSettings(kQuietLine);
        StartProgram();
        CountEffects();
        UserClick(Form_sommaire->Label_propos);
    }
};
}  // namespace

// The desktop's browser command stands in for the registered value; the quotes are removed.
TEST_F(About, BrowserLookupRemovesTheQuotes) {
    // Pairs a desktop browser command (nullopt meaning no default browser) with the path the
    // lookup should return.
    struct Case {
        std::optional<QString> command;
        QString navigateur;
    };
    // The quoted path keeps its space and loses its arguments; text before a quote is kept with
    // its trailing space. 254 characters pass while 255 give an empty result, and the last case is
    // 254 characters counting its quotes.
    const Case cases[] = {
        {"\"/opt/Mon Navigateur/nav\" --new-window \"%1\"", "/opt/Mon Navigateur/nav"},  // quoted path with arguments
        {"/usr/bin/nav --new-window", "/usr/bin/nav --new-window"},                       // no quotes: whole
        {"/usr/bin/nav \"--url\"", "/usr/bin/nav "},                                      // a quote after some text: cut before it
        {"\"/usr/bin/nav", "/usr/bin/nav"},                                               // an unclosed quote
        {"\"\"", ""},                                                                    // nothing left
        {"", ""},                                                                        // empty value
        {std::nullopt, ""},                                                              // no default browser
        {QString(254, 'n'), QString(254, 'n')},                                          // fits
        {QString(255, 'n'), ""},                                                         // over 254 characters
        {"\"" + QString(252, 'n') + "\"", QString(252, 'n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.value_or("<none>").left(60).toStdString());
        // browserCommand is fixture state that the lookup reads, so it is set before each call.
        browserCommand = c.command;
        EXPECT_EQ(Module1_chemin_navigateur(), c.navigateur);
    }
}

// A link starts the browser program with the address as one argument, never through a shell.
TEST_F(About, LinksStartTheBrowserWithTheAddress) {
    OpenFromMenu();
    // A real file at a path containing a space, so the first case's quoted program names something
    // that exists.
    QDir(folder->path()).mkpath("Mon Navigateur");
    const QString browser = folder->file("Mon Navigateur/nav");
    folder->write("Mon Navigateur/nav", "#!/bin/sh\n");
    struct Case {
        QString command;
        sys::ProgramCommand midiLink;
    };
    // Each expected command follows from the lookup. The quoted case keeps only the path, so just
    // the address is passed. The unquoted case keeps the whole string, split at spaces, with the
    // address appended. "nav \"%1\"" is cut before its quote, leaving only "nav" and the address.
    const Case cases[] = {
        {"\"" + browser + "\" --new-window \"%1\"", {browser, {kAdresseMidi}}},
        {"/usr/bin/nav --new-window", {"/usr/bin/nav", {"--new-window", kAdresseMidi}}},
        {"nav \"%1\"", {"nav", {kAdresseMidi}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        browserCommand = c.command;
        // Unloading before Show makes the page load again, and loading is when the browser is
        // looked up.
        Unload(Form_propos);
        Form_propos.Show();  // every opening looks the browser up again
        // started records every program start; clearing it keeps only this case's clicks.
        started.clear();
        // Indices 0 to 10 inclusive: all eleven MIDI labels must start the same command.
        for (int i = 0; i <= 10; ++i) UserClick(Form_propos->Label_midi[i]);
        ASSERT_EQ(started.size(), 11u);
        for (const auto& s : started) EXPECT_EQ(s, c.midiLink);
        started.clear();
        // The email and website links go through the same browser, each with its own address as
        // the last argument.
        UserClick(Form_propos->Label_email[1]);
        UserClick(Form_propos->Label23);
        ASSERT_EQ(started.size(), 2u);
        EXPECT_EQ(started[0].arguments.back(), "mailto:brevandor@example.com");
        EXPECT_EQ(started[1].arguments.back(), "http://www.example.com/");
        EXPECT_EQ(started[1].program, c.midiLink.program);
    }
    EXPECT_TRUE(kAdresseMidi.endsWith("/fr/liens/midi.htm"));
    EXPECT_TRUE(MsgBoxes().empty());
}

// With no default browser the stored path is empty, and every link click shows the same
// exclamation box instead of starting anything. The page stays open.
TEST_F(About, NoBrowserGivesTheMessageAtEachClick) {
    browserCommand = std::nullopt;
    OpenFromMenu();
    EXPECT_TRUE(Form_propos->navigateur.isEmpty());
    UserClick(Form_propos->Label_midi[3]);
    UserClick(Form_propos->Label_email[1]);
    UserClick(Form_propos->Label23);
    ASSERT_EQ(MsgBoxes().size(), 3u);
    for (const MsgBoxCall& box : MsgBoxes()) {
        EXPECT_EQ(box.title, "Erreur!");
        EXPECT_EQ(box.style, vbExclamation);
        EXPECT_EQ(box.prompt, "Le navigateur ne peut pas être trouvé. Veuillez le lancer depuis le menu Démarrer!");
    }
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(Form_propos->Visible());
    // Registered in between: found at the next opening.
    UserClick(Form_propos->Command_retour);
    browserCommand = "nav";
    UserClick(Form_sommaire->Label_propos);
    EXPECT_EQ(Form_propos->navigateur, "nav");
}

// A browser that cannot be started: nothing happens, no message.
TEST_F(About, BrowserThatCannotStartIsIgnored) {
    browserCommand = "nav";
    // A starter that always returns false makes every launch fail.
    sys::SetProgramStarter([](const QString&, const QStringList&) { return false; });
    OpenFromMenu();
    UserClick(Form_propos->Label23);
    EXPECT_TRUE(MsgBoxes().empty());
    EXPECT_TRUE(Form_propos->Visible());
}

TEST_F(About, BackControlReturnsToTheMenuWithoutEffect) {
    OpenFromMenu();
    // Opening the page from the menu played one effect; leaving by the back control must add none.
    EXPECT_EQ(effects, 1);  // the menu entry's
    EXPECT_FALSE(Form_sommaire->Enabled());
    UserClick(Form_propos->Command_retour);
    EXPECT_EQ(effects, 1);
    EXPECT_TRUE(Form_sommaire->Enabled());
    EXPECT_TRUE(IsActive(*Form_sommaire));
    // The back control unloads the page rather than only hiding it.
    EXPECT_FALSE(Form_propos.IsLoaded());
}

TEST_F(About, Texts) {
    auto& p = *Form_propos;
    EXPECT_EQ(p.Width(), 11190);
    EXPECT_EQ(p.Height(), 7500);
    // Centred horizontally: left = (screen width − 11190) / 2 twips.
    EXPECT_EQ(p.Left(), (Screen::Width() - 11190) / 2);
    struct Text {
        Label& label;
        const char* caption;  // nullptr: ours to write, not empty
        Rect r;
        double points;
        bool link;
    };
    const Text texts[] = {
        {p.Label10, "A propos de ce programme", {840, 240, 4095, 375}, 14.25, false},
        {p.Label17, "Programmation", {960, 960, 3735, 375}, 14.25, false},
        {p.Label_email[1], nullptr, {960, 1440, 3735, 375}, 12, true},
        {p.Label5, "Séquences MIDI", {960, 2160, 3735, 375}, 14.25, false},
        {p.Label_midi[0], nullptr, {960, 2640, 3735, 375}, 12, true},
        {p.Label_midi[10], "", {960, 6240, 3735, 375}, 12, true},
        {p.Label20, "Version 2.3", {6360, 2700, 3855, 375}, 12, false},
        {p.Label21, nullptr, {6360, 3090, 3855, 375}, 12, false},
        {p.Label23, "www.example.com", {6300, 3540, 3855, 375}, 12, true},
        {p.Label22, nullptr, {6360, 4050, 3855, 375}, 12, false},
        {p.Label19, nullptr, {6360, 4410, 3855, 375}, 12, false},
    };
    // Every label in the table has a distinct Top, so Top identifies the failing entry.
    for (const Text& t : texts) {
        SCOPED_TRACE(t.label.Top());
        if (t.caption)
            EXPECT_EQ(t.label.Caption(), QString::fromUtf8(t.caption));
        else
            EXPECT_FALSE(t.label.Caption().isEmpty());
        EXPECT_EQ(QRectF(t.label.Left(), t.label.Top(), t.label.Width(), t.label.Height()), QRectF(t.r.left, t.r.top, t.r.width, t.r.height));
        EXPECT_EQ(t.label.font().size, t.points);
        EXPECT_EQ(t.label.ForeColor(), RGB(128, 0, 0));
        EXPECT_EQ(t.label.Alignment(), Align::Center);
        // Only the link labels have a cursor set on their widgets.
        EXPECT_EQ(t.label.widget()->testAttribute(Qt::WA_SetCursor), t.link);
    }
    // The single email label is the one reached as Label_email[1] above.
    EXPECT_EQ(p.Label_email.Count(), 1);
    EXPECT_EQ(p.Label_midi.Count(), 11);
    EXPECT_EQ(p.Command_retour.ToolTipText(), "Retour au sommaire");
}
