// The Tmr text: "RT=", "FR=", "AG=" and the sections "OS=", "TL=", "TQ=" with one row per angle
// and frequency, angles outermost. A file overwrites only what it names, so it is read into a
// copy of the table and taken over only when the table it leaves is complete and consistent.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "retrieval/LineReader.h"
#include "retrieval/RetrievalFiles.h"
#include "retrieval/RetrievalLineReader.h"

namespace {

// Working copy of the Tmr fields of a Retrieval_Set. The arrays have the same bounds as the set's,
// so Copy_From and Copy_To can move them whole; a new Tmr field has to be added to all three.
struct Tmr_Table {
    std::int32_t RetType, NFreq, NAng;
    float Freq[rs::TmrMaxFreq];
    float Ang[rs::TmrMaxAng];
    float Offset[rs::TmrPairs];
    float Lin[3][rs::TmrPairs];
    float Quad[3][rs::TmrPairs];
};

void Copy_From(Tmr_Table& t, const Retrieval_Set& s) {
    t.RetType = s.TmrRetType;
    t.NFreq = s.TmrNFreq;
    t.NAng = s.TmrNAng;
    // Whole arrays are copied, not just the counts in use, so whatever the text does not name goes
    // back to the set unchanged.
    std::copy(std::begin(s.TmrFreq), std::end(s.TmrFreq), t.Freq);
    std::copy(std::begin(s.TmrAng), std::end(s.TmrAng), t.Ang);
    std::copy(s.TmrOffset, s.TmrOffset + rs::TmrPairs, t.Offset);
    for (int i = 0; i < 3; ++i) {
        std::copy(std::begin(s.TmrLin[i]), std::end(s.TmrLin[i]), t.Lin[i]);
        std::copy(std::begin(s.TmrQuad[i]), std::end(s.TmrQuad[i]), t.Quad[i]);
    }
}

void Copy_To(Retrieval_Set& s, const Tmr_Table& t) {
    s.TmrRetType = t.RetType;
    s.TmrNFreq = t.NFreq;
    s.TmrNAng = t.NAng;
    std::copy(std::begin(t.Freq), std::end(t.Freq), s.TmrFreq);
    std::copy(std::begin(t.Ang), std::end(t.Ang), s.TmrAng);
    std::copy(std::begin(t.Offset), std::end(t.Offset), s.TmrOffset);
    for (int i = 0; i < 3; ++i) {
        std::copy(std::begin(t.Lin[i]), std::end(t.Lin[i]), s.TmrLin[i]);
        std::copy(std::begin(t.Quad[i]), std::end(t.Quad[i]), s.TmrQuad[i]);
    }
}

// The order must match the keys array in Dispatch; the values also index dims_.
enum Section { S_OS, S_TL, S_TQ, S_Count };

// Reads the text line by line into the table. The base is given this class as its parameter and is
// a friend, so that it can reach the private Dispatch and Validate.
class Tmr_Reader : public Retrieval_Line_Reader<Tmr_Reader> {
  public:
    Tmr_Reader(Tmr_Table& t, std::string_view text) : Retrieval_Line_Reader(text), t_(t) {}

  private:
    friend class Retrieval_Line_Reader<Tmr_Reader>;

    // A line shorter than three characters simply compares unequal.
    bool Starts(const char* key) const { return line_.compare(0, 3, key) == 0; }

    bool Dispatch() {
        if (Starts("RT=")) return Type_Line();
        if (Starts("FR=")) return Tmr_List_Line(t_.Freq, rs::TmrMaxFreq, t_.NFreq);
        if (Starts("AG=")) return Tmr_List_Line(t_.Ang, rs::TmrMaxAng, t_.NAng);
        static constexpr const char* keys[S_Count] = {"OS=", "TL=", "TQ="};
        for (int k = 0; k < S_Count; ++k)
            if (Starts(keys[k])) return Section_Rows(static_cast<Section>(k));
        // Lines with other keys are skipped without an error.
        return true;
    }

