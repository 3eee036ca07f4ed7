/*
 * Turns stored level-1 files into level-2 product files, one job after the other. Transform_All
 * reads the source whole, Parse_Source or Parse_Scan fills a Source from its header, and a Run
 * makes the records. In an ordinary file each sample is graded, matched to the retrieval's inputs
 * and queued; Flush evaluates a batch and Close_Block writes one averaged record. A scan goes
 * straight from Scan_Sample to Write_Record. Sensor values travel through the evaluator's own
 * fields, which a run overwrites, so two runs must not use one evaluator at the same time.
 * Follow_Ups derives further files once the product is stored.
 */
#include "level2/Level1Transformation.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cmath>
#include <optional>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/BinaryRecords.h"
#include "files/DataFileFrame.h"
#include "files/Files.h"
#include "level2/CompositeProfile.h"
#include "level2/Level1Probes.h"
#include "level2/ProfileFile.h"
#include "level2/RelativeHumidityFile.h"
#include "level2/StandardChannels.h"
#include "level2/TransformQuality.h"
#include "retrieval/RetrievalEvaluation.h"

namespace mt = message_text;

namespace transform {

namespace {

// Null until a maker is installed, and then Follow_Ups makes no stability file. Atomic, so that it
// can be replaced while a transformation runs on another thread.
std::atomic<Stability_File_Maker> gStabilityFileMaker{nullptr};

constexpr const char* Context = "TransToAD.cpp --> TTransTBtoAD::generate_retrieval_transform";
// Texts of the program's table.
constexpr int Stored_Text = 311;        // "Level 2 data file successfully stored to disk!"
constexpr int Nothing_Kept_Text = 774;  // "No sample of the level 1 file gave a level 2 value. ..."

// What the user is told of a stored file whose records the quality filter rejected: a rejected
// record repeats the last accepted one, so a file of repeated values says why.
std::string Stored_Message(const Settings& s, std::int32_t rejected, std::int32_t records) {
    if (rejected <= 0) return Program_Text(Stored_Text);
    return Sprintf(Program_Text(mt::L2_Stored_Rejected).c_str(), rejected, records,
                   Program_Text(s.Remove_Medium_Low_Quality ? mt::L2_Medium_Low : mt::L2_Low).c_str());
}

// Size of the fixed value arrays of a record; the level counts of a retrieval are clamped to it
// before they index anything.
constexpr int Max_Levels = 100;
// Number of source records between two looks at the break flag and two progress reports.
constexpr std::int64_t Progress_Block = 4096;
// A retrieval input takes the last channel within this many GHz of its frequency.
constexpr float Input_Match = 0.01f;
constexpr float Line_Match = 0.01f;
// Applied after the column has been multiplied by 1000: a result of 4.2 becomes 4200 and is cut to
// 4000.
constexpr float LWP_Limit = 4000.0f;
// A scan input takes the channel and scan position within this of its frequency and angle.
constexpr float Scan_Match = 0.02f;

struct Product {
    const char* Extension;
    DataFileType Type;
    bool Profile;
    int Group;  // 0 none, 1 water vapour, 2 oxygen
};

// The product slot is the row index, so the rows must stay in slot order. The clamp keeps the
// index inside the table: slot -1 gives the first row.
const Product& Product_Of(int slot) {
    static const Product table[] = {
        {".LWP", DataFileType::LWP, false, 1}, {".IWV", DataFileType::IWV, false, 1},
        {".ATN", DataFileType::ATN, false, 0}, {".HPC", DataFileType::HPC, true, 1},
        {".TPC", DataFileType::TPC, true, 2},  {".TPB", DataFileType::TPB, true, 2},
    };
    return table[std::clamp(slot, 0, 5)];
}

// The bare name for messages: "D/X.BRT" gives "X". An ending longer than five characters with its
// dot is taken as part of the name, so "X.12345" stays whole.
std::string Short_Name(const std::string& name) {
    const std::size_t slash = name.find_last_of("/\\");
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && base.size() - dot <= 5) base.erase(dot);
    return base.substr(0, 100);
}

// An empty file counts as read and leaves bytes empty; the parsers then refuse it for its
// incomplete header. After a false return the content of bytes must not be used.
bool Read_Whole(const std::string& name, std::string& bytes) {
    const int h = FileStore.safe_open_existing(Context, name);
    if (h < 0) return false;
    const std::int64_t size = FileStore.safe_size(h);
    // Every byte is read over: a reused buffer is only cut to the length, never cleared first.
    bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
    const bool ok =
        size >= 0 && (size == 0 || FileStore.safe_read(Context, bytes.data(), 1, bytes.size(), h));
    FileStore.safe_close(h);
    return ok;
}

// A start beyond the end gives an empty view instead of a pointer outside the string. The view is
// built on a pointer into bytes, so the string must stay alive and unchanged while it is read.
Record_View View(const std::string& bytes, std::size_t from = 0) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    return {b + std::min(from, bytes.size()), bytes.size() - std::min(from, bytes.size())};
}

// ---- The level-1 source: its header, and its records as far as the file holds them whole.
struct Source {
    std::int32_t Code = 0;
    std::int32_t Time_Reference = 0;
    std::vector<float> Frequencies;
    // Byte offset of the first record; with Record_Size it gives the place of record i as
    // Records_At + i x Record_Size.
    std::size_t Records_At = 0;
    std::size_t Record_Size = 0;
    // Whole records present in the file, at most the number its header declares; the parsers
    // refuse a file where this would be 0.
    std::int64_t Count = 0;
    bool Scan = false;          // a boundary-layer scan file: one record per scan
    std::vector<float> Angles;  // its elevations
};

