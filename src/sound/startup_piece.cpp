/*
 * Asks the music player for one start-up piece drawn at random, by writing its name into
 * Label_titre and pressing Command_play.
 */
#include "sound/startup_piece.h"

#include "platform/forms/vb.h"
#include "sound/form_music.h"
#include "sound/piece_table.h"

void Module_calcul_musiques_musique_au_hasard() {
    constexpr int kCount = int(std::size(brevan::kStartupPieces));
    Randomize();
    const int n = RndFrom1(kCount);
    Form_music->Label_titre.setCaption(QLatin1String(brevan::kStartupPieces[n - 1]));
    Form_music->Command_play.setValue(true);
}
