/*
 * Runs a viewer around one time-series chart, from the choice of a file to zooming and redrawing.
 * Load_File stores the path and executes the display action, which the viewer supplies. Zooms and
 * steps back both go through Show_View, which stores the view in the members, redraws from them
 * and returns the window that results. FileLoaded gates zooms and read-outs, and decides whether a
 * show draws the empty frame.
 */
#include "viewers/frame/SeriesViewerParts.h"

#include "calibration/CalibrationWindow.h"
#include "platform/Application.h"

namespace viewer {

void Paint_With_Band(plat::PaintBox& box, plat::Image& hidden, const Rubber_Band& band,
                     const Chart_Geometry& g) {
    box.Canvas().CopyFrom(0, 0, hidden.Canvas(), {0, 0, g.W, g.H});
    band.Draw(box.Canvas());
}

bool Readout_Due(Rubber_Band& band, plat::PaintBox& box, const Chart_Geometry& g, bool leftHeld, bool loaded,
                 int x, int y) {
    if (leftHeld) {
        if (band.Drag(g, leftHeld, x, y)) box.Repaint();
        return false;
    }
    return loaded && g.Inside(x, y);
}

void Store_View(const View& v, std::int32_t& start, std::int32_t& end, float& low, float& high) {
    start = v.Start;
    end = v.End;
    low = v.Low;
    high = v.High;
}

// The scale may change the view it is given, so it works on a copy; of its changes only the end
// goes back to the caller.
Series_Scale Pass_Scale(const Chart_Geometry& g, const View& shown, std::int32_t& end) {
    View v = shown;
    const Series_Scale s = Time_Series_Scale(g, v);
    end = v.End;
    return s;
}

// Pair with Close_Series_Field: the clip set here stays on the canvas and would cut off whatever
// is drawn later outside the field, such as an axis.
void Open_Series_Field(plat::Canvas& c, const Chart_Geometry& g, plat::Color field) {
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = field;
    c.FillRect({Chart_Geometry::Value_Strip, 0, g.W, g.Field_Height()});
    c.SetClipRect({Chart_Geometry::Value_Strip, 0, g.W, g.Field_Height()});
}

void Close_Series_Field(plat::Canvas& c) {
    c.Pen = plat::Pen{};
    c.ClearClip();
}

}  // namespace viewer

// ---- The viewer around one chart

namespace viewer {

Series_Viewer::Series_Viewer(const Series_Controls& controls, const Series_Spec& spec)
    : ValMin(spec.Low), ValMax(spec.High), controls_(controls), spec_(spec) {}

void Series_Viewer::Bind_Series_Events(plat::Button& help) {
    Series_Controls& c = controls_;
    c.Form.OnShow = [this] { FormShow(); };
    // Without this handler FileLoaded outlives a close, and the next FormShow leaves the picture
    // as it is.
    if (spec_.Forget_On_Close) c.Form.OnClose = [this](plat::CloseAction&) { FormClose(); };
    c.Chart.SetCursor(static_cast<int>(plat::Cursor::Cross));
    c.Chart.OnPaint = [this] { Chart_Paint(); };
    c.Chart.OnMouseDown = [this](plat::MouseButton, plat::ShiftState, int x, int y) { Chart_Down(x, y); };
    c.Chart.OnMouseMove = [this](plat::ShiftState s, int x, int y) { Chart_Move(s.Left, x, y); };
    c.Chart.OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int, int) { Chart_Up(); };
    c.Zoom_Out.OnClick = [this] { Zoom_Back_Click(); };
    help.OnClick = [this] { BitBtn1Click(); };
}

// The fallback is dereferenced even when the number has a format, so a spec must set
// Caption_Fallback unless the viewer overrides this method.
const FormatText& Series_Viewer::Caption_Format() const {
    return Format_Or(spec_.Caption_Number, *spec_.Caption_Fallback);
}

// ---- Life cycle and loading

void Series_Viewer::FormShow() {
    if (spec_.Client_W > 0) Fix_Client_Size(controls_.Form, spec_.Client_W, spec_.Client_H);
    if (FileLoaded == 0) draw_Diagram_Frame();
}

