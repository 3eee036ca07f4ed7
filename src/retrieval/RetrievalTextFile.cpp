// The retrieval definition text: keyed lines ("RT=", "FR=", ...) and coefficient sections whose
// rows are taken by count. The reader makes one pass; every section row must carry exactly the
// values the header in force asks for, and at the end the sections read must be exactly those the
// final header asks for, so that a file with missing lines, wrong counts or a header that changed
// after its sections never leaves stale or misplaced coefficients behind.
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "files/AltitudeBounds.h"
#include "retrieval/LineReader.h"
#include "retrieval/RetrievalFiles.h"
#include "retrieval/RetrievalLineReader.h"

// Pairs the length with a 64-bit FNV-1a hash: each byte is xored in before the multiplication,
// which wraps modulo 2^64, so the order of bytes counts. The loop takes unsigned char because a
// negative char would be sign-extended and disturb the upper bits.
Text_Fingerprint Fingerprint_Of(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return {static_cast<std::uint32_t>(text.size()), h};
}

// Derives from the header what the sections must look like; the section readers call it as lines
// arrive, Validate again at the end. The slot must index the header arrays. A scan feeds all
// angles to one block: 2 sensor terms, 6 angles and 14 frequencies give 2 + 6 * 14 = 86 inputs.
// Without scan form each angle has its own block of 2 + 14 = 16 inputs.
Slot_Dims Dims_Of(const Retrieval_Set& s, int slot) {
    Slot_Dims d;
    d.RetType = s.RetType[slot];
    d.Terms = Sensor_Term_Count(s, slot);
    d.NFreq = s.NFreq[slot];
    d.NAng = s.NAng[slot];
    d.NAlt = s.NAlt[slot];
    d.Hidden = s.NNHidden[slot];
    d.Scan = Scan_Form(slot, d.NAng);
    d.Blocks = d.Scan ? 1 : d.NAng;
    d.Inputs = d.Terms + (d.Scan ? d.NAng * d.NFreq : d.NFreq);
    d.Outputs = Group_Of(slot) == Slot_Group::Column ? 1 : d.NAlt;
    return d;
}

namespace {

bool Fail(std::string& reason, const char* why) {
    reason = why;
    return false;
}

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Expects a slot that Check_Slot_Dims has let through, so the default branch means a profile. A
// column product stores one row per angle, hence the row limit on its angles.
bool Check_Regression_Dims(int slot, const Slot_Dims& d, std::string& reason) {
    switch (Group_Of(slot)) {
        case Slot_Group::Column:
            return In(d.NAng, 1, rs::Rows) || Fail(reason, "angle count outside 1 to 100");
        case Slot_Group::AngleBlock:
            if (!In(d.NAng, 1, rs::AngBlocks)) return Fail(reason, "angle count outside 1 to 20");
            return In(d.NAlt, 1, rs::AngLevels) || Fail(reason, "level count outside 1 to 200");
        default:
            break;
    }
    if (!In(d.NAlt, 1, rs::Rows)) return Fail(reason, "level count outside 1 to 100");
    if (slot == PS_TPT && d.NAng > 1) return Fail(reason, "a temperature profile regression takes one angle");
    if (slot == PS_TPB && !In(d.NAng, 2, rs::ScanAngles))
        return Fail(reason, "a boundary-layer regression takes 2 to 20 angles");
    // Scan is false for these slots at 0 or 1 angle, so the upper bound is 1 there and 20 from 2
    // angles on; 0 angles fail.
    if ((slot == PS_HPT || slot == PS_RHP) && !In(d.NAng, 1, d.Scan ? rs::ScanAngles : 1))
        return Fail(reason, "a humidity profile takes 1 to 20 angles");
    return true;
}

bool Check_Network_Dims(int slot, const Slot_Dims& d, std::string& reason) {
    if (!In(d.NAng, 1, rs::MaxAng)) return Fail(reason, "a network needs an angle");
    // A scan has one block whatever its angle count and is limited through Inputs instead: with 14
    // frequencies and 2 sensor terms, 7 angles just fit (2 + 98 = 100).
    if (!In(d.Blocks, 1, rs::NNBlocks)) return Fail(reason, "more than 20 network blocks");
    if (!In(d.Hidden, 0, rs::NNHiddenMax)) return Fail(reason, "hidden nodes outside 0 to 20");
    if (!In(d.Inputs, 1, rs::NNInputsMax)) return Fail(reason, "network inputs outside 1 to 100");
    if (!In(d.Outputs, 1, rs::NNOutputsMax)) return Fail(reason, "network outputs outside 1 to 100");
    return true;
}

}  // namespace

