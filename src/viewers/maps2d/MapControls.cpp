/*
 * Keeps the colour limits of a map or diagram in order, formats its values, moves the obstacle
 * pattern between memory and file, and turns a pointer position on a Hovmoeller diagram into a
 * read-out or a cut. The pattern passes through a byte vector both ways, so the coding is separate
 * from the file access and a file is accepted only by Decode_Obstacle_Pattern. For a read-out,
 * Place_Pointer comes first and its result goes to Readout. Read-out and cuts share
 * Nearest_Position, Stored and Factor, and so agree on which values exist and how they are scaled.
 * Nothing here keeps state between calls.
 */
#include "viewers/maps2d/MapControls.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "base/TextFormat.h"
#include "files/Files.h"

namespace maps {

namespace {

double Order_Gap(int n) {
    return n == 3 ? 2.0 : 1.0;
}

// Puts the bytes together one by one, so the result does not depend on the byte order of the
// machine. There is no bounds check: the caller must make sure that at + 3 lies within b. Each
// byte is widened before its shift, which keeps the top byte out of a signed int.
std::uint32_t Get_U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

void Put_U32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

// Equal limits count as out of order too: for map 1, lo 5 and hi 5 give a minimum of 4. The
// maximum stays as it is, so this suits an edit of the minimum and Ordered_Max one of the maximum.
double Ordered_Min(int n, double lo, double hi) {
    return lo >= hi ? hi - Order_Gap(n) : lo;
}

double Ordered_Max(int n, double lo, double hi) {
    return hi <= lo ? lo + Order_Gap(n) : hi;
}

// The clamp keeps the index within the three formats: an n of 0 is shown as map 1, an n of 4 as
// map 3.
std::string Limit_Text(int n, double v) {
    const char* const formats[] = {" %7.3f", " %6.1f", " %5.1f°C"};
    return Sprintf(formats[std::clamp(n, 1, 3) - 1], v);
}

std::string Readout_Text(int n, double v) {
    const char* const formats[] = {"%7.3f kg/m2", "%6.1f g/m2", "%5.1f°C"};
    return Sprintf(formats[std::clamp(n, 1, 3) - 1], v);
}

// The clamp comes last and wins at the ends of the circle: lo 0 and hi 0 give -1, kept at 0, and
// in Obstacle_Range_Max 359 and 359 give 360, kept at 359. There the two ends can be equal.
int Obstacle_Range_Min(int lo, int hi) {
    return std::clamp(lo >= hi ? hi - 1 : lo, 0, 359);
}

int Obstacle_Range_Max(int lo, int hi) {
    return std::clamp(hi <= lo ? lo + 1 : hi, 0, 359);
}

bool Decode_Obstacle_Pattern(std::span<const std::uint8_t> bytes, Obstacle_Pattern& out) {
    // Must stay ahead of the loops, whose Get_U32 calls read without checking.
    if (bytes.size() != Obstacle_File_Bytes) return false;
    Obstacle_Pattern p;
    for (std::size_t i = 0; i < p.Grid.size(); ++i) p.Grid[i] = std::bit_cast<float>(Get_U32(bytes, 4 * i));
    if (!Grid_Fault(Sky_Grid::From(p.Grid.data())).empty()) return false;
    // The flags start at byte 24, behind six angles of 4 bytes, so cell 2 is read from byte 32.
    // Any nonzero flag becomes 1.
    for (std::size_t i = 0; i < p.Cells.size(); ++i)
        p.Cells[i] = std::bit_cast<std::int32_t>(Get_U32(bytes, 24 + 4 * i)) != 0 ? 1 : 0;
    // Copied only now, so that a refused file leaves the caller's pattern untouched.
    out = p;
    return true;
}

std::vector<std::uint8_t> Encode_Obstacle_Pattern(const Obstacle_Pattern& p) {
    std::vector<std::uint8_t> b;
    b.reserve(Obstacle_File_Bytes);
    for (float v : p.Grid) Put_U32(b, std::bit_cast<std::uint32_t>(v));
    for (std::int32_t v : p.Cells) Put_U32(b, std::bit_cast<std::uint32_t>(v));
    return b;
}

bool Read_Obstacle_File(const std::string& context, const std::string& path, Obstacle_Pattern& out) {
    std::vector<std::uint8_t> bytes;
    const int h = FileStore.safe_open(context, path, "rb");
    if (h < 0) return false;
    // Only a file of exactly one pattern is read at all.
    if (FileStore.safe_size(h) == static_cast<std::int64_t>(Obstacle_File_Bytes)) {
        bytes.resize(Obstacle_File_Bytes);
        // A failed read empties the buffer, and the size check of the decoder then refuses it,
        // just as it does for a file of the wrong length.
        if (!FileStore.safe_read(context, bytes.data(), 1, bytes.size(), h)) bytes.clear();
    }
    FileStore.safe_close(h);
    return Decode_Obstacle_Pattern(bytes, out);
}

bool Write_Obstacle_File(const std::string& context, const std::string& path, const Obstacle_Pattern& p) {
    const int h = FileStore.safe_open(context, path, "w+b");
    if (h < 0) return false;
    const std::vector<std::uint8_t> bytes = Encode_Obstacle_Pattern(p);
    // The flush counts towards success, so an error that shows up only when buffered data goes out
    // is reported as well. The file is closed either way.
    const bool written =
        FileStore.safe_write(context, bytes.data(), 1, bytes.size(), h) && FileStore.safe_flush(context, h);
    FileStore.safe_close(h);
    return written;
}

}  // namespace maps

namespace hovm {

namespace {

// Margins of the plot area in pixels; it has none at the top. The 35 in Place_Pointer is Left +
// Right.
constexpr int Left = 25, Right = 10, Bottom = 20;

// The sine of the scan's elevation, 0.0174533 turning degrees into radians: 0.5 at 30 degrees, 1
// at the zenith.
float Factor(const Scan_Info& s, bool normalise) {
    return normalise ? static_cast<float>(std::sin(0.0174533 * s.Elevation)) : 1.0f;
}

// The stored value of position j of scan i, or nothing for a product the scan did not carry.
bool Stored(const Scan_View& v, std::size_t i, int j, float& out) {
    if (j < 0 || j >= v.Scans[i].Positions) return false;
    out = v.Values[v.Offsets[i] + static_cast<std::size_t>(j)];
    return out > -900.0f;
}

}  // namespace

Pointer_Place Place_Pointer(const Scan_View& v, int W, int H, std::int32_t range, int x, int y) {
    Pointer_Place p;
    if (v.Scans.empty() || range <= 0 || !(x > Left && x < W - Right && y > 0 && y < H - Bottom)) return p;
    // Pixels per second and per degree. The check above also ensures that W and H exceed the
    // margins, so both are positive and can be divided by.
    const double ys = static_cast<double>(H - Bottom) / range, xs = (W - 35) / 360.0;
    auto t = [&](std::size_t k) { return static_cast<std::int64_t>(v.Scans[k].Time); };
    const std::int64_t t0 = t(0);
    const std::size_t last = v.Scans.size() - 1;
    // Time runs upward from the oldest scan at the bottom edge: with H 220 and range 400 a second
    // is half a pixel, and y 100 lies 200 s after t0.
    const std::int64_t tc = t0 + static_cast<std::int64_t>(std::trunc(((H - Bottom) - y) / ys));
    // The newest strip reaches half the last interval past its scan, or 450 s when it is the only
    // one: scans at 1000 and 1600 end at 1900.
    const std::int64_t top = last == 0 ? t(last) + 450 : t(last) + (t(last) - t(last - 1)) / 2;
    // The search relies on scans in ascending time. With scans at 1000 and 1600, a pointer at 1200
    // stops at the second and steps back to the first.
    std::size_t k = 0;
    while (k < last && t(k) < tc) ++k;
    // Between two scans the nearer one; a pointer exactly between them takes the later.
    if (k > 0 && tc < t(k) && tc - t(k - 1) < t(k) - tc) --k;
    p.Valid = true;
    p.Above = tc > top;
    p.Scan = k;
    p.Time = static_cast<std::int32_t>(std::clamp<std::int64_t>(tc, INT32_MIN, INT32_MAX));
    p.Azimuth = (x - Left) / xs;
    return p;
}

// With clamp an azimuth beyond the ends takes the end position instead of -1. With azimuths from 0
// in steps of 10, 14 gives position 1 and 16 gives 2; exactly half way, 15, stays at 1.
int Nearest_Position(const Scan_Info& s, double a, bool clamp) {
    if (s.Positions <= 0) return -1;
    if (!clamp && (a < s.AzMin - s.AzStep / 2.0 || a > s.AzMax + s.AzStep / 2.0)) return -1;
    // A step of 0 or less ends here, before the division.
    if (a <= s.AzMin || s.AzStep <= 0) return 0;
    if (a >= s.AzMax) return s.Positions - 1;
    int j = static_cast<int>(std::trunc((a - s.AzMin) / s.AzStep));
    if (a - (s.AzMin + j * static_cast<double>(s.AzStep)) > s.AzStep / 2.0) ++j;
    return std::min(j, s.Positions - 1);
}

std::string Readout(int n, const Scan_View& v, const Pointer_Place& p, bool normalise) {
    // Testing the scan index here lets a place outlive its view: if the view now has fewer scans,
    // the answer is NAN and not a read past the end.
    if (!p.Valid || p.Above || p.Scan >= v.Scans.size()) return "NAN";
    const Scan_Info& s = v.Scans[p.Scan];
    float stored = 0;
    if (!Stored(v, p.Scan, Nearest_Position(s, p.Azimuth, false), stored)) return "NAN";
    return maps::Readout_Text(n, static_cast<double>(stored * Factor(s, normalise && n != 3)));
}

// Gives at most one point per scan, in the order of the scans. The cuts do not know the quantity
// and apply normalise as given, while Readout ignores it for diagram 3.
Cut Time_Series_Cut(const Scan_View& v, double azimuth, bool normalise) {
    Cut c;
    for (std::size_t i = 0; i < v.Scans.size(); ++i) {
        const Scan_Info& s = v.Scans[i];
        float stored = 0;
        // A scan that did not reach the azimuth (the part of a scan a file starts or ends with)
        // gives no point, rather than the value of its nearest end.
        if (!Stored(v, i, Nearest_Position(s, azimuth, false), stored)) continue;
        c.X.push_back(static_cast<double>(s.Time));
        c.Y.push_back(static_cast<double>(stored * Factor(s, normalise)));
    }
    return c;
}

Cut Azimuth_Scan_Cut(const Scan_View& v, std::size_t scan, bool normalise) {
    Cut c;
    if (scan >= v.Scans.size()) return c;
    const Scan_Info& s = v.Scans[scan];
    for (int j = 0; j < s.Positions; ++j) {
        float stored = 0;
        if (!Stored(v, scan, j, stored)) continue;
        // Multiplying from the first azimuth, not adding step by step, keeps rounding errors from
        // piling up along the scan.
        c.X.push_back(s.AzMin + j * static_cast<double>(s.AzStep));
        c.Y.push_back(static_cast<double>(stored * Factor(s, normalise)));
    }
    return c;
}

}  // namespace hovm
