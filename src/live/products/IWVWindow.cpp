/*
 * Sets up the live water vapour object and its two display modes. A constant record gives the
 * scalar-chart base the product's file, radiometer and chart particulars, among them the functions
 * and members it is to work through. While the program starts, the constructor binds the
 * configuration fields, and then the averaging settings are published by pointer. ViewerWetDelay
 * selects the title, read-out and captions, while the value passed in stays in kg/m2.
 */
#include "live/products/IWVWindow.h"

#include "base/ProductSettings.h"
#include "base/TextFormat.h"
#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "files/ProductFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "platform/Controls.h"
#include "shell/TForm1.h"

namespace {

// Collects addresses only, so the form must outlive the use of the returned record.
Scalar_Controls IWV_Controls(TForm1& f) {
    Scalar_Controls k;
    k.Main = {&f.IWVGB, &f.IWVPB, &f.IWVHidden, &f.IWVRFPB, &f.IWVRFHidden, &f.TSIWVNorm};
    k.Span = &f.IWVCB;
    k.Time = &f.IWV_Time;
    k.Date = &f.IWVDate;
    k.Samp = &f.IWVSamp;
    k.Value = &f.IWV_IWV;
    k.Ret = &f.IWVRet;
    k.Elev = &f.IWVElev;
    k.Azi = &f.IWVAzi;
    k.Qual = &f.IWVQual;
    k.Reas = &f.IWVReas;
    k.Monitor = {&f.IWVTSGB, &f.IWVMonPB, &f.IWVMonHidden, &f.IWVMonRFPB, &f.IWVMonRFHidden, &f.IWV24Norm};
    k.Actual = &f.ActIWV;
    k.Cursor24 = &f.IWVCursor;
    k.Cursor24b = &f.IWVCursor2;
    return k;
}

// The entries are matched to the fields by position; two neighbouring numbers exchanged would
// still compile. Being constexpr, the record is complete before the constructor of IWVWin passes
// it to the base.
constexpr Scalar_Product_Kind IWV_Kind{"IWV",
                                       "IWVWindow --> IWVWindow::CS_write",
                                       0x02,
                                       TMP_IWV,
                                       ".IWV",
                                       594811068,
                                       0.0f,
                                       1000.0f,
                                       6,
                                       1,
                                       &Files::store_IWV_temporary,
                                       &Radiometer::IWV_Value,
                                       &Radiometer::IWV_Angle,
                                       false,
                                       plat::colors::Blue,
                                       "IWV [kg/m^2]",
                                       "IWV",
                                       5,
                                       673,
                                       289,
                                       "%-.2f kg/m^2",
                                       -1.0f,
                                       100.0f,
                                       2.0f,
                                       2,
                                       0,
                                       &TForm1::IWVDisplayHours,
                                       IWV_Controls};

constexpr int Text_IWV_Caption = 22;  // the group's caption in IWV mode; the next in wet-delay mode

}  // namespace

IWVWindow IWVWin;

namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    // Each entry names the global object and a member at compile time, so the binding acts on
    // IWVWin itself, whichever instance's constructor calls it.
    Bind_Configuration_Fields({
        Config_Member<IWVWin, &IWVWindow::CSInterval>(Config_Id::IWVWin_CSInterval),
        Config_Member<IWVWin, &IWVWindow::CSEnabled>(Config_Id::IWVWin_CSEnabled),
        Config_Member<IWVWin, &IWVWindow::ViewerWetDelay>(Config_Id::IWVWin_ViewerWetDelay),
    });
}

}  // namespace

IWVWindow::IWVWindow() : Scalar_Chart(IWV_Kind) {
    // Bound in the body, after the member initialisers have run, so the default 0 of
    // ViewerWetDelay cannot overwrite anything put there through the binding.
    Bind_Configuration_Settings();
}

// The exports and the file store read these settings of the window (base/ProductSettings.h).
[[maybe_unused]] const bool IWVWinSettingsPointed = [] {
    // Must stay below the definition of IWVWin: objects of one source file are initialised in
    // order, so the window is constructed before its members are published. Pointers are handed
    // over, not values, so later changes to the two settings show through them.
    Live_Product_Settings& s = Live_Products();
    s.IWV_AveragingCount.Point(&IWVWin.AveragingCount);
    s.IWV_MeanLength.Point(&IWVWin.MeanLength);
    return true;
}();

IWVWindow::~IWVWindow() = default;

std::string IWVWindow::Value_Title() const {
    return ViewerWetDelay ? "Wet Delay [mm]" : "IWV [kg/m^2]";
}

void IWVWindow::Cursor_Text(float value, std::string& text) const {
    // For example, 12.5 reads 81.250 mm in wet-delay mode and 12.500 kg/m2 otherwise. The factor
    // must stay equal to that of Display_Factor.
    text = ViewerWetDelay ? Sprintf("%7.3f mm", value * 6.5f) : Sprintf("%7.3f kg/m2", value);
}

void IWVWindow::Show_Mode_Captions() {
    if (!Form1) return;
    // The button names the mode that a click selects.
    Form1->IWV_DLY.SetCaption(ViewerWetDelay ? "IWV" : "WDY");
    Form1->IWVLb.SetCaption(ViewerWetDelay ? "WDY:" : "IWV:");
    // Entry 22 or, in wet-delay mode, 23; an empty entry falls back on the built-in English
    // caption.
    const std::string& caption =
        Form1->TextTable[static_cast<std::size_t>(Text_IWV_Caption + (ViewerWetDelay ? 1 : 0))];
    Form1->IWVGB.SetCaption(
        caption.empty() ? (ViewerWetDelay ? "Wet Delay [mm]" : "Integrated Water Vapour (IWV) [kg/m^2]")
                        : caption);
}

void IWVWindow::toggle_wet_delay(std::int32_t keep) {
    // The flip comes first because the captions are chosen from the new mode. Any non-zero mode
    // becomes 0. The range handed to the axis is the same in both modes.
    if (keep == 0) ViewerWetDelay = ViewerWetDelay ? 0 : 1;
    Show_Mode_Captions();
    draw_value_axis(ValueMin, ValueMax);
}
