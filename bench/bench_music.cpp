// The music player and the sound layer: from the press of Command_play to the first sound
// handed to the output, the first request of a run, and the rendering speed of a symphony
// (a generated one and the program's own) beside FluidSynth's own command-line renderer.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>

#include "bench_music_fixture.h"
#include "platform/audio/dmusic.h"
#include "platform/audio/output.h"
#include "platform/audio/wavefile.h"
#include "platform/forms/form.h"
#include "platform/resources/resources.h"
#include "shell/form_parametre.h"
#include "sound/form_bruitage.h"
#include "sound/form_music.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace bench_music;

constexpr int kBars = 30;  // a minute of music
const char* const kBank = "/usr/share/sounds/sf2/TimGM6mb.sf2";

void Request(const char* name) {
    Form_music->Label_titre.setCaption(name);
    Form_music->Command_play.setValue(true);
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// Renders 512-frame blocks into memory, as the sound card asks for them, until the first
// non-silent sample; the time from `pressed` to that sample.
double MemoryFirstSound(Clock::time_point pressed) {
    for (int i = 0; i < 400 && !audio::AudibleAt(); ++i) audio::Render(audio::kDeviceBlockFrames);
    return audio::AudibleAt() ? Seconds(*audio::AudibleAt() - pressed) : -1;
}

void Fresh() {
    UnloadAllForms();
    Form_music_etat() = MusicPlayerState{};
}

// Press to first sound, the General MIDI bank already loaded, output in memory.
void BM_MusicPressToFirstSound(benchmark::State& state) {
    Folder folder(SymphonyMidi(kBars), BeepWav());
    audio::UseMemoryOutput();
    Fresh();
    Form_parametre->Option_reverb[0].setValue(true);
    Request("beethoven_sy51");
    audio::Render(audio::kDeviceBlockFrames);  // the bank is loaded now
    for (auto _ : state) {
        audio::ArmAudibleProbe();
        const auto pressed = Clock::now();
        Request("beethoven_sy51");
        const double t = MemoryFirstSound(pressed);
        if (t < 0) state.SkipWithError("no sound");
        state.SetIterationTime(t);
    }
    Fresh();
}
BENCHMARK(BM_MusicPressToFirstSound)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same through SDL to a sound card that takes 512-frame blocks in real time (SDL's
// dummy driver, accepted for the measure): the wait for the card's next block included.
// Each press comes at a random moment of the card's 11.6 ms period, as a user's would.
void BM_MusicPressToFirstSoundDevice(benchmark::State& state) {
    Folder folder(SymphonyMidi(kBars), BeepWav());
    qputenv("SDL_AUDIODRIVER", "dummy");
    audio::UseDeviceOutput();
    audio::AcceptSilentDrivers(true);
    Fresh();
    Form_parametre->Option_reverb[0].setValue(true);
    Request("beethoven_sy51");
    if (!Form_music.IsLoaded()) state.SkipWithError("no SDL audio");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::mt19937 random(1);
    std::uniform_int_distribution<int> phase(0, 1000000 * audio::kDeviceBlockFrames / audio::kOutputRate);
    for (auto _ : state) {
        if (state.error_occurred()) break;
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
        state.ResumeTiming();
        audio::ArmAudibleProbe();
        const auto pressed = Clock::now();
        Request("beethoven_sy51");
        for (int i = 0; i < 1000 && !audio::AudibleAt(); ++i) std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (!audio::AudibleAt()) {
            state.SkipWithError("no sound");
            break;
        }
        state.SetIterationTime(Seconds(*audio::AudibleAt() - pressed));
    }
    Fresh();
    audio::AcceptSilentDrivers(false);
    audio::UseMemoryOutput();
    qunsetenv("SDL_AUDIODRIVER");
}
BENCHMARK(BM_MusicPressToFirstSoundDevice)->UseManualTime()->Unit(benchmark::kMillisecond);

// The page-turn effect, press to first sound, output in memory.
void BM_AudioEffectPressToFirstSound(benchmark::State& state) {
    Folder folder(SymphonyMidi(1), BeepWav());
    audio::UseMemoryOutput();
    Fresh();
    Form_bruitage.Load();
    for (auto _ : state) {
        audio::ArmAudibleProbe();
        const auto pressed = Clock::now();
        Form_bruitage->Command_page.setValue(true);
        state.SetIterationTime(MemoryFirstSound(pressed));
    }
    Fresh();
}
BENCHMARK(BM_AudioEffectPressToFirstSound)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---- the first request of a run: measured in a fresh process ----

// Runs in the child only (registered when the variable is set): one request, cold.
void BM_MusicFirstRequestChild(benchmark::State& state) {
    Folder folder(SymphonyMidi(kBars), BeepWav());
    audio::UseMemoryOutput();
    for (auto _ : state) {
        audio::ArmAudibleProbe();
        const auto pressed = Clock::now();
        Request("beethoven_sy51");
        const double t = MemoryFirstSound(pressed);
        state.SetIterationTime(t);
        state.counters["first_sound_ms"] = t * 1000;
    }
    Fresh();
}
const bool kChildRegistered = [] {
    if (std::getenv("BREVAN_BENCH_FIRST_REQUEST"))
        benchmark::RegisterBenchmark("BM_MusicFirstRequestChild", BM_MusicFirstRequestChild)->Iterations(1)->UseManualTime();
    return true;
}();

// Runs `argv` and waits; the child's CPU seconds, or -1.
double RunChild(const std::vector<std::string>& args, QByteArray* output, bool search = false) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipefd[2];
    if (pipe(pipefd) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, pipefd[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&fa, pipefd[0]);
    pid_t pid;
    const int rc = search ? posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ) : posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(pipefd[1]);
    if (rc != 0) {
        close(pipefd[0]);
        return -1;
    }
    char buf[4096];
    ssize_t n;
    while ((n = read(pipefd[0], buf, sizeof buf)) > 0)
        if (output) output->append(buf, int(n));
    close(pipefd[0]);
    int status = 0;
    rusage ru{};
    if (wait4(pid, &status, 0, &ru) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

void BM_MusicFirstRequestOfRun(benchmark::State& state) {
    qputenv("BREVAN_BENCH_FIRST_REQUEST", "1");
    const std::string self = QFile::symLinkTarget("/proc/self/exe").toStdString();
    for (auto _ : state) {
        QByteArray out;
        if (RunChild({self, "--benchmark_filter=^BM_MusicFirstRequestChild/", "--benchmark_format=json"}, &out) < 0) {
            state.SkipWithError("the child failed");
            break;
        }
        const auto m = QRegularExpression("\"first_sound_ms\": ([0-9.eE+-]+)").match(QString::fromUtf8(out));
        if (!m.hasMatch()) {
            state.SkipWithError("no figure from the child");
            break;
        }
        state.SetIterationTime(m.captured(1).toDouble() / 1000);
    }
    qunsetenv("BREVAN_BENCH_FIRST_REQUEST");
}
BENCHMARK(BM_MusicFirstRequestOfRun)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// ---- rendering speed ----

// The symphony rendered: 0, the generated minute above; 1, the program's own "beethoven_sy51"
// from the built executable beside the benchmarks. Nothing when it cannot be read.
Bytes Symphony(int which) {
    if (which == 0) return SymphonyMidi(kBars);
    const QString exe = QCoreApplication::applicationDirPath() + "/brevan";
    auto bytes = res::ReadResource(exe.toStdString(), res::ResId::Text("DMSEG"), res::ResId::Text("BEETHOVEN_SY51"));
    return bytes ? *bytes : Bytes{};
}

// Seconds of audio per CPU second: a symphony through a performance of the sound layer
// (reverberation on, 128 channels), in the sound card's 512-frame blocks.
void BM_MusicRenderSpeed(benchmark::State& state) {
    audio::UseMemoryOutput();
    auto segment = dmusic::Segment::FromBytes("symphony", Symphony(int(state.range(0))));
    if (!segment) {
        state.SkipWithError("no symphony");
        return;
    }
    const double length = segment->seconds();
    const int blocks = int(std::ceil(length * audio::kOutputRate / audio::kDeviceBlockFrames));
    std::vector<float> last;
    double cpu = 0;
    for (auto _ : state) {
        dmusic::Performance p;
        p.InitAudio(nullptr, dmusic::DMUS_APATH_SHARED_STEREOPLUSREVERB, 128);
        p.PlaySegmentEx(segment);
        const double c0 = CpuSeconds();
        for (int i = 0; i < blocks; ++i) {
            auto b = audio::Render(audio::kDeviceBlockFrames);
            if (i == blocks / 2) last = std::move(b);
        }
        cpu += CpuSeconds() - c0;
    }
    state.counters["x_realtime"] = length * double(state.iterations()) / cpu;
    state.counters["audio_s"] = length;
}
BENCHMARK(BM_MusicRenderSpeed)->ArgName("program_piece")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// FluidSynth's command-line renderer (package "fluidsynth") on the same file and bank:
// "fluidsynth -ni -F out.wav bank file.mid", its CPU time taken from the child process.
// Arguments: the symphony (as above), and 1 to turn chorus off too, as the layer has it.
void BM_FluidsynthCliRenderSpeed(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string mid = (dir.path() + "/symphony.mid").toStdString(), wav = (dir.path() + "/out.wav").toStdString();
    const Bytes smf = Symphony(int(state.range(0)));
    if (!dmusic::Segment::FromBytes("symphony", smf)) {
        state.SkipWithError("no symphony");
        return;
    }
    {
        QFile f(QString::fromStdString(mid));
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(smf.data()), qint64(smf.size()));
    }
    std::vector<std::string> args = {"fluidsynth", "-ni"};
    if (state.range(1)) args.insert(args.end(), {"-C", "0"});
    args.insert(args.end(), {"-F", wav, kBank, mid});
    double cpu = 0, length = 0;
    for (auto _ : state) {
        const double c = RunChild(args, nullptr, true);
        if (c < 0) {
            state.SkipWithError("fluidsynth could not be run");
            break;
        }
        cpu += c;
        // It renders on past the end of the piece: its own output says how much audio it made.
        QFile out(QString::fromStdString(wav));
        out.open(QIODevice::ReadOnly);
        const QByteArray bytes = out.readAll();
        const auto w = audio::DecodeWave(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        length = w ? double(w->frames()) / w->rate : 0;
    }
    if (cpu > 0) state.counters["x_realtime"] = length * double(state.iterations()) / cpu;
    state.counters["audio_s"] = length;
}
BENCHMARK(BM_FluidsynthCliRenderSpeed)->ArgNames({"program_piece", "chorus_off"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
