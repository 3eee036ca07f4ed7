// The panels of the housekeeping file viewer: the record scan of a time window, the four line
// panels with their value axes, and the quality and status strips, whose colours are those of
// the live housekeeping charts.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "live/radiometric/HKDCharts.h"
#include "viewers/sensors/THKDDisp.h"

namespace {

const char* const Context_Scan = "HKDDispWin --> THKDDisp::Scan_Window";

// ---- Records: the time, the alarm byte, then the groups the column mask enables.
constexpr int Group_Fields[THKDDisp::Panels] = {2, 4, 2, 1, 1, 1};

HKD_Record Decode(std::span<const std::uint8_t> bytes, std::int32_t mask) {
    HKD_Record r;
    r.Time = viewer::Record_I32(bytes, 0);
    r.AlarmFlag = bytes[4];
    std::size_t at = 5;
    auto floats = [&](std::span<float> out) {
        for (float& v : out) {
            v = viewer::Record_F32(bytes, at);
            at += 4;
        }
    };
    auto integer = [&](std::int32_t& v) {
        v = viewer::Record_I32(bytes, at);
        at += 4;
    };
    if (mask & 0x01) floats(r.GPS);
    if (mask & 0x02) floats(r.Temperatures);
    if (mask & 0x04) floats(r.Stabilities);
    if (mask & 0x08) integer(r.Flash);
    if (mask & 0x10) integer(r.Quality);
    if (mask & 0x20) integer(r.Status);
    return r;
}

// The bytes a record of the mask holds; a record the file service sized otherwise is not read.
std::int64_t Record_Size(std::int32_t mask) {
    std::int64_t r = 5;
    for (int g = 0; g < THKDDisp::Panels; ++g)
        if (mask & (1 << g)) r += 4 * Group_Fields[g];
    return r;
}

// A pixel of a value far outside the plot (or of a damaged one) stays an int, well off the image.
int Pixel(double v) {
    if (!std::isfinite(v)) return -100000;
    return static_cast<int>(std::clamp(std::trunc(v), -100000.0, 100000.0));
}

// ---- Line panels
struct Line_Panel {
    int Curves;
    float (*Value)(const HKD_Record&, int curve);
};
const Line_Panel Line_Panels[4] = {
    {2, [](const HKD_Record& r, int j) { return r.GPS[static_cast<std::size_t>(j)]; }},
    {4, [](const HKD_Record& r, int j) { return r.Temperatures[static_cast<std::size_t>(j)]; }},
    {2, [](const HKD_Record& r, int j) { return r.Stabilities[static_cast<std::size_t>(j)]; }},
    {1, [](const HKD_Record& r, int) { return static_cast<float>(r.Flash); }},
};
constexpr plat::Color Curve_Colours[4] = {plat::colors::Black, plat::colors::Red, plat::colors::Green,
                                          plat::colors::Blue};

std::string Less(std::string text, std::size_t n) {
    text.resize(text.size() >= n ? text.size() - n : 0);
    return text;
}

std::array<std::string, 4> Legend_Of(int panel) {
    switch (panel) {
        case THKDDisp::GPS_Panel:
            return {Less(Chart_Text(747, "Station Longitude:"), 1),
                    Less(Chart_Text(748, "Station Latitude:"), 1), "", ""};
        case THKDDisp::Temps_Panel: {
            const std::string target = Chart_Text(744, "Amb. Target");
            return {target + " 1", target + " 2", Chart_Text(742, "Receiver 1"),
                    Chart_Text(743, "Receiver 2")};
        }
        case THKDDisp::Stab_Panel:
            return {Chart_Text(745, "Stab. Rec.1"), Chart_Text(746, "Stab. Rec.2"), "", ""};
        default:
            return {Less(Chart_Text(719, "Flash Memory [kBytes]"), 8), "", "", ""};
    }
}

// ---- Value axes
constexpr double Temps_Steps[] = {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2,
                                  0.5,   1,     2,     5,    10,   20,   50,  100};
constexpr double Flash_Steps[] = {10,   20,    50,    100,   200,    500,    1000,   2000,
                                  5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000};
constexpr double GPS_Steps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};

