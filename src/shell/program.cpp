#include "shell/program.h"

#include "index/form_muet.h"
#include "shell/form_chargement.h"

void StartProgram() {
    SetIndexOpener(IndexEntryKind::Card, OpenComposerCard);
    Form_chargement.Load();
}
