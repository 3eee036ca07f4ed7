// The infrared temperature viewer: its own controls and layout, the loading of a file, the curves
// of the data pass and the angles under the pointer; the frame does the rest.
#include "viewers/sensors/TIRTDisp.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "viewers/products/CloudBaseFromInfrared.h"

plat::Lazy_Form<TIRTDisp> IRTDisp{"IRTDisp"};

namespace {

constexpr int Text_Wrong_Type = 475, Text_CBH_Help_Title = 636;
const char* const Context_Field = "IRTDispWin --> TIRTDisp::fill_colorfield";

constexpr double Value_Steps[8] = {1, 5, 10, 20, 30, 40, 50, 100};
constexpr plat::Color Grid_Gap = plat::colors::White;
const viewer::Value_Axis_Rule Value_Axis{Value_Steps, "%5.1f", false, &Grid_Gap};
constexpr plat::Color Field_Colour = plat::colors::Yellow;
constexpr plat::Color Channel_Colours[TIRTDisp::Drawn_Channels] = {plat::colors::Blue, plat::colors::Red};

const FormatText Caption_Fallback(150, "IRT Chart  <%s>");

const viewer::IRT_Form_Spec Form_Spec{"IRT:", "&Load IRT Chart", "&Close", 305,
                                      " %4.1f\xC2\xB0"
                                      "C"};
// Wider and taller than 5 pixels; the time window moves beyond 200 s, the range beyond 4 K.
const viewer::Series_Spec Spec{.Client_W = 667,
                               .Client_H = 388,
                               .Zoom = {5, 5, 200.0, 4.0, false, false},
                               .Grid_Gap = &Grid_Gap,
                               .Caption_Number = 39,
                               .Caption_Fallback = &Caption_Fallback,
                               .Low = -45.0f,
                               .High = 7.5f};

}  // namespace

TIRTDisp::TIRTDisp()
    : viewer::IRT_Chart_Form(Form_Spec, Spec),
      Label13(this, "Elevation"),
      Label14(this, "Azimuth"),
      IWVEl(this),
      IWVAz(this),
      IRR1WL(this),
      IRR2WL(this),
      GroupBox1(this, "Cloud Base Height"),
      Button1(&GroupBox1, "&Create CBH (Cloud Base Height) File"),
      BitBtn7(&GroupBox1, "?") {
    SetCaption("IRT Chart");
    SetClientSize(667, 388);
    OpenIRTFile.Filter = "nfrared Radiometer Data (*.IRT)|*.IRT";
    // The table gets its full size once, so Store_Angle can write by index without growing it
    // during a data pass.
    AngleBuffer = live::Zeroed_Vector<float>(Angle_Places);
    Build_Layout();
    Bind_IRT_Events();
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Zoom.Reset(Window());
}

void TIRTDisp::Build_Layout() {
    // The captions keep the widths given here, measured in the form's font.
    for (plat::Label* l : {&Label10, &Label11, &Label12, &Label13, &Label14}) l->SetAutoSize(false);
    // The right column: the file's extent, then the read-outs under the pointer.
    Place_IRT_Column({.X = 515, .Width = 145}, 62, {{&Label13, &IWVEl}, {&Label14, &IWVAz}});

    // Under the chart: the channel legends and the file name, then the buttons.
    IRR1WL.SetBounds(58, 318, 80, 18);
    IRR2WL.SetBounds(142, 318, 80, 18);
    // The legends take their colours from the table that also sets the curve pens, so a legend and
    // its curve cannot drift apart.
    for (auto [legend, colour] : {std::pair{&IRR1WL, Channel_Colours[0]}, {&IRR2WL, Channel_Colours[1]}}) {
        viewer::Style_Info_Panel(*legend);
        viewer::Set_Text_Colour(*legend, colour);
    }
    // Stays hidden until a file with more than one channel is loaded.
    IRR2WL.Hide();
    IRTFileName.SetBounds(228, 318, 280, 18);
    viewer::Style_Info_Panel(IRTFileName);
    IRTLoadBut.SetBounds(8, 342, 112, 22);
    IRTZBackBut.SetBounds(124, 342, 72, 22);
    IRTCloseBut.SetBounds(8, 366, 112, 20);
    Place_Help_Button(BitBtn1, 124, 366, 22, 20);
    GroupBox1.SetBounds(204, 340, 304, 46);
    Button1.SetBounds(8, 16, 258, 22);
    Place_Help_Button(BitBtn7, 272, 16, 24, 22);
}