std::string Temps_Label(double v) {
    return Sprintf(v < 10 ? "%5.3f" : v < 100 ? "%5.2f" : "%5.1f", v);
}

// Stored positions read as degrees x 100 + minutes, the fraction of the minutes giving seconds.
std::string GPS_Label(double v) {
    const double t = std::trunc(std::clamp(v, -1e9, 1e9));
    const int degrees = static_cast<int>(std::trunc(t * 0.01));
    const int minutes = std::abs(static_cast<int>(t) - 100 * degrees);
    const int seconds = std::abs(static_cast<int>(std::trunc((v - t) * 60)));
    return Sprintf(" %02d\xC2\xB0%02d'%02d\"", degrees, minutes, seconds);
}

// The whole value strip is cleared: the frame keeps the title column of its narrow strip, where
// a wider panel shown before left its own title.
void Clear_Value_Strip(plat::Canvas& c, const viewer::Chart_Geometry& g) {
    viewer::Set_Axis_Font(c);
    c.FillRect({0, 0, g.Left, g.H - 26});
}

viewer::Value_Axis_Rule Axis_Rule(std::span<const double> steps, std::string (*label)(double),
                                  const char* format) {
    static const plat::Color white = plat::colors::White;
    viewer::Value_Axis_Rule r;
    r.Steps = steps;
    r.Format = format;
    r.Grid_Gap = &white;
    r.Least_Part = 0.125;
    r.Snap = 0.02;
    r.Label = label;
    return r;
}

// ---- Flag strips: where each row of the two tables lies and how its colour is found (the
//      kinds of hkd_charts::Flag_Colour). Rows in the order of hkd_layout's strip tables.
struct Flag_Row {
    int Text;
    int Label_Y;
    int Stroke_Y;
    int Half;  // the stroke covers Stroke_Y - Half .. Stroke_Y + Half
    int Bit;   // lower bit of the row (-1: the alarm byte; channel rows: the first channel)
    int Kind;
};
// clang-format off
constexpr Flag_Row Status_Rows[15] = {
    {721, 14, 6, 1, 0, 1},     {722, 53, 46, 1, 8, 1},
    {723, 92, 100, 2, 16, 0},  {724, 110, 118, 2, 17, 0}, {725, 128, 136, 2, 18, 0},
    {726, 146, 154, 2, 19, 0}, {727, 164, 172, 2, 20, 0}, {728, 182, 190, 2, 21, 0},
    {729, 200, 208, 2, 22, 1}, {730, 218, 226, 2, 23, 1}, {731, 236, 244, 2, 24, 4},
    {732, 254, 262, 2, 26, 4}, {733, 272, 280, 2, 28, 2}, {734, 290, 298, 2, 29, 2},
    {735, 308, 316, 2, -1, 2}};
constexpr Flag_Row Quality_Rows[8] = {
    {0, 20, 27, 2, 0, 3},     {0, 60, 67, 2, 4, 3},     {736, 100, 107, 2, 8, 3},  {737, 140, 147, 2, 12, 3},
    {738, 180, 187, 2, 16, 3}, {739, 220, 227, 2, 20, 3}, {740, 260, 267, 2, 24, 3}, {741, 300, 307, 2, 28, 3}};
// clang-format on
constexpr int Channel_Pitch = 5;
constexpr int Most_Channels = 8;  // the status word's bits of one receiver

std::string Row_Label(const Flag_Row& row, const char* fallback) {
    // "LWP:" and "IWV:" are fixed; the other labels follow the language.
    return row.Text == 0 ? std::string(fallback) : Chart_Text(row.Text, fallback);
}

