// What the time-series viewers (one value or a few over time on the frame's chart) repeat: the
// paint handler with the zoom band, the pointer over the chart, the view kept in the viewer's own
// members, the opening and closing of a data pass's field, and the viewer itself around its one
// chart (`Series_Viewer`): the file and its window, the life cycle, the chart's events, zoom and
// Zoom Out, and the order of a redraw.
//
// How a viewer with one chart plugs in: its form derives from `Series_Viewer` with a
// `Series_Spec` (a static table entry: client size, zoom thresholds, time axis, caption format,
// start range) and the references of its controls (`Series_Controls`), calls
// `Bind_Series_Events` once its controls exist, and implements its frame, its data pass, its
// value axis over the window, its read-outs and its display action. The cloud base height and the
// infrared viewers share one form design besides (viewers/IRTChartForm.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "platform/Action.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"
#include "viewers/frame/LanguageRedraw.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/frame/ViewerInfoPanels.h"

namespace viewer {

// The paint handler of a zooming chart: the hidden image over the chart's size, then the band
// over the copy.
void Paint_With_Band(plat::PaintBox& box, plat::Image& hidden, const Rubber_Band& band,
                     const Chart_Geometry& g);

// A pointer move over a zooming chart. With the left button held the band follows the pointer
// (the box repaints when it moved) and false is returned; otherwise true when the read-outs are
// due: a file is shown and the pointer lies in the field.
bool Readout_Due(Rubber_Band& band, plat::PaintBox& box, const Chart_Geometry& g, bool leftHeld, bool loaded,
                 int x, int y);

// The members a viewer keeps its view in, set from a view.
void Store_View(const View& v, std::int32_t& start, std::int32_t& end, float& low, float& high);

// The scale of a data pass over the viewer's window; a window the scale widened (a file of one
// sample) moves the viewer's window end.
Series_Scale Pass_Scale(const Chart_Geometry& g, const View& shown, std::int32_t& end);

// The field at the start of a data pass: filled in its colour and clipped to.
void Open_Series_Field(plat::Canvas& c, const Chart_Geometry& g, plat::Color field);
// The end of the pass: the default pen back, no clip.
void Close_Series_Field(plat::Canvas& c);

// ---- The viewer around one chart

// The controls of the viewer that the frame works: they belong to the viewer's form.
struct Series_Controls {
    plat::Form& Form;
    Info_Block& Info;
    plat::PaintBox& Chart;  // with the cross cursor
    plat::Image& Hidden;    // its picture
    plat::Panel& File_Name;
    plat::Button& Zoom_Out;
    plat::OpenDialog& Open;
    plat::Action& Display;  // the viewer binds its own display action
};

// What differs between the viewers in the frame's part.
struct Series_Spec {
    int Client_W = 0, Client_H = 0;  // the size a show keeps the window at; 0: none
    bool Forget_On_Close = true;     // a close unloads the file (the next show draws the frame)
    Zoom_Rule Zoom;
    // The time axis: the grid's gap colour, the divisor of the least step and the step table;
    // Keep_Drawn_End: a window the axis widened (under 10 s) becomes the viewer's window.
    const plat::Color* Grid_Gap = nullptr;
    int Time_Divisor = 8;
    std::span<const std::int32_t> Time_Steps = viewer::Time_Steps;
    bool Keep_Drawn_End = true;
    // The caption format: the main window's format of this number, or the fallback.
    int Caption_Number = 0;
    const FormatText* Caption_Fallback = nullptr;
    float Low = 0, High = 10;  // the value window of the empty chart
};

class Series_Viewer {
  public:
    Series_Viewer(const Series_Controls& controls, const Series_Spec& spec);
    virtual ~Series_Viewer() = default;
    Series_Viewer(const Series_Viewer&) = delete;
    Series_Viewer& operator=(const Series_Viewer&) = delete;

    static constexpr int Zoom_Capacity = 100;

    // ---- The file and its window
    std::string FileName;
    std::int32_t FileLoaded = 0;
    std::int32_t SampleCount = 0;
    std::int32_t TimeStart = 0, TimeEnd = 7400;
    float ValMin = 0, ValMax = 10;
    FrameGeometry Layout;  // header and record size of the loaded file
    Zoom_History Zoom{Zoom_Capacity};
    Rubber_Band Band;
    Language_Redraw Axis_Texts{[this] { draw_Time_Axis(TimeStart, TimeEnd); }};

    int ZoomCount() const { return Zoom.Level(); }
    Chart_Geometry Geometry() const { return {controls_.Chart.Width(), controls_.Chart.Height()}; }
    View Window() const { return {TimeStart, TimeEnd, ValMin, ValMax}; }

    // ---- Life cycle: a show keeps the window's size and draws the empty chart while no file is
    //      shown; a close unloads the file where the spec says so.
    void FormShow();
    void FormClose();
    // Help on the data display menus.
    void BitBtn1Click();

    // ---- Drawing
    virtual void draw_Diagram_Frame() = 0;
    virtual void fill_colorfield() = 0;
    virtual void draw_Value_Axis(float min, float max) = 0;
    // Clears and draws the time axis by the spec.
    void draw_Time_Axis(std::int32_t start, std::int32_t end);

  protected:
    // Binds the show, close, chart, Zoom Out and help button events; the viewer's constructor
    // calls it once its controls exist.
    void Bind_Series_Events(plat::Button& help);
    virtual const FormatText& Caption_Format() const;
    // The read-outs of a pointer over the field with a file shown.
    virtual void Show_Readouts(int x, int y) = 0;

    // The load button: the open dialog, then the display action on the chosen file.
    void Load_File();
    // The empty chart's start: placed beside the main window, Zoom Out off while no file is
    // shown, the chart cleared to its field colour.
    void Open_Frame(plat::Color field);
    // A file that opened: its layout, the captions with its name, the info panels, its count.
    void Take_Header(const Data_File_Info& info, const FrameGeometry& layout, const std::string& file);
    // The end of a display that failed to open its file.
    void Refuse_File();
    // The chart handlers.
    void Chart_Paint();
    void Chart_Down(int x, int y);
    void Chart_Move(bool leftHeld, int x, int y);
    void Chart_Up();
    void Zoom_Back_Click();
    // The data pass, then the value axis, then the time axis.
    void Redraw();
    View Show_View(const View& v);

  private:
    Series_Controls controls_;
    Series_Spec spec_;
};

}  // namespace viewer
