#include "platform/system/atomic_file.h"

#include <QSaveFile>

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    // Unbuffered, so that a write that stops short is seen here: a buffered write that fails
    // in the final flush is not always noticed by commit().
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (f.write(bytes) == bytes.size() && f.commit()) return true;
    f.cancelWriting();
    return false;
}
