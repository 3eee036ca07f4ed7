// The main window's controls of the IWV and LWP charts: their handlers (span lists, normalise
// boxes, the wet-delay switch, the strips' hour buttons and reset, the y-axis dialog, the LWP
// offset switch) and the places of the read-out panels beside and under each chart.
#include <algorithm>
#include <string>
#include <vector>

#include "live/charts/ScalarChartDisplay.h"
#include "live/products/IWVChart.h"
#include "live/products/LWPChart.h"
#include "platform/Controls.h"
#include "platform/TextFit.h"
#include "shell/ActiveButton.h"
#include "shell/TForm1.h"
#include "shell/TYesNoDialog.h"

namespace {

struct Hour_Button {
    plat::Button* button;
    int hours;
};

void Wire_Product(Scalar_Display& chart, const Scalar_Controls& k, std::initializer_list<Hour_Button> hours,
                  plat::Button& reset) {
    if (k.Span) k.Span->OnChange = [&chart] { chart.options_changed(); };
    if (k.Main.Normalize) k.Main.Normalize->OnClick = [&chart] { chart.options_changed(); };
    if (k.Main.Chart)
        k.Main.Chart->OnMouseDown = [&chart](plat::MouseButton, plat::ShiftState, int x, int y) {
            chart.open_YAxis_scaling(x, y);
        };
    // The buttons outlive this call, the list passed in does not: the handlers keep a copy.
    const auto mark = [row = std::vector<Hour_Button>(hours)](int active) {
        for (const Hour_Button& h : row) Mark_Active_Button({{h.button, h.hours}}, active);
    };
    for (const Hour_Button& h : hours)
        h.button->OnClick = [&chart, mark, n = h.hours] {
            chart.set_time_range(n);
            mark(n);
        };
    mark(24);
    if (k.Monitor.Normalize) k.Monitor.Normalize->OnClick = [&chart] { chart.set_time_range(0); };
    reset.OnClick = [&chart] {
        if (YesNoDialog && Form1 &&
            YesNoDialog->decide(Form1->TextTable[static_cast<std::size_t>(chart.Kind.Reset_Text)]))
            chart.reset_monitor();
    };
}

// A read-out of the newest sample: its caption and its panel.
struct Readout_Row {
    plat::Label* label;
    plat::Panel* panel;
};

// Left of the chart, top to bottom: time and date under one caption, the sample count beside its
// "#:", then the other read-outs each under its caption, as many as the column holds above the
// span list and the normalise box (the others are hidden rather than drawn over them); the
// quality, its reason and further read-outs in a row under the rain strip.
void Place_Readouts(plat::GroupBox& box, plat::Label& timeLabel, plat::Panel& time, plat::Panel& date,
                    plat::Label& sampLabel, plat::Panel& samp, std::initializer_list<Readout_Row> column,
                    std::initializer_list<Readout_Row> underStrip, const plat::Control& strip,
                    plat::CheckBox& normalize, plat::ComboBox& span) {
    // The first caption below the box's frame line.
    timeLabel.SetBounds(4, 19, 70, 12);
    time.SetBounds(4, 31, 70, 17);
    date.SetBounds(4, 50, 70, 17);
    sampLabel.SetBounds(4, 73, 14, 13);
    samp.SetBounds(20, 71, 54, 17);
    const int bottom = box.Height() - 54;
    int top = 92;
    for (const Readout_Row& r : column) {
        const bool fits = top + 30 <= bottom;
        r.label->SetBounds(4, top, 70, 13);
        r.panel->SetBounds(4, top + 13, 70, 17);
        r.label->SetVisible(fits);
        r.panel->SetVisible(fits);
        top += 32;
    }
    const int below = strip.Top() + strip.Height() + 3;
    int left = strip.Left();
    for (const Readout_Row& r : underStrip) {
        const int labelWidth = plat::TextWidth(r.label->GetFont(), r.label->Caption()) + 4;
        r.label->SetBounds(left, below + 2, labelWidth, 13);
        r.panel->SetBounds(left + labelWidth, below, 110, 17);
        left += labelWidth + 120;
    }
    for (plat::Panel* p : {&time, &date, &samp}) p->SetCaption("");
    for (const auto& rows : {column, underStrip})
        for (const Readout_Row& r : rows) r.panel->SetCaption("");
    span.SetBounds(4, box.Height() - 50, 70, 20);
    span.Show();
    normalize.SetBounds(4, box.Height() - 26, 72, 17);
}

}  // namespace