// BLB: the channels and the scan's elevations; records of n x (m + 1) values, channel after
// channel (m scan positions and one further value each).
std::string Parse_Scan(const std::string& bytes, const std::string& name, std::int32_t declared, Source& s) {
    const std::string shortName = Short_Name(name);
    Record_View r = View(bytes, 8);
    std::int32_t n = 0;
    if (s.Code == FileCode::BLB) {
        n = r.i32();
        // The count is tested before it drives the skipping loop, so a damaged header cannot make
        // it run long; the refusal itself follows once the time reference has been read.
        if (r.ok() && n >= 0 && n <= probes::Max_Channels)
            for (std::int32_t k = 0; k < 2 * n; ++k) r.f32();
        s.Time_Reference = r.i32();
    } else {
        // The older layout has a block of fixed length here, 112 bytes whatever the channel count,
        // which puts the time reference at byte 120 and the count at 124.
        r = View(bytes, 8 + 112);
        s.Time_Reference = r.i32();
        n = r.i32();
    }
    if (!r.ok()) return Sprintf(Program_Text(mt::L2_Header_Incomplete).c_str(), shortName.c_str());
    if (n < 1 || n > probes::Max_Channels)
        return Sprintf(Program_Text(mt::L2_Too_Many_Channels).c_str(), shortName.c_str(), n,
                       probes::Max_Channels);
    s.Frequencies.resize(static_cast<std::size_t>(n));
    r.f32_list(s.Frequencies.data(), s.Frequencies.size());
    const std::int32_t m = r.i32();
    if (!r.ok()) return Sprintf(Program_Text(mt::L2_Header_Incomplete).c_str(), shortName.c_str());
    if (m < 1 || m > probes::Max_Angles)
        return Sprintf(Program_Text(mt::L2_Too_Many_Angles).c_str(), shortName.c_str(), m,
                       probes::Max_Angles);
    s.Angles.resize(static_cast<std::size_t>(m));
    r.f32_list(s.Angles.data(), s.Angles.size());
    if (!r.ok()) return Sprintf(Program_Text(mt::L2_Header_Incomplete).c_str(), shortName.c_str());
    // Scan_Inputs compares these with the retrieval's angles to within 0.02, so the hundreds have
    // to go first.
    for (float& a : s.Angles) a = probes::Without_Hundreds(a);
    s.Scan = true;
    // Header length of each layout. With 14 channels and 10 angles the first gives 20 + 168 + 40 =
    // 228 bytes and the second 132 + 56 + 40 = 228.
    s.Records_At = s.Code == FileCode::BLB
                       ? 20 + 12 * static_cast<std::size_t>(n) + 4 * static_cast<std::size_t>(m)
                       : 132 + 4 * static_cast<std::size_t>(n) + 4 * static_cast<std::size_t>(m);
    // Four bytes of time, one flag byte, then the values: 14 channels and 10 angles make 5 + 4 x
    // 14 x 11 = 621 bytes.
    s.Record_Size = 5 + 4 * static_cast<std::size_t>(n) * static_cast<std::size_t>(m + 1);
    // The reads above reached the end of the header, so bytes is at least Records_At long and the
    // unsigned difference cannot wrap. A partly written last record is dropped by the division.
    s.Count = std::min<std::int64_t>(
        std::max(declared, 0), static_cast<std::int64_t>((bytes.size() - s.Records_At) / s.Record_Size));
    if (s.Count == 0) return Sprintf(Program_Text(mt::L2_No_Samples).c_str(), shortName.c_str());
    return {};
}

// Returns the refusal text, or an empty string when s is filled and holds at least one record. The
// code in the first four bytes alone decides the layout; the file name serves for messages.
std::string Parse_Source(const std::string& bytes, const std::string& name, Source& s) {
    Record_View r = View(bytes);
    s.Code = r.i32();
    const std::int32_t declared = r.i32();
    const bool brightness = s.Code == FileCode::BRT || s.Code == FileCode::SPC;
    const bool line = s.Code == FileCode::WVL || s.Code == FileCode::OLC;
    if (r.ok() && (s.Code == FileCode::BLB || s.Code == FileCode::BLB_V1))
        return Parse_Scan(bytes, name, declared, s);
    if (!r.ok() || (!brightness && !line))
        return Sprintf(Program_Text(mt::L2_Not_Level1).c_str(), Short_Name(name).c_str());
    // The line layouts carry two floats before the time reference, which the brightness layouts do
    // not; skipping them brings both to the same fields.
    if (line) {
        r.f32();
        r.f32();
    }
    s.Time_Reference = r.i32();
    const std::int32_t n = r.i32();
    if (!r.ok()) return Sprintf(Program_Text(mt::L2_Header_Incomplete).c_str(), Short_Name(name).c_str());
    if (n < 1 || n > probes::Max_Channels)
        return Sprintf(Program_Text(mt::L2_Too_Many_Channels).c_str(), Short_Name(name).c_str(), n,
                       probes::Max_Channels);
    s.Frequencies.resize(static_cast<std::size_t>(n));
    r.f32_list(s.Frequencies.data(), s.Frequencies.size());
    // Seven channels of a line file give 16 + 28 + 8 = 52 bytes; 14 channels of a brightness file
    // give 16 + 56 + 112 = 184, the last part being two floats for each channel after the
    // frequencies.
    std::size_t header = 16 + 4 * static_cast<std::size_t>(n) + (line ? 8 : 0);
    if (brightness) header += 8 * static_cast<std::size_t>(n);
    // Those two floats per channel are not read above, so r.ok() says nothing about them and the
    // length needs its own test; it also keeps the subtraction below from wrapping.
    if (!r.ok() || bytes.size() < header)
        return Sprintf(Program_Text(mt::L2_Header_Incomplete).c_str(), Short_Name(name).c_str());
    s.Records_At = header;
    // The one value beyond the channels is the pointing angle that Sample reads last; 14 channels
    // make 5 + 60 = 65 bytes.
    s.Record_Size = 5 + 4 * (static_cast<std::size_t>(n) + 1);
    // Only whole records are read, and never more than the header announces.
    s.Count = std::min<std::int64_t>(std::max(declared, 0),
                                     static_cast<std::int64_t>((bytes.size() - header) / s.Record_Size));
    if (s.Count == 0) return Sprintf(Program_Text(mt::L2_No_Samples).c_str(), Short_Name(name).c_str());
    return {};
}

// ---- A companion file read forward in step with the samples: the values used are those of the
// first record at or after the sample time (the last record when there is none).
struct Companion {
    std::string Bytes;
    std::size_t At = 0;
    std::size_t Record_Size = 0;
    // Index moves forward through the file and is not reset, so a Companion serves one pass over
    // one source with times in rising order.
    std::int64_t Count = 0, Index = 0;
    int Values = 0;  // floats read of each record

    std::int32_t Time(std::int64_t i) const {
        Record_View r = View(Bytes, At + static_cast<std::size_t>(i) * Record_Size);
        return r.i32();
    }
    // The values begin 5 bytes into the record, after time and flag. k must be below Values; it is
    // not checked here.
    float Value(int k) const {
        Record_View r = View(
            Bytes, At + static_cast<std::size_t>(Index) * Record_Size + 5 + 4 * static_cast<std::size_t>(k));
        return r.f32();
    }
    void Advance_To(std::int32_t t) {
        while (Index + 1 < Count && Time(Index) < t) ++Index;
    }
    // Takes over the layout and counts the whole records. False when there is none, so that after
    // a true return Time and Value have a record to read.
    bool Frame(std::size_t header, std::size_t recordSize, std::int32_t declared) {
        if (Bytes.size() < header || recordSize == 0) return false;
        At = header;
        Record_Size = recordSize;
        Count = std::min<std::int64_t>(std::max(declared, 0),
                                       static_cast<std::int64_t>((Bytes.size() - header) / recordSize));
        return Count > 0;
    }
};

