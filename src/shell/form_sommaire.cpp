#include "shell/form_sommaire.h"

#include <QPainter>

#include "index/form_alphabetique.h"
#include "index/form_muet.h"
#include "pages/pages.h"
#include "platform/region/mformperso.h"
#include "platform/system/launch.h"
#include "quiz/form_portraits.h"
#include "setup_scores/form_jeu.h"
#include "shell/form_chargement.h"
#include "shell/form_fond.h"
#include "shell/form_images.h"
#include "shell/form_parametre.h"
#include "shell/form_propos.h"
#include "shell/page_turn.h"
#include "sound/form_bruitage.h"
#include "sound/form_music.h"

Form_sommaire_t::Form_sommaire_t() : Form("Form_sommaire") {
    Move(0, 0, 12000, 9000);
    Image_jeu1.Click = [this] { Image_jeu1_Click(); };
    Image_jeu2.Click = [this] { Image_jeu2_Click(); };
    Image_jeu3.Click = [this] { Image_jeu3_Click(); };
    Label_alphabetique.Click = [this] { Label_alphabetique_Click(); };
    Label_propos.Click = [this] { Label_propos_Click(); };
    Label_parametre.Click = [this] { Label_parametre_Click(); };
    Label_aide.Click = [this] { Label_aide_Click(); };
    Label_fermer.Click = [this] { Label_fermer_Click(); };
    // The pressed look: a frame while a mouse button is down on an entry.
    for (Label* entry : {&Image_jeu1, &Image_jeu2, &Image_jeu3, &Label_alphabetique, &Label_propos, &Label_parametre, &Label_aide, &Label_fermer}) {
        entry->MouseDown = [entry](int, int, double, double) { entry->setBorderStyle(1); };
        entry->MouseUp = [entry](int, int, double, double) { entry->setBorderStyle(0); };
    }
    // The about entry plays the page-turn effect as soon as the button goes down.
    Label_propos.MouseDown = [this](int, int, double, double) { Label_propos_MouseDown(); };
}

void Form_sommaire_t::Form_Load() {
    Centre();
    // The picture and the outline of the picture store's book; the key colour is pixel (1, 1).
    PictureBox& book = Form_images->picInvisible;
    // The first page carries the title engraving; the quiz window shares the book without it.
    QImage page = book.picture().image().convertToFormat(QImage::Format_RGB32);
    const QImage engraving = DesignPicture("GRAVURE").image();
    if (!page.isNull() && !engraving.isNull()) {
        QPainter p(&page);
        p.drawImage(QPoint(80, 48), engraving);
    }
    setPicture(Picture(page));
    const int64_t key = book.Point(1, 1);
    MFormPerso_creer_forme(*this, book, key < 0 ? 0u : uint32_t(key));
}

void Form_sommaire_t::Form_Unload() {
    Unload(Form_bruitage);
    Unload(Form_parametre);
    Unload(Form_music);
    Unload(Form_images);
    Unload(Form_alphabetique);
    Unload(Form_alphabetique2);
    Unload(Form_alphabetique3);
    Unload(Form_chargement);
    Unload(Form_portraits);
    Unload(Form_fond);
    Unload(Form_jeu_score);
    Unload(Form_jeu1);
    Unload(Form_jeu2);
    // The desktop can raise an index page above an open card or listening page, so the close
    // entry may be reached while they are open: without these the program would never end.
    Unload(Form_muet);
    for (const pages::ListeningPageEntry& page : pages::ListeningPages()) page.slot->Unload();
}

void Form_sommaire_t::Image_jeu1_Click() {
    Module_change_portrait_jeu1();
    Form_jeu1.Show();
    setEnabled(false);
}

void Form_sommaire_t::Image_jeu2_Click() {
    Module_change_portrait_jeu2();
    Form_jeu2.Show();
    setEnabled(false);
}

void Form_sommaire_t::Image_jeu3_Click() {
    Module_change_portrait_jeu_score();
    Form_jeu_score.Show();
    setEnabled(false);
}

void Form_sommaire_t::Label_alphabetique_Click() {
    PageTurnEffect();
    setEnabled(false);
    Form_alphabetique.Show();
    Form_alphabetique2.Load();
}

void Form_sommaire_t::Label_propos_MouseDown() {
    PageTurnEffect();
    Label_propos.setBorderStyle(1);
}

void Form_sommaire_t::Label_propos_Click() {
    Form_propos.Show();
    setEnabled(false);
}

void Form_sommaire_t::Label_parametre_Click() {
    PageTurnEffect();
    Form_parametre.Show();
    setEnabled(false);
}

// The help document of the current folder, in the desktop's viewer; nothing is reported.
void Form_sommaire_t::Label_aide_Click() { sys::OpenDocument(QStringLiteral("aide.pdf")); }

void Form_sommaire_t::Label_fermer_Click() {
    PageTurnEffect();
    Unload(Form_sommaire);
}
