/*
 * Builds the Qt widgets that carry a form's controls (labels, buttons, check boxes, options, text
 * boxes, lists, pictures, shapes, lines) and runs the form's timers. Each control makes its
 * widget, mostly a Routed subclass that forwards mouse and key events to the control's onPress,
 * onRelease, onDouble, onMove and onKey. These turn the events into button and shift masks and
 * twip positions and run the control's handlers through Dispatch::Run with its form. Control::init
 * must be called with the widget before any setter, since the setters use widget_ unchecked.
 * Timers share global lists, so a tick that falls due while a dispatch runs is held and replayed
 * later by RunHeldTicks.
 */
#include "platform/forms/controls.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace {

// The low byte is red, the next green, the next blue: 0x0000FF gives pure red.
QColor ToQColor(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QFont ToQFont(const Font& f) {
    QString family = f.name;
    // This one design family is replaced by another family name; all others are passed to Qt
    // unchanged.
    if (family == QLatin1String("MS Sans Serif")) family = QStringLiteral("Liberation Sans");
    QFont q(family);
    q.setPixelSize(FontPixels(f.size));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

// Maps Qt buttons to the vb button flags; several held buttons combine, e.g. left and right give
// vbLeftButton | vbRightButton.
int Buttons(Qt::MouseButtons bs) {
    int b = 0;
    if (bs & Qt::LeftButton) b |= vbLeftButton;
    if (bs & Qt::RightButton) b |= vbRightButton;
    if (bs & Qt::MiddleButton) b |= vbMiddleButton;
    return b;
}

// Shift is 1, Control 2 and Alt 4, so Ctrl+Shift gives 3.
int Shift(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

// Letters and digits keep Qt's key value, which for these is their character code. F keys count up
// from F1, so F3 gives 114. Any key that is not listed gives 0.
int VbKeyCode(const QKeyEvent* e) {
    const int k = e->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F16) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return vbKeyReturn;
        case Qt::Key_Escape: return vbKeyEscape;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        default: return 0;
    }
}

// The rectangle is shrunk by one pixel at the right and bottom so the one-pixel line falls inside
// the widget.
void DrawSingleBorder(QWidget* w) {
    QPainter p(w);
    p.setPen(Qt::black);
    p.drawRect(w->rect().adjusted(0, 0, -1, -1));
}

}  // namespace

// Routes a widget's mouse and key events to its control. Widgets whose own handling of the
// mouse is wanted (text boxes, buttons' pressed look) pass the events on to Qt as well.
template <class Base>
class Routed : public Base {
public:
    // Mouse tracking makes move events arrive even when no button is held, so MouseMove fires on
    // hover too.
    template <class... A>
    explicit Routed(Control* c, bool passMouse, A&&... a) : Base(std::forward<A>(a)...), ctl_(c), passMouse_(passMouse) {
        this->setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        QtScope q;
        // With passMouse_ set, Qt's own handling runs first and the control's handler runs after
        // it.
        if (passMouse_) Base::mousePressEvent(e);
        ctl_->onPress(e);
        // Accepting the event keeps it from being passed on to the parent widget.
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QtScope q;
        if (passMouse_) Base::mouseReleaseEvent(e);
        ctl_->onRelease(e);
        e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QtScope q;
        if (passMouse_) Base::mouseDoubleClickEvent(e);
        ctl_->onDouble(e);
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        QtScope q;
        if (passMouse_) Base::mouseMoveEvent(e);
        ctl_->onMove(e);
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        QtScope q;
        // Qt's own key handling runs only when onKey returns false, which Control::onKey always
        // does.
        if (!ctl_->onKey(e)) Base::keyPressEvent(e);
    }
    Control* ctl_;
    bool passMouse_;
};

class LabelWidget : public Routed<QLabel> {
public:
    LabelWidget(Control* c, QWidget* parent) : Routed<QLabel>(c, false, parent) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
    }
    bool border = false;

    // The design font is kept apart from the font in use, so that every fit starts again from the
    // design font and not from a font that an earlier fit condensed.
    void setDesignFont(const QFont& f) {
        design_ = f;
        fit();
    }
    void setCaption(const QString& c) {
        setText(c);
        fit();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (border) DrawSingleBorder(this);
    }
    // A new size can change where the caption wraps, so the fit is computed again.
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        fit();
    }

