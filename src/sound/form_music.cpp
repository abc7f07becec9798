/*
 * Plays the piece named in Label_titre. Each request stops what plays, builds a new performance
 * and loader in the process-wide MusicPlayerState, loads the piano collection when it is chosen
 * and picks the audio path from the reverberation option. It then asks the composer groups of
 * kGroups in order until one finds a row of brevan::kPieceTable with that exact piece name; that
 * row gives the channel count, the resource and the volume for the play step. Start, piano and
 * read failures each have their own handler. The start and read handlers unload the window, yet
 * the state stays because it is never destroyed.
 */
#include "sound/form_music.h"

#include <string_view>

#include "shell/form_parametre.h"
#include "shell/messages.h"

// Made on the first call with every member at its default; later calls return the same object,
// also after the window unloads.
MusicPlayerState& Form_music_etat() {
    // Never destroyed: a performance may still feed the output while the process ends.
    static MusicPlayerState* state = new MusicPlayerState;
    return *state;
}

// The order decides which group is asked first, so a piece name held by two groups plays from the
// earlier one. Each key is the same string that its method passes to JouerGroupe.
const Form_music_t::Group Form_music_t::kGroups[35] = {
    {"albeniz", &Form_music_t::Form_music_jouer_albeniz},       {"bach", &Form_music_t::Form_music_jouer_bach},
    {"beethoven", &Form_music_t::Form_music_jouer_beethoven},   {"berlioz", &Form_music_t::Form_music_jouer_berlioz},
    {"bizet", &Form_music_t::Form_music_jouer_bizet},           {"boccherini", &Form_music_t::Form_music_jouer_boccherini},
    {"borodine", &Form_music_t::Form_music_jouer_borodine},     {"brahms", &Form_music_t::Form_music_jouer_brahms},
    {"bruckner", &Form_music_t::Form_music_jouer_bruckner},     {"chabrier", &Form_music_t::Form_music_jouer_chabrier},
    {"chopin", &Form_music_t::Form_music_jouer_chopin},         {"debussy", &Form_music_t::Form_music_jouer_debussy},
    {"delibes", &Form_music_t::Form_music_jouer_delibes},       {"dvorak", &Form_music_t::Form_music_jouer_dvorak},
    {"gounod", &Form_music_t::Form_music_jouer_gounod},         {"grieg", &Form_music_t::Form_music_jouer_grieg},
    {"haendel", &Form_music_t::Form_music_jouer_haendel},       {"haydn", &Form_music_t::Form_music_jouer_haydn},
    {"joplin", &Form_music_t::Form_music_jouer_joplin},         {"lalo", &Form_music_t::Form_music_jouer_lalo},
    {"liszt", &Form_music_t::Form_music_jouer_liszt},           {"mahler", &Form_music_t::Form_music_jouer_mahler},
    {"mendelssohn", &Form_music_t::Form_music_jouer_mendelssohn}, {"moussorgski", &Form_music_t::Form_music_jouer_moussorgski},
    {"mozart", &Form_music_t::Form_music_jouer_mozart},         {"offenbach", &Form_music_t::Form_music_jouer_offenbach},
    {"rossini", &Form_music_t::Form_music_jouer_rossini},       {"schubert", &Form_music_t::Form_music_jouer_schubert},
    {"schumann", &Form_music_t::Form_music_jouer_schumann},     {"straussjf", &Form_music_t::Form_music_jouer_straussjf},
    {"straussjp", &Form_music_t::Form_music_jouer_straussjp},   {"smetana", &Form_music_t::Form_music_jouer_smetana},
    {"tchaikovski", &Form_music_t::Form_music_jouer_tchaikovski}, {"verdi", &Form_music_t::Form_music_jouer_verdi},
    {"wagner", &Form_music_t::Form_music_jouer_wagner},
};

Form_music_t::Form_music_t() : Form("Form_music") {
    setCaption(QStringLiteral("Form1"));
    Move(0, 0, 2505, 2385);
    Command_play.Click = [this] { Command_play_Click(); };
    Command_stop.Click = [this] { Command_stop_Click(); };
}

