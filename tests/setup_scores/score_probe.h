// Reaches the high-score list's private routines, and builds score files for the tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "setup_scores/high_score_list.h"

struct HighScoreListProbe {
    static QString Scramble(const QString& t) { return HighScoreList::ScrambleText(t); }
    static int CountLines(const QString& t) { return HighScoreList::CountLines(t); }
};

// A score file of the given entries (name, score): one scrambled line each, CR LF.
inline QByteArray ScoreFile(const std::vector<std::pair<QString, int>>& entries) {
    QByteArray bytes;
    for (const auto& [name, score] : entries) bytes += HighScoreListProbe::Scramble(name + "\t" + QString::number(score)).toLatin1() + "\r\n";
    return bytes;
}

// 100 entries "J1".."J100" with the scores 100 down to 1.
inline std::vector<std::pair<QString, int>> FullTable() {
    std::vector<std::pair<QString, int>> t;
    for (int k = 1; k <= 100; ++k) t.push_back({"J" + QString::number(k), 101 - k});
    return t;
}
