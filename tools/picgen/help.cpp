#include "jobs.h"
namespace picgen {
QByteArray MakeHelpPdf() { return QByteArray("%PDF-1.4\n"); }
}
