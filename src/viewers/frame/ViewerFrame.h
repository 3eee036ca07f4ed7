// The frame of the stored-file chart viewers: what every window that opens one data file and draws
// it over time shares, so that each viewer brings only what is its own.
//
// How a viewer plugs in:
//   - Its form keeps a paint box and a hidden image of the same size (`Set_Up_Chart`); the paint
//     box's paint handler copies the image and lets the `Rubber_Band` draw itself over the copy.
//   - Loading: `Choose_Data_File` (dialog title from the viewer's caption format, start folder
//     and update of TForm1::CurrentDataDir), then the viewer's display action: its own
//     Files::test_for_X_file and Files::open_X_file, with `Report_Wrong_Type` /
//     `Report_Inconsistent` on failure, `Short_File_Name` for the caption and `Fill_Info_Panels`.
//   - Drawing: `Paint_Empty_Chart`, `Draw_Time_Axis`, `Draw_Value_Axis` with the viewer's
//     `Value_Axis_Rule` (its step table and label format); the data pass opens the file, asks
//     `Find_Window_Start` for the first record and reads records in blocks (`Record_Blocks`);
//     each viewer draws its own samples.
//   - Zoom: a `Zoom_History` of the viewer's capacity (200 colour fields, 100 time series),
//     `Rubber_Band` for the mouse and `Zoom_Window` with the viewer's `Zoom_Rule` thresholds;
//     `Time_At` and `Axis_Value_At` convert the pointer for the read-outs.
//   - Picks: `Pick_Mode` keeps the mode and the cursor the paint box had before it.
//   - Time series (curves over time): `Series_Scale` maps a sample to its pixel, `Series_Trace`
//     draws one curve segment by segment, `Time_Series_Pass` is the data pass that starts with the
//     last sample before the window, `Show_Pointer_Time` fills the time and date read-outs, and
//     `Start_Views` begins a new file's zoom history. A display action draws the data pass first,
//     then the value axis, then the time axis (`Series_Redraw`).
// A viewer with one time-series chart takes all of this, with its life cycle, its chart events,
// zoom and Zoom Out, from one base (`Series_Viewer`, viewers/SeriesViewerParts.h) and adds its
// own frame, data pass, value axis, read-outs and display action.
// Colour fields over time and a second axis are drawn by viewers/ColourField.h on this frame.
// Beside it: the info block of the right column (viewers/ViewerInfoPanels.h), the tools on a
// colour-field chart (viewers/FieldTools.h) and the redraw after a language change
// (viewers/LanguageRedraw.h), which every chart viewer joins with one member.
#pragma once

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"
#include "viewers/frame/LanguageRedraw.h"

