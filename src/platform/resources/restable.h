// Reading the resource table that the build adds to an executable.
//
// The table lives in an ELF section named ".brevan_res" (or stands alone in a file, as the
// packer writes it before it is added). Layout, all integers little-endian:
//   0  "BRVRES1\0"
//   8  u32 count
//   12 u32 reserved (0)
//   16 count entries of 6 x u32: type offset, type length, name offset, name length,
//      data offset, data size (offsets from the start of the table)
// Types and names are stored in upper case; integer identifiers are stored as "#<number>".
// The reader never trusts the bytes: every offset and count is checked against the buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace res {

inline constexpr char kSectionName[] = ".brevan_res";
inline constexpr char kMagic[8] = {'B', 'R', 'V', 'R', 'E', 'S', '1', '\0'};

struct Entry {
    std::string_view type;  // upper case
    std::string_view name;  // upper case, or "#<number>"
    const uint8_t* data = nullptr;
    uint32_t size = 0;
};

enum class ParseError { None, NotModule, NoTable, Damaged };

// Finds the table in an ELF64 image or a bare table. The entries point into `bytes`.
ParseError ParseModule(const uint8_t* bytes, size_t size, std::vector<Entry>& out);
// Parses a bare table.
ParseError ParseTable(const uint8_t* bytes, size_t size, std::vector<Entry>& out);

// Upper-cases ASCII letters; other bytes stay as they are.
std::string UpperAscii(std::string_view s);

// The stored form of an integer identifier.
std::string IntegerName(uint32_t id);

// Writes a bare table of (type, name, bytes); types and names are upper-cased here.
struct PackItem {
    std::string type;
    std::string name;
    std::vector<uint8_t> data;
};
std::vector<uint8_t> BuildTable(const std::vector<PackItem>& items);

}  // namespace res
