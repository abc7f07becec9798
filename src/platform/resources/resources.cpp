/*
 * Provides module resource access on POSIX files. LoadLibraryEx maps a file read-only, has
 * ParseModule list its entries, and files the result under a new handle in one process-wide map.
 * FindResource returns the module and the index of the first entry whose upper-cased type and name
 * match, and LoadResource and LockResource pass that pair on. LockResource's pointer lies inside
 * the mapping and stays valid until FreeLibrary erases the module and unmaps it. Error codes go to
 * a per-thread value that GetLastError reads.
 */
#include "platform/resources/resources.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/resources/restable.h"

namespace res {
namespace {

struct Module {
    void* map = nullptr;
    size_t size = 0;
    std::vector<Entry> entries;
    ~Module() {
        // An empty file is never mapped, so nothing is unmapped.
        if (map && size) munmap(map, size);
    }
};

thread_local uint32_t g_lastError = 0;
std::map<HMODULE, std::unique_ptr<Module>> g_modules;
// Handles only grow from this value, so a freed handle is never handed out again and 0 stays free
// to mean none.
HMODULE g_nextHandle = 0x10000;

Module* Get(HMODULE h) {
    auto it = g_modules.find(h);
    return it == g_modules.end() ? nullptr : it->second.get();
}

}  // namespace

std::string ResId::Stored() const { return isInteger ? IntegerName(id) : UpperAscii(text); }

uint32_t GetLastError() { return g_lastError; }
void SetLastError(uint32_t code) { g_lastError = code; }
int OpenModuleCount() { return int(g_modules.size()); }

HMODULE LoadLibraryEx(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetLastError(uint32_t(errno));
        return 0;
    }
    auto m = std::make_unique<Module>();
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // A folder reports 5 whatever errno holds.
        SetLastError(S_ISDIR(st.st_mode) ? 5u : uint32_t(errno));  // a folder: access denied
        ::close(fd);
        return 0;
    }
    m->size = size_t(st.st_size);
    if (m->size > 0) {
        m->map = mmap(nullptr, m->size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (m->map == MAP_FAILED) {
            m->map = nullptr;
            SetLastError(uint32_t(errno));
            ::close(fd);
            return 0;
        }
    }
    ::close(fd);
    const ParseError e = ParseModule(static_cast<const uint8_t*>(m->map), m->size, m->entries);
    if (e == ParseError::NotModule || e == ParseError::Damaged) {
        // Returning here drops m, whose destructor unmaps the file.
        SetLastError(ERROR_BAD_EXE_FORMAT);
        return 0;
    }
    // A module without a resource table opens; its lookups find nothing.
    const HMODULE h = g_nextHandle++;
    g_modules.emplace(h, std::move(m));
    return h;
}

bool FreeLibrary(HMODULE module) {
    if (g_modules.erase(module) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    return true;
}

HRSRC FindResource(HMODULE module, const ResId& name, const ResId& type) {
    Module* m = Get(module);
    if (!m) {
        SetLastError(ERROR_INVALID_HANDLE);
        return {};
    }
    const std::string t = type.Stored(), n = name.Stored();
    bool typeSeen = false;
    for (size_t i = 0; i < m->entries.size(); ++i) {
        // Each lookup upper-cases every entry again and scans the table in order, so for a
        // duplicate type and name the first entry wins.
        if (UpperAscii(m->entries[i].type) != t) continue;
        typeSeen = true;
        if (UpperAscii(m->entries[i].name) == n) return {module, int32_t(i)};
    }
    // A type that is present without that name reports 1814; an absent type reports 1813.
    SetLastError(typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return {};
}

HGLOBAL LoadResource(HMODULE module, HRSRC r) {
    Module* m = Get(module);
    // The resource handle must belong to the module given.
    if (!m || r.module != module || r.index < 0 || size_t(r.index) >= m->entries.size()) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return {};
    }
    return r;
}

const uint8_t* LockResource(HGLOBAL r) {
    Module* m = Get(r.module);
    if (!m || r.index < 0 || size_t(r.index) >= m->entries.size()) return nullptr;
    return m->entries[size_t(r.index)].data;
}

uint32_t SizeofResource(HMODULE module, HRSRC r) {
    Module* m = Get(module);
    if (!m || r.module != module || r.index < 0 || size_t(r.index) >= m->entries.size()) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return 0;
    }
    return m->entries[size_t(r.index)].size;
}

void FreeResource(HGLOBAL) {}

std::optional<std::vector<uint8_t>> ReadResource(const std::string& path, const ResId& type, const ResId& name) {
    const HMODULE h = LoadLibraryEx(path);
    if (!h) return std::nullopt;
    std::optional<std::vector<uint8_t>> out;
    if (HRSRC r = FindResource(h, name, type)) {
        if (HGLOBAL g = LoadResource(h, r)) {
            const uint8_t* p = LockResource(g);
            // The bytes are copied before FreeLibrary, because the locked pointer dies with the
            // mapping.
            out.emplace(p, p + SizeofResource(h, r));
            FreeResource(g);
        }
    }
    // FreeLibrary can set its own code, so the lookup's code is saved and put back.
    const uint32_t err = GetLastError();
    FreeLibrary(h);
    SetLastError(err);
    return out;
}

std::optional<std::vector<Listed>> ListResources(const std::string& path) {
    const HMODULE h = LoadLibraryEx(path);
    if (!h) return std::nullopt;
    std::vector<Listed> out;
    // Get cannot fail on a handle just opened, and the names are copied out before the mapping
    // goes away.
    for (const Entry& e : Get(h)->entries) out.push_back({std::string(e.type), std::string(e.name), e.size});
    FreeLibrary(h);
    return out;
}

}  // namespace res
