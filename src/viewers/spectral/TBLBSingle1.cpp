/*
 * Fills the scan profile window from what the boundary-layer viewer currently holds. The
 * specification fixes the look, the constructor adds the channel and index panels, and Read_Sample
 * copies the picked scan. It reads no file itself, so the viewer must have run get_Bt_Array for
 * SelectedTime beforehand.
 */
#include "viewers/spectral/TBLBSingle1.h"

#include "base/TextFormat.h"
#include "viewers/spectral/TBLBDisplay.h"

plat::Lazy_Form<TBLBSingle1> BLBSingle1{"BLBSingle1"};

namespace {

constexpr int Text_Elevation_Title = 703;

const viewer::Profile_Form_Spec BLB_Profile{
    .Caption = "Boundary Layer Scan BT Profile",
    .Client_W = 517,
    .Client_H = 297,
    .X_Title_Text = Text_Elevation_Title,
    .X_Title = "Elevation [\xC2\xB0]",
    .Readout_Label = "Elevation:",
    .Readout_Format = "%5.1f\xC2\xB0",
    .Fallback_Low = 0,
    .Fallback_High = 90,
    .Least_X_Span = 1,
    .Padding = viewer::Profile_Padding::Three_Kelvin,
    .Has_Pointing = false,
    .Has_Channel_List = false,
    .Close_Caption = "&Quit",
};

}  // namespace

TBLBSingle1::TBLBSingle1()
    : Sample_Profile_Form(BLB_Profile),
      LabelFreq(this, "Frequency:"),
      LabelIndex(this, "Index:"),
      WVLSelFreq1(this),
      Index(this) {
    Add_Column_Panel(LabelFreq, WVLSelFreq1);
    Add_Column_Panel(LabelIndex, Index);
}

// Returns false before touching the sample or the panels when there is no viewer, no chart, or an
// unusable angle count.
bool TBLBSingle1::Read_Sample(viewer::Profile_Sample& s) {
    const TBLBDisplay* v = BLBDisplay;
    if (!v || v->ChartShown == 0) return false;
    const int m = v->AngleCount;
    // There are m + 1 rows in tables of 100, so m = 99 is the largest that fits.
    if (m < 1 || m >= TBLBDisplay::Rows) return false;
    const auto rows = static_cast<std::size_t>(m) + 1;
    s.Time = v->SelectedTime;
    viewer::Take_Points(s, {v->Elevations.data(), rows}, {v->SampleBT.data(), rows});
    viewer::Whole_Axis(s, v->ProfileElevLow, v->ProfileElevHigh);
    const std::vector<std::string> items = v->WVLFreqList.Items();
    const int c = v->WVLFreqList.ItemIndex();
    // With no channel selected, or an index beyond the list, the panel is left blank.
    WVLSelFreq1.SetCaption(c >= 0 && c < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(c)]
                                                                        : "");
    Index.SetCaption(Sprintf("%d", v->SelectedRecord));
    return true;
}
