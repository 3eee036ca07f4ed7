// The definition window's sky-tipping and standard-calibration tabs: the list of tipping angles,
// the four quality-threshold types, the checks of the typed values and the default settings.
#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "shell/TForm1.h"
#include "shell/TYesNoDialog.h"

namespace {

// Text-table entries of the threshold type names.
constexpr int kTypeNameText[4] = {109, 110, 111, 112};
// Used while the main form, and with it the text table, does not exist.
const char* const kTypeNameDefault[4] = {"Zenith", "Bilateral", "CHI^2", "Correlation"};

std::string Type_Name(int t) {
    return Form1 ? Form1->TextTable[static_cast<std::size_t>(kTypeNameText[t])] : kTypeNameDefault[t];
}

}  // namespace

// Types 0 and 1 are temperatures in kelvin with one decimal; type 2 has four decimals and type 3
// five, so 0.5 as type 3 reads "0.50000" behind two blanks.
std::string TMeasDef::Threshold_Text(int type, float value) {
    switch (type) {
        case 2:
            return Sprintf("  %6.4f", value);
        case 3:
            return Sprintf("  %7.5f", value);
        default:
            return Sprintf("  %5.1f K", value);
    }
}

// The text must have the form that AddSKTAngleExecute builds. Its padding puts 5.4 before 14.4,
// because a blank sorts below a digit.
void TMeasDef::Add_Tipping_Angle_Item(const std::string& text) {
    // The list is kept sorted by text; equal widths make that the order of the angles.
    int at = 0;
    while (at < MASktLB.ItemCount() && MASktLB.Item(at) < text) ++at;
    std::vector<std::string> items = MASktLB.Items();
    items.insert(items.begin() + at, text);
    MASktLB.SetItems(items);
}

void TMeasDef::AddSKTAngleExecute() {
    double a = static_cast<double>(get_Edit_Float(MASktAng));
    // Written as a negated range so that a value that is not a number is refused as well.
    if (!(a > 0 && a <= 90)) return;
    const double r = RAD.Elevation_Resolution[0];
    // Rounds down to the elevation step of the instrument: with a step of 0.6, 14.5 becomes 24 *
    // 0.6 = 14.4. A resolution of zero leaves the angle as typed.
    if (r > 0) a = std::floor(a / r + 1e-6) * r;  // an exact multiple keeps its value
    // An angle smaller than one step has just been rounded to zero.
    if (a <= 0) return;
    for (const std::string& item : MASktLB.Items())
        if (std::fabs(std::strtod(item.c_str(), nullptr) - a) < 0.001) return;
    Add_Tipping_Angle_Item(Sprintf("  %4.1f\xC2\xB0", a));
}

void TMeasDef::DelSKTAngleExecute() {
    // The last remaining angle cannot be deleted.
    if (MASktLB.ItemCount() < 2) return;
    const int i = MASktLB.ItemIndex();
    if (i < 0) return;
    std::vector<std::string> items = MASktLB.Items();
    items.erase(items.begin() + i);
    MASktLB.SetItems(items);
}

// Switches the four fields to another threshold type. The type is kept in SKT_Threshold_Type,
// which Store_Threshold uses to find the cell, so it has to change together with the texts.
void TMeasDef::Show_Threshold_Type(int t) {
    if (t < 0 || t > 3) return;
    SKT_Threshold_Type = t;
    MAR1ThrType.SetCaption(Type_Name(t));
    MAR2ThrType.SetCaption(Type_Name(t));
    MAR1Thr.SetText(Threshold_Text(t, SKT_Thresholds[0][t][0]));
    MAR2Thr.SetText(Threshold_Text(t, SKT_Thresholds[0][t][1]));
    SLR1Thr.SetText(Threshold_Text(t, SKT_Thresholds[1][t][0]));
    SLR2Thr.SetText(Threshold_Text(t, SKT_Thresholds[1][t][1]));
}

void TMeasDef::Store_Threshold(plat::Edit& edit, int slot, int receiver) {
    const int t = SKT_Threshold_Type;
    // The indexes are slot (0 for the MAR fields, 1 for the SLR fields), type and receiver. The
    // field is then rewritten from the stored value in the format of its type.
    float& cell = SKT_Thresholds[slot][t][receiver];
    cell = static_cast<float>(get_Edit_Float(edit));
    edit.SetText(Threshold_Text(t, cell));
}

