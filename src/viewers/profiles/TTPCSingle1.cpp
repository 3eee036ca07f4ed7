/*
 * Draws the tropospheric temperature profile picked in TempProf and connects it with the
 * thermodynamic diagrams. Activate_Graph settles the range, draws the axes, sets the scales and
 * draws the retrieval, the sonde and the second profile through Map. draw_DewPoint_and_SkewT then
 * relies on those scales when it adds the dew-point curve, and it passes the same profile to SkewT
 * along with the surface pressure. A sonde drawn in matching mode leaves its shifted temperatures
 * in RSMatched, from where a double click on the date writes them to a file.
 */
#include "viewers/profiles/TTPCSingle1.h"

#include <algorithm>
#include <cmath>

#include "filemgmt/radiosonde/TRS.h"
#include "live/charts/TemperatureUnit.h"
#include "live/profiles/TPCMonitor.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "viewers/charts/TSkewT.h"
#include "viewers/charts/TYAxis.h"
#include "viewers/products/StabilityFile.h"
#include "viewers/profiles/TTPBSingle1.h"
#include "viewers/profiles/TTempProf.h"

plat::Lazy_Form<TTPCSingle1> TPCSingle1{"TPCSingle1"};

namespace {

constexpr char Context[] = "TPCSing1 --> TTPCSingle1::draw_DewPoint_and_SkewT";
constexpr char Export_Context[] = "TPCSing1 --> TTPCSingle1::TPCSelDate1DblClick";
constexpr plat::Color Dew_Green = 0x008000;

const viewer::Single_Profile_Layout Layout{
    "Temperature Profile (Full Troposphere)", 541, 324, 545, 354, 383, 280, true};

}  // namespace

TTPCSingle1::TTPCSingle1()
    : Temperature_Profile_Frame(Layout, 220, 290),
      Label5(this, "Date:"),
      Label1(this, "Time:"),
      Label2(this, "Altitude:"),
      Label3(this, "Temperature:"),
      TPCSelDate1(this),
      TPCSelTime1(this),
      TPCSelAlt1(this),
      TPCSelTemp1(this),
      ComboBox1(this),
      Label4(this, "Radiosonde"),
      Label7(this, "Retrieval"),
      Label6(this, "Dewpoint"),
      Label8(this, "Retrieval"),
      SinglePrintBut(this, "&K / °C / °F"),
      Button2(this, "&Skew-T"),
      Button1(this, "&Tephigram"),
      Button4(this, "S&tüve"),
      Button3(this, "&Emagram"),
      Button5(this, "&Close") {
    Place_Readouts(
        {{&Label5, &TPCSelDate1}, {&Label1, &TPCSelTime1}, {&Label2, &TPCSelAlt1}, {&Label3, &TPCSelTemp1}},
        86, 448, 86, plat::colors::Red);
    ComboBox1.SetBounds(430, 146, 109, 21);
    viewer::Set_Text_Colour(ComboBox1, plat::colors::Blue);
    Label4.SetBounds(0, 174, 80, 14);
    Label7.SetBounds(0, 190, 80, 14);
    Label6.SetBounds(0, 206, 80, 14);
    Label8.SetBounds(0, 222, 80, 14);
    viewer::Set_Text_Colour(Label4, plat::colors::Red);
    viewer::Set_Text_Colour(Label7, plat::colors::Blue);
    viewer::Set_Text_Colour(Label6, Dew_Green);
    viewer::Set_Text_Colour(Label8, plat::colors::Black);
    Label8.Hide();
    SinglePrintBut.SetBounds(448, 244, 86, 22);
    // The buttons stand 81 pixels apart, 79 of width and a gap of 2.
    const int diagramX[4] = {8, 89, 170, 251};
    plat::Button* diagram[4] = {&Button2, &Button1, &Button4, &Button3};
    // The index doubles as the diagram type given to Show_Diagram: 0 Skew-T, 1 tephigram, 2 Stüve,
    // 3 emagram. Reordering the array would therefore change what the buttons open. The index is
    // captured by value, since the handlers run long after the loop has ended.
    for (int i = 0; i < 4; ++i) {
        diagram[i]->SetBounds(diagramX[i], 295, 79, 24);
        diagram[i]->OnClick = [this, i] { Show_Diagram(i); };
    }
    Button5.SetBounds(459, 294, 75, 25);
    Button5.OnClick = [this] { Close(); };
    SinglePrintBut.OnClick = [this] { SinglePrintButClick(); };
    TPCSelDate1.OnDblClick = [this] { TPCSelDate1DblClick(); };
    Place_Column();
}

