#pragma once

// Creates and loads the start-up window, whose load action runs the whole start-up.
void StartProgram();
