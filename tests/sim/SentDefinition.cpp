#include "sim/SentDefinition.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sim {

namespace {

// Frames of a definition, counted from its products frame.
enum DefinitionFrame {
    kProducts = 0,
    kMeasFile = 2,
    kTiming = 3,
    kScanning = 4,
    kRetrievalNames = 11,
    kProfileAngles = 12
};

constexpr int kProductSlots = 13;
constexpr int kHousekeepingSlot = 3, kReservedSlot = 5, kBrightnessSlot = 12;

// Whether the products frame carries an integration time for the slot: a product selected with
// its values (flag 3 or more), housekeeping with a selection, never the reserved slot.
bool Has_Integration_Time(int slot, std::int32_t flag) {
    if (slot == kReservedSlot) return false;
    return slot == kHousekeepingSlot ? flag != 0 : flag >= 3;
}

// Reads little-endian fields of one frame; a field beyond the frame fails the reader for good.
class FieldReader {
  public:
    explicit FieldReader(const Bytes& frame) : frame_(frame) {}
    bool Ok() const { return ok_; }
    bool AtEnd() const { return at_ >= frame_.size(); }
    std::uint8_t U8() { return Has(1) ? frame_[at_++] : 0; }
    std::int32_t I32() {
        if (!Has(4)) return 0;
        const std::int32_t v = sim::I32(frame_, at_);
        at_ += 4;
        return v;
    }
    float F32() {
        if (!Has(4)) return 0.0f;
        const float v = sim::F32(frame_, at_);
        at_ += 4;
        return v;
    }
    // Characters up to the terminating zero, which must be there.
    std::string Text() {
        const auto end = std::find(frame_.begin() + static_cast<long>(std::min(at_, frame_.size())),
                                   frame_.end(), std::uint8_t{0});
        if (!ok_ || end == frame_.end()) {
            ok_ = false;
            return {};
        }
        std::string s(frame_.begin() + static_cast<long>(at_), end);
        at_ += s.size() + 1;
        return s;
    }