namespace viewer {

// ---- Geometry: value strip 50 pixels at the left (wider where a viewer's labels need it), time
// strip 30 pixels at the bottom.
struct Chart_Geometry {
    static constexpr int Value_Strip = 50;
    static constexpr int Time_Strip = 30;
    int W = 0;
    int H = 0;
    int Left = Value_Strip;  // where the field begins
    int Field_Width() const { return W - Left; }
    int Field_Height() const { return H - Time_Strip; }
    bool Inside(int x, int y) const { return x >= Left && x < W && y >= 0 && y < H - Time_Strip; }
};

// The seconds from start to end. Times come from the files: two far apart (a damaged header's
// first and last sample) differ by more than 32 bits hold.
inline std::int64_t Seconds_Between(std::int32_t start, std::int32_t end) {
    return std::int64_t{end} - start;
}

// The visible window: time (seconds since 2001) and the second axis (frequency, elevation,
// value).
struct View {
    std::int32_t Start = 0;
    std::int32_t End = 0;
    float Low = 0;
    float High = 0;
};

// Pointer conversions of the read-outs. A span that is not positive reads as 10 units on the
// second axis.
double Axis_Value_At(const Chart_Geometry& g, const View& v, int y);
std::int32_t Time_At(const Chart_Geometry& g, const View& v, int x);

// ---- The chart picture
// The paint box and its hidden image at one place and size; the box shows the cross cursor.
void Set_Up_Chart(plat::PaintBox& box, plat::Image& hidden, int x, int y, int width, int height);
// A viewer's form font: height -11 in the face given, bold or not.
void Set_Viewer_Font(plat::Control& form, const char* name = "Arial", bool bold = true);
// A kind's caption format: the main window's format of that number, or the fallback text.
FormatText Kind_Caption_Format(int number, const char* fallback);
// The red text of the read-outs' captions and lists.
void Red_Text(plat::Control& c);
// The axis texts: blue Arial, height -11, on an opaque background.
void Set_Axis_Font(plat::Canvas& c);
// The empty chart: field in its colour, both strips aqua.
void Paint_Empty_Chart(plat::Canvas& c, const Chart_Geometry& g, plat::Color field);
// A dotted line in the pen's colour with gaps of another colour; pen and brush are kept.
void Dotted_Line(plat::Canvas& c, plat::Color gap, int x0, int y0, int x1, int y1);
// The temperature axes' title: "Brightness Temp. [K]" or its translation.
std::string BT_Axis_Title();
// A title written upward in the main window's vertical font, centred on the field's height, at x.
void Draw_Vertical_Title(plat::Canvas& c, const Chart_Geometry& g, int x, const std::string& title);

inline constexpr std::int32_t Time_Steps[17] = {1,   2,    5,    10,   20,   30,    60,    120,  300,
                                                600, 1200, 1800, 3600, 7200, 18000, 36000, 86400};

// The x of each tick of a time axis over start .. end (the window drawn as at least 10 s): stacked
// charts that share one time axis draw their grid lines at these.
std::vector<int> Time_Tick_Positions(const Chart_Geometry& g, std::int32_t start, std::int32_t end);

// Clears and draws the time axis; a window under 10 s is drawn as 10 s. Returns the end drawn
// (the caller stores it as its window end). With a grid colour, each tick gets a dotted line
// up the field with that gap colour.
// The least step is the span divided by stepDivisor (whole seconds, at least 1); the step is the
// first of steps (ascending) not below it, else the last.
std::int32_t Draw_Time_Axis(plat::Canvas& c, const Chart_Geometry& g, std::int32_t start, std::int32_t end,
                            const plat::Color* gridGap = nullptr, int stepDivisor = 8,
                            std::span<const std::int32_t> steps = Time_Steps);

// The time-height charts' longer step table, up to ten days.
inline constexpr std::int32_t Long_Time_Steps[20] = {1,     2,     5,     10,     20,     30,    60,
                                                     120,   300,   600,   1200,   1800,   3600,  7200,
                                                     18000, 36000, 86400, 172800, 432000, 864000};

// A viewer's value (or frequency, elevation) axis.
struct Value_Axis_Rule {
    std::span<const double> Steps;  // ascending; the first not below Least_Part of the span
    const char* Format = "%4.1f";
    // true: the first tick is the low end when that is a multiple of the step, else the next
    // multiple above it; false: the multiple at or below the low end (truncated).
    bool First_Inside = true;
    const plat::Color* Grid_Gap = nullptr;  // dotted grid lines across the field
    double Least_Part = 0.1;
    // Above 0: the first tick is the multiple of the step at or below the low end when the low
    // end lies within Snap steps of it, else the next multiple (First_Inside is then unused).
    double Snap = 0;
    bool One_Below = false;  // one tick more below the first, when it is not below the low end
    std::string (*Label)(double v) = nullptr;  // a label text other than Format
    // true: no grid line on the field's top and bottom rows, so the frame stays solid.
    bool Grid_Inside = false;
    // When set, the least step is the whole span divided by it in whole units (at least 1)
    // instead of a tenth of the span.
    int Whole_Divisor = 0;
};
void Draw_Value_Axis(plat::Canvas& c, const Chart_Geometry& g, double low, double high,
                     const Value_Axis_Rule& rule);

// ---- Zoom
// The views zoomed through; entry 0 is the full view. Bounded: a zoom when full is refused.
class Zoom_History {
  public:
    explicit Zoom_History(int capacity) : capacity_(capacity) {}
    void Reset(const View& full);
    bool Push(const View& v);  // false (nothing stored) when full
    // One step back; the view now shown, or nothing at the full view.
    std::optional<View> Back();
    const View& Current() const { return entries_.at(static_cast<std::size_t>(level_)); }
    // The view drawn at the current level, where a drawing widens or rescales what it was given.
    void Replace(const View& v) { entries_.at(static_cast<std::size_t>(level_)) = v; }
    int Level() const { return level_; }
    int Capacity() const { return capacity_; }
    bool Full() const { return level_ + 1 >= capacity_; }

