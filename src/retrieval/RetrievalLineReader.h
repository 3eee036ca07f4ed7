// The line walk shared by the strict readers of retrieval texts: every line longer than three
// characters goes to the reader's Dispatch, the whole text then to its Validate, and the first
// fault is kept with its reason and the number of its line (or the last line, for a fault that
// only the end of the text shows), so that the user is told where a file is damaged.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "retrieval/LineReader.h"
#include "retrieval/RetrievalFiles.h"

template <class Reader>
class Retrieval_Line_Reader {
  public:
    explicit Retrieval_Line_Reader(std::string_view text) : text_(text) {}

    bool Run(Text_Failure& failure) {
        Reader& reader = static_cast<Reader&>(*this);
        std::string_view raw;
        bool ok = true;
        while (ok && pos_ < text_.size()) {
            ok = Next(raw);
            if (ok && raw.size() > 3) {
                line_.assign(raw);
                ok = reader.Dispatch();
            }
        }
        if (ok) ok = reader.Validate();
        if (!ok) failure = {why_, failLine_, atEnd_};
        return ok;
    }

  protected:
    // A fault of the line the reader stands on.
    bool Error(std::string_view why) {
        why_ = why;
        failLine_ = lineNo_;
        atEnd_ = false;
        return false;
    }
    // A fault that only the end of the text shows.
    bool Error_At_End(std::string_view why) {
        Error(why);
        atEnd_ = true;
        return false;
    }

    // The fault already kept is one that only the end of the text shows.
    void Fault_Shows_At_End() { atEnd_ = true; }

    // The next line; false at the end of the text or for a line beyond the limit.
    bool Next(std::string_view& line) {
        if (!Next_Text_Line(text_, pos_, line)) return Error_At_End("section ends before its last row");
        ++lineNo_;
        return line.size() <= Retrieval_Line_Limit || Error("line longer than 9999 characters");
    }

    // The values of a list line ("FR= 23.84 31.4") into list and their number into count; a
    // list longer than capacity is refused with too_long and leaves list as it was.
    bool List_Line(float* list, int capacity, std::int32_t& count, std::string_view too_long) {
        std::string text = line_.substr(3);
        Number_Line_Check check;
        const int n = Parse_Number_Line(text, values_.data(), static_cast<int>(values_.size()), &check);
        if (check.Foreign || check.Malformed) return Error("a list value that is not a number");
        if (check.Overflow || n > capacity) return Error(too_long);
        std::copy(values_.begin(), values_.begin() + n, list);
        count = n;
        return true;
    }

    // Row r of a section: the rest of the key line for the first, the next line for the others.
    bool Row_Text(int r, std::string& text) {
        if (r == 0) {
            text = line_.substr(3);
            return true;
        }
        std::string_view raw;
        if (!Next(raw)) return false;
        text.assign(raw);
        return true;
    }

    std::string line_;                 // the line the reader stands on
    std::array<float, 200> values_{};  // the numbers of the last line parsed

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::string why_;
    int lineNo_ = 0;    // lines taken so far: the number of the line the reader stands on
    int failLine_ = 0;  // the line of the fault
    bool atEnd_ = false;
};
