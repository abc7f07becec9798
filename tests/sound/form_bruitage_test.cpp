// The sound-effects window: its design, the three effects at their volumes, and the effect
// failure that switches the effect off on the settings page and in the settings file.
#include <cmath>

#include "platform/audio/output.h"
#include "shell/form_parametre.h"
#include "sound/form_bruitage.h"
#include "sound/form_music.h"
#include "sound_fixtures.h"

using namespace sound_test;
using testing_support::MsgBoxes;

namespace {

// The fixture effects: 0.3 s sines at half of full scale.
constexpr double kEffectSeconds = 0.3;
// The RMS of a sine is its peak over √2, so 0.5 gives 0.354, which is -9.03 dBFS. An effect is
// then expected at this level plus its own volume: the page turn at -10 dB should measure about
// -19.03 dBFS.
const double kSineDb = 20 * std::log10(0.5 / std::sqrt(2.0));  // -9.03 dBFS

// This is the first line of the start-failure box. It is shown when there is no audio subsystem or
// no sound card.
const QString kDirectMusic = QStringLiteral("Impossible d'initialiser DirectMusic!");
// This is the second line of every effect-failure box. It follows the effect's own first line.
const QString kModified = QStringLiteral("La section audio de la page Paramétrages a été modifiée pour que cette erreur ne se renouvelle plus.");

// Every setting is turned on, so the settings line written after a failure differs from the all-on
// line only in the field that was switched off.
void AllSettingsOn() {
    auto& p = *Form_parametre;
    for (Label* l : {&p.Label_fond, &p.Label_page, &p.Label_faux, &p.Label_reponse, &p.Label_points, &p.Label_temps, &p.Label_erreur, &p.Label_tambrel,
                     &p.Label_question})
        l->setCaption("oui");
    p.Label_music.setCaption("play");
    p.Label_piano.setCaption("0");
    p.Label_reverb.setCaption("0");
}

// Each row describes one effect button. Its members are held as pointers to members, so one loop
// can press the button and check the option and label on whichever form instance is loaded at the
// time.
struct EffectCase {
    const char* what;
    const char* resource;
    CommandButton Form_bruitage_t::*button;
    // This is the master volume the effect sets, in dB. The performance reports it in hundredths
    // of a dB: -10 here reads -1000.
    double volumeDb;
    const char* firstLine;
    ControlArray<OptionButton> Form_parametre_t::*option;
    Label Form_parametre_t::*label;
    int field;  // 0-based place in the settings line
};

// The page turn must stay first, because the tests of the volume text box and of the start failure
// use kEffects[0] as the page turn. The resource names are compared with segment names and are
// erased, uppercased, from the resource set.
const EffectCase kEffects[] = {
    {"page", "bruitage_page", &Form_bruitage_t::Command_page, -10, "Impossible d'entendre un son pendant un changement de page.", &Form_parametre_t::Option_page,
     &Form_parametre_t::Label_page, 2},
    {"faux", "bruitage_faux", &Form_bruitage_t::Command_faux, -12, "Impossible d'entendre un son lorsque la réponse donnée est incorrecte.", &Form_parametre_t::Option_faux,
     &Form_parametre_t::Label_faux, 3},
    {"reponse", "bruitage_ding", &Form_bruitage_t::Command_reponse, -15, "Impossible d'entendre un son lorsque la réponse donnée est correcte.",
     &Form_parametre_t::Option_reponse, &Form_parametre_t::Label_reponse, 4},
};

// This builds the expected settings-file line: twelve quoted fields joined by commas and ended by
// CRLF, with one field set to "non". For field 2 the line begins "play","oui","non". The reverb
// field is passed in because it follows the option chosen on the page.
QByteArray LineWithNon(int field, const QString& reverb = "0") {
    QList<QByteArray> v = {"play", "oui", "oui", "oui", "oui", "0", reverb.toLatin1(), "oui", "oui", "oui", "oui", "oui"};
    v[field] = "non";
    QByteArray line;
    // The first field gets no leading comma; every later field is prefixed with a comma and its
    // opening quote.
    for (int i = 0; i < v.size(); ++i) line += (i ? ",\"" : "\"") + v[i] + "\"";
    return line + "\r\n";
}

// Checks the effect failure of one button: message, option, label, settings file.
void ExpectSwitchedOff(const EffectCase& c, const SoundFolder& folder, const MsgBoxCall& box) {
    EXPECT_EQ(box.title, "Problème...");
    EXPECT_EQ(box.style, vbInformation);
    EXPECT_EQ(box.lines(), (QStringList{QString::fromUtf8(c.firstLine), kModified}));
    auto& p = *Form_parametre;
    // Index 1 of the option array is the off choice. Only it must be selected after a failure.
    EXPECT_TRUE(((p.*c.option)[1]).Value());
    EXPECT_EQ((p.*c.label).Caption(), "non");
    EXPECT_EQ(folder.read("parametre.tmb"), LineWithNon(c.field, p.Label_reverb.Caption()));
}

}  // namespace

