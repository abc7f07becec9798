#include "platform/audio/dmusic.h"

#include <fluidsynth.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/midifile.h"
#include "platform/audio/output.h"
#include "platform/audio/soundbank.h"
#include "platform/audio/wavefile.h"
#include "platform/resources/resources.h"

namespace dmusic {
namespace {

// Reverb send given to every MIDI channel when a piece starts, as GS and XG synthesizers do;
// a piece's own controller 91 events change it.
constexpr int kDefaultReverbSend = 40;
constexpr int kPolyphony = 256;
// FluidSynth's default gain (0.2) leaves a symphony at -1000 about 40 dB below full scale;
// twice that keeps ample headroom for the densest pieces.
constexpr double kSynthGain = 0.4;
// Below this (-120 dBFS) a synthesizer whose piece is over counts as quiet and rests.
constexpr float kRestLevel = 1e-6f;

}  // namespace

// ---- Segment ----

std::shared_ptr<Segment> Segment::FromBytes(QString name, std::vector<uint8_t> bytes) {
    if (auto midi = audio::CheckStandardMidiFile(bytes.data(), bytes.size())) {
        std::shared_ptr<Segment> s(new Segment(std::move(name), Kind::Midi, std::move(bytes)));
        s->seconds_ = midi->seconds;
        return s;
    }
    if (auto wave = audio::DecodeWave(bytes.data(), bytes.size())) {
        std::shared_ptr<Segment> s(new Segment(std::move(name), Kind::Wave, std::move(bytes)));
        s->seconds_ = double(wave->frames()) / wave->rate;
        return s;
    }
    return nullptr;
}

bool Segment::ConnectToCollection(const std::shared_ptr<Collection>& collection) {
    if (!collection || !collection->font()) return false;
    collection_ = collection;
    return true;
}

bool Segment::SetStandardMidiFile() {
    smf_ = true;
    return true;
}

const std::vector<float>& Segment::stereo(int rate) {
    if (kind_ == Kind::Wave && stereoRate_ != rate) {
        if (auto wave = audio::DecodeWave(bytes_.data(), bytes_.size())) stereo_ = audio::ToStereo(*wave, rate);
        stereoRate_ = rate;
    }
    return stereo_;
}

// ---- Performance ----

struct Performance::Impl : audio::Source {
    bool initialised = false;
    bool closed = false;
    bool autoDownload = false;
    int channels = 0;
    uint32_t pathType = 0;
    int32_t volume = 0;
    float gain = 1.0f;

    // Synthesis, made at the first MIDI segment.
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    std::vector<std::shared_ptr<audio::Font>> stacked;  // banks on the synthesizer, GM first
    // Banks taken off the synthesizer, kept until it goes: the voices that it has just
    // silenced still hold their samples until it renders again.
    std::vector<std::shared_ptr<audio::Font>> retired;
    bool synthSilent = true;  // nothing to render until the next MIDI segment
    int64_t midiFrames = 0;   // frames rendered since the MIDI segment started
    int64_t midiEnd = 0;      // its length in frames

    // The WAV voice.
    std::shared_ptr<Segment> wave;
    size_t wavePos = 0;

    std::shared_ptr<Segment> current;
    std::vector<float> scratch;

    ~Impl() override { CloseDown(); }

    // ---- on the mixer's thread, with the output mutex held ----
    void MixInto(float* out, int frames) override {
        if (synth && !synthSilent) {
            scratch.resize(size_t(frames) * 2);
            fluid_synth_write_float(synth, frames, scratch.data(), 0, 2, scratch.data(), 1, 2);
            bool any = false;
            for (int i = 0; i < frames * 2; ++i) {
                out[i] += gain * scratch[i];
                any = any || std::fabs(scratch[i]) > kRestLevel;
            }
            midiFrames += frames;
            // Once the piece is over and the last tail has died away, the synthesizer rests.
            if (!any && midiFrames >= midiEnd && fluid_synth_get_active_voice_count(synth) == 0) synthSilent = true;
        }
        if (wave) {
            const std::vector<float>& pcm = wave->stereo(audio::kOutputRate);
            const size_t total = pcm.size() / 2;
            const size_t n = std::min(size_t(frames), total - std::min(wavePos, total));
            for (size_t i = 0; i < n * 2; ++i) out[i] += gain * pcm[wavePos * 2 + i];
            wavePos += n;
            if (wavePos >= total) wave.reset();
        }
    }

