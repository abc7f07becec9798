// Controls of a window, with their design values in twips (15 twips = 1 pixel).
//
// A control is a member of its window, created with its design values:
//     Label Label14{this, {.r = {1200, 0, 3615, 375}, .caption = "PARAMETRES AUDIO",
//                          .font = TNR(12), .fore = RGB(128, 64, 64), .align = Align::Center}};
// and its actions are set in the window's constructor:
//     Command_retour.Click = [this] { Command_retour_Click(); };
// Captions are plain text. Disabled controls get no user input. Pressing from code:
// CommandButton::setValue(true) runs the click action at once, also when the button is
// disabled or out of sight; selecting an option button deselects the other options of its
// container and runs its click action; changing a check box's value from code runs its
// click action when the value changes.
#pragma once

#include <QCursor>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "platform/forms/form.h"

class QMouseEvent;
class QKeyEvent;

struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
// Bold Times New Roman of the given size, the font of nearly every text of the program.
Font TNR(double size, bool bold = true);
// Pixel size of a point size, independent of the screen's DPI: 12 pt = 16 px.
int FontPixels(double points);

enum class Align { Left = 0, Right = 1, Center = 2 };

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
};

// Design values; each kind of control uses the fields that it has.
struct Design {
    Rect r;
    QString caption;                  // Caption, or Text of a text box
    Font font = {};
    uint32_t fore = RGB(0, 0, 0);     // ForeColor (BorderColor of shapes and lines)
    int64_t back = -1;                // BackColor; -1 leaves the kind's default
    bool transparent = true;          // labels: BackStyle 0
    Align align = Align::Left;
    int border = 0;                   // BorderStyle: 0 none, 1 fixed single
    bool visible = true;
    bool enabled = true;
    QString tooltip;
    bool hand = false;                // the program's hand pointer
    int value = 0;                    // check box 0/1, option button 0/1
    const char* picture = nullptr;    // design picture (resource of type DESIGN)
    bool stretch = false;             // images: picture stretched to the frame
    int maxLength = 0;                // text boxes: 0 = no limit
    int appearance = 0;               // images: 0 flat, 1 three-dimensional border
};

// VB mouse buttons and shift state.
enum { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum { vbKeyReturn = 13, vbKeyEscape = 27 };

// The program's hand pointer (32 x 32, hot spot (11, 6)), made once.
const QCursor& HandCursor();

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Actions (VB events), set by the window that owns the control.
    std::function<void()> Click, DblClick;
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown, MouseUp, MouseMove;
    std::function<void(int KeyCode, int Shift)> KeyDown;

    double Left() const { return rect_.left; }
    double Top() const { return rect_.top; }
    double Width() const { return rect_.width; }
    double Height() const { return rect_.height; }
    void setLeft(double v) { rect_.left = v; applyGeometry(); }
    void setTop(double v) { rect_.top = v; applyGeometry(); }
    void setWidth(double v) { rect_.width = v; applyGeometry(); }
    void setHeight(double v) { rect_.height = v; applyGeometry(); }
    void Move(double left, double top) { rect_.left = left; rect_.top = top; applyGeometry(); }
    void Move(double l, double t, double w, double h) { rect_ = {l, t, w, h}; applyGeometry(); }

    bool Visible() const { return visible_; }
    virtual void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool e);
    QString ToolTipText() const { return tooltip_; }
    void setToolTipText(const QString& t);
    int BorderStyle() const { return border_; }
    virtual void setBorderStyle(int b);
    void setHandPointer(bool on);

    int Index() const { return index_; }
    void setIndex(int i) { index_ = i; }
    Form* form() const { return form_; }
    QWidget* widget() const { return widget_; }
    // Windowed controls (buttons, boxes, lists) lie above labels, images, shapes and lines.
    virtual bool windowed() const { return false; }

    // Entry points of the widget's events (called by the widget classes).
    void onPress(QMouseEvent* e);
    void onRelease(QMouseEvent* e);
    void onDouble(QMouseEvent* e);
    void onMove(QMouseEvent* e);
    bool onKey(QKeyEvent* e);  // true when the key is consumed

protected:
    Control(Container* parent, const Design& d);
    void init(QWidget* w);  // takes the widget and applies the common design values
    void applyGeometry();
    virtual void userClick();  // what a click of the user does before the Click action
    // A double click is two clicks (buttons, check boxes, options) rather than a click and
    // the double-click action.
    virtual bool takesTwoClicks() const { return false; }
    void fire(const std::function<void()>& f);
    void fireMouse(const std::function<void(int, int, double, double)>& f, QMouseEvent* e);

    Form* form_;
    Container* parent_;
    QWidget* widget_ = nullptr;
    Rect rect_;
    bool visible_ = true, enabled_ = true;
    QString tooltip_;
    int border_ = 0;
    int index_ = -1;
    int pressedButtons_ = 0;
    Design design_;
};

class Label : public Control {
public:
    Label(Container* parent, const Design& d);
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    void setBorderStyle(int b) override;
    Font font() const { return font_; }
    void setFont(const Font& f);
    uint32_t ForeColor() const { return fore_; }
    void setForeColor(uint32_t c);
    Align Alignment() const { return align_; }

private:
    void applyLook();
    QString caption_;
    Font font_;
    uint32_t fore_;
    Align align_;
};

class Image : public Control {
public:
    Image(Container* parent, const Design& d);
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    int Appearance() const { return appearance_; }
    void setAppearance(int a);
    void setBorderStyle(int b) override;
    bool Stretch() const { return stretch_; }

private:
    friend class ImageWidget;
    Picture picture_;
    int appearance_ = 0;
    bool stretch_ = false;
};

