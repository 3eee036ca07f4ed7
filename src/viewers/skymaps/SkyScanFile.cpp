/*
 * Turns a stored scanning file into maps ready to draw, in three steps: the bytes are decoded into
 * the parallel arrays of a Sky_File, the stream of pointing angles is cut into runs of records,
 * and one run is built into values, angle steps and a display kind. A Map_Entry holds record
 * indices, not samples, so it has meaning only with the Sky_File it was cut from. Missing values
 * travel as NaN from Build_Map on, and the later functions test for them. Grid_Values and the two
 * read-out texts take the built map with obstruction flags indexed by grid cell. No state is kept
 * between calls.
 */
#include "viewers/skymaps/SkyScanFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "viewers/hovmoeller/StoredScans.h"

namespace skymap {

namespace {

constexpr int Wrong_File_Text = 368;      // "This file does not have the correct file ID!..."
constexpr int Not_Compatible_Text = 377;  // "Data not compatible with 2D-, El- or Az-scans!..."
// "Data not compatible with 2D-scan / Az-scan / El-scan patterns!|Further loading aborted..."
constexpr int Pattern_Texts[] = {378, 379, 380};
// The older IWV and LWP layouts have records without the angle field.
constexpr std::int32_t Old_IWV_Code = 594811067, Old_LWP_Code = 934501977;

// Little-endian whatever the host's byte order or alignment. The caller must make sure that at + 3
// lies inside the buffer.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

float Tenths(double v) {
    return static_cast<float>(std::round(v * 10.0) / 10.0);
}

// The step taken most often among the given differences (in tenths; ties to the smaller).
float Most_Frequent(const std::vector<float>& steps) {
    // The map is walked in ascending order and only a strictly higher count replaces the best, so
    // 4.5 and 9.0 seen twice each give 4.5.
    std::map<long, int> counts;
    for (float s : steps) ++counts[std::lround(s * 10.0)];
    long best = 0;
    int seen = 0;
    for (const auto& [tenths, n] : counts)
        if (n > seen) {
            best = tenths;
            seen = n;
        }
    return static_cast<float>(best) / 10.0f;
}

// The grid a two-dimensional map's samples span.
maps::Sky_Grid Grid_Of(const Sky_File& f, std::size_t first, std::size_t count, float second_step) {
    // Needs count >= 1 and first + count within the file's records.
    maps::Sky_Grid g;
    std::vector<float> elSteps, azSteps;
    g.ElMin = g.ElMax = f.El[first];
    g.AzMin = g.AzMax = f.Az[first];
    for (std::size_t i = first; i < first + count; ++i) {
        g.ElMin = std::min(g.ElMin, f.El[i]);
        g.ElMax = std::max(g.ElMax, f.El[i]);
        g.AzMin = std::min(g.AzMin, f.Az[i]);
        g.AzMax = std::max(g.AzMax, f.Az[i]);
        if (i == first) continue;
        // The elevation difference is absolute because sweeps may run up or down; the azimuth
        // difference keeps its sign so that only advances count. An elevation step is taken only
        // while the azimuth rests, which leaves out the jump back to the start of the next sweep.
        const float dEl = std::fabs(f.El[i] - f.El[i - 1]), dAz = f.Az[i] - f.Az[i - 1];
        if (std::fabs(dAz) < 0.2f && dEl > 0.05f) elSteps.push_back(dEl);
        if (dAz > 0.2f) azSteps.push_back(dAz);
    }
    g.ElStep = elSteps.empty() ? second_step : Most_Frequent(elSteps);
    g.AzStep = azSteps.empty() ? 0.0f : Most_Frequent(azSteps);
    return g;
}

// A step snapped to the grid of tenths, as the instrument sets its angles.
float Snapped(float s) {
    // The 3 added before truncating lifts the step by about 0.03, so 3.54 becomes 3.6 where plain
    // rounding gives 3.5. The smallest step Build_Map passes in, 0.09, still gives 0.1 and not 0.
    s = static_cast<float>(std::trunc(s * 100.0 + 3) * 0.01);
    return Tenths(s);
}

// A cell outside the grid or beyond the end of the list counts as free, so an empty list masks
// nothing.
bool Counts(const std::vector<std::int32_t>& obstructed, int cell) {
    return cell < 0 || static_cast<std::size_t>(cell) >= obstructed.size() ||
           obstructed[static_cast<std::size_t>(cell)] == 0;
}

// Whether sample k of a map counts for its read-outs: a value, in no obstructed cell (a map
// without an accepted grid has no cells to mask).
bool Sample_Counts(const Built_Map& m, std::size_t k, bool gridded,
                   const std::vector<std::int32_t>& obstructed) {
    return std::isfinite(m.Value[k]) &&
           (!gridded || Counts(obstructed, maps::Cell_Index(m.Grid, m.El[k], m.Az[k])));
}

}  // namespace

std::string Read_Sky_File(const std::string& context, const std::string& path, File_Kind kind,
                          Sky_File& out) {
    // Cleared first, so every failing return leaves a file without records.
    out = Sky_File{};
    out.Kind = kind;
    const int h = FileStore.safe_open(context, path, "rb");
    if (h < 0) return "-";
    const std::int64_t size = FileStore.safe_size(h);
    std::vector<std::uint8_t> head(24);
    // 16 bytes are enough for the fixed part of a BRT header; the other kinds are checked for 24
    // further down.
    bool ok = size >= 16 && FileStore.safe_read(context, head.data(), 1, std::min<std::int64_t>(24, size), h);
    const std::int32_t code = ok ? std::bit_cast<std::int32_t>(U32(head, 0)) : 0;
    const std::int32_t count = ok ? std::bit_cast<std::int32_t>(U32(head, 4)) : 0;
    std::int64_t header = 24, channels = 1;
    if (ok && kind == File_Kind::BRT) {
        // Held in 64 bits, so the header size below cannot overflow on a wild channel count; the
        // range is tested before the size is used.
        channels = std::bit_cast<std::int32_t>(U32(head, 12));
        header = 16 + 12 * channels;
    } else if (ok && kind == File_Kind::IRT) {
        channels = size >= 24 ? std::bit_cast<std::int32_t>(U32(head, 20)) : 0;
        header = 24 + 4 * channels;
        ok = code == IRT_File_Code;
    } else if (ok) {
        ok = size >= 24 && code != Old_IWV_Code && code != Old_LWP_Code;
    }
    // header <= size also keeps the upper bound of the clamp below from going negative.
    ok = ok && channels >= 1 && channels <= Max_Channels && header <= size;
    if (!ok) {
        FileStore.safe_close(h);
        return Program_Text(Wrong_File_Text);
    }
    out.Channels = static_cast<int>(channels);
    // A record is a 4-byte time, one byte that is passed over, 4 bytes per channel and a 4-byte
    // angle code: 9 + 4 * channels, which is 13 for one channel.
    const std::int64_t recordBytes =
        (kind == File_Kind::IWV || kind == File_Kind::LWP) ? 13 : 9 + 4 * channels;
    // Only the records the file holds whole are read, whatever its count says.
    const std::int64_t n = std::clamp<std::int64_t>(count, 0, (size - header) / recordBytes);
    // The header is read again with the records, so offsets into this buffer are file offsets.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(header + n * recordBytes));
    if (FileStore.safe_seek(h, 0, 0) != 0 ||
        !FileStore.safe_read(context, bytes.data(), 1, bytes.size(), h)) {
        FileStore.safe_close(h);
        return "-";
    }
    FileStore.safe_close(h);
    if (kind == File_Kind::BRT)
        for (std::int64_t c = 0; c < channels; ++c)
            out.Frequencies.push_back(std::bit_cast<float>(U32(bytes, static_cast<std::size_t>(16 + 4 * c))));
    const std::size_t rb = static_cast<std::size_t>(recordBytes);
    for (std::size_t at = static_cast<std::size_t>(header); at + rb <= bytes.size(); at += rb) {
        const float angle = std::bit_cast<float>(U32(bytes, at + rb - 4));
        float az = 0, el = 0;
        hovm::Decode_Angle(angle, az, el);
        // A sample that points in no direction has no place in a map or chart.
        if (!hovm::Is_Direction(az, el)) continue;
        // Appended only once the direction is accepted, so all arrays keep the same record order
        // and Channels_Of finds the right values. Records() can therefore be less than n.
        out.Time.push_back(std::bit_cast<std::int32_t>(U32(bytes, at)));
        for (std::int64_t c = 0; c < channels; ++c)
            out.Values.push_back(std::bit_cast<float>(U32(bytes, at + 5 + 4 * static_cast<std::size_t>(c))));
        out.Angle.push_back(angle);
        out.El.push_back(el);
        out.Az.push_back(az);
    }
    return {};
}

Map_Store Analyse_Maps(const Sky_File& f, Scan_Pattern pattern) {
    Map_Store out;
    const std::size_t n = f.Records();
    if (n == 0) return out;
    // first and count describe the open map; second is set while its next sample is the one that
    // fixes the scan's direction and proves the pattern.
    std::size_t first = 0, count = 1;
    bool second = true;
    float lastEl = f.El[0], lastAz = f.Az[0], secondStep = 0;
    int direction = 1;
    for (std::size_t i = 1; i < n; ++i) {
        const float el = f.El[i], az = f.Az[i];
        const bool last = i + 1 == n;
        if (second) {
            const float dEl = std::fabs(lastEl - el), dAz = std::fabs(lastAz - az);
            // Exactly one angle must move between the first two samples. Equal results mean that
            // both rested or both moved, and either stops the analysis.
            if ((dEl < 0.4f) == (dAz < 0.2f)) {
                out.Message = Program_Text(Not_Compatible_Text);
                break;
            }
            // For a two-dimensional map the azimuth must rest here; for the other patterns the
            // scanned angle must move. The comparison below covers both cases.
            const bool moved = pattern == Scan_Pattern::Elevation ? dEl >= 0.2f : dAz >= 0.2f;
            if (moved == (pattern == Scan_Pattern::Map_2D)) {
                out.Message = Program_Text(Pattern_Texts[static_cast<int>(pattern) - 1]);
                break;
            }
            if (pattern == Scan_Pattern::Map_2D) secondStep = Tenths(dEl);
            if (pattern == Scan_Pattern::Azimuth) direction = lastAz - az < 0.2f ? 1 : -1;
            if (pattern == Scan_Pattern::Elevation) direction = lastEl - el < 0.2f ? 1 : -1;
            // The angle a scan holds fixed is not updated: an azimuth analysis compares the second
            // sample of every scan with the elevation of the file's first record, an elevation
            // analysis likewise with its azimuth.
            if (pattern != Scan_Pattern::Azimuth) lastEl = el;
            if (pattern != Scan_Pattern::Elevation) lastAz = az;
            ++count;
            second = false;
            // Skips the close test, so a map whose second sample is the file's last record is not
            // stored; a file of two records gives no map.
            continue;
        }
        bool close = last;
        if (pattern == Scan_Pattern::Map_2D) {
            // With azimuths 0, 10 ... 350 and then 0, the fall of 350 closes the map.
            close = close || lastAz - az > 0.2f;
        } else {
            const float before = pattern == Scan_Pattern::Azimuth ? lastAz : lastEl;
            const float now = pattern == Scan_Pattern::Azimuth ? az : el;
            // Closes on a rest or on a move against the direction. A rising scan 0, 10, 20
            // followed by 10 ends at 20, and a wrap from 350 to 0 ends it too.
            close = close || std::fabs(before - now) < 0.2f || (direction > 0 && before - now >= 0.2f) ||
                    (direction < 0 && now - before >= 0.2f);
        }
        if (close) {
            // The file's last sample joins the map being closed; any other closing sample is left
            // out of the count and opens the next map.
            if (last) ++count;
            if (out.Maps.size() >= Max_Maps) {
                out.Message = Program_Text(Too_Many_Maps_Text);
                break;
            }
            Map_Entry e{first, count, f.Time[first], {}};
            if (pattern == Scan_Pattern::Map_2D) e.Grid = Grid_Of(f, first, count, secondStep);
            out.Maps.push_back(e);
            // count restarts at 0 because the increment at the end of the loop body counts sample
            // i as the new map's first.
            first = i;
            count = 0;
            second = true;
        }
        if (pattern != Scan_Pattern::Azimuth) lastEl = el;
        if (pattern != Scan_Pattern::Elevation) lastAz = az;
        ++count;
    }
    return out;
}

Built_Map Build_Map(const Sky_File& f, const Map_Entry& e, const Map_Options& o) {
    Built_Map m;
    const std::size_t end = std::min(f.Records(), e.First + e.Count);
    // 1000 stands for "no step found". The -10 fails the >= 0 tests below, so the first sample
    // yields no step.
    float elStep = 1000, azStep = 1000, prevEl = -10, prevAz = -10;
    double sum = 0;
    int above = 0;
    for (std::size_t i = e.First; i < end; ++i) {
        const float el = f.El[i], az = f.Az[i];
        const bool brt = f.Kind == File_Kind::BRT;
        float v = brt ? (o.Retrieval ? o.Retrieval(f.Channels_Of(i), f.Angle[i], f.Time[i]) : NAN)
                      : f.Channels_Of(i)[0];
        // At 30 degrees a value of 20 becomes 10. IRT values pass through all branches unchanged.
        if (o.Normalise && f.Kind != File_Kind::IRT && el > 0)
            v = static_cast<float>(v * std::sin(el * 3.1415927f / 180.0f));
        else if (o.Normalise && brt)
            v = v * (1.0f / 35.0f);
        else if (o.Normalise && f.Kind != File_Kind::IRT)
            // A stored product at or below the horizon has no zenith equivalent: it is left out.
            v = NAN;
        // Missing values are stored too, so that Value, El and Az share one index.
        m.Value.push_back(v);
        m.El.push_back(el);
        m.Az.push_back(az);
        if (std::isfinite(v)) {
            m.Min = m.Any ? std::min(m.Min, v) : v;
            m.Max = m.Any ? std::max(m.Max, v) : v;
            m.Any = true;
            if (el > 0) {
                sum += v;
                ++above;
            }
        }
        // Steps are taken from the angles alone, so samples with missing values count. The limit
        // of 0.09 lets a 0.1 step through when float subtraction leaves it slightly short.
        const float dEl = std::fabs(prevEl - el), dAz = std::fabs(prevAz - az);
        if (prevEl >= 0 && dEl >= 0.09f && dEl < elStep) elStep = dEl;
        if (prevAz >= 0 && dAz >= 0.09f && dAz < azStep && dAz < 179.9f) azStep = dAz;
        prevEl = el;
        prevAz = az;
    }
    if (above > 0) m.Mean = static_cast<float>(sum / above);
    m.El_Step = elStep >= 1000 ? 0.0f : Snapped(elStep);
    m.Az_Step = azStep >= 1000 ? 0.0f : Snapped(azStep);
    // The display kind follows from the steps measured here, not from the scan pattern; charts
    // carry the entry's default grid.
    m.Grid = e.Grid;
    if (m.El_Step > 0 && m.Az_Step > 0)
        m.Shown = Display::Polar_Map;
    else if (m.Az_Step > 0)
        m.Shown = Display::Azimuth_Chart;
    else if (m.El_Step > 0)
        m.Shown = Display::Elevation_Chart;
    return m;
}

std::vector<float> Grid_Values(const Built_Map& m, float zenith_tolerance,
                               const std::vector<std::int32_t>& obstructed) {
    std::vector<float> cells(maps::Max_Cells, maps::Empty_Cell);
    const maps::Sky_Grid& g = m.Grid;
    if (!maps::Grid_Fault(g).empty()) return cells;
    const int nEl = g.Rows(), nAz = g.Columns();
    bool zenithDone = false;
    for (std::size_t k = 0; k < m.Value.size(); ++k) {
        const float v = m.Value[k];
        const int cell = maps::Cell_Index(g, m.El[k], m.Az[k]);
        if (!std::isfinite(v) || cell < 0) continue;
        if (std::fabs(m.El[k] - 90.0f) < zenith_tolerance) {
            // The zenith is one cell: the first zenith sample belongs to every column of its row.
            if (zenithDone) continue;
            zenithDone = true;
            // Cells are numbered column by column, nEl to a column, so cell % nEl is the row: with
            // 10 rows, cell 29 lies in row 9 and the value goes to 9, 19, 29 and so on.
            for (int iAz = 0; iAz < nAz; ++iAz) cells[static_cast<std::size_t>(iAz * nEl + cell % nEl)] = v;
        } else {
            cells[static_cast<std::size_t>(cell)] = v;
        }
    }
    // The flags enter only here; the loop above writes samples into obstructed cells as well.
    maps::Fill_Empty_Cells(g, std::span<float>(cells), [&](int cell) { return !Counts(obstructed, cell); });
    return cells;
}

std::string Variation_Text(const Built_Map& m, const std::vector<std::int32_t>& obstructed, bool percent) {
    const bool gridded = maps::Grid_Fault(m.Grid).empty();
    bool any = false;
    float lo = 0, hi = 0;
    for (std::size_t k = 0; k < m.Value.size(); ++k) {
        const float v = m.Value[k];
        if (!Sample_Counts(m, k, gridded, obstructed)) continue;
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    if (!any) return {};
    const double range = static_cast<double>(hi) - lo;
    if (!percent) return Sprintf("%4.1f", range);
    // The mean is the midpoint of the extremes: 18 and 22 give a range of 4 and 200 * 4 / 40.001,
    // or 20.0 per cent. The 0.001 avoids a division by zero when both are 0.
    return Sprintf("%4.1f (%5.1f", range, 200.0 * range / (static_cast<double>(hi) + lo + 0.001)) + "%)";
}

std::string Cloud_Coverage_Text(const Built_Map& m, const std::vector<std::int32_t>& obstructed) {
    const double pi = 3.1415927, s = m.Grid.ElStep, a = m.Grid.AzStep;
    const bool gridded = maps::Grid_Fault(m.Grid).empty();
    double total = 0, cloudy = 0;
    bool zenithDone = false;
    for (std::size_t k = 0; k < m.Value.size(); ++k) {
        const float v = m.Value[k], el = m.El[k];
        if (!Sample_Counts(m, k, gridded, obstructed)) continue;
        // The area is that of the flat polar drawing, with 90 - el as radius: at elevation 30 with
        // steps of 10 it is 60 * 10 * 0.1745, about 105. The zenith is a disc of diameter s, about
        // 78.5.
        double w = el < 89.9f ? (90.0 - el) * s * (2 * pi * a / 360.0) : pi * 0.25 * s * s;
        if (std::fabs(el - 90.0f) < 0.01f) {
            // Repeated zenith samples look at the same disc, so only the first one that counts
            // carries weight.
            if (zenithDone) w = 0;
            zenithDone = true;
        }
        total += w;
        if (v > 30) cloudy += w;
    }
    // Written as a negation so that a NaN total also gives the empty text, as does an elevation
    // step of 0.
    if (!(total > 0)) return {};
    return Sprintf(" %5.1f", 100.0 * cloudy / total) + "%";
}

}  // namespace skymap