void Write_Labels(plat::Canvas& c, const viewer::Chart_Geometry& g, std::span<const Flag_Row> rows,
                  std::span<const hkd_layout::Strip> strips) {
    viewer::Set_Axis_Font(c);
    c.FillRect({0, 0, 100, g.H - 26});
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string label = Row_Label(rows[k], strips[k].Label);
        c.TextOut(100 - c.TextWidth(label), rows[k].Label_Y, label);
    }
}

}  // namespace

int THKDDisp::Receiver_Channels(int receiver) const {
    if (InstrumentModel < hkd_layout::First_Model || InstrumentModel > hkd_layout::Last_Model) return 0;
    const auto& table = receiver == 1 ? RAD.Model_Rec1_Channels : RAD.Model_Rec2_Channels;
    const auto m = static_cast<std::size_t>(InstrumentModel);
    return m < table.size() ? std::clamp(table[m], 0, Most_Channels) : 0;
}

int THKDDisp::Scan_Window(std::int32_t start, std::int32_t end,
                          const std::function<void(const HKD_Record&)>& each) {
    if (!FileStore.safe_exists(Context_Scan, DisplayFileName)) return -1;
    const int handle = FileStore.safe_open(Context_Scan, DisplayFileName, "rb");
    if (handle < 0) return -1;
    const std::int32_t mask = ColumnMask;
    int n = 0;
    std::int64_t index = 0;
    // The file service sized the records; a geometry that does not fit the mask is not read.
    if (RecordFrame.RecordSize == Record_Size(mask) &&
        viewer::Scan_To_Time(FileStore, Context_Scan, handle, RecordFrame, SampleCount, start, index)) {
        std::int32_t found = 0;
        const bool inside =
            index >= SampleCount || (FileStore.safe_read(Context_Scan, &found, 4, 1, handle) && found < end);
        if (inside) {
            viewer::Record_Blocks records(FileStore, Context_Scan, handle, RecordFrame,
                                          viewer::Window_Start_Record(index), SampleCount);
            for (auto bytes = records.Next(); !bytes.empty(); bytes = records.Next()) {
                const HKD_Record r = Decode(bytes, mask);
                each(r);
                ++n;
                if (r.Time >= end) break;
            }
        }
    }
    FileStore.safe_close(handle);
    return n;
}

// ---- Line panels

void THKDDisp::Draw_GPS_window(std::int32_t start, std::int32_t end, float low, float high) {
    Draw_Line_Panel(GPS_Panel, start, end, low, high);
}
void THKDDisp::Draw_Temps_window(std::int32_t start, std::int32_t end, float low, float high) {
    Draw_Line_Panel(Temps_Panel, start, end, low, high);
}
void THKDDisp::Draw_Stab_window(std::int32_t start, std::int32_t end, float low, float high) {
    Draw_Line_Panel(Stab_Panel, start, end, low, high);
}
void THKDDisp::Draw_Flash_window(std::int32_t start, std::int32_t end, float low, float high) {
    Draw_Line_Panel(Flash_Panel, start, end, low, high);
}