void TTPCSingle1::Place_Column() {
    for (plat::Control* c :
         {static_cast<plat::Control*>(&TPCSelDate1), static_cast<plat::Control*>(&TPCSelTime1),
          static_cast<plat::Control*>(&TPCSelAlt1), static_cast<plat::Control*>(&TPCSelTemp1),
          static_cast<plat::Control*>(&Label3), static_cast<plat::Control*>(&SinglePrintBut)})
        Move_Right(*c, 448);
    Move_Right(Label4, 456);
    Move_Right(Label1, 472);
    Move_Right(Label5, 472);
    Move_Right(Label2, 464);
    Move_Right(Label7, 464);
    Move_Right(Label6, 459);
    // The second profile's legend goes with the others, so a wider chart does not cover it.
    Move_Right(Label8, 464);
    Move_Right(Button5, 459);
    Move_Right(ComboBox1, 430);
    // The diagram buttons lie below the chart, so they follow its height and keep their horizontal
    // places. The close button follows both the width and the height.
    for (plat::Control* c : {&Button2, &Button1, &Button4, &Button3}) Move_Down(*c, 295);
    Move_Down(Button5, 294);
}

void TTPCSingle1::create_STA(const std::string& fileName) {
    Create_Stability_File(fileName);
}

// The left edge is read from AxisTMin, so the curves begin where the axis does. The scales must
// already have been set by Set_Scales.
viewer::Plot_Map TTPCSingle1::Map() const {
    return {W(), H(), static_cast<float>(AxisTMin), XScale, TempProf ? TempProf->AltMin : 0, YScale, false};
}

// The caller must have checked TempProf. Every level is tested by itself, so the list does not
// depend on the order of the altitudes.
void TTPCSingle1::Fill_Levels() {
    const TTempProf& v = *TempProf;
    ComboBox1.ClearItems();
    for (std::int32_t i = 0; i < viewer::Usable_Levels(v.LevelCount); ++i)
        if (v.LevelAltitude[i] <= v.AltMax)
            ComboBox1.AddItem(
                viewer::Temperature_Level_Text(v.LevelAltitude[i], v.PickedProfile[i], TPCMonitor.TempUnit));
    ComboBox1.SetItemIndex(0);
}

// Without a viewer the result is not a number, which a caller can detect with isfinite, as
// Draw_Sonde does.
float TTPCSingle1::get_Value_at_Altitude(std::int32_t height) const {
    if (!TempProf) return std::nanf("");
    return viewer::Value_At_Altitude(height, viewer::Usable_Levels(TempProf->LevelCount),
                                     TempProf->LevelAltitude, TempProf->PickedProfile);
}

// With match set, a shifted copy of the sonde is drawn in place of the measured one; the imported
// temperatures themselves are not altered.
void TTPCSingle1::Draw_Sonde(bool match) {
    const TTempProf& v = *TempProf;
    // A sonde is drawn once one has been imported, through the radiosonde window: a window not
    // made yet has none.
    const TRS* rs = RS.existing();
    if (!rs) return;
    const RS_Profile& s = *rs->TPCProfile;
    const std::int32_t n = viewer::Usable_Levels(v.RSLevelCount, viewer::Max_Sonde_Levels);
    const float* drawn = s.Temperature;
    if (match) {
        for (std::int32_t i = 0; i < n; ++i) {
            // A sonde value of 285.3 against a retrieval of 283.1 goes to 284.8, 284.3 and 283.8,
            // where the difference of 0.7 ends the loop. The 4000 steps cover 2000 K at most.
            float t = s.Temperature[i];
            const float m = get_Value_at_Altitude(s.Whole_Metres(i));
            // Half-kelvin steps toward the retrieval until within 1 K; a value beyond reach (not a
            // number, or farther than the steps bound) stays as it is.
            for (int step = 0; std::isfinite(m) && std::fabs(t - m) > 1.0f && step < 4000; ++step)
                t = t > m ? t - 0.5f : t + 0.5f;
            // If the steps ran out before reaching the retrieval, the measured value is restored,
            // so no half-shifted value is kept.
            RSMatched[i] = std::fabs(t - m) > 1.0f ? s.Temperature[i] : t;
        }
        drawn = RSMatched;
    }
    viewer::Draw_Profile_Curve(Picture(), Map(), plat::colors::Red, 2, n, drawn, s.Height);
}