bool Check_Slot_Dims(int slot, const Slot_Dims& d, std::string& reason) {
    // Group_Of accepts any integer and gives None outside the slot table, so it may run ahead of
    // the range test.
    const Slot_Group g = Group_Of(slot);
    if (slot < 0 || slot >= rs::CoefSlots || g == Slot_Group::None || g == Slot_Group::Tmr)
        return Fail(reason, "no coefficient storage for this product");
    if (!In(d.RetType, 0, 2)) return Fail(reason, "unknown retrieval type");
    if (!In(d.NFreq, 0, rs::MaxFreq) || !In(d.NAng, 0, rs::MaxAng) || !In(d.NAlt, 0, rs::MaxAlt))
        return Fail(reason, "list longer than the tables");
    return d.RetType < 2 ? Check_Regression_Dims(slot, d, reason) : Check_Network_Dims(slot, d, reason);
}

bool Check_Slot_Altitudes(int slot, const float* altitudes, int count, std::string& reason) {
    if (slot == PS_SPC) return true;
    for (int i = 0; i < count; ++i)
        if (!altitude::Plausible(altitudes[i]))
            return Fail(reason, "an altitude outside what an atmosphere has (-500 m to 100 km)");
    return true;
}

namespace {

constexpr const char* kListTooLong = "a list with more values than its table holds";

// The order carries meaning: kKeys runs parallel to it, Store_Row uses the first five as array
// indices, and Section_Line splits regression from network keys at K_NS.
enum Key { K_OS, K_SL, K_SQ, K_TL, K_TQ, K_NS, K_W1, K_W2, K_Count };
constexpr const char* kKeys[K_Count] = {"OS=", "SL=", "SQ=", "TL=", "TQ=", "NS=", "W1=", "W2="};

// What one section held when it was read: its rows and the values in each. Scaling sections are
// noted as {4, 0}, because their row lengths differ and are kept in scaleLengths_.
struct Shape {
    int Rows = 0;
    int Values = 0;
    bool operator==(const Shape&) const = default;
};
using Shapes = std::vector<Shape>;

bool Starts(std::string_view line, const char* key) {
    return line.substr(0, std::char_traits<char>::length(key)) == key;
}

// Two capitals and "=" at the start: a key line, whether the engine reads the key or not.
bool Is_Key_Line(std::string_view line) {
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    // The second character may also be a digit, as in "I1=" or "W2=".
    return line.size() >= 3 && capital(line[0]) && (capital(line[1]) || (line[1] >= '0' && line[1] <= '9')) &&
           line[2] == '=';
}

// Values go straight into the set while the text is read, and seen_ notes each section's shape
// under the header of that moment. Validate compares those notes with the final header, so a count
// changed after its sections makes the pass fail. A failed pass can leave rows behind;
// Parse_Retrieval_Text then empties the slot.
class Ret_Reader : public Retrieval_Line_Reader<Ret_Reader> {
  public:
    Ret_Reader(Retrieval_Set& s, int slot, std::string_view text)
        : Retrieval_Line_Reader(text), s_(s), p_(slot) {
        // The reset sets the type to -1, so the 0 must follow it. Coefficients of an earlier
        // retrieval stay in the arrays, which is why each required section has to be proved
        // present.
        Reset_Slot(s_, p_);
        s_.RetType[p_] = 0;
    }

  private:
    friend class Retrieval_Line_Reader<Ret_Reader>;

    // The numbers of a line (after its key on a key line); exactly `expected` of them.
    bool Numbers(std::string text, int expected) {
        Number_Line_Check check;
        count_ = Parse_Number_Line(text, values_.data(), static_cast<int>(values_.size()), &check);
        if (check.Foreign || check.Malformed) return Error("a value that is not a number");
        return (!check.Overflow && count_ == expected) || Error("wrong number of values on a line");
    }

