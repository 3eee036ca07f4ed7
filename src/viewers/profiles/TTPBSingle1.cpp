/*
 * Draws the boundary-layer temperature profile picked in TempProfB, with the radiosonde, a second
 * profile and dew points as optional extra curves. Activate_Graph settles the temperature range,
 * draws the axes, sets the scales and then draws the curves through Map, which turns the current
 * range and scales into one mapping. The dew-point button and the unit button draw into the same
 * picture with the scales left by that run, so Activate_Graph has to come first. The dew-point
 * calculation itself is static and is used by the tropospheric window as well.
 */
#include "viewers/profiles/TTPBSingle1.h"

#include <algorithm>
#include <cmath>

#include "filemgmt/radiosonde/TRS.h"
#include "live/charts/TemperatureUnit.h"
#include "live/profiles/TPBMonitor.h"
#include "live/profiles/TPCMonitor.h"
#include "products/profiles/DewPoint.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "retrieval/LineReader.h"
#include "retrieval/ThreadRetrievals.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/charts/TYAxis.h"
#include "viewers/profiles/TTempProfB.h"

plat::Lazy_Form<TTPBSingle1> TPBSingle1{"TPBSingle1"};

namespace {

constexpr char Context[] = "TPBSing1 --> TTPBSingle1::Button1Click";
constexpr int Format_Not_Found = 61, Format_Not_Valid_HPC = 62, Format_No_Samples = 63;
constexpr plat::Color Lime = 0x00FF00;

const viewer::Single_Profile_Layout Layout{
    "Temperature Profile (Boundary Layer)", 536, 300, 544, 327, 383, 400, true};

// The text with the given number is used if there is one, otherwise the fallback. Either must hold
// exactly one %s, which receives the name. Without the message window nothing is shown.
void Message(int format, const char* fallback, const std::string& name) {
    const FormatText fallbackText(200, fallback);
    const std::string text = Sprintf(viewer::Format_Or(format, fallbackText).c_str(), name.c_str());
    if (OKMess) OKMess->PMess(text);
}

}  // namespace

TTPBSingle1::TTPBSingle1()
    : Temperature_Profile_Frame(Layout, 270, 290),
      Label5(this, "Date:"),
      Label1(this, "Time:"),
      Label2(this, "Altitude:"),
      Label3(this, "Temperature:"),
      TPBSelDate1(this),
      TPBSelTime1(this),
      TPBSelAlt1(this),
      TPBSelTemp1(this),
      ComboBox1(this),
      Label4(this, "Radiosonde"),
      Label7(this, "Retrieval"),
      Label6(this, "Retrieval"),
      SinglePrintBut(this, "&K / °C / °F"),
      Button1(this, "&Dewpoint"),
      Button2(this, "&Close") {
    Place_Readouts(
        {{&Label5, &TPBSelDate1}, {&Label1, &TPBSelTime1}, {&Label2, &TPBSelAlt1}, {&Label3, &TPBSelTemp1}},
        90, 432, 96, plat::colors::Green);
    ComboBox1.SetBounds(428, 146, 106, 21);
    viewer::Set_Text_Colour(ComboBox1, plat::colors::Blue);
    Label4.SetBounds(0, 172, 80, 14);
    Label7.SetBounds(0, 188, 80, 14);
    Label6.SetBounds(0, 204, 80, 14);
    viewer::Set_Text_Colour(Label4, plat::colors::Red);
    viewer::Set_Text_Colour(Label7, plat::colors::Blue);
    viewer::Set_Text_Colour(Label6, plat::colors::Black);
    // The legend of the second profile starts hidden, as no such profile has been drawn yet.
    Label6.Hide();
    SinglePrintBut.SetBounds(432, 222, 96, 22);
    Button1.SetBounds(432, 248, 96, 22);
    Button2.SetBounds(455, 272, 75, 24);
    SinglePrintBut.OnClick = [this] { SinglePrintButClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Close(); };
    Place_Column();
}

void TTPBSingle1::Place_Column() {
    Move_Right(Label1, 456);
    Move_Right(Label5, 456);
    Move_Right(Label2, 448);
    Move_Right(Label3, 432);
    Move_Right(Label4, 442);
    Move_Right(Label7, 448);
    // The second profile's legend goes with the others, so a wider chart does not cover it.
    Move_Right(Label6, 448);
    Move_Right(Button2, 455);
    for (plat::Control* c :
         {static_cast<plat::Control*>(&TPBSelTime1), static_cast<plat::Control*>(&TPBSelDate1),
          static_cast<plat::Control*>(&TPBSelAlt1), static_cast<plat::Control*>(&TPBSelTemp1),
          static_cast<plat::Control*>(&SinglePrintBut), static_cast<plat::Control*>(&Button1)})
        Move_Right(*c, 432);
    Move_Right(ComboBox1, 428);
}