void TTPCSingle1::Activate_Graph() {
    if (!TempProf) return;
    TTempProf& v = *TempProf;
    const std::int32_t n = viewer::Usable_Levels(v.LevelCount);
    const std::int32_t unit = TPCMonitor.TempUnit;
    Show_Profile_Time(TPCSelTime1, TPCSelDate1, v.PickedTime);
    Begin_Picture(Unit_Title(unit));
    if (AutoScale) {
        Start_Scan();
        // Only the retrieval decides the range here; the sonde and the second profile are drawn on
        // whatever axis results.
        for (std::int32_t i = 0; i < n; ++i)
            if (v.LevelAltitude[i] <= v.AltMax) viewer::Widen_Range(v.PickedProfile[i], TMin, TMax);
    }
    Settle_Range();
    Fill_Levels();
    plat::Canvas& c = Picture();
    viewer::Draw_Height_Axis(c, W(), H(), v.AltMin, v.AltMax, viewer::Troposphere_Heights);
    Temperature_Axis(AxisTMin, AxisTMax, unit, 7, 6, Unit_Title(unit));
    // The dew points follow the profile's mapping, so both curves meet where the air is saturated.
    Set_Scales(W(), H(), v.AltMin, v.AltMax);
    const viewer::Plot_Map m = Map();
    viewer::Draw_Profile_Curve(c, m, plat::colors::Blue, 2, n, v.PickedProfile, v.LevelAltitude);
    // Any match mode other than zero shifts the sonde, and this call is also what fills RSMatched
    // for the export.
    if (v.RSShown) Draw_Sonde(v.RSMatchMode != 0);
    if (v.SecondProfileOn) Draw_Second_Profile(Context, v.SecondFileName, v.PickedTime, m);
    viewer::Frame_Plot(c, W(), H());
    Refresh();
}

void TTPCSingle1::SinglePrintButClick() {
    // The unit is switched before the test for a viewer, so it takes effect even when there is
    // nothing to redraw.
    TPCMonitor.change_Temperature_Unit();
    if (!TempProf) return;
    TTempProf& v = *TempProf;
    plat::Canvas& c = Picture();
    // The plot is cleared and drawn again with the scales of the last Activate_Graph. The mapping
    // does not involve the unit, so only the axis labels and the level list change their numbers.
    Clear_Plot();
    CurveTMin = static_cast<float>(AxisTMin);
    viewer::Draw_Profile_Curve(c, Map(), plat::colors::Blue, 2, viewer::Usable_Levels(v.LevelCount),
                               v.PickedProfile, v.LevelAltitude);
    if (v.RSShown) Draw_Sonde(false);
    viewer::Frame_Plot(c, W(), H());
    viewer::Draw_Height_Axis(c, W(), H(), v.AltMin, v.AltMax, viewer::Troposphere_Heights);
    Temperature_Axis(AxisTMin, AxisTMax, TPCMonitor.TempUnit, 7, 6, Unit_Title(TPCMonitor.TempUnit));
    Fill_Levels();
}

void TTPCSingle1::Readout(int x, int y) {
    if (!TempProf) return;
    // The limits are those of the drawn axis, the lower one being the left edge used by Map, so
    // the pointer is read against the same range as the curve.
    Temperature_Readout(x, y, AxisTMin, AxisTMax, TempProf->AltMin, TempProf->AltMax, TPCSelAlt1, TPCSelTemp1,
                        TPCMonitor.TempUnit);
}

void TTPCSingle1::Axis_Dialog() {
    Open_Temperature_Axis(TPCMonitor.TempUnit, 150.0f, 400.0f, 8);
}

