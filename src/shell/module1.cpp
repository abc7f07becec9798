#include "shell/module1.h"

#include "platform/system/browser.h"

namespace {
// The command is read into a buffer of 255 bytes, its terminating NUL included.
constexpr int kMaxCommandBytes = 254;
}  // namespace

QString RemoveQuotes(QString text) {
    for (int q = int(text.indexOf(QLatin1Char('"'))); q >= 0; q = int(text.indexOf(QLatin1Char('"')))) {
        if (q == 0)
            text.remove(0, 1);
        else
            text.truncate(q);
    }
    return text;
}

QString Module1_chemin_navigateur() {
    const std::optional<QString> command = sys::DefaultBrowserCommand();
    if (!command || command->toLocal8Bit().size() > kMaxCommandBytes) return {};
    return RemoveQuotes(*command);
}
