// Where each field of a configuration file lies, found by walking the file with the kinds of the
// field table: the walk of a whole file ends at its last byte.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "files/Configuration.h"

namespace config_test {

// Where each field lies in a stored file, found by walking the file with the fields' kinds.
inline std::vector<std::pair<std::size_t, std::size_t>> Field_Spans(const std::string& file) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t pos = 0;
    // A count the file does not hold whole reads as 0 (the walk then ends past the file's end).
    auto word = [&](std::size_t at) {
        std::int32_t v = 0;
        if (at <= file.size() && file.size() - at >= 4) std::memcpy(&v, file.data() + at, 4);
        return v;
    };
    for (const Config_Field& f : Configuration_Fields()) {
        const std::size_t start = pos;
        switch (f.Kind) {
            case Config_Kind::Bytes:
            case Config_Kind::ByteFlag:
                pos += static_cast<std::size_t>(f.Count);
                break;
            case Config_Kind::Int16:
                pos += 2u * static_cast<std::size_t>(f.Count);
                break;
            case Config_Kind::Text:
                for (int i = 0; i < f.Count; ++i) pos += 4 + static_cast<std::size_t>(word(pos));
                break;
            case Config_Kind::FloatList:
                pos += 4 + 4 * static_cast<std::size_t>(std::max(0, word(pos)));
                break;
            case Config_Kind::Filter:
                pos += 28;
                break;
            default:
                pos += 4u * static_cast<std::size_t>(f.Count);
                break;
        }
        spans.emplace_back(start, pos);
    }
    return spans;
}

}  // namespace config_test
