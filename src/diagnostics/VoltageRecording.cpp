/*
 * Converts detector voltage recordings between memory and file bytes, and forms the names they are
 * saved under. Encode writes a header, then per sample the values of each source in use, master
 * before slave, and last the time. Decode runs the other way in stages: file code, common header,
 * channel description, length check, and only then the buffers. Encode, Record_Values and
 * Take_Records each walk the same record layout, so a change to one must be made in the others.
 * The old layout is only read; writing produces the new one.
 */
#include "diagnostics/VoltageRecording.h"

#include <cctype>

#include "files/BinaryRecords.h"

namespace voltage {

std::string Upper_File_Name(const std::string& path) {
    std::string name = path;
    const std::size_t slash = name.find_last_of("/\\");
    // Starting after the last separator of either style leaves the directories untouched. The cast
    // to unsigned char is needed because toupper is undefined for negative values other than EOF,
    // which accented bytes can be.
    for (std::size_t i = slash == std::string::npos ? 0 : slash + 1; i < name.size(); ++i)
        name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    return name;
}

std::string With_Extension(const std::string& chosen, const char* extension) {
    const std::string name = Upper_File_Name(chosen);
    const std::size_t slash = name.find_last_of("/\\");
    // The search starts inside the last element, so a point in a directory name is not taken for
    // an extension: "run.d/test.a.b" becomes "run.d/TEST.VLT".
    const std::size_t point = name.find('.', slash == std::string::npos ? 0 : slash + 1);
    return point == std::string::npos ? name + "." + extension : name.substr(0, point + 1) + extension;
}

std::string File_Name(const std::string& chosen) {
    return With_Extension(chosen, "VLT");
}

bool Is_Detector(std::int32_t kind) {
    return kind == 1 || kind == 2;
}

Description Recording::Own_Description() const {
    if (!Old) return {Slave_Present, Master, Slave_Receivers};
    // The defaults supply the rest: no slave, and frequencies of 0 standing for unknown.
    Description d;
    d.Master.Rec1 = d.Master.Rec2 = Channels;
    return d;
}

namespace {

// How many values a detector source of this kind has for one radiometer.
std::int32_t Detector_Channels(std::int32_t kind, const Receivers& r) {
    return kind == 1 ? r.Rec1 : r.Rec2;
}

// Writes the count, then that many frequencies. n must not exceed Channels, since it indexes the
// array unchecked.
void Put_Receiver(Record_Builder& b, std::int32_t n, const std::array<float, Channels>& freq) {
    b.i32(n);
    for (int i = 0; i < n; ++i) b.f32(freq[static_cast<std::size_t>(i)]);
}

bool Take_Receiver(Record_View& v, std::int32_t& n, std::array<float, Channels>& freq) {
    n = v.i32();
    // The count is checked before the list is read, because freq has room for only seven values.
    if (!v.ok() || n < 0 || n > Channels) return false;
    v.f32_list(freq.data(), static_cast<std::size_t>(n));
    return v.ok();
}

}  // namespace

std::string Encode(std::int32_t count, std::int32_t intTimeIndex,
                   const std::array<std::int32_t, Sources>& kinds, std::int32_t slavePresent,
                   const Receivers& master, const Receivers& slave, const Samples& times,
                   const Samples& masterValues, const Samples& slaveValues) {
    Record_Builder b;
    b.i32(Code_New).i32(count).i32(intTimeIndex);
    for (std::int32_t k : kinds) b.i32(k);
    b.i32(slavePresent);
    Put_Receiver(b, master.Rec1, master.Freq1);
    Put_Receiver(b, master.Rec2, master.Freq2);
    // A slave may be declared while its buffer is empty. Zeros are then written in its place, so
    // that the records keep the length the header announces.
    const bool withSlave = slavePresent != 0 && !slaveValues.empty();
    if (slavePresent != 0) {
        Put_Receiver(b, slave.Rec1, slave.Freq1);
        Put_Receiver(b, slave.Rec2, slave.Freq2);
    }
    for (int i = 0; i < count; ++i) {
        for (int s = 0; s < Sources; ++s) {
            const std::int32_t k = kinds[static_cast<std::size_t>(s)];
            // An unused source takes no room in a record, so a reader needs the kinds to find its
            // way.
            if (k == 0) continue;
            const int nm = Is_Detector(k) ? Detector_Channels(k, master) : 1;
            for (int c = 0; c < nm; ++c) b.f32(masterValues[Index(s, c, i)]);
            if (slavePresent == 0) continue;
            const int ns = Is_Detector(k) ? Detector_Channels(k, slave) : 1;
            for (int c = 0; c < ns; ++c) b.f32(withSlave ? slaveValues[Index(s, c, i)] : 0.0f);
        }
        b.f32(times[static_cast<std::size_t>(i)]);
    }
    return b.take();
}

namespace {

// The header fields both layouts share, after the file code.
bool Take_Common(Record_View& v, Recording& r, std::string& fault) {
    r.Count = v.i32();
    r.IntTimeIndex = v.i32();
    for (auto& k : r.Kinds) k = v.i32();
    // The comma sets the fault text and then returns false.
    if (!v.ok()) return fault = "header cut short", false;
    if (r.Count < 0 || r.Count > Capacity) return fault = "sample count " + std::to_string(r.Count), false;
    if (r.IntTimeIndex < 0 || r.IntTimeIndex >= IntTimeItems)
        return fault = "integration time " + std::to_string(r.IntTimeIndex), false;
    for (std::int32_t k : r.Kinds)
        if (k < 0 || k >= Kinds) return fault = "source kind " + std::to_string(k), false;
    return true;
}

// Values one record holds, to check the file's length before any buffer is allocated.
std::size_t Record_Values(const Recording& r) {
    std::size_t n = 1;  // the time
    for (std::int32_t k : r.Kinds) {
        if (k == 0) continue;
        if (r.Old) {
            n += Is_Detector(k) ? Channels : 1;
            continue;
        }
        n += static_cast<std::size_t>(Is_Detector(k) ? Detector_Channels(k, r.Master) : 1);
        if (r.Slave_Present != 0)
            n += static_cast<std::size_t>(Is_Detector(k) ? Detector_Channels(k, r.Slave_Receivers) : 1);
    }
    return n;
}

void Take_Records(Record_View& v, Recording& r) {
    // Buffers get their full size whatever Count is, because Index spaces channels by Capacity.
    // Source 1, channel 2, sample 5 is at 700000 + 200000 + 5 = 900005.
    r.Times = Samples(Capacity);
    r.Master_Values = Samples(Buffer_Size);
    if (!r.Old && r.Slave_Present != 0) r.Slave_Values = Samples(Buffer_Size);
    for (int i = 0; i < r.Count; ++i) {
        for (int s = 0; s < Sources; ++s) {
            const std::int32_t k = r.Kinds[static_cast<std::size_t>(s)];
            if (k == 0) continue;
            // The old layout must be tested first: its Master counts are still 0 here and would
            // read no detector values.
            const int nm = !Is_Detector(k) ? 1 : r.Old ? Channels : Detector_Channels(k, r.Master);
            for (int c = 0; c < nm; ++c) r.Master_Values[Index(s, c, i)] = v.f32();
            if (r.Old || r.Slave_Present == 0) continue;
            const int ns = Is_Detector(k) ? Detector_Channels(k, r.Slave_Receivers) : 1;
            for (int c = 0; c < ns; ++c) r.Slave_Values[Index(s, c, i)] = v.f32();
        }
        r.Times[static_cast<std::size_t>(i)] = v.f32();
    }
}

}  // namespace

Decoded Decode(const std::string& bytes) {
    Decoded d;
    Record_View v(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    const std::int32_t code = v.i32();
    if (!v.ok() || (code != Code_Old && code != Code_New)) {
        d.Fault = "not a detector voltage file";
        return d;
    }
    Recording r;
    r.Old = code == Code_Old;
    if (!Take_Common(v, r, d.Fault)) return d;
    if (!r.Old) {
        r.Slave_Present = v.i32();
        // The reads stop at the first failure, and their order is that of the file.
        bool ok = v.ok() && Take_Receiver(v, r.Master.Rec1, r.Master.Freq1) &&
                  Take_Receiver(v, r.Master.Rec2, r.Master.Freq2);
        if (ok && r.Slave_Present != 0)
            ok = Take_Receiver(v, r.Slave_Receivers.Rec1, r.Slave_Receivers.Freq1) &&
                 Take_Receiver(v, r.Slave_Receivers.Rec2, r.Slave_Receivers.Freq2);
        if (!ok) {
            d.Fault = "channel description cut short or beyond seven channels";
            return d;
        }
    }
    // The whole file is checked before anything is taken, so that a short one is never read.
    std::size_t header = 28;
    if (!r.Old) {
        // The slave flag, two channel counts, and 4 bytes per frequency.
        header += 4 + 8 + 4 * static_cast<std::size_t>(r.Master.Rec1 + r.Master.Rec2);
        if (r.Slave_Present != 0)
            header += 8 + 4 * static_cast<std::size_t>(r.Slave_Receivers.Rec1 + r.Slave_Receivers.Rec2);
    }
    // Bytes beyond the last record are accepted. Count is at most 100000 and a record at most 57
    // values, so the product stays below 23 million.
    if (bytes.size() < header + 4 * Record_Values(r) * static_cast<std::size_t>(r.Count)) {
        d.Fault = "file shorter than its " + std::to_string(r.Count) + " samples";
        return d;
    }
    Take_Records(v, r);
    // Value is set only here, so every refusal leaves it empty with Fault filled.
    d.Value = std::move(r);
    return d;
}

}  // namespace voltage
