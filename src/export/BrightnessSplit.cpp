// The split of a brightness-temperature file (BRT, or SPC for the spectrum channels) into a
// water-vapour-line file (WVL: the channels of the 22 GHz and 183 GHz lines) and an oxygen-line
// file (OLC: the channels of the 60 GHz and 118 GHz bands), both beside it:
//   header: code, N, minimum, maximum, time reference, m, m frequencies   (H = 24 + 4m)
//   record: time, flag byte, m brightness temperatures, packed angle      (R = 9 + 4m)
// The minimum and maximum of a file are the extremes of the input's per-channel extremes over
// its channels (10000 and 0 when it has none). Each file is written under a temporary name and
// published only when complete; the records are copied byte for byte, a block at a time.
#include <array>
#include <cctype>
#include <memory>
#include <vector>

#include "export/ExportFile.h"
#include "export/ExportInput.h"
#include "files/BinaryRecords.h"
#include "files/Files.h"

namespace {

constexpr const char* Routine = "Files --> Files::TransformBRT";
constexpr const char* Log_Prefix = "Water-vapour-line and oxygen-line split: ";

// Channels a brightness-temperature header may count for the split.
constexpr std::int64_t Max_Channels = Viewer_Channels;

struct Frequency_Window {
    float Above, Below;  // open interval, GHz
};

struct Line_Band {
    const char* Extension;
    std::int32_t Code;
    std::array<Frequency_Window, 2> Windows;
};

constexpr Line_Band Water_Vapour_Lines{"WVL", FileCode::WVL, {{{21.0f, 33.0f}, {183.0f, 198.0f}}}};
constexpr Line_Band Oxygen_Lines{"OLC", FileCode::OLC, {{{49.0f, 60.0f}, {118.0f, 130.0f}}}};

struct Input_Header {
    std::int32_t Time_Reference = 0;
    std::int64_t Channel_Count = 0;
    std::vector<float> Frequencies = std::vector<float>(Max_Channels);
    std::vector<float> Minima = std::vector<float>(Max_Channels);
    std::vector<float> Maxima = std::vector<float>(Max_Channels);
};

// The input's name with its file part in capitals and its last three characters replaced.
std::string Output_Name(const std::string& inputName, const char* extension) {
    const std::size_t slash = inputName.find_last_of("/\\");
    std::string name = inputName;
    for (std::size_t i = slash == std::string::npos ? 0 : slash + 1; i < name.size(); ++i)
        name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    return name.substr(0, name.size() < 3 ? 0 : name.size() - 3) + extension;
}

// One output file: its channels, header and records, written under its temporary name.
class Line_File {
  public:
    Line_File(Files& store, const Line_Band& band, const std::string& inputName, const Input_Header& in,
              std::int32_t sampleCount)
        : store_(store), name_(Output_Name(inputName, band.Extension)), inputChannels_(in.Channel_Count) {
        float minimum = 10000.0f, maximum = 0.0f;
        std::vector<float> frequencies;
        for (std::int64_t j = 0; j < in.Channel_Count; ++j) {
            const float f = in.Frequencies[j];
            bool inBand = false;
            for (const Frequency_Window& w : band.Windows) inBand = inBand || (f > w.Above && f < w.Below);
            if (!inBand) continue;
            channels_.push_back(j);
            frequencies.push_back(f);
            if (in.Minima[j] < minimum) minimum = in.Minima[j];
            if (in.Maxima[j] > maximum) maximum = in.Maxima[j];
        }
        Record_Builder header;
        header.i32(band.Code).i32(sampleCount).f32(minimum).f32(maximum).i32(in.Time_Reference);
        header.i32(static_cast<std::int32_t>(channels_.size())).f32_list(frequencies);
        handle_ = store_.safe_open(Routine, export_file::Partial_Name(name_), "w+b");
        Write(header.data());
    }
    ~Line_File() { store_.safe_close(handle_); }
    Line_File(const Line_File&) = delete;
    Line_File& operator=(const Line_File&) = delete;

