#include "shell/program.h"

#include "pages/pages.h"
#include "shell/form_chargement.h"

void StartProgram() {
    ConnectListeningPages();
    Form_chargement.Load();
}
