// The record routine: lays a composer's quiz record onto the quiz window, in a fixed order,
// drawing among the record's portraits, work sentences and quiz pieces. Every draw of a record
// reseeds the generator first; a list of one item is taken without a draw.
#include "records/module_compositeurs.h"

#include <optional>

#include "platform/forms/vb.h"
#include "platform/picture/respicture.h"
#include "quiz/form_portraits.h"
#include "sound/form_music.h"

namespace {

bool g_portraitSignale = false;

QString Texte(const char* s) { return QString::fromUtf8(s ? s : ""); }

int NombrePortraits(const FicheCompositeur& fiche) {
    int n = 0;
    while (n < int(fiche.portraits.size()) && fiche.portraits[size_t(n)]) ++n;
    return n;
}

void SignalerPortrait(const QString& texte) {
    if (g_portraitSignale) return;
    g_portraitSignale = true;
    MsgBox(texte + vbCrLf + QStringLiteral("La partie continue sans ce portrait."), vbExclamation, QStringLiteral("Erreur!"));
}

// The portrait: one loader of the program's own file serves one picture. A portrait that
// cannot be read leaves the image empty (never the previous composer's face, which would be a
// wrong clue); the rest of the record is laid all the same.
void PoserPortrait(const FicheCompositeur& fiche) {
    std::optional<ResPicture> chargeur;
    chargeur.emplace();
    QString echec;
    try {
        chargeur->setFileName(App::ExePath());
    } catch (const VbError&) {
        echec = QStringLiteral("Impossible de lire les portraits dans le fichier du programme (%1).").arg(App::ExePath());
    }
    const int nombre = NombrePortraits(fiche);
    int n = 1;
    if (nombre >= 2) {
        Randomize();
        n = RndFrom1(nombre);
    }
    const QString nom = nombre >= 1 ? Texte(fiche.portraits[size_t(n - 1)]) : QString();
    Picture image;
    if (echec.isEmpty()) {
        try {
            image = chargeur->LoadResPicture(QStringLiteral("portraits"), nom);
        } catch (const VbError&) {
            image = Picture();
        }
        // Missing, unreadable or not a picture: the same for the player.
        if (image.isNull()) echec = QStringLiteral("Le portrait « %1 » est introuvable ou illisible dans le fichier du programme.").arg(nom);
    }
    chargeur.reset();
    if (!echec.isEmpty()) {
        image = Picture();
        SignalerPortrait(echec);
    }
    Form_portraits->portrait.setPicture(image);
}

// Lays one layout of the hidden name: the blanks of the letter slots, then the letters (a
// hyphen or apostrophe is shown at once: it never has to be found), then the letter flags.
void PoserNom(const DispositionNom& nom) {
    auto& f = *Form_portraits;
    const QString texte = Texte(nom.texte);
    auto slot = [&](int k) { return nom.debut + k; };
    auto dansLaGrille = [&](int k) { return slot(k) >= 0 && slot(k) < 26; };
    for (int k = 0; k < texte.size(); ++k)
        if (dansLaGrille(k) && Form_portraits_t::IndexLettre(texte[k]) >= 0) f.CV[slot(k)].setVisible(true);
    for (int k = 0; k < texte.size(); ++k) {
        if (!dansLaGrille(k) || texte[k] == QLatin1Char(' ')) continue;
        f.CR[slot(k)].setCaption(QString(texte[k]));
        if (Form_portraits_t::IndexLettre(texte[k]) < 0) f.CR[slot(k)].setVisible(true);
    }
    const std::array<bool, 26> lettres = LettresDuNom(nom);
    for (int l = 0; l < 26; ++l)
        if (lettres[size_t(l)]) f.Label_lettres[l].setVisible(true);
}

}  // namespace

std::array<bool, 26> LettresDuNom(const DispositionNom& nom) {
    std::array<bool, 26> lettres{};
    for (const char* p = nom.texte; p && *p; ++p)
        if (*p >= 'A' && *p <= 'Z') lettres[size_t(*p - 'A')] = true;
    return lettres;
}

void Module_compositeurs_oublier_rapport_portrait() { g_portraitSignale = false; }

void Module_compositeurs_appliquer_fiche(const FicheCompositeur& fiche) {
    auto& f = *Form_portraits;
    f.Label_montrer.setCaption(Texte(fiche.cle));
    PoserPortrait(fiche);

    f.Label_nationalite.setCaption(Texte(fiche.nationalite));
    f.Label_naissance.setCaption(Texte(fiche.naissance));
    f.Label_deces.setCaption(Texte(fiche.deces));

    // Work sentence; a value without a sentence leaves the label as it was.
    int v = 0;
    if (fiche.tirage_oeuvres >= 2) {
        Randomize();
        v = RndFrom0(fiche.tirage_oeuvres);
    }
    if (v < int(fiche.oeuvres.size()) && fiche.oeuvres[size_t(v)]) f.Label_oeuvre.setCaption(Texte(fiche.oeuvres[size_t(v)]));

    // Music: only records with quiz pieces read the music box. The title replaces the work
    // sentence once the piece has been asked for.
    if (fiche.tirage_morceaux >= 1 && f.Check_musique.Value() == 1) {
        int m = 0;
        if (fiche.tirage_morceaux >= 2) {
            Randomize();
            m = RndFrom0(fiche.tirage_morceaux);
        }
        const MorceauQuiz* morceau = m < int(fiche.morceaux.size()) ? &fiche.morceaux[size_t(m)] : nullptr;
        if (morceau && morceau->piece) {
            Form_music->Label_titre.setCaption(Texte(morceau->piece));
            Form_music->Command_play.setValue(true);
            Form_portraits->Label_oeuvre.setCaption(Texte(morceau->titre));
        }
    }

    // The hidden name, in the form the question asks for.
    const QString forme = Form_portraits->Label_check_nom.Caption();
    if (forme == QLatin1String("0"))
        PoserNom(fiche.nom_complet);
    else if (forme == QLatin1String("1"))
        PoserNom(fiche.nom);
}

const FicheCompositeur* Module_compositeurs_trouver(const QString& cle) {
    for (auto groupe : {FichesAdamDvorak(), FichesFallaOffenbach(), FichesPalestrinaWeber()})
        for (const FicheCompositeur& fiche : groupe)
            if (Texte(fiche.cle) == cle) return &fiche;
    return nullptr;
}

void Module_compositeurs_appeler(const QString& cle) {
    if (const FicheCompositeur* fiche = Module_compositeurs_trouver(cle)) Module_compositeurs_appliquer_fiche(*fiche);
}
