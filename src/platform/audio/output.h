// The sound output: one mixer for the whole run, fed by the performances that are playing,
// and behind it either the sound card (through SDL2 audio) or an in-memory sink that is
// rendered on demand.
//
// The program selects the sound card once, at start (UseDeviceOutput). Every other process
// (tests, benchmarks) keeps the memory sink: nothing is played on a device, and a caller
// advances time with Render and gets the samples a listener would have heard.
//
// Output format: 44100 Hz, stereo, 32-bit float, interleaved.
#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

namespace audio {

inline constexpr int kOutputRate = 44100;
inline constexpr int kDeviceBlockFrames = 512;  // frames the sound card asks for at a time

// What the mixer pulls sound from. MixInto adds `frames` stereo frames into `out`; it runs
// with OutputMutex() held, on the mixer's thread.
class Source {
public:
    virtual ~Source() = default;
    virtual void MixInto(float* out, int frames) = 0;
};

// Held by every change that the mixer could see half done (sources, synthesizers, players).
// Recursive: a change made under it may let go of the last holder of a sound bank, whose
// unloading takes it again.
std::recursive_mutex& OutputMutex();

// ---- the output in use ----
void UseDeviceOutput();  // the sound card through SDL2 audio (the program)
void UseMemoryOutput();  // the in-memory sink (the default); closes the sound card if open
bool UsingDevice();

// The audio subsystem: false when there is none (no SDL audio driver at all). The root
// object of the sound layer fails then.
bool OpenSubsystem();
// The output device, opened once and kept: false when there is no sound card. A
// performance fails to initialise its audio then. The SDL "dummy" and "disk" drivers play
// to nobody: they count as no sound card, unless AcceptSilentDrivers(true) was called.
bool OpenDevice();
void AcceptSilentDrivers(bool accept);

// Called with OutputMutex() held.
void Attach(Source* s);
void Detach(Source* s);

// ---- the memory sink ----
// Mixes the next `frames` frames of every playing source and returns them (2 x frames
// values). With the sound card in use it returns nothing and renders nothing.
std::vector<float> Render(int frames);
// Pretends that there is no audio subsystem, or no sound card (failure paths).
void SetMemorySubsystemAvailable(bool available);
void SetMemoryDeviceAvailable(bool available);

// ---- measuring latency ----
// Arms the probe: the next non-silent sample that the mixer hands to the output (device or
// memory) records its time. AudibleAt tells that time, or nothing yet.
void ArmAudibleProbe();
std::optional<std::chrono::steady_clock::time_point> AudibleAt();

}  // namespace audio
