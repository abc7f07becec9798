// The settings page and the settings file: the load that reads the file, the option pairs and
// their click actions, the back control that always writes the file, and the page's layout.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <map>


#include "shell/form_fond.h"
#include "shell/form_parametre.h"
#include "shell/form_sommaire.h"
#include "shell/settings_file.h"
#include "shell_testing.h"

using namespace shell_testing;
using namespace testing_support;

namespace {

class SettingsPage : public ShellTest {
protected:
    // Loads the page from `line`, shows it as the menu entry does and leaves it by its back control.
    void LoadAndLeave() {
        Form_parametre.Load();
        Form_parametre.Show();
        UserClick(Form_parametre->Command_retour);
    }
    static std::vector<int> SelectedOptions() {
        std::vector<int> selected;
        for (int k = 0; k < kSettingCount; ++k) {
            auto& pair = Form_parametre->Pair(k);
            selected.push_back(pair[0].Value() && !pair[1].Value() ? 0 : pair[1].Value() && !pair[0].Value() ? 1 : -1);
        }
        return selected;
    }
    static QStringList Labels() {
        QStringList labels;
        for (int k = 0; k < kSettingCount; ++k) labels << Form_parametre->StateLabel(k).Caption();
        return labels;
    }
};

const QByteArray kAllSecond = "\"stop\",\"non\",\"non\",\"non\",\"non\",\"1\",\"1\",\"non\",\"non\",\"non\",\"non\",\"non\"\r\n";

}  // namespace

