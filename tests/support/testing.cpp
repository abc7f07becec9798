/*
 * Test-support helpers that keep their state in three file-level globals: the recorded message
 * boxes, a queue of fed random draws, and every temporary folder made. FeedRnd loads the queue and
 * installs a Rnd source that pops from its front. TempProgramFolder and FileSizeLimit change
 * process-wide settings in their constructors and put them back in their destructors. The User*
 * actions build Qt mouse and key events and deliver them with QApplication::sendEvent, so they
 * pass through the widgets' ordinary event handling.
 */
#include "testing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace testing_support {
namespace {
std::vector<MsgBoxCall> g_boxes;
// The front is the next draw handed out; FeedRnd replaces the whole queue, so draws left over from
// an earlier feed are dropped.
std::deque<double> g_draws;
// Owning the directories here keeps each on disk after its TempProgramFolder ends; they go only
// when this vector is destroyed at exit.
std::vector<std::unique_ptr<QTemporaryDir>> g_tempDirs;

void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF local(at);
    const QPointF scene(w->mapTo(w->window(), at));
    const QPointF global(w->mapToGlobal(at));
    QMouseEvent e(type, local, scene, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
}  // namespace

QString BinDir() { return QCoreApplication::applicationDirPath(); }

std::vector<MsgBoxCall>& MsgBoxes() { return g_boxes; }

// The lambda captures nothing and reads the global queue, so it stays valid after FeedRnd returns;
// draws come out in the order given.
void FeedRnd(std::vector<double> draws) {
    g_draws.assign(draws.begin(), draws.end());
    SetRndSource([] {
        if (g_draws.empty()) {
            // A surplus draw marks the test failed but lets it go on, with 0.0 as the draw.
            ADD_FAILURE() << "more random draws than fed";
            return 0.0;
        }
        const double d = g_draws.front();
        g_draws.pop_front();
        return d;
    });
}

int RndLeft() { return int(g_draws.size()); }

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
    rlimit old{};
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    oldSoft_ = old.rlim_cur;
    oldHard_ = old.rlim_max;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process; the previous handler is kept for the destructor.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops and the hard one stays, so the destructor may raise it back; with
    // 4096, a write taking a file past 4096 bytes fails.
    const rlimit small{bytes, old.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
}

FileSizeLimit::~FileSizeLimit() {
    const rlimit old{oldSoft_, oldHard_};
    // The limit is restored before the old handler, so no write meets the small limit once SIGXFSZ
    // is no longer ignored.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler_);
}

TempProgramFolder::TempProgramFolder(bool makeCurrent) {
    auto dir = std::make_unique<QTemporaryDir>();
    path_ = dir->path();
    g_tempDirs.push_back(std::move(dir));
    // The program appears as a link named "brevan"; write() removes a file before recreating it,
    // so the built program behind the link is never changed.
    QFile::link(BinDir() + "/brevan", path_ + "/brevan");
    // The settings file that the build places beside the program.
    QFile settings(path_ + "/parametre.tmb");
    if (settings.open(QIODevice::WriteOnly)) settings.write("\"play\",\"oui\",\"oui\",\"oui\",\"oui\",\"0\",\"0\",\"oui\",\"oui\",\"oui\",\"oui\",\"oui\"\r\n");
    oldPath_ = App::Path();
    App::SetPath(path_);
    // oldCwd_ stays empty when the folder is not made current, and the destructor relies on that
    // to leave the current folder alone.
    if (makeCurrent) {
        oldCwd_ = QDir::currentPath();
        QDir::setCurrent(path_);
    }
}

TempProgramFolder::~TempProgramFolder() {
    // Forms are unloaded while App::Path still names this folder, before the old path returns.
    UnloadAllForms();
    App::SetPath(oldPath_);
    if (!oldCwd_.isEmpty()) QDir::setCurrent(oldCwd_);
}

void TempProgramFolder::write(const QString& name, const QByteArray& bytes) const {
    // A new file in place of the old one: "brevan" is a link to the built program, which a
    // write through the link would destroy.
    QFile::remove(file(name));
    QFile f(file(name));
    // ASSERT_TRUE returns from write on failure, so nothing is written and the test is marked
    // failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray TempProgramFolder::read(const QString& name) const {
    QFile f(file(name));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool TempProgramFolder::exists(const QString& name) const { return QFile::exists(file(name)); }

void UserPress(Control& c, Qt::MouseButton button) { SendMouse(c.widget(), QEvent::MouseButtonPress, QPoint(1, 1), button, button); }

void UserRelease(Control& c, Qt::MouseButton button, QPoint at) { SendMouse(c.widget(), QEvent::MouseButtonRelease, at, button, Qt::NoButton); }

void UserClick(Control& c, Qt::MouseButton button) {
    QWidget* w = c.widget();
    SendMouse(w, QEvent::MouseButtonPress, QPoint(1, 1), button, button);
    SendMouse(w, QEvent::MouseButtonRelease, QPoint(1, 1), button, Qt::NoButton);
}

void UserDoubleClick(Control& c) {
    QWidget* w = c.widget();
    SendMouse(w, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton, Qt::NoButton);
    SendMouse(w, QEvent::MouseButtonDblClick, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton, Qt::NoButton);
}

void UserMove(Control& c, QPoint at) { SendMouse(c.widget(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }

void UserMoveOverForm(Form& f, QPoint at) { SendMouse(f.widget(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }

void UserClickForm(Form& f, QPoint at) {
    SendMouse(f.widget(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(f.widget(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void UserKey(Control& c, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(c.widget(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(c.widget(), &release);
}

void UserType(Control& c, const QString& text) {
    for (QChar ch : text) {
        // ASCII letters map by their upper-case offset from 'A', so 'c' gives Key_A + 2 = Key_C
        // with text "c"; digits map from Key_0, and any other character goes as Key_unknown with
        // its text.
        const Qt::Key key = ch.isLetter() ? Qt::Key(Qt::Key_A + (ch.toUpper().unicode() - 'A')) : ch.isDigit() ? Qt::Key(Qt::Key_0 + (ch.unicode() - '0')) : Qt::Key_unknown;
        UserKey(c, key, QString(ch));
    }
}

}  // namespace testing_support
