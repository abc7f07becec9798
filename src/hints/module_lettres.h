// The hint letters: the routine that uncovers one letter of the hidden name for the
// metronome's hint, one routine for the 26 letters.
#pragma once

// The hint routine of letter k (0 for A .. 25 for Z), called by the hint draw when that
// letter's flag is visible. It hides the flag first. A letter that is in no name slot (a flag
// left over from an earlier question) asks for a new draw and ends there. Otherwise every slot
// of the letter is uncovered and its button hidden, and a name that this completes is counted,
// credited with Text_erreur - 1 (the errors still allowed once the hint is paid for) and
// ended. No sound, no allowed error of its own, Text_erreur and the turn left alone.
void Module_lettres_x(int k);
