// The 24-hour time-height panels object Profiles24Win: the humidity panel's mode, the axes of the
// four panels, their 24-hour histories fed by the live profile handlers, the vertical cuts that
// hand one stored profile to the profile plot window, the colour fields drawn column by column as
// the history grows and in full by the contour threads, and the legends.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "viewers/profiles24/PanelField.h"
#include "viewers/profiles24/Profiles24History.h"

namespace p24 {
class Contour_Thread;
struct Contour_Result;
}  // namespace p24

class Profiles24 {
  public:
    // 0: the humidity panel shows absolute humidity (AHHidden), otherwise relative (RHHidden);
    // the panel starts with relative humidity.
    std::int32_t HumidityMode = 1;
    // Per panel (0 humidity, 1 temperature, 2 liquid water): time axis ends as sample times and
    // height axis ends in metres. The time axis spans 86520 s from 120 s before the oldest kept
    // column; each full redraw of a panel takes it anew.
    std::array<std::int32_t, 3> TimeStart{0, 0, 0}, TimeEnd{1000, 1000, 1000};
    std::array<std::int32_t, 3> HeightMin{0, 0, 0}, HeightMax{10000, 10000, 10000};

    // ---- 24-hour histories (Profiles24Feed.cpp)
    p24::Panel_History History_AH{p24::Humidity_Smoothing}, History_RH{p24::Humidity_Smoothing};
    p24::Panel_History History_TP{p24::Temperature_Smoothing}, History_LPR{p24::No_Smoothing};
    // Per panel as above: the height list (m) and level count of the source of its newest sample,
    // set by the live handler before each add (the temperature panel is fed by two handlers).
    struct Panel_Source {
        const std::int32_t* Heights = nullptr;
        std::int32_t Levels = 0;
    };
    std::array<Panel_Source, 3> Source{};
    // The newest sample of a panel's product (time in seconds since 2001, the source's level
    // count of values); the humidity panel keeps both quantities whatever it shows.
    void Add_AH_Sample(std::int32_t time, const float* profile);
    void Add_RH_Sample(std::int32_t time, const float* profile);
    void Add_TP_Sample(std::int32_t time, const float* profile);
    void Add_LPR_Sample(std::int32_t time, const float* profile);

    // ---- Frames and axes (Profiles24Axes.cpp)
    // Draws the four panel pictures empty at their current size, with their frames, height axes
    // and time axes over the panels' ranges, and their legends.
    void Draw_24h_Charts();
    // The same for a "24 Hour History" page not shown: the ranges are made usable and the lists'
    // first levels chosen now, as Draw_24h_Charts does, and the pictures are drawn once one of
    // them is wanted (the page is shown, a picture is read, drawn on or resized).
    void Defer_24h_Charts();
    // The height strip of a panel (0 humidity, both pictures; 1 temperature; 2 liquid water)
    // over its height range; a range narrower than 50 m or wider than 10000 m is drawn and kept
    // as 0 .. 10000 m.
    void Draw_Height_Axis(int panel);
    // The time strip of a picture (0 absolute and 1 relative humidity, 2 temperature, 3 liquid
    // water) from start to end (seconds since 2001); a span under 100 s is widened to 100 s and
    // the panel's end kept so. A tick at time t stands at x = 50 + (t - start) x (W - 50) / span,
    // the pixel whose vertical cut picks t.
    void Draw_Time_Axis(int picture, std::int32_t start, std::int32_t end);
    // Start the contour thread of a kind (1 absolute humidity, 2 relative humidity, 4 temperature,
    // 8 liquid water), which redraws the panel in full from its history. A start while the
    // kind's thread runs is kept and made once that run has ended. Each start is counted per
    // kind and takes the panel's time axis from its history at once.
    void Start_AH_Contour_Thread();
    void Start_RH_Contour_Thread();
    void Start_TP_Contour_Thread();
    void Start_LPR_Contour_Thread();
    std::array<std::int32_t, 4> ContourStarts{};

    // ---- Colour fields (profiles24/ContourThread.cpp, profiles24/Legends.cpp)
    // Per picture (0 absolute humidity, 1 relative humidity, 2 temperature, 3 liquid water): the
    // colour range in use (written back by an automatic range), whether the iso-lines are drawn,
    // and full redraws finished.
    std::array<double, 4> ColourMin{0, 0, 240, 0}, ColourMax{10, 100, 300, 0.6};
    std::array<std::int32_t, 4> ContoursOn{1, 1, 1, 0};
    std::array<std::int32_t, 4> RedrawsDone{};
    // Per panel: the colour range follows the data of each full redraw.
    std::array<std::int32_t, 3> AutoColour{1, 1, 1};
    // Whether the kind's thread runs (its start then waits).
    bool Contour_Busy(int kind) const;
    // Waits until no contour thread runs and their endings have run (main thread).
    void Wait_For_Contour_Threads();
    // Empties a panel's history (0 humidity, both pictures; 1 temperature; 2 liquid water) and its
    // pictures; a redraw already running for it does not bring the old picture back.
    void Reset_Panel(int panel);
    // The settings a drawing of the kind takes now, made usable and stored back.
    p24::Panel_Settings Settings_Of(int kind);
    // The legends: the colour bars and the value labels of the humidity (mode 0 absolute, else
    // relative), temperature and liquid-water panels.
    void Draw_Legend_Bars();
    void Draw_Humidity_Legend(int mode);
    void Draw_Temperature_Legend();
    void Draw_LPR_Legend();