TEST_F(SettingsPage, LoadChoosesAnOptionPerValueAndTheBackControlWritesTheLabels) {
    struct Case {
        const char* what;
        QByteArray file;
        bool pianoBank;                 // "piano.dls" in the current folder
        std::vector<int> options;       // selected option of each pair after the load
        int messages;                   // message boxes during the load
        QByteArray written;             // the file after the back control
    };
    const std::vector<int> firsts(12, 0), seconds(12, 1);
    std::vector<int> secondsPianoRefused = seconds;
    secondsPianoRefused[5] = 0;
    const Case cases[] = {
        {"every first value", kDefaultLine, false, firsts, 0, kDefaultLine},
        {"every second value, no sound bank", kAllSecond, false, secondsPianoRefused, 1, kAllSecond},
        {"every second value, sound bank found", kAllSecond, true, seconds, 0, kAllSecond},
        {"other letter case or empty counts as the second value",
         "\"play\",\"oui\",\"OUI\",\"Oui\",\"\",\"0\",\"2\",\"oui\",\"oui\",\"oui\",\"oui\",\"oui\"\r\n", false,
         {0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0}, 0,
         "\"play\",\"oui\",\"non\",\"non\",\"non\",\"0\",\"1\",\"oui\",\"oui\",\"oui\",\"oui\",\"oui\"\r\n"},
        {"unquoted values, LF, anything after the twelfth ignored",
         "play,oui,oui,oui,oui,0,0,oui,oui,oui,oui,oui\n\"stop\",\"non\"\n", false, firsts, 0, kDefaultLine},
        {"values on several lines", "\"stop\",\"oui\"\r\n\"oui\",\"oui\",\"oui\",\"0\"\r\n\"0\",\"oui\",\"oui\",\"oui\",\"oui\",\"non\"\r\n", false,
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 0,
         "\"stop\",\"oui\",\"oui\",\"oui\",\"oui\",\"0\",\"0\",\"oui\",\"oui\",\"oui\",\"oui\",\"non\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MsgBoxes().clear();
        WriteSettings(c.file);
        if (c.pianoBank) folder->write("piano.dls", "bank");
        Form_parametre.Load();
        EXPECT_EQ(SelectedOptions(), c.options);
        EXPECT_EQ(int(MsgBoxes().size()), c.messages);
        Form_parametre.Show();
        UserClick(Form_parametre->Command_retour);
        EXPECT_EQ(SettingsOnDisk(), c.written);
        EXPECT_FALSE(Form_parametre->Visible());
        QFile::remove(folder->file("piano.dls"));
        UnloadAllForms();
    }
}

// A file that says "1" for the piano while the sound bank is missing: the message at the
// load, the standard sound chosen, but the label (hence the file) keeps "1".
TEST_F(SettingsPage, RefusedPianoAtLoadKeepsItsValue) {
    WriteSettings(LineWith(kQuietLine, 5, "1"));
    Form_parametre.Load();
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_TRUE(Form_parametre->Option_piano[0].Value());
    EXPECT_EQ(Form_parametre->Label_piano.Caption(), "1");
    Form_parametre.Show();
    UserClick(Form_parametre->Command_retour);
    EXPECT_EQ(SettingsOnDisk(), LineWith(kQuietLine, 5, "1"));
}

// The sound bank is looked for in the current folder, not in the program folder.
TEST_F(SettingsPage, RealisticPianoNeedsTheSoundBankInTheCurrentFolder) {
    WriteSettings(kQuietLine);
    folder->write("piano.dls", "bank");  // beside the program only
    QDir(folder->path()).mkdir("ailleurs");
    QDir::setCurrent(folder->file("ailleurs"));
    Form_parametre.Show();
    UserClick(Form_parametre->Option_piano[1]);
    ASSERT_EQ(MsgBoxes().size(), 1u);
    const MsgBoxCall& box = MsgBoxes()[0];
    EXPECT_EQ(box.title, "Problème...");
    EXPECT_EQ(box.style, vbInformation);
    EXPECT_EQ(box.lines(), QStringList({"Impossible de charger le son du piano réaliste.",
                                        "Vérifiez que le fichier piano.dls se trouve dans le même dossier que le programme brevan.exe.",
                                        "Si vous ne possédez pas ce fichier, vous pouvez le télécharger gratuitement sur le site Web de Tambrel."}));
    EXPECT_TRUE(Form_parametre->Option_piano[0].Value());
    EXPECT_FALSE(Form_parametre->Option_piano[1].Value());
    EXPECT_EQ(Form_parametre->Label_piano.Caption(), "0");

    QFile::copy(folder->file("piano.dls"), folder->file("ailleurs/piano.dls"));
    UserClick(Form_parametre->Option_piano[1]);
    EXPECT_EQ(MsgBoxes().size(), 1u);
    EXPECT_TRUE(Form_parametre->Option_piano[1].Value());
    EXPECT_EQ(Form_parametre->Label_piano.Caption(), "1");
}

// Every pair copies the user's choice into its label at once; the file gets it on leaving.
TEST_F(SettingsPage, EveryPairCopiesTheChoiceIntoItsLabel) {
    WriteSettings(kQuietLine);
    folder->write("piano.dls", "bank");
    Form_parametre.Show();
    QStringList expected = Labels();
    for (int k = 0; k < kSettingCount; ++k) {
        SCOPED_TRACE(k);
        const int other = SelectedOptions()[size_t(k)] == 0 ? 1 : 0;
        UserClick(Form_parametre->Pair(k)[other]);
        expected[k] = QString::fromLatin1(other == 0 ? kSettings[size_t(k)].first : kSettings[size_t(k)].second);
        EXPECT_EQ(Labels(), expected);
    }
    // The music player reads the reverberation option itself, before the page is left.
    EXPECT_FALSE(Form_parametre->Option_reverb[0].Value());
    Form_parametre.Show();
    UserClick(Form_parametre->Command_retour);
    EXPECT_EQ(SettingsOnDisk(), "\"play\",\"non\",\"non\",\"non\",\"non\",\"1\",\"1\",\"non\",\"non\",\"non\",\"non\",\"non\"\r\n");
}

// Another window pressing an option runs the pair's click; writing a label leaves the options.
TEST_F(SettingsPage, OtherWindowsPressOptionsOrWriteLabels) {
    WriteSettings(kDefaultLine);
    Form_parametre->Option_faux[1].setValue(true);  // as the effects window after a failed effect
    EXPECT_EQ(Form_parametre->Label_faux.Caption(), "non");
    EXPECT_TRUE(Form_parametre->Option_faux[1].Value());
    Form_parametre->Label_music.setCaption("stop");  // as the music player after a read failure
    EXPECT_TRUE(Form_parametre->Option_music[0].Value());
    Form_parametre.Show();
    UserClick(Form_parametre->Command_retour);
    EXPECT_EQ(SettingsOnDisk(), LineWith(LineWith(kDefaultLine, 3, "non"), 0, "stop"));
}

TEST_F(SettingsPage, BackControlAlwaysWritesThenReturnsToTheMenu) {
    WriteSettings(kQuietLine);
    StartProgram();
    CountEffects();
    UserClick(Form_sommaire->Label_parametre);
    EXPECT_EQ(effects, 1);
    EXPECT_TRUE(Form_parametre->Visible());
    EXPECT_FALSE(Form_sommaire->Enabled());
    QFile::remove(folder->file("parametre.tmb"));
    // Nothing changed: written all the same. The effect follows the setting just saved.
    UserClick(Form_parametre->Option_page[1]);
    UserClick(Form_parametre->Command_retour);
    EXPECT_EQ(SettingsOnDisk(), LineWith(kQuietLine, 2, "non"));
    EXPECT_EQ(effects, 1);
    EXPECT_TRUE(Form_sommaire->Enabled());
    EXPECT_TRUE(Form_sommaire->Visible());
    EXPECT_TRUE(IsActive(*Form_sommaire));
    EXPECT_FALSE(Form_parametre->Visible());
    EXPECT_TRUE(Form_parametre.IsLoaded());

    UserClick(Form_sommaire->Label_parametre);  // no effect: the setting is "non" now
    UserClick(Form_parametre->Option_page[0]);
    UserClick(Form_parametre->Command_retour);
    EXPECT_EQ(effects, 2);
    EXPECT_EQ(SettingsOnDisk(), kQuietLine);
    // Only the settings file is left beside the program: the write left no temporary file.
    EXPECT_EQ(QDir(folder->path()).entryList(QDir::Files), QStringList({"brevan", "parametre.tmb"}));
}

TEST_F(SettingsPage, UnwritableFileKeepsTheSettingsInMemory) {
    WriteSettings(kQuietLine);
    StartProgram();
    UserClick(Form_sommaire->Label_parametre);
    UserClick(Form_parametre->Option_temps[1]);
    QDir(folder->path()).removeRecursively();  // the program folder is gone
    UserClick(Form_parametre->Command_retour);
    // The settings cannot be saved; the page-turn effect that follows cannot be read either
    // (the program went with its folder), which switches it off and tries to save again.
    ASSERT_EQ(MsgBoxes().size(), 3u);
    EXPECT_EQ(MsgBoxes()[0].title, "Problème...");
    EXPECT_TRUE(MsgBoxes()[0].prompt.contains("n'ont pas pu être enregistrés"));
    EXPECT_TRUE(MsgBoxes()[1].prompt.startsWith("Impossible d'entendre un son pendant un changement de page."));
    EXPECT_TRUE(MsgBoxes()[2].prompt.contains("n'ont pas pu être enregistrés"));
    EXPECT_EQ(Form_parametre->Label_page.Caption(), "non");
    EXPECT_EQ(Form_parametre->Label_temps.Caption(), "non");
    EXPECT_TRUE(Form_sommaire->Enabled());
    EXPECT_FALSE(Form_parametre->Visible());
}

// A write that fails part-way (here: files may grow to 10 bytes only) leaves the old file
// whole, says so, and leaves no temporary file behind.
TEST_F(SettingsPage, WriteThatFailsPartWayLeavesTheOldFileWhole) {
    const QByteArray before = LineWith(kQuietLine, 2, "non");
    WriteSettings(before);
    Form_parametre.Show();
    UserClick(Form_parametre->Option_temps[1]);
    {
        FileSizeLimit limit(10);
        UserClick(Form_parametre->Command_retour);
    }
    EXPECT_EQ(SettingsOnDisk(), before);
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].title, "Problème...");
    EXPECT_EQ(MsgBoxes()[0].style, vbExclamation);
    EXPECT_EQ(MsgBoxes()[0].lines(), QStringList({"Les paramètres n'ont pas pu être enregistrés dans le fichier parametre.tmb.",
                                                  "Ils restent en vigueur jusqu'à la fermeture du programme."}));
    EXPECT_EQ(Form_parametre->Label_temps.Caption(), "non");
    EXPECT_EQ(QDir(folder->path()).entryList(QDir::Files), QStringList({"brevan", "parametre.tmb"}));
    // Once the file can be written again, the next leaving stores the settings in memory.
    Form_parametre.Show();
    UserClick(Form_parametre->Command_retour);
    EXPECT_EQ(SettingsOnDisk(), LineWith(before, 8, "non"));
}