void Form_music_t::Form_Unload() {
    MusicPlayerState& s = Form_music_etat();
    if (s.performance) s.performance->CloseDown();
}

void Form_music_t::Command_play_Click() {
    MusicPlayerState& s = Form_music_etat();
    // 1. Stop what plays.
    Form_music_arreter();

    // 2. A new performance and loader (start failure).
    if (!s.root) s.root = dmusic::Root::Create();
    if (!s.root) return EchecDemarrage();
    // Assigning a new performance here drops the previous one, which is why the stop has to run
    // before this point.
    s.performance = s.root->DirectMusicPerformanceCreate();
    s.loader = s.root->DirectMusicLoaderCreate();
    // Either object may be missing here; Form_Unload, reached through the unload in
    // EchecDemarrage, checks the performance for null.
    if (!s.performance || !s.loader) return EchecDemarrage();

    // 3. The realistic piano, when chosen (piano failure).
    if (Form_parametre->Option_piano[1].Value()) {
        auto piano = s.loader->LoadCollection(App::FilePath(QStringLiteral("piano.dls")));
        // On failure the previous collection stays in s.piano and the new performance is left
        // uninitialised. EchecPiano turns the option back, so the next request skips this load.
        if (!piano) return EchecPiano();
        s.piano = std::move(piano);
    }

    // 4. The audio path by the reverberation choice.
    s.pathType = Form_parametre->Option_reverb[0].Value() ? dmusic::DMUS_APATH_SHARED_STEREOPLUSREVERB : dmusic::DMUS_APATH_DYNAMIC_STEREO;

    // 5. The piece table, group after group (read failure). A name that no row holds plays
    // nothing and is not reported.
    for (const Group& g : kGroups) {
        // A call through a member-function pointer. NotFound goes on to the next group, Played
        // ends the request and Failed reports a read failure. When every group answers NotFound,
        // the new performance stays uninitialised.
        const Lookup r = (this->*g.lookup)();
        if (r == Lookup::Played) return;
        if (r == Lookup::Failed) return EchecLecture();
    }
}

void Form_music_t::Command_stop_Click() { Form_music_arreter(); }

void Form_music_t::Form_music_arreter() {
    MusicPlayerState& s = Form_music_etat();
    if (!s.segment) return;
    // The performance kept from the last request may never have been initialised (after a
    // piano failure, or a name that no row holds) or may be closed down (after a start or
    // read failure); the segment then plays nowhere, and the stop does nothing.
    if (!s.performance || !s.performance->initialised()) return;
    s.performance->StopEx(s.segment, 0, 0);
}

bool Form_music_t::Form_music_preparer_segment() {
    MusicPlayerState& s = Form_music_etat();
    if (Form_parametre->Option_piano[1].Value() && !s.segment->ConnectToCollection(s.piano)) return false;
    return s.segment->SetStandardMidiFile();
}

// Returns false when Text_volume holds no whole number or no performance exists. The play step
// treats that as a read failure for rows marked applied.
bool Form_music_t::Form_music_appliquer_volume() {
    const auto v = ToWholeNumber(Text_volume.Text());
    // No performance before the first request or after a start failure: nothing to set.
    const auto& performance = Form_music_etat().performance;
    return v && performance && performance->SetMasterVolume(*v);
}

// Walks the whole piece table once per group, skipping rows of other groups. The title must equal
// the piece name exactly, case included, and the first equal row is played whatever its result.
Form_music_t::Lookup Form_music_t::JouerGroupe(const char* key) {
    const QString titre = Label_titre.Caption();
    for (const brevan::PieceRow& row : brevan::kPieceTable) {
        if (std::string_view(row.group) != key) continue;
        if (titre == QLatin1String(row.piece)) return Jouer(row);
    }
    return Lookup::NotFound;
}

