/*
 * Connects the results page to its high-score list. Loading fills lstScores from the score file.
 * The Add Score button reads the handed-over name and score, inserts them and calls the ranking
 * display. The back control opens the page named by Label_choix_ps and unloads this one. Both
 * display routines copy the first twenty items of lstScores, which Form_Load fills, into the place
 * labels; they differ only in which rank labels stay visible.
 */
#include "setup_scores/form_resultat.h"

#include "platform/picture/respicture.h"
#include "quiz/form_portraits.h"
#include "setup_scores/form_jeu.h"
#include "shell/form_parametre.h"
#include "shell/form_sommaire.h"
#include "shell/page_turn.h"
#include "sound/form_bruitage.h"

namespace {

void ShowTop20(Form_resultat_compositeurs_t& page) {
    for (int k = 0; k < 20; ++k) page.Place(k).setCaption(page.lstScores.List(k));
}

}  // namespace

Form_resultat_compositeurs_t::Form_resultat_compositeurs_t() : Form(QStringLiteral("Form_resultat_compositeurs")) {
    Move(0, 0, 11190, 7500);
    setBackColor(RGB(255, 255, 255));
    Command1.Click = [this] { Command1_Click(); };
    Command_retour.Click = [this] { Command_retour_Click(); };
}

Label& Form_resultat_compositeurs_t::Place(int k) {
    // k must lie in 0..19, since nothing checks it; index k maps to Label<k>.
    Label* const places[20] = {&Label0,  &Label1,  &Label2,  &Label3,  &Label4,  &Label5,  &Label6,  &Label7,  &Label8,  &Label9,
                               &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19};
    return *places[k];
}

void Form_resultat_compositeurs_t::Form_Load() {
    Form_sommaire->setEnabled(false);
    PageTurnEffect();
    Centre();
    setPicture(LoadPictureResource(QStringLiteral("autre"), QStringLiteral("fond_coupe")));
    // Count and file name must be set before FillScoreList, which otherwise falls back to 100
    // entries and Scorescomp.tmb rather than Sl.tmb.
    HighScores.SetListCount(100);
    HighScores.FileName(HighScores.DefaultFileName());
    HighScores.FillScoreList(lstScores);
}

void Form_resultat_compositeurs_t::Command1_Click() {
    const QString name = txtName.Text();
    const QString scoreText = txtScore.Text();
    // The leading number of the text, rounded and clamped to 32 bits; 0 when there is none.
    const int32_t score = RoundToInt32(LeadingNumber(scoreText));
    // False when every entry scores at least this much. For example, with stored scores 50, 40, 30
    // …, a score of 45 lands at index 1.
    const bool placed = HighScores.AddHighScore(lstScores, name, score);
    Module_score_afficher_classement(placed);
}

void Form_resultat_compositeurs_t::Command_retour_Click() {
    PageTurnEffect();
    const QString choice = Label_choix_ps.Caption();
    // Any other caption, including an empty one, opens no page and only unloads this one.
    if (choice == QLatin1String("1")) {
        Form_portraits.Show();
        Form_portraits->Image_score.setVisible(false);
    } else if (choice == QLatin1String("2")) {
        Form_jeu_score.Show();
    }
    Unload(Form_resultat_compositeurs);
}

void Module_score_afficher_classement(bool placed) {
    auto& page = *Form_resultat_compositeurs;
    ShowTop20(page);
    page.Label_nom.setCaption(page.txtName.Text());
    page.Label_reponse.setCaption(page.txtScore.Text());
    int rank = 0;
    if (placed) {
        // AddHighScore has just selected the new item, so its index plus one is the rank: index 0
        // gives rank 1 and the suffix "ier".
        rank = page.lstScores.ListIndex() + 1;
        const QString rankText = QString::number(rank);
        page.Label_position.setCaption(rankText);
        page.Label_ier.setCaption(rankText == QLatin1String("1") ? QStringLiteral("ier") : QStringLiteral("ième"));
    }
    // The list holds 100 entries, so a placed score can still lie outside the top twenty: index 34
    // gives rank 35, which shows the not-ranked message instead.
    const bool ranked = placed && rank <= 20;
    page.Label_nul.setVisible(!ranked);
    for (Label* l : {&page.Label_position_de, &page.Label_nom, &page.Label_classement, &page.Label_position, &page.Label_ier}) l->setVisible(ranked);
}

void Module_score_afficher_scores() {
    auto& page = *Form_resultat_compositeurs;
    ShowTop20(page);
    for (Label* l : {&page.Label_nul, &page.Label_position_de, &page.Label_nom, &page.Label_classement, &page.Label_position, &page.Label_ier})
        l->setVisible(false);
    page.Label_resultat.setCaption(QStringLiteral("SCORES"));
    // The heading moves down to 2160, the top of the now hidden Label_position_de.
    page.Label_resultat.setTop(2160);
    page.Label_reponse.setVisible(false);
}
