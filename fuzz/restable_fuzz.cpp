// Fuzz target for the resource table reader: any bytes, as a module or as a bare table.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/resources/restable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<res::Entry> entries;
    if (res::ParseModule(data, size, entries) == res::ParseError::None) {
        volatile uint32_t sum = 0;
        for (const res::Entry& e : entries) {
            for (char c : e.type) sum = sum + uint8_t(c);
            for (char c : e.name) sum = sum + uint8_t(c);
            if (e.size) sum = sum + e.data[0] + e.data[e.size - 1];
        }
    }
    return 0;
}