// Takes XScale and YScale as they stand, so a map made before Set_Scales would carry the scales of
// the previous drawing.
viewer::Plot_Map TTPBSingle1::Map() const {
    return {W(), H(), CurveTMin, XScale, TempProfB ? TempProfB->AltMin : 0, YScale, false};
}

// The caller must have checked TempProfB, which is dereferenced here untested. The loop ends at
// the first level above the given height and so needs ascending altitudes.
void TTPBSingle1::Fill_Levels(std::int32_t top) {
    const TTempProfB& v = *TempProfB;
    ComboBox1.ClearItems();
    for (std::int32_t i = 0; i < viewer::Usable_Levels(v.LevelCount) && v.LevelAltitude[i] <= top; ++i)
        ComboBox1.AddItem(
            viewer::Temperature_Level_Text(v.LevelAltitude[i], v.PickedProfile[i], TPBMonitor.TempUnit));
    ComboBox1.SetItemIndex(0);
}

void TTPBSingle1::Draw_Sonde() {
    // A sonde is drawn once one has been imported, through the radiosonde window: a window not
    // made yet has none.
    const TRS* rs = RS.existing();
    if (!rs) return;
    const RS_Profile& s = *rs->TPBProfile;
    // The level count comes from the viewer but the values come from the radiosonde window, so the
    // count is limited by Max_Sonde_Levels before it is used on those arrays.
    viewer::Draw_Profile_Curve(Picture(), Map(), plat::colors::Red, 2,
                               viewer::Usable_Levels(TempProfB->RSLevelCount, viewer::Max_Sonde_Levels),
                               s.Temperature, s.Height);
}

void TTPBSingle1::Activate_Graph() {
    if (!TempProfB) return;
    TTempProfB& v = *TempProfB;
    const std::int32_t n = viewer::Usable_Levels(v.LevelCount);
    const std::int32_t unit = TPBMonitor.TempUnit;
    Show_Profile_Time(TPBSelTime1, TPBSelDate1, v.PickedTime);
    Begin_Picture(Unit_Title(unit));
    // With automatic scaling off the scan is skipped, and Settle_Range works from the limits
    // already held.
    if (AutoScale) {
        Start_Scan();
        for (std::int32_t i = 0; i < n && v.LevelAltitude[i] <= v.AltMax; ++i)
            viewer::Widen_Range(v.PickedProfile[i], TMin, TMax);
        // The sonde widens the range only while it is shown, so that its curve fits the axis too.
        // Asking for the existing window avoids making one just for this test.
        if (const TRS* rs = RS.existing(); v.RSShown && rs) {
            const RS_Profile& s = *rs->TPBProfile;
            const std::int32_t m = viewer::Usable_Levels(v.RSLevelCount, viewer::Max_Sonde_Levels);
            for (std::int32_t i = 0; i < m && s.Height[i] <= static_cast<float>(v.AltMax); ++i)
                viewer::Widen_Range(s.Temperature[i], TMin, TMax);
        }
    }
    Settle_Range();
    Fill_Levels(10000);
    plat::Canvas& c = Picture();
    viewer::Draw_Height_Axis(c, W(), H(), v.AltMin, v.AltMax, viewer::Boundary_Layer_Heights);
    Temperature_Axis(AxisTMin, AxisTMax, unit, 1, 1, Unit_Title(unit));
    // The scales must be set before Map is called on the next line; the one map is then shared by
    // the retrieval and the second profile, which makes the two curves comparable.
    Set_Scales(W(), H(), v.AltMin, v.AltMax);
    const viewer::Plot_Map m = Map();
    viewer::Draw_Profile_Curve(c, m, plat::colors::Blue, 2, n, v.PickedProfile, v.LevelAltitude);
    if (v.RSShown) Draw_Sonde();
    if (v.SecondProfileOn) Draw_Second_Profile(Context, v.SecondFileName, v.PickedTime, m);
    // The frame follows the curves, so it is drawn over any part of them that touches the border.
    viewer::Frame_Plot(c, W(), H());
    Refresh();
}