// The play step for one row.
Form_music_t::Lookup Form_music_t::Jouer(const brevan::PieceRow& row) {
    MusicPlayerState& s = Form_music_etat();
    // The row's channel count goes to InitAudio, so a performance is initialised only when a row
    // matches, and always with the path type picked for this request.
    if (!s.performance->InitAudio(&s.params, s.pathType, row.channels, dmusic::DMUS_AUDIOF_ALL)) return Lookup::Failed;
    if (!s.performance->SetMasterAutoDownload(true)) return Lookup::Failed;
    // The rows without a resource of their own load the one named after their piece, which
    // the executable does not hold.
    auto segment = s.loader->LoadSegmentFromResource(App::ExePath(), QLatin1String(row.resource ? row.resource : row.piece));
    if (!segment) return Lookup::Failed;
    // Replaced only after a successful load, so a failed load keeps the previous segment for
    // Form_music_arreter.
    s.segment = std::move(segment);
    if (!Form_music_preparer_segment()) return Lookup::Failed;
    if (!s.performance->PlaySegmentEx(s.segment, 0, 0)) return Lookup::Failed;
    // Rows without a volume keep whatever Text_volume holds: the initial -600 or the last piece's
    // value. Rows with a volume that is not applied only show it in Text_volume, where a later
    // Form_music_appliquer_volume call would pick it up.
    if (row.volume) {
        Text_volume.setText(QLatin1String(row.volume));
        if (row.applied && !Form_music_appliquer_volume()) return Lookup::Failed;
    }
    return Lookup::Played;
}

// Unloading runs Form_Unload, which closes down the performance if one was made; the state itself
// stays for the next request.
void Form_music_t::EchecDemarrage() {
    MsgBox(QStringLiteral("Impossible d'initialiser DirectMusic!") + vbCrLf + QStringLiteral("Pour entendre les musiques, installez directX 8."), vbInformation,
           kTitreProbleme);
    Unload(Form_music);
}

void Form_music_t::EchecPiano() {
    MsgBox(MessagePiano(), vbInformation, kTitreProbleme);
    // Selecting option 0 makes the next request skip the piano collection. Unlike after the other
    // two failures, the window stays loaded.
    Form_parametre->Option_piano[0].setValue(true);
}

void Form_music_t::EchecLecture() {
    MsgBox(QStringLiteral("Impossible de lire les fichiers MIDI."), vbInformation, kTitreProbleme);
    // Sets the music label on the settings page to its second value, stop.
    Form_parametre->Label_music.setCaption(QStringLiteral("stop"));
    Unload(Form_music);
}

// Each method passes the same key as its entry in kGroups.
Form_music_t::Lookup Form_music_t::Form_music_jouer_albeniz() { return JouerGroupe("albeniz"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_bach() { return JouerGroupe("bach"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_beethoven() { return JouerGroupe("beethoven"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_berlioz() { return JouerGroupe("berlioz"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_bizet() { return JouerGroupe("bizet"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_boccherini() { return JouerGroupe("boccherini"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_borodine() { return JouerGroupe("borodine"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_brahms() { return JouerGroupe("brahms"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_bruckner() { return JouerGroupe("bruckner"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_chabrier() { return JouerGroupe("chabrier"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_chopin() { return JouerGroupe("chopin"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_debussy() { return JouerGroupe("debussy"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_delibes() { return JouerGroupe("delibes"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_dvorak() { return JouerGroupe("dvorak"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_gounod() { return JouerGroupe("gounod"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_grieg() { return JouerGroupe("grieg"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_haendel() { return JouerGroupe("haendel"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_haydn() { return JouerGroupe("haydn"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_joplin() { return JouerGroupe("joplin"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_lalo() { return JouerGroupe("lalo"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_liszt() { return JouerGroupe("liszt"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_mahler() { return JouerGroupe("mahler"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_mendelssohn() { return JouerGroupe("mendelssohn"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_moussorgski() { return JouerGroupe("moussorgski"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_mozart() { return JouerGroupe("mozart"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_offenbach() { return JouerGroupe("offenbach"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_rossini() { return JouerGroupe("rossini"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_schubert() { return JouerGroupe("schubert"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_schumann() { return JouerGroupe("schumann"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_straussjf() { return JouerGroupe("straussjf"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_straussjp() { return JouerGroupe("straussjp"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_smetana() { return JouerGroupe("smetana"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_tchaikovski() { return JouerGroupe("tchaikovski"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_verdi() { return JouerGroupe("verdi"); }
Form_music_t::Lookup Form_music_t::Form_music_jouer_wagner() { return JouerGroupe("wagner"); }