    bool Type_Line() {
        const char* text = line_.c_str() + 3;
        char* end = nullptr;
        // strtol reports a range error through errno only and does not clear it on success, so it
        // must be reset first.
        errno = 0;
        const long v = std::strtol(text, &end, 10);
        while (*end == ' ' || *end == '\t') ++end;
        // After the number only blanks and a # remark may follow: "RT=1 # x" passes, while "RT=",
        // "RT=1x" and "RT=1.5" fail.
        if (end == text || errno != 0 || (*end != 0 && *end != '#') || v < -128 || v > 127)
            return Error("Tmr retrieval type is not a number");
        t_.RetType = static_cast<std::int32_t>(v);
        return true;
    }

    // The pair limit is tested after either list, since they may come in any order. The other
    // count is the one in force at that moment, which may still be the set's own. Section_Rows
    // relies on this limit to stay inside the arrays.
    bool Tmr_List_Line(float* list, int capacity, std::int32_t& count) {
        return List_Line(list, capacity, count, "a Tmr list with more values than its table holds") &&
               (t_.NFreq * t_.NAng <= rs::TmrPairs || Error("more than 1000 Tmr angle-frequency pairs"));
    }

    bool Section_Rows(Section k) {
        const int n = t_.NFreq * t_.NAng;
        // Without both lists the section is not recorded, and Validate later sees it as not read.
        if (n == 0) return true;
        if (dims_[k][0] != 0) return Error("Tmr section given twice");
        // Keeps the list sizes this section was read for, so that Validate can notice a list that
        // changed its length afterwards.
        dims_[k] = {t_.NFreq, t_.NAng};
        const int values = k == S_OS ? 1 : 3;
        // With 11 frequencies and 2 angles 22 rows are read, and row 13 holds the second angle and
        // the third frequency.
        for (int i = 0; i < n; ++i) {
            std::string text;
            if (!Row_Text(i, text)) return false;
            Number_Line_Check check;
            const int got = Parse_Number_Line(text, values_.data(), static_cast<int>(values_.size()), &check);
            if (check.Foreign || check.Malformed) return Error("a Tmr coefficient that is not a number");
            if (check.Overflow || got != values) return Error("wrong number of values on a Tmr line");
            if (k == S_OS) {
                t_.Offset[i] = values_[0];
            } else {
                // A text row holds the three sensor coefficients of one pair, while the table
                // keeps one array per sensor, hence the swapped indices.
                for (int c = 0; c < 3; ++c)
                    (k == S_TL ? t_.Lin : t_.Quad)[c][i] = values_[static_cast<std::size_t>(c)];
            }
        }
        return true;
    }

    // The table must come out whole: angles and frequencies, and the offsets and linear (for a
    // quadratic table also the quadratic) coefficients read for exactly those lists.
    bool Validate() {
        if (t_.NFreq < 1 || t_.NAng < 1) return Error_At_End("Tmr table without frequencies or angles");
        const std::array<int, 2> final{t_.NFreq, t_.NAng};
        for (int k = 0; k < S_Count; ++k) {
            // Quadratic rows may be present for another type, but they must then still fit the
            // lists.
            const bool required = k != S_TQ || t_.RetType == 1;
            if (dims_[k][0] == 0 && !required) continue;
            // A section read for 11 frequencies and 1 angle fails here if a later FR= line leaves
            // 14 frequencies.
            if (dims_[k] != final)
                return Error_At_End(dims_[k][0] == 0 ? "Tmr section missing"
                                                     : "Tmr section does not fit the lists");
        }
        return true;
    }

    Tmr_Table& t_;
    // Frequency and angle count at the time each section was read; zeros mean not read.
    std::array<std::array<int, 2>, S_Count> dims_{};
};

}  // namespace

bool Parse_Tmr_Text(Retrieval_Set& s, std::string_view text, Text_Failure& failure) {
    failure = {};
    // Seven arrays of TmrPairs floats are kept on the heap instead of the stack.
    auto table = std::make_unique<Tmr_Table>();
    Copy_From(*table, s);
    // A failed read returns before Copy_To, so the set keeps its former table.
    if (!Tmr_Reader(*table, text).Run(failure)) return false;
    Copy_To(s, *table);
    return true;
}
