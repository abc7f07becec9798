/*
 * Reads, parses and writes the settings file: one line of comma-separated, double-quoted Latin-1
 * values in kSettings order. Reading parses at most the first 64 KiB and fails when fewer than
 * kSettingCount fields are found. Writing gathers the settings page's state labels into one line
 * and writes it atomically, with a message when that fails.
 */
#include "shell/settings_file.h"

#include <QFile>

#include "platform/forms/vb.h"
#include "platform/system/atomic_file.h"
#include "shell/form_parametre.h"

QString SettingsFilePath() { return App::FilePath(QStringLiteral("parametre.tmb")); }

QStringList DefaultSettings() {
    QStringList values;
    for (const auto& s : kSettings) values << QString::fromLatin1(s.first);
    return values;
}

std::optional<QStringList> ParseSettings(const QByteArray& bytes) {
    QStringList values;
    const QString text = QString::fromLatin1(bytes);
    int i = 0;
    const int n = int(text.size());
    // Stops after kSettingCount fields, so any text past them is ignored.
    while (values.size() < kSettingCount && i < n) {
        while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;  // blanks before a field
        if (i >= n) break;
        QString field;
        if (text[i] == '"') {
            const int close = int(text.indexOf('"', i + 1));
            // An unclosed quote takes the rest of the text as the field.
            field = text.mid(i + 1, close < 0 ? -1 : close - i - 1);
            i = close < 0 ? n : close + 1;
            while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') ++i;  // up to the separator
        } else {
            const int start = i;
            while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') ++i;
            field = text.mid(start, i - start).trimmed();
        }
        values << field;
        // A CRLF counts as one separator; a lone CR or LF also ends a field.
        if (i < n && text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        if (i < n) ++i;  // the separator
    }
    if (values.size() < kSettingCount) return std::nullopt;
    return values;
}

std::optional<QStringList> ReadSettingsFile() {
    QFile f(SettingsFilePath());
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return ParseSettings(f.read(64 * 1024));
}

QByteArray SettingsLine(const QStringList& values) {
    QByteArray line;
    for (int k = 0; k < values.size(); ++k) {
        if (k) line += ',';
        // Each value is written inside double quotes, which ParseSettings strips again.
        line += '"' + values[k].toLatin1() + '"';
    }
    return line + "\r\n";
}

bool WriteSettingsValues(const QStringList& values) {
    const QByteArray line = SettingsLine(values);
    if (WriteFileAtomically(SettingsFilePath(), line)) return true;
    MsgBox(QStringLiteral("Les paramètres n'ont pas pu être enregistrés dans le fichier parametre.tmb.") + vbCrLf +
               QStringLiteral("Ils restent en vigueur jusqu'à la fermeture du programme."),
           vbExclamation, QStringLiteral("Problème..."));
    return false;
}

bool WriteSettingsFile() {
    auto& p = *Form_parametre;
    QStringList values;
    for (int k = 0; k < kSettingCount; ++k) values << p.StateLabel(k).Caption();
    return WriteSettingsValues(values);
}
