// The resource packer.
//   respack pack <table-out> <folder>...   packs every <folder>/<TYPE>/<NAME>.<ext> file
//   respack list <module-or-table>          lists type, name and size of each resource
// A name made only of digits becomes an integer identifier. Later folders override earlier
// ones for the same type and name. The output is sorted, so the same input gives the same bytes.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/resources/resources.h"
#include "platform/resources/restable.h"

namespace fs = std::filesystem;

static int Pack(const std::string& out, int nfolders, char** folders) {
    std::map<std::pair<std::string, std::string>, fs::path> files;
    for (int i = 0; i < nfolders; ++i) {
        const fs::path root(folders[i]);
        if (!fs::is_directory(root)) {
            std::fprintf(stderr, "respack: %s is not a folder\n", folders[i]);
            return 1;
        }
        for (const auto& typeDir : fs::directory_iterator(root)) {
            if (!typeDir.is_directory()) continue;
            for (const auto& f : fs::directory_iterator(typeDir.path())) {
                if (!f.is_regular_file()) continue;
                std::string name = f.path().stem().string();
                if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    name = res::IntegerName(uint32_t(std::stoul(name)));
                files[{res::UpperAscii(typeDir.path().filename().string()), res::UpperAscii(name)}] = f.path();
            }
        }
    }
    std::vector<res::PackItem> items;
    for (const auto& [key, path] : files) {
        std::ifstream in(path, std::ios::binary);
        items.push_back({key.first, key.second, std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {})});
    }
    const std::vector<uint8_t> table = res::BuildTable(items);
    const std::string tmp = out + ".tmp";
    {
        std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(table.data()), std::streamsize(table.size()));
        if (!o) {
            std::fprintf(stderr, "respack: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    fs::rename(tmp, out);
    std::printf("respack: %zu resources, %zu bytes\n", items.size(), table.size());
    return 0;
}

static int List(const std::string& file) {
    const auto listed = res::ListResources(file);
    if (!listed) {
        std::fprintf(stderr, "respack: cannot read resources of %s (error %u)\n", file.c_str(), res::GetLastError());
        return 1;
    }
    for (const auto& l : *listed) std::printf("%s\t%s\t%u\n", l.type.c_str(), l.name.c_str(), l.size);
    return 0;
}

int main(int argc, char** argv) {
    const std::string verb = argc > 1 ? argv[1] : "";
    if (verb == "pack" && argc >= 4) return Pack(argv[2], argc - 3, argv + 3);
    if (verb == "list" && argc == 3) return List(argv[2]);
    std::fprintf(stderr, "usage: respack pack <table-out> <folder>... | respack list <file>\n");
    return 2;
}
