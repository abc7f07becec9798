// Replacing a small file as a whole: the new bytes go to a temporary file beside it, which
// takes the file's name only once every byte is on disk. A crash, a full disk or a size
// limit leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

// True when the file now holds exactly `bytes`; false (and the old file untouched) otherwise.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);