// Looks for a humidity file beside the temperature file, reads its record for the picked time and
// adds the resulting dew points to the chart. Each failed read ends in a message and leaves the
// picture as it was.
void TTPBSingle1::Button1Click() {
    if (!TempProfB) return;
    const TTempProfB& v = *TempProfB;
    std::string name = v.FilterSourceName;
    // Only the last three characters are exchanged, so day1.TPB becomes day1.HPC. A name shorter
    // than that is used unchanged.
    if (name.size() >= 3) name.replace(name.size() - 3, 3, "HPC");
    std::string shortPath;
    // A missing file is reported with its shortened path, which tells where it was looked for; the
    // other messages give only the file name, cut to 100 characters.
    TForm1::Shorten_Path(name, shortPath, 60);
    const std::string fileName = Extract_File_Name(name).substr(0, 100);
    viewer::Profile_Record hum;
    switch (viewer::Read_Profile_At(Context, name, v.PickedTime, viewer::HPC_Codes, true, hum)) {
        case viewer::Profile_Read::Missing:
            return Message(Format_Not_Found, "%s|not found!|No Information", shortPath);
        case viewer::Profile_Read::No_Samples:
            return Message(Format_No_Samples, "%s|contains no samples!|No Information", fileName);
        case viewer::Profile_Read::Wrong_Code:
        case viewer::Profile_Read::Damaged:
            return Message(Format_Not_Valid_HPC, "%s|is not a valid *.HPC file!|Incorrect file type",
                           fileName);
        case viewer::Profile_Read::Ok:
            break;
    }
    // The record's code tells which humidity it holds: 1 stands for relative and 0 for absolute,
    // as calc_DewPoint expects.
    const std::int32_t kind = hum.Code == viewer::HPC_RH_Code ? 1 : 0;
    float dew[viewer::Max_Profile_Levels] = {};
    // The dew points are computed at the heights of the humidity file, while the temperature is
    // taken from the viewer's profile at each of those heights. The two files therefore need not
    // share their levels.
    for (std::int32_t i = 0; i < hum.Levels; ++i)
        dew[i] = calc_DewPoint(kind, hum.Heights[i], hum.Values[i], viewer::Usable_Levels(v.LevelCount),
                               v.LevelAltitude, v.PickedProfile);
    // The curve goes onto the existing picture with the same range and scales as the temperature
    // curve, so the gap between them can be read directly. Activate_Graph does not draw it, so it
    // takes another click after each run.
    viewer::Plot_Map m = Map();
    m.Offset_Trunc = true;
    viewer::Draw_Profile_Curve(Picture(), m, Lime, 2, hum.Levels, dew, hum.Heights);
    Refresh();
}

void TTPBSingle1::SinglePrintButClick() {
    // The boundary-layer unit is kept equal to the tropospheric one: one step switches both.
    TPCMonitor.change_Temperature_Unit();
    // The unit has changed by now even if there is no viewer; only the redrawing depends on one.
    if (!TempProfB) return;
    TTempProfB& v = *TempProfB;
    plat::Canvas& c = Picture();
    Clear_Plot();
    // The curves start at the first value of the axis, and the scales of the last Activate_Graph
    // are kept. Map does not depend on the unit, so the switch alters the labels and the level
    // list but not the shape of the curves.
    CurveTMin = static_cast<float>(AxisTMin);
    viewer::Draw_Profile_Curve(c, Map(), plat::colors::Blue, 2, viewer::Usable_Levels(v.LevelCount),
                               v.PickedProfile, v.LevelAltitude);
    if (v.RSShown) Draw_Sonde();
    viewer::Frame_Plot(c, W(), H());
    viewer::Draw_Height_Axis(c, W(), H(), v.AltMin, v.AltMax, viewer::Boundary_Layer_Heights);
    Temperature_Axis(AxisTMin, AxisTMax, TPBMonitor.TempUnit, 1, 1, Unit_Title(TPBMonitor.TempUnit));
    Fill_Levels(v.AltMax);
}

void TTPBSingle1::Readout(int x, int y) {
    if (!TempProfB) return;
    Temperature_Readout(x, y, static_cast<std::int32_t>(TMin), static_cast<std::int32_t>(TMax),
                        TempProfB->AltMin, TempProfB->AltMax, TPBSelAlt1, TPBSelTemp1, TPBMonitor.TempUnit);
}

void TTPBSingle1::Axis_Dialog() {
    Open_Temperature_Axis(TPBMonitor.TempUnit, 220.0f, 350.0f, 9);
}

// Passes straight on to the shared routine. Being static, it can be called by TTPCSingle1 without
// an instance of this window.
float TTPBSingle1::calc_DewPoint(std::int32_t kind, std::int32_t height, float humidity, std::int32_t n,
                                 const std::int32_t* heights, const float* temperatures) {
    return dew_point::At_Height(kind, height, humidity, n, heights, temperatures);
}
