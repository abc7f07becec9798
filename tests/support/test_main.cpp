// The main of every test program: offscreen Qt, the program folder where the program was
// built, message boxes recorded and answered, and a clean slate after each test.
#include <QApplication>
#include <QDir>

#include "testing.h"

namespace {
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return RUN_ALL_TESTS();
}
