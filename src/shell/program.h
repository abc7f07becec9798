#pragma once

#include <functional>

// Creates and loads the start-up window, whose load action runs the whole start-up.
void StartProgram();

// What the start-up calls to play its random piece when the settings ask for start-up music
// (the random start-up piece by default). Tests replace it; an empty function restores it.
void SetStartupMusic(std::function<void()> play);