    // The rows of a section: the key line and rows - 1 further lines, each handed to store.
    template <class Store>
    bool Rows(int rows, int values, Store store) {
        // Each row is stored before the next is read, so a fault in the third leaves two written.
        // With 0 rows, as for a profile section ahead of its "AL=" line, nothing is read and the
        // section is refused at the end.
        for (int r = 0; r < rows; ++r) {
            std::string text;
            if (!Row_Text(r, text)) return false;
            if (!Numbers(std::move(text), values)) return false;
            store(r, values_.data());
        }
        return true;
    }

    // The first matching branch takes the line. The empty branch is intended, as Switch_Line has
    // already stored the switch. "NV=" and "DY=" act only with a 1; with another value they fall
    // through to Section_Line, which passes over them.
    bool Dispatch() {
        keySeen_ = keySeen_ || Is_Key_Line(line_);
        if (Starts(line_, "NV=1")) {
            s_.ScanCoefByAngle[p_] = 1;
        } else if (Starts(line_, "RT=")) {
            return Type_Line();
        } else if (Switch_Line()) {
        } else if (Starts(line_, "DY=1")) {
            s_.UseDY[p_] = 1;
        } else if (Starts(line_, "AG=")) {
            return List_Line(s_.Ang[p_], rs::MaxAng, s_.NAng[p_], kListTooLong);
        } else if (Starts(line_, "FR=")) {
            return List_Line(s_.Freq[p_], rs::MaxFreq, s_.NFreq[p_], kListTooLong);
        } else if (Starts(line_, "AL=")) {
            std::string reason;
            // The altitudes can be checked only after List_Line has filled the list and its count.
            return List_Line(s_.Alt[p_], rs::MaxAlt, s_.NAlt[p_], kListTooLong) &&
                   (Check_Slot_Altitudes(p_, s_.Alt[p_], s_.NAlt[p_], reason) || Error(reason));
        } else {
            return Section_Line();
        }
        return true;
    }

    bool Type_Line() {
        const char* text = line_.c_str() + 3;
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(text, &end, 10);
        while (*end == ' ' || *end == '\t') ++end;
        // "RT=1 # note" gives 1, while "RT=" and "RT=1.5" are refused. The comparison with the
        // cast catches a long that wraps into range: 4294967297 would become 1. A type such as 5
        // passes here and is refused by Check_Slot_Dims.
        if (end == text || errno != 0 || (*end != 0 && *end != '#') || !In(static_cast<int>(v), -128, 127) ||
            v != static_cast<int>(v))
            return Error("retrieval type is not a number");
        s_.RetType[p_] = static_cast<std::int8_t>(v);
        return true;
    }

    // A sensor switch is on unless the character behind "=" is "0".
    bool Switch_Line() {
        static constexpr const char* keys[] = {"TS=", "HS=", "PS=", "I1=", "I2="};
        std::uint8_t* flags[] = {s_.UseTS, s_.UseHS, s_.UsePS, s_.UseI1, s_.UseI2};
        for (int i = 0; i < 5; ++i)
            if (Starts(line_, keys[i])) {
                // A bare "TS=" counts as on, since line_[3] is then the terminating null.
                flags[i][p_] = line_[3] != '0';
                return true;
            }
        return false;
    }

    // Until "RT=" is read the sections count as linear regression; a type other than 0 to 2
    // selects no section keys.
    bool Section_Line() {
        const int type = s_.RetType[p_];
        if (type < 0 || type > 2) return true;
        // A linear retrieval also reads "SQ=" and "TQ=", which Key_Complete then holds to the
        // header. Keys of the other family are passed over.
        const int first = type == 2 ? K_NS : K_OS;
        const int last = type == 2 ? K_W2 : K_TQ;
        for (int k = first; k <= last; ++k)
            if (Starts(line_, kKeys[k]))
                return k >= K_NS ? Network_Section(static_cast<Key>(k))
                                 : Regression_Section(static_cast<Key>(k));
        if (s_.RetType[p_] == 2) {
            if (Starts(line_, "ND=")) return Network_Size();
            if (Starts(line_, "NP=")) return Network_Slope();
        }
        return true;
    }

