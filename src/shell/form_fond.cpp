#include "shell/form_fond.h"

#include <QIcon>
#include <QPixmap>

Form_fond_t::Form_fond_t() : Form("Form_fond") {
    setCaption(QStringLiteral("Form1"));
    // No icon of its own.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    widget()->setWindowIcon(QIcon(blank));
    // Beyond the picture (on a screen larger than it) the window's default colour shows.
    setBackColor(RGB(212, 208, 200));
    // Drawn unscaled from the top-left corner; the window opens maximised and stays behind.
    // It covers the screen also where no window manager maximises it.
    setPicture(DesignPicture("FOND"));
    setStayOnBottom();
    Move(0, 0, Screen::Width(), Screen::Height());
    setMaximized(true);
}
