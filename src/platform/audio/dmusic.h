// The music layer the sound windows are written against: a root object that makes
// performances and loaders, a performance that plays one segment at a time at a master
// volume, a loader that reads segments from the program's resources and sound banks from
// files, and segments (Standard MIDI files or WAV sounds) that can be tied to a bank.
//
// Synthesis is FluidSynth's, with the General MIDI bank loaded once per run and shared; a
// DLS collection connected to a segment is stacked over it, so that its instruments replace
// the ones of the standard bank that it defines. Output goes through audio::Output (sound
// card or memory sink).
//
// Calls report failure by their result, as the original calls report an error code: a
// root object that cannot be made (no audio subsystem), a performance whose audio cannot be
// initialised (no sound card), a resource that is missing or damaged, a call on a
// performance that is not initialised or has been closed down.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace audio {
class Font;
}

namespace dmusic {

// Audio-path types of InitAudio.
inline constexpr uint32_t DMUS_APATH_SHARED_STEREOPLUSREVERB = 1;  // with reverberation
inline constexpr uint32_t DMUS_APATH_DYNAMIC_STEREO = 8;           // without
inline constexpr uint32_t DMUS_AUDIOF_ALL = 63;

// Filled in by InitAudio where the caller leaves a field unflagged.
struct AudioParams {
    uint32_t validData = 0;  // DMUS_AUDIOPARAMS_* flags of the fields that hold values
    uint32_t voices = 0;
    uint32_t sampleRate = 0;
};
inline constexpr uint32_t DMUS_AUDIOPARAMS_VOICES = 0x4;
inline constexpr uint32_t DMUS_AUDIOPARAMS_SAMPLERATE = 0x8;

// Master volume limits, in hundredths of a decibel.
inline constexpr int32_t kVolumeMin = -9600;
inline constexpr int32_t kVolumeMax = 2000;

// A DLS sound bank loaded from a file.
class Collection {
public:
    explicit Collection(std::shared_ptr<audio::Font> font) : font_(std::move(font)) {}
    const std::shared_ptr<audio::Font>& font() const { return font_; }

private:
    std::shared_ptr<audio::Font> font_;
};

class Segment {
public:
    enum class Kind { Midi, Wave };
    // Nothing when the bytes are neither a sound Standard MIDI file nor a playable WAV.
    static std::shared_ptr<Segment> FromBytes(QString name, std::vector<uint8_t> bytes);

    bool ConnectToCollection(const std::shared_ptr<Collection>& collection);
    bool SetStandardMidiFile();

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }  // the resource name it was loaded under
    double seconds() const { return seconds_; }
    bool isStandardMidiFile() const { return smf_; }
    const std::shared_ptr<Collection>& collection() const { return collection_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // A WAV segment as interleaved stereo at `rate` (made once, then kept).
    const std::vector<float>& stereo(int rate);

private:
    Segment(QString name, Kind kind, std::vector<uint8_t> bytes) : kind_(kind), name_(std::move(name)), bytes_(std::move(bytes)) {}
    Kind kind_;
    QString name_;
    std::vector<uint8_t> bytes_;
    double seconds_ = 0;
    bool smf_ = false;
    std::shared_ptr<Collection> collection_;
    int stereoRate_ = 0;
    std::vector<float> stereo_;
};

class Performance {
public:
    Performance();
    ~Performance();  // a performance let go stops and leaves the output
    Performance(const Performance&) = delete;
    Performance& operator=(const Performance&) = delete;

    // Opens the output for this performance: `pathType` DMUS_APATH_SHARED_STEREOPLUSREVERB
    // (reverberation) or DMUS_APATH_DYNAMIC_STEREO (none); `channels` MIDI channels for the
    // synthesizer. Fails without a sound card, and on a performance already initialised or
    // closed down.
    bool InitAudio(AudioParams* params, uint32_t pathType, int channels, uint32_t flags = DMUS_AUDIOF_ALL);
    bool SetMasterAutoDownload(bool on);
    // Plays `segment` once from its start, in place of what this performance was playing.
    bool PlaySegmentEx(const std::shared_ptr<Segment>& segment, uint32_t flags = 0, int64_t startTime = 0);
    // Stops `segment` at once if this performance is playing it.
    bool StopEx(const std::shared_ptr<Segment>& segment, int64_t stopTime = 0, uint32_t flags = 0);
    // Gain of 10^(v / 2000) on this performance's output only (v clamped to the limits).
    bool SetMasterVolume(int32_t hundredthsOfDecibel);
    void CloseDown();

    bool initialised() const;
    bool closedDown() const;
    int channels() const;
    int synthChannels() const;  // MIDI channels of the synthesizer, once a MIDI segment has made it
    uint32_t pathType() const;
    int32_t masterVolume() const;
    bool autoDownload() const;
    std::shared_ptr<Segment> current() const;  // the segment played last
    bool playing() const;                      // the current segment has not reached its end

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

class Loader {
public:
    // A DLS file; nothing when it is missing or cannot be read.
    std::shared_ptr<Collection> LoadCollection(const QString& file);
    // Resource `name` of type `type` (matched without regard to case) from the module file
    // `module`; nothing when the file, the resource or its content cannot be read.
    std::shared_ptr<Segment> LoadSegmentFromResource(const QString& module, const QString& name, const QString& type = QStringLiteral("DMSEG"));
};

class Root {
public:
    // Nothing when there is no audio subsystem.
    static std::unique_ptr<Root> Create();
    std::unique_ptr<Performance> DirectMusicPerformanceCreate();
    std::unique_ptr<Loader> DirectMusicLoaderCreate();
};

}  // namespace dmusic