// MET: pressure, temperature and humidity of each record.
bool Parse_MET(Companion& c) {
    Record_View r = View(c.Bytes);
    const std::int32_t code = r.i32();
    const std::int32_t n = r.i32();
    if (!r.ok() || (code != FileCode::MET && code != FileCode::MET_V1)) return false;
    const std::uint8_t config = code == FileCode::MET ? r.u8() : 0;
    // With both low bits of the configuration byte set a record holds five values, otherwise
    // three. Value 3 thus gives a header of 8 + 1 + 40 + 4 = 53 bytes and records of 25; the older
    // code, without that byte, gives 36 and 17.
    const std::size_t q = (config & 3) == 3 ? 5 : 3;
    c.Values = 3;
    return c.Frame(8 + (code == FileCode::MET ? 1 : 0) + 8 * q + 4, 5 + 4 * q, n);
}

// IRT: the first two infrared values of each record.
bool Parse_IRT(Companion& c) {
    Record_View r = View(c.Bytes);
    const std::int32_t code = r.i32();
    const std::int32_t n = r.i32();
    if (!r.ok() || (code != FileCode::IRT && code != FileCode::IRT_V1)) return false;
    std::int32_t channels = 1;
    std::size_t header = 20;
    // The newer layout states its channel count at byte 20 and lists one four-byte entry per
    // channel after it, and its records have one value more than channels. Two channels give a
    // 32-byte header and 17-byte records; the older layout has 20 and 9.
    if (code == FileCode::IRT) {
        Record_View h = View(c.Bytes, 20);
        channels = h.i32();
        if (!h.ok() || channels < 1 || channels > Viewer_IR_Channels) return false;
        header = 24 + 4 * static_cast<std::size_t>(channels);
    }
    // The evaluator has two infrared inputs; with one channel in the file the second is left as it
    // is.
    c.Values = std::min(channels, 2);
    const std::size_t values = static_cast<std::size_t>(channels) + (code == FileCode::IRT ? 1 : 0);
    return c.Frame(header, 5 + 4 * values, n);
}

// ---- The oxygen-line file that completes a water-vapour line source: its channels are appended
// to the source's, each sample taking the OLC record at or after its time (the last one when
// there is none).
struct Line_Companion {
    Source Src;
    std::string Bytes;
    std::int64_t Index = 0;

    std::int32_t Time(std::int64_t i) const {
        return View(Bytes, Src.Records_At + static_cast<std::size_t>(i) * Src.Record_Size).i32();
    }
    // out needs room for as many floats as the oxygen-line file has channels. As in Companion the
    // index moves only forward, so the calls must come in rising order of time.
    void Values_At(std::int32_t t, float* out) {
        while (Index + 1 < Src.Count && Time(Index) < t) ++Index;
        Record_View r = View(Bytes, Src.Records_At + static_cast<std::size_t>(Index) * Src.Record_Size + 5);
        r.f32_list(out, Src.Frequencies.size());
    }
};