private:
    // The fonts that stand in for the design fonts keep their metrics but come out a little
    // wider at small sizes, so a caption designed to fit its label can wrap onto a line that
    // the label's height cuts off. Such a caption is condensed, down to 90 %, until no line is
    // lost; one that is lost even then wraps and is cut as designed.
    void fit() {
        QFont f = design_;
        if (lost(f))
            for (int stretch = 99; stretch >= 90; --stretch) {
                QFont condensed = design_;
                condensed.setStretch(stretch);
                if (!lost(condensed)) {
                    f = condensed;
                    break;
                }
            }
        // The font is set only when it changed, so a fit that ends on the same font leaves the
        // widget untouched.
        if (font() != f) setFont(f);
    }
    // Whether wrapping at the label's width makes lines that fall below its height.
    bool lost(const QFont& f) const {
        const QRect area = contentsRect();
        if (text().isEmpty() || area.width() <= 0 || area.height() <= 0) return false;
        const QFontMetrics m(f);
        const int flags = int(alignment()) | Qt::TextWordWrap;
        // The caption's height when it is wrapped at the area's width, measured in a box tall
        // enough that nothing is cut.
        const int wrapped = m.boundingRect(QRect(0, 0, area.width(), 1 << 20), flags, text()).height();
        // The caption's height without wrapping, so only its own line breaks count.
        const int own = m.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), int(alignment()), text()).height();
        return wrapped > std::max(area.height(), own);
    }
    QFont design_;
};

class PushWidget : public Routed<QPushButton> {
public:
    // NoFocus keeps the button from taking keyboard focus when it is clicked.
    PushWidget(Control* c, QWidget* parent) : Routed<QPushButton>(c, true, parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    // The second press of a double click is a press like the first (the button's own
    // double click would report it once more through the press handler).
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
};

class CheckWidget : public Routed<QCheckBox> {
public:
    CheckWidget(Control* c, QWidget* parent) : Routed<QCheckBox>(c, false, parent) { setFocusPolicy(Qt::NoFocus); }
};

class RadioWidget : public Routed<QRadioButton> {
public:
    RadioWidget(Control* c, QWidget* parent) : Routed<QRadioButton>(c, false, parent) {
        setFocusPolicy(Qt::NoFocus);
        // Qt's grouping is turned off; OptionButton::setValue clears the other options of its
        // group itself.
        setAutoExclusive(false);
    }

protected:
    // An option without caption that is narrower than the style's round indicator would show
    // a clipped one: it gets a whole round indicator of its own size instead.
    void paintEvent(QPaintEvent* e) override {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        if (!text().isEmpty() || width() >= style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this)) {
            QRadioButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // d is the largest circle that fits. It is centred, and the 0.5 puts the one-pixel pen on
        // pixel centres: a 13 by 13 widget gets d 12 at offset 0.5.
        const double d = std::min(width(), height()) - 1;
        const QRectF circle((width() - 1 - d) / 2 + 0.5, (height() - 1 - d) / 2 + 0.5, d, d);
        p.setPen(QColor(128, 128, 128));
        p.setBrush(isEnabled() ? QColor(255, 255, 255) : QColor(212, 208, 200));
        p.drawEllipse(circle);
        if (isChecked()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0));
            // The dot's radius is d / 4.5, about 2.7 pixels for d 12.
            p.drawEllipse(circle.center(), d / 4.5, d / 4.5);
        }
    }
};

class LineEditWidget : public Routed<QLineEdit> {
public:
    // passMouse is true so that Qt's own text selection and cursor placement still work.
    LineEditWidget(Control* c, QWidget* parent) : Routed<QLineEdit>(c, true, parent) {}
};

class ListWidget : public Routed<QListWidget> {
public:
    ListWidget(Control* c, QWidget* parent) : Routed<QListWidget>(c, true, parent) {}
};

