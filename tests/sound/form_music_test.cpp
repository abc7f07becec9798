// The music player: requests, stops, the piece table's values reaching the synthesizer, the
// realistic piano, the failures and what follows them, heard through the in-memory output.
#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <QTemporaryDir>

#include "platform/audio/output.h"
#include "platform/audio/soundbank.h"
#include "shell/form_parametre.h"
#include "sound/form_music.h"
#include "sound/piece_table.h"
#include "sound_fixtures.h"

using namespace sound_test;
using testing_support::MsgBoxes;

namespace {

constexpr double kSilent = -90.0;  // dBFS

void Request(const QString& name) {
    Form_music->Label_titre.setCaption(name);
    Form_music->Command_play.setValue(true);
}

// Reverberation off, standard piano: the output then depends on the piece alone.
void DrySettings() {
    Form_parametre->Option_piano[0].setValue(true);
    Form_parametre->Option_reverb[1].setValue(true);
}

MusicPlayerState& Kept() { return Form_music_etat(); }

// A folder that is not the program folder, holding a piano bank.
void WriteBank(const QString& folder) {
    QFile f(folder + "/piano.dls");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const Bytes dls = SquareDls();
    f.write(reinterpret_cast<const char*>(dls.data()), qint64(dls.size()));
}

const QStringList kReadFailure = {QStringLiteral("Impossible de lire les fichiers MIDI.")};

}  // namespace

TEST(MusicPlayer, WindowDesign) {
    SoundFolder folder;
    EXPECT_EQ(Form_music->Caption(), "Form1");
    EXPECT_EQ(Form_music->Width(), 2505);
    EXPECT_EQ(Form_music->Height(), 2385);
    EXPECT_FALSE(Form_music->Visible());
    EXPECT_EQ(Form_music->Label_titre.Caption(), "Label1");
    EXPECT_EQ(Form_music->Text_volume.Text(), "-600");
    EXPECT_EQ(Form_music->Command_play.Caption(), "play");
    EXPECT_EQ(Form_music->Command_stop.Caption(), "stop");
    EXPECT_FALSE(Form_music->Command_play.Enabled());
    EXPECT_FALSE(Form_music->Command_stop.Enabled());
}

TEST(MusicPlayer, ARequestPlaysItsPieceOnceAndStops) {
    SoundFolder folder;
    DrySettings();
    Request("bizet_jde01");
    EXPECT_TRUE(MsgBoxes().empty());
    const auto first = Render(1.0);
    EXPECT_GT(RmsDb(first), -50);
    EXPECT_GT(ToneDb(first, 440), ToneDb(first, 659) + 20);
    ASSERT_TRUE(Kept().performance);
    EXPECT_TRUE(Kept().performance->playing());
    EXPECT_EQ(Kept().segment->name(), "BIZET_JDE01");
    // The piece lasts two seconds and plays once: then it rests.
    Render(3.0);
    EXPECT_FALSE(Kept().performance->playing());
    EXPECT_LT(RmsDb(Render(1.0)), kSilent);
}

TEST(MusicPlayer, TheNextRequestStopsTheFirstPieceBeforeTheSecondStarts) {
    SoundFolder folder;
    DrySettings();
    Request("bizet_jde01");  // A4
    const auto a = Render(0.5);
    Request("bizet_arles12");  // E5
    const auto b = Render(0.5);
    EXPECT_GT(ToneDb(a, 440), ToneDb(a, 659.26) + 30);
    EXPECT_GT(ToneDb(b, 659.26), ToneDb(b, 440) + 30);
    // Nothing of the first piece is left in the second.
    EXPECT_LT(ToneDb(b, 440), ToneDb(a, 440) - 40);
}

TEST(MusicPlayer, StopGivesSilenceAndAStopWithoutPieceDoesNothing) {
    SoundFolder folder;
    DrySettings();
    Form_music->Command_stop.setValue(true);  // nothing loaded yet
    EXPECT_TRUE(MsgBoxes().empty());
    Request("bizet_jde01");
    EXPECT_GT(RmsDb(Render(0.3)), -50);
    Form_music->Command_stop.setValue(true);
    EXPECT_LT(PeakAbs(Render(0.5)), 1e-6);
    Form_music->Command_stop.setValue(true);  // the same, already stopped segment again
    EXPECT_LT(PeakAbs(Render(0.2)), 1e-6);
    EXPECT_EQ(Kept().segment->name(), "BIZET_JDE01");  // the segment stays after a stop
    EXPECT_TRUE(MsgBoxes().empty());
}