void Wire_Scalar_Chart_Controls(TForm1& f) {
    Wire_Product(IWVChart, IWVChart.Kind.Controls(f),
                 {{&f.IWV24, 24}, {&f.IWV12, 12}, {&f.IWV6, 6}, {&f.IWV3, 3}}, f.IWVReset);
    Wire_Product(LWPChart, LWPChart.Kind.Controls(f),
                 {{&f.LWP24, 24}, {&f.LWP12, 12}, {&f.LWP6, 6}, {&f.LWP3, 3}}, f.LWPReset);
    f.IWV_DLY.OnClick = [] { IWVChart.toggle_wet_delay(0); };
    f.LWPOffs.OnDblClick = [&f] { f.LWPOffsDblClick(); };
    f.IWV_DLY.SetHint("toggle IWV and Wet Delay diplay");
    f.TSIWVNorm.SetHint("normalized IWV (zenith IWV)");
    f.IWV24Norm.SetHint("normalized IWV (zenith IWV)");
    f.IWVReset.SetHint("reset IWV 24 hour display");
    f.LWPReset.SetHint("reset LWP 24 hour display");
    for (plat::Label* l :
         {&f.TSCursor, &f.TSCursor2, &f.IWVCursor, &f.IWVCursor2, &f.LWPCursor, &f.LWPCursor2}) {
        l->Hide();
        l->SetColor(plat::colors::Yellow);
        l->BringToFront();
    }
}

void Place_Scalar_Chart_Controls(TForm1& f) {
    Place_Readouts(f.IWVGB, f.IWVTimeLb, f.IWV_Time, f.IWVDate, f.IWVSampLb, f.IWVSamp,
                   {{&f.IWVLb, &f.IWV_IWV},
                    {&f.IWVRetLb, &f.IWVRet},
                    {&f.IWVElevLb, &f.IWVElev},
                    {&f.IWVAziLb, &f.IWVAzi}},
                   {{&f.IWVQualLb, &f.IWVQual}, {&f.IWVReasLb, &f.IWVReas}}, f.IWVRFPB, f.TSIWVNorm, f.IWVCB);
    // The retrieval-source buttons on the group's top edge, clear of the read-outs.
    f.IWV_DLY.SetBounds(f.IWVGB.Width() - 50, 0, 40, 16);
    f.IWVSPCbut.SetBounds(f.IWVGB.Width() - 95, 0, 40, 16);
    f.LWPSPCbut.SetBounds(f.LWPGB.Width() - 50, 0, 40, 16);
    Place_Readouts(f.LWPGB, f.LWPTimeLb, f.LWP_Time, f.LWPDate, f.LWPSampLb, f.LWPSamp,
                   {{&f.LWPLb, &f.LWP_LWP},
                    {&f.LWPRetLb, &f.LWPRet},
                    {&f.LWPElevLb, &f.LWPElev},
                    {&f.LWPAziLb, &f.LWPAzi}},
                   {{&f.LWPQualLb, &f.LWPQual}, {&f.LWPReasLb, &f.LWPReas}, {&f.LWPOffsLb, &f.LWPOffs}},
                   f.LWPRFPB, f.TSLWPNorm, f.LWPCB);
    // The strips' captions name their span and unit from the start, as a span button sets them.
    for (const Scalar_Display* chart :
         {static_cast<const Scalar_Display*>(&IWVChart), static_cast<const Scalar_Display*>(&LWPChart)}) {
        const Scalar_Controls k = chart->Kind.Controls(f);
        const int hours = f.*chart->Kind.Strip_Hours;
        const auto text = static_cast<std::size_t>(chart->Kind.Span_Texts + hours / 6);
        if (k.Monitor.Group && hours > 0 && text < f.TextTable.size() && !f.TextTable[text].empty())
            k.Monitor.Group->SetCaption(f.TextTable[text]);
    }
    // The strips' buttons in a column left of the strip, drawn closer together in a low strip so
    // that the check box under them ends above the current value (it once hid its top).
    struct Row {
        plat::Button *b24, *b12, *b6, *b3, *reset;
        plat::CheckBox& norm;
        const plat::Label& actual;
    };
    const Row rows[] = {{&f.IWV24, &f.IWV12, &f.IWV6, &f.IWV3, &f.IWVReset, f.IWV24Norm, f.ActIWV},
                        {&f.LWP24, &f.LWP12, &f.LWP6, &f.LWP3, &f.LWPReset, f.LWP24Norm, f.ActLWP}};
    constexpr int First = 16, Button_H = 18, Box_H = 17;
    for (const Row& r : rows) {
        const int step = std::clamp((r.actual.Top() - 1 - Box_H - First) / 5, Button_H, 20);
        int top = First;
        for (plat::Button* b : {r.b24, r.b12, r.b6, r.b3, r.reset}) {
            b->SetBounds(4, top, 26, Button_H);
            top += step;
        }
        r.norm.SetBounds(4, top, 28, Box_H);
    }
}