// ---- The buttons and loading

void TIRTDisp::BitBtn7Click() {
    Show_Help_Topic(Text_CBH_Help_Title, "Cloud Base Height", "Cloud_Base_Height_Charts.rtf");
}

void TIRTDisp::Button1Click() {
    Create_CBH_File(FileStore, FileLoaded, LoadedFileName);
}

void TIRTDisp::IRT_DisplayExecute() {
    // The type test comes before anything is stored, so after a file of the wrong type
    // LoadedFileName still names the last one that passed.
    if (!FileStore.test_for_IRT_file(FileName)) {
        viewer::Report_Wrong_Type(
            Text_Wrong_Type,
            "The selected file is not an|Infrared Radiometer Data File!|File Identification");
        return;
    }
    LoadedFileName = FileName;
    IRT_File_Info info;
    if (!FileStore.open_IRT_file(FileName, &info)) {
        // More channels than the wavelength table holds is refused with its reason.
        if (info.Status != DataFileStatus::CountTooLarge) return Refuse_File();
        FileLoaded = 0;
        viewer::Report_Too_Many("infrared channels", info.IRChannelCount, Wavelength_Places);
        return;
    }
    LoadedFileCode = info.FileCode;
    // At least one channel is assumed even if the header says 0, and the upper bound keeps the
    // copy below inside the wavelength table. fill_colorfield also derives the place of the angle
    // code from this count.
    IRCount = std::clamp(info.IRChannelCount, 1, Wavelength_Places);
    std::copy(info.IRWavelengths.begin(), info.IRWavelengths.begin() + IRCount, Wavelengths.begin());
    Take_Header(info, info.Geometry, FileName);
    // The range shown is at least 10 wide: a header with -5 and 2 is drawn from -5 to 5.
    ValMin = info.Minimum;
    ValMax = info.Maximum;
    // NaN extremes (a file whose header was never updated) read as the least range, too.
    if (!(ValMax >= ValMin + 10.0f)) ValMax = ValMin + 10.0f;
    // A NaN minimum has made the maximum NaN as well by now, so both ends are replaced together,
    // with the same figures the form starts from.
    if (!std::isfinite(ValMin) || !std::isfinite(ValMax)) {
        ValMin = -45.0f;
        ValMax = 7.5f;
    }
    TimeStart = info.FirstTime;
    TimeEnd = info.LastTime;
    IRR1WL.SetCaption(Sprintf("%4.1f µm", Wavelengths[0]));
    if (IRCount > 1) {
        IRR2WL.SetCaption(Sprintf("%4.1f µm", Wavelengths[1]));
        IRR2WL.Show();
    } else {
        IRR2WL.Hide();
    }
    // Comes after the range and the times are set, because the view taken here is the one that
    // zooming out leads back to.
    viewer::Start_Views(Zoom, Window(), IRTZBackBut);
    FileLoaded = 1;
    Redraw();
}

// ---- Drawing

void TIRTDisp::draw_Diagram_Frame() {
    Open_Frame(Field_Colour);
    viewer::Draw_Vertical_Title(HiddenIRT.Canvas(), Geometry(), 0,
                                "IRT [\xC2\xB0"
                                "C]");
    draw_Value_Axis(ValMin, ValMax);
    draw_Time_Axis(TimeStart, TimeEnd);
}

void TIRTDisp::draw_Value_Axis(float min, float max) {
    // The widened maximum is also stored in ValMax, so that the view agrees with the axis on
    // screen: 3.0 to 3.4 becomes 3.0 to 4.0.
    if (max - min < 1.0f) {
        max = min + 1.0f;
        ValMax = max;
    }
    viewer::Draw_Value_Axis(HiddenIRT.Canvas(), Geometry(), min, max, Value_Axis);
    PBIRT.Invalidate();
}