TEST(MusicPlayer, AVolumeRowPlaysTenDecibelsBelowTheSamePieceAtItsDefault) {
    SoundFolder folder;
    DrySettings();
    Request("bizet_jde01");  // 128 channels, no volume text
    const double plain = RmsDb(Render(1.0));
    EXPECT_EQ(Kept().performance->masterVolume(), 0);
    EXPECT_EQ(Form_music->Text_volume.Text(), "-600");
    Request("bizet_sy1");  // the same piece, "-1000"
    const double lowered = RmsDb(Render(1.0));
    EXPECT_EQ(Kept().performance->masterVolume(), -1000);
    EXPECT_EQ(Form_music->Text_volume.Text(), "-1000");
    EXPECT_NEAR(plain - lowered, 10.0, 0.1);
    // A row without a volume text plays at the new performance's default, whatever the
    // previous piece used, and leaves the text alone.
    Request("bizet_jde01");
    EXPECT_NEAR(RmsDb(Render(1.0)), plain, 0.1);
    EXPECT_EQ(Form_music->Text_volume.Text(), "-1000");
}

TEST(MusicPlayer, RowValuesReachThePerformance) {
    SoundFolder folder;
    DrySettings();
    struct Case {
        const char* name;
        int channels;
        const char* text;  // Text_volume afterwards
        int volume;
    };
    const Case cases[] = {
        {"chopin_op10_01", 64, "-600", 0},  // no volume text: the design text stays
        {"bach_BWV846", 128, "-600", -600},
        {"gounod_valse", 128, "-1000", -1000},
        {"debussy_cc1", 128, "-1000", 0},  // leaves the text alone, and does not apply it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Request(c.name);
        ASSERT_TRUE(Kept().performance->initialised());
        EXPECT_EQ(Kept().performance->channels(), c.channels);
        EXPECT_EQ(Kept().performance->synthChannels(), c.channels);
        EXPECT_EQ(Form_music->Text_volume.Text(), c.text);
        EXPECT_EQ(Kept().performance->masterVolume(), c.volume);
        EXPECT_TRUE(Kept().performance->autoDownload());
        EXPECT_TRUE(Kept().segment->isStandardMidiFile());
    }
    EXPECT_TRUE(MsgBoxes().empty());
}

TEST(MusicPlayer, VerdiAida2PlaysTheResourceOfItsFinale) {
    SoundFolder folder;
    DrySettings();
    Request("verdi_aida2");
    EXPECT_EQ(Kept().segment->name(), "VERDI_AIDA2FIN");
    const auto finale = Render(0.5);
    EXPECT_GT(RmsDb(finale), -60);
    EXPECT_GT(ToneDb(finale, 659.26), ToneDb(finale, 440) + 30);
    EXPECT_EQ(Kept().performance->masterVolume(), -1000);
    // The resource's own name is no piece name.
    Request("verdi_aida2fin");
    EXPECT_LT(RmsDb(Render(0.3)), kSilent);
    EXPECT_TRUE(MsgBoxes().empty());
}

TEST(MusicPlayer, NamesThatNoRowHoldsStopThePieceAndPlayNothingSilently) {
    SoundFolder folder;
    DrySettings();
    const char* names[] = {"Bizet_jde01", "BIZET_JDE01", "bizet_jde01 ", " bizet_jde01", "", "bach_bwv846", "chopin_op10_1", "Label1"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Request("bizet_arles12");
        ASSERT_GT(RmsDb(Render(0.2)), -50);
        Request(name);
        EXPECT_LT(PeakAbs(Render(0.3)), 1e-6);
        EXPECT_FALSE(Kept().performance->initialised());
        EXPECT_EQ(Kept().segment->name(), "BIZET_ARLES12");
        EXPECT_TRUE(Form_music.IsLoaded());
    }
    EXPECT_TRUE(MsgBoxes().empty());
}

