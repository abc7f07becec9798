// Test support: the program folder, recorded message boxes, fed random draws, and the
// user's actions on windows and controls (mouse and keyboard events sent as Qt events, so
// that disabled controls and windows refuse them as they would for a user).
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <deque>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/vb.h"

namespace testing_support {

// The folder of the built program and test binaries.
QString BinDir();

// Message boxes shown since the test began (each answered OK).
std::vector<MsgBoxCall>& MsgBoxes();

// Feeds the next random draws; once they are used up Rnd returns 0 and the test fails.
void FeedRnd(std::vector<double> draws);
int RndLeft();

// A fresh program folder for one test: a link to the built program, the default settings
// file (as the build places it beside the program), App::Path pointed at it
// and (when asked) the current folder too. Everything is undone at the end of the test.
class TempProgramFolder {
public:
    explicit TempProgramFolder(bool makeCurrent = true);
    ~TempProgramFolder();
    QString path() const { return path_; }
    QString file(const QString& name) const { return path_ + "/" + name; }
    void write(const QString& name, const QByteArray& bytes) const;  // replaces the file (never writes through a link)
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QString path_, oldPath_, oldCwd_;
};

// While it lives, files may grow to `bytes` only (a full disk, as the writers meet it): a write
// beyond that fails instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long oldSoft_ = 0, oldHard_ = 0;
    void (*oldHandler_)(int) = nullptr;
};

// The user's actions.
void UserClick(Control& c, Qt::MouseButton button = Qt::LeftButton);
void UserDoubleClick(Control& c);
void UserPress(Control& c, Qt::MouseButton button = Qt::LeftButton);
void UserRelease(Control& c, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(1, 1));
void UserMove(Control& c, QPoint at = QPoint(1, 1));
void UserMoveOverForm(Form& f, QPoint at);
void UserClickForm(Form& f, QPoint at);
void UserKey(Control& c, Qt::Key key, const QString& text = QString());
void UserType(Control& c, const QString& text);

}  // namespace testing_support
