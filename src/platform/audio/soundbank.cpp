#include "platform/audio/soundbank.h"

#include <fluidsynth.h>

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <mutex>

#include "platform/audio/output.h"

namespace audio {
namespace {

const char* const kGmBanks[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

int g_gmLoads = 0;

void Quiet(int, const char*, void*) {}

uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Every chunk inside [begin, end) lies within it, lists included.
bool ChunksFit(const uint8_t* data, size_t begin, size_t end, int depth) {
    if (depth > 16) return false;
    size_t pos = begin;
    while (pos < end) {
        if (end - pos < 8) return false;
        const size_t len = Le32(data + pos + 4);
        if (len > end - pos - 8) return false;
        if (std::memcmp(data + pos, "LIST", 4) == 0) {
            if (len < 4 || !ChunksFit(data, pos + 12, pos + 8 + len, depth + 1)) return false;
        }
        pos += 8 + len + (len & 1);
        if (pos > end) pos = end;  // the pad byte of the last chunk may be missing
    }
    return true;
}

// A RIFF bank file (DLS or SoundFont) whose chunks are all whole: a file cut short or
// damaged is refused before the synthesizer's loaders read it.
bool WholeRiffFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    const auto* d = reinterpret_cast<const uint8_t*>(bytes.constData());
    const size_t n = size_t(bytes.size());
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0) return false;
    const size_t len = Le32(d + 4);
    if (len < 4 || len > n - 8) return false;
    return ChunksFit(d, 12, 8 + len, 0);
}

std::shared_ptr<Font> Load(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) return nullptr;
    SilenceSynthLogs();
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.midi-channels", 16);
    fluid_settings_setint(settings, "synth.polyphony", 1);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_synth_t* host = new_fluid_synth(settings);
    if (host) {
        const QByteArray native = QFile::encodeName(path);
        const int id = fluid_synth_sfload(host, native.constData(), 0);
        if (id != FLUID_FAILED) {
            if (fluid_sfont_t* sfont = fluid_synth_get_sfont_by_id(host, id)) return std::make_shared<Font>(settings, host, sfont, path);
        }
        delete_fluid_synth(host);
    }
    delete_fluid_settings(settings);
    return nullptr;
}

}  // namespace

Font::~Font() {
    std::lock_guard lock(OutputMutex());
    delete_fluid_synth(host_);  // with the bank it holds
    delete_fluid_settings(settings_);
}

void SilenceSynthLogs() {
    static const bool done = [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, Quiet, nullptr);
        return true;
    }();
    (void)done;
}

std::shared_ptr<Font> GmBank() {
    // Kept for the run once loaded (never destroyed); a failed load is tried again at the next use.
    static std::shared_ptr<Font>* bank = new std::shared_ptr<Font>;
    if (!*bank) {
        for (const char* path : kGmBanks) {
            if (!QFileInfo(QString::fromUtf8(path)).isFile()) continue;
            ++g_gmLoads;
            *bank = Load(QString::fromUtf8(path));
            if (*bank) break;
        }
    }
    return *bank;
}

int GmBankLoadCount() { return g_gmLoads; }

std::shared_ptr<Font> LoadFont(const QString& path) {
    if (!WholeRiffFile(path)) return nullptr;
    return Load(path);
}

}  // namespace audio