TEST(MusicPlayer, ReverberationChoiceIsReadAtEachRequestAndLeavesATail) {
    SoundFolder folder;
    Form_parametre->Option_piano[0].setValue(true);
    auto tail = [](bool reverb) {
        Form_parametre->Option_reverb[reverb ? 0 : 1].setValue(true);
        Request("schumann_se01");  // a 0.2 s note, no volume text
        EXPECT_EQ(Kept().performance->pathType(), reverb ? 1u : 8u);
        const auto note = Render(0.2);
        Render(0.5);  // the release
        return std::pair{RmsDb(note), RmsDb(Render(1.0))};
    };
    const auto [dryNote, dryTail] = tail(false);
    const auto [wetNote, wetTail] = tail(true);
    EXPECT_NEAR(dryNote, wetNote, 3.0);
    EXPECT_LT(dryTail, kSilent);
    EXPECT_GT(wetTail, dryTail + 30);
    EXPECT_GT(wetTail, -90);
}

TEST(MusicPlayer, TheGeneralMidiBankIsReadOnceForManyRequests) {
    SoundFolder folder;
    DrySettings();
    for (const char* name : {"bizet_jde01", "chopin_op10_01", "bizet_sy1", "gounod_valse"}) {
        Request(name);
        Render(0.05);
    }
    EXPECT_EQ(audio::GmBankLoadCount(), 1);
}

TEST(MusicPlayer, ADamagedPieceIsAReadFailure) {
    auto res = SoundFolder::StandardResources();
    Bytes cut = res["WAGNER_MN"];
    cut.resize(cut.size() - 6);  // the end of track is lost
    res["WAGNER_MN"] = cut;
    SoundFolder folder(res);
    DrySettings();
    Request("wagner_mn");
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].lines(), kReadFailure);
    EXPECT_FALSE(Form_music.IsLoaded());
}

TEST(MusicPlayer, APieceWithoutResourceIsAReadFailureAndTheNextRequestWorks) {
    SoundFolder folder;
    DrySettings();
    Form_parametre->Label_music.setCaption("play");
    Request("bizet_jde01");
    Render(0.2);
    Request("mozart_sy14_1");
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].title, "Problème...");
    EXPECT_EQ(MsgBoxes()[0].style, vbInformation);
    EXPECT_EQ(MsgBoxes()[0].lines(), kReadFailure);
    EXPECT_EQ(Form_parametre->Label_music.Caption(), "stop");
    EXPECT_FALSE(Form_music.IsLoaded());
    EXPECT_TRUE(Kept().performance->closedDown());
    EXPECT_EQ(Form_music->Text_volume.Text(), "-600");  // the window loaded again with its design values
    EXPECT_LT(PeakAbs(Render(0.3)), 1e-6);
    Request("mozart_cp14_1");
    EXPECT_GT(RmsDb(Render(0.5)), -60);
    EXPECT_EQ(Form_music->Text_volume.Text(), "-1000");
    EXPECT_EQ(MsgBoxes().size(), 1u);
}

TEST(MusicPlayer, WithoutSoundCardARequestIsAReadFailure) {
    SoundFolder folder;
    DrySettings();
    audio::SetMemoryDeviceAvailable(false);
    Request("bizet_jde01");
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].lines(), kReadFailure);
    EXPECT_EQ(Form_parametre->Label_music.Caption(), "stop");
    EXPECT_FALSE(Form_music.IsLoaded());
    audio::SetMemoryDeviceAvailable(true);
    Request("bizet_jde01");
    EXPECT_GT(RmsDb(Render(0.3)), -50);
    EXPECT_EQ(MsgBoxes().size(), 1u);
}

TEST(MusicPlayer, WithoutAudioSubsystemARequestIsAStartFailure) {
    SoundFolder folder;
    DrySettings();
    Form_parametre->Label_music.setCaption("play");
    audio::SetMemorySubsystemAvailable(false);
    Request("bizet_jde01");
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].title, "Problème...");
    EXPECT_EQ(MsgBoxes()[0].style, vbInformation);
    EXPECT_EQ(MsgBoxes()[0].lines(), (QStringList{"Impossible d'initialiser DirectMusic!", "Pour entendre les musiques, installez directX 8."}));
    EXPECT_FALSE(Form_music.IsLoaded());
    EXPECT_EQ(Form_parametre->Label_music.Caption(), "play");
    Form_music->Command_stop.setValue(true);  // nothing was ever made: the stops do nothing
    EXPECT_FALSE(Form_music->Form_music_appliquer_volume());  // nor is there a volume to set
    Request("bizet_jde01");
    EXPECT_EQ(MsgBoxes().size(), 2u);  // the same failure again, nothing else
    audio::SetMemorySubsystemAvailable(true);
    Request("bizet_jde01");
    EXPECT_GT(RmsDb(Render(0.3)), -50);
    EXPECT_EQ(MsgBoxes().size(), 2u);
}