  private:
    int capacity_;
    int level_ = 0;
    std::vector<View> entries_{View{}};
};

// Lines through the points, drawn inverted in one solid pixel over a paint box's copy of its
// picture (a second drawing takes them off); the pen is kept.
void Inverted_Lines(plat::Canvas& box, std::initializer_list<plat::Point> points);

// The rubber band of the zoom: DragState 2 idle, 1 pressed in the field, 0 band on the screen.
// It is drawn inverted over the paint box's copy of the picture, never into the hidden image.
struct Rubber_Band {
    int DragX0 = 0, DragY0 = 0, DragX1 = 0, DragY1 = 0;
    int DragState = 2;
    bool Press(const Chart_Geometry& g, int x, int y);                // true when a band starts
    bool Drag(const Chart_Geometry& g, bool leftHeld, int x, int y);  // true when the band moved
    bool Release();  // true when a band was on the screen; idle afterwards
    void Draw(plat::Canvas& box) const;
};

// A viewer's thresholds of a zoom.
struct Zoom_Rule {
    int Least_Width = 5;            // the band must be wider (pixels)
    int Least_Height = 2;           // and taller, unless Keep_Second_Axis
    double Least_Seconds = 20;      // a narrower band keeps the time window
    double Least_Span = 0.2;        // a band of this span or less on the second axis zooms nothing
    bool Keep_Second_Axis = false;  // a single-channel file keeps its frequency window
    // true: a band of too small a span on the second axis keeps that axis and still zooms the
    // time (stacked charts zoom their common time window from any chart).
    bool Second_Axis_Optional = false;
    // The second axis's units per pixel taken from the whole-unit parts of the window's ends.
    bool Whole_Units = false;
};
// The view a released band zooms to, or nothing when the drag does not count; a window of no
// width is refused.
std::optional<View> Zoom_Window(const View& v, const Rubber_Band& b, const Chart_Geometry& g,
                                const Zoom_Rule& r);

// ---- Picks: 0 zoom, 1 sample pick, 2 channel pick. Entering keeps the cursor of the box.
struct Pick_Mode {
    int CursorMode = 0;
    int SavedCursor = 0;
    void Enter(plat::PaintBox& box, int mode, int cursor);
    void Leave(plat::PaintBox& box);
};

// ---- Loading
// The hourglass for the life of the object; the previous screen cursor comes back at the end.
struct Busy_Cursor {
    Busy_Cursor();
    ~Busy_Cursor();
    Busy_Cursor(const Busy_Cursor&) = delete;
    Busy_Cursor& operator=(const Busy_Cursor&) = delete;