    // ---- Vertical cuts (Profiles24Cuts.cpp)
    // Armed per panel by the main window's vertical-cut buttons, cleared by a double click on the
    // panel: while set, a press on the panel cuts.
    std::array<std::int32_t, 3> VerticalCutMode{};
    // A press at (x, y) of the panel's paint box: the stored profile at or after the pressed
    // time goes to the profile plot window, which is shown; a press outside the plot area, on
    // an empty history or right of the newest column sets CutTime to -1 and opens nothing.
    void Humidity_Vertical_Cut(int x, int y);
    void Temperature_Vertical_Cut(int x, int y);
    void Liquid_Vertical_Cut(int x, int y);

    // The vertical cut handed to the profile plot window: the profile's time (-1 when the click
    // found none), the value axis title, the levels (m) and values, and the panel's height range.
    std::int32_t CutTime = -1;
    std::string CutTitle;
    std::int32_t CutLevelCount = 0;
    const std::int32_t* CutAltitudes = nullptr;
    const float* CutValues = nullptr;
    std::int32_t CutAltMin = 0, CutAltMax = 0;
    // The picked profile's values and heights, which CutValues and CutAltitudes point to.
    std::array<float, p24::Max_Levels> CutValueBuffer{};
    std::array<std::int32_t, p24::Max_Levels> CutHeightBuffer{};
    // The end of a vertical cut once the fields are filled: the profile plot window is shown and
    // plots them; a cut that found no profile (CutTime -1) opens nothing. False when nothing opened.
    bool Show_Vertical_Cut();

    // ---- Horizontal cuts (profiles24/HorizontalCut.cpp)
    // Armed per panel (0 humidity, 1 temperature) by the horizontal-cut buttons: while set, a press
    // on the panel cuts its 24-hour series at the pressed height into the time-series window.
    std::array<std::int32_t, 2> HorizontalCutMode{};
    // A press at (x, y) of the humidity or temperature panel: the series of the level below the
    // pressed height (level 0 below the lowest) over the kept columns, each column at its own
    // heights. TS_Altitude is -1 when the press found no series (then nothing opens).
    void Humidity_Horizontal_Cut(int x, int y);
    void Temperature_Horizontal_Cut(int x, int y);
    std::string TS_Title;
    std::int32_t TS_Altitude = -1;
    std::int32_t TS_Start_Time = 0, TS_End_Time = 0;
    std::vector<std::int32_t> TS_Times;
    std::vector<float> TS_Values;

    // The piece of a level's iso-line that crosses one cell of a colour field, drawn with a
    // 2-pixel pen (colour choice 0 black, else white) and its end pixel set; the pen width is 1
    // afterwards. Corners upper-left, upper-right, lower-right, lower-left, at x left .. right and
    // y lower .. upper edge (either order). A side that lies on the level is drawn as it is; else
    // the first crossing of the top, right and bottom edges is joined to the next crossing after
    // it, by linear interpolation. A level through a corner goes on to the far crossing (a corner
    // it only touches gets a mark), and a saddle gets both of its branches. Returns the y of the
    // first end, where a caller puts its label (the lower edge when nothing was drawn).
    int Draw_Contour_Cell(plat::Canvas& c, double ul, double ur, double lr, double ll, double level,
                          int xLeft, int xRight, int yLower, int yUpper, int colourChoice);
    // The same piece as line ends in pixels, for a caller that draws many cells at once: appends
    // the two (a saddle: four) ends of its lines to ends, each line's end pixel last, and returns
    // the label y.
    static int Contour_Cell_Lines(double ul, double ur, double lr, double ll, double level, int xLeft,
                                  int xRight, int yLower, int yUpper, std::vector<plat::Point>& ends);

    ~Profiles24();

  private:
    // Kinds as the contour threads number them.
    enum Kind { AH = 1, RH = 2, TP = 4, LPR = 8 };
    p24::Panel_History& History_Of(Kind k);
    void Keep_Usable_Height_Range(std::size_t panel);
    void Keep_Usable_Time_Range(std::size_t panel);
    void Draw_Newest_Column(Kind k);
    void Run_Contour_Thread(int kind);
    void Finish_Contour_Run(const p24::Contour_Result& r);
    void Show_Contour_Run(const p24::Contour_Result& r);
    struct Contour_Run {
        std::shared_ptr<p24::Contour_Thread> Thread;  // the last run, kept until the next one
        bool Busy = false, Pending = false;
        std::uint32_t Generation = 0;  // counts the resets of the picture
    };
    std::array<Contour_Run, 4> Runs;
    static int Panel_Of(Kind k) { return k == TP ? 1 : k == LPR ? 2 : 0; }
    void Add_Sample(Kind k, std::int32_t time, const float* profile);
    void Start_Contour_Thread(Kind k);
    void Vertical_Cut(Kind k, const std::string& title, int x, int y);
    void Horizontal_Cut(Kind k, const std::string& title, int x, int y);
};

extern Profiles24 Profiles24Win;
