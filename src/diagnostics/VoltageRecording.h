// A recording of the "Channel Voltages" page: up to four sources, each a receiver's detector
// channels or one housekeeping value, per radiometer, sampled at a fixed integration time; and
// its detector voltage file (".VLT") in the old and the new layout. Reading builds a complete
// recording apart from the one shown, so that a damaged or short file changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "products/common/ZeroedArray.h"

namespace voltage {

// A recording's buffers: tens of megabytes that take memory only as samples are written, made and
// given back at the cost of one block each.
using Samples = live::Zeroed_Buffer<float>;

constexpr int Sources = 4;
constexpr int Channels = 7;       // at most per receiver
constexpr int Capacity = 100000;  // samples
constexpr int Kinds = 9;          // source kinds 0..8
constexpr int IntTimeItems = 7;   // 1, 2, 5, 10, 20, 30, 60 s
constexpr std::int32_t Code_Old = 362118746;
constexpr std::int32_t Code_New = 362118747;

// Index of source s, channel c, sample i in a value buffer.
constexpr std::size_t Index(int s, int c, int i) {
    return static_cast<std::size_t>(s) * Channels * Capacity + static_cast<std::size_t>(c) * Capacity +
           static_cast<std::size_t>(i);
}
constexpr std::size_t Buffer_Size = static_cast<std::size_t>(Sources) * Channels * Capacity;

// The channels of one radiometer's two receivers, with their frequencies in GHz.
struct Receivers {
    std::int32_t Rec1 = 0, Rec2 = 0;
    std::array<float, Channels> Freq1{}, Freq2{};
};

// The channels a recording was taken with. A recording keeps its own, so that it is saved again
// as it was taken whatever radiometer is connected by then.
struct Description {
    std::int32_t Slave_Present = 0;
    Receivers Master, Slave;
};

// A detector source (kinds 1, 2) holds one value per channel of its receiver; kind 0 none; any
// other kind one value.
bool Is_Detector(std::int32_t kind);

// What a file holds. The value buffers have Buffer_Size entries laid out by Index; Slave is
// empty when the file has no slave part. An old-layout file has no channel description: it
// stores seven channels for each detector source.
struct Recording {
    bool Old = false;
    std::int32_t Count = 0;
    std::int32_t IntTimeIndex = 0;
    std::array<std::int32_t, Sources> Kinds{};
    std::int32_t Slave_Present = 0;
    Receivers Master, Slave_Receivers;
    Samples Times;          // Capacity entries
    Samples Master_Values;  // Buffer_Size entries
    Samples Slave_Values;   // Buffer_Size entries, or empty

    // The description a recording read from this file is saved again with: the file's own, or
    // for the old layout seven channels of unknown frequency per receiver and no slave.
    Description Own_Description() const;
};

// The bytes of a new-layout file of the first count samples of the buffers (slave values only
// with slavePresent).
std::string Encode(std::int32_t count, std::int32_t intTimeIndex,
                   const std::array<std::int32_t, Sources>& kinds, std::int32_t slavePresent,
                   const Receivers& master, const Receivers& slave, const Samples& times,
                   const Samples& masterValues, const Samples& slaveValues);

// Why a file was refused, or empty when it was read.
struct Decoded {
    std::optional<Recording> Value;
    std::string Fault;
};
// Reads either layout. Refused: another file code, more than 100000 samples, more than seven
// channels in a receiver, a source kind or integration time outside its list, and a file shorter
// than its header and records announce.
Decoded Decode(const std::string& bytes);

// The name a chosen file is saved under: its last path element in upper case, cut after its
// first point, with "VLT" appended (".VLT" when it has none). The directories keep their
// spelling: on this system another spelling is another directory.
std::string File_Name(const std::string& chosen);
// The same with another extension, and the path with its last element in upper case.
std::string With_Extension(const std::string& chosen, const char* extension);
std::string Upper_File_Name(const std::string& path);

}  // namespace voltage
