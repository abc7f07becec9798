// Starting programs and opening documents, never through a shell. Every start goes through
// one starter that tests replace to see what would be started.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace sys {

struct ProgramCommand {
    QString program;
    QStringList arguments;
    bool operator==(const ProgramCommand&) const = default;
};

// Splits a command text into a program and its arguments without a shell. Double quotes
// group blanks into one argument. An unquoted program path with blanks in it is taken as the
// shortest leading part of the text that names an existing file (the rest are arguments);
// when none does, the first word is the program.
ProgramCommand SplitCommand(const QString& command);

// Starts `command` (split as above) with `argument` appended as one more argument, detached,
// without waiting. False when nothing could be started.
bool StartWithArgument(const QString& command, const QString& argument);

// Opens a document of the current folder with the desktop's default viewer, detached,
// without waiting; a missing document or viewer is silently ignored.
void OpenDocument(const QString& fileName);

// The starter: starts `program` with `arguments`, detached; true when it started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
void SetProgramStarter(ProgramStarter starter);  // an empty function restores the real one

}  // namespace sys
