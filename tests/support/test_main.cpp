// The main of every test program: offscreen Qt, the program folder where the program was
// built, message boxes recorded and answered, and a clean slate after each test.
#include <QApplication>
#include <QDir>

#include "platform/audio/output.h"
#include "platform/picture/respicture.h"
#include "platform/system/browser.h"
#include "platform/system/launch.h"
#include "shell/program.h"
#include "testing.h"

namespace {
QString g_startFolder;  // the current folder when the test program started

// Every seam that a test may replace goes back to the tests' default before and after each
// test, so that tests in one process can run in any order.
class CleanSlate : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        UnloadAllForms();
        Reset();
    }
    static void Reset() {
        testing_support::MsgBoxes().clear();
        SetMsgBoxHandler([](const MsgBoxCall& call) {
            testing_support::MsgBoxes().push_back(call);
            return vbOK;
        });
        SetRndSource(nullptr);
        App::SetPath(testing_support::BinDir());
        QDir::setCurrent(g_startFolder);
        sys::SetProgramStarter(nullptr);
        sys::SetBrowserCommandSource(nullptr);
        SetStartupMusic(nullptr);
        ResPicture::SetDecoder(nullptr);
        if (audio::UsingDevice()) audio::UseMemoryOutput();
        audio::SetMemorySubsystemAvailable(true);
        audio::SetMemoryDeviceAvailable(true);
        audio::AcceptSilentDrivers(false);
        // Timers tick only when a test calls Tick(); a test of the real clock turns it off.
        Timer::SetManualClock(true);
    }
};
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    g_startFolder = QDir::currentPath();
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return RUN_ALL_TESTS();
}
