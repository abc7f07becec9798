// A letter played on the quiz window's keyboard: errors and their icons, the answer effects,
// the uncovering, a found name counted and credited, a lost question ended and the turn
// passed, and a failing effect in the middle of a click.
#include <vector>

#include <QSet>

#include "letters_fixture.h"
#include "records/module_compositeurs.h"

using namespace testing_support;

namespace {

constexpr double Lettre(char c) { return (c - 'A' + 0.5) / 26; }  // the draw that gives letter c

struct Scenario {
    const char* nom;
    const char* jeu;
    const char* joueur;  // Label_joueur before the first letter
    int debut;           // the hidden name and its first slot
    const char* cache;
    const char* coups;   // letters clicked in turn; '*' is a click on the metronome
    std::vector<double> tirages = {};
    const char* faux = "oui";
    const char* bonne = "oui";
    // What the player sees afterwards.
    const char* erreur = "5";   // Text_erreur
    int icones = 5;             // error icons still shown
    bool erreur0 = true;        // Image_erreur0 shown
    bool metronome = true;      // Metronome_stop enabled
    bool perdu = false;
    const char* trouves = "2";  // Text_reponse (2 before the first letter)
    const char* scores = "7/11/13";
    const char* joueurApres = nullptr;  // Label_joueur / Label_nom_joueur afterwards; null: unchanged
    const char* nomApres = nullptr;
    const char* slots = nullptr;        // null: not checked
    const char* journal = "";           // effects and ends of question, a run of n alike as "x*n"
};

const Scenario kScenarios[] = {
    {.nom = "a letter found three times", .jeu = "1", .joueur = "0", .debut = 0, .cache = "ABRAHAM", .coups = "A",
     .slots = "A__A_A_...................", .journal = "reponse"},
    {.nom = "first wrong letter", .jeu = "1", .joueur = "0", .debut = 0, .cache = "BACH", .coups = "Z", .erreur = "4", .icones = 4, .journal = "faux"},
    {.nom = "fifth wrong letter", .jeu = "1", .joueur = "0", .debut = 0, .cache = "BACH", .coups = "ZYXWV", .erreur = "0", .icones = 0, .metronome = false,
     .slots = "____......................", .journal = "faux*5"},
    {.nom = "sixth wrong letter, player 1", .jeu = "2", .joueur = "1", .debut = 0, .cache = "BACH", .coups = "ZYXWVU", .erreur = "-1", .icones = 0,
     .erreur0 = false, .metronome = false, .perdu = true, .joueurApres = "2", .nomApres = "Bob",
     .journal = "faux*6, Command3 perdu=1 trouves=2 erreur=-1 scores=7/11/13 joueur=1"},
    {.nom = "sixth wrong letter, player 2", .jeu = "2", .joueur = "2", .debut = 0, .cache = "BACH", .coups = "ZYXWVU", .erreur = "-1", .icones = 0,
     .erreur0 = false, .metronome = false, .perdu = true, .joueurApres = "1", .nomApres = "Alice",
     .journal = "faux*6, Command3 perdu=1 trouves=2 erreur=-1 scores=7/11/13 joueur=2"},
    {.nom = "sixth wrong letter, one player", .jeu = "1", .joueur = "0", .debut = 0, .cache = "BACH", .coups = "ZYXWVU", .erreur = "-1", .icones = 0,
     .erreur0 = false, .metronome = false, .perdu = true, .journal = "faux*6, Command3 perdu=1 trouves=2 erreur=-1 scores=7/11/13 joueur=0"},
    {.nom = "sixth wrong letter, highest score with player 1", .jeu = "3", .joueur = "1", .debut = 0, .cache = "BACH", .coups = "ZYXWVU", .erreur = "-1",
     .icones = 0, .erreur0 = false, .metronome = false, .perdu = true, .joueurApres = "2", .nomApres = "Bob",
     .journal = "faux*6, Command3 perdu=1 trouves=2 erreur=-1 scores=7/11/13 joueur=1"},
    {.nom = "found, one player", .jeu = "1", .joueur = "0", .debut = 0, .cache = "BACH", .coups = "ZYBACH", .erreur = "3", .icones = 3, .trouves = "3",
     .slots = "BACH......................", .journal = "faux*2, reponse*4, Command3 perdu=0 trouves=3 erreur=3 scores=7/11/13 joueur=0"},
    {.nom = "found, player 2", .jeu = "2", .joueur = "2", .debut = 0, .cache = "BACH", .coups = "ZYBACH", .erreur = "3", .icones = 3, .trouves = "3",
     .scores = "7/14/13", .journal = "faux*2, reponse*4, Command3 perdu=0 trouves=3 erreur=3 scores=7/14/13 joueur=2"},
    {.nom = "found, player 1", .jeu = "2", .joueur = "1", .debut = 0, .cache = "BACH", .coups = "ZYBACH", .erreur = "3", .icones = 3, .trouves = "3",
     .scores = "10/11/13", .journal = "faux*2, reponse*4, Command3 perdu=0 trouves=3 erreur=3 scores=10/11/13 joueur=1"},
    {.nom = "found, highest score", .jeu = "3", .joueur = "0", .debut = 0, .cache = "BACH", .coups = "ZYBACH", .erreur = "3", .icones = 3, .trouves = "3",
     .scores = "7/11/16", .journal = "faux*2, reponse*4, Command3 perdu=0 trouves=3 erreur=3 scores=7/11/16 joueur=0"},
    {.nom = "found, highest score with player 1", .jeu = "3", .joueur = "1", .debut = 0, .cache = "BACH", .coups = "ZYBACH", .erreur = "3", .icones = 3,
     .trouves = "3", .scores = "10/11/16", .journal = "faux*2, reponse*4, Command3 perdu=0 trouves=3 erreur=3 scores=10/11/16 joueur=1"},
    {.nom = "a hyphen", .jeu = "1", .joueur = "0", .debut = 3, .cache = "ADOLPHE-CHARLES ADAM", .coups = "ADOLPHECRSM", .trouves = "3",
     .slots = "...ADOLPHE-CHARLES.ADAM...", .journal = "reponse*11, Command3 perdu=0 trouves=3 erreur=5 scores=7/11/13 joueur=0"},
    {.nom = "an apostrophe", .jeu = "1", .joueur = "0", .debut = 6, .cache = "VINCENT D'INDY", .coups = "VINCETDY", .trouves = "3",
     .slots = "......VINCENT.D'INDY......", .journal = "reponse*8, Command3 perdu=0 trouves=3 erreur=5 scores=7/11/13 joueur=0"},
    {.nom = "effects off", .jeu = "1", .joueur = "0", .debut = 0, .cache = "BACH", .coups = "ZB", .faux = "non", .bonne = "non", .erreur = "4", .icones = 4,
     .slots = "B___......................"},
    {.nom = "found after five wrong letters", .jeu = "3", .joueur = "0", .debut = 0, .cache = "BACH", .coups = "ZYXWVBACH", .erreur = "0", .icones = 0,
     .metronome = false, .trouves = "3", .journal = "faux*5, reponse*4, Command3 perdu=0 trouves=3 erreur=0 scores=7/11/13 joueur=0"},
    {.nom = "found by the first letter after a hint", .jeu = "3", .joueur = "0", .debut = 0, .cache = "ABBA", .coups = "*B", .tirages = {Lettre('A')},
     .erreur = "4", .icones = 4, .metronome = false, .trouves = "3", .scores = "7/11/18",
     .journal = "reponse, Command3 perdu=0 trouves=3 erreur=5 scores=7/11/18 joueur=0"},
    {.nom = "a right letter between the hint and the last", .jeu = "3", .joueur = "0", .debut = 0, .cache = "ABC", .coups = "*BC", .tirages = {Lettre('A')},
     .erreur = "4", .icones = 4, .metronome = false, .trouves = "3", .scores = "7/11/17",
     .journal = "reponse*2, Command3 perdu=0 trouves=3 erreur=4 scores=7/11/17 joueur=0"},
    {.nom = "a hint, then five wrong letters", .jeu = "3", .joueur = "0", .debut = 0, .cache = "BACH", .coups = "*ZYXWV", .tirages = {Lettre('B')},
     .erreur = "-1", .icones = 0, .erreur0 = false, .metronome = false, .perdu = true, .slots = "B___......................",
     .journal = "faux*5, Command3 perdu=1 trouves=2 erreur=-1 scores=7/11/13 joueur=0"},
    {.nom = "no name laid", .jeu = "1", .joueur = "0", .debut = 0, .cache = "", .coups = "A", .erreur = "4", .icones = 4,
     .slots = "..........................", .journal = "faux"},
};

int IconesVisibles() {
    int n = 0;
    for (int i = 1; i <= 5; ++i) n += Form_portraits->Image_erreur[i].Visible();
    return n;
}

class LetterGuess : public LettresTest {
protected:
    void Jouer(const Scenario& s) {
        auto& f = *Form_portraits;
        Question(s.jeu, s.debut, s.cache);
        f.Text_reponse.setCaption("2");
        f.Label_score1.setCaption("7");
        f.Label_score2.setCaption("11");
        f.Label_score_joueur3.setCaption("13");
        f.Label_joueur.setCaption(s.joueur);
        f.Label_nom_joueur.setCaption("Carole");
        Form_parametre->Label_faux.setCaption(s.faux);
        Form_parametre->Label_reponse.setCaption(s.bonne);
        if (!s.tirages.empty()) FeedRnd(s.tirages);
        for (const char* c = s.coups; *c; ++c) UserClick(*c == '*' ? static_cast<Control&>(f.Metronome_stop) : f.Bonton(QChar(*c)));
    }
};

TEST_F(LetterGuess, ScenariosEndInTheirState) {
    auto& f = *Form_portraits;
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.nom);
        Jouer(s);
        EXPECT_EQ(f.Text_erreur.Caption(), s.erreur);
        EXPECT_EQ(IconesVisibles(), s.icones);
        // The icons go from the highest down.
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(f.Image_erreur[n].Visible(), n <= s.icones) << n;
        EXPECT_EQ(f.Image_erreur0.Visible(), s.erreur0);
        EXPECT_EQ(f.Metronome_stop.Enabled(), s.metronome);
        EXPECT_TRUE(f.Metronome_stop.Visible());
        EXPECT_EQ(f.Label_perdu.Visible(), s.perdu);
        EXPECT_EQ(f.Text_reponse.Caption(), s.trouves);
        EXPECT_EQ(f.Label_score1.Caption() + "/" + f.Label_score2.Caption() + "/" + f.Label_score_joueur3.Caption(), s.scores);
        EXPECT_EQ(f.Label_joueur.Caption(), s.joueurApres ? s.joueurApres : s.joueur);
        EXPECT_EQ(f.Label_nom_joueur.Caption(), s.nomApres ? s.nomApres : "Carole");
        if (s.slots) {
            EXPECT_EQ(Slots(), s.slots);
        }
        EXPECT_EQ(Journal(log), s.journal);
        EXPECT_EQ(RndLeft(), 0);
        // Every letter clicked has lost its flag and its button.
        for (const char* c = s.coups; *c; ++c) {
            if (*c == '*') continue;
            EXPECT_FALSE(f.Label_lettre(QChar(*c)).Visible()) << *c;
            EXPECT_FALSE(f.Bonton(QChar(*c)).Visible()) << *c;
        }
        SetRndSource(nullptr);
    }
}