    // ---- Regression sections
    bool Regression_Section(Key k) {
        const Slot_Dims d = Dims_Of(s_, p_);
        // Without sensor terms there is nothing to store, and the section is not noted. If a
        // switch comes on later, the final check reports it as missing.
        if ((k == K_SL || k == K_SQ) && d.Terms == 0) return true;
        // The angle count decides whether these slots use scan tables, so before "AG=" there is no
        // telling where the values belong.
        if ((k == K_TL || k == K_TQ) && (p_ == PS_HPT || p_ == PS_RHP) && d.NAng == 0) return true;
        // The number of earlier sections with this key is the index of this one: the third "TL="
        // fills block 2. Outside angle blocks and scan tables a repeat overwrites the first, and
        // the extra note makes Key_Complete fail.
        const int block = static_cast<int>(seen_[k].size());
        const int values = k == K_OS ? 1 : (k == K_SL || k == K_SQ) ? d.Terms : d.NFreq;
        if (d.Scan && (k == K_TL || k == K_TQ)) return Scan_Section(k, block, d);
        const Slot_Group g = Group_Of(p_);
        const int rows = g == Slot_Group::Column ? d.NAng : d.NAlt;
        const int rowLimit = g == Slot_Group::AngleBlock ? rs::AngLevels : rs::Rows;
        // Checked here and not left to Validate, because the rows are written at once and the
        // altitude list may hold 200 levels where these tables hold 100.
        if (rows > rowLimit) return Error("more coefficient rows than the tables hold");
        if (g == Slot_Group::AngleBlock && block >= rs::AngBlocks) return Error("more than 20 angle blocks");
        seen_[k].push_back({rows, values});
        return Rows(rows, values, [&](int r, const float* v) { Store_Row(k, block, r, v, values); });
    }

    void Store_Row(Key k, int block, int r, const float* v, int n) {
        float* target = nullptr;
        if (Group_Of(p_) == Slot_Group::AngleBlock) {
            const int q = p_ - PS_SPC;
            float* rows[] = {&s_.AngOffset[q][block][r], s_.AngSensLin[q][block][r],
                             s_.AngSensQuad[q][block][r], s_.AngTBLin[q][block][r],
                             s_.AngTBQuad[q][block][r]};
            target = rows[k];
        } else {
            float* rows[] = {&s_.Offset[p_][r], s_.SensLin[p_][r], s_.SensQuad[p_][r], s_.TBLin[p_][r],
                             s_.TBQuad[p_][r]};
            target = rows[k];
        }
        std::copy(v, v + n, target);
    }

    // One section of a scan table: per frequency the levels by angle, or with "NV=1" per angle
    // the levels by frequency.
    bool Scan_Section(Key k, int block, const Slot_Dims& d) {
        const bool byAngle = s_.ScanCoefByAngle[p_] != 0;
        // The lists may be longer than a scan table's dimensions, so this must precede the first
        // write.
        if (d.NAlt > rs::ScanLevels || d.NAng > rs::ScanAngles || d.NFreq > rs::ScanFreq)
            return Error("scan table larger than the tables");
        if (block >= (byAngle ? rs::ScanAngles : rs::ScanFreq))
            return Error("more scan sections than the tables hold");
        auto& table = Scan_Table(p_, k == K_TQ);
        const int values = byAngle ? d.NFreq : d.NAng;
        seen_[k].push_back({d.NAlt, values});
        return Rows(d.NAlt, values, [&](int l, const float* v) {
            // Both layouts end up as frequency, level, angle. Value 3 of row 10 in section 2 goes
            // to table[2][10][3], or with "NV=1" to table[3][10][2].
            for (int j = 0; j < values; ++j) (byAngle ? table[j][l][block] : table[block][l][j]) = v[j];
        });
    }

    using Scan_Array = float[rs::ScanFreq][rs::ScanLevels][rs::ScanAngles];
    Scan_Array& Scan_Table(int slot, bool quadratic) {
        if (slot == PS_TPB) return quadratic ? s_.ScanQuadTPB : s_.ScanLinTPB;
        if (slot == PS_RHP) return quadratic ? s_.ScanQuadRHP : s_.ScanLinRHP;
        return quadratic ? s_.ScanQuadHPT : s_.ScanLinHPT;
    }