class ImageWidget : public Routed<QWidget> {
public:
    ImageWidget(Image* c, QWidget* parent) : Routed<QWidget>(c, false, parent), img_(c) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const Picture& pic = img_->picture_;
        if (!pic.isNull()) {
            // The picture lies inside the border, never under it.
            const QRect inner = img_->BorderStyle() == 1 ? rect().adjusted(1, 1, -1, -1) : rect();
            p.save();
            p.setClipRect(inner);
            // A stretched picture is scaled to fill the inner rectangle; otherwise it is drawn at
            // full size from the top left and the clip cuts off what does not fit.
            if (img_->stretch_)
                p.drawPixmap(inner, pic.pixmap());
            else
                p.drawPixmap(inner.topLeft(), pic.pixmap());
            p.restore();
        }
        if (img_->BorderStyle() == 1) {
            // Appearance 1 draws a sunken frame: grey on the top and left, white on the bottom and
            // right, and a darker line just inside the top and left.
            if (img_->appearance_ == 1) {
                const QRect r = rect().adjusted(0, 0, -1, -1);
                p.setPen(QColor(128, 128, 128));
                p.drawLine(r.topLeft(), r.topRight());
                p.drawLine(r.topLeft(), r.bottomLeft());
                p.setPen(Qt::white);
                p.drawLine(r.bottomLeft(), r.bottomRight());
                p.drawLine(r.topRight(), r.bottomRight());
                p.setPen(QColor(64, 64, 64));
                p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
                p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
            } else {
                p.setPen(Qt::black);
                p.drawRect(rect().adjusted(0, 0, -1, -1));
            }
        }
    }

private:
    Image* img_;
};

class PictureBoxWidget : public Routed<QWidget> {
public:
    PictureBoxWidget(PictureBox* c, QWidget* parent) : Routed<QWidget>(c, false, parent), box_(c) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The picture is drawn at its own size from the origin, with no clip against the border.
        if (!box_->picture_.isNull()) p.drawPixmap(0, 0, box_->picture_.pixmap());
        if (box_->BorderStyle() == 1) {
            p.setPen(Qt::black);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    PictureBox* box_;
};

class ShapeWidget : public Routed<QWidget> {
public:
    ShapeWidget(Shape* c, QWidget* parent) : Routed<QWidget>(c, false, parent), shape_(c) {
        // The widget lets mouse events through to the widgets beneath it, so the shape never
        // receives clicks.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        // A negative fill_ leaves the inside unfilled, showing what lies behind.
        if (shape_->fill_ >= 0) p.fillRect(rect(), ToQColor(uint32_t(shape_->fill_)));
        p.setPen(ToQColor(shape_->borderColor_));
        p.drawRect(r);
    }

private:
    Shape* shape_;
};

class LineWidget : public QWidget {
public:
    LineWidget(Line* l, uint32_t color, QWidget* parent) : QWidget(parent), line_(l), color_(color) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(ToQColor(color_));
        // The widget is placed at the line's smaller corner, so the end points are taken relative
        // to it: from (300, 0) to (0, 300) the line runs from the top right to the bottom left of
        // the widget.
        const double x0 = std::min(line_->X1, line_->X2), y0 = std::min(line_->Y1, line_->Y2);
        p.drawLine(TwipsToPixels(line_->X1 - x0), TwipsToPixels(line_->Y1 - y0), TwipsToPixels(line_->X2 - x0), TwipsToPixels(line_->Y2 - y0));
    }

private:
    Line* line_;
    uint32_t color_;
};

Font TNR(double size, bool bold) { return Font{QStringLiteral("Times New Roman"), size, bold, false, false}; }

// Points to pixels at 4/3, rounded: 9 points gives 12 pixels and 8.25 gives 11.
int FontPixels(double points) { return int(std::lround(points * 4.0 / 3.0)); }

// The cursor is built once, at first use; when the design picture is missing, Qt's pointing hand
// is used instead.
const QCursor& HandCursor() {
    static const QCursor cursor = [] {
        const Picture p = DesignPicture("HAND_POINTER");
        if (p.isNull()) return QCursor(Qt::PointingHandCursor);
        return QCursor(p.pixmap(), 11, 6);
    }();
    return cursor;
}

