// The metronome's hint: its cost, the draw among the visible flags, the 26 letters uncovered
// by one routine, flags left over from earlier questions used up on the way, and a name that
// the hint completes counted, credited and ended once.
#include "../keyboard/letters_fixture.h"

using namespace testing_support;

namespace {

constexpr double Tirage(int k) { return (k + 0.5) / 26; }  // the draw that gives letter k (0 = A)
constexpr double Lettre(char c) { return Tirage(c - 'A'); }

struct Vue {
    std::vector<bool> drapeaux, boutons;
};
Vue Voir() {
    auto& f = *Form_portraits;
    Vue v;
    for (int k = 0; k < 26; ++k) {
        v.drapeaux.push_back(f.Label_lettres[k].Visible());
        v.boutons.push_back(f.Bontons[k].Visible());
    }
    return v;
}

using Hint = LettresTest;

// Each row uncovers its own letter, hides its own flag and button, and nothing else.
TEST_F(Hint, EachLetterUncoversItselfOnly) {
    auto& f = *Form_portraits;
    for (int k = 0; k < 26; ++k) {
        const QChar lettre(char16_t(u'A' + k)), autre(k == 0 ? u'B' : u'A');
        SCOPED_TRACE(lettre.toLatin1());
        Question("1", 2, QString(autre) + lettre + "-" + lettre);
        const Vue avant = Voir();
        FeedRnd({Tirage(k)});
        UserClick(f.Metronome_stop);
        EXPECT_EQ(Slots(), std::string("..") + "_" + char(lettre.unicode()) + "-" + char(lettre.unicode()) + "....................");
        Vue apres = Voir();
        EXPECT_FALSE(apres.drapeaux[k]);
        EXPECT_FALSE(apres.boutons[k]);
        apres.drapeaux[k] = avant.drapeaux[k];
        apres.boutons[k] = avant.boutons[k];
        EXPECT_EQ(apres.drapeaux, avant.drapeaux);
        EXPECT_EQ(apres.boutons, avant.boutons);
        EXPECT_EQ(f.Text_reponse.Caption(), "0");
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(RndLeft(), 0);
        SetRndSource(nullptr);
    }
    // The slot of C compares "C", whatever the case of its flag and button names.
    Question("1", 0, "AB");
    f.CR[5].setCaption("c");
    f.Label_lettre('c').setVisible(true);
    FeedRnd({Lettre('C'), Lettre('A')});
    UserClick(f.Metronome_stop);
    EXPECT_FALSE(f.CR[5].Visible());
    EXPECT_TRUE(f.Bonton('c').Visible());
    EXPECT_EQ(Slots(), "A_........................");
}

// The hint's cost: one allowed error and the highest icon, Text_erreur left as it was, and
// the metronome out of use for the rest of the question.
TEST_F(Hint, TheMetronomeTakesOneErrorAndGivesOneHintPerQuestion) {
    auto& f = *Form_portraits;
    Question("1", 0, "BACH");
    UserClick(f.Bonton('Z'));
    UserClick(f.Bonton('Y'));
    FeedRnd({Lettre('H')});
    UserClick(f.Metronome_stop);
    EXPECT_EQ(f.erreurs_restantes, 2);
    EXPECT_EQ(f.Text_erreur.Caption(), "3");
    EXPECT_FALSE(f.Image_erreur[3].Visible());
    EXPECT_TRUE(f.Image_erreur[2].Visible());
    EXPECT_FALSE(f.Metronome_stop.Enabled());
    EXPECT_EQ(Slots(), "___H......................");
    UserClick(f.Metronome_stop);  // disabled: no second hint
    EXPECT_EQ(f.erreurs_restantes, 2);
    EXPECT_TRUE(f.Image_erreur[2].Visible());

    // After four wrong letters the hint takes the last icon and leaves no error allowed.
    Question("1", 0, "BACH");
    for (QChar c : QString("ZYXW")) UserClick(f.Bonton(c));
    FeedRnd({Lettre('A')});
    UserClick(f.Metronome_stop);
    EXPECT_EQ(f.erreurs_restantes, 0);
    EXPECT_FALSE(f.Image_erreur[1].Visible());
    EXPECT_TRUE(f.Image_erreur0.Visible());
    EXPECT_EQ(Slots(), "_A__......................");
}

// Leftover flags drawn first are used up; the completing letter counts, credits and ends the
// name once; a flag already hidden is simply drawn again.
TEST_F(Hint, LeftoverFlagsAreUsedUpAndTheNameIsEndedOnce) {
    auto& f = *Form_portraits;
    Question("2", 0, "EBE");
    f.Label_joueur.setCaption("1");
    f.Label_nom_joueur.setCaption("Carole");
    f.Label_score1.setCaption("7");
    UserClick(f.Bonton('B'));
    f.Label_lettre('Z').setVisible(true);  // left by earlier questions
    f.Label_lettre('Q').setVisible(true);
    log.clear();
    FeedRnd({Lettre('Z'), Lettre('B'), Lettre('Q'), Lettre('Z'), Lettre('E')});
    UserClick(f.Metronome_stop);
    EXPECT_EQ(RndLeft(), 0);
    EXPECT_EQ(Slots(), "EBE.......................");
    EXPECT_FALSE(f.Label_lettre('Z').Visible());
    EXPECT_FALSE(f.Label_lettre('Q').Visible());
    EXPECT_FALSE(f.Label_lettre('E').Visible());
    EXPECT_EQ(log, std::vector<std::string>{"Command3 perdu=0 trouves=1 erreur=5 scores=11/0/0 joueur=1"});
    EXPECT_EQ(f.Label_score1.Caption(), "11");
    // No sound, no error of its own, Text_erreur, the loss and the turn left alone.
    EXPECT_EQ(f.Text_erreur.Caption(), "5");
    EXPECT_EQ(f.erreurs_restantes, 4);
    EXPECT_FALSE(f.Label_perdu.Visible());
    EXPECT_EQ(f.Label_joueur.Caption(), "1");
    EXPECT_EQ(f.Label_nom_joueur.Caption(), "Carole");
}

// A chain that leaves a blank: its letter uncovered, nothing counted, the leftover letter's
// button still in play, and that letter a wrong one when played later.
TEST_F(Hint, AChainThatLeavesABlankCountsNothing) {
    auto& f = *Form_portraits;
    Question("3", 0, "EBA");
    f.Label_lettre('Z').setVisible(true);
    FeedRnd({Lettre('Z'), Lettre('E')});
    UserClick(f.Metronome_stop);
    EXPECT_EQ(Slots(), "E__.......................");
    EXPECT_FALSE(f.Label_lettre('Z').Visible());
    EXPECT_TRUE(f.Bonton('Z').Visible());
    EXPECT_FALSE(f.Bonton('E').Visible());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(f.Text_reponse.Caption(), "0");
    EXPECT_EQ(f.Label_score_joueur3.Caption(), "0");
    UserClick(f.Bonton('Z'));
    EXPECT_EQ(log, std::vector<std::string>{"faux"});
    EXPECT_EQ(f.Text_erreur.Caption(), "3");
}

// Every flag but one left over: the hint walks the whole chain and still ends once.
TEST_F(Hint, ALongChainEndsOnce) {
    auto& f = *Form_portraits;
    Question("1", 0, "M");
    std::vector<double> tirages;
    for (int k = 0; k < 26; ++k) {
        f.Label_lettres[k].setVisible(true);
        if (k != 'M' - 'A') tirages.push_back(Tirage(k));
    }
    tirages.push_back(Lettre('M'));
    FeedRnd(tirages);
    UserClick(f.Metronome_stop);
    EXPECT_EQ(RndLeft(), 0);
    EXPECT_EQ(log, std::vector<std::string>{"Command3 perdu=0 trouves=1 erreur=5 scores=0/0/0 joueur=0"});
    for (int k = 0; k < 26; ++k) EXPECT_FALSE(f.Label_lettres[k].Visible()) << k;
}

// With no visible flag there is no letter to give: the cost is paid and nothing else happens.
TEST_F(Hint, NoVisibleFlagGivesNoHint) {
    auto& f = *Form_portraits;
    Question("1", 0, "AB");
    for (int k = 0; k < 26; ++k) f.Label_lettres[k].setVisible(false);
    FeedRnd({});
    const int reseeds = RandomizeCount();
    UserClick(f.Metronome_stop);
    EXPECT_EQ(RandomizeCount(), reseeds);
    EXPECT_EQ(f.erreurs_restantes, 4);
    EXPECT_FALSE(f.Image_erreur[5].Visible());
    EXPECT_FALSE(f.Metronome_stop.Enabled());
    EXPECT_EQ(Slots(), "__........................");
    EXPECT_TRUE(log.empty());
}

// The metronome draws only when its cost took an icon.
TEST_F(Hint, WithoutAnIconLeftTheMetronomeDrawsNothing) {
    auto& f = *Form_portraits;
    Question("1", 0, "AB");
    for (int n = 1; n <= 5; ++n) f.Image_erreur[n].setVisible(false);
    FeedRnd({});
    f.Metronome_stop_Click();
    EXPECT_EQ(f.erreurs_restantes, 4);
    EXPECT_EQ(Slots(), "__........................");
    EXPECT_FALSE(f.Metronome_stop.Enabled());
}

// A name completed by the hint: Text_reponse + 1 and Text_erreur - 1 credited by the three
// independent tests on Label_joueur and Label_jeu; every draw reseeds first.
TEST_F(Hint, TheCreditFollowsThePlayerAndTheMode) {
    struct Cas {
        const char* jeu;
        const char* joueur;
        const char* erreur;  // Text_erreur when the hint is asked
        const char* scores;  // afterwards, from 7/11/13
    };
    const Cas cas[] = {
        {"1", "0", "5", "7/11/13"}, {"2", "2", "3", "7/13/13"}, {"3", "1", "5", "11/11/17"},
        {"1", "2", "5", "7/15/13"}, {"3", "0", "1", "7/11/13"},
    };
    auto& f = *Form_portraits;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.jeu) + "/" + c.joueur + "/" + c.erreur);
        Question(c.jeu, 0, "AB");
        UserClick(f.Bonton('A'));
        f.Label_joueur.setCaption(c.joueur);
        f.Text_erreur.setCaption(c.erreur);
        f.Text_reponse.setCaption("9");
        f.Label_score1.setCaption("7");
        f.Label_score2.setCaption("11");
        f.Label_score_joueur3.setCaption("13");
        log.clear();
        FeedRnd({Lettre('B')});
        const int reseeds = RandomizeCount();
        UserClick(f.Metronome_stop);
        EXPECT_EQ(RandomizeCount(), reseeds + 1);
        EXPECT_EQ(f.Text_reponse.Caption(), "10");
        const std::string scores = (f.Label_score1.Caption() + "/" + f.Label_score2.Caption() + "/" + f.Label_score_joueur3.Caption()).toStdString();
        EXPECT_EQ(scores, c.scores);
        EXPECT_EQ(log, std::vector<std::string>{"Command3 perdu=0 trouves=10 erreur=" + std::string(c.erreur) + " scores=" + scores + " joueur=" + c.joueur});
        EXPECT_EQ(f.Text_erreur.Caption(), c.erreur);
        SetRndSource(nullptr);
    }
}

}  // namespace
