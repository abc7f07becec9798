/*
 * Connects the listening pages and the index card opener, then loads the start-up window, whose
 * load runs the start-up.
 */
#include "shell/program.h"

#include "index/form_muet.h"
#include "pages/pages.h"
#include "shell/form_chargement.h"

void StartProgram() {
    ConnectListeningPages();
    SetIndexOpener(IndexEntryKind::Card, OpenComposerCard);
    Form_chargement.Load();
}
