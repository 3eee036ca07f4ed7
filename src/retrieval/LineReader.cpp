#include "retrieval/LineReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "files/Files.h"

namespace {

bool Is_Line_End(char c) {
    return c == '\r' || c == '\n';
}

bool Is_Number_Char(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

bool Is_Separator(char c) {
    return c == '\r' || c == '\n' || c == '\t' || c == ' ' || c == ':' || c == ';';
}

// The value of one number run: its longest decimal prefix. The run is copied so that the
// conversion cannot read on into the characters behind it (a hexadecimal "0x" or an "inf").
float Run_Value(std::string_view run, bool& whole) {
    char small[128];
    std::string large;
    const char* text = small;
    if (run.size() < sizeof small) {
        std::copy(run.begin(), run.end(), small);
        small[run.size()] = 0;
    } else {
        large.assign(run);
        text = large.c_str();
    }
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    const float f = static_cast<float>(v);
    whole = static_cast<std::size_t>(end - text) == run.size() && std::isfinite(f);
    return f;
}

}  // namespace

bool Next_Text_Line(std::string_view data, std::size_t& pos, std::string_view& line) {
    if (pos >= data.size()) {
        line = {};
        return false;
    }
    const std::size_t start = pos;
    while (pos < data.size() && !Is_Line_End(data[pos])) ++pos;
    line = data.substr(start, pos - start);
    if (pos < data.size()) {
        ++pos;
        if (pos < data.size() && Is_Line_End(data[pos])) ++pos;
    }
    return true;
}

Line_Status Read_Text_Line(const std::string& context, int handle, std::string& line, std::size_t maxLength) {
    line.clear();
    const std::int64_t start = FileStore.safe_seek(handle, 0, 1);
    const std::int64_t size = FileStore.safe_size(handle);
    if (start < 0 || size < 0 || start >= size) return Line_Status::Ok;
    bool cut = false;
    bool endSeen = false;  // a CR or LF was consumed; one more byte may belong to it
    std::int64_t next = start;
    char chunk[4096];
    while (next < size) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(sizeof chunk, size - next));
        if (!FileStore.safe_read(context, chunk, 1, n, handle)) break;
        std::size_t i = 0;
        if (endSeen) {
            if (Is_Line_End(chunk[0])) ++next;
            break;
        }
        for (; i < n && !Is_Line_End(chunk[i]); ++i) {
            if (line.size() < maxLength)
                line.push_back(chunk[i]);
            else
                cut = true;
        }
        next += static_cast<std::int64_t>(i);
        if (i == n) continue;
        ++next;  // the line end itself
        endSeen = true;
        if (i + 1 < n) {
            if (Is_Line_End(chunk[i + 1])) ++next;
            break;
        }
    }
    FileStore.safe_seek(handle, next, 0);
    return cut ? Line_Status::Cut : Line_Status::Ok;
}

bool Read_Text_File(const std::string& context, const std::string& path, std::string& bytes,
                    std::size_t maxBytes, int* handleSlot) {
    bytes.clear();
    const int handle = FileStore.safe_open(context, path, "rb");
    if (handleSlot) *handleSlot = handle;
    if (handle < 0) return false;
    const std::int64_t size = FileStore.safe_size(handle);
    bool ok = size >= 0 && static_cast<std::uint64_t>(size) <= maxBytes;
    if (ok && size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        ok = FileStore.safe_read(context, bytes.data(), 1, bytes.size(), handle);
    }
    FileStore.safe_close(handle);
    if (handleSlot) *handleSlot = -1;
    if (!ok) bytes.clear();
    return ok;
}

int Parse_Number_Line(std::string& line, float* values, int capacity, Number_Line_Check* check) {
    std::replace(line.begin(), line.end(), ',', '.');
    Number_Line_Check local;
    Number_Line_Check& c = check ? *check : local;
    c = {};
    int count = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        const char ch = line[i];
        if (ch == '#') break;
        if (Is_Number_Char(ch)) {
            std::size_t j = i;
            while (j < line.size() && Is_Number_Char(line[j])) ++j;
            bool whole = false;
            const float v = Run_Value(std::string_view(line).substr(i, j - i), whole);
            if (!whole) c.Malformed = true;
            if (count < capacity)
                values[count++] = v;
            else
                c.Overflow = true;
            i = j;
        } else {
            if (!Is_Separator(ch)) {
                c.Foreign = true;
                count = 0;
            }
            ++i;
        }
    }
    return count;
}

std::vector<float> Parse_Numbers(std::string line, Number_Line_Check* check) {
    // Every number run needs at least one character and one separator or foreign character
    // between runs, so half the line length (plus one) bounds the count.
    std::vector<float> values(line.size() / 2 + 1);
    const int n = Parse_Number_Line(line, values.data(), static_cast<int>(values.size()), check);
    values.resize(static_cast<std::size_t>(n));
    return values;
}

void Replace_Number_Column(std::string& line, int column, std::string& text) {
    text += "  ";
    std::replace(line.begin(), line.end(), ',', '.');
    std::vector<std::size_t> starts;
    std::size_t i = 0;
    while (i < line.size()) {
        if (Is_Number_Char(line[i])) {
            starts.push_back(i);
            while (i < line.size() && Is_Number_Char(line[i])) ++i;
            continue;
        }
        if (line[i] == '#') return;
        ++i;
    }
    if (column < 1 || column > static_cast<int>(starts.size())) return;
    const std::size_t at = starts[static_cast<std::size_t>(column - 1)];
    const bool last = column == static_cast<int>(starts.size());
    if (line.size() < at + text.size()) line.resize(at + text.size());
    line.replace(at, text.size(), text);
    if (last) line.resize(at + text.size());
}

std::string Extract_File_Name(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    if (name.size() > 1000) name.resize(1000);
    return name;
}
