// Window shaping of the 800 x 600 book outline.
#include <benchmark/benchmark.h>

#include <QPainter>

#include "platform/forms/controls.h"
#include "platform/region/mformperso.h"

namespace {

// An 800 x 600 picture like the picture store's: a book on a frame of the key colour.
Picture BookPicture() {
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(QColor(119, 69, 34));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(QColor(250, 246, 236));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRect(26, 16, 746, 568), 30, 30);
    p.setBrush(QColor(120, 30, 30));
    p.drawEllipse(QRect(380, 560, 40, 24));
    return Picture(img);
}

class BenchForm : public Form {
public:
    BenchForm() : Form("bench") {}
    PictureBox pic{this, {.r = {0, 0, 12000, 9000}, .visible = false}};
};

void BM_ShapeRegion(benchmark::State& state) {
    const Picture pic = BookPicture();
    for (auto _ : state) benchmark::DoNotOptimize(ShapeRegion(pic, RGB(119, 69, 34)));
}
BENCHMARK(BM_ShapeRegion)->Unit(benchmark::kMillisecond);

void BM_ShapeWindow(benchmark::State& state) {
    BenchForm form;
    form.pic.setPicture(BookPicture());
    for (auto _ : state) MFormPerso_creer_forme(form, form.pic, RGB(119, 69, 34));
}
BENCHMARK(BM_ShapeWindow)->Unit(benchmark::kMillisecond);

}  // namespace
