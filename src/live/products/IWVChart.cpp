/*
 * Shows the values of IWVWin as a scalar chart, in water vapour or wet-delay mode. The constructor
 * hands the shared display base the data object and a constant record of controls and axis
 * settings. The overrides read ViewerWetDelay at each call, so a toggle converts no data and
 * refreshes just the captions and the value axis.
 */
#include "live/products/IWVChart.h"

#include "base/TextFormat.h"
#include "files/ConfigurationFields.h"
#include "platform/Controls.h"
#include "products/retrieved/IWVWindow.h"
#include "shell/TForm1.h"

namespace {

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

// Filled by position, so the entries must keep the order of the type's fields. IWV_Controls goes
// in as a function because the controls' addresses need an existing form.
constexpr Scalar_Display_Kind IWV_Display_Kind{
    plat::colors::Blue,       "IWV [kg/m^2]", "IWV", 5, 673, 289, "%-.2f kg/m^2", -1.0f, 100.0f, 2.0f, 2, 0,
    &TForm1::IWVDisplayHours, IWV_Controls};

constexpr int Text_IWV_Caption = 22;  // the group's caption in IWV mode; the next in wet-delay mode

}  // namespace

IWV_Chart IWVChart;

namespace {

// The setting this display keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<IWVChart, &IWV_Chart::ViewerWetDelay>(Config_Id::IWVWin_ViewerWetDelay),
    });
}

}  // namespace

IWV_Chart::IWV_Chart() : Scalar_Display(IWVWin, IWV_Display_Kind) {
    Bind_Configuration_Settings();
}

std::string IWV_Chart::Value_Title() const {
    return ViewerWetDelay ? "Wet Delay [mm]" : "IWV [kg/m^2]";
}

void IWV_Chart::Cursor_Text(float value, std::string& text) const {
    // The value stays in kg/m2 and is scaled for the text alone: 20 gives 130.000 mm. The factor
    // must equal the one in Display_Factor.
    text = ViewerWetDelay ? Sprintf("%7.3f mm", value * 6.5f) : Sprintf("%7.3f kg/m2", value);
}

void IWV_Chart::Show_Mode_Captions() {
    if (!Form1) return;
    // The button names the mode that a click selects.
    Form1->IWV_DLY.SetCaption(ViewerWetDelay ? "IWV" : "WDY");
    Form1->IWVLb.SetCaption(ViewerWetDelay ? "WDY:" : "IWV:");
    const std::string& caption =
        Form1->TextTable[static_cast<std::size_t>(Text_IWV_Caption + (ViewerWetDelay ? 1 : 0))];
    Form1->IWVGB.SetCaption(
        caption.empty() ? (ViewerWetDelay ? "Wet Delay [mm]" : "Integrated Water Vapour (IWV) [kg/m^2]")
                        : caption);
}

void IWV_Chart::toggle_wet_delay(std::int32_t keep) {
    // A non-zero keep leaves the mode as it is and only refreshes the captions and the axis.
    if (keep == 0) ViewerWetDelay = ViewerWetDelay ? 0 : 1;
    Show_Mode_Captions();
    draw_value_axis(ValueMin, ValueMax);
}