void THKDDisp::Draw_Line_Panel(int panel, std::int32_t start, std::int32_t end, float low, float high) {
    Zoom[static_cast<std::size_t>(CurrentPanel)].Replace({start, end, low, high});
    const std::array<std::string, 4> legend = Legend_Of(panel);
    plat::Label* labels[4] = {&HKDT1, &HKDT2, &HKDT3, &HKDT4};
    for (int k = 0; k < 4; ++k) labels[k]->SetCaption(legend[static_cast<std::size_t>(k)]);
    if (!FileStore.safe_exists(Context_Scan, DisplayFileName)) return;
    const viewer::Chart_Geometry g = Geometry();
    plat::Canvas& c = HKDHidden.Canvas();
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::White;
    c.FillRect({g.Left, 0, g.W, g.Field_Height()});
    if (end == start) end = start + 100;
    if (high == low) high = low + 2.0f;
    const double xs = g.Field_Width() / (static_cast<double>(end) - start);
    const double ys = g.Field_Height() / (static_cast<double>(high) - low);
    c.SetClipRect({g.Left, 0, g.W, g.Field_Height()});
    HKDProgress.SetRange(0, WindowRecordCount);
    const int step = std::max(1, WindowRecordCount / 20);
    const Line_Panel& lp = Line_Panels[panel];
    std::array<plat::Point, 4> last{};
    int counter = 0;
    c.Pen = plat::Pen{};
    // The group is read only when the file has it; without it the panel stays empty.
    const bool has = (ColumnMask & (1 << panel)) != 0;
    Scan_Window(start, end, [&](const HKD_Record& r) {
        const int x = Pixel((static_cast<double>(r.Time) - start) * xs) + g.Left;
        for (int j = 0; has && j < lp.Curves; ++j) {
            const int y = g.Field_Height() - Pixel((static_cast<double>(lp.Value(r, j)) - low) * ys);
            plat::Point& p = last[static_cast<std::size_t>(j)];
            if (counter > 0) {
                c.Pen.Color = Curve_Colours[j];
                c.MoveTo(p.X, p.Y);
                c.LineTo(x, y);
            }
            p = {x, y};
        }
        if (++counter % step == 0) HKDProgress.SetPosition(counter);
    });
    c.ClearClip();
    draw_Time_Axis(start, end);
    switch (panel) {
        case GPS_Panel:
            draw_GPS_Axis(low, high);
            break;
        case Temps_Panel:
            draw_Temps_Axis(0, low, high);
            break;
        case Stab_Panel:
            draw_Temps_Axis(1, low, high);
            break;
        default:
            draw_Flash_Axis(low, high);
    }
    HKDProgress.SetPosition(0);
    HKDPB.Repaint();
}

// ---- Flag panels

void THKDDisp::Draw_Quality_window(std::int32_t start, std::int32_t end) {
    Draw_Flag_Panel(Quality_Panel, start, end);
}
void THKDDisp::Draw_Status_window(std::int32_t start, std::int32_t end) {
    Draw_Flag_Panel(Status_Panel, start, end);
}

void THKDDisp::Draw_Flag_Panel(int panel, std::int32_t start, std::int32_t end) {
    // The strips have no value window: a unit one lets a rubber band measure its height.
    Zoom[static_cast<std::size_t>(CurrentPanel)].Replace({start, end, 0.0f, 1.0f});
    for (plat::Label* l : {&HKDT1, &HKDT2, &HKDT3, &HKDT4}) l->SetCaption("");
    if (!FileStore.safe_exists(Context_Scan, DisplayFileName)) return;
    const viewer::Chart_Geometry g = Geometry();
    plat::Canvas& c = HKDHidden.Canvas();
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::White;
    c.FillRect({g.Left, 0, g.W, g.Field_Height()});
    if (end == start) end = start + 100;
    const double xs = g.Field_Width() / (static_cast<double>(end) - start);
    HKDProgress.SetRange(0, WindowRecordCount);
    const int step = std::max(1, WindowRecordCount / 20);
    const bool status = panel == Status_Panel;
    const std::span<const Flag_Row> rows = status ? std::span<const Flag_Row>(Status_Rows) : Quality_Rows;
    const std::span<const hkd_layout::Strip> strips =
        status ? std::span<const hkd_layout::Strip>(hkd_layout::Status_Strips) : hkd_layout::Quality_Strips;
    const int channels[2] = {Receiver_Channels(1), Receiver_Channels(2)};
    const bool has = (ColumnMask & (1 << panel)) != 0;
    int previous = 0, counter = 0;
    Scan_Window(start, end, [&](const HKD_Record& r) {
        const int x = Pixel((static_cast<double>(r.Time) - start) * xs) + g.Left;
        const std::int32_t word = status ? r.Status : r.Quality;
        for (std::size_t k = 0; has && counter > 0 && k < rows.size(); ++k) {
            const Flag_Row& row = rows[k];
            if (!hkd_layout::Strip_Drawn(Layout, strips[k].Gate)) continue;
            // The channel rows hold one thin stroke per channel of their receiver.
            const bool perChannel = status && k < 2;
            const int lines = perChannel ? channels[k] : 1;
            for (int i = 0; i < lines; ++i) {
                const int y = row.Stroke_Y + (perChannel ? Channel_Pitch * i : 0);
                c.Brush.Color = row.Bit < 0
                                    ? hkd_charts::Flag_Colour(row.Kind, 0, r.AlarmFlag != 0 ? 1 : 0, false)
                                    : hkd_charts::Flag_Colour(row.Kind, row.Bit + i, word, false);
                c.FillRect({previous, y - row.Half, x, y + row.Half + 1});
            }
        }
        previous = x;
        if (++counter % step == 0) HKDProgress.SetPosition(counter);
    });
    draw_Time_Axis(start, end);
    if (status)
        draw_Status_Labels();
    else
        draw_Quality_Labels();
    HKDProgress.SetPosition(0);
    HKDPB.Repaint();
}