// The stop that opens every request, and Command_stop, meet a performance that was never
// initialised or has been closed down; they do nothing there. (A start failure can only come
// before the first request that made the root object; see the test above.)
TEST(MusicPlayer, StopIsSafeAfterEveryFailure) {
    SoundFolder folder;
    DrySettings();
    QTemporaryDir elsewhere;  // where the settings page finds a bank that the player does not
    WriteBank(elsewhere.path());
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::function<void()> mend;
    };
    const Case cases[] = {
        {"piano failure",
         [&] {
             QDir::setCurrent(elsewhere.path());
             Form_parametre->Option_piano[1].setValue(true);
             Request("bizet_jde01");
         },
         [&] { QDir::setCurrent(folder.path()); }},
        {"read failure", [] { Request("mozart_sy14_2"); }, [] {}},
        {"no row", [] { Request("nobody_nothing"); }, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrySettings();
        Request("bizet_sy1");
        ASSERT_GT(RmsDb(Render(0.2)), -60);
        MsgBoxes().clear();
        c.fail();
        EXPECT_LT(PeakAbs(Render(0.2)), 1e-6);
        const size_t shown = MsgBoxes().size();
        c.mend();
        Form_music->Command_stop.setValue(true);
        Form_music->Command_stop.setValue(true);
        Request("nobody_nothing");
        EXPECT_EQ(MsgBoxes().size(), shown);  // no error of the stops
        DrySettings();
        Request("bizet_jde01");
        EXPECT_GT(RmsDb(Render(0.2)), -50);
    }
}

TEST(MusicPlayer, RealisticPianoReplacesOnlyTheInstrumentsItDefines) {
    SoundFolder folder;
    folder.write("piano.dls", SquareDls());
    auto take = [](bool realistic, const char* name) {
        Form_parametre->Option_reverb[1].setValue(true);
        Form_parametre->Option_piano[realistic ? 1 : 0].setValue(true);
        Request(name);
        return Render(1.0);
    };
    const auto standardPiano = take(false, "chopin_op10_01");
    const auto realisticPiano = take(true, "chopin_op10_01");
    ASSERT_TRUE(MsgBoxes().empty());
    EXPECT_TRUE(Kept().segment->collection());
    ASSERT_GT(RmsDb(realisticPiano), -60);
    double diff = 0, ref = 0;
    for (size_t i = 0; i < standardPiano.size(); ++i) {
        diff += std::pow(double(realisticPiano[i]) - standardPiano[i], 2);
        ref += std::pow(double(standardPiano[i]), 2);
    }
    EXPECT_GT(diff / ref, 0.5);  // another sound altogether
    // The bank defines no flute: the flute sounds as in the standard set, sample for sample.
    const auto standardFlute = take(false, "bizet_jde01");
    const auto realisticFlute = take(true, "bizet_jde01");
    EXPECT_EQ(standardFlute, realisticFlute);
    EXPECT_TRUE(MsgBoxes().empty());
}

TEST(MusicPlayer, RealisticPianoMissingFromTheProgramFolder) {
    SoundFolder folder;
    // The settings page looks for the bank in the current folder, the player in the program
    // folder: here only the first has it.
    QTemporaryDir elsewhere;
    WriteBank(elsewhere.path());
    QDir::setCurrent(elsewhere.path());
    Form_parametre->Option_reverb[1].setValue(true);
    Form_parametre->Option_piano[0].setValue(true);
    Request("bizet_jde01");
    Render(0.2);
    Form_parametre->Option_piano[1].setValue(true);
    MsgBoxes().clear();
    Request("chopin_op10_01");
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].title, "Problème...");
    EXPECT_EQ(MsgBoxes()[0].style, vbInformation);
    EXPECT_EQ(MsgBoxes()[0].lines(),
              (QStringList{"Impossible de charger le son du piano réaliste.",
                           "Vérifiez que le fichier piano.dls se trouve dans le même dossier que le programme brevan.exe.",
                           "Si vous ne possédez pas ce fichier, vous pouvez le télécharger gratuitement sur le site Web de Tambrel."}));
    EXPECT_TRUE(Form_parametre->Option_piano[0].Value());
    EXPECT_FALSE(Form_parametre->Option_piano[1].Value());
    EXPECT_EQ(Form_parametre->Label_piano.Caption(), "0");  // written by the option's click action
    EXPECT_LT(PeakAbs(Render(0.3)), 1e-6);  // the previous piece stopped, nothing plays
    EXPECT_TRUE(Form_music.IsLoaded());
    EXPECT_FALSE(Kept().performance->initialised());
    // The next request plays with the standard sound.
    Request("chopin_op10_01");
    EXPECT_GT(RmsDb(Render(0.3)), -60);
    EXPECT_FALSE(Kept().segment->collection());
    EXPECT_EQ(MsgBoxes().size(), 1u);
}

