/*
 * Picks the marker file's name for an edition, cuts the file into lines and takes values out of
 * them. Read_Line moves the ByteSource on, so lines come in file order. Value_Of then works on
 * that text alone.
 */
#include "shell/EditionFile.h"

#include <cstring>

namespace edition {

namespace {

bool Is_Line_End(std::uint8_t b) {
    return b == '\r' || b == '\n';
}

}  // namespace

const char* File_Name(int edition) {
    switch (edition) {
        case 1:
            return "TELVOR.ID";
        case 2:
            return "PELVO.ID";
        default:
            return "";
    }
}

std::string Read_Line(ByteSource& source) {
    std::string line;
    auto keep = [&line](std::uint8_t b) {
        if (line.size() < MaxLine) line += static_cast<char>(b);
    };
    std::uint8_t last = 0;
    if (source.AtEnd() || !source.ReadByte(last)) return line;
    while (!Is_Line_End(last) && !source.AtEnd()) {
        keep(last);
        if (!source.ReadByte(last)) return line;
    }
    if (!Is_Line_End(last)) {
        keep(last);  // the file ended inside the line
    } else if (!source.AtEnd()) {
        std::uint8_t next = 0;
        if (source.ReadByte(next) && !Is_Line_End(next)) source.StepBack();
    }
    return line;
}

bool Value_Of(const std::string& line, const char* key, std::size_t maxChars, std::string& value) {
    const std::size_t k = std::strlen(key);
    // With the key "[RS URL]" k is 8, so the line needs 10 characters: the key, the separator at
    // index 8 and a value from index 9.
    if (line.size() < k + 2 || line.compare(0, k, key) != 0) return false;
    value = line.substr(k + 1, maxChars);
    return true;
}

}  // namespace edition
