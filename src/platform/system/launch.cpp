/*
 * Splits command texts into a program and arguments and starts them detached through Start. Start
 * calls the test starter g_starter when one is set, and QProcess::startDetached otherwise.
 * StartWithArgument and OpenDocument both end in Start, so an installed starter sees every start.
 */
#include "platform/system/launch.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace sys {
namespace {

ProgramStarter g_starter;

bool RealStart(const QString& program, const QStringList& arguments) {
    // An empty program name is refused before QProcess is asked.
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, arguments);
}

bool Start(const QString& program, const QStringList& arguments) {
    return g_starter ? g_starter(program, arguments) : RealStart(program, arguments);
}

}  // namespace

ProgramCommand SplitCommand(const QString& command) {
    const QString text = command.trimmed();
    if (text.isEmpty()) return {};
    if (!text.startsWith(QLatin1Char('"'))) {
        // An unquoted path with blanks: the shortest leading part, ended at a blank, that
        // names an existing file is the program.
        for (int i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !text[i].isSpace()) continue;
            const QString head = text.left(i);
            // Requiring a '/' keeps bare words from being matched against files of the current
            // folder.
            if (head.contains(QLatin1Char('/')) && QFileInfo(head).isFile()) {
                return {head, QProcess::splitCommand(text.mid(i))};
            }
        }
    }
    // Reached for quoted text or when no leading part names a file; the first word becomes the
    // program.
    QStringList words = QProcess::splitCommand(text);
    if (words.isEmpty()) return {};
    const QString program = words.takeFirst();
    return {program, words};
}

bool StartWithArgument(const QString& command, const QString& argument) {
    ProgramCommand pc = SplitCommand(command);
    if (pc.program.isEmpty()) return false;
    pc.arguments << argument;
    return Start(pc.program, pc.arguments);
}

void OpenDocument(const QString& fileName) {
    // A relative name is resolved against the current folder, and an absolute name is kept as
    // given.
    const QFileInfo fi(QDir::current(), fileName);
    if (!fi.isFile()) return;
    Start(QStringLiteral("xdg-open"), {fi.absoluteFilePath()});
}

void SetProgramStarter(ProgramStarter starter) { g_starter = std::move(starter); }

}  // namespace sys
