// The generator's work list: one job per output file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace picgen {

struct Job {
    QString path;                      // relative to the output folder: res/<TYPE>/<NAME>.<ext>
    std::function<QByteArray()> make;  // the file's bytes (empty on failure)
};

void AddBookJobs(std::vector<Job>& jobs);      // the two book pictures and the page corners
void AddDesignJobs(std::vector<Job>& jobs);    // the other pictures of the windows, the icon
void AddPortraitJobs(std::vector<Job>& jobs);  // the 192 portraits
QByteArray MakeHelpPdf();                      // the help document

// The two books, painted once and shared by the pictures cut from them.
const QImage& PageBook();  // 746 x 500: the background of the pages
const QImage& MenuBook();  // 800 x 600: the outline picture of the menu and the quiz window

}  // namespace picgen
