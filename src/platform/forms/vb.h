// Services that the windows of the program rely on: message boxes, pending events, the
// screen, the program folder, the random generator, colours and number conversions.
// Message boxes and random draws go through seams that tests replace.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

// A colour as the windows keep it: red in the low byte, then green, then blue (0x00BBGGRR).
constexpr uint32_t RGB(int r, int g, int b) { return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16); }

inline const QString vbCrLf = QStringLiteral("\r\n");

enum MsgBoxStyle : int { vbOKOnly = 0, vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64 };
inline constexpr int vbOK = 1;

// A run-time error with a number and a description, raised to the caller.
struct VbError : std::exception {
    int32_t number;
    QString description;
    std::string utf8;
    VbError(int32_t n, QString d) : number(n), description(std::move(d)), utf8(description.toStdString()) {}
    const char* what() const noexcept override { return utf8.c_str(); }
};

// A modal message box: `prompt` lines joined by CR LF, the icon in `style`, and a title.
struct MsgBoxCall {
    QString prompt;
    int style = vbOKOnly;
    QString title;
    QStringList lines() const { return prompt.split(vbCrLf); }
};
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// Replaces the message box (tests record and answer it); an empty function restores it.
void SetMsgBoxHandler(std::function<int(const MsgBoxCall&)> handler);

// Lets pending window events run.
void DoEvents();

// The random generator: one uniform generator seeded once from the clock; Randomize mixes
// fresh clock entropy in. Rnd returns a number in [0, 1).
void Randomize();
double Rnd();
// A draw among n items: RndFrom1(n) is Int(Rnd * n) + 1 (1..n), RndFrom0(n) is Int(Rnd * n)
// (0..n-1). Clamped, so that a generator value of exactly 1.0 never indexes past the list.
// Neither reseeds: callers call Randomize first where their draw reseeds.
int RndFrom1(int n);
int RndFrom0(int n);
// Tests feed the draws: each Rnd call takes the source's next value. An empty function restores.
void SetRndSource(std::function<double()> source);
// How many times Randomize has run (tests check that a draw reseeds first).
int RandomizeCount();

// 15 twips to the pixel.
inline constexpr int kTwipsPerPixel = 15;
int TwipsToPixels(double twips);
inline double PixelsToTwips(int px) { return double(px) * kTwipsPerPixel; }

namespace Screen {
double Width();   // in twips
double Height();  // in twips
}  // namespace Screen

namespace App {
QString Path();          // the program folder, without a trailing separator
void SetPath(const QString& folder);  // tests point it at the build's bin folder
QString ExePath();       // the program's own executable: Path() + "/brevan"
QString FilePath(const QString& name);  // Path() + "/" + name
}  // namespace App

// Number conversions of captions and text boxes.
// The leading number of a text: blanks skipped, then the longest prefix made of an optional
// sign, digits, a decimal point and an exponent; 0 when there is none.
double LeadingNumber(const QString& text);
// A whole number from a double: halves to the even neighbour, clamped to 32 bits.
int32_t RoundToInt32(double v);
// The whole text as a number (blanks around allowed), rounded as above; nothing when the
// text is not a number or does not fit 32 bits.
std::optional<int32_t> ToWholeNumber(const QString& text);