// Writes the shifted sonde under the original name with .TMOD added, so the imported file is not
// the target. It needs a loaded sonde and a match mode, and the values are those left by the last
// matched drawing.
void TTPCSingle1::TPCSelDate1DblClick() {
    if (!TempProf || !TempProf->RSMatchMode || !RS_Loaded || !RS) return;
    // The count is limited in the same way as in Draw_Sonde, so the span covers the entries filled
    // there.
    const std::int32_t n = viewer::Usable_Levels(TempProf->RSLevelCount, viewer::Max_Sonde_Levels);
    // The highest of the three column numbers: with columns 1, 3 and 5 it is 5.
    const int largest = std::max({RS->AltColumn, RS->TempColumn, RS->HumColumn});
    viewer::Write_Matched_Sonde(Export_Context, RS->FileName, RS->FileName + ".TMOD", largest, RS->TempColumn,
                                std::span<const float>(RSMatched, static_cast<std::size_t>(n)), -273.15f);
}

// Combines three sources for the picked time: the temperatures in the viewer, the humidity from
// the .HPC file and the surface pressure from the .MET file, both found through a common base
// name. The diagram is drawn with or without humidity, but dew points and stability indices need
// it.
void TTPCSingle1::draw_DewPoint_and_SkewT() {
    if (!TempProf || !SkewT) return;
    TTempProf& v = *TempProf;
    const std::int32_t n = viewer::Usable_Levels(v.LevelCount);
    const std::string base = Stability_Base_Name(v.FilterSourceName);
    viewer::Profile_Record hum;
    const bool haveHum = viewer::Read_Profile_At(Context, base + ".HPC", v.PickedTime, viewer::HPC_Codes,
                                                 true, hum) == viewer::Profile_Read::Ok;
    // The value 1000 is set beforehand because the result of the read is not tested, so there is a
    // pressure to work with if the read supplies none.
    float pressure = 1000.0f;
    viewer::Read_Surface_Pressure_At(Context, base + ".MET", v.PickedTime, pressure);
    float dew[viewer::Max_Profile_Levels] = {};
    // The dew points are computed at the humidity file's own heights, with temperatures from the
    // viewer's profile. Without humidity the array stays at zero, and the old indices are cleared
    // so that they do not stand beside a new diagram.
    if (haveHum) {
        const std::int32_t kind = hum.Code == viewer::HPC_RH_Code ? 1 : 0;
        for (std::int32_t i = 0; i < hum.Levels; ++i)
            dew[i] = TTPBSingle1::calc_DewPoint(kind, hum.Heights[i], hum.Values[i], n, v.LevelAltitude,
                                                v.PickedProfile);
        viewer::Draw_Profile_Curve(Picture(), Map(), Dew_Green, 2, hum.Levels, dew, hum.Heights);
        Refresh();
    } else {
        SkewT->Clear_Indices();
    }
    // The first argument tells the diagram whether the dew points are real; with 0 the array holds
    // only its initial zeros.
    SkewT->draw_Thermodynamic_Diagram(haveHum ? 1 : 0, hum.Levels, v.PickedProfile, v.LevelAltitude, n, dew,
                                      hum.Heights, pressure);
    if (!haveHum) return;
    Stability_Indices r;
    // The pressure is tested first, so at 850 or less the calculation is not even started. In that
    // case, or if it fails, the indices are cleared from the diagram and the current values in
    // TPCWin stay as they were.
    if (pressure > 850.0f &&
        TPCWin.Calculate_Stability_Indices(&r, pressure, n, v.LevelAltitude, v.PickedProfile, hum.Levels,
                                           hum.Heights, dew, 2)) {
        TPCWin.CurLI = r.LI;
        TPCWin.CurSI = r.SI;
        TPCWin.CurKI = r.KI;
        TPCWin.CurTTI = r.TTI;
        TPCWin.CurKOI = r.KOI;
        TPCWin.CurCAPE = r.CAPE;
        SkewT->Show_Indices(TPCWin.StabilityTexts[2]);
    } else {
        SkewT->Clear_Indices();
    }
}

// The type is stored before Redraw, so that the redrawing can already use it, and the window is
// brought up last.
void TTPCSingle1::Show_Diagram(std::int32_t type) {
    if (!SkewT) return;
    SkewT->Diagram_Type = type;
    SkewT->Redraw();
    SkewT->ShowForm();
}