    // ---- Network sections
    bool Network_Size() {
        if (!Numbers(line_.substr(3), 2)) return false;
        // The small addition keeps a float just below a whole number from being truncated to the
        // one beneath: 9.9995 becomes 10. The negated range tests also refuse NaN, and they come
        // before the casts to eight bits.
        const double hidden = values_[0] + 0.001, activation = values_[1] + 0.001;
        if (!(hidden >= 0 && hidden < rs::NNHiddenMax + 1)) return Error("hidden nodes outside 0 to 20");
        if (!(activation > -129 && activation < 128)) return Error("activation code out of range");
        s_.NNHidden[p_] = static_cast<std::int8_t>(hidden);
        s_.NNActivation[p_] = static_cast<std::int8_t>(activation);
        sizeSeen_ = true;
        return true;
    }

    bool Network_Slope() {
        // Slopes are numbered by their own counter, independent of the sections around them.
        if (slopes_ >= rs::NNBlocks) return Error("more than 20 slopes");
        if (!Numbers(line_.substr(3), 1)) return false;
        s_.NNSlope[p_][slopes_++] = values_[0];
        return true;
    }

    bool Network_Section(Key k) {
        const int block = static_cast<int>(seen_[k].size());
        if (block >= rs::NNBlocks) return Error("more than 20 network blocks");
        const Slot_Dims d = Dims_Of(s_, p_);
        if (k == K_NS) return Scale_Section(block);
        if (k == K_W1) {
            if (d.Inputs > rs::NNInputsMax) return Error("more than 100 network inputs");
            // Kept as the count in force at this section; Network_Complete compares it with the
            // final header. The matrix has one row more than the inputs, for the bias: 16 inputs
            // and 10 hidden nodes make 17 rows of 10.
            s_.NNInputs[p_] = d.Inputs;
            seen_[k].push_back({d.Inputs + 1, d.Hidden});
            return Rows(d.Inputs + 1, d.Hidden,
                        [&](int r, const float* v) { std::copy(v, v + d.Hidden, s_.NNW1[p_][block][r]); });
        }
        // The column rule comes second so that it wins: a column product has one output even if
        // the text lists altitudes. A profile with 39 levels and 10 hidden nodes reads 39 rows of
        // 11.
        if (d.NAlt != 0) s_.NNOutputs[p_] = d.NAlt;
        if (Group_Of(p_) == Slot_Group::Column) s_.NNOutputs[p_] = 1;
        const int outputs = s_.NNOutputs[p_];
        if (outputs > rs::NNOutputsMax) return Error("more than 100 network outputs");
        seen_[k].push_back({outputs, d.Hidden + 1});
        return Rows(outputs, d.Hidden + 1,
                    [&](int r, const float* v) { std::copy(v, v + d.Hidden + 1, s_.NNW2[p_][block][r]); });
    }

    // The four scaling rows; their lengths are checked against the inputs and outputs at the end.
    bool Scale_Section(int block) {
        std::array<int, 4> lengths{};
        for (int r = 0; r < 4; ++r) {
            std::string text;
            if (!Row_Text(r, text)) return false;
            Number_Line_Check check;
            const int n = Parse_Number_Line(text, s_.NNScale[p_][block][r], rs::NNScaleValues, &check);
            if (check.Foreign || check.Malformed) return Error("a scaling value that is not a number");
            if (check.Overflow) return Error("a scaling line with more values than its table holds");
            lengths[static_cast<std::size_t>(r)] = n;
        }
        // Both notes are added only after all four rows, so scaleLengths_ and seen_[K_NS] stay
        // equally long.
        scaleLengths_.push_back(lengths);
        seen_[K_NS].push_back({4, 0});
        return true;
    }

    // ---- The end of the pass
    bool Validate() {
        if (!keySeen_) return Error_At_End("no key line in the text");
        const Slot_Dims d = Dims_Of(s_, p_);
        std::string reason;
        // Must pass before the completeness checks: it limits the section counts they build lists
        // from, and it leaves only types 0 to 2, so below 2 means regression.
        if (!Check_Slot_Dims(p_, d, reason)) return Error_At_End(reason);
        const bool complete = d.RetType < 2 ? Regression_Complete(d) : Network_Complete(d);
        // A section missing or of the wrong shape shows only once the whole text is read.
        if (!complete) Fault_Shows_At_End();
        return complete;
    }