    // With the output mutex held.
    void StopLocked() {
        if (player) {
            fluid_player_stop(player);
            delete_fluid_player(player);
            player = nullptr;
        }
        if (synth) fluid_synth_system_reset(synth);  // every voice off, reverb emptied
        synthSilent = true;
        wave.reset();
    }

    bool IsPlaying() const {
        if (wave) return true;
        return player && midiFrames < midiEnd;
    }

    // Outside the output mutex: loading the bank may take a while.
    bool EnsureSynth() {
        if (synth) return true;
        auto gm = audio::GmBank();
        if (!gm) return false;
        audio::SilenceSynthLogs();
        fluid_settings_t* s = new_fluid_settings();
        fluid_settings_setnum(s, "synth.sample-rate", audio::kOutputRate);
        fluid_settings_setint(s, "synth.midi-channels", std::clamp(channels, 16, 256));
        fluid_settings_setint(s, "synth.polyphony", kPolyphony);
        fluid_settings_setnum(s, "synth.gain", kSynthGain);
        fluid_settings_setint(s, "synth.reverb.active", pathType == DMUS_APATH_SHARED_STEREOPLUSREVERB ? 1 : 0);
        fluid_settings_setint(s, "synth.chorus.active", 0);
        fluid_settings_setint(s, "synth.threadsafe-api", 0);  // every call is made under the output mutex
        fluid_settings_setstr(s, "player.timing-source", "sample");
        fluid_settings_setint(s, "player.reset-synth", 0);  // the performance resets it itself
        fluid_synth_t* sy = new_fluid_synth(s);
        if (!sy) {
            delete_fluid_settings(s);
            return false;
        }
        fluid_synth_add_sfont(sy, gm->sfont());
        std::lock_guard lock(audio::OutputMutex());
        settings = s;
        synth = sy;
        stacked.push_back(std::move(gm));
        return true;
    }

    // With the output mutex held: the segment's collection on top of the GM bank, or none.
    void StackFor(const Segment& seg) {
        const std::shared_ptr<audio::Font> want = seg.collection() ? seg.collection()->font() : nullptr;
        while (stacked.size() > 1 && stacked.back() != want) {
            fluid_synth_remove_sfont(synth, stacked.back()->sfont());
            retired.push_back(std::move(stacked.back()));
            stacked.pop_back();
        }
        if (want && stacked.back() != want) {
            fluid_synth_add_sfont(synth, want->sfont());
            stacked.push_back(want);
        }
    }

    bool Play(const std::shared_ptr<Segment>& seg) {
        if (seg->kind() == Segment::Kind::Wave) {
            seg->stereo(audio::kOutputRate);  // converted before the mixer may see it
            std::lock_guard lock(audio::OutputMutex());
            StopLocked();
            wave = seg;
            wavePos = 0;
            current = seg;
            return true;
        }
        if (!EnsureSynth()) return false;
        std::lock_guard lock(audio::OutputMutex());
        StopLocked();
        StackFor(*seg);
        const int n = fluid_synth_count_midi_channels(synth);
        for (int ch = 0; ch < n; ++ch) fluid_synth_cc(synth, ch, 91, kDefaultReverbSend);
        player = new_fluid_player(synth);
        if (!player) return false;
        if (fluid_player_add_mem(player, seg->bytes().data(), seg->bytes().size()) != FLUID_OK || fluid_player_play(player) != FLUID_OK) {
            delete_fluid_player(player);
            player = nullptr;
            return false;
        }
        synthSilent = false;
        midiFrames = 0;
        midiEnd = int64_t(std::ceil(seg->seconds() * audio::kOutputRate));
        current = seg;
        return true;
    }

