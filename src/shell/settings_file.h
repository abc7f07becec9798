// The settings file "parametre.tmb" in the program folder: one line of the twelve setting
// values, each in double quotes, separated by commas, ended by CR LF, in this order:
// music, fond, page, faux, reponse, piano, reverb, points, temps, erreur, tambrel, question.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

inline constexpr int kSettingCount = 12;

// Each setting's two values: option 0 of its pair stands for the first, option 1 for the second.
struct SettingValues {
    const char* name;
    const char* first;
    const char* second;
};
inline constexpr std::array<SettingValues, kSettingCount> kSettings = {{
    {"music", "play", "stop"},
    {"fond", "oui", "non"},
    {"page", "oui", "non"},
    {"faux", "oui", "non"},
    {"reponse", "oui", "non"},
    {"piano", "0", "1"},
    {"reverb", "0", "1"},
    {"points", "oui", "non"},
    {"temps", "oui", "non"},
    {"erreur", "oui", "non"},
    {"tambrel", "oui", "non"},
    {"question", "oui", "non"},
}};

QString SettingsFilePath();

// Every setting at its first value.
QStringList DefaultSettings();

// The twelve values of the file, or nothing when it is missing, unreadable or holds fewer
// than twelve values. Fields in double quotes are taken without their quotes; fields are
// separated by commas or line ends; anything after the twelfth is not read.
std::optional<QStringList> ReadSettingsFile();
std::optional<QStringList> ParseSettings(const QByteArray& bytes);

// The line for twelve values, CR LF included.
QByteArray SettingsLine(const QStringList& values);

// Writes twelve values. The file is replaced atomically: a failed write leaves the old file
// whole. On failure a French message box says that the settings could not be saved, and the
// result is false.
bool WriteSettingsValues(const QStringList& values);

// Writes the captions of the settings page's twelve state labels (as above).
bool WriteSettingsFile();
