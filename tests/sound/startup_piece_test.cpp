// The random start-up piece: the draw, the name it hands to the player, and what the player
// does with the names that cannot play.
#include "shell/form_parametre.h"
#include "sound/form_music.h"
#include "sound/startup_piece.h"
#include "sound_fixtures.h"

using namespace sound_test;
using testing_support::FeedRnd;
using testing_support::MsgBoxes;

namespace {

// The draw r that gives number n: the middle of its interval.
double DrawFor(int n) { return (n - 0.5) / 301.0; }

}  // namespace

TEST(StartupPiece, TheDrawNamesOneOf301PiecesAndThePlayerPlaysIt) {
    SoundFolder folder;
    Form_parametre->Option_reverb[1].setValue(true);
    struct Case {
        double r;
        const char* name;      // written into Label_titre
        const char* resource;  // what the player loaded
    };
    const Case cases[] = {
        {0.0, "albeniz_esp1", "ALBENIZ_ESP1"},
        {DrawFor(1), "albeniz_esp1", "ALBENIZ_ESP1"},
        {DrawFor(300), "verdi_aida2", "VERDI_AIDA2FIN"},
        {DrawFor(301), "wagner_mn", "WAGNER_MN"},
        {0.999999999, "wagner_mn", "WAGNER_MN"},
        {DrawFor(219), "rossini_alger", nullptr},  // 219: not in this fixture's executable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxes().clear();
        const int reseeds = RandomizeCount();
        int draws = 0;
        SetRndSource([&] {
            ++draws;
            EXPECT_EQ(RandomizeCount(), reseeds + 1);  // reseeded once, before the draw
            return c.r;
        });
        Module_calcul_musiques_musique_au_hasard();
        SetRndSource(nullptr);
        EXPECT_EQ(draws, 1);
        EXPECT_EQ(RandomizeCount(), reseeds + 1);
        if (c.resource) {
            EXPECT_EQ(Form_music->Label_titre.Caption(), c.name);
            EXPECT_TRUE(MsgBoxes().empty());
            EXPECT_EQ(Form_music_etat().segment->name(), c.resource);
            EXPECT_GT(RmsDb(Render(0.2)), -60);
        } else {
            EXPECT_EQ(MsgBoxes().size(), 1u);  // the player's read failure, and it unloaded itself
            EXPECT_FALSE(Form_music.IsLoaded());
        }
    }
}

TEST(StartupPiece, TheThreeNamesWithoutResourceEndInTheReadFailure) {
    for (int n : {204, 205, 206}) {
        SCOPED_TRACE(n);
        SoundFolder folder;
        MsgBoxes().clear();
        Form_parametre->Option_music[0].setValue(true);
        Form_parametre->Label_music.setCaption("play");
        FeedRnd({DrawFor(n)});
        Module_calcul_musiques_musique_au_hasard();
        EXPECT_EQ(Form_music_etat().segment, nullptr);
        ASSERT_EQ(MsgBoxes().size(), 1u);
        EXPECT_EQ(MsgBoxes()[0].lines(), QStringList{"Impossible de lire les fichiers MIDI."});
        EXPECT_EQ(Form_parametre->Label_music.Caption(), "stop");
        EXPECT_TRUE(Form_parametre->Option_music[0].Value());  // the options are not changed
        EXPECT_FALSE(Form_music.IsLoaded());
        UnloadAllForms();
    }
}
