// Sound banks for the synthesizers: the General MIDI bank, loaded once per run and shared by
// every synthesizer, and DLS collections loaded from files.
//
// Each bank is loaded into a host synthesizer of its own that never plays; the synthesizers
// of the performances stack the loaded banks (fluid_synth_add_sfont) and take them off again
// before they are deleted, so a bank is read from disk once however many performances use it.
// (Stacking renumbers a bank inside the synthesizer that takes it; a host holding only that
// bank never has to find it by number again.)
#pragma once

#include <QString>
#include <memory>

struct _fluid_sfont_t;
struct _fluid_synth_t;
struct _fluid_hashtable_t;

namespace audio {

class Font {
public:
    Font(_fluid_hashtable_t* settings, _fluid_synth_t* host, _fluid_sfont_t* sfont, QString path)
        : settings_(settings), host_(host), sfont_(sfont), path_(std::move(path)) {}
    ~Font();  // unloads the bank with its host
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    _fluid_sfont_t* sfont() const { return sfont_; }
    const QString& path() const { return path_; }

private:
    _fluid_hashtable_t* settings_;
    _fluid_synth_t* host_;
    _fluid_sfont_t* sfont_;
    QString path_;
};

// The General MIDI bank (TimGM6mb, else the system's default GM bank), loaded at first use
// and kept for the run; nothing when no bank file can be read.
std::shared_ptr<Font> GmBank();
// How many times a General MIDI bank file has been read in this run.
int GmBankLoadCount();

// A DLS collection (or SoundFont) file; nothing when the file is missing, damaged (a chunk
// that does not fit) or cannot be read.
std::shared_ptr<Font> LoadFont(const QString& path);

// FluidSynth writes its errors and warnings to stderr; the program reports its own failures.
void SilenceSynthLogs();

}  // namespace audio