  private:
    int saved_;
};
// "Load " + the caption format printed with one blank, less its last three characters.
std::string Load_Title(const FormatText& captionFormat);
// The open dialog from TForm1::CurrentDataDir; true with the chosen path, which also moves
// CurrentDataDir to its folder. A cancel changes nothing.
bool Choose_Data_File(plat::OpenDialog& dialog, const std::string& title, std::string& path);
// The part after the last backslash or slash, at most 100 characters, upper case.
std::string Short_File_Name(const std::string& path);
// The caption format printed with a name.
std::string Caption_With(const FormatText& captionFormat, const std::string& name);

// The info panels every viewer fills from its file's header.
struct Info_Panels {
    plat::Panel* Samples = nullptr;
    plat::Panel* Duration = nullptr;
    plat::Panel* TimeRef = nullptr;
    plat::Label* StartDate = nullptr;
    plat::Label* StartTime = nullptr;
    plat::Label* EndDate = nullptr;
    plat::Label* EndTime = nullptr;
};
void Fill_Info_Panels(const Info_Panels& p, const Data_File_Info& info, std::int32_t startTime,
                      std::int32_t endTime);
// The lowered read-out panel: highlight-text background, green Arial.
void Style_Info_Panel(plat::Panel& panel);
// A read-out panel's text as far as the panel shows it, ending in "..." where it is cut; the
// whole text is the panel's hint.
void Show_In_Panel(plat::Panel& panel, const std::string& text);
// A control's text in a colour; a control's text in plain (not bold) Arial.
void Set_Text_Colour(plat::Control& c, plat::Color colour);
void Plain_Arial(plat::Control& c);
// The paint handler that copies the hidden image onto its paint box.
void Copy_On_Paint(plat::PaintBox& box, plat::Image& image);
// The main window's format text of that number, or the fallback while the table has none.
const FormatText& Format_Or(int number, const FormatText& fallback);

// Help on the data display menus, or on the topic of that file.
void Show_Display_Help(const char* topic = "Data_Display_Menus.rtf");

// The messages of a failed display, shown without waiting.
void Report_Wrong_Type(int textNumber, const char* fallback);
void Report_Inconsistent();
// A file whose counts pass the file service but not the viewer's tables.
void Report_Too_Many(const char* what, int count, int limit);
// A file the file service refused: a level outside the heights an atmosphere has is named, any
// other damage is reported as an inconsistent file.
void Report_Refused(DataFileStatus status);
// Before a viewer's command writes a file of its own under a name the measurement's files use:
// true when no file of that name exists, or when the user lets it be replaced (asked, and
// waited for, with the file's name).
bool Replacing_Allowed(const std::string& path);

// ---- The data pass
// Index of the first record whose time is not before t (count when none is), read from the
// record times alone, seeking over the rest of each record. False when a read fails.
bool Scan_To_Time(Files& store, const std::string& context, int handle, const FrameGeometry& geometry,
                  std::int64_t count, std::int32_t t, std::int64_t& index);
// The record a drawing of a window starting at t begins with: the last record before t, or the
// first record.
inline std::int64_t Window_Start_Record(std::int64_t firstNotBefore) {
    return firstNotBefore > 0 ? firstNotBefore - 1 : 0;
}

// Records read in blocks from an open file, one record at a time to the caller; nothing of the
// file stays once the pass ends.
class Record_Blocks {
  public:
    Record_Blocks(Files& store, const std::string& context, int handle, const FrameGeometry& geometry,
                  std::int64_t first, std::int64_t count);
    // The next record's bytes, or empty at the end or after a failed read. Inline: a drawing
    // asks for every record of a day.
    std::span<const std::uint8_t> Next() {
        const auto size = static_cast<std::size_t>(recordSize_);
        if (used_ + size > filled_ && !Refill()) return {};
        std::span<const std::uint8_t> r(block_.data() + used_, size);
        used_ += size;
        return r;
    }
    bool Failed() const { return failed_; }

