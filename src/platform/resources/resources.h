// Resources of a module file opened as data: find / load / lock / size / free by type and
// name, as the program's windows and players expect of their platform.
//
// A module is opened by path and mapped read-only; no code of it runs. Types and names are
// matched without regard to ASCII letter case. An identifier that reads as a number is an
// integer identifier. Failures leave a system error code for GetLastError (errno for a file
// that cannot be opened: 2 when it is missing).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace res {

using HMODULE = uint32_t;  // 0: none
struct HRSRC {
    HMODULE module = 0;
    int32_t index = -1;
    explicit operator bool() const { return index >= 0; }
};
using HGLOBAL = HRSRC;

// A resource type or name: text, or an integer identifier.
struct ResId {
    bool isInteger = false;
    uint32_t id = 0;
    std::string text;
    static ResId Int(uint32_t v) { return {true, v, {}}; }
    static ResId Text(std::string s) { return {false, 0, std::move(s)}; }
    std::string Stored() const;  // the form kept in the table
};

// Error codes left by the calls below (besides errno values from opening the file).
inline constexpr uint32_t ERROR_INVALID_HANDLE = 6;
inline constexpr uint32_t ERROR_BAD_EXE_FORMAT = 193;
inline constexpr uint32_t ERROR_RESOURCE_DATA_NOT_FOUND = 1812;
inline constexpr uint32_t ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
inline constexpr uint32_t ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

HMODULE LoadLibraryEx(const std::string& path);
bool FreeLibrary(HMODULE module);
HRSRC FindResource(HMODULE module, const ResId& name, const ResId& type);
HGLOBAL LoadResource(HMODULE module, HRSRC res);
const uint8_t* LockResource(HGLOBAL res);
uint32_t SizeofResource(HMODULE module, HRSRC res);
void FreeResource(HGLOBAL res);
uint32_t GetLastError();
void SetLastError(uint32_t code);

// Number of modules open now (for checks that nothing leaks).
int OpenModuleCount();

// Convenience: the bytes of one resource of a module file, or nothing (GetLastError tells why).
std::optional<std::vector<uint8_t>> ReadResource(const std::string& path, const ResId& type, const ResId& name);

// Every resource of a module file: type, name and size (for the packer's listing and checks).
struct Listed {
    std::string type, name;
    uint32_t size;
};
std::optional<std::vector<Listed>> ListResources(const std::string& path);

}  // namespace res