void Series_Viewer::FormClose() {
    FileLoaded = 0;
}

void Series_Viewer::BitBtn1Click() {
    Show_Display_Help();
}

void Series_Viewer::Load_File() {
    std::string path;
    // A cancelled dialog returns before anything changes, so the file on show stays loaded.
    if (!Choose_Data_File(controls_.Open, Load_Title(Caption_Format()), path)) return;
    // Cleared before the display runs, so a display that fails leaves no file marked as loaded.
    // The frame itself does not set it back to 1; that is left to the viewer.
    FileLoaded = 0;
    FileName = path;
    controls_.Display.Execute();
}

void Series_Viewer::Take_Header(const Data_File_Info& info, const FrameGeometry& layout,
                                const std::string& file) {
    Layout = layout;
    const std::string name = Short_File_Name(file);
    controls_.Form.SetCaption(Caption_With(Caption_Format(), name));
    controls_.File_Name.SetCaption(name);
    {
        Busy_Cursor busy;
        controls_.Info.Fill_Info(info, info.FirstTime, info.LastTime);
    }
    SampleCount = info.SampleCount;
}

void Series_Viewer::Refuse_File() {
    FileLoaded = 0;
    Report_Inconsistent();
}

// ---- Drawing

void Series_Viewer::Open_Frame(plat::Color field) {
    Place_Beside_Main_Window(controls_.Form);
    // Switches the button off only; with a file shown it keeps its state.
    if (FileLoaded == 0) controls_.Zoom_Out.SetEnabled(false);
    Paint_Empty_Chart(controls_.Hidden.Canvas(), Geometry(), field);
}

void Series_Viewer::draw_Time_Axis(std::int32_t start, std::int32_t end) {
    const std::int32_t drawn = Draw_Time_Axis(controls_.Hidden.Canvas(), Geometry(), start, end,
                                              spec_.Grid_Gap, spec_.Time_Divisor, spec_.Time_Steps);
    // The axis may end later than asked. Taking over its end keeps TimeEnd, and so Window(), in
    // step with the time scale on the picture.
    if (spec_.Keep_Drawn_End && drawn != end) TimeEnd = drawn;
    controls_.Chart.Invalidate();
}

void Series_Viewer::Redraw() {
    // The order matters: the steps read the members when they run, not when the lambdas are made.
    // If the data pass moves TimeEnd (see Pass_Scale), the time axis drawn last already uses the
    // new end.
    Series_Redraw{[this] { fill_colorfield(); }, [this] { draw_Value_Axis(ValMin, ValMax); },
                  [this] { draw_Time_Axis(TimeStart, TimeEnd); }}();
}

void Series_Viewer::Chart_Paint() {
    Paint_With_Band(controls_.Chart, controls_.Hidden, Band, Geometry());
}

// ---- Zoom and read-outs

View Series_Viewer::Show_View(const View& v) {
    Store_View(v, TimeStart, TimeEnd, ValMin, ValMax);
    Redraw();
    return Window();
}

void Series_Viewer::Chart_Down(int x, int y) {
    // A press is taken with or without a file; Chart_Up passes on whether one is loaded.
    Band.Press(Geometry(), x, y);
}

void Series_Viewer::Chart_Move(bool leftHeld, int x, int y) {
    if (Readout_Due(Band, controls_.Chart, Geometry(), leftHeld, FileLoaded == 1, x, y)) Show_Readouts(x, y);
}

void Series_Viewer::Chart_Up() {
    Release_Zoom(
        Band, controls_.Chart, Zoom, Geometry(), spec_.Zoom, FileLoaded == 1, Window(),
        [this](const View& v) { return Show_View(v); }, controls_.Zoom_Out);
}

void Series_Viewer::Zoom_Back_Click() {
    Zoom_Back(
        Zoom, FileLoaded == 1, [this](const View& v) { return Show_View(v); }, controls_.Zoom_Out);
}

}  // namespace viewer