// ---- Axes and label strips

void THKDDisp::draw_Time_Axis(std::int32_t start, std::int32_t end) {
    static const plat::Color white = plat::colors::White;
    viewer::Draw_Time_Axis(HKDHidden.Canvas(), Geometry(), start, end, &white);
    HKDPB.Repaint();
}

void THKDDisp::draw_Temps_Axis(int kind, float low, float high) {
    double lo = low, hi = high;
    if (hi - lo < 0.01) hi = lo + 0.01;
    plat::Canvas& c = HKDHidden.Canvas();
    Clear_Value_Strip(c, Geometry());
    viewer::Draw_Value_Axis(c, Geometry(), lo, hi, Axis_Rule(Temps_Steps, Temps_Label, "%5.1f"));
    viewer::Draw_Vertical_Title(
        c, Geometry(), 1,
        kind == 0 ? Chart_Text(708, "Temperature") : Chart_Text(718, "Receiver Stability [K]"));
    HKDPB.Repaint();
}

void THKDDisp::draw_Flash_Axis(float low, float high) {
    double lo = low, hi = high;
    if (hi - lo < 20) hi = lo + 20;
    plat::Canvas& c = HKDHidden.Canvas();
    Clear_Value_Strip(c, Geometry());
    viewer::Draw_Value_Axis(c, Geometry(), lo, hi, Axis_Rule(Flash_Steps, nullptr, "%8.1f"));
    viewer::Draw_Vertical_Title(c, Geometry(), 1, Chart_Text(719, "Flash Memory [kBytes]"));
    HKDPB.Repaint();
}

void THKDDisp::draw_GPS_Axis(float low, float high) {
    plat::Canvas& c = HKDHidden.Canvas();
    Clear_Value_Strip(c, Geometry());
    viewer::Value_Axis_Rule rule = Axis_Rule(GPS_Steps, GPS_Label, "%8.1f");
    rule.One_Below = true;
    viewer::Draw_Value_Axis(c, Geometry(), low, high, rule);
    viewer::Draw_Vertical_Title(c, Geometry(), 1, Chart_Text(720, "GPS Position [Lat/Long]"));
    HKDPB.Repaint();
}

void THKDDisp::draw_Status_Labels() {
    Write_Labels(HKDHidden.Canvas(), Geometry(), Status_Rows, hkd_layout::Status_Strips);
    HKDPB.Repaint();
}

void THKDDisp::draw_Quality_Labels() {
    Write_Labels(HKDHidden.Canvas(), Geometry(), Quality_Rows, hkd_layout::Quality_Strips);
    HKDPB.Repaint();
}