// ---- One run over one source file.
class Run {
  public:
    // The file goes to target as its records are made.
    Run(Retrieval_Evaluator& e, const Retrieval_Set& set, const Settings& s, const Source& src,
        const std::string& bytes, Line_Companion* olc, const std::string& target, std::string& recordMemory)
        : e_(e),
          set_(set),
          s_(s),
          src_(src),
          bytes_(bytes),
          product_(Product_Of(s.Product_Slot)),
          olc_(olc),
          keptRecords_(recordMemory) {
        // The body grows in memory handed over by the caller and given back in the destructor, so
        // a series of files does not allocate it anew each time.
        body_.adopt(std::move(recordMemory));
        Arrange_Channels();
        levels_ = product_.Profile ? std::clamp(set.NAlt[s.Product_Slot], 0, Max_Levels) : 0;
        rh_ = s.Product_Slot == PS_HPT && s.Relative_Humidity_Retrieval && set.RetType[PS_RHP] >= 0;
        rhLevels_ = rh_ ? std::clamp(set.NAlt[PS_RHP], 0, Max_Levels) : 0;
        // The file states one level count and one altitude list for both blocks, so a
        // relative-humidity retrieval with another number of levels cannot be written beside the
        // profile.
        if (rh_ && rhLevels_ != levels_) rh_ = false;
        // At least 1, since the block arithmetic divides by it.
        integration_ = std::max(1, s.Integration);
        // The records of the file, known from the start: the buffers grow once.
        const std::size_t records = static_cast<std::size_t>(src.Count / integration_ + 1);
        const std::size_t record =
            5 + 4 * static_cast<std::size_t>(Value_Count() + (product_.Profile ? 0 : 1));
        // Room for a full stream block and the record that goes past it, or for the whole product
        // when that is smaller. An LWP record has 5 + 4 x 2 = 13 bytes, a profile of 39 levels
        // 161.
        body_.reserve(std::min(records, Stream_Block / record + 1) * record);
        // The relative-humidity records stand after the last profile record in the file, so they
        // stay in memory until Publish and need space for the full run.
        if (rh_) rhBody_.reserve(records * (5 + 4 * static_cast<std::size_t>(rhLevels_)));
        // Must come last: Header uses levels_ and rh_. This first header still has no records and
        // no real extremes; Publish supplies the final one, which has the same length because
        // neither field changes afterwards.
        out_.emplace(Context, target, Header());
    }
    ~Run() { keptRecords_ = body_.take(); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Borrowed, and null when the job does not need the companion. Both are set between
    // construction and the call of Samples.
    Companion* MET = nullptr;
    Companion* IRT = nullptr;

    // False when the break flag ended the run.
    bool Samples(const Progress& progress, const std::atomic<bool>* breakFlag, std::size_t file,
                 std::size_t files) {
        for (std::int64_t i = 0; i < src_.Count; ++i) {
            if (i % Progress_Block == 0) {
                // A break leaves the queued samples unevaluated; the caller then drops the run
                // without Publish, so nothing appears under the target's name.
                if (breakFlag && breakFlag->load()) return false;
                if (progress) progress(file, files, i, src_.Count);
            }
            Sample(i);
        }
        // The last batch is seldom full; its samples would otherwise never reach a record. A scan
        // file queues nothing and returns from here at once.
        Flush();
        if (progress) progress(file, files, src_.Count, src_.Count);
        return true;
    }

    // Writes the rest of the file (the last records, the relative-humidity block) and gives it
    // the target's name under its header; false when it could not be stored.
    bool Publish() {
        // The order is that of the file: remaining profile or column records first, then the two
        // extremes of the relative humidity, then its records.
        Stream_Records();
        if (rh_) {
            Record_Builder b;
            b.f32(rhMin_).f32(rhMax_);
            out_->Append(b.take());
            out_->Append(rhBody_.data());
        }
        return out_->Publish(Header());
    }
    std::int32_t Records() const { return records_; }
    std::int32_t Rejected() const { return rejected_; }

  private:
    // The records go to the file in blocks of about this size while the run goes on.
    static constexpr std::size_t Stream_Block = std::size_t{1} << 20;

    std::string Header() const {
        Record_Builder h;
        // A code one higher than the product's own marks a file with a relative-humidity block,
        // which is why rh_ must be settled before the first header is written.
        h.i32(Data_File_Kind(product_.Type).WrittenCode + (rh_ ? 1 : 0)).i32(records_);
        h.f32(min_).f32(max_).i32(src_.Time_Reference).i32(set_.RetType[s_.Product_Slot]);
        if (product_.Profile) {
            h.i32(levels_);
            // The small addition guards the cut to whole numbers: an altitude held as 1999.9999 is
            // stored as 2000, not 1999.
            for (int k = 0; k < levels_; ++k)
                h.i32(static_cast<std::int32_t>(set_.Alt[s_.Product_Slot][k] + 0.001f));
        }
        return h.take();
    }
    void Stream_Records() {
        out_->Append(body_.data());
        body_.clear();
    }

    // Sets up the working channels on which the rest of the run operates: first the source's,
    // through order_, then those of the oxygen-line file. A spectrum file is reduced to its
    // standard channels; other sources keep their own order.
    void Arrange_Channels() {
        const std::vector<float>& f = src_.Frequencies;
        if (src_.Code == FileCode::SPC) {
            std::array<int, 15> map{};
            const int count = standard_channels::Match(f, map);
            for (int j = 0; j < count; ++j) order_.push_back(map[static_cast<std::size_t>(j)]);
        } else {
            for (std::size_t i = 0; i < f.size(); ++i) order_.push_back(static_cast<int>(i));
        }
        for (int c : order_) frequency_.push_back(f[static_cast<std::size_t>(c)]);
        if (olc_)
            frequency_.insert(frequency_.end(), olc_->Src.Frequencies.begin(), olc_->Src.Frequencies.end());
        values_.assign(frequency_.size(), 0.0f);
        raw_.assign(f.size(), 0.0f);
        wv_ = Line_Start(22.24f);
        o2_ = Line_Start(51.26f);
        // Looser than o2_: one matching channel is enough, without the six after it. Scan_Sample
        // uses it for the flag.
        for (std::size_t c = 0; c < frequency_.size(); ++c)
            if (std::fabs(frequency_[c] - 51.26f) < Line_Match) o2Any_ = static_cast<int>(c);
    }

    // The last channel within the match of the line's first frequency, when the seven line
    // channels follow it in the list; -1 otherwise (the checks and the shifts need all seven).
    int Line_Start(float first) const {
        int start = -1;
        for (std::size_t c = 0; c < frequency_.size(); ++c)
            if (std::fabs(frequency_[c] - first) < Line_Match) start = static_cast<int>(c);
        // In a list of 14 channels a start at 7 is accepted, because 7 + 7 = 14; a start at 8
        // gives -1.
        return start >= 0 && start + 7 <= static_cast<int>(frequency_.size()) ? start : -1;
    }

    void Sample(std::int64_t i) {
        if (src_.Scan) return Scan_Sample(i);
        Record_View r = View(bytes_, src_.Records_At + static_cast<std::size_t>(i) * src_.Record_Size);
        const std::int32_t time = r.i32();
        const std::uint8_t flag = r.u8();
        r.f32_list(raw_.data(), raw_.size());
        const float angle = r.f32();
        e_.SensorTime = time;
        for (std::size_t j = 0; j < order_.size(); ++j)
            values_[j] = raw_[static_cast<std::size_t>(order_[j])];
        // The appended channels begin where the source's own end, matching the order in which
        // Arrange_Channels listed the frequencies.
        if (olc_) olc_->Values_At(time, values_.data() + order_.size());
        // The checks work on the values before the shift, and the shift acts on what they may have
        // repaired. Select_Inputs has to follow both, or the retrieval would get earlier values.
        Grade();
        if (o2_ >= 0 && src_.Code == FileCode::BRT)
            o2shift::Shift_Channels(values_.data(), static_cast<int>(values_.size()), o2_, s_.O2_Shifts);
        Select_Inputs(s_.Product_Slot, inputs_);
        if (rh_) Select_Inputs(PS_RHP, rhInputs_);
        // Before Queue, which copies the evaluator's sensor fields for this sample.
        Companions(time);
        Queue(time, flag, angle);
    }

    // Samples wait here until a batch is full, then are evaluated together and taken into their
    // averages in their order.
    struct Pending {
        std::int32_t Time;
        std::uint8_t Flag;
        float Angle;
        Transform_Quality Quality;
    };
    static constexpr std::size_t Batch_Size = 256;

    void Queue(std::int32_t time, std::uint8_t flag, float angle) {
        // Copies the sensor values as they stand now. The evaluator's fields move on with the next
        // sample, while this one may wait for up to 255 others before it is evaluated.
        Retrieval_Inputs in = e_;
        in.SensorTime = time;
        in.SampleElevation = Retrieval_Evaluator::Elevation_Of(angle);
        batchInputs_.push_back(in);
        // The full fixed width is appended, used or not, so that rows lie rs::MaxFreq apart, the
        // stride given in Flush.
        batchChannels_.insert(batchChannels_.end(), inputs_.begin(), inputs_.end());
        if (rh_) batchRH_.insert(batchRH_.end(), rhInputs_.begin(), rhInputs_.end());
        pending_.push_back({time, flag, angle, quality_});
        if (pending_.size() == Batch_Size) Flush();
    }

    // Evaluates the queued samples together and empties the queue. The vectors run in parallel,
    // entry k of each belonging to sample k, so they are filled together and cleared together.
    void Flush() {
        if (pending_.empty()) return;
        const int count = static_cast<int>(pending_.size());
        const std::size_t width = rs::NNOutputsMax;
        batchOut_.assign(pending_.size() * width, 0.0f);
        Sample_Batch b;
        b.Count = count;
        b.Inputs = batchInputs_.data();
        b.Channels = batchChannels_.data();
        b.Stride = rs::MaxFreq;
        b.Out = batchOut_.data();
        b.OutStride = static_cast<int>(width);
        const int slot = s_.Product_Slot;
        if (product_.Profile)
            e_.Profile_Batch(slot, b);
        else
            e_.Column_Batch(slot, b);
        // The second evaluation reuses the batch with its sensor inputs and strides; only the
        // channel rows and the output differ.
        if (rh_) {
            batchRHOut_.assign(pending_.size() * width, 0.0f);
            b.Channels = batchRH_.data();
            b.Out = batchRHOut_.data();
            e_.Profile_Batch(PS_RHP, b);
        }
        // In file order, because the block sums, the repeated last record and the learning of the
        // clear-sky offset depend on the sequence.
        for (std::size_t k = 0; k < pending_.size(); ++k) {
            const Pending& p = pending_[k];
            ++processed_;
            Evaluate(p, batchInputs_[k], batchOut_.data() + k * width,
                     rh_ ? batchRHOut_.data() + k * width : nullptr);
            // With an integration of 5 and 12 samples, blocks close after samples 5, 10 and 12.
            // The record gets the time, flag and angle of the block's last sample.
            if (processed_ % integration_ == 0 || processed_ == src_.Count)
                Close_Block(p.Time, p.Flag, p.Angle);
        }
        pending_.clear();
        batchInputs_.clear();
        batchChannels_.clear();
        batchRH_.clear();
    }

    // One record per scan: the scan retrieval on the values picked by frequency and angle.
    void Scan_Sample(std::int64_t i) {
        Record_View r = View(bytes_, src_.Records_At + static_cast<std::size_t>(i) * src_.Record_Size);
        const std::int32_t time = r.i32();
        const std::uint8_t flag = r.u8();
        // The record less its 5 bytes of time and flag, in floats: channels x (scan positions +
        // 1).
        scan_.resize((src_.Record_Size - 5) / 4);
        r.f32_list(scan_.data(), scan_.size());
        e_.SensorTime = time;
        // Fills the evaluator's sensor fields, so it has to run before the Profile calls. Scans
        // are evaluated one at a time and the integration setting does not apply to them.
        Companions(time);
        const int slot = s_.Product_Slot;
        const bool humidity = slot == PS_HPT;
        std::array<float, rs::NNOutputsMax> out{}, rh{};
        std::vector<float> inputs = Scan_Inputs(slot);
        e_.Profile(slot, out.data(), inputs.data(), humidity);
        if (rh_) {
            std::vector<float> rhInputs = Scan_Inputs(PS_RHP);
            e_.Profile(PS_RHP, rh.data(), rhInputs.data(), true);
        }
        // Scans are not graded. A boundary-layer profile with a channel at 51.26 GHz gets 2 added,
        // the same amount as code 1 gives in Close_Block.
        const std::uint8_t f = static_cast<std::uint8_t>(slot == PS_TPB && o2Any_ >= 0 ? flag + 2 : flag);
        std::array<float, Max_Levels> values{}, rhValues{};
        for (int k = 0; k < levels_; ++k)
            values[static_cast<std::size_t>(k)] = Limited(out[static_cast<std::size_t>(k)]);
        for (int k = 0; k < rhLevels_; ++k)
            rhValues[static_cast<std::size_t>(k)] = Limited(rh[static_cast<std::size_t>(k)]);
        // The angle is a filler: scans yield profiles, and Write_Record stores an angle for column
        // products alone.
        Write_Record(time, f, values, rhValues, 0.0f);
    }

    float Limited(float v) const { return s_.Product_Slot == PS_HPT ? std::clamp(v, 0.0f, 100.0f) : v; }

    // Input f x A + a: the value of the file channel near retrieval frequency f at the scan
    // position near retrieval angle a (the last match wins).
    std::vector<float> Scan_Inputs(int slot) const {
        const int nF = std::clamp(set_.NFreq[slot], 0, rs::MaxFreq);
        const int A = std::clamp(set_.NAng[slot], 0, rs::MaxAng);
        const std::size_t m = src_.Angles.size();
        // Inputs without a matching channel and angle stay 0. At least one element is kept so that
        // data() points to real storage even for a retrieval without inputs.
        std::vector<float> in(static_cast<std::size_t>(std::max(nF * A, 1)), 0.0f);
        for (int fi = 0; fi < nF; ++fi)
            for (std::size_t c = 0; c < src_.Frequencies.size(); ++c) {
                if (!(std::fabs(set_.Freq[slot][fi] - src_.Frequencies[c]) < Scan_Match)) continue;
                // Each channel takes m + 1 values in the record. With 10 scan positions, channel 2
                // at position 3 is value 11 x 2 + 3 = 25, counted from 0.
                for (int ai = 0; ai < A; ++ai)
                    for (std::size_t a = 0; a < m; ++a)
                        if (std::fabs(set_.Ang[slot][ai] - src_.Angles[a]) < Scan_Match)
                            in[static_cast<std::size_t>(fi * A + ai)] = scan_[(m + 1) * c + a];
            }
        return in;
    }

    // The quality checks grade a working copy; with interference removal the repaired values of
    // a BRT source are taken for the retrieval (in memory only).
    void Grade() {
        quality_ = Transform_Quality{};
        // Without a complete group of seven line channels there is nothing to check, and the
        // sample keeps the default grade.
        if (wv_ < 0 && o2_ < 0) return;
        std::vector<float> work = values_;
        const int slot = s_.Product_Slot;
        const std::span<const float> uses(
            set_.Freq[slot], static_cast<std::size_t>(std::clamp(set_.NFreq[slot], 0, rs::MaxFreq)));
        if (wv_ >= 0)
            Check_Line(work, wv_, [&](spectral::Line& T, const spectral::Line& F) {
                WV_Quality_Check(slot, T, F, uses, s_.Remove_Interference, quality_);
            });
        if (o2_ >= 0)
            Check_Line(work, o2_, [&](spectral::Line& U, const spectral::Line& G) {
                O2_Quality_Check(slot, U, G, s_.Remove_Interference, quality_);
            });
        if (s_.Remove_Interference && src_.Code == FileCode::BRT) values_ = work;
    }

    // Copies the seven channels from start into a line with their frequencies, lets the check
    // change them, and writes them back. start must come from Line_Start, which ensures that seven
    // entries exist.
    template <class Check>
    void Check_Line(std::vector<float>& work, int start, Check check) {
        spectral::Line T{}, F{};
        for (std::size_t k = 0; k < 7; ++k) {
            T[k] = work[static_cast<std::size_t>(start) + k];
            F[k] = frequency_[static_cast<std::size_t>(start) + k];
        }
        check(T, F);
        for (std::size_t k = 0; k < 7; ++k) work[static_cast<std::size_t>(start) + k] = T[k];
    }

    // Entries without a matching channel are not touched and so keep the zero of their
    // initialisation. Frequencies are fixed for a run, so the same entries are overwritten for
    // each sample and none is left over from the one before.
    void Select_Inputs(int slot, std::array<float, rs::MaxFreq>& inputs) const {
        const int n = std::clamp(set_.NFreq[slot], 0, rs::MaxFreq);
        for (int j = 0; j < n; ++j)
            for (std::size_t c = 0; c < frequency_.size(); ++c) {
                const float d = set_.Freq[slot][j] - frequency_[c];
                if (-Input_Match < d && d < Input_Match) inputs[static_cast<std::size_t>(j)] = values_[c];
            }
    }

    // Without a companion the evaluator's sensor values stay what they were before the run.
    void Companions(std::int32_t time) {
        if (MET) {
            MET->Advance_To(time);
            e_.SensorP = MET->Value(0);
            e_.SensorT = MET->Value(1);
            e_.SensorRH = MET->Value(2);
        }
        if (IRT) {
            IRT->Advance_To(time);
            e_.SensorIRT1 = IRT->Value(0);
            if (IRT->Values > 1) e_.SensorIRT2 = IRT->Value(1);
        }
    }

    // Where the product's own line group starts, or -1 when the product has no group or the source
    // lacks the full line. Evaluate and Close_Block take -1 to mean that quality plays no part.
    int Group_Start() const { return product_.Group == 1 ? wv_ : product_.Group == 2 ? o2_ : -1; }

    // Takes one evaluated sample into the block: its grade, its values (the column evaluators'
    // results turned into the product's) and its relative humidities.
    void Evaluate(const Pending& p, const Retrieval_Inputs& in, const float* result, const float* rh) {
        // A column product needs the sample's elevation; a sample whose pointing angle is the
        // files' missing value adds nothing to its block.
        if (!product_.Profile && std::isnan(in.SampleElevation)) {
            // Counted so that Close_Block can divide by the samples that did contribute. The
            // return comes before the grading, so such a sample does not worsen the block either.
            ++unusable_;
            return;
        }
        // The block carries its worst grade, a higher level being worse, with the code that came
        // with it; at equal levels the first code stays.
        if (Group_Start() >= 0 && p.Quality.Level > worst_) {
            worst_ = p.Quality.Level;
            code_ = p.Quality.Code;
        }
        std::array<float, rs::NNOutputsMax> out{};
        switch (s_.Product_Slot) {
            case PS_LWP:
                out[0] = std::min(result[0] * 1000.0f, LWP_Limit);
                // Clear sky: no infrared file, or a sky more than about 27 K colder than the air.
                if (s_.LWP_Offset)
                    out[0] = s_.LWP_Offset->Corrected(out[0], in.SampleElevation,
                                                      !IRT || in.SensorIRT1 < in.SensorT - 300.0f);
                break;
            case PS_ATN:
                // As Path_Delays_At: the wet delay from the column, the dry one from the pressure.
                out[0] = 6.5f * result[0];
                // A pressure of 1000 with an air mass of 1 gives 2280; a column of 10 gives 65 for
                // the wet part, and the third value is their sum, 2345.
                out[1] = static_cast<float>(2.28 * in.SensorP * e_.Air_Mass(in.SampleElevation));
                out[2] = out[0] + out[1];
                break;
            default:
                std::copy(result, result + Value_Count(), out.begin());
                break;
        }
        const int n = Value_Count();
        for (int k = 0; k < n; ++k) sums_[static_cast<std::size_t>(k)] += out[static_cast<std::size_t>(k)];
        if (rh)
            for (int k = 0; k < rhLevels_; ++k) rhSums_[static_cast<std::size_t>(k)] += rh[k];
    }

    // Values per record, not counting the angle of column products. The sums, averages, record
    // size and writing loop all go by this number.
    int Value_Count() const { return product_.Profile ? levels_ : s_.Product_Slot == PS_ATN ? 3 : 1; }

    void Close_Block(std::int32_t time, std::uint8_t flag, float angle) {
        // A remainder of 0 means a full block; otherwise the source ended early. At sample 12 with
        // an integration of 5 the remainder is 2, so the sums are divided by 2, less the samples
        // without an elevation.
        const std::int64_t rest = processed_ % integration_;
        const std::int64_t usable = (rest == 0 ? integration_ : rest) - unusable_;
        if (usable <= 0) return Open_Block();  // no sample of the block has a product
        const float count = static_cast<float>(usable);
        const int n = Value_Count();
        std::array<float, Max_Levels> average{}, rh{};
        for (int k = 0; k < n; ++k)
            average[static_cast<std::size_t>(k)] = sums_[static_cast<std::size_t>(k)] / count;
        for (int k = 0; k < rhLevels_; ++k)
            rh[static_cast<std::size_t>(k)] = rhSums_[static_cast<std::size_t>(k)] / count;
        const bool graded = Group_Start() >= 0;
        // Level 3 and above is removed as low quality; the stricter setting also removes level 2.
        // Without a graded line group nothing is discarded.
        const bool discard =
            graded && ((s_.Remove_Low_Quality && worst_ > 2) || (s_.Remove_Medium_Low_Quality && worst_ > 1));
        if (discard) ++rejected_;
        // Repeating the last record keeps the time series without gaps. Before the first record
        // there is nothing to repeat, so the block's own average is written, though it counts as
        // rejected.
        if (discard && records_ > 0) {
            average = last_;
            rh = lastRH_;
        }
        if (s_.Product_Slot == PS_HPT) {
            for (int k = 0; k < n; ++k)
                average[static_cast<std::size_t>(k)] =
                    std::clamp(average[static_cast<std::size_t>(k)], 0.0f, 100.0f);
            for (int k = 0; k < rhLevels_; ++k)
                rh[static_cast<std::size_t>(k)] = std::clamp(rh[static_cast<std::size_t>(k)], 0.0f, 100.0f);
        }
        // The grade's code is added above the lowest bit: flag 1 with code 3 gives 7. A repeated
        // record still gets the code of its own block, so its poor grade remains visible in the
        // file.
        const std::uint8_t f = static_cast<std::uint8_t>(graded ? flag + 2 * code_ : flag);
        Write_Record(time, f, average, rh, angle);
        // After a discarded block this stores the repeated values again, so a series of rejected
        // blocks keeps giving the last accepted record.
        last_ = average;
        lastRH_ = rh;
        Open_Block();
        ++records_;
    }

    // Resets what gathers over one block. The fields start with these same values, so the first
    // block needs no call.
    void Open_Block() {
        sums_.fill(0.0f);
        rhSums_.fill(0.0f);
        worst_ = 1;
        code_ = 1;
        unusable_ = 0;
    }

    void Write_Record(std::int32_t time, std::uint8_t f, const std::array<float, Max_Levels>& values,
                      const std::array<float, Max_Levels>& rh, float angle) {
        const int n = Value_Count();
        body_.i32(time).u8(f);
        for (int k = 0; k < n; ++k) {
            const float v = values[static_cast<std::size_t>(k)];
            // The extremes cover the values as written, after limits and repetition, and go into
            // the final header. A NaN fails both comparisons and leaves them unchanged.
            min_ = std::min(min_, v);
            max_ = std::max(max_, v);
            body_.f32(v);
        }
        if (!product_.Profile) body_.f32(angle);
        // The relative-humidity record repeats time and flag and goes to its own buffer, so both
        // blocks end with the same number of records.
        if (rh_) {
            rhBody_.i32(time).u8(f);
            for (int k = 0; k < rhLevels_; ++k) {
                const float v = rh[static_cast<std::size_t>(k)];
                rhMin_ = std::min(rhMin_, v);
                rhMax_ = std::max(rhMax_, v);
                rhBody_.f32(v);
            }
        }
        // Scans are counted here because they do not pass through Close_Block, which counts the
        // averaged records; counting in both places for one record would double the header's
        // number.
        if (src_.Scan) ++records_;
        // Keeps the memory for records near one block however long the source is; what remains at
        // the end is written by Publish.
        if (body_.size() >= Stream_Block) Stream_Records();
    }

    // The references and the OLC pointer are borrowed from Transform_All and must outlive the run.
    Retrieval_Evaluator& e_;
    const Retrieval_Set& set_;
    const Settings& s_;
    const Source& src_;
    const std::string& bytes_;
    const Product& product_;
    Line_Companion* olc_;
    std::vector<int> order_;        // file channel of each working channel
    std::vector<float> frequency_;  // working channel frequencies
    std::vector<float> values_, raw_, scan_;
    int wv_ = -1, o2_ = -1, o2Any_ = -1;
    int levels_ = 0, rhLevels_ = 0;
    bool rh_ = false;
    std::int64_t integration_ = 1, processed_ = 0;
    std::int64_t unusable_ = 0;  // samples of the open block without a usable elevation
    Transform_Quality quality_;
    std::array<float, rs::MaxFreq> inputs_{}, rhInputs_{};
    std::vector<Pending> pending_;
    std::vector<Retrieval_Inputs> batchInputs_;
    std::vector<float> batchChannels_, batchRH_, batchOut_, batchRHOut_;
    // Sums of the open block, and the values of the last written record that a rejected block
    // repeats.
    std::array<float, Max_Levels> sums_{}, rhSums_{}, last_{}, lastRH_{};
    std::int32_t worst_ = 1;
    std::uint8_t code_ = 1;
    std::int32_t records_ = 0;
    std::int32_t rejected_ = 0;  // records the quality filter rejected
    float min_ = 1.0e6f, max_ = -1.0e6f, rhMin_ = 1.0e6f, rhMax_ = -1.0e6f;
    Record_Builder body_, rhBody_;
    std::string& keptRecords_;  // where body_'s memory goes back to for the next file
    std::optional<profile_file::Streamed_File> out_;
};

bool Exists(const std::string& name) {
    return FileStore.safe_exists(Context, name);
}

// Replaces the last three characters, so the name must end in an extension of that length:
// "D/X.TPC" with "CMP.TPC" gives "D/X.CMP.TPC".
std::string With_Extension(const std::string& name, const char* extension) {
    return name.substr(0, name.size() - 3) + extension;
}

// The files made from a stored profile file: the composite temperature profile beside a TPB file
// of the same name, and the relative-humidity block of a humidity file without its own retrieval.
void Follow_Ups(const Settings& s, const Retrieval_Set& set, Result& r) {
    const std::string& target = r.Product_File;
    // Triggered by storing the tropospheric profile, not the boundary-layer one, so the TPB file
    // has to exist already for a composite to be made.
    if (s.Product_Slot == PS_TPT && Exists(With_Extension(target, "TPB"))) {
        const composite::Merge_Result m = composite::Merge_TPB_TPC(With_Extension(target, "TPB"), target);
        if (m.Stored) r.Further_Files.push_back(m.File);
        if (!m.Message.empty()) r.Notes.push_back(m.Message);
    }
    const bool ownRetrieval = s.Relative_Humidity_Retrieval && set.RetType[PS_RHP] >= 0;
    if (s.Product_Slot == PS_HPT && !ownRetrieval) {
        // The composite is preferred because it joins the boundary-layer profile to the
        // tropospheric one; without it the plain tropospheric file serves, and with neither no
        // block is added.
        const std::string cmp = With_Extension(target, "CMP.TPC"), tpc = With_Extension(target, "TPC");
        const std::string& temperatures = Exists(cmp) ? cmp : tpc;
        if (Exists(temperatures) && !relative_humidity::Add_Block(target, temperatures))
            r.Notes.push_back(Program_Text(mt::L2_No_Humidity_Added));
    }
    // The stability indices of the period, once both its humidity and temperature profiles exist.
    if (s.Product_Slot == PS_HPT || s.Product_Slot == PS_TPT) {
        // Loaded once into a local, so that the test for null and the call use the same pointer
        // even if another maker is installed in between.
        const Stability_File_Maker maker = gStabilityFileMaker;
        const std::string written = maker ? maker(target) : std::string();
        if (!written.empty()) r.Further_Files.push_back(written);
    }
}

Result Refused(Outcome what, std::string message) {
    Result r;
    r.What = what;
    r.Message = std::move(message);
    return r;
}

}  // namespace