// ---- Control ----

Control::Control(Container* parent, const Design& d)
    : form_(parent->form()), parent_(parent), rect_(d.r), visible_(d.visible), enabled_(d.enabled), tooltip_(d.tooltip), border_(d.border), design_(d) {}

// The control owns its widget and deletes it with itself.
Control::~Control() { delete widget_; }

// Geometry, enabled state, tooltip and cursor are set before the widget is shown, and the control
// is registered with its form last.
void Control::init(QWidget* w) {
    widget_ = w;
    w->setProperty("brevanControl", true);
    applyGeometry();
    w->setEnabled(enabled_);
    if (!tooltip_.isEmpty()) w->setToolTip(tooltip_);
    if (design_.hand) w->setCursor(HandCursor());
    w->setVisible(visible_);
    form_->addControl(this);
}

void Control::applyGeometry() {
    if (!widget_) return;
    const int x = TwipsToPixels(rect_.left), y = TwipsToPixels(rect_.top);
    // A negative width or height is clamped to 0.
    widget_->setGeometry(x, y, std::max(0, TwipsToPixels(rect_.width)), std::max(0, TwipsToPixels(rect_.height)));
}

void Control::setVisible(bool v) {
    visible_ = v;
    widget_->setVisible(v);
}

void Control::setEnabled(bool e) {
    enabled_ = e;
    widget_->setEnabled(e);
}

void Control::setToolTipText(const QString& t) {
    tooltip_ = t;
    widget_->setToolTip(t);
}

// The base control draws no border, so it only repaints; the widgets that draw one read
// BorderStyle when they paint.
void Control::setBorderStyle(int b) {
    border_ = b;
    widget_->update();
}

void Control::setHandPointer(bool on) {
    if (on)
        widget_->setCursor(HandCursor());
    else
        widget_->unsetCursor();
}

// An empty handler is skipped, so no dispatch runs for it.
void Control::fire(const std::function<void()>& f) {
    if (f) Dispatch::Run(form_, f);
}

void Control::fireMouse(const std::function<void(int, int, double, double)>& f, QMouseEvent* e) {
    if (!f) return;
    // For a move, the mask holds every button that is down; for a press or release, it holds only
    // the button that changed.
    const int b = e->type() == QEvent::MouseMove ? Buttons(e->buttons()) : Buttons(e->button());
    const int s = Shift(e->modifiers());
    // The position is truncated to a whole pixel before it is converted to twips.
    const double x = PixelsToTwips(int(e->position().x())), y = PixelsToTwips(int(e->position().y()));
    Dispatch::Run(form_, [&] { f(b, s, x, y); });
}

void Control::onPress(QMouseEvent* e) {
    // Each button pressed on this control is recorded, so a release can tell whether the press
    // also began here.
    pressedButtons_ |= Buttons(e->button());
    fireMouse(MouseDown, e);
}

void Control::onRelease(QMouseEvent* e) {
    const bool wasLeft = pressedButtons_ & vbLeftButton;
    pressedButtons_ &= ~Buttons(e->button());
    fireMouse(MouseUp, e);
    // A Click needs a left release inside the widget after a left press on this control: pressing
    // inside, dragging out and releasing gives MouseUp but no Click.
    if (e->button() == Qt::LeftButton && wasLeft && widget_->rect().contains(e->position().toPoint())) {
        // The MouseUp handler may have unloaded the form, so the form is checked again before the
        // click runs.
        if (!form_->isDead()) Dispatch::Run(form_, [this] { userClick(); });
    }
}

void Control::onDouble(QMouseEvent* e) {
    // Buttons, check boxes and options take the second press as a press of its own (two
    // clicks). Other controls give the double-click action instead: the release that
    // follows is a mouse up without a click.
    if (takesTwoClicks()) {
        onPress(e);
        return;
    }
    fire(DblClick);
}

void Control::onMove(QMouseEvent* e) { fireMouse(MouseMove, e); }

