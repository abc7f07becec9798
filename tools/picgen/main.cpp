// picgen <outdir>: writes every picture of the program as <outdir>/res/<TYPE>/<NAME>.<ext>
// and the help document as <outdir>/files/aide.pdf. The output depends on nothing but this
// program (and the fonts of the system), so every run writes the same bytes.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashSeed>
#include <malloc.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "jobs.h"

namespace {
// Qt's notes about the session (no runtime folder in a build) are noise here; the rest is shown.
void Messages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths:"))) return;
    std::fprintf(stderr, "picgen: %s\n", qPrintable(text));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: picgen <outdir> [part of a name: only those files]\n");
        return 2;
    }
    // The painters allocate and free large pictures on many threads: keep that memory in the
    // heap rather than mapping and unmapping it each time.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    qInstallMessageHandler(Messages);
    // The PDF writer lists the document's fonts in hash order: a fixed seed keeps the order,
    // and with it the bytes of the help document, the same from run to run.
    QHashSeed::setDeterministicGlobalSeed();
    // Pictures and text only: no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();

    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out + "/res") || !QDir().mkpath(out + "/files")) {
        std::fprintf(stderr, "picgen: cannot create %s\n", argv[1]);
        return 1;
    }

    std::vector<picgen::Job> jobs;
    picgen::AddBookJobs(jobs);
    picgen::AddDesignJobs(jobs);
    picgen::AddPortraitJobs(jobs);
    const QString only = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!only.isEmpty()) std::erase_if(jobs, [&](const picgen::Job& j) { return !j.path.contains(only, Qt::CaseInsensitive); });

    std::atomic<size_t> nextJob{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            const QByteArray bytes = jobs[i].make();
            const QString path = out + "/" + jobs[i].path;
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            if (bytes.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
                failed = true;
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);

    // The help document is laid out on this thread, while the others paint.
    bool helpOk = true;
    const bool help = only.isEmpty() || QStringLiteral("files/aide.pdf").contains(only, Qt::CaseInsensitive);
    if (help) {
        const QByteArray pdf = picgen::MakeHelpPdf();
        QFile f(out + "/files/aide.pdf");
        helpOk = !pdf.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(pdf) == pdf.size();
        if (!helpOk) std::fprintf(stderr, "picgen: cannot write the help document\n");
    }
    work();
    for (auto& t : pool) t.join();

    if (failed || !helpOk) return 1;
    std::printf("picgen: %zu pictures%s in %lld ms\n", jobs.size(), help ? " and aide.pdf" : "", static_cast<long long>(clock.elapsed()));
    return 0;
}
