// The hidden music player: any window asks for a piece by writing its piece name into
// Label_titre and pressing Command_play; Command_stop stops it. One piece plays at a time and
// goes on playing after the asking window has closed.
#pragma once

#include <memory>

#include "platform/audio/dmusic.h"
#include "platform/forms/controls.h"
#include "sound/piece_table.h"

class Form_music_t : public Form {
public:
    Form_music_t();

    Label Label_titre{this, {.r = {0, 0, 1215, 375}, .caption = "Label1"}};
    CommandButton Command_play{this, {.r = {0, 480, 1215, 375}, .caption = "play", .enabled = false}};
    CommandButton Command_stop{this, {.r = {0, 960, 1215, 375}, .caption = "stop", .enabled = false}};
    TextBox Text_volume{this, {.r = {0, 1440, 1215, 285}, .caption = "-600"}};

    void Form_Unload() override;
    void Command_play_Click();
    void Command_stop_Click();

    void Form_music_arreter();
    bool Form_music_preparer_segment();
    bool Form_music_appliquer_volume();

    // The lookup groups of the piece table, one per composer, consulted in this order. Each
    // compares Label_titre exactly with its rows and runs the play step for the first equal one.
    enum class Lookup { NotFound, Played, Failed };
    Lookup Form_music_jouer_albeniz();
    Lookup Form_music_jouer_bach();
    Lookup Form_music_jouer_beethoven();
    Lookup Form_music_jouer_berlioz();
    Lookup Form_music_jouer_bizet();
    Lookup Form_music_jouer_boccherini();
    Lookup Form_music_jouer_borodine();
    Lookup Form_music_jouer_brahms();
    Lookup Form_music_jouer_bruckner();
    Lookup Form_music_jouer_chabrier();
    Lookup Form_music_jouer_chopin();
    Lookup Form_music_jouer_debussy();
    Lookup Form_music_jouer_delibes();
    Lookup Form_music_jouer_dvorak();
    Lookup Form_music_jouer_gounod();
    Lookup Form_music_jouer_grieg();
    Lookup Form_music_jouer_haendel();
    Lookup Form_music_jouer_haydn();
    Lookup Form_music_jouer_joplin();
    Lookup Form_music_jouer_lalo();
    Lookup Form_music_jouer_liszt();
    Lookup Form_music_jouer_mahler();
    Lookup Form_music_jouer_mendelssohn();
    Lookup Form_music_jouer_moussorgski();
    Lookup Form_music_jouer_mozart();
    Lookup Form_music_jouer_offenbach();
    Lookup Form_music_jouer_rossini();
    Lookup Form_music_jouer_schubert();
    Lookup Form_music_jouer_schumann();
    Lookup Form_music_jouer_straussjf();
    Lookup Form_music_jouer_straussjp();
    Lookup Form_music_jouer_smetana();
    Lookup Form_music_jouer_tchaikovski();
    Lookup Form_music_jouer_verdi();
    Lookup Form_music_jouer_wagner();

    struct Group {
        const char* key;
        Lookup (Form_music_t::*lookup)();
    };
    static const Group kGroups[35];

private:
    Lookup JouerGroupe(const char* key);
    Lookup Jouer(const brevan::PieceRow& row);
    void EchecDemarrage();
    void EchecPiano();
    void EchecLecture();
};
inline FormRef<Form_music_t> Form_music;

// What the player keeps for the whole run; unloading the window does not clear it.
struct MusicPlayerState {
    std::unique_ptr<dmusic::Root> root;                // made at its first use
    std::unique_ptr<dmusic::Performance> performance;  // a new one at every request
    std::shared_ptr<dmusic::Segment> segment;          // the segment loaded last
    std::unique_ptr<dmusic::Loader> loader;            // a new one at every request
    dmusic::AudioParams params;                        // never set; InitAudio fills it in
    uint32_t pathType = 0;                             // chosen at every request
    std::shared_ptr<dmusic::Collection> piano;         // "piano.dls", loaded last
};
MusicPlayerState& Form_music_etat();
