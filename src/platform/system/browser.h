// The desktop's default web browser, as one command line: the freedesktop default browser's
// desktop entry (its Exec line with the field codes removed), or else the first command of
// $BROWSER. The command keeps its own quoting; nothing is run through a shell.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace sys {

// The default browser's command line, or nothing when the desktop names none.
std::optional<QString> DefaultBrowserCommand();
// Tests supply the command line; an empty function restores the desktop lookup.
void SetBrowserCommandSource(std::function<std::optional<QString>()> source);

// The pieces of the lookup, usable on their own.
// The desktop file of a desktop file id ("firefox.desktop"), searched in the applications
// folders of $XDG_DATA_HOME and $XDG_DATA_DIRS; a "-" of the id may stand for a sub-folder.
std::optional<QString> FindDesktopFile(const QString& desktopId);
// The Exec value of a desktop file's [Desktop Entry] group, its key-file escapes resolved.
std::optional<QString> DesktopEntryExec(const QString& desktopFile);
// An Exec value without its field codes (%u, %U, %f, ...; "%%" becomes "%"), trailing blanks
// removed.
QString ExecWithoutFieldCodes(const QString& exec);

}  // namespace sys