// Names laid by their records, both forms: their "-" and "'" never block them, and playing
// every letter of the layout completes the name once.
TEST_F(LetterGuess, RecordNamesAreCompletedByTheirLetters) {
    auto& f = *Form_portraits;
    for (const char* cle : {"adam", "indy"}) {
        const FicheCompositeur* fiche = Module_compositeurs_trouver(cle);
        ASSERT_NE(fiche, nullptr) << cle;
        for (int nomSeul = 0; nomSeul <= 1; ++nomSeul) {
            const DispositionNom& forme = nomSeul ? fiche->nom : fiche->nom_complet;
            SCOPED_TRACE(forme.texte);
            Question("1", 0, "");
            f.Label_check_nom.setCaption(QString::number(nomSeul));
            Module_compositeurs_appeler(cle);
            log.clear();
            const QString texte = QString::fromUtf8(forme.texte);
            QSet<QChar> lettres;
            for (QChar c : texte)
                if (F::IndexLettre(c) >= 0) lettres.insert(c);
            for (QChar c : texte)
                if (F::IndexLettre(c) >= 0 && f.Bonton(c).Visible()) UserClick(f.Bonton(c));
            EXPECT_EQ(Journal(log), "reponse*" + std::to_string(lettres.size()) + ", Command3 perdu=0 trouves=1 erreur=5 scores=0/0/0 joueur=0");
            std::string attendu(26, '.');
            for (int i = 0; i < texte.size(); ++i)
                if (texte[i] != ' ') attendu[size_t(forme.debut + i)] = char(texte[i].unicode());
            EXPECT_EQ(Slots(), attendu);
        }
    }
}

