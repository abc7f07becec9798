#include "platform/forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cstdio>

#include "platform/forms/controls.h"

namespace {

int g_depth = 0;        // handlers running
int g_qtDepth = 0;      // inside code that Qt called
bool g_flushQueued = false;
std::vector<Form*> g_graveyard;
std::vector<FormSlot*> g_loadedSlots;
std::vector<Form*> g_loadedForms;

void ScheduleFlush() {
    if (g_flushQueued || g_graveyard.empty()) return;
    g_flushQueued = true;
    QMetaObject::invokeMethod(
        qApp, [] {
            g_flushQueued = false;
            // Pending events may run inside a handler (DoEvents, a message box): a window
            // unloaded by that handler must outlive it. The end of the handler flushes instead.
            if (g_depth == 0 && g_qtDepth == 0) FlushUnloadedForms();
        },
        Qt::QueuedConnection);
}

void TryFlush() {
    if (g_graveyard.empty()) return;
    if (g_depth == 0 && g_qtDepth == 0)
        FlushUnloadedForms();
    else if (g_depth == 0)
        ScheduleFlush();
}

Form* FormOf(QObject* o) {
    for (; o; o = o->parent()) {
        const QVariant v = o->property("brevanForm");
        if (v.isValid()) return static_cast<Form*>(v.value<void*>());
    }
    return nullptr;
}

// Drops user input to disabled or unloaded windows, so that their controls keep their look.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        switch (ev->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::Shortcut: {
                if (!obj->isWidgetType()) return false;
                Form* f = FormOf(static_cast<QWidget*>(obj)->window());
                return f && (f->isDead() || !f->Enabled());
            }
            default:
                return false;
        }
    }
};

void InstallInputFilter() {
    static InputFilter* filter = nullptr;
    if (!filter && qApp) {
        filter = new InputFilter;
        qApp->installEventFilter(filter);
    }
}

}  // namespace

void ReportUnhandled(const QString& what) {
    std::fprintf(stderr, "brevan: %s\n", what.toLocal8Bit().constData());
    MsgBox(what, vbExclamation, QStringLiteral("Erreur"));
}

void ReportUnhandled(const std::exception& e) {
    if (const auto* vb = dynamic_cast<const VbError*>(&e))
        ReportUnhandled(QStringLiteral("Erreur %1 : %2").arg(vb->number).arg(vb->description));
    else
        ReportUnhandled(QString::fromUtf8(e.what()));
}

Dispatch::Dispatch() { ++g_depth; }
Dispatch::~Dispatch() {
    --g_depth;
    // Ticks held while handlers ran come right after the outermost one.
    if (g_depth == 0) Timer::RunHeldTicks();
    TryFlush();
}
int Dispatch::depth() { return g_depth; }

QtScope::QtScope() { ++g_qtDepth; }
QtScope::~QtScope() {
    --g_qtDepth;
    if (g_qtDepth == 0 && g_depth == 0) ScheduleFlush();
}

