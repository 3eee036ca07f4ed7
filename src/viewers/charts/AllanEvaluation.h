// The receiver-stability evaluation of an ALN file: the records of a stability run (time, one
// brightness temperature per channel, the ambient load's temperature), their normal
// (non-overlapping) Allan deviation and the standard deviation of block means over averaging
// lengths that grow geometrically to a third of the run, and the power spectrum of each channel
// in frequency groups that grow geometrically to half the sampling rate. Runs on its caller's
// thread and touches no window.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace allan {

constexpr std::int32_t File_Code = 86339044;
constexpr std::int32_t Most_Channels = 30;
constexpr std::int32_t Most_Name = 256;     // the model name's length with its zero byte
constexpr std::int32_t Least_Records = 10;  // fewer give no usable block statistics
// The most records a stability run takes (the window's sample edit is bounded by it), and the
// largest file it writes: the header of the most channels and the longest name, and that many
// records of the most channels (about 13 MB). A larger file is no stability run.
constexpr std::int32_t Most_Run_Records = 100000;
constexpr std::int64_t Largest_Aln_File =
    17 + 4 * Most_Channels + Most_Name + std::int64_t{Most_Run_Records} * (8 + 4 * Most_Channels);

// An ALN file as read: its channels' frequencies (GHz), its target (0 internal load, else the
// external liquid-nitrogen target), the model name and the records.
struct Aln_Data {
    std::vector<float> Frequencies;
    std::uint8_t Target = 0;
    std::string Name;
    std::vector<std::int32_t> Times;  // per record, seconds since 2001
    std::vector<float> Brightness;    // record i, channel j at i x n + j
    std::vector<float> Load;          // per record
    std::int32_t Channels() const { return static_cast<std::int32_t>(Frequencies.size()); }
    std::int32_t Records() const { return static_cast<std::int32_t>(Times.size()); }
};

// Reads an ALN file's bytes. The header's counts are bounded by what the table takes and what the
// bytes hold: at most Most_Channels channels, a name of 1 .. Most_Name bytes, and no more records
// than are present (a file cut short is read up to its last whole record). False with the reason
// for a file that is no ALN file, is damaged or holds fewer than Least_Records records.
bool Parse_Aln(std::span<const std::uint8_t> bytes, Aln_Data& out, std::string& why);
// The same for a file on disk, read through the file layer; a file larger than Largest_Aln_File
// is refused unread.
bool Read_Aln(const std::string& path, Aln_Data& out, std::string& why);
// The bytes of an ALN file (its header and records), as the stability run writes them.
std::vector<std::uint8_t> Aln_Bytes(const Aln_Data& d);

// The averaging lengths (records) for N records: from 1 in 250 geometric steps to N / 3, repeats
// left out.
std::vector<std::int32_t> Averaging_Lengths(std::int32_t records);
// The spectrum's length (the power of two not below N) and the upper edges of its frequency
// groups (bins), from 1 in 200 geometric steps to half the length less one.
std::int32_t Spectrum_Length(std::int32_t records);
std::vector<std::int32_t> Group_Edges(std::int32_t half);

struct Evaluation {
    std::vector<std::int32_t> Lengths;          // averaging lengths (records)
    double Spacing = 1;                         // the records' median spacing (s)
    bool Spacing_Varies = false;                // gaps or uneven spacing: the times are approximate
    std::vector<std::vector<float>> ADEV, STD;  // per channel, per length
    std::vector<float> Group_Frequency;         // Hz, per group
    std::vector<std::vector<float>> PSD;        // per channel, per group
    // Internal target: the records that carry no load temperature (0 K or none: the run had no
    // housekeeping). With any of them the channels are taken about their means, not as TB - load.
    std::int32_t Records_Without_Load = 0;
    // The averaging time of length q (s).
    double Tau(std::size_t q) const { return Lengths[q] * Spacing; }
};

// Evaluates the records: the brightness temperatures are taken relative to the load's temperature
// (internal target, when every record carries one) or to their mean (external target, or an
// internal one without load temperatures) when there are 100 records or more, the block sums are
// kept in single precision. The spectrum is taken of each channel less its mean, so that the
// mean's leak through the window does not hide the noise.
Evaluation Evaluate(const Aln_Data& d);

}  // namespace allan
