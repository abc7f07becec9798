// The quiz window itself: its families of controls, its load action, the hover looks of its
// image buttons and the caption toggle of Command_son.
#include <QImage>
#include <QPainter>
#include <set>

#include "platform/region/mformperso.h"
#include "quiz_fixture.h"

using namespace testing_support;

namespace {

using F = Form_portraits_t;

// Builds a 4x4 picture filled with one colour, so each source picture in the hover tests is
// distinct and a wrong pick shows as an inequality.
Picture Couleur(QRgb c) {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(c);
    return Picture(img);
}

TEST_F(QuizTest, FamiliesAreLaidOutInRowsAndReachableByLetter) {
    auto& f = *Form_portraits;
    for (int i = 0; i < 26; ++i) {
        for (Label* slot : {&f.CR[i], &f.CV[i]}) {
            // Each slot pair shares one position, 360 apart: slot 0 at 1290 and slot 25 at 1290 +
            // 360 * 25 = 10290.
            EXPECT_EQ(slot->Left(), 1290 + 360 * i);
            EXPECT_EQ(slot->Top(), 7410);
            EXPECT_FALSE(slot->Visible());
        }
        EXPECT_EQ(f.CR[i].Caption(), "");
        EXPECT_EQ(f.CV[i].Caption(), "__");

        const Label& flag = f.Label_lettres[i];
        EXPECT_EQ(flag.Left(), 840 + 360 * i);
        // 9360 lies below the window's height of 9000, so the letter flags cannot be seen even if
        // shown.
        EXPECT_EQ(flag.Top(), 9360);  // out of sight
        EXPECT_FALSE(flag.Visible());
        EXPECT_EQ(flag.widget()->objectName(), QString(F::kNomsLabelsLettres[i]));

        const Image& b = f.Bontons[i];
        EXPECT_EQ(b.Left(), 1320 + 360 * i);
        EXPECT_EQ(b.Top(), 7960);
        EXPECT_EQ(b.Width(), 345);
        EXPECT_TRUE(b.Visible());
        EXPECT_TRUE(b.Enabled());
    }
    // The flags' captions mix case: index 0 is upper case and the others are lower case.
    // Label_lettre and Bonton find the same index from either case, as 'b' and 'Z' show.
    EXPECT_EQ(f.Label_lettres[0].Caption(), "A");
    EXPECT_EQ(f.Label_lettres[1].Caption(), "b");
    EXPECT_EQ(f.Label_lettres[25].Caption(), "z");
    EXPECT_EQ(&f.Label_lettre('b'), &f.Label_lettres[1]);
    EXPECT_EQ(&f.Label_lettre('Z'), &f.Label_lettres[25]);
    EXPECT_EQ(&f.Bonton('c'), &f.Bontons[2]);
    EXPECT_EQ(f.Bontons[2].widget()->objectName(), "Bonton_c");
    EXPECT_EQ(f.Bontons[1].widget()->objectName(), "Bonton_B");
    // Only the 26 plain letters have an index; accented letters and punctuation give -1.
    EXPECT_EQ(F::IndexLettre(QChar(u'é')), -1);
    EXPECT_EQ(F::IndexLettre('-'), -1);
    // Image_erreur is indexed from 1 to 5, not from 0.
    EXPECT_EQ(f.Image_erreur.LBound(), 1);
    EXPECT_EQ(f.Image_erreur.UBound(), 5);
    EXPECT_EQ(f.Image_erreur[5].Left(), 14640);
    EXPECT_EQ(f.Image_erreur[5].Height(), 465);
}

// At design the player sees the book's controls only: the clues, the name slots and the
// keyboard, the image buttons and the metronome. The status panel waits out of sight for a
// game start; the state, the trigger buttons and the metronome's pictures stay there.
TEST_F(QuizTest, OnlyTheBookControlsLieInSightAtDesign) {
    auto& f = *Form_portraits;
    std::set<const Control*> surLeLivre = {&f.portrait, &f.Label_description, &f.Label_oeuvre, &f.Label_nationalite, &f.Label_naissance, &f.Label_trait,
                                           &f.Label_deces, &f.Command_suite, &f.Image_recommencer, &f.Image_score, &f.Command_retour, &f.Metronome_stop,
                                           &f.Image_bigman_stop};
    for (int i = 0; i < 26; ++i) surLeLivre.insert({&f.CR[i], &f.CV[i], &f.Bontons[i]});
    int enVue = 0;
    for (const Control* c : f.controls()) {
        // A control counts as in view when its rectangle overlaps the 12000 x 9000 window. The
        // flags at top 9360 fail Top < 9000, and the trigger buttons fail at Left >= 12000.
        const bool dansLaVue = c->Left() < 12000 && c->Top() < 9000 && c->Left() + c->Width() > 0 && c->Top() + c->Height() > 0;
        EXPECT_EQ(dansLaVue, surLeLivre.count(c) == 1) << "control at " << c->Left() << ", " << c->Top() << ", " << c->Width() << " x " << c->Height();
        enVue += dansLaVue;
    }
    // The per-control check cannot see a listed control that controls() never returns; matching
    // the count catches that case.
    EXPECT_EQ(enVue, int(surLeLivre.size()));
}

TEST_F(QuizTest, TriggerButtonsAreOutOfSightDisabledAndPressableFromCode) {
    auto& f = *Form_portraits;
    for (CommandButton* b : {&f.Command_début, &f.Command1, &f.Command3, &f.Command_aide}) {
        EXPECT_FALSE(b->Enabled());
        EXPECT_GE(b->Left(), 12000);
    }
    int presses = 0;
    f.Command_début.Click = [&] { ++presses; };
    // A user click on a disabled button fires nothing, while setValue(true) runs Click from code.
    // With Click replaced, the load alone leaves the clock off and every counter at zero.
    UserClick(f.Command_début);
    EXPECT_EQ(presses, 0);
    f.Command_début.setValue(true);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(f.Timer1.Interval(), 0);
    EXPECT_EQ(f.numero_question, 0);
    EXPECT_EQ(f.erreurs_restantes, 0);
    EXPECT_EQ(f.tirage, 0);
}

// The load action: page-turn effect first, then centring, the store's picture and its outline.
TEST(QuizLoad, PageTurnThenCentredWithThePictureAndOutlineOfThePictureStore) {
    // The key colour fills the border around a 600 x 500 light rectangle. The mask keeps only the
    // pixels that differ from the key, so its bounding rectangle is that inner rectangle.
    const uint32_t key = RGB(119, 69, 34);
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(QColor(119, 69, 34));
    QPainter(&img).fillRect(QRect(100, 50, 600, 500), QColor(250, 240, 220));
    const Picture fond(img);
    Form_images->picInvisible.setPicture(fond);
    Form_parametre->Label_page.setCaption("oui");
    int presses = 0;
    double leftAtPress = -1;
    Form_bruitage->Command_page.Click = [&] {
        ++presses;
        // peek reads the window without loading it. During the page-turn press, the window is not
        // yet centred and has no picture.
        const Form_portraits_t* f = Form_portraits.peek();
        leftAtPress = f ? f->Left() : -1;
        EXPECT_TRUE(f && f->picture().isNull());
    };

    // Dereferencing loads the window here; the press counted below happens during that load.
    auto& f = *Form_portraits;
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(leftAtPress, 2115);  // before the centring
    // Centring uses the window's own size, e.g. a screen width of 19200 gives (19200 - 12000) / 2
    // = 3600.
    EXPECT_EQ(f.Left(), (Screen::Width() - 12000) / 2);
    EXPECT_EQ(f.Top(), (Screen::Height() - 9000) / 2);
    EXPECT_EQ(f.Width(), 12000);
    EXPECT_EQ(f.Height(), 9000);
    EXPECT_EQ(f.picture(), fond);
    EXPECT_EQ(f.widget()->mask(), ShapeRegion(fond, key));
    EXPECT_EQ(f.widget()->mask().boundingRect(), QRect(100, 50, 600, 500));
}

TEST(QuizLoad, NoPageTurnWhenTheSettingIsNotOui) {
    Form_parametre->Label_page.setCaption("non");
    int presses = 0;
    Form_bruitage->Command_page.Click = [&] { ++presses; };
    Form_portraits.Load();
    EXPECT_EQ(presses, 0);
}

// ---- hover looks ----

class HoverTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        auto& s = *Form_images;
        for (int k = 0; k < 26; ++k) {
            // Each letter gets a different red level, and its two pictures differ in green. A key
            // that takes the wrong index or state therefore fails.
            s.ImageX1[k].setPicture(Couleur(qRgb(10 * k, 0, 0)));
            s.ImageX2[k].setPicture(Couleur(qRgb(10 * k, 255, 0)));
        }
        for (Image* i : {&s.Image_suiteA, &s.Image_suiteB, &s.Image_recommencerA, &s.Image_recommencerB, &s.Image_score1, &s.Image_score2})
            i->setPicture(Couleur(qRgb(1, 2, 3)));
        // The window is shown so that the simulated pointer events reach its controls.
        Form_portraits.Show();
    }
};