// Always returns false, so the widget's own key handling also runs after KeyDown.
bool Control::onKey(QKeyEvent* e) {
    if (KeyDown) {
        const int code = VbKeyCode(e), s = Shift(e->modifiers());
        Dispatch::Run(form_, [&] { KeyDown(code, s); });
    }
    return false;
}

// The default click only runs the handler; CheckBox and OptionButton change their value first.
void Control::userClick() {
    if (Click) Click();
}

// ---- Label ----

Label::Label(Container* parent, const Design& d) : Control(parent, d), caption_(d.caption), font_(d.font), fore_(d.fore), align_(d.align) {
    auto* w = new LabelWidget(this, parent->containerWidget());
    init(w);
    // applyLook needs the widget that init stored in widget_, so it runs after init.
    applyLook();
}

void Label::applyLook() {
    auto* w = static_cast<LabelWidget*>(widget_);
    // A one-pixel margin keeps the caption clear of the drawn border and makes the fit measure the
    // area inside it.
    w->setContentsMargins(border_ == 1 ? QMargins(1, 1, 1, 1) : QMargins());
    w->setText(caption_);
    QPalette pal = w->palette();
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) pal.setColor(g, QPalette::WindowText, ToQColor(fore_));
    // A negative back colour means the default grey; a transparent label skips the background
    // entirely.
    if (!design_.transparent) pal.setColor(QPalette::Window, design_.back >= 0 ? ToQColor(uint32_t(design_.back)) : QColor(212, 208, 200));
    w->setPalette(pal);
    w->setAutoFillBackground(!design_.transparent);
    const Qt::Alignment h = align_ == Align::Center ? Qt::AlignHCenter : align_ == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    // Captions are always aligned to the top; only the horizontal alignment follows the design.
    w->setAlignment(h | Qt::AlignTop);
    w->border = border_ == 1;
    // The font is set last, so that the fit sees the final text, margins and alignment.
    w->setDesignFont(ToQFont(font_));
}

void Label::setCaption(const QString& c) {
    caption_ = c;
    // Set through the label widget so that the new caption is fitted again.
    static_cast<LabelWidget*>(widget_)->setCaption(c);
}

void Label::setBorderStyle(int b) {
    border_ = b;
    applyLook();
    widget_->update();
}

void Label::setFont(const Font& f) {
    font_ = f;
    applyLook();
}

void Label::setForeColor(uint32_t c) {
    fore_ = c;
    applyLook();
}

// ---- Image ----

Image::Image(Container* parent, const Design& d) : Control(parent, d), appearance_(d.appearance), stretch_(d.stretch) {
    if (d.picture) picture_ = DesignPicture(d.picture);
    init(new ImageWidget(this, parent->containerWidget()));
}

void Image::setPicture(const Picture& p) {
    picture_ = p;
    widget_->update();
}

void Image::setAppearance(int a) {
    appearance_ = a;
    widget_->update();
}

void Image::setBorderStyle(int b) {
    border_ = b;
    widget_->update();
}

// ---- CommandButton ----

CommandButton::CommandButton(Container* parent, const Design& d) : Control(parent, d), caption_(d.caption) {
    auto* w = new PushWidget(this, parent->containerWidget());
    w->setText(caption_);
    w->setFont(ToQFont(d.font));
    if (d.picture) {
        const Picture p = DesignPicture(d.picture);
        if (!p.isNull()) {
            w->setIcon(QIcon(p.pixmap()));
            // The icon is shown at the picture's own size.
            w->setIconSize(QSize(p.width(), p.height()));
        }
    }
    init(w);
}

void CommandButton::setCaption(const QString& c) {
    caption_ = c;
    static_cast<QPushButton*>(widget_)->setText(c);
}

// Setting true runs the Click handler, while setting false does nothing; the button keeps no
// value.
void CommandButton::setValue(bool v) {
    if (v) Dispatch::Run(form_, [this] { if (Click) Click(); });
}

// A null picture clears the icon.
void CommandButton::setPicture(const Picture& p) {
    auto* w = static_cast<QPushButton*>(widget_);
    w->setIcon(p.isNull() ? QIcon() : QIcon(p.pixmap()));
}