TEST(MusicPlayer, ADamagedPianoBankIsAPianoFailure) {
    SoundFolder folder;
    Bytes dls = SquareDls();
    dls.resize(dls.size() / 2);
    folder.write("piano.dls", dls);
    Form_parametre->Option_piano[1].setValue(true);
    Request("chopin_op10_01");
    ASSERT_EQ(MsgBoxes().size(), 1u);
    EXPECT_EQ(MsgBoxes()[0].lines().value(0), "Impossible de charger le son du piano réaliste.");
    EXPECT_TRUE(Form_parametre->Option_piano[0].Value());
}

TEST(MusicPlayer, KeptStateOutlivesTheWindow) {
    SoundFolder folder;
    DrySettings();
    Request("bizet_jde01");
    Render(0.2);
    Unload(Form_music);  // as the menu does at exit
    EXPECT_TRUE(Kept().performance->closedDown());
    EXPECT_LT(PeakAbs(Render(0.2)), 1e-6);
    EXPECT_TRUE(Kept().root);
    EXPECT_EQ(Kept().segment->name(), "BIZET_JDE01");
    Form_music->Command_stop.setValue(true);  // on the closed performance: nothing
    Request("bizet_arles12");
    EXPECT_GT(RmsDb(Render(0.3)), -60);
    EXPECT_TRUE(MsgBoxes().empty());
}

// Every name of the table, asked for from the program itself: the 298 pieces start to sound
// at once with their row's values, and the three names without a piece end in the read failure.
TEST(MusicPlayer, EveryNameOfTheTablePlaysFromTheProgramItself) {
    testing_support::TempProgramFolder program;  // the built program, with all its pieces
    Form_music_etat() = MusicPlayerState{};
    int played = 0;
    for (const brevan::PieceRow& row : brevan::kPieceTable) {
        SCOPED_TRACE(row.piece);
        MsgBoxes().clear();
        DrySettings();
        Form_parametre->Label_music.setCaption("play");
        const QString before = Form_music->Text_volume.Text();
        Request(row.piece);
        if (!row.resource) {
            ASSERT_EQ(MsgBoxes().size(), 1u);
            EXPECT_EQ(MsgBoxes()[0].lines(), kReadFailure);
            EXPECT_EQ(Form_parametre->Label_music.Caption(), "stop");
            EXPECT_FALSE(Form_music.IsLoaded());
            continue;
        }
        ASSERT_TRUE(MsgBoxes().empty());
        ASSERT_TRUE(Kept().performance->playing());
        EXPECT_EQ(Kept().segment->name(), row.resource);
        EXPECT_EQ(Kept().performance->channels(), row.channels);
        EXPECT_EQ(Form_music->Text_volume.Text(), row.volume ? QString(row.volume) : before);
        EXPECT_EQ(Kept().performance->masterVolume(), row.volume ? QString(row.volume).toInt() : 0);
        // The first note within the first beats.
        double firstSound = -1;
        for (int block = 0; block < 200 && firstSound < 0; ++block)
            if (PeakAbs(audio::Render(audio::kDeviceBlockFrames)) > 1e-4) firstSound = double(block) * audio::kDeviceBlockFrames / audio::kOutputRate;
        EXPECT_GE(firstSound, 0.0);
        EXPECT_LT(firstSound, 2.0);
        ++played;
    }
    EXPECT_EQ(played, 298);
    Form_music->Command_stop.setValue(true);
    EXPECT_LT(PeakAbs(Render(0.1)), 1e-6);
}