TEST_F(HoverTest, ImageButtonsLightUpUnderThePointerWithoutAPressedLook) {
    auto& f = *Form_portraits;
    auto& s = *Form_images;
    f.Command_suite.setVisible(true);
    struct Cas {
        Image* bouton;
        Image* allume;
    };
    // The score button lights with Image_score2, while the other two buttons use their A pictures.
    for (Cas c : {Cas{&f.Command_suite, &s.Image_suiteA}, Cas{&f.Image_recommencer, &s.Image_recommencerA}, Cas{&f.Image_score, &s.Image_score2}}) {
        UserMove(*c.bouton);
        EXPECT_EQ(c.bouton->picture(), c.allume->picture());
        UserPress(*c.bouton);
        UserRelease(*c.bouton);
        EXPECT_EQ(c.bouton->picture(), c.allume->picture());
        // Press and release keep the lit picture and add no border, so no pressed look appears.
        EXPECT_EQ(c.bouton->BorderStyle(), 0);
    }
    // Moving over a control is not moving over the window: nothing is given back.
    UserMove(f.Label_description);
    // Moving onto a control such as the portrait leaves the last lit button as it was.
    UserMove(f.portrait);
    EXPECT_EQ(f.Command_suite.picture(), s.Image_suiteA.picture());
}