// ---- CheckBox ----

CheckBox::CheckBox(Container* parent, const Design& d) : Control(parent, d), value_(d.value) {
    auto* w = new CheckWidget(this, parent->containerWidget());
    // Only value 1 shows as checked; any other value shows unchecked.
    w->setChecked(value_ == 1);
    init(w);
}

// Setting the current value again does nothing and fires no Click; a change from 0 to 1 checks the
// box and fires Click.
void CheckBox::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    static_cast<QCheckBox*>(widget_)->setChecked(v == 1);
    fire(Click);
}

// A click turns 1 into 0 and any other value into 1.
void CheckBox::userClick() { setValue(value_ == 1 ? 0 : 1); }

// ---- OptionButton ----

OptionButton::OptionButton(Container* parent, const Design& d) : Control(parent, d) {
    auto* w = new RadioWidget(this, parent->containerWidget());
    init(w);
    // Options inside a PictureBox are listed in the box, which is their group; other options are
    // grouped by their shared parent.
    if (auto* box = dynamic_cast<PictureBox*>(parent)) box->options().push_back(this);
    // show only sets the state; the design value neither clears the other options nor fires Click.
    show(d.value != 0);
}

void OptionButton::show(bool v) {
    value_ = v;
    static_cast<QRadioButton*>(widget_)->setChecked(v);
}

// Setting false only unchecks, with no Click. Setting true clears the other options of the group,
// checks this one and fires Click, even if it was already checked.
void OptionButton::setValue(bool v) {
    if (!v) {
        show(false);
        return;
    }
    if (auto* box = dynamic_cast<PictureBox*>(parent_)) {
        for (OptionButton* o : box->options())
            if (o != this) o->show(false);
    } else {
        for (Control* c : form_->controls())
            if (auto* o = dynamic_cast<OptionButton*>(c); o && o != this && o->parent_ == parent_) o->show(false);
    }
    show(true);
    fire(Click);
}

void OptionButton::userClick() { setValue(true); }

// ---- TextBox ----

TextBox::TextBox(Container* parent, const Design& d) : Control(parent, d), maxLength_(d.maxLength) {
    auto* w = new LineEditWidget(this, parent->containerWidget());
    // A length of 0 or less leaves Qt's own maximum length in place.
    if (maxLength_ > 0) w->setMaxLength(maxLength_);
    w->setText(d.caption);
    w->setFont(ToQFont(d.font));
    w->setFrame(d.border != 0);
    w->setAlignment(d.align == Align::Center ? Qt::AlignHCenter : d.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft);
    // Both the back colour and the fore colour are applied only when a back colour is given.
    if (d.back >= 0) {
        QPalette pal = w->palette();
        for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(g, QPalette::Base, ToQColor(uint32_t(d.back)));
            pal.setColor(g, QPalette::Text, ToQColor(d.fore));
        }
        w->setPalette(pal);
    }
    init(w);
}

QString TextBox::Text() const { return static_cast<QLineEdit*>(widget_)->text(); }
void TextBox::setText(const QString& t) { static_cast<QLineEdit*>(widget_)->setText(t); }
void TextBox::SetFocus() { widget_->setFocus(); }

// ---- ListBox ----

ListBox::ListBox(Container* parent, const Design& d) : Control(parent, d), font_(d.font) {
    auto* w = new ListWidget(this, parent->containerWidget());
    w->setFont(ToQFont(d.font));
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    init(w);
}

static QListWidget* LW(QWidget* w) { return static_cast<QListWidget*>(w); }
void ListBox::AddItem(const QString& item) { LW(widget_)->addItem(item); }
// The taken item no longer belongs to the list, so it is deleted here.
void ListBox::RemoveItem(int index) { delete LW(widget_)->takeItem(index); }
void ListBox::Clear() { LW(widget_)->clear(); }
int ListBox::ListCount() const { return LW(widget_)->count(); }
QString ListBox::List(int index) const {
    const QListWidgetItem* it = LW(widget_)->item(index);
    // An index out of range gives an empty string.
    return it ? it->text() : QString();
}
void ListBox::setList(int index, const QString& text) {
    if (QListWidgetItem* it = LW(widget_)->item(index)) it->setText(text);
}
// With no current row, Qt reports -1.
int ListBox::ListIndex() const { return LW(widget_)->currentRow(); }
void ListBox::setListIndex(int index) { LW(widget_)->setCurrentRow(index); }

