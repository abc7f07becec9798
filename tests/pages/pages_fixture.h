// What the listening-page tests share: a program folder with the page-turn setting, and the
// music player's and the effects window's buttons recorded in one log instead of played.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "../shell/shell_testing.h"
#include "pages/pages.h"
#include "platform/picture/respicture.h"
#include "shell/form_parametre.h"
#include "sound/form_music.h"

namespace pages_testing {

class PagesTest : public shell_testing::ShellTest {
protected:
    // Settings with the page-turn setting, and the log of presses: "effect", "stop",
    // "play <piece name>".
    void Start(const QByteArray& pageTurn = "oui") {
        WriteSettings(shell_testing::LineWith(shell_testing::kQuietLine, 2, pageTurn));
        Form_bruitage->Command_page.Click = [this] {
            log.push_back("effect");
            if (onEffect) onEffect();
        };
        RecordMusic();
        Form_parametre.Load();  // read by the page-turn effect
    }
    void RecordMusic() {
        Form_music->Command_play.Click = [this] {
            log.push_back("play " + Form_music->Label_titre.Caption().toStdString());
            if (onPlay) onPlay();
        };
        Form_music->Command_stop.Click = [this] {
            log.push_back("stop");
            if (onStop) onStop();
        };
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    std::vector<std::string> log;
    std::function<void()> onPlay, onStop;
};

using Log = std::vector<std::string>;

// The names of the work labels of a page that carry the mark.
inline std::vector<std::string> Marked(const pages::ListeningPage& page) {
    std::vector<std::string> out;
    for (const pages::WorkRow& w : page.table().works)
        if (page.label(QString::fromUtf8(w.name))->BorderStyle() == 1) out.push_back(w.name);
    return out;
}

inline QImage Portrait(const QString& name) { return LoadPictureResource(QStringLiteral("portraits"), name).image(); }

}  // namespace pages_testing
