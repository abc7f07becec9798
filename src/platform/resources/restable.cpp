/*
 * Reads and writes the resource table laid out in the header. ParseModule takes either a bare
 * table or a 64-bit little-endian ELF image. For an ELF image it walks the section headers to the
 * section named kSectionName and passes only that section's bytes to ParseTable. ParseTable turns
 * each 24-byte entry into an Entry whose views and data pointer point into the caller's buffer, so
 * that buffer must outlive the entries. BuildTable writes the same layout, appending type, name
 * and data bytes after the zeroed entry array.
 */
#include "platform/resources/restable.h"

#include <cstring>

namespace res {
namespace {

// True when [off, off+len) fits in `size` bytes; the subtraction cannot overflow, e.g. size 100,
// off 90, len 20 fails because 20 > 10.
bool In(size_t size, uint64_t off, uint64_t len) { return off <= size && len <= size - off; }

// Little-endian readers; callers must have checked that the bytes lie in the buffer.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
uint64_t U64(const uint8_t* p) { return uint64_t(U32(p)) | (uint64_t(U32(p + 4)) << 32); }

// v must already hold at+4 bytes; nothing is appended here.
void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) v[at + i] = uint8_t(x >> (8 * i));
}

}  // namespace

std::string UpperAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return r;
}

std::string IntegerName(uint32_t id) { return "#" + std::to_string(id); }

ParseError ParseTable(const uint8_t* b, size_t size, std::vector<Entry>& out) {
    out.clear();
    if (size < 16 || std::memcmp(b, kMagic, 8) != 0) return ParseError::Damaged;
    const uint32_t count = U32(b + 8);
    // Bounding by division avoids multiplying an untrusted count: a 64-byte buffer allows
    // (64-16)/24 = 2 entries.
    if (count > (size - 16) / 24) return ParseError::Damaged;
    out.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = b + 16 + size_t(i) * 24;
        const uint32_t to = U32(e), tl = U32(e + 4), no = U32(e + 8), nl = U32(e + 12), d = U32(e + 16), ds = U32(e + 20);
        // Offsets are relative to b, the table start; an empty type or name is rejected, while
        // zero-size data is allowed.
        if (!In(size, to, tl) || !In(size, no, nl) || !In(size, d, ds) || tl == 0 || nl == 0) {
            // A failure returns an empty list, never a partial one.
            out.clear();
            return ParseError::Damaged;
        }
        out.push_back({std::string_view(reinterpret_cast<const char*>(b + to), tl),
                       std::string_view(reinterpret_cast<const char*>(b + no), nl), b + d, ds});
    }
    return ParseError::None;
}

ParseError ParseModule(const uint8_t* b, size_t size, std::vector<Entry>& out) {
    out.clear();
    if (size >= 8 && std::memcmp(b, kMagic, 8) == 0) return ParseTable(b, size, out);
    // Class 2 and data 1 select ELF64 little-endian, the only form the little-endian readers below
    // can decode.
    if (size < 64 || std::memcmp(b, "\x7f" "ELF", 4) != 0 || b[4] != 2 || b[5] != 1) return ParseError::NotModule;
    const uint64_t shoff = U64(b + 0x28);
    const uint16_t shentsize = U16(b + 0x3A), shnum = U16(b + 0x3C), shstrndx = U16(b + 0x3E);
    if (shnum == 0) return ParseError::NoTable;
    // At least 64 bytes per header keeps the reads at 0x18 and 0x20 inside each header, and
    // checking the whole header array once keeps header(i) in range for every i < shnum.
    if (shentsize < 64 || shstrndx >= shnum || !In(size, shoff, uint64_t(shentsize) * shnum)) return ParseError::Damaged;
    auto header = [&](unsigned i) { return b + shoff + uint64_t(i) * shentsize; };
    const uint8_t* strh = header(shstrndx);
    const uint64_t stroff = U64(strh + 0x18), strsize = U64(strh + 0x20);
    if (!In(size, stroff, strsize)) return ParseError::Damaged;
    // Comparing the terminating NUL too means a longer name that merely starts with kSectionName
    // does not match.
    const size_t want = sizeof(kSectionName);  // with its NUL
    for (unsigned i = 0; i < shnum; ++i) {
        const uint8_t* h = header(i);
        const uint32_t nameOff = U32(h);
        if (nameOff >= strsize || strsize - nameOff < want) continue;
        if (std::memcmp(b + stroff + nameOff, kSectionName, want) != 0) continue;
        const uint64_t off = U64(h + 0x18), len = U64(h + 0x20);
        if (!In(size, off, len)) return ParseError::Damaged;
        // The first section with the name wins, and entry offsets then count from that section's
        // start.
        return ParseTable(b + off, size_t(len), out);
    }
    return ParseError::NoTable;
}

std::vector<uint8_t> BuildTable(const std::vector<PackItem>& items) {
    std::vector<uint8_t> t(16 + 24 * items.size(), 0);
    std::memcpy(t.data(), kMagic, 8);
    Put32(t, 8, uint32_t(items.size()));
    // Pads with zeros to `align`, appends the bytes and returns their start offset truncated to 32
    // bits.
    auto append = [&t](const void* p, size_t n, size_t align) {
        while (t.size() % align) t.push_back(0);
        const size_t at = t.size();
        t.insert(t.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
        return uint32_t(at);
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string type = UpperAscii(items[i].type), name = UpperAscii(items[i].name);
        const size_t e = 16 + 24 * i;
        Put32(t, e, append(type.data(), type.size(), 1));
        Put32(t, e + 4, uint32_t(type.size()));
        Put32(t, e + 8, append(name.data(), name.size(), 1));
        Put32(t, e + 12, uint32_t(name.size()));
        // Data is aligned to 8 bytes from the table start; types and names are not aligned.
        Put32(t, e + 16, append(items[i].data.data(), items[i].data.size(), 8));
        Put32(t, e + 20, uint32_t(items[i].data.size()));
    }
    return t;
}

}  // namespace res
