// The whole start-up, from the first load to the menu shown, and the shaping of the two
// shaped windows, in-process and offscreen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/forms/controls.h"
#include "platform/region/mformperso.h"
#include "quiz/form_portraits.h"
#include "shell/form_images.h"
#include "shell/form_sommaire.h"
#include "shell/program.h"

namespace {

// A program folder beside the built program: a link to it and a settings file (no start-up
// music, page-turn effect off). A fresh folder is a fresh program: no design picture of it
// has been read yet.
class ProgramFolder {
public:
    ProgramFolder() {
        QFile::link(QCoreApplication::applicationDirPath() + "/brevan", dir_.path() + "/brevan");
        QFile f(dir_.path() + "/parametre.tmb");
        if (f.open(QIODevice::WriteOnly)) f.write("\"stop\",\"oui\",\"non\",\"oui\",\"oui\",\"0\",\"0\",\"oui\",\"oui\",\"oui\",\"oui\",\"oui\"\r\n");
        App::SetPath(dir_.path());
    }
    ~ProgramFolder() { App::SetPath(QCoreApplication::applicationDirPath()); }

private:
    QTemporaryDir dir_;
};

// The picture store's book, or when the built program has none yet an 800 x 600 stand-in.
Picture BookOrStandIn() {
    const Picture book = DesignPicture("PICINVISIBLE");
    if (!book.isNull()) return book;
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(QColor(119, 69, 34));
    QPainter p(&img);
    p.setBrush(QColor(250, 246, 236));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRect(26, 16, 746, 568), 30, 30);
    return Picture(img);
}

void BM_StartupCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            ProgramFolder folder;
            state.ResumeTiming();
            StartProgram();
            state.PauseTiming();
            if (!Form_sommaire->Visible()) state.SkipWithError("the menu is not shown");
            UnloadAllForms();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupCold)->Unit(benchmark::kMillisecond);

void BM_StartupWarm(benchmark::State& state) {
    ProgramFolder folder;
    StartProgram();
    UnloadAllForms();
    for (auto _ : state) {
        StartProgram();
        state.PauseTiming();
        UnloadAllForms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupWarm)->Unit(benchmark::kMillisecond);

// One shaping as the menu's and the quiz window's loads do it: the picture store's book and
// the key colour of its pixel (1, 1).
void ShapeBench(benchmark::State& state, Form& (*window)()) {
    ProgramFolder folder;
    Form_images->picInvisible.setPicture(BookOrStandIn());
    PictureBox& book = Form_images->picInvisible;
    const uint32_t key = uint32_t(book.Point(1, 1));
    Form& w = window();
    for (auto _ : state) MFormPerso_creer_forme(w, book, key);
    state.SetLabel(DesignPicture("PICINVISIBLE").isNull() ? "stand-in book" : "PICINVISIBLE");
    UnloadAllForms();
}

void BM_ShapeMenu(benchmark::State& state) {
    ShapeBench(state, []() -> Form& { return *Form_sommaire; });
}
BENCHMARK(BM_ShapeMenu)->Unit(benchmark::kMillisecond);

void BM_ShapeQuizWindow(benchmark::State& state) {
    ShapeBench(state, []() -> Form& { return *Form_portraits; });
}
BENCHMARK(BM_ShapeQuizWindow)->Unit(benchmark::kMillisecond);

}  // namespace
