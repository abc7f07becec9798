// Windows with the semantics the program's windows are written against.
//
// Each window is a class derived from Form, reached through one global FormRef:
//     inline FormRef<Form_parametre_t> Form_parametre;
//     Form_parametre->Label_page.setCaption("oui");
// The first use of a FormRef (operator->, Load, Show, Hide) creates the window with its
// design values and runs its Form_Load to the end. Unload runs Form_Unload and discards the
// instance; the next use loads a fresh one. Unloading a window that is not loaded does
// nothing. A window unloaded from inside one of its own handlers stays alive until the
// handler has returned, also when the handler lets pending events run. A load action that
// unloads its own window leaves nothing to use: the use that loaded it raises error 364.
//
// A window's constructor creates its controls only; it must not use any FormRef (the
// window is not registered until its constructor has returned).
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/forms/vb.h"
#include "platform/picture/picture.h"

class Control;
class Timer;
class Form;

// What controls live in: a window or a picture box.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* containerWidget() = 0;
    virtual Form* form() = 0;
};

class FormSlot;

class Form : public Container {
public:
    enum class Frame { None, Fixed, Sizable };

    explicit Form(QString name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    // Mouse over the bare window surface (not over a control).
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown, MouseUp, MouseMove;
    std::function<void()> Click;

    QString Name() const { return name_; }

    // Position and size in twips; the size is the client area.
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    // left = (screen width - width) / 2, top = (screen height - height) / 2
    void Centre();

    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool Visible() const;
    void setVisible(bool v);
    void Show();  // modeless, brought to the front
    void Hide();

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t c);

    void setFrame(Frame f);
    void setMaximized(bool m);
    void setStayOnBottom();  // never comes in front of the other windows

    QWidget* widget() const { return widget_; }
    QWidget* containerWidget() override { return widget_; }
    Form* form() override { return this; }

    bool isDead() const { return dead_; }
    void addControl(Control* c) { controls_.push_back(c); }
    void addTimer(Timer* t) { timers_.push_back(t); }
    const std::vector<Control*>& controls() const { return controls_; }

private:
    friend class FormSlot;
    friend class FormWidget;
    void applyGeometry();
    void arrangeLayers();
    void die();

    QString name_;
    QWidget* widget_;
    double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    QString caption_;
    bool enabled_ = true;
    bool maximized_ = false;
    Frame frame_ = Frame::None;
    Picture picture_;
    uint32_t backColor_ = RGB(255, 255, 255);
    bool dead_ = false;
    bool unloading_ = false;
    FormSlot* slot_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<Timer*> timers_;
};

inline constexpr int32_t kErrObjectUnloaded = 364;

// The slot of one window: loaded instance or none.
class FormSlot {
public:
    constexpr FormSlot() = default;
    bool IsLoaded() const { return inst_ != nullptr; }
    void Unload();

protected:
    Form* loadWith(Form* (*make)());
    Form* inst_ = nullptr;
};

template <class T>
class FormRef : public FormSlot {
public:
    constexpr FormRef() = default;
    T* operator->() { return &get(); }
    T& operator*() { return get(); }
    // Loads the window when it is not loaded. A load action that unloads its own window
    // leaves nothing to use: that raises error 364.
    T& get() {
        if (!inst_ && !loadWith([]() -> Form* { return new T(); })) throw VbError(kErrObjectUnloaded, QStringLiteral("Objet déchargé"));
        return *static_cast<T*>(inst_);
    }
    void Load() {
        if (!inst_) loadWith([]() -> Form* { return new T(); });
    }
    void Show() { get().Show(); }
    void Hide() { get().Hide(); }
    // The instance when loaded, without loading it.
    T* peek() const { return static_cast<T*>(inst_); }
};

template <class T>
void Unload(FormRef<T>& ref) {
    ref.Unload();
}

// Every window that is loaded now, in the order they were loaded.
std::vector<Form*> LoadedForms();
int LoadedFormCount();
// Unloads every loaded window, last loaded first (tests start from a clean program).
void UnloadAllForms();
// Deletes the windows unloaded from inside handlers once no handler runs any more.
void FlushUnloadedForms();

// Runs a handler of a window: counts the handlers that are running (so that an unloaded
// window outlives its own handler), skips dead windows and reports an unhandled error in
// a message box instead of ending the program.
class Dispatch {
public:
    Dispatch();
    ~Dispatch();
    static int depth();
    template <class F>
    static void Run(Form* form, F&& f);
};

// Marks code that Qt calls (widget events, timer ticks): windows are not deleted under it.
class QtScope {
public:
    QtScope();
    ~QtScope();
};

// Reports an error that no handler caught, in a message box (an error's number and description).
void ReportUnhandled(const QString& what);
void ReportUnhandled(const std::exception& e);

template <class F>
void Dispatch::Run(Form* form, F&& f) {
    if (form && form->isDead()) return;
    Dispatch d;
    try {
        f();
    } catch (const std::exception& e) {
        ReportUnhandled(e);
    }
}