// ---- PictureBox ----

PictureBox::PictureBox(Container* parent, const Design& d) : Control(parent, d) {
    if (d.picture) picture_ = DesignPicture(d.picture);
    init(new PictureBoxWidget(this, parent->containerWidget()));
}

void PictureBox::setPicture(const Picture& p) {
    picture_ = p;
    widget_->update();
}

// ---- Shape ----

Shape::Shape(Container* parent, const Design& d) : Control(parent, d), borderColor_(d.fore), fill_(d.back) {
    init(new ShapeWidget(this, parent->containerWidget()));
}

void Shape::setFillColor(int64_t c) {
    fill_ = c;
    widget_->update();
}

// ---- Line ----

Line::Line(Container* parent, double x1, double y1, double x2, double y2, uint32_t color)
    : Control(parent, Design{.r = {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 15, std::abs(y2 - y1) + 15}}), X1(x1), Y1(y1), X2(x2), Y2(y2) {
    init(new LineWidget(this, color, parent->containerWidget()));
}

// ---- Timer ----

namespace {
// When set, no timer runs its QTimer, and ticks come only from direct calls to Tick.
bool g_manualClock = false;
std::vector<Timer*> g_timers;     // every timer that exists
std::vector<Timer*> g_heldTicks;  // timers with a tick held, in the order they fell due
}  // namespace

// The timer is registered with its form and the global list before apply, which starts the QTimer
// only when the timer is live.
Timer::Timer(Form* form, int interval, bool enabled) : form_(form), interval_(interval), enabled_(enabled) {
    form->addTimer(this);
    g_timers.push_back(this);
    // With timer_ as the context, the connection ends when timer_ is destroyed.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        QtScope q;
        Tick();
    });
    apply();
}

// Removing the timer from both lists keeps SetManualClock and RunHeldTicks from reaching a deleted
// timer.
Timer::~Timer() {
    timer_.stop();
    std::erase(g_timers, this);
    std::erase(g_heldTicks, this);
}

// A timer is live only while it is enabled, has a positive interval and its form is not dead.
bool Timer::live() const { return enabled_ && interval_ > 0 && !form_->isDead(); }

void Timer::apply() {
    if (live() && !g_manualClock)
        timer_.start(interval_);
    else
        timer_.stop();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    apply();
}

void Timer::setEnabled(bool e) {
    enabled_ = e;
    apply();
}

void Timer::stop() { timer_.stop(); }

// While a dispatch is running, the tick is held instead of run, and held_ keeps it in the queue
// once. Three timeouts during a long handler leave one held tick.
void Timer::Tick() {
    if (!live()) return;
    if (Dispatch::depth() > 0) {
        if (!held_) {
            held_ = true;
            g_heldTicks.push_back(this);
        }
        return;
    }
    if (OnTimer) Dispatch::Run(form_, OnTimer);
}

// The queue runs in order only while no dispatch is running; if a tick starts one, the rest wait
// for the next call. The entry is removed and held_ cleared before Tick, so the tick can be held
// again.
void Timer::RunHeldTicks() {
    // Each held tick runs as a tick of its own; one that a previous tick disabled or whose
    // window it unloaded does nothing.
    while (!g_heldTicks.empty() && Dispatch::depth() == 0) {
        Timer* t = g_heldTicks.front();
        g_heldTicks.erase(g_heldTicks.begin());
        t->held_ = false;
        t->Tick();
    }
}

// Every existing timer is applied again, so its QTimer stops under the manual clock and restarts
// when the manual clock is turned off, if the timer is live.
void Timer::SetManualClock(bool on) {
    g_manualClock = on;
    for (Timer* t : g_timers) t->apply();
}

bool Timer::ManualClock() { return g_manualClock; }