void TMeasDef::SKDAzimuthExit() {
    double a = static_cast<double>(get_Edit_Float(SKDAzimuth));
    // Values outside the range are not wrapped: 360 and 370 both become 0.
    if (a < 0 || a >= 360) a = 0;
    SKDAzimuth.SetText(Sprintf("    %5.1f \xC2\xB0", a));
}

void TMeasDef::SKDAvDepthExit() {
    // The depth is held within 10 to 100: 5 becomes 10 and 250 becomes 100.
    SKDAvDepth.SetText(Sprintf(" %d", std::clamp(get_Edit_Int(SKDAvDepth), 10, 100)));
}

void TMeasDef::SkyDipEnaMAClick() {
    // Acts only on switching on; switching off leaves the receiver boxes alone. Boxes that are
    // hidden or disabled are not checked either.
    if (!SkyDipEnaMA.Checked()) return;
    for (plat::CheckBox* c : {&F1MasterCb, &F2MasterCb})
        if (c->Visible() && c->Enabled()) c->SetChecked(true);
}

void TMeasDef::SKDDefaultClick() {
    if (!YesNoDialog || !Form1 || !YesNoDialog->decide(Form1->TextTable[653])) return;
    const int model = RAD.Radiometer_Type[0];
    // For these models the defaults are not applied, even after the user has agreed.
    if (model == 1 || model == 5 || model == 11 || model == 12 || model == 13) return;
    SkyDipPeriodMA.SetItemIndex(5);
    PeriodAbsRB.SetChecked(true);
    FirstCalCB.SetChecked(false);
    BilateralCB.SetChecked(false);
    // Given in ascending order and in the list's own text format, so that later insertions by
    // Add_Tipping_Angle_Item find their place.
    MASktLB.SetItems({"  14.4\xC2\xB0", "  19.2\xC2\xB0", "  22.2\xC2\xB0", "  30.0\xC2\xB0",
                      "  40.2\xC2\xB0", "  90.0\xC2\xB0"});
    SKDAzimuth.SetText("  0.0\xC2\xB0");
    F1MasterCb.SetChecked(true);
    MAEnableZenithCB.SetChecked(false);
    BilateralCB.SetChecked(false);
    MAEnableCHICB.SetChecked(true);
    MAEnableCorrCB.SetChecked(true);
    SKDAvEnable.SetChecked(false);
    SKDRainContr.SetChecked(true);
    for (int s = 0; s < 2; ++s)
        for (int rec = 0; rec < 2; ++rec) {
            // Only types 2 and 3 get defaults, taken per slot and receiver from the radiometer
            // data; the two kelvin types keep their values.
            SKT_Thresholds[s][2][rec] = RAD.SkyTip_Chi2_Default[s][rec];
            SKT_Thresholds[s][3][rec] = RAD.SkyTip_Corr_Default[s][rec];
        }
}

void TMeasDef::StdCalDefaultClick() {
    if (!YesNoDialog || !Form1 || !YesNoDialog->decide(Form1->TextTable[654])) return;
    StCalPerMaster.SetItemIndex(4);
    RelCalIntTime.SetItemIndex(6);
    RelCalTrigStart.SetChecked(true);
    StCalPerNoise.SetItemIndex(5);
    NoiseCalTrigStart.SetChecked(true);
    // The Dicke-switching state of the master: full switching from its configuration, the
    // receivers' noise switching as the diagnostics panel holds it.
    {
        const bool full = RAD.Full_Dicke[0] != 0;
        // Without the diagnostics panel both receivers count as not switching.
        const bool sw1 = Diag && Diag->Dicke_Setting[0][0] != 0;
        const bool sw2 = Diag && Diag->Dicke_Setting[0][1] != 0;
        // These lines only clear boxes and never set one. With full switching all three are
        // cleared; with sw1 alone only HumProfCB_M is, and with sw2 alone the other two.
        if (full || sw2) EnableNoiseCal.SetChecked(false);
        if (full || sw1) HumProfCB_M.SetChecked(false);
        if (full || sw2) TempProfCB_M.SetChecked(false);
    }
    const int model = RAD.Radiometer_Type[0];
    EnableRelCal.SetChecked(!(model == 4 || model == 6 || model == 11 || model == 13));
    // Has to come after the switching block, because for these models it overrides the boxes
    // cleared there and the period chosen above.
    if (model == 5 || model == 18 || model == 19) {
        EnableNoiseCal.SetChecked(true);
        HumProfCB_M.SetChecked(true);
        TempProfCB_M.SetChecked(false);
        StCalPerNoise.SetItemIndex(6);
    }
}