// The top-level widget of a window: paints the window's picture and reports the mouse
// over its bare surface.
class FormWidget : public QWidget {
public:
    explicit FormWidget(Form* f) : form_(f) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setProperty("brevanForm", QVariant::fromValue<void*>(f));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const uint32_t c = form_->BackColor();
        p.fillRect(rect(), QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        if (!form_->picture().isNull()) p.drawPixmap(0, 0, form_->picture().pixmap());
    }
    void mousePressEvent(QMouseEvent* e) override { mouse(e, form_->MouseDown); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        mouse(e, form_->MouseUp);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && form_->Click) {
            QtScope q;
            Dispatch::Run(form_, form_->Click);
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override { mouse(e, form_->MouseMove); }
    void closeEvent(QCloseEvent* e) override {
        // Closing a framed window from the desktop unloads it, as its own close would; a
        // disabled window takes no input, its close box included. A window without a frame
        // has no close box: only its own controls close it, so that a page never goes
        // without enabling the menu again (the desktop's close key does nothing there).
        e->ignore();
        if (form_->isDead() || !form_->slot_ || !form_->Enabled() || form_->frame_ == Form::Frame::None) return;
        QtScope q;
        Dispatch d;
        form_->slot_->Unload();
    }

private:
    void mouse(QMouseEvent* e, const std::function<void(int, int, double, double)>& f) {
        e->accept();
        if (!f) return;
        QtScope q;
        int button = 0;
        const Qt::MouseButton b = e->type() == QEvent::MouseMove ? Qt::NoButton : e->button();
        const Qt::MouseButtons bs = e->type() == QEvent::MouseMove ? e->buttons() : Qt::MouseButtons(b);
        if (bs & Qt::LeftButton) button |= vbLeftButton;
        if (bs & Qt::RightButton) button |= vbRightButton;
        if (bs & Qt::MiddleButton) button |= vbMiddleButton;
        int shift = 0;
        if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
        if (e->modifiers() & Qt::ControlModifier) shift |= 2;
        if (e->modifiers() & Qt::AltModifier) shift |= 4;
        const QPointF p = e->position();
        Dispatch::Run(form_, [&] { f(button, shift, PixelsToTwips(int(p.x())), PixelsToTwips(int(p.y()))); });
    }
    Form* form_;
};

Form::Form(QString name) : name_(std::move(name)), widget_(new FormWidget(this)) {
    InstallInputFilter();
    widget_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    widget_->setObjectName(name_);
    // The window system knows each window by its name (its role), as tools and tests find it.
    widget_->setWindowRole(name_);
    applyGeometry();
}

Form::~Form() {
    // Controls (members of the derived class) are gone already; the widget goes last.
    delete widget_;
}

void Form::applyGeometry() {
    widget_->move(TwipsToPixels(left_), TwipsToPixels(top_));
    if (!maximized_) widget_->resize(std::max(1, TwipsToPixels(width_)), std::max(1, TwipsToPixels(height_)));
}

void Form::setLeft(double v) { left_ = v; applyGeometry(); }
void Form::setTop(double v) { top_ = v; applyGeometry(); }
void Form::setWidth(double v) { width_ = v; applyGeometry(); }
void Form::setHeight(double v) { height_ = v; applyGeometry(); }
void Form::Move(double left, double top) { left_ = left; top_ = top; applyGeometry(); }
void Form::Move(double left, double top, double width, double height) {
    left_ = left; top_ = top; width_ = width; height_ = height;
    applyGeometry();
}
void Form::Centre() {
    setLeft((Screen::Width() - Width()) / 2);
    setTop((Screen::Height() - Height()) / 2);
}

void Form::setCaption(const QString& c) {
    caption_ = c;
    widget_->setWindowTitle(c);
}

void Form::setEnabled(bool e) { enabled_ = e; }

bool Form::Visible() const { return !widget_->isHidden(); }

void Form::setVisible(bool v) {
    if (v) {
        if (maximized_)
            widget_->showMaximized();
        else
            widget_->show();
    } else {
        widget_->hide();
    }
}

void Form::Show() {
    setVisible(true);
    widget_->raise();
    widget_->activateWindow();
}

void Form::Hide() { widget_->hide(); }

void Form::setPicture(const Picture& p) {
    picture_ = p;
    widget_->update();
}

void Form::setBackColor(uint32_t c) {
    backColor_ = c;
    widget_->update();
}

void Form::setFrame(Frame f) {
    frame_ = f;
    Qt::WindowFlags flags = Qt::Window;
    if (f == Frame::None) flags |= Qt::FramelessWindowHint;
    if (f == Frame::Fixed) flags |= Qt::MSWindowsFixedSizeDialogHint;
    flags |= widget_->windowFlags() & (Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus);
    widget_->setWindowFlags(flags);
}

void Form::setMaximized(bool m) {
    maximized_ = m;
    if (m) widget_->setWindowState(widget_->windowState() | Qt::WindowMaximized);
}

void Form::setStayOnBottom() {
    widget_->setWindowFlags(widget_->windowFlags() | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus);
}

void Form::arrangeLayers() {
    // Windowed controls above the windowless ones, each layer in creation order.
    for (Control* c : controls_)
        if (c->windowed() && c->widget()) c->widget()->raise();
}

void Form::die() {
    dead_ = true;
    for (Timer* t : timers_) t->stop();
    widget_->hide();
}

Form* FormSlot::loadWith(Form* (*make)()) {
    Dispatch d;
    Form* f = make();
    f->arrangeLayers();
    inst_ = f;
    f->slot_ = this;
    g_loadedSlots.push_back(this);
    g_loadedForms.push_back(f);
    try {
        f->Form_Load();
    } catch (const std::exception& e) {
        ReportUnhandled(e);
    }
    // None when the load action unloaded its own window.
    return inst_;
}

void FormSlot::Unload() {
    Form* f = inst_;
    if (!f || f->unloading_) return;
    f->unloading_ = true;
    {
        Dispatch d;
        try {
            f->Form_Unload();
        } catch (const std::exception& e) {
            ReportUnhandled(e);
        }
        inst_ = nullptr;
        f->slot_ = nullptr;
        f->die();
        const auto it = std::find(g_loadedForms.begin(), g_loadedForms.end(), f);
        if (it != g_loadedForms.end()) {
            g_loadedSlots.erase(g_loadedSlots.begin() + (it - g_loadedForms.begin()));
            g_loadedForms.erase(it);
        }
        g_graveyard.push_back(f);
    }
    // The program ends when its last window is unloaded.
    if (g_loadedForms.empty() && qApp) QCoreApplication::quit();
}

std::vector<Form*> LoadedForms() { return g_loadedForms; }
int LoadedFormCount() { return int(g_loadedForms.size()); }

void UnloadAllForms() {
    for (int guard = 0; guard < 1000 && !g_loadedSlots.empty(); ++guard) g_loadedSlots.back()->Unload();
    FlushUnloadedForms();
}

void FlushUnloadedForms() {
    while (!g_graveyard.empty()) {
        std::vector<Form*> dead;
        dead.swap(g_graveyard);
        for (Form* f : dead) delete f;
    }
}