    void CloseDown() {
        fluid_synth_t* sy = nullptr;
        fluid_settings_t* st = nullptr;
        std::vector<std::shared_ptr<audio::Font>> banks, retiredBanks;
        {
            std::lock_guard lock(audio::OutputMutex());
            StopLocked();
            audio::Detach(this);
            initialised = false;
            closed = true;
            sy = std::exchange(synth, nullptr);
            st = std::exchange(settings, nullptr);
            banks.swap(stacked);
            retiredBanks.swap(retired);
        }
        // Off the output now: the banks come off before the synthesizer goes, so that it
        // does not free what the host holds.
        if (sy) {
            for (auto it = banks.rbegin(); it != banks.rend(); ++it) fluid_synth_remove_sfont(sy, (*it)->sfont());
            delete_fluid_synth(sy);
        }
        if (st) delete_fluid_settings(st);
    }
};

Performance::Performance() : d_(std::make_unique<Impl>()) {}
Performance::~Performance() = default;

bool Performance::InitAudio(AudioParams* params, uint32_t pathType, int channels, uint32_t) {
    if (d_->initialised || d_->closed || channels <= 0) return false;
    if (pathType != DMUS_APATH_SHARED_STEREOPLUSREVERB && pathType != DMUS_APATH_DYNAMIC_STEREO) return false;
    if (!audio::OpenDevice()) return false;
    if (params) {
        if (!(params->validData & DMUS_AUDIOPARAMS_SAMPLERATE)) params->sampleRate = audio::kOutputRate;
        if (!(params->validData & DMUS_AUDIOPARAMS_VOICES)) params->voices = kPolyphony;
        params->validData |= DMUS_AUDIOPARAMS_SAMPLERATE | DMUS_AUDIOPARAMS_VOICES;
    }
    std::lock_guard lock(audio::OutputMutex());
    d_->channels = channels;
    d_->pathType = pathType;
    d_->initialised = true;
    audio::Attach(d_.get());
    return true;
}

bool Performance::SetMasterAutoDownload(bool on) {
    if (!d_->initialised) return false;
    d_->autoDownload = on;
    return true;
}

bool Performance::PlaySegmentEx(const std::shared_ptr<Segment>& segment, uint32_t, int64_t) {
    if (!d_->initialised || !segment) return false;
    return d_->Play(segment);
}

bool Performance::StopEx(const std::shared_ptr<Segment>& segment, int64_t, uint32_t) {
    if (!d_->initialised) return false;
    std::lock_guard lock(audio::OutputMutex());
    if (segment && d_->current == segment) d_->StopLocked();
    return true;
}

bool Performance::SetMasterVolume(int32_t v) {
    if (!d_->initialised) return false;
    v = std::clamp(v, kVolumeMin, kVolumeMax);
    std::lock_guard lock(audio::OutputMutex());
    d_->volume = v;
    d_->gain = float(std::pow(10.0, v / 2000.0));
    return true;
}

void Performance::CloseDown() { d_->CloseDown(); }

bool Performance::initialised() const { return d_->initialised; }
bool Performance::closedDown() const { return d_->closed; }
int Performance::channels() const { return d_->channels; }
int Performance::synthChannels() const {
    std::lock_guard lock(audio::OutputMutex());
    return d_->synth ? fluid_synth_count_midi_channels(d_->synth) : 0;
}
uint32_t Performance::pathType() const { return d_->pathType; }
int32_t Performance::masterVolume() const { return d_->volume; }
bool Performance::autoDownload() const { return d_->autoDownload; }
std::shared_ptr<Segment> Performance::current() const { return d_->current; }

bool Performance::playing() const {
    std::lock_guard lock(audio::OutputMutex());
    return d_->IsPlaying();
}

// ---- Loader ----

std::shared_ptr<Collection> Loader::LoadCollection(const QString& file) {
    auto font = audio::LoadFont(file);
    if (!font) return nullptr;
    return std::make_shared<Collection>(std::move(font));
}

std::shared_ptr<Segment> Loader::LoadSegmentFromResource(const QString& module, const QString& name, const QString& type) {
    auto bytes = res::ReadResource(QFile::encodeName(module).toStdString(), res::ResId::Text(type.toStdString()), res::ResId::Text(name.toStdString()));
    if (!bytes) return nullptr;
    return Segment::FromBytes(name, std::move(*bytes));
}

// ---- Root ----

std::unique_ptr<Root> Root::Create() {
    if (!audio::OpenSubsystem()) return nullptr;
    return std::make_unique<Root>();
}

std::unique_ptr<Performance> Root::DirectMusicPerformanceCreate() { return std::make_unique<Performance>(); }
std::unique_ptr<Loader> Root::DirectMusicLoaderCreate() { return std::make_unique<Loader>(); }

}  // namespace dmusic