  private:
    // The next block read; false at the end or when the read failed.
    bool Refill();
    Files& store_;
    const std::string& context_;
    int handle_;
    std::int64_t recordSize_;
    std::int64_t remaining_;
    std::vector<std::uint8_t> block_;
    std::size_t used_ = 0, filled_ = 0;
    bool failed_ = false;
};

// Records first .. first + count - 1 of an open file read into a buffer, the handle's position
// left as it is, so that several threads may each read a run of them at once. False when they
// do not all read (a file cut short; the caller's pass then reads it as far as it goes).
bool Read_Records_At(int handle, const FrameGeometry& geometry, std::int64_t first, std::int64_t count,
                     std::uint8_t* into);

// Little-endian fields of a record.
inline std::int32_t Record_I32(std::span<const std::uint8_t> r, std::size_t offset) {
    std::int32_t v = 0;
    std::memcpy(&v, r.data() + offset, 4);
    return v;
}
inline float Record_F32(std::span<const std::uint8_t> r, std::size_t offset) {
    float v = 0;
    std::memcpy(&v, r.data() + offset, 4);
    return v;
}

// ---- Time series
// The scales of one curve chart: a sample (t, v) lies at x = trunc((t - start) kx) + 50 and
// y = (H - 30) - trunc((v - low) ky). A value span that is not positive reads as 10; a window of
// no length is widened to 100 s (a file of one sample) and stored back in the view.
struct Series_Scale {
    std::int32_t Start = 0;
    double Low = 0;
    double Kx = 0, Ky = 0;
    int Bottom = 0;
    int X(std::int32_t t) const;
    // A value that is not a number, or far off the chart, lands far below it, so its segments
    // are left out or clipped and never overflow the pixel arithmetic.
    int Y(double v) const;
};
Series_Scale Time_Series_Scale(const Chart_Geometry& g, View& v);

// One curve, drawn segment by segment from the previous sample to the current one. The first
// sample only sets the previous point. A segment whose two ends both lie below skipBelow is
// left out (the frame leaves out what is under the field; pass INT_MAX to draw every segment).
struct Series_Trace {
    bool Started = false;
    int X = 0, Y = 0;
    // True when a segment was drawn.
    bool To(plat::Canvas& c, int x, int y, int skipBelow);
};

// The data pass of a time-series chart: from the last record before start (so the curve enters
// at the left edge) on, records while the time read last (at first that of the first record at
// or after start) is before end; never beyond the file's count records; a failed read ends it.
// opened runs once the file is open (the viewer clears its field there); each record's bytes then
// go to draw. Returns the records handed on, or -1 when the file is gone or does not open (the
// chart is then left as it was).
struct Series_Pass {
    std::function<void()> Opened;
    std::function<void(std::span<const std::uint8_t>)> Draw;
};
std::int64_t Time_Series_Pass(Files& store, const std::string& context, const std::string& fileName,
                              const FrameGeometry& geometry, std::int64_t count, std::int32_t start,
                              std::int32_t end, const Series_Pass& pass);

// The time and date read-outs of a pointer at time t: "%02d:%02d:%02d" (hour, minute, second) and
// (day, month, year - 2000), with sep in place of the colon where a viewer uses another.
void Show_Pointer_Time(plat::Control& time, plat::Control& date, std::int32_t t, char sep = ':');

// A new file's first view: the history starts at it and Zoom Out is disabled.
void Start_Views(Zoom_History& history, const View& full, plat::Control& zoomOut);

// The order every time-series viewer redraws in: the data pass, then the value axis, then the
// time axis (which may widen the window end of a short file after the pass used it).
struct Series_Redraw {
    std::function<void()> Data_Pass, Value_Axis, Time_Axis;
    void operator()() const;
};

// The next point of a polyline: the first (started false) moves there, the others draw to it.
void Polyline_To(plat::Canvas& c, bool& started, int x, int y);

// The azimuth and elevation parts of an angle code: |code| = 1000 x azimuth + |elevation|.
double Azimuth_Of(float code);
// The elevation part of an angle code (the sign of the elevation), and 0 azimuth for a plain
// elevation.
double Elevation_Of(float code);

// ---- The viewer's scheme around its chart: what every viewer does alike once its own drawing is
// known (placing, zoom through the history, Zoom Out, a view kept over a reload).

// The main window's left and top plus 100 pixels, where the viewers open their empty chart.
void Place_Beside_Main_Window(plat::Form& form);

// Shows a view on the viewer's chart (its members take it and it redraws) and returns the view as
// drawn: a drawing may widen a short window.
using Show_View_Fn = std::function<View(const View&)>;

// Mouse up on a zooming chart: the band comes off the paint box; a drag that counts (band drawn,
// file loaded, Zoom_Window gives a view) is shown under the hourglass and joins the history. A
// full history refuses it and the view stays. True when it zoomed.
bool Release_Zoom(Rubber_Band& band, plat::PaintBox& box, Zoom_History& history, const Chart_Geometry& g,
                  const Zoom_Rule& rule, bool loaded, const View& shown, const Show_View_Fn& show,
                  plat::Control& zoomOut);
// A view reached otherwise (a pan) joins the history the same way; refused when it is full.
bool Push_View(Zoom_History& history, const View& v, const Show_View_Fn& show, plat::Control& zoomOut);
// Zoom Out: one step back, shown under the hourglass; the button is disabled at the full view.
bool Zoom_Back(Zoom_History& history, bool loaded, const Show_View_Fn& show, plat::Control& zoomOut);
// The view of a display action: a new file starts its history at full; a display that runs
// while its file is shown (the filter replaced the file) keeps the view of the current level.
View Keep_Or_Start_Views(Zoom_History& history, bool shown, const View& full, plat::Control& zoomOut);

}  // namespace viewer