TEST(SoundEffects, WindowDesign) {
    SoundFolder folder;
    auto& f = *Form_bruitage;
    EXPECT_EQ(f.Caption(), "Form1");
    EXPECT_EQ(f.Left(), 8820);
    EXPECT_EQ(f.Top(), 3435);
    EXPECT_EQ(f.Width(), 2895);
    EXPECT_EQ(f.Height(), 3885);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.Text_volume.Text(), "-1000");
    EXPECT_TRUE(f.Text_volume.Enabled());
    EXPECT_EQ(f.Label_titre.Caption(), "Label1");
    const std::pair<CommandButton*, const char*> buttons[] = {
        {&f.Command_stop, "Command1"}, {&f.Command_page, "page"}, {&f.Command_faux, "buzzer"}, {&f.Command_reponse, "reponse"}};
    for (auto [b, caption] : buttons) {
        EXPECT_EQ(b->Caption(), caption);
        EXPECT_FALSE(b->Enabled());
    }
    EXPECT_EQ(f.Command_page.Left(), 600);
    EXPECT_EQ(f.Command_page.Top(), 2280);
    EXPECT_EQ(f.Command_stop.Width(), 1455);
    // Its one performance: reverberation, 128 channels, made by the load.
    ASSERT_TRUE(f.performance());
    EXPECT_TRUE(f.performance()->initialised());
    // Path type 1 is the one the music player uses when reverberation is on.
    EXPECT_EQ(f.performance()->pathType(), 1u);
    EXPECT_EQ(f.performance()->channels(), 128);
    EXPECT_TRUE(f.performance()->autoDownload());
    EXPECT_TRUE(MsgBoxes().empty());
}

TEST(SoundEffects, EachEffectPlaysItsSoundAtItsVolume) {
    SoundFolder folder;
    for (const EffectCase& c : kEffects) {
        SCOPED_TRACE(c.what);
        (Form_bruitage.get().*c.button).setValue(true);
        const auto heard = Render(kEffectSeconds);
        EXPECT_NEAR(RmsDb(heard), kSineDb + c.volumeDb, 0.05);
        // Silence 0.1 s after the effect's length shows the effect played once and did not loop.
        EXPECT_LT(PeakAbs(Render(0.1)), 1e-6);  // played once
        EXPECT_EQ(Form_bruitage->performance()->masterVolume(), int(c.volumeDb * 100));
    }
    // The reply button was pressed last in the loop, so its bell is the segment held.
    EXPECT_EQ(Form_bruitage->segment()->name(), "bruitage_ding");
    // Each effect its own sound: 1 kHz page, 300 Hz buzzer, 2 kHz bell.
    const std::pair<CommandButton Form_bruitage_t::*, double> tones[] = {
        {&Form_bruitage_t::Command_page, 1000}, {&Form_bruitage_t::Command_faux, 300}, {&Form_bruitage_t::Command_reponse, 2000}};
    for (auto [button, freq] : tones) {
        (Form_bruitage.get().*button).setValue(true);
        const auto heard = Render(kEffectSeconds);
        // The test measures 1.5 times the frequency against the tone itself, so a wrong effect's
        // tone cannot pass with a 30 dB margin.
        EXPECT_GT(ToneDb(heard, freq), ToneDb(heard, freq * 1.5) + 30);
    }
    EXPECT_TRUE(MsgBoxes().empty());
}