// A wrong letter hides its flag and its button too, and the letters of the name that were not
// played keep theirs.
TEST_F(LetterGuess, AClickTakesItsOwnLetterOutOfPlayOnly) {
    auto& f = *Form_portraits;
    Question("1", 0, "BACH");
    UserClick(f.Bonton('Z'));
    UserClick(f.Bonton('c'));
    for (int k = 0; k < 26; ++k) {
        const QChar c(char16_t(u'A' + k));
        const bool joue = c == 'Z' || c == 'C';
        EXPECT_EQ(f.Bontons[k].Visible(), !joue) << k;
        EXPECT_EQ(f.Label_lettres[k].Visible(), !joue && QString("BACH").contains(c)) << k;
    }
    EXPECT_EQ(Slots(), "__C_......................");
}

// Once the question has ended, its letter buttons are hidden: neither a click of the user nor a
// click delivered late to a hidden button changes anything.
TEST_F(LetterGuess, ClicksAfterTheEndOfAQuestionChangeNothing) {
    auto& f = *Form_portraits;
    for (const char* fin : {"ZYXWVU", "BACH"}) {
        SCOPED_TRACE(fin);
        Question("2", 0, "BACH");
        f.Label_joueur.setCaption("1");
        for (const char* c = fin; *c; ++c) UserClick(f.Bonton(QChar(*c)));
        const std::string slots = Slots(), journal = Journal(log);
        const QString erreur = f.Text_erreur.Caption(), joueur = f.Label_joueur.Caption(), score = f.Label_score1.Caption();
        const bool erreur0 = f.Image_erreur0.Visible();
        for (int k = 0; k < 26; ++k) {
            UserClick(f.Bontons[k]);
            f.Bonton_Click(k);
        }
        EXPECT_EQ(Slots(), slots);
        EXPECT_EQ(Journal(log), journal);
        EXPECT_EQ(f.Text_erreur.Caption(), erreur);
        EXPECT_EQ(f.Label_joueur.Caption(), joueur);
        EXPECT_EQ(f.Label_score1.Caption(), score);
        EXPECT_EQ(f.Image_erreur0.Visible(), erreur0);
    }
}