    // Appends the records of a block of input records, each of inputRecordSize bytes.
    void Append(std::span<const unsigned char> block, std::size_t count, std::size_t inputRecordSize) {
        if (!ok_) return;
        const std::size_t angleAt = 5 + 4 * static_cast<std::size_t>(inputChannels_);
        Record_Builder records;
        records.reserve(count * (9 + 4 * channels_.size()));
        for (std::size_t k = 0; k < count; ++k) {
            const unsigned char* record = block.data() + k * inputRecordSize;
            records.raw(record, 5);  // time and flag byte
            for (std::int64_t j : channels_) records.raw(record + 5 + 4 * j, 4);
            records.raw(record + angleAt, 4);
        }
        Write(records.data());
    }

    // Publishes the complete file, or removes it and logs why when it is not. True when published.
    bool Finish(bool inputRead) {
        store_.safe_close(handle_);
        handle_ = -1;
        if (ok_ && inputRead) return export_file::Publish(store_, name_, Routine);
        export_file::Discard(store_, name_, Routine);
        store_.log_file_event(
            name_, "",
            std::string(Log_Prefix) + (inputRead ? "not written, the file could not be written"
                                                 : "not written, the input could not be read"),
            Routine);
        return false;
    }

  private:
    void Write(const std::string& bytes) {
        ok_ = ok_ && handle_ >= 0 && store_.safe_write(Routine, bytes.data(), 1, bytes.size(), handle_);
    }

    Files& store_;
    std::string name_;
    std::int64_t inputChannels_;
    std::vector<std::int64_t> channels_;  // input channels taken, in input order
    int handle_ = -1;
    bool ok_ = true;
};

}  // namespace

Export_Outcome Files::TransformBRT(const std::string& fileName) {
    if (!safe_exists(Routine, fileName)) return Export_Outcome::Refused;
    Input_Header in;
    const auto fields = [&](std::int32_t, FieldReader& r) {
        in.Time_Reference = r.i32();
        in.Channel_Count = r.count();
        r.f32_list(in.Frequencies.data(), in.Channel_Count, Max_Channels);
        r.f32_list(in.Minima.data(), in.Channel_Count, Max_Channels);
        r.f32_list(in.Maxima.data(), in.Channel_Count, Max_Channels);
    };
    // Brightness temperatures of either channel set (BRT and SPC share the layout).
    const DataLayout layout = Data_File_Kind(DataFileType::BRT).Layout;
    export_input::Input source(*this, Routine, fileName);
    if (!source.Read_Header(layout, fields)) {
        // Another type of data file has no lines to split.
        if (Kind_For_Code(source.Code()) && !source.Is_Of(layout)) return Export_Outcome::Passed_Over;
        // An empty reason: the file layer has logged why the file could not be opened.
        if (!source.Failure().empty())
            log_file_event(fileName, "", std::string(Log_Prefix) + "not split, " + source.Failure(), Routine);
        return Export_Outcome::Refused;
    }
    // A brightness-temperature file named like one of its outputs would be replaced by it.
    for (const char* extension : {Water_Vapour_Lines.Extension, Oxygen_Lines.Extension}) {
        if (Output_Name(fileName, extension) == fileName) {
            log_file_event(fileName, "",
                           std::string(Log_Prefix) + "not split, an output would replace the file", Routine);
            return Export_Outcome::Refused;
        }
    }
    const auto samples = static_cast<std::int32_t>(source.Count());
    std::array<std::unique_ptr<Line_File>, 2> outputs = {
        std::make_unique<Line_File>(*this, Water_Vapour_Lines, fileName, in, samples),
        std::make_unique<Line_File>(*this, Oxygen_Lines, fileName, in, samples)};
    const auto recordSize = static_cast<std::size_t>(source.Geometry().RecordSize);
    const bool inputRead =
        source.Each_Block([&](std::size_t, std::size_t count, std::span<const unsigned char> block) {
            for (auto& out : outputs) out->Append(block, count, recordSize);
            return true;
        });
    bool written = true;
    for (auto& out : outputs) written = out->Finish(inputRead) && written;
    return written ? Export_Outcome::Written : Export_Outcome::Refused;
}
