/*
 * Implements the form services over Qt and the standard library. Message boxes and random draws
 * first try a handler kept in a file-level std::function, and otherwise use a QMessageBox or a
 * 64-bit Mersenne Twister that is seeded on first use. The program folder lives in one cached
 * string that Path fills on first use and SetPath overwrites. The number helpers parse text
 * without the locale, round halves to even, and clamp or reject values outside 32 bits.
 */
#include "platform/forms/vb.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>

namespace {

// While set, MsgBox hands this every call and returns its answer unchanged.
std::function<int(const MsgBoxCall&)> g_msgBox;
std::function<double()> g_rnd;
int g_randomizeCount = 0;
QString g_appPath;

std::mt19937_64& Generator() {
    // Built on the first call only; a random_device value and the clock together form the seed.
    static std::mt19937_64 gen = [] {
        std::random_device rd;
        std::seed_seq seq{uint64_t(rd()), uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count())};
        return std::mt19937_64(seq);
    }();
    return gen;
}

}  // namespace

int MsgBox(const QString& prompt, int style, const QString& title) {
    // An empty title gets a fixed default, which a handler also sees.
    const MsgBoxCall call{prompt, style, title.isEmpty() ? QStringLiteral("brevan") : title};
    if (g_msgBox) return g_msgBox(call);
    QMessageBox box;
    box.setWindowTitle(call.title);
    box.setText(QString(prompt).replace(vbCrLf, QStringLiteral("\n")));
    box.setTextFormat(Qt::PlainText);
    // Masking with 0x70 keeps only the icon bits, so other flags do not change the icon: 49 & 0x70
    // is 48, a warning icon.
    switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    // Only an OK button is offered, so the box answers vbOK whatever buttons the style asks for.
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return vbOK;
}

void SetMsgBoxHandler(std::function<int(const MsgBoxCall&)> handler) { g_msgBox = std::move(handler); }

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Randomize() {
    ++g_randomizeCount;
    // Mix fresh clock entropy into the running state, so that two reseeds in quick
    // succession still give different streams.
    auto& gen = Generator();
    std::seed_seq seq{uint64_t(gen()), uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count())};
    gen.seed(seq);
}

double Rnd() {
    if (g_rnd) return g_rnd();
    return std::uniform_real_distribution<double>(0.0, 1.0)(Generator());
}

int RndFrom0(int n) {
    const double r = Rnd();  // drawn also for a single item, as Int(Rnd * n) draws
    if (n <= 1) return 0;
    // With n = 3 and r = 0.7, floor(2.1) gives 2; a source returning 1.0 would give 3, which is
    // clamped to 2. A zero or negative n gives 0 above.
    return std::clamp(int(std::floor(r * n)), 0, n - 1);
}

int RndFrom1(int n) { return RndFrom0(n) + 1; }

void SetRndSource(std::function<double()> source) { g_rnd = std::move(source); }
int RandomizeCount() { return g_randomizeCount; }

// lround takes halves away from zero: 22.5 twips is 1.5 pixels, so 2.
int TwipsToPixels(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }

namespace Screen {
static QSize Size() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen the size falls back to 800 by 600 pixels, which is 12000 by 9000
    // twips.
    return s ? s->geometry().size() : QSize(800, 600);
}
double Width() { return PixelsToTwips(Size().width()); }
double Height() { return PixelsToTwips(Size().height()); }
}  // namespace Screen

namespace App {
QString Path() {
    // The folder is looked up once; after SetPath with an empty folder, the next call looks it up
    // again.
    if (g_appPath.isEmpty()) g_appPath = QCoreApplication::applicationDirPath();
    return g_appPath;
}
void SetPath(const QString& folder) { g_appPath = folder; }
QString ExePath() { return FilePath(QStringLiteral("brevan")); }
QString FilePath(const QString& name) { return Path() + QLatin1Char('/') + name; }
}  // namespace App

double LeadingNumber(const QString& text) {
    const std::string s = text.toStdString();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    // A sign or point with no digit, as in "-." or "abc", gives 0.
    if (digits == 0) return 0.0;
    size_t end = i;
    // The exponent counts only with at least one digit: "3e" and "3e+" read as 3, and "-12.5e3x"
    // as -12500.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t ed = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++ed;
        if (ed) end = j;
    }
    // Read with a point whatever the locale: the users' French locale has a decimal comma.
    const char* first = s.data() + start;
    // from_chars refuses a leading plus, so it is stepped over; a minus stays for from_chars to
    // read.
    if (*first == '+') ++first;
    double v = 0.0;
    if (std::from_chars(first, s.data() + end, v).ec == std::errc::result_out_of_range) {
        // Beyond a double: infinity with the text's sign, or zero for a negative exponent.
        const bool negative = *first == '-';
        // Only a negative exponent makes the overflow tiny: "1e-999" gives 0 and "-1e999" gives
        // minus infinity.
        const bool tiny = s.find("e-", start) < end || s.find("E-", start) < end;
        v = tiny ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    return v;
}

int32_t RoundToInt32(double v) {
    // NaN has no neighbour to round to, so it maps to 0.
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(v);  // default rounding mode: halves to even
    // Values at or beyond either bound clamp, infinities included: 2.5 gives 2, 3.5 gives 4, and
    // 1e12 gives 2147483647.
    if (r >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (r <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return int32_t(r);
}

std::optional<int32_t> ToWholeNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);  // C locale: sign, digits, point, exponent
    if (!ok || std::isnan(v) || std::isinf(v)) return std::nullopt;
    const double r = std::nearbyint(v);
    // Unlike RoundToInt32, this refuses an out-of-range value instead of clamping it: "3000000000"
    // gives nothing, and " 2.5 " gives 2.
    if (r > double(std::numeric_limits<int32_t>::max()) || r < double(std::numeric_limits<int32_t>::min())) return std::nullopt;
    return int32_t(r);
}