// Captions that hold no number are read as 0 without an error box in the middle of a click.
TEST_F(LetterGuess, CaptionsThatAreNoNumberAreReadAsZero) {
    auto& f = *Form_portraits;
    Question("3", 0, "AB");
    f.Text_reponse.setCaption("");
    f.Label_score_joueur3.setCaption("abc");
    f.Label_joueur.setCaption("x");
    UserClick(f.Bonton('A'));
    UserClick(f.Bonton('B'));
    EXPECT_EQ(f.Text_reponse.Caption(), "1");
    EXPECT_EQ(f.Label_score_joueur3.Caption(), "5");
    EXPECT_EQ(f.Label_joueur.Caption(), "x");
    EXPECT_TRUE(MsgBoxes().empty());
}

// A wrong-answer effect that fails inside a click: its message once, the setting switched off
// on the settings page and in the settings file, and the click goes on to its end.
TEST_F(LetterGuess, AFailingEffectStillLetsTheClickFinish) {
    TempProgramFolder dossier;
    dossier.write("brevan", "no resources here");  // a program without the effects
    auto& f = *Form_portraits;
    Form_bruitage->Command_faux.Click = [] { Form_bruitage->Command_faux_Click(); };
    Form_bruitage->Command_reponse.Click = [] { Form_bruitage->Command_reponse_Click(); };
    Question("1", 0, "AB");

    for (int tour = 0; tour < 2; ++tour) UserClick(f.Bonton(tour == 0 ? 'Z' : 'Y'));
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].title, "Problème...");
    EXPECT_EQ(MsgBoxes()[0].lines().value(0), "Impossible d'entendre un son lorsque la réponse donnée est incorrecte.");
    EXPECT_EQ(Form_parametre->Label_faux.Caption(), "non");
    EXPECT_TRUE(Form_parametre->Option_faux[1].Value());
    const QList<QByteArray> valeurs = dossier.read("parametre.tmb").trimmed().split(',');
    ASSERT_EQ(valeurs.size(), 12);
    EXPECT_EQ(valeurs[3], "\"non\"");  // the wrong-answer effect
    EXPECT_EQ(valeurs[4], "\"oui\"");  // the right-answer effect, still on
    EXPECT_EQ(f.Text_erreur.Caption(), "3");
    EXPECT_EQ(f.Image_erreur[4].Visible(), false);

    // The right-answer effect fails the same way, and the name is still found and ended.
    UserClick(f.Bonton('A'));
    UserClick(f.Bonton('B'));
    ASSERT_EQ(MsgBoxes().size(), 2u);
    EXPECT_EQ(MsgBoxes()[1].lines().value(0), "Impossible d'entendre un son lorsque la réponse donnée est correcte.");
    EXPECT_EQ(Form_parametre->Label_reponse.Caption(), "non");
    EXPECT_EQ(Journal(log), "Command3 perdu=0 trouves=1 erreur=3 scores=0/0/0 joueur=0");
}

}  // namespace
