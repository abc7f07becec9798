// The settings file "parametre.tmb" in the program folder: one line of the twelve setting
// values, each in double quotes, separated by commas, ended by CR LF, in this order:
// music, fond, page, faux, reponse, piano, reverb, points, temps, erreur, tambrel, question.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

inline constexpr int kSettingCount = 12;
QString SettingsFilePath();

// The twelve values of the file, or nothing when it is missing, unreadable or holds fewer
// than twelve values. Fields in double quotes are taken without their quotes; fields are
// separated by commas or line ends; anything after the twelfth is not read.
std::optional<QStringList> ReadSettingsFile();
std::optional<QStringList> ParseSettings(const QByteArray& bytes);

// The line for twelve values, CR LF included.
QByteArray SettingsLine(const QStringList& values);

// Writes the captions of the settings page's twelve state labels. The file is replaced
// atomically: a failed write leaves the old file whole. On failure a French message box says
// that the settings could not be saved, and the result is false.
bool WriteSettingsFile();
