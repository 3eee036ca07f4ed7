// The four housekeeping charts and the read-outs of the newest sample: temperatures and receiver
// stabilities as curves over the common time window of a housekeeping object, the digital status
// flags and the product quality flags as coloured bands. One drawing serves the master (HKDWin
// on the main window's "Housekeeping" page) and the slave (SlaveHKDWin in its own window): a
// Display names the object, its radiometer slot, its images, paint boxes, read-outs and where
// its flag rows lie. Full redraws are rendered by the display thread into the charts' off-screen
// surfaces; everything that touches a hidden image or a control runs on the main thread, under
// the image's canvas lock.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Bitmap.h"
#include "platform/Controls.h"

class ChannelSurfaces;
class HKD_Chart;
class Housekeeping_Store;

namespace hkd_charts {

// Plot area of the two value charts: the left 50 pixels hold the value axis, the bottom 30 the
// time axis.
constexpr int Axis_Width = 50;
constexpr int Axis_Height = 30;

// The row names of the two flag charts, labels of the page beside the charts, at the y of their
// rows in the chart images.
struct Row_Label {
    int Y;
    const char* Caption;
};
constexpr Row_Label Digital_Flag_Rows[] = {{13, "Rec.1 Channels:"},
                                           {40, "Rec.2 Channels:"},
                                           {58, "Rain Flag:"},
                                           {70, "Dew Blower Status:"},
                                           {82, "BL-Mode:"},
                                           {94, "Sky-Tipping Cal.:"},
                                           {106, "Gain Cal.:"},
                                           {118, "Noise Cal.:"},
                                           {130, "Noise Diode Rec.1:"},
                                           {142, "Noise Diode Rec.2:"},
                                           {154, "Rec.1 Temp. Stability:"},
                                           {166, "Rec.2 Temp. Stability:"},
                                           {178, "Power Failure:"},
                                           {190, "Ambient Target Stab.:"}};
constexpr Row_Label Quality_Flag_Rows[] = {{10, "LWP:"},
                                           {22, "IWV:"},
                                           {34, "Atmos. Attenuation:"},
                                           {46, "Humidity Profile:"},
                                           {58, "Temperature Profile:"},
                                           {70, "Temp. Profile BL:"},
                                           {82, "Rel. Hum. Profile:"},
                                           {94, "Liquid Water Profile:"}};
constexpr int Digital_Flag_Row_Count = sizeof Digital_Flag_Rows / sizeof Digital_Flag_Rows[0];
constexpr int Quality_Flag_Row_Count = sizeof Quality_Flag_Rows / sizeof Quality_Flag_Rows[0];

// The time-axis step (s) for a span: the first of the 17 steps at least span / 4.
std::int32_t Time_Step(std::int32_t span);
// The value-axis step for a range: the first table entry at least range / 6 (temperatures: 16
// entries 0.001 .. 100, stabilities: the first 12).
float Value_Step(float range, bool stabilities);

// The four charts, in the order of their off-screen surfaces.
enum Chart : int { Temps_Chart, Stab_Chart, Digital_Chart, Quality_Chart, Chart_Count };

// Full redraws that the display thread rendered off screen, waiting to be shown (null: the chart
// keeps its picture).
struct Rendered {
    std::array<plat::BitmapPtr, Chart_Count> Surfaces{};
};

// What the charts do with a new sample: decided, and its full redraws rendered, on the display
// thread; shown in one call on the main thread.
struct Sample_Step {
    bool Drawn = false;         // a valid sample with a history: the charts take part
    bool First = false;         // the first sample: window and ranges set, charts cleared
    bool Window_Moved = false;  // the sample reached the window's right edge
    bool Temp_Out_Of_Range = false, Stab_Out_Of_Range = false;
    std::array<bool, Chart_Count> Incremental{};  // charts that get the new segment or band only
    Rendered Redrawn;
};

// The read-outs of the newest sample.
struct Readouts {
    plat::Panel *Latitude, *Longitude, *Amb1, *Amb2, *Rec1, *Rec2, *Stab1, *Stab2, *FDCap, *TimeDate,
        *Samples, *Alarm;
};

// Where the rows of the two flag charts lie (y in chart pixels).
struct Flag_Layout {
    int Rec1_Y, Rec2_Y;   // first channel line of each receiver; the lines lie 3 pixels apart
    bool Rec2_From_Bit8;  // receiver 2's channels at status bits 8 .. 15, else after receiver 1's
    int Bar_Y;            // the rain-flag bar; the status bars lie 12 pixels apart
    int Quality_Y, Quality_Step, Quality_Half;  // quality bars: first y, spacing, half height
    bool Quality_By_Products;                   // rows only for the products the instrument has
};

// One housekeeping display.
struct Display {
    Housekeeping_Store* W = nullptr;
    HKD_Chart* V = nullptr;  // the view of W's charts (set with W)
    int Slot = 0;            // the radiometer whose configuration decides the curves and rows
    std::array<plat::Image*, Chart_Count> Hidden{};
    std::array<plat::PaintBox*, Chart_Count> Boxes{};
    std::array<plat::BitmapPtr, Chart_Count> Surfaces{};  // off-screen, as large as the images
    // Where a missing surface is taken from when a drawing first needs it (the master's come
    // from the main window's, which are made only then), from slot First_Surface on.
    const ChannelSurfaces* Surface_Store = nullptr;
    int First_Surface = 0;
    Readouts Panels{};
    Flag_Layout Layout{};
    const char* Temps_Title = "";
    int Temps_Title_Text = 0;  // the text-table number that translates Temps_Title (0: none)
    const char* Stab_Title = "";
    int Stab_Title_Text = 0;   // the text-table number that translates Stab_Title (0: none)
    bool Time_Title = false;   // "Time" written under the time axis
    bool Sky_Tip_Row = false;  // the sky-tipping row is shown
    int Model = 0;             // instrument model code (model 4 has no target stability flag)
};

// The master's display on the main window's "Housekeeping" page; W null without a main window.
Display Master_Display();

// The digital-flag colour of a status word for a row: `bit` the row's (lower) bit; kind 0
// set/clear aqua/grey, 1 set/clear green/red, 2 set/clear red/green, 3 two-bit quality code,
// 4 two-bit stability code; always_good makes kind 2 green.
plat::Color Flag_Colour(int kind, int bit, std::int32_t word, bool always_good);

// ---- Display thread
// After a valid sample was stored: the window moves on by a tenth of its span when the sample
// reaches its right edge, the first sample sets window and ranges; a window move redraws every
// chart of the sample's groups, a value leaving its range redraws its chart with autoscale, and
// every other chart gets only the new sample's segment or band.
Sample_Step Prepare_Sample(Display& d);
// Full redraws of every chart whose column group the newest sample carries, from the history.
Rendered Render_Charts(Display& d);

// ---- Main thread
// Shows a prepared step: the redrawn charts copied in with their axes, the segments and bands of
// the others, the status panels.
void Show_Sample(Display& d, const Sample_Step& step);
// Copies rendered charts into their hidden images and redraws their axes.
void Show_Rendered(Display& d, const Rendered& r);
// Clears the four chart images and draws their frames and axes.
void Clear_Charts(Display& d);
// What each chart's picture holds (HKD_Chart::Notes), kept with every drawing whether it
// is done or left for later: the charts cleared, rendered charts shown, a sample's step.
void Note_Cleared(Display& d);
void Note_Rendered(Display& d, const Rendered& r);
void Note_Step(Display& d, const Sample_Step& step);
// Draws the four charts as their notes say: cleared with their frames and axes, the whole
// drawing of each from the history, then the samples after it one by one, in the order the
// steps drew them, so that the picture is the one the steps would have left.
void Draw_From_Notes(Display& d);
// Writes the newest sample into the status panels.
void Show_Panels(Display& d);
// The time axis of a value chart (a span under 10 s is drawn, and kept, as 0 .. 100 s) and its
// value axis with its title.
void Draw_Time_Axis(Display& d, int chart, std::int32_t start, std::int32_t end);
void Draw_Value_Axis(Display& d, int chart, float min, float max);

}  // namespace hkd_charts
