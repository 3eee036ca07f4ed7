/*
 * Draws the liquid-water profile picked in the viewer LWProf and turns pointer positions back into
 * height and density. Activate_Graph works out the value range, fills the level list, then draws
 * the axes, the curve and the frame into the hidden picture before refreshing. The range is kept
 * in LWCMin and LWCMax, which Readout uses later, so the pointer values belong to the curve last
 * drawn. Both methods return early when there is no viewer.
 */
#include "viewers/profiles/TLPRSingle1.h"

#include <algorithm>

#include "viewers/profiles/TLWProf.h"

plat::Lazy_Form<TLPRSingle1> LPRSingle1{"LPRSingle1"};

namespace {

constexpr int Text_LW_Title = 710;

// The hidden image covers the largest paint box and is never resized.
const viewer::Single_Profile_Layout Layout{
    "Liquid Water Profile", 536, 296, 544, 330, 383, 280, false, 805, 570};

}  // namespace

TLPRSingle1::TLPRSingle1()
    : Single_Profile_Frame(Layout),
      Label1(this, "Time:"),
      Label2(this, "Altitude:"),
      Label3(this, "LW-Density:"),
      Label5(this, "Date:"),
      TPBSelTime1(this),
      TPBSelAlt1(this),
      TPBSelTemp1(this),
      TPBSelDate1(this),
      ComboBox1(this),
      btQuit(this, "&Close") {
    Place_Readouts(
        {{&Label5, &TPBSelDate1}, {&Label1, &TPBSelTime1}, {&Label2, &TPBSelAlt1}, {&Label3, &TPBSelTemp1}},
        90, 432, 96, plat::colors::Green);
    ComboBox1.SetBounds(428, 146, 106, 21);
    viewer::Set_Text_Colour(ComboBox1, plat::colors::Blue);
    // Its lines carry no blank after the colon and are the longest of the four windows' lists.
    plat::Font small = ComboBox1.GetFont();
    small.Height = -10;
    ComboBox1.SetFont(small);
    btQuit.SetBounds(448, 264, 75, 25);
    btQuit.OnClick = [this] { Close(); };
    Place_Column();
}

// The positions repeat those given in the constructor, so a control moved there has to be moved
// here too.
void TLPRSingle1::Place_Column() {
    Move_Right(Label1, 456);
    Move_Right(Label5, 456);
    Move_Right(Label2, 448);
    Move_Right(Label3, 432);
    for (plat::Panel* p : {&TPBSelTime1, &TPBSelDate1, &TPBSelAlt1, &TPBSelTemp1}) Move_Right(*p, 432);
    Move_Right(ComboBox1, 428);
    Move_Right(btQuit, 448);
}

void TLPRSingle1::Activate_Graph() {
    if (!LWProf) return;
    TLWProf& v = *LWProf;
    const std::int32_t n = viewer::Usable_Levels(v.LevelCount);
    Show_Profile_Time(TPBSelTime1, TPBSelDate1, v.PickedTime);
    Begin_Picture(viewer::Main_Text(Text_LW_Title, "LW-Density [g/m^3]"));
    // The range starts inverted, so a profile without a level in the height range is recognised
    // below by its minimum still exceeding its maximum.
    LWCMin = 10000.0f;
    LWCMax = 0;
    // The loop ends at the first level above AltMax, which relies on altitudes in ascending order.
    for (std::int32_t i = 0; i < n && v.LevelAltitude[i] <= v.AltMax; ++i)
        viewer::Widen_Range(v.PickedProfile[i], LWCMin, LWCMax);
    if (!(LWCMin <= LWCMax)) LWCMin = LWCMax = 0;  // no level in the height range
    ComboBox1.ClearItems();
    // The list has its own fixed limit of 10000 m, so it can hold levels above the plotted height
    // range.
    for (std::int32_t i = 0; i < n && v.LevelAltitude[i] <= 10000; ++i)
        ComboBox1.AddItem(
            Sprintf("%d m:%5.3f g/m^3", v.LevelAltitude[i], static_cast<double>(v.PickedProfile[i])));
    ComboBox1.SetItemIndex(0);
    // The margin keeps the range from being empty: values from 0.05 to 0.30 give 0 to 0.40, the
    // lower end being held at zero, and a profile without levels gives 0 to 0.1.
    LWCMax += 0.1f;
    LWCMin -= 0.1f;
    if (LWCMin < 0) LWCMin = 0;
    // All values negative: the range would end below its start.
    if (LWCMax <= LWCMin) LWCMax = LWCMin + 0.1f;
    plat::Canvas& c = Picture();
    viewer::Draw_Height_Axis(c, W(), H(), v.AltMin, v.AltMax, viewer::Liquid_Heights);
    float axisMax = LWCMax;  // the axis widens only its own labels
    viewer::Draw_Fraction_Axis(c, W(), H(), LWCMin, axisMax, viewer::Liquid_Axis);
    // The scales are pixels per unit, with 50 pixels of width and 30 of height left out of the
    // plot. A width of 450 and a range of 0.4 would give 1000 pixels per g/m^3.
    const viewer::Plot_Map m{W(),      H(),
                             LWCMin,   static_cast<float>(W() - 50) / (LWCMax - LWCMin),
                             v.AltMin, static_cast<float>(H() - 30) / static_cast<float>(v.AltMax - v.AltMin),
                             true};
    viewer::Draw_Profile_Curve(c, m, plat::colors::Blue, 2, n, v.PickedProfile, v.LevelAltitude);
    viewer::Frame_Plot(c, W(), H());
    Refresh();
}

void TLPRSingle1::Readout(int x, int y) {
    // With equal altitude limits there is no height span to map the pointer to, so the panels keep
    // their text.
    if (!LWProf || LWProf->AltMax == LWProf->AltMin) return;
    const TLWProf& v = *LWProf;
    const float value = Value_At_X(x, LWCMin, LWCMax - LWCMin);
    Show_Height_Readout(TPBSelAlt1, y, v.AltMin, v.AltMax);
    Show_Readout(TPBSelTemp1, Sprintf("%5.3f g/m^3", static_cast<double>(value)));
}
