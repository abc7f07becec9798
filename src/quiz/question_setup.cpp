// The set-up of a question (click of Command1): hides the previous clues, draws the composer,
// then shows the clues that the set-up page or chance chooses, in the layout with the work
// clue (smaller portrait, labels moved up) or the design layout without it.
#include "quiz/composer_draw.h"
#include "quiz/form_portraits.h"
#include "setup_scores/form_jeu.h"

namespace {

// The clue boxes of one set-up page.
struct BoitesIndices {
    CheckBox& tambrel;
    CheckBox& portrait;
    CheckBox& nationalite;
    CheckBox& naissance;
    CheckBox& deces;
    CheckBox& oeuvre;
    CheckBox& musique;
    CheckBox& description_musique;
};

BoitesIndices BoitesJeu1() {
    auto& p = *Form_jeu1;
    return {p.Check_tambrel, p.Check_portrait, p.Check_nationalite, p.Check_naissance,
            p.Check_deces,   p.Check_oeuvre,   p.Check_musique,     p.Check_description_musique};
}

BoitesIndices BoitesJeu2() {
    auto& p = *Form_jeu2;
    return {p.Check_tambrel2, p.Check_portrait2, p.Check_nationalite2, p.Check_naissance2,
            p.Check_deces2,   p.Check_oeuvre2,   p.Check_musique2,     p.Check_description_musique2};
}

bool Coche(const CheckBox& c) { return c.Value() == 1; }

// A coin flip after reseeding: 0 or 1.
int PileOuFace() {
    Randomize();
    return RndFrom0(2);
}

void Portrait(double largeur, double hauteur, double gauche) {
    auto& f = *Form_portraits;
    f.portrait.setWidth(largeur);
    f.portrait.setHeight(hauteur);
    f.portrait.setLeft(gauche);
}

void PortraitPleineTaille() { Portrait(3480, 4755, 6960); }

// The labels' Tops of a layout: description, nationality, then the dates and their dash.
void Hauts(double description, double nationalite, double dates) {
    auto& f = *Form_portraits;
    f.Label_description.setTop(description);
    f.Label_nationalite.setTop(nationalite);
    f.Label_naissance.setTop(dates);
    f.Label_deces.setTop(dates);
    f.Label_trait.setTop(dates);
}

void DispositionOeuvre() {
    Portrait(2552, 3487, 7450);
    Hauts(4680, 5040, 5400);
}

void DispositionSansOeuvre() {
    Portrait(3480, 4755, 6960);
    Hauts(5880, 6240, 6600);
}

// Both dates shown: birth at the left of the dash, death at its right.
void DeuxDates() {
    auto& f = *Form_portraits;
    f.Label_naissance.setVisible(true);
    f.Label_deces.setVisible(true);
    f.Label_trait.setVisible(true);
    f.Label_naissance.setLeft(7080);
    f.Label_deces.setLeft(8760);
}

void DepuisLaPage(const BoitesIndices& b) {
    auto& f = *Form_portraits;
    Module_calcul_compositeur_tirage();
    f.Label_nationalite.setVisible(Coche(b.nationalite));
    f.Label_naissance.setVisible(Coche(b.naissance));
    f.Label_deces.setVisible(Coche(b.deces));
    if (Coche(b.naissance) && Coche(b.deces)) DeuxDates();
    if (Coche(b.oeuvre) || (Coche(b.musique) && Coche(b.description_musique))) {
        f.Label_oeuvre.setVisible(true);
        DispositionOeuvre();
    } else {
        DispositionSansOeuvre();
    }
    // The work alone among the text clues: it stands under the full-size portrait.
    if ((Coche(b.oeuvre) || Coche(b.description_musique)) && !Coche(b.nationalite) && !Coche(b.naissance) && !Coche(b.deces)) {
        PortraitPleineTaille();
        f.Label_oeuvre.setVisible(true);
    }
    f.portrait.setVisible(Coche(b.portrait));
}

void AuHasard(bool mode3) {
    auto& f = *Form_portraits;
    f.tirage = int16_t(PileOuFace());
    if (f.tirage == 0) {
        f.Check_musique.setValue(0);
        f.Check_description_musique.setValue(0);
    } else {
        f.Check_musique.setValue(1);
        const int titre = PileOuFace();
        f.Check_description_musique.setValue(titre);
    }

    // The draw continues the sequence that the last flip reseeded.
    Module_calcul_compositeur_tirage();

    for (Control* indice : {static_cast<Control*>(&f.portrait), static_cast<Control*>(&f.Label_nationalite),
                            static_cast<Control*>(&f.Label_naissance), static_cast<Control*>(&f.Label_deces)}) {
        f.tirage = int16_t(PileOuFace());
        indice->setVisible(f.tirage == 0);
    }
    if (f.Label_naissance.Visible() && f.Label_deces.Visible()) DeuxDates();

    // Without music, the work sentence shows in one question in three; the layout follows it,
    // so that no layout of an earlier question is left behind.
    Randomize();
    f.tirage = int16_t(RndFrom0(3));
    f.Label_oeuvre.setVisible(f.tirage == 1);
    if (f.tirage == 1)
        DispositionOeuvre();
    else
        DispositionSansOeuvre();

    // The name form drawn here is the one of the next question: this question's name is laid.
    if (mode3) {
        f.tirage = int16_t(PileOuFace());
        f.Label_check_nom.setCaption(f.tirage == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    }

    if (f.Check_musique.Value() == 1) {
        const bool titre = f.Check_description_musique.Value() == 1;
        f.Label_oeuvre.setVisible(titre);
        if (titre)
            DispositionOeuvre();
        else
            DispositionSansOeuvre();
    }

    if (f.Label_oeuvre.Visible() && !f.Label_nationalite.Visible() && !f.Label_naissance.Visible() && !f.Label_deces.Visible()) {
        PortraitPleineTaille();
        f.Label_oeuvre.setVisible(true);
    }
}

}  // namespace

void Form_portraits_t::Command1_Click() {
    for (Control* c : {static_cast<Control*>(&portrait), static_cast<Control*>(&Label_nationalite), static_cast<Control*>(&Label_naissance),
                       static_cast<Control*>(&Label_deces), static_cast<Control*>(&Label_oeuvre)})
        c->setVisible(false);
    Label_naissance.setLeft(7800);
    Label_deces.setLeft(7800);
    Label_trait.setVisible(false);
    Label_description.setCaption(QString());

    const QString jeu = Label_jeu.Caption();
    if (jeu == QLatin1String("3")) {
        AuHasard(true);
        return;
    }
    if (jeu != QLatin1String("1") && jeu != QLatin1String("2")) return;
    const BoitesIndices boites = jeu == QLatin1String("1") ? BoitesJeu1() : BoitesJeu2();
    const int choix = boites.tambrel.Value();
    if (choix == 0)
        DepuisLaPage(boites);
    else if (choix == 1)
        AuHasard(false);
}
