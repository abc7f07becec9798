#include "shell/program.h"

void StartProgram() {}