File_Transformation::File_Transformation(Retrieval_Evaluator& evaluator, const Settings& settings)
    : evaluator_(evaluator), settings_(settings) {}

// Cuts at the first dot of the file name, not the last, and leaves dots in folder names alone:
// "D.1/X.CMP.TPC" becomes "D.1/X.LWP" for the first slot. A name without a dot just gains the
// extension.
std::string File_Transformation::Output_Name(const std::string& output, int slot) {
    const std::size_t slash = output.find_last_of("/\\");
    const std::size_t dot = output.find('.', slash == std::string::npos ? 0 : slash + 1);
    return output.substr(0, dot) + Product_Of(slot).Extension;
}

// Reads the leading digits after blanks: " 30 s" gives 30, while "abc", "-5" and "0" give 1. The
// loop stops once the value reaches 1000000, so the result is at most 9999999 and fits an int.
int File_Transformation::Integration_Of(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 1000000; ++i)
        value = value * 10 + (text[i] - '0');
    return value < 1 ? 1 : static_cast<int>(value);
}

Result File_Transformation::Transform(const Job& job, const Progress& progress,
                                      const std::atomic<bool>* breakFlag) const {
    return Transform_All(std::span<const Job>(&job, 1), progress, breakFlag).front();
}

// Gives one result per job in the order of the jobs. A refused job does not stop the others; a
// break does, so the list can then be shorter than jobs.
std::vector<Result> File_Transformation::Transform_All(std::span<const Job> jobs, const Progress& progress,
                                                       const std::atomic<bool>* breakFlag) const {
    std::vector<Result> results;
    const Retrieval_Set* set = evaluator_.Set();
    Reused_Buffers own;
    // The caller's buffers keep their memory between calls; without them local ones are shared by
    // the files of this call.
    Reused_Buffers& buffers = settings_.Buffers ? *settings_.Buffers : own;
    for (std::size_t f = 0; f < jobs.size(); ++f) {
        const Job& job = jobs[f];
        auto done = [&](Result r) {
            results.push_back(std::move(r));
            return results.back().What == Outcome::Broken;
        };
        std::string& bytes = buffers.Source;
        if (!set || settings_.Product_Slot < 0 || settings_.Product_Slot > PS_TPB ||
            set->RetType[settings_.Product_Slot] < 0) {
            if (done(Refused(Outcome::Source_Refused, Program_Text(mt::L2_No_Retrieval)))) break;
            continue;
        }
        if (!Read_Whole(job.Source, bytes)) {
            done(Refused(Outcome::Source_Missing, Sprintf(Program_Text(mt::L2_Source_Missing).c_str(),
                                                          Short_Name(job.Source).c_str())));
            continue;
        }
        Source src;
        if (std::string refusal = Parse_Source(bytes, job.Source, src); !refusal.empty()) {
            done(Refused(Outcome::Source_Refused, refusal));
            continue;
        }
        // A scan gives the boundary-layer and the humidity profile; the boundary-layer profile
        // comes from nothing else.
        const int slot = settings_.Product_Slot;
        const bool fits = src.Scan ? slot == PS_TPB || slot == PS_HPT : slot != PS_TPB;
        if (!fits) {
            done(Refused(Outcome::Source_Refused,
                         Sprintf(Program_Text(src.Scan ? mt::L2_Scan_No_Product : mt::L2_Not_Scan).c_str(),
                                 Short_Name(job.Source).c_str())));
            continue;
        }
        Line_Companion olc;
        if (!job.OLC.empty() && !src.Scan) {
            if (!Read_Whole(job.OLC, olc.Bytes)) {
                done(Refused(Outcome::Source_Missing,
                             Sprintf("%s.OLC file required but not found!", Short_Name(job.OLC).c_str())));
                continue;
            }
            // The combined channel list must stay within the limit that holds for a single source:
            // 60 and 50 channels would make 110 and are refused.
            if (std::string refusal = Parse_Source(olc.Bytes, job.OLC, olc.Src);
                !refusal.empty() || olc.Src.Scan ||
                src.Frequencies.size() + olc.Src.Frequencies.size() >
                    static_cast<std::size_t>(probes::Max_Channels)) {
                done(Refused(Outcome::Source_Refused,
                             refusal.empty()
                                 ? Sprintf("%s.OLC and %s.WVL not compatible with retrieval!",
                                           Short_Name(job.OLC).c_str(), Short_Name(job.OLC).c_str())
                                 : refusal));
                continue;
            }
        }
        Companion met, irt;
        // Reading and parsing fail alike here: a companion that is absent, of another kind or
        // without a whole record ends the job with the same message.
        if ((job.Companions & Needs_MET) && (!Read_Whole(job.MET, met.Bytes) || !Parse_MET(met))) {
            done(Refused(Outcome::MET_Missing,
                         Sprintf("%s.MET required but not found!", Short_Name(job.MET).c_str())));
            continue;
        }
        if ((job.Companions & Needs_IRT) && (!Read_Whole(job.IRT, irt.Bytes) || !Parse_IRT(irt))) {
            done(Refused(Outcome::IRT_Missing,
                         Sprintf("%s.IRT required but not found!", Short_Name(job.IRT).c_str())));
            continue;
        }
        const std::string target = Output_Name(job.Output, settings_.Product_Slot);
        // Built once the inputs have passed their checks, because the constructor already opens
        // the output for the target.
        Run run(evaluator_, *set, settings_, src, bytes, job.OLC.empty() || src.Scan ? nullptr : &olc, target,
                buffers.Records);
        if (job.Companions & Needs_MET) run.MET = &met;
        if (job.Companions & Needs_IRT) run.IRT = &irt;
        if (!run.Samples(progress, breakFlag, f, jobs.size())) {
            done(Refused(Outcome::Broken, Program_Text(mt::L2_Interrupted)));
            break;
        }
        // A run that kept no sample (every one without its pointing angle, say) stores nothing: a
        // file of no records would take the place of one stored earlier under the name.
        if (run.Records() == 0) {
            done(Refused(Outcome::Nothing_Kept, Program_Text(Nothing_Kept_Text)));
            continue;
        }
        if (!run.Publish()) {
            // For a target without a folder find_last_of gives npos, and adding 1 wraps it to 0,
            // so the whole name is used.
            const std::string file = target.substr(target.find_last_of("/\\") + 1);
            done(Refused(Outcome::Output_Failed,
                         Sprintf(Program_Text(mt::L2_Not_Stored).c_str(), file.c_str())));
            continue;
        }
        Result r;
        r.What = Outcome::Stored;
        r.Product_File = target;
        r.Records = run.Records();
        r.Rejected = run.Rejected();
        r.Message = Stored_Message(settings_, r.Rejected, r.Records);
        if (r.Rejected > 0)
            FileStore.log_file_event(target, "",
                                     Sprintf("Level 2 transformation of %s: %d of %d records rejected by the "
                                             "quality filter (%s quality removed)",
                                             Short_Name(job.Source).c_str(), r.Rejected, r.Records,
                                             settings_.Remove_Medium_Low_Quality ? "medium and low" : "low"),
                                     Context);
        // After Publish, since these steps look for the product and its neighbours under their
        // final names on disk.
        Follow_Ups(settings_, *set, r);
        done(std::move(r));
    }
    return results;
}

// Passing null switches the stability files off again. It applies to products stored from then on.
void Install_Stability_File_Maker(Stability_File_Maker maker) {
    gStabilityFileMaker = maker;
}

}  // namespace transform
