// The looks of the letter buttons: the border while a mouse button is held, the highlighted
// picture after the pointer has moved over a button, and the bare window giving every normal
// picture back.
#include <QApplication>
#include <QMouseEvent>

#include "letters_fixture.h"

using namespace testing_support;

namespace {

void Souris(Control& c, QEvent::Type type, Qt::MouseButton bouton, Qt::MouseButtons tenus, Qt::KeyboardModifiers touches = Qt::NoModifier) {
    QWidget* w = c.widget();
    const QPointF at(3, 4);
    QMouseEvent e(type, at, w->mapTo(w->window(), at), w->mapToGlobal(at), bouton, tenus, touches);
    QApplication::sendEvent(w, &e);
}

bool Claire(int k) { return Form_portraits->Bontons[k].picture() == Form_images->ImageX2[k].picture(); }
bool Normale(int k) { return Form_portraits->Bontons[k].picture() == Form_images->ImageX1[k].picture(); }

using LetterLooks = LettresTest;

TEST_F(LetterLooks, AnyMouseButtonWithAnyKeysGivesThePressedLook) {
    auto& f = *Form_portraits;
    struct Appui {
        Qt::MouseButton bouton;
        Qt::KeyboardModifiers touches;
    };
    const Appui appuis[] = {{Qt::LeftButton, Qt::NoModifier},   {Qt::RightButton, Qt::NoModifier}, {Qt::MiddleButton, Qt::NoModifier},
                            {Qt::LeftButton, Qt::ShiftModifier}, {Qt::LeftButton, Qt::ControlModifier}, {Qt::RightButton, Qt::AltModifier}};
    Question("1", 0, "Q");
    for (int i = 0; i < int(std::size(appuis)); ++i) {
        const Appui& a = appuis[i];
        SCOPED_TRACE(i);
        Image& b = f.Bontons[i];
        Souris(b, QEvent::MouseButtonPress, a.bouton, a.bouton, a.touches);
        EXPECT_EQ(b.BorderStyle(), 1);
        EXPECT_EQ(f.Bontons[i + 1].BorderStyle(), 0);
        Souris(b, QEvent::MouseButtonRelease, a.bouton, Qt::NoButton, a.touches);
        EXPECT_EQ(b.BorderStyle(), 0);
        // Only a left press and release is a click, which plays the letter.
        EXPECT_EQ(b.Visible(), a.bouton != Qt::LeftButton);
    }
}

TEST_F(LetterLooks, ReleasingTheFirstOfTwoHeldButtonsClearsTheBorder) {
    Image& b = Form_portraits->Bonton('c');
    Souris(b, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    Souris(b, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::RightButton | Qt::MiddleButton);
    Souris(b, QEvent::MouseButtonRelease, Qt::RightButton, Qt::MiddleButton);
    EXPECT_EQ(b.BorderStyle(), 0);
    Souris(b, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(b.BorderStyle(), 0);
}

// Moves along the row leave every button crossed highlighted until the pointer reaches the
// bare window, which gives all 26 their normal picture, hidden buttons included; a clicked
// button is hidden highlighted and comes back so at the next question.
TEST_F(LetterLooks, MovesHighlightUntilTheBareWindowRestoresAll) {
    auto& f = *Form_portraits;
    for (int k = 0; k < 26; ++k) EXPECT_TRUE(Normale(k)) << k;
    for (QChar c : QString("ABCD")) UserMove(f.Bonton(c));
    for (int k = 0; k < 26; ++k) EXPECT_EQ(Claire(k), k < 4) << k;
    EXPECT_TRUE(Form_portraits->Bonton('c').picture() == Form_images->ImageX2[2].picture());

    Question("1", 0, "BACH");
    UserMove(f.Bonton('Z'));
    UserClick(f.Bonton('Z'));
    EXPECT_FALSE(f.Bonton('Z').Visible());
    EXPECT_EQ(f.Bonton('Z').BorderStyle(), 0);
    EXPECT_TRUE(Claire(25));
    Question("1", 0, "BACH");
    EXPECT_TRUE(f.Bonton('Z').Visible());
    EXPECT_TRUE(Claire(25));

    UserMove(f.Bonton('Y'));
    UserClick(f.Bonton('Y'));
    EXPECT_TRUE(Claire(24));
    // The strip of bare window between the buttons of A and B.
    UserMoveOverForm(f, QPoint(TwipsToPixels(1320 + 345) + 0, TwipsToPixels(7960) + 5));
    for (int k = 0; k < 26; ++k) EXPECT_TRUE(Normale(k)) << k;
}

// A press whose release never reaches the button (the question ended under it) keeps its
// border: nothing but the button's own release clears it.
TEST_F(LetterLooks, ThePressedLookOutlivesTheEndOfAQuestion) {
    auto& f = *Form_portraits;
    Question("1", 0, "BACH");
    Image& b = f.Bonton('H');
    Souris(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    f.Command3.setValue(true);  // the letter buttons hidden
    EXPECT_FALSE(b.Visible());
    EXPECT_EQ(b.BorderStyle(), 1);
    Question("1", 0, "BACH");
    EXPECT_EQ(b.BorderStyle(), 1);
}

}  // namespace
