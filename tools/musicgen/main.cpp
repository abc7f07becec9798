// The music generator: writes <out>/res/DMSEG/<RESOURCE>.mid for every piece of the piece
// table that has a resource, the three sound effects as WAV files, and <out>/files/ouvertures.txt,
// the list of the works whose piece opens with the work's own music.
//   musicgen <outdir> [--report]
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sound/piece_table.h"
#include "effects.h"
#include "opening.h"
#include "styles.h"

namespace fs = std::filesystem;

namespace {

bool Write(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream o(p, std::ios::binary | std::ios::trunc);
    o.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(o);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: musicgen <outdir> [--report]\n");
        return 2;
    }
    const bool report = argc > 2 && std::string(argv[2]) == "--report";
    const auto started = std::chrono::steady_clock::now();
    const fs::path dir = fs::path(argv[1]) / "res" / "DMSEG";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "musicgen: cannot create %s\n", dir.string().c_str());
        return 1;
    }
    size_t total = 0;
    int count = 0;
    for (const brevan::PieceRow& row : brevan::kPieceTable) {
        if (!row.resource) continue;
        double seconds = 0;
        std::vector<uint8_t> smf;
        try {
            // The row's volume text, in hundredths of a decibel, is the player's master volume.
            const double masterDb = row.volume && row.applied ? std::atof(row.volume) / 100.0 : 0.0;
            smf = mg::ComposePiece(row.piece, masterDb, &seconds);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "musicgen: %s: %s\n", row.piece, e.what());
            return 1;
        }
        if (seconds < 30 || seconds > 90) {
            std::fprintf(stderr, "musicgen: %s lasts %.1f s\n", row.piece, seconds);
            return 1;
        }
        if (!Write(dir / (std::string(row.resource) + ".mid"), smf)) {
            std::fprintf(stderr, "musicgen: cannot write %s\n", row.resource);
            return 1;
        }
        if (report) std::printf("%-24s %6.1f s %7zu bytes\n", row.resource, seconds, smf.size());
        total += smf.size();
        ++count;
    }
    for (const auto& [name, bytes] : mg::MakeEffects()) {
        if (!Write(dir / (name + ".wav"), bytes)) {
            std::fprintf(stderr, "musicgen: cannot write %s\n", name.c_str());
            return 1;
        }
        total += bytes.size();
    }
    // The list of the works that open with their own music, placed beside the program.
    const fs::path files = fs::path(argv[1]) / "files";
    fs::create_directories(files, ec);
    const std::string list = mg::OpeningsList();
    if (ec || !Write(files / "ouvertures.txt", std::vector<uint8_t>(list.begin(), list.end()))) {
        std::fprintf(stderr, "musicgen: cannot write the list of openings\n");
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("musicgen: %d pieces and 3 effects, %zu bytes, %.0f ms\n", count, total, ms);
    return 0;
}