TEST(SoundEffects, PageTurnVolumeComesFromTheTextBox) {
    SoundFolder folder;
    // The text is trimmed of spaces. In "-1500.4" the fraction is worth under 0.01 dB, which is
    // well inside the tolerance.
    const std::pair<const char*, double> cases[] = {{"-500", -5}, {" -2000 ", -20}, {"0", 0}, {"-1500.4", -15}};
    for (auto [text, db] : cases) {
        SCOPED_TRACE(text);
        Form_bruitage->Text_volume.setText(text);
        Form_bruitage->Command_page.setValue(true);
        EXPECT_NEAR(RmsDb(Render(kEffectSeconds)), kSineDb + db, 0.05);
    }
    EXPECT_TRUE(MsgBoxes().empty());
}

TEST(SoundEffects, TheMasterVolumeIsSharedByTheEffects) {
    SoundFolder folder;
    Form_bruitage->Command_page.setValue(true);
    Render(0.05);
    EXPECT_EQ(Form_bruitage->performance()->masterVolume(), -1000);
    // There is only one performance, so the reply's -1500 overwrites the page turn's -1000 and the
    // page tone is cut off.
    Form_bruitage->Command_reponse.setValue(true);  // replaces the page turn
    EXPECT_EQ(Form_bruitage->performance()->masterVolume(), -1500);
    const auto heard = Render(kEffectSeconds);
    EXPECT_NEAR(RmsDb(heard), kSineDb - 15, 0.05);
    EXPECT_LT(ToneDb(heard, 1000), ToneDb(heard, 2000) - 40);
}

TEST(SoundEffects, AVolumeThatIsNoNumberStartsTheSoundThenSwitchesThePageTurnOff) {
    SoundFolder folder;
    AllSettingsOn();
    // The failing texts are a word, nothing at all, a number with a unit, and a number too large
    // for the volume.
    for (const char* text : {"fort", "", "-10 dB", "99999999999"}) {
        SCOPED_TRACE(text);
        MsgBoxes().clear();
        // The option and label are turned back on in each round, because the previous round
        // switched the page turn off.
        Form_parametre->Option_page[0].setValue(true);
        Form_parametre->Label_page.setCaption("oui");
        Form_bruitage->Text_volume.setText(text);
        Form_bruitage->Command_page.setValue(true);
        ASSERT_EQ(MsgBoxes().size(), 1u);
        ExpectSwitchedOff(kEffects[0], folder, MsgBoxes()[0]);
        // The level is kSineDb with nothing added: the effect started at 0 dB of master volume
        // before the text was refused.
        EXPECT_NEAR(RmsDb(Render(kEffectSeconds)), kSineDb, 0.05);  // the sound had started, at the volume it had
    }
}