// The background pair shows or hides the background window at once and brings the menu
// (still disabled) and then the page in front of it; the background window stays disabled.
TEST_F(SettingsPage, BackgroundPairShowsOrHidesTheBackgroundWindow) {
    WriteSettings(kQuietLine);
    StartProgram();
    UserClick(Form_sommaire->Label_parametre);
    UserClick(Form_parametre->Option_fond[1]);
    EXPECT_FALSE(Form_fond->Visible());
    EXPECT_TRUE(Form_sommaire->Visible());
    EXPECT_FALSE(Form_sommaire->Enabled());
    EXPECT_TRUE(IsActive(*Form_parametre));
    UserClick(Form_parametre->Option_fond[0]);
    EXPECT_TRUE(Form_fond->Visible());
    EXPECT_FALSE(Form_fond->Enabled());
    EXPECT_TRUE(IsActive(*Form_parametre));
    UserClickForm(*Form_fond, QPoint(5, 5));
    EXPECT_TRUE(IsActive(*Form_parametre));
    EXPECT_EQ(Form_parametre->Label_fond.Caption(), "oui");
}

TEST_F(SettingsPage, FourthAudioCaptionOpensTheEffectsWindow) {
    WriteSettings(kQuietLine);
    StartProgram();
    UserClick(Form_sommaire->Label_parametre);
    const QStringList before = Labels();
    UserClick(Form_parametre->Label11);
    EXPECT_TRUE(Form_bruitage->Visible());
    EXPECT_TRUE(Form_parametre->Visible());
    EXPECT_EQ(Labels(), before);
    EXPECT_EQ(SelectedOptions(), std::vector<int>({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SettingsPage, Layout) {
    WriteSettings(kQuietLine);
    auto& p = *Form_parametre;
    EXPECT_EQ(p.Width(), 11190);
    EXPECT_EQ(p.Height(), 7500);
    EXPECT_EQ(p.Left(), (Screen::Width() - 11190) / 2);
    EXPECT_EQ(p.Top(), (Screen::Height() - 7500) / 2);
    struct Text {
        Label& label;
        const char* caption;
        Rect r;
        double points;
    };
    const Text texts[] = {
        {p.Label14, "PARAMETRES AUDIO", {1200, 0, 3615, 375}, 12},
        {p.Label13, " AFFICHAGE", {7560, 0, 2175, 375}, 12},
        {p.Label_symphonies, "1. Entendre une musique au démarrage du programme", {840, 360, 3855, 495}, 9.75},
        {p.Label32, "2. Entendre un son pendant un changement de page", {840, 1680, 4215, 375}, 9.75},
        {p.Label35, "3. Entendre un son lorsque la réponse donnée est correcte", {840, 2640, 4215, 615}, 9.75},
        {p.Label11, "4. Entendre un son lorsque la réponse donnée est incorrecte", {840, 3840, 3855, 615}, 9.75},
        {p.Label9, "5. Choix de la sonorité du piano", {840, 5040, 3855, 375}, 9.75},
        {p.Label34, "6. Utiliser la réverbération", {840, 6120, 3855, 255}, 9.75},
        {p.Label3, "1. Voir le fond", {6480, 480, 1575, 375}, 9.75},
        {p.Label40, "2. Montrer le numéro de la question", {6480, 1440, 3855, 375}, 9.75},
        {p.Label15, "3. Montrer le(s) score(s) pendant les jeux", {6480, 2520, 3855, 375}, 9.75},
        {p.Label16, "4. Afficher la barre du temps restant", {6495, 3600, 3975, 375}, 9.75},
        {p.Label17, "5. Afficher le nombre d'erreurs possibles", {6480, 4560, 3855, 615}, 9.75},
        {p.Label6, "6. Montrer Tambrel", {6480, 5520, 2655, 375}, 9.75},
        {p.Label7, "Petites configurations (Mémoire RAM < 64 Mo)", {1080, 5400, 4095, 255}, 9.75},
        {p.Label8, "Piano réaliste (Mémoire RAM > 64 Mo)", {1080, 5640, 3375, 255}, 9.75},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.caption);
        EXPECT_EQ(t.label.Caption(), QString::fromUtf8(t.caption));
        EXPECT_EQ(t.label.Left(), t.r.left);
        EXPECT_EQ(t.label.Top(), t.r.top);
        EXPECT_EQ(t.label.Width(), t.r.width);
        EXPECT_EQ(t.label.Height(), t.r.height);
        EXPECT_EQ(t.label.font().name, "Times New Roman");
        EXPECT_TRUE(t.label.font().bold);
        EXPECT_EQ(t.label.font().size, t.points);
        EXPECT_EQ(t.label.ForeColor(), RGB(128, 64, 64));
    }
    EXPECT_EQ(p.Label14.Alignment(), Align::Center);
    for (int k = 0; k < kSettingCount; ++k) {
        EXPECT_GE(p.StateLabel(k).Left(), 11640);  // outside the visible part
        EXPECT_EQ(p.StateLabel(k).Width(), 735);
        EXPECT_EQ(p.StateLabel(k).Height(), 375);
    }
    EXPECT_EQ(p.Command_retour.ToolTipText(), "Retour au sommaire");
    EXPECT_EQ(p.Command_retour.Height(), 7545);
    EXPECT_TRUE(p.Command_retour.widget()->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(p.Label11.widget()->testAttribute(Qt::WA_SetCursor));  // reacts, with the ordinary pointer

    // The option boxes, and inside each "Oui" beside option 0 and "Non" beside option 1; the
    // piano box holds no texts.
    struct Box {
        PictureBox& box;
        ControlArray<OptionButton>& pair;
        Rect r;
        double top0, top1;
    };
    const Box boxes[] = {
        {p.Picture_music, p.Option_music, {840, 960, 735, 495}, 45, 285},
        {p.Picture_page, p.Option_page, {840, 1920, 1095, 495}, 45, 285},
        {p.Picture_reponse, p.Option_reponse, {840, 3120, 855, 495}, 45, 285},
        {p.Picture_faux, p.Option_faux, {840, 4320, 1095, 495}, 45, 285},
        {p.Picture_piano, p.Option_piano, {840, 5280, 255, 615}, 150, 420},
        {p.Picture_reverb, p.Option_reverb, {840, 6360, 1095, 495}, 45, 285},
        {p.Picture_fond, p.Option_fond, {6480, 720, 1095, 495}, 40, 285},
        {p.Picture_question, p.Option_question, {6480, 1800, 1215, 495}, 45, 285},
        {p.Picture_points, p.Option_points, {6480, 2880, 1215, 495}, 45, 285},
        {p.Picture_temps, p.Option_temps, {6480, 3840, 1215, 495}, 45, 300},
        {p.Picture_erreur, p.Option_erreur, {6480, 4800, 1215, 495}, 45, 285},
        {p.Picture_tambrel, p.Option_tambrel, {6480, 5760, 1215, 495}, 45, 285},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.r.top + b.r.left);
        EXPECT_EQ(QRectF(b.box.Left(), b.box.Top(), b.box.Width(), b.box.Height()), QRectF(b.r.left, b.r.top, b.r.width, b.r.height));
        EXPECT_FALSE(b.box.picture().isNull());
        for (int i : {0, 1}) {
            EXPECT_EQ(b.pair[i].widget()->parentWidget(), b.box.widget());
            EXPECT_EQ(b.pair[i].Left(), 60);  // four pixels inside the box's frame
            EXPECT_EQ(b.pair[i].Top(), i == 0 ? b.top0 : b.top1);
            EXPECT_EQ(b.pair[i].Width(), 135);
            EXPECT_FALSE(b.pair[i].Value() && b.pair[1 - i].Value());
        }
        std::map<QString, QRect> texts;
        for (const QLabel* l : b.box.widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) texts[l->text()] = l->geometry();
        if (&b.box == &p.Picture_piano) {
            EXPECT_TRUE(texts.empty());
        } else {
            // (240, 0) and (240, 240), 495 x 255 twips.
            EXPECT_EQ(texts, (std::map<QString, QRect>{{"Oui", QRect(16, 0, 33, 17)}, {"Non", QRect(16, 16, 33, 17)}}));
        }
    }
}