    // Every section of a key the final header asks for, each of the final shape. A key the type
    // does not use may be absent, but where present it must fit as well.
    bool Key_Complete(Key k, bool required, int sections, Shape shape) {
        // The comparison covers the number of sections and the shape of each. Five sections where
        // six are expected are reported as missing; seven, or six with one of another shape, as
        // not fitting.
        const Shapes expected(static_cast<std::size_t>(sections), shape);
        if (seen_[k] == expected) return true;
        if (!required && seen_[k].empty()) return true;
        return Error(seen_[k].size() < expected.size() ? "coefficient section missing"
                                                       : "coefficient section does not fit its header");
    }

    bool Regression_Complete(const Slot_Dims& d) {
        const Slot_Group g = Group_Of(p_);
        const bool quadratic = d.RetType == 1;
        const int blocks = g == Slot_Group::AngleBlock ? d.NAng : 1;
        const int rows = g == Slot_Group::Column ? d.NAng : d.NAlt;
        int tbSections = blocks;
        Shape tb{rows, d.NFreq};
        // Only the brightness-temperature keys change with the scan form. For 14 frequencies, 39
        // levels and 6 angles they need 14 sections of 39 rows by 6, or with "NV=1" 6 sections of
        // 39 by 14.
        if (d.Scan) {
            const bool byAngle = s_.ScanCoefByAngle[p_] != 0;
            tbSections = byAngle ? d.NAng : d.NFreq;
            tb = {d.NAlt, byAngle ? d.NFreq : d.NAng};
        }
        return Key_Complete(K_OS, true, blocks, {rows, 1}) &&
               Key_Complete(K_SL, d.Terms > 0, d.Terms > 0 ? blocks : 0, {rows, d.Terms}) &&
               Key_Complete(K_SQ, quadratic && d.Terms > 0, d.Terms > 0 ? blocks : 0, {rows, d.Terms}) &&
               Key_Complete(K_TL, true, tbSections, tb) && Key_Complete(K_TQ, quadratic, tbSections, tb);
    }

    bool Network_Complete(const Slot_Dims& d) {
        if (!sizeSeen_) return Error("network size line 'ND=' missing");
        // Surplus slopes are accepted, up to the 20 that Network_Slope allows.
        if (slopes_ < d.Blocks) return Error("network slope line 'NP=' missing");
        if (s_.NNInputs[p_] != d.Inputs || s_.NNOutputs[p_] != d.Outputs)
            return Error("network input or output count does not fit its header");
        // The first two scaling rows go with the inputs, the last two with the outputs: 16, 16, 39
        // and 39 values for 16 inputs and 39 levels.
        const std::array<int, 4> lengths{d.Inputs, d.Inputs, d.Outputs, d.Outputs};
        for (const auto& l : scaleLengths_)
            if (l != lengths) return Error("network scaling row does not fit its header");
        return Key_Complete(K_NS, true, d.Blocks, {4, 0}) &&
               Key_Complete(K_W1, true, d.Blocks, {d.Inputs + 1, d.Hidden}) &&
               Key_Complete(K_W2, true, d.Blocks, {d.Outputs, d.Hidden + 1});
    }

    Retrieval_Set& s_;
    const int p_;
    bool keySeen_ = false;
    int count_ = 0;
    std::array<Shapes, K_Count> seen_;
    std::vector<std::array<int, 4>> scaleLengths_;
    int slopes_ = 0;
    // A flag of its own, because 0 hidden nodes is a valid size and the count cannot show whether
    // "ND=" was read.
    bool sizeSeen_ = false;
};

}  // namespace

// Replaces whatever the slot held, even on failure: the slot then ends up empty and failure tells
// why. The slot is checked first because Ret_Reader indexes the arrays with it unchecked.
bool Parse_Retrieval_Text(Retrieval_Set& s, int slot, std::string_view text, Text_Failure& failure) {
    failure = {};
    if (slot < 0 || slot >= rs::CoefSlots) {
        Reset_Slot(s, slot);
        Update_HPT_From_Scan(s);
        return Fail(failure.Reason, "no coefficient storage for this product");
    }
    const bool ok = Ret_Reader(s, slot, text).Run(failure);
    // The reset comes before the flag update, which reads the types and angle counts of slots 3
    // and 6.
    if (!ok) Reset_Slot(s, slot);
    Update_HPT_From_Scan(s);
    return ok;
}