class CommandButton : public Control {
public:
    CommandButton(Container* parent, const Design& d);
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    // true: the click action runs at once (also when disabled or out of sight).
    void setValue(bool v);
    void setPicture(const Picture& p);
    bool windowed() const override { return true; }

protected:
    bool takesTwoClicks() const override { return true; }

private:
    QString caption_;
};

class CheckBox : public Control {
public:
    CheckBox(Container* parent, const Design& d);
    int Value() const { return value_; }
    void setValue(int v);  // runs Click when the value changes
    bool windowed() const override { return true; }

protected:
    bool takesTwoClicks() const override { return true; }
    void userClick() override;

private:
    int value_ = 0;
};

class OptionButton : public Control {
public:
    OptionButton(Container* parent, const Design& d);
    bool Value() const { return value_; }
    // true: selects this option, deselects the other options of its container and runs Click.
    void setValue(bool v);
    bool windowed() const override { return true; }

protected:
    bool takesTwoClicks() const override { return true; }
    void userClick() override;

private:
    void show(bool v);
    bool value_ = false;
};

class TextBox : public Control {
public:
    TextBox(Container* parent, const Design& d);
    QString Text() const;
    void setText(const QString& t);
    int MaxLength() const { return maxLength_; }
    void SetFocus();
    bool windowed() const override { return true; }

private:
    int maxLength_ = 0;
};

class ListBox : public Control {
public:
    ListBox(Container* parent, const Design& d);
    void AddItem(const QString& item);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    void setList(int index, const QString& text);
    int ListIndex() const;  // -1: nothing selected
    void setListIndex(int index);
    Font font() const { return font_; }
    bool windowed() const override { return true; }

private:
    Font font_;
};

class PictureBox : public Control, public Container {
public:
    PictureBox(Container* parent, const Design& d);
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    // The colour of the picture's pixel (x, y) as 0x00BBGGRR (the box's scale is pixels);
    // -1 outside the picture. Readable while the box or its window is never shown.
    int64_t Point(int x, int y) const { return picture_.point(x, y); }
    int ScaleWidth() const { return picture_.isNull() ? TwipsToPixels(Width()) : picture_.width(); }
    int ScaleHeight() const { return picture_.isNull() ? TwipsToPixels(Height()) : picture_.height(); }
    QWidget* containerWidget() override { return widget(); }
    Form* form() override { return Control::form(); }
    bool windowed() const override { return true; }
    std::vector<OptionButton*>& options() { return options_; }

private:
    friend class PictureBoxWidget;
    Picture picture_;
    std::vector<OptionButton*> options_;
};

class Shape : public Control {
public:
    Shape(Container* parent, const Design& d);  // .fore is the border colour; .back fills
    uint32_t BorderColor() const { return borderColor_; }
    int64_t FillColor() const { return fill_; }
    void setFillColor(int64_t c);

private:
    friend class ShapeWidget;
    uint32_t borderColor_;
    int64_t fill_;
};

class Line : public Control {
public:
    Line(Container* parent, double x1, double y1, double x2, double y2, uint32_t color = RGB(0, 0, 0));
    double X1, Y1, X2, Y2;
};

// The only timer of the program. An interval of 0 gives no ticks. A tick never runs inside
// another action: one that falls due while a handler runs (a click, a press from code, a
// message box opened by one) is held, at most one per timer, and runs once the outermost
// handler has returned, if the timer is still enabled and its window still loaded.
class Timer {
public:
    Timer(Form* form, int interval = 0, bool enabled = false);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    std::function<void()> OnTimer;
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    void stop();
    // One tick now, as the clock would give it: nothing when the timer is disabled, its
    // interval is 0 or its window is unloaded; held while a handler runs.
    void Tick();

    // The manual clock (tests): while it is on, no timer runs by itself and only Tick()
    // makes a tick happen.
    static void SetManualClock(bool on);
    static bool ManualClock();
    // Runs the held ticks (the end of the outermost handler calls it).
    static void RunHeldTicks();

private:
    void apply();
    bool live() const;
    Form* form_;
    QTimer timer_;
    int interval_;
    bool enabled_;
    bool held_ = false;
};

// Controls that share a name and an action, told apart by their index.
template <class T>
class ControlArray {
public:
    std::function<void(int Index)> Click, DblClick;
    std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseDown, MouseUp, MouseMove;

    template <class... A>
    T& add(int index, Container* parent, A&&... args) {
        auto c = std::make_unique<T>(parent, std::forward<A>(args)...);
        c->setIndex(index);
        c->Click = [this, index] { if (Click) Click(index); };
        c->DblClick = [this, index] { if (DblClick) DblClick(index); };
        c->MouseDown = [this, index](int b, int s, double x, double y) { if (MouseDown) MouseDown(index, b, s, x, y); };
        c->MouseUp = [this, index](int b, int s, double x, double y) { if (MouseUp) MouseUp(index, b, s, x, y); };
        c->MouseMove = [this, index](int b, int s, double x, double y) { if (MouseMove) MouseMove(index, b, s, x, y); };
        T& ref = *c;
        items_[index] = std::move(c);
        return ref;
    }
    T& operator[](int index) { return *items_.at(index); }
    T& operator()(int index) { return *items_.at(index); }
    const T& operator[](int index) const { return *items_.at(index); }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    int Count() const { return int(items_.size()); }
    template <class F>
    void forEach(F&& f) {
        for (auto& [i, c] : items_) f(*c);
    }

private:
    std::map<int, std::unique_ptr<T>> items_;
};