TEST_F(HoverTest, TheBareWindowGivesEveryButtonItsNormalPictureHiddenOnesIncluded) {
    auto& f = *Form_portraits;
    auto& s = *Form_images;
    for (int k = 0; k < 26; ++k) {
        f.Bontons[k].setPicture(s.ImageX2[k].picture());
        // Keys 0, 3, …, 24 (9 of them) are hidden, to show that the reset also reaches hidden
        // buttons.
        f.Bontons[k].setVisible(k % 3 != 0);
    }
    f.Command_suite.setPicture(s.Image_suiteA.picture());  // hidden
    f.Image_recommencer.setPicture(s.Image_recommencerA.picture());
    f.Image_score.setPicture(s.Image_score2.picture());
    f.Image_score.setVisible(false);

    // This point lies on the bare window, not on any control.
    UserMoveOverForm(f, QPoint(5, 5));

    // Every key returns to its ImageX1 picture. The other buttons return to their B pictures, and
    // the score button to Image_score1.
    for (int k = 0; k < 26; ++k) EXPECT_EQ(f.Bontons[k].picture(), s.ImageX1[k].picture()) << k;
    EXPECT_EQ(f.Image_score.picture(), s.Image_score1.picture());
    EXPECT_EQ(f.Command_suite.picture(), s.Image_suiteB.picture());
    EXPECT_EQ(f.Image_recommencer.picture(), s.Image_recommencerB.picture());
}

TEST_F(QuizTest, SoundButtonTogglesItsCaptionOnly) {
    auto& f = *Form_portraits;
    EXPECT_EQ(f.Command_son.Caption(), "Sans &bruitages");
    UserClick(f.Command_son);
    EXPECT_EQ(f.Command_son.Caption(), "Avec &bruitages");
    UserClick(f.Command_son);
    EXPECT_EQ(f.Command_son.Caption(), "Sans &bruitages");
    // Only the two exact captions are swapped; any other caption stays as it is.
    f.Command_son.setCaption("Sans bruitages");
    UserClick(f.Command_son);
    EXPECT_EQ(f.Command_son.Caption(), "Sans bruitages");
    // An empty log means the toggle pressed neither the music stop nor the page-turn button.
    EXPECT_TRUE(log.empty());
}

}  // namespace