TEST(SoundEffects, AMissingEffectIsSwitchedOffAndLeavesTheOthersAndTheMusic) {
    for (const EffectCase& c : kEffects) {
        SCOPED_TRACE(c.what);
        // Resources are keyed in upper case, hence toUpper before the erase.
        auto res = SoundFolder::StandardResources();
        res.erase(QString(c.resource).toUpper().toStdString());
        SoundFolder folder(res);
        MsgBoxes().clear();
        AllSettingsOn();
        Form_parametre->Option_reverb[1].setValue(true);
        Form_music->Label_titre.setCaption("bizet_jde01");
        // The music is started first, so the test can check that the effect failure leaves it
        // playing.
        Form_music->Command_play.setValue(true);
        (Form_bruitage.get().*c.button).setValue(true);
        ASSERT_EQ(MsgBoxes().size(), 1u);
        ExpectSwitchedOff(c, folder, MsgBoxes()[0]);
        EXPECT_TRUE(Form_music_etat().performance->playing());
        for (const EffectCase& other : kEffects) {
            if (&other == &c) continue;
            (Form_bruitage.get().*other.button).setValue(true);
            EXPECT_EQ(Form_bruitage->segment()->name(), other.resource);
            EXPECT_GT(RmsDb(Render(0.1)), -40);
        }
        // The other effects still play without adding any box: only the one failure was reported.
        EXPECT_EQ(MsgBoxes().size(), 1u);
        // Unloading gives the next case fresh forms and a fresh performance.
        UnloadAllForms();
    }
}

TEST(SoundEffects, WithoutAudioSubsystemOrSoundCardEveryEffectFailsAtItsFirstPress) {
    // False means no audio subsystem at all; true means a subsystem with no card.
    for (bool subsystem : {false, true}) {
        SCOPED_TRACE(subsystem ? "no sound card" : "no audio subsystem");
        SoundFolder folder;
        AllSettingsOn();
        audio::SetMemorySubsystemAvailable(subsystem);
        audio::SetMemoryDeviceAvailable(false);
        MsgBoxes().clear();
        Form_bruitage->Command_page.setValue(true);  // loads the window first
        // The first press loads the window, which fails to start the audio (box 0). Then the
        // effect itself fails (box 1).
        ASSERT_EQ(MsgBoxes().size(), 2u);
        EXPECT_EQ(MsgBoxes()[0].title, "Problème...");
        EXPECT_EQ(MsgBoxes()[0].style, vbInformation);
        EXPECT_EQ(MsgBoxes()[0].lines(), (QStringList{kDirectMusic, "Installez DirectX 8 pour corriger cette erreur."}));
        ExpectSwitchedOff(kEffects[0], folder, MsgBoxes()[1]);
        Form_bruitage->Command_faux.setValue(true);
        ASSERT_EQ(MsgBoxes().size(), 3u);
        EXPECT_EQ(MsgBoxes()[2].lines().value(0), QString::fromUtf8(kEffects[1].firstLine));
        // After the second failure, fields 2 and 3, the page turn and the wrong-answer sound, are
        // both "non".
        EXPECT_EQ(folder.read("parametre.tmb"), QByteArray("\"play\",\"oui\",\"non\",\"non\",\"oui\",\"0\",\"0\",\"oui\",\"oui\",\"oui\",\"oui\",\"oui\"\r\n"));
        Form_bruitage->Command_stop.setValue(true);  // nothing to stop: nothing happens
        // The call returns false because no performance exists to take a volume. It adds no box.
        EXPECT_FALSE(Form_bruitage->Form_bruitage_appliquer_volume());  // no performance to set
        EXPECT_EQ(MsgBoxes().size(), 3u);
        UnloadAllForms();
    }
}

TEST(SoundEffects, StopEndsTheEffectAndUnloadClosesThePerformance) {
    SoundFolder folder;
    // A stop pressed before any effect must show nothing and leave the next effect able to play.
    Form_bruitage->Command_stop.setValue(true);  // before any effect
    Form_bruitage->Command_page.setValue(true);
    Render(0.05);
    Form_bruitage->Command_stop.setValue(true);
    EXPECT_LT(PeakAbs(Render(0.1)), 1e-6);
    Form_bruitage->Command_faux.setValue(true);
    // Unloading the window must silence the buzzer that is still sounding.
    Unload(Form_bruitage);
    EXPECT_LT(PeakAbs(Render(0.1)), 1e-6);
    EXPECT_TRUE(MsgBoxes().empty());
}
