#include "platform/audio/output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace audio {
namespace {

// A sample quieter than this (-100 dBFS) counts as silence for the latency probe.
constexpr float kAudibleThreshold = 1e-5f;

struct State {
    std::recursive_mutex mutex;
    std::vector<Source*> sources;
    bool device = false;          // the sound card is the output
    bool sdlAudio = false;        // SDL's audio subsystem is initialised (by us)
    SDL_AudioDeviceID dev = 0;
    bool acceptSilent = false;
    bool memSubsystem = true;
    bool memDevice = true;
    bool probeArmed = false;
    std::optional<std::chrono::steady_clock::time_point> audibleAt;
};

// Never destroyed: the sound card's thread may still call the mixer while the process ends.
State& S() {
    static State* s = new State;
    return *s;
}

// With the mutex held.
void MixLocked(float* out, int frames) {
    State& s = S();
    std::memset(out, 0, sizeof(float) * size_t(frames) * 2);
    for (Source* src : s.sources) src->MixInto(out, frames);
    const int n = frames * 2;
    for (int i = 0; i < n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    if (s.probeArmed) {
        for (int i = 0; i < n; ++i) {
            if (std::fabs(out[i]) > kAudibleThreshold) {
                s.audibleAt = std::chrono::steady_clock::now();
                s.probeArmed = false;
                break;
            }
        }
    }
}

void DeviceCallback(void*, Uint8* stream, int len) {
    const int frames = len / int(2 * sizeof(float));
    std::lock_guard lock(S().mutex);
    MixLocked(reinterpret_cast<float*>(stream), frames);
}

void CloseDevice() {
    State& s = S();
    // Not under the mutex: closing waits for the device thread, which takes it.
    if (s.dev) {
        SDL_CloseAudioDevice(s.dev);
        s.dev = 0;
    }
    if (s.sdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.sdlAudio = false;
    }
}

bool SilentDriver(const char* name) {
    return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "disk") == 0);
}

}  // namespace

std::recursive_mutex& OutputMutex() { return S().mutex; }

void UseDeviceOutput() { S().device = true; }

void UseMemoryOutput() {
    CloseDevice();
    S().device = false;
}

bool UsingDevice() { return S().device; }

void AcceptSilentDrivers(bool accept) { S().acceptSilent = accept; }

bool OpenSubsystem() {
    State& s = S();
    if (!s.device) return s.memSubsystem;
    if (s.sdlAudio) return true;
    // The windows' toolkit owns the signals; SDL must not turn Ctrl+C into an event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Brevandor");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    s.sdlAudio = true;
    static const bool registered = [] { return std::atexit(CloseDevice) == 0; }();
    (void)registered;
    return true;
}

bool OpenDevice() {
    State& s = S();
    if (!s.device) return s.memSubsystem && s.memDevice;
    if (s.dev) return true;
    if (!OpenSubsystem()) return false;
    if (SilentDriver(SDL_GetCurrentAudioDriver()) && !s.acceptSilent) return false;
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceBlockFrames;
    want.callback = DeviceCallback;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the card wants.
    const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) return false;
    s.dev = dev;
    SDL_PauseAudioDevice(dev, 0);
    return true;
}

void Attach(Source* src) {
    auto& v = S().sources;
    if (std::find(v.begin(), v.end(), src) == v.end()) v.push_back(src);
}

void Detach(Source* src) {
    auto& v = S().sources;
    v.erase(std::remove(v.begin(), v.end(), src), v.end());
}

std::vector<float> Render(int frames) {
    State& s = S();
    if (s.device || frames <= 0) return {};
    std::vector<float> out(size_t(frames) * 2);
    std::lock_guard lock(s.mutex);
    MixLocked(out.data(), frames);
    return out;
}

void SetMemorySubsystemAvailable(bool available) { S().memSubsystem = available; }
void SetMemoryDeviceAvailable(bool available) { S().memDevice = available; }

void ArmAudibleProbe() {
    std::lock_guard lock(S().mutex);
    S().probeArmed = true;
    S().audibleAt.reset();
}

std::optional<std::chrono::steady_clock::time_point> AudibleAt() {
    std::lock_guard lock(S().mutex);
    return S().audibleAt;
}

}  // namespace audio
