// brevan: the program starts by loading its start-up window, whose load action does the
// whole start-up; from then on it only answers window events, and it ends when its last
// window is unloaded.
#include <QApplication>
#include <QIcon>

#include "platform/audio/output.h"
#include "platform/forms/form.h"
#include "platform/picture/picture.h"
#include "platform/resources/resources.h"
#include "shell/program.h"

namespace {
// The program's icon, from its own resources; none when it cannot be read.
void SetProgramIcon() {
    const auto bytes = res::ReadResource(App::ExePath().toStdString(), res::ResId::Text("ICON"), res::ResId::Text("BREVAN"));
    if (!bytes) return;
    const Picture icon = DecodePicture(bytes->data(), bytes->size());
    if (!icon.isNull()) QApplication::setWindowIcon(QIcon(icon.pixmap()));
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    SetProgramIcon();
    audio::UseDeviceOutput();  // the sound card; other processes keep the in-memory output
    StartProgram();
    if (LoadedFormCount() == 0) return 0;
    const int rc = QApplication::exec();
    // The windows unloaded by the last handler are deleted now: the event loop that would
    // have deleted them once the handler returned has ended.
    UnloadAllForms();
    return rc;
}
