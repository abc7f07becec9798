#include "shell/program.h"

#include "shell/form_chargement.h"

void StartProgram() { Form_chargement.Load(); }