  private:
    bool Has(std::size_t n) {
        if (ok_ && frame_.size() - std::min(at_, frame_.size()) >= n) return true;
        ok_ = false;
        return false;
    }
    const Bytes& frame_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// The product flags, then one integration time per product selected, in slot order.
bool Read_Products(FieldReader r, SentDefinition& d) {
    std::array<std::int32_t, kProductSlots> flags{};
    for (std::int32_t& flag : flags) flag = r.I32();
    int shortest = 0;
    for (int slot = 0; slot < kProductSlots && r.Ok(); ++slot) {
        if (!Has_Integration_Time(slot, flags[static_cast<std::size_t>(slot)])) continue;
        const std::int32_t seconds = r.I32();
        if (seconds > 0 && (shortest == 0 || seconds < shortest)) shortest = seconds;
        if (slot == kBrightnessSlot) d.BrtIntegration = std::max(0, seconds);
    }
    d.SampleInterval = shortest > 0 ? shortest : 1;
    return r.Ok();
}

// Time reference, start, smoothing, blower threshold and termination.
bool Read_Timing(FieldReader r, SentDefinition& d) {
    d.Utc = r.I32() != 0;
    if (!d.Utc) r.I32();        // local time shift
    if (r.I32() == 1) r.I32();  // triggered start: its time
    r.I32();                    // temperature smoothing
    r.F32();                    // humidity threshold
    d.Limited = r.I32() == 0;
    if (d.Limited) {
        d.StopByTime = r.I32() != 0;
        if (d.StopByTime)
            d.StopTime = r.I32();
        else
            d.Duration = r.I32();
        return r.Ok();
    }
    // An unlimited definition's file period, when the frame has it.
    const bool ok = r.Ok();
    if (!r.AtEnd()) d.FilePeriod = r.I32();
    return ok;
}

// The scan list (N entries of six angle tables and the samples per position) and the frames that
// run it (M entries of first scan, last scan and repetitions, scans counted from 0).
bool Read_General_Scan(FieldReader& r, SentDefinition& d) {
    constexpr int Max_Entries = 256;
    constexpr std::size_t Max_Run = 10000;
    const std::int32_t n = r.I32();
    if (!r.Ok() || n < 0 || n > Max_Entries) return false;
    std::array<std::vector<float>, 6> angles;
    for (auto& table : angles)
        for (int i = 0; i < n; ++i) table.push_back(r.F32());
    std::vector<std::int32_t> samples;
    for (int i = 0; i < n; ++i) samples.push_back(r.I32());
    const std::int32_t m = r.I32();
    if (!r.Ok() || m < 0 || m > Max_Entries) return false;
    std::array<std::vector<std::int32_t>, 3> frames;
    for (auto& table : frames)
        for (int i = 0; i < m; ++i) table.push_back(r.I32());
    if (!r.Ok()) return false;
    for (int f = 0; f < m; ++f) {
        const std::size_t i = static_cast<std::size_t>(f);
        const int first = std::max(0, frames[0][i]), last = std::min(n - 1, frames[1][i]);
        for (int rep = 0; rep < std::max(1, frames[2][i]) && d.GeneralScans.size() < Max_Run; ++rep)
            for (int s = first; s <= last && d.GeneralScans.size() < Max_Run; ++s) {
                const std::size_t k = static_cast<std::size_t>(s);
                d.GeneralScans.push_back(Scan_From_Table(angles[0][k], angles[1][k], angles[2][k],
                                                         angles[3][k], angles[4][k], angles[5][k],
                                                         samples[k]));
            }
    }
    return true;
}

// The scan mode; for a constant angle its position code; for satellite tracking its nine items (period,
// first-track rule, satellite, all satellites, lowest elevation, azimuth range, altitude, navigation source).
bool Read_Scanning(FieldReader r, SentDefinition& d) {
    d.ScanMode = r.I32();
    if (d.ScanMode == 0) {
        // The position code: 1000 x the azimuth + the elevation, negated below the horizon.
        const float code = r.F32();
        const float azimuth = std::trunc(std::fabs(code) / 1000.0f);
        d.ConstantElevation = code < 0 ? code + 1000.0f * azimuth : code - 1000.0f * azimuth;
        return r.Ok();
    }
    if (d.ScanMode == 1) return Read_General_Scan(r, d);
    if (d.ScanMode != 2) return r.Ok();
    d.TrackPeriod = r.I32();
    r.I32();  // first track at the start or relative to midnight
    d.TrackSatellite = r.I32();
    d.TrackAll = r.I32() != 0;
    d.TrackMinElevation = r.F32();
    d.TrackAzimuthMin = r.F32();
    d.TrackAzimuthMax = r.F32();
    r.F32();  // altitude
    d.TrackFromNavigationFiles = r.I32() != 0;
    return r.Ok();
}

bool Read_Retrieval_Names(FieldReader r, SentDefinition& d) {
    const int count = r.U8();
    for (int i = 0; i < count && r.Ok(); ++i) d.Retrievals.push_back(r.Text());
    return r.Ok();
}

bool Read_Profile_Angles(FieldReader r, SentDefinition& d) {
    d.AngleFlags[0] = r.U8();
    d.AngleFlags[1] = r.U8();
    const int count = r.U8();
    for (int i = 0; i < count && r.Ok(); ++i) d.ProfileAngles.push_back(r.F32());
    return r.Ok();
}

}  // namespace

std::optional<SentDefinition> Read_Sent_Definition(const std::vector<Bytes>& frames, std::size_t first) {
    if (frames.size() < first + kFramesPerDefinition) return std::nullopt;
    auto frame = [&](int k) { return FieldReader(frames[first + static_cast<std::size_t>(k)]); };
    SentDefinition d;
    FieldReader name = frame(kMeasFile);
    d.MeasName = name.Text();
    const bool ok = name.Ok() && Read_Products(frame(kProducts), d) && Read_Timing(frame(kTiming), d) &&
                    Read_Scanning(frame(kScanning), d) && Read_Retrieval_Names(frame(kRetrievalNames), d) &&
                    Read_Profile_Angles(frame(kProfileAngles), d);
    if (!ok) return std::nullopt;
    return d;
}

}  // namespace sim
