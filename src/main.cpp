// brevan: the program starts by loading its start-up window, whose load action does the
// whole start-up; from then on it only answers window events, and it ends when its last
// window is unloaded.
#include <QApplication>

#include "platform/audio/output.h"
#include "platform/forms/form.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    audio::UseDeviceOutput();  // the sound card; other processes keep the in-memory output
    StartProgram();
    if (LoadedFormCount() == 0) return 0;
    return QApplication::exec();
}