void TIRTDisp::Store_Angle(float code) {
    // The count is raised before the write, so it must start at -1 for the first code to land in
    // place 0. It stops at 99999, and later codes overwrite that place.
    if (AngleCount < Angle_Places - 1) ++AngleCount;
    AngleBuffer[static_cast<std::size_t>(AngleCount)] = code;
}

void TIRTDisp::fill_colorfield() {
    if (SampleCount < 1) return;
    const viewer::Chart_Geometry g = Geometry();
    const viewer::Series_Scale s = viewer::Pass_Scale(g, Window(), TimeEnd);
    plat::Canvas& c = HiddenIRT.Canvas();
    // A third channel is read past but gets no curve.
    const int drawn = std::min(IRCount, Drawn_Channels);
    const bool angles = LoadedFileCode == ::FileCode::IRT;
    // A record starts with the time in 4 bytes; the channel values follow from byte 5, 4 bytes
    // apiece, and the angle code comes after the last of them. With 3 channels it lies at byte 17
    // and the record needs 21 bytes, although two curves are drawn.
    const std::size_t angleAt = 5 + 4 * static_cast<std::size_t>(IRCount);
    // The record must hold what is read from it (the open routine checked the file's layout).
    if (Layout.RecordSize < static_cast<std::int64_t>(angleAt + (angles ? 4 : 0))) return;
    // The traces live for one pass, so a redraw never joins its first point to the last point of
    // the previous drawing.
    std::array<viewer::Series_Trace, Drawn_Channels> traces{};
    // The first function prepares the field and restarts the angle table, so that the table holds
    // the codes of this pass alone; the second takes one record, adds a point to each drawn curve
    // and stores the angle if the file has one.
    const viewer::Series_Pass pass{
        [&] {
            viewer::Open_Series_Field(c, g, Field_Colour);
            AngleCount = -1;
        },
        [&](std::span<const std::uint8_t> r) {
            const int x = s.X(viewer::Record_I32(r, 0));
            for (int k = 0; k < drawn; ++k) {
                c.Pen.Color = Channel_Colours[k];
                const float t = viewer::Record_F32(r, 5 + 4 * static_cast<std::size_t>(k));
                traces[static_cast<std::size_t>(k)].To(c, x, s.Y(t), g.Field_Height());
            }
            if (angles) Store_Angle(viewer::Record_F32(r, angleAt));
        }};
    if (viewer::Time_Series_Pass(FileStore, Context_Field, FileName, Layout, SampleCount, TimeStart, TimeEnd,
                                 pass) < 0)
        return;
    viewer::Close_Series_Field(c);
    PBIRT.Invalidate();
}

// ---- Read-outs

void TIRTDisp::Show_Readouts(int x, int y) {
    viewer::IRT_Chart_Form::Show_Readouts(x, y);
    // At least two stored angles are needed, because the pointer position is spread over the
    // distance from index 0 to AngleCount.
    if (LoadedFileCode == ::FileCode::IRT && AngleCount >= 1) Show_Angle_At(x);
}

void TIRTDisp::Show_Angle_At(int x) {
    // The index follows the pointer across the field, as if the samples were evenly spaced.
    const viewer::Chart_Geometry g = Geometry();
    // The pointer's share of the field width, counted from the field's left edge at x 50, is
    // scaled to the last index. With AngleCount 200 the middle of the field gives 100.01, cut to
    // 100; the added 0.01 keeps a quotient that falls just short of a whole number from losing
    // one.
    const auto i = static_cast<std::int64_t>(
        std::trunc(static_cast<double>(x - 50) / g.Field_Width() * AngleCount + 0.01));
    // These values are shown when the pointer's index lies outside the stored angles.
    double elevation = 90.0, azimuth = 0.0;
    if (i >= 0 && i < Angle_Places && i <= AngleCount) {
        const float code = AngleBuffer[static_cast<std::size_t>(i)];
        elevation = viewer::Elevation_Of(code);
        azimuth = viewer::Azimuth_Of(code);
    }
    IWVEl.SetCaption(Sprintf(" %5.1f\xC2\xB0", elevation));
    IWVAz.SetCaption(Sprintf(" %5.1f\xC2\xB0", azimuth));
    IWVEl.Repaint();
    IWVAz.Repaint();
}
