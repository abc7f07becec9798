// A program folder with a settings file, and the seams of the shell's tests: the effects
// window's page button counted, the start-up music counted, programs captured instead of
// started, and the desktop's browser command supplied.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/system/browser.h"
#include "platform/system/launch.h"
#include "shell/program.h"
#include "sound/form_bruitage.h"
#include "testing.h"

namespace shell_testing {

inline const QByteArray kDefaultLine = "\"play\",\"oui\",\"oui\",\"oui\",\"oui\",\"0\",\"0\",\"oui\",\"oui\",\"oui\",\"oui\",\"oui\"\r\n";
inline const QByteArray kQuietLine = "\"stop\",\"oui\",\"oui\",\"oui\",\"oui\",\"0\",\"0\",\"oui\",\"oui\",\"oui\",\"oui\",\"oui\"\r\n";

// The settings line with value k (0-based) replaced.
inline QByteArray LineWith(const QByteArray& line, int k, const QByteArray& value) {
    QList<QByteArray> fields = line.trimmed().split(',');
    fields[k] = '"' + value + '"';
    return fields.join(',') + "\r\n";
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<testing_support::TempProgramFolder>();
        sys::SetProgramStarter([this](const QString& program, const QStringList& arguments) {
            started.push_back({program, arguments});
            return true;
        });
        sys::SetBrowserCommandSource([this] { return browserCommand; });
        SetStartupMusic([this] {
            ++startupMusic;
            if (onStartupMusic) onStartupMusic();
        });
    }
    void TearDown() override {
        folder.reset();
        sys::SetProgramStarter(nullptr);
        sys::SetBrowserCommandSource(nullptr);
        SetStartupMusic(nullptr);
    }

    void WriteSettings(const QByteArray& line) { folder->write("parametre.tmb", line); }
    QByteArray SettingsOnDisk() const { return folder->read("parametre.tmb"); }

    // Counts the presses of the page-turn effect (loads the effects window).
    void CountEffects() {
        Form_bruitage->Command_page.Click = [this] {
            ++effects;
            if (onEffect) onEffect();
        };
    }

    std::unique_ptr<testing_support::TempProgramFolder> folder;
    int effects = 0;
    int startupMusic = 0;
    std::function<void()> onEffect, onStartupMusic;
    std::vector<sys::ProgramCommand> started;
    std::optional<QString> browserCommand;
};

// Whether a window is the active one (the one shown last comes in front and is activated).
inline bool IsActive(Form& f) {
    DoEvents();
    return QApplication::activeWindow() == f.widget();
}

}  // namespace shell_testing
