// The layout of the main window's monitor panels. The window is not resizable by the user: its
// size is the screen's or a fixed size, and every panel follows from that size by rule, scaled
// from the form's design at a client width of 1260. Initial_Layout places everything while the
// window is created; Layout_Panels applies the same rules at the end of start-up and after each
// new size, and adds the bitmaps of the hidden images, the drawing surfaces, the empty chart
// frames and the re-layout requests to the display threads.
#include <atomic>
#include <climits>
#include <utility>

#include "commands/ChartReadouts.h"
#include "commands/HistoryCuts.h"
#include "commands/HistoryPage.h"
#include "commands/PanelCommands.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/products/ATNChart.h"
#include "live/products/CBHChart.h"
#include "live/products/IWVChart.h"
#include "live/products/LWPChart.h"
#include "live/products/STAChart.h"
#include "live/profiles/HPCMonitor.h"
#include "live/profiles/LPRMonitor.h"
#include "live/profiles/RHPWindow.h"
#include "live/profiles/TPBMonitor.h"
#include "live/profiles/TPCMonitor.h"
#include "live/radiometric/BLBChart.h"
#include "live/radiometric/BRTChart.h"
#include "live/radiometric/HKDChart.h"
#include "live/radiometric/HKDCharts.h"
#include "live/radiometric/IRTChart.h"
#include "live/radiometric/METChart.h"
#include "platform/Application.h"
#include "platform/TextFit.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/CBHWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"
#include "viewers/charts/TBLines.h"
#include "viewers/maps2d/Map2D.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

// A value the rule leaves as the control has it.
constexpr int Keep = INT_MIN;

void Place(plat::Control& c, int left, int top, int width, int height) {
    c.SetBounds(left == Keep ? c.Left() : left, top == Keep ? c.Top() : top,
                width == Keep ? c.Width() : width, height == Keep ? c.Height() : height);
}

// The switches and the newest sample left of the surface-sensor charts, row by row beside the
// chart places they belong to.
void Place_Met_Controls(TForm1& f) {
    const int a = f.SENSPBA.Top(), b = f.SENSPBB.Top(), c = f.SENSPBC.Top();
    Place(f.TogWindBut, 4, a + 2, 68, 20);
    Place(f.SENSPress, 4, a + 26, Keep, Keep);
    Place(f.SENSWS, 4, a + 42, Keep, Keep);
    Place(f.Temp_Unit, 4, b + 2, 30, 20);
    Place(f.SENSTemp, 4, b + 26, Keep, Keep);
    Place(f.SENSWD, 4, b + 42, Keep, Keep);
    Place(f.SENSHum, 4, c + 2, Keep, Keep);
    Place(f.SENS_Time, 4, c + 20, Keep, Keep);
    Place(f.SENSDate, 4, c + 36, Keep, Keep);
    Place(f.SENSSamp, 4, c + 54, 68, 18);
    Place(f.SENSCB, 4, c + 76, 68, 22);
}

// The hour buttons, the reset and the wind switch left of the surface-sensor monitor.
void Place_Met_Monitor_Controls(TForm1& f) {
    int top = f.SENSMonPBA.Top();
    for (plat::Button* b : {&f.SENS24, &f.SENS12, &f.SENS6, &f.SENS3, &f.METReset, &f.Tog24WindBut}) {
        Place(*b, 4, top, 25, 19);
        top += b == &f.SENS3 ? 27 : 21;
    }
}

// One pass of the rules: the initial placement or a re-layout. The two differ only in the
// points that Initial_Layout lists (see there).
class Rules {
  public:
    Rules(TForm1& form, bool initial) : f(form), initial_(initial) {}

    // Integer parts of the scaled design values.
    int S(int n) const { return static_cast<int>(static_cast<float>(n) * f.PageFactorX); }
    int V(int n) const { return static_cast<int>(static_cast<float>(n) * f.PageFactorY); }
    int SX(int n) const { return static_cast<int>(static_cast<float>(n) * BRTChart.ScaleX); }
    int Z(int n) const { return static_cast<int>(static_cast<float>(n) * f.ChartFactorZ); }
    // A plain number of a paint box or shape: the initial placement keeps the design value.
    int P(int n) const { return initial_ ? Keep : n; }
    bool Initial() const { return initial_; }

    // Places a chart. The re-layout sizes the hidden images' bitmaps to the paint box's size
    // (the image controls follow) and then gives the paint box its bounds in one call; the
    // initial placement gives the image controls the paint box's place and size.
    void Chart(plat::PaintBox& pb, std::initializer_list<plat::Image*> hidden, int left, int top, int width,
               int height) const {
        const int l = left == Keep ? pb.Left() : left, t = top == Keep ? pb.Top() : top;
        const int w = width == Keep ? pb.Width() : width, h = height == Keep ? pb.Height() : height;
        for (plat::Image* image : hidden) {
            if (initial_)
                image->SetBounds(l, t, w, h);
            else
                Size_Hidden(*image, w, h);
        }
        pb.SetBounds(l, t, w, h);
    }

    void Frame(int width, int height);
    void Status_Page();
    void BTs_Spectra();
    void BTs_Scale();
    void BTs_Monitors();
    void History_Boxes();
    void History_Charts();
    void TimeSeries();
    void Profiles();
    void Skew_Box();
    void Skew_Stability();
    void Attenuation_Boxes();
    void Attenuation_Scale();
    void Attenuation_Limits();
    void Tracking();
    void Housekeeping();
    void Bottom();
    void Sky_Maps();
    void Hovmoeller();

  private:
    TForm1& f;
    bool initial_;
};

void Rules::Frame(int width, int height) {
    f.SetConstraints(0, 0, 0, 0);
    f.SetBounds(f.Left(), f.Top(), width, height);
    if (!initial_) {
        const plat::Application& app = plat::Application::Instance();
        f.SetBounds(std::max(0, (app.ScreenWidth() - f.Width()) / 2),
                    std::max(0, (app.ScreenHeight() - f.Height()) / 2), f.Width(), f.Height());
    }
    const int cw = f.ClientWidth(), ch = f.ClientHeight();
    f.ClientArea.SetBounds(0, 0, cw, ch);
    f.ClientArea.SetScrollBars(width < 1024, height < 720);
    f.MainRegister.SetBounds(3, 87, initial_ ? width - 15 : width - 16, ch - 136);
    f.PageFactorX = static_cast<float>(f.MainRegister.Width()) / 1260.0f;
    f.PageFactorY = static_cast<float>(f.MainRegister.Height() - 33) / 787.0f;
    f.StatusArea.SetBounds(0, 0, f.TabSheet1.Width(), f.TabSheet1.Height());
    f.StatusArea.SetScrollBars(true, true);
    f.SetConstraints(f.Width(), f.Height(), f.Width(), f.Height());
    const std::pair<plat::Control*, int> header[] = {{&f.LocTime, 116},
                                                     {&f.LocDate, 116},
                                                     {&f.OnlineTransActive_M, 76},
                                                     {&f.OnlineTransActive_S, 22},
                                                     {&f.MeasTransActive_M, 67},
                                                     {&f.MeasTransActive_S, 13},
                                                     {&f.PosDispIndicator, 58},
                                                     {&f.IndicatorLabel_M, 91},
                                                     {&f.IndicatorLabel_S, 34}};
    for (const auto& [control, d] : header) control->SetLeft(cw - d);
    // The tool bar reaches to the clock.
    f.ShortCuts.SetWidth(f.LocTime.Left() - 4 - f.ShortCuts.Left());
    // The buttons keep a readable size: a bar too narrow for them in one row takes a second (the
    // strip above the pages holds two); only a screen narrower still makes the words smaller.
    constexpr int MaxRows = 2, SmallestFont = 8;
    plat::Font font = f.ShortCuts.GetFont();
    font.Height = -11;
    const int rows = f.ShortCuts.Fit(font, MaxRows, SmallestFont);
    f.ShortCuts.SetHeight(rows * f.ShortCuts.RowHeight());
    // The notice of a second copy stands under the bar, or beside the buttons of its second row,
    // where it covers neither them nor the page tabs.
    const int rowEnd = f.ShortCuts.Left() + f.ShortCuts.Last_Row_End() + 8;
    if (f.ShortCuts.Height() > f.ShortCuts.RowHeight() && rowEnd + f.MutexMessage.Width() <= f.LocTime.Left())
        f.MutexMessage.SetBounds(rowEnd, f.ShortCuts.Top() + f.ShortCuts.Height() - f.ShortCuts.RowHeight(),
                                 f.MutexMessage.Width(), std::min(26, f.ShortCuts.RowHeight()));
    else
        f.MutexMessage.SetBounds(8, f.ShortCuts.Top() + f.ShortCuts.Height(), f.MutexMessage.Width(), 26);
    f.SepLine.SetWidth(cw - 9);
}

// The status page's calibration timing stands in the free right column: beside the slave's group
// on a page wide enough for a fourth column, under it where the slave's group stands at the
// right, and at the top where no slave's group is shown there.
void Rules::Status_Page() {
    constexpr int Right = 818, Fourth = 1226, ScrollBar = 24;
    const plat::GroupBox& slave = f.SRadiometerStatus;
    plat::GroupBox& timing = f.AutoCalibTiming;
    // As wide as its three columns are laid out: a narrower box hides the right one's end.
    const int Column = timing.Width();
    const bool slaveAtRight = slave.Visible() && slave.Left() == Right;
    if (f.StatusArea.Width() >= Fourth + Column + ScrollBar) {
        // A page wide enough for a fourth column takes the measurement's read-outs there too,
        // under the timing: left under the host configuration, they run below a screen's bottom
        // while the right of the page stays empty.
        timing.SetBounds(Fourth, slave.Top(), Column, timing.Height());
        f.Place_Readout_Column(Fourth, timing.Top() + timing.Height() + 8);
    } else {
        timing.SetBounds(Right, slaveAtRight ? slave.Top() + slave.Height() + 8 : slave.Top(), Column,
                         timing.Height());
        f.Place_Readout_Column(TForm1::Design_Left, TForm1::Design_Top);
    }
}

void Rules::BTs_Spectra() {
    Place(f.TiSeGB, 0, 0, S(910), V(780));
    Place(f.LiProGB, S(922), 0, S(323), V(780));
    const int boxHeight = (f.LiProGB.Height() - 24) / 3;
    // The first window's title below the outer box's frame line; one pixel between the windows
    // keeps the last within the frame.
    int top = 19;
    struct Window {
        plat::GroupBox& box;
        plat::Label& lowLabel;
        plat::Edit& low;
        plat::Label& highLabel;
        plat::Edit& high;
        plat::PaintBox& pb;
        plat::Image& hidden;
        plat::Memo& list;
    };
    const Window windows[] = {{f.TB1GB, f.LowLimit1LB, f.LowLimit1, f.HighLimit1LB, f.HighLimit1, f.TBWin1PB,
                               f.TBWin1Hidden, f.RichTBW1},
                              {f.TB2GB, f.LowLimit2LB, f.LowLimit2, f.HighLimit2LB, f.HighLimit2, f.TBWin2PB,
                               f.TBWin2Hidden, f.RichTBW2},
                              {f.TB3GB, f.LowLimit3LB, f.LowLimit3, f.HighLimit3LB, f.HighLimit3, f.TBWin3PB,
                               f.TBWin3Hidden, f.RichTBW3}};
    for (const Window& w : windows) {
        Place(w.box, S(9), top, S(303), boxHeight);
        top = w.box.Top() + w.box.Height() + 1;
        Place(w.lowLabel, Keep, w.box.Height() - 17, Keep, Keep);
        Place(w.low, Keep, w.lowLabel.Top() - 1, Keep, Keep);
        Place(w.highLabel, Keep, w.lowLabel.Top(), Keep, Keep);
        Place(w.high, Keep, w.low.Top(), Keep, Keep);
        Chart(w.pb, {&w.hidden}, S(8), P(13), static_cast<int>(w.box.Width() * 0.9505), w.box.Height() - 32);
        Place(w.list, w.pb.Left() + 1, w.pb.Top() + 1, w.pb.Width() - 2, w.pb.Height() - 2);
    }
}

void Rules::BTs_Scale() {
    BRTChart.ScaleX = static_cast<float>(f.TiSeGB.Width()) / 910.0f;
    BRTChart.ScaleY = static_cast<float>(f.TiSeGB.Height() - 13) / 767.0f;
}

void Rules::BTs_Monitors() {
    const float sy = BRTChart.ScaleY;
    const int curTop = static_cast<int>(461.0f * sy + 13.0f + 6.0f / sy);
    Place(f.TiSeCurPar, 6, curTop, SX(897), 34);
    Place(f.ATNTiSeCurPar, 6, curTop, SX(897), 39);
    Place(f.IRRGB, SX(463), f.TiSeCurPar.Top() + 34, SX(440), Keep);
    Place(f.IRRGB, Keep, Keep, Keep, f.TiSeGB.Height() - f.IRRGB.Top() - 6);
    Place(f.BLScaGB, 6, f.IRRGB.Top(), SX(443), f.IRRGB.Height());
    Chart(f.BLBMonPB, {&f.BLBMonHidden}, P(80), P(16), f.BLScaGB.Width() - 90, f.BLScaGB.Height() - 22);
    Place(f.RichBLB, initial_ ? Keep : f.BLBMonPB.Left() + 1, Keep, f.BLBMonPB.Width() - 2,
          f.BLBMonPB.Height() - 2);
    Chart(f.IRTMonPB, {&f.IRTMonHidden}, P(81), P(16), f.IRRGB.Width() - 91, f.IRRGB.Height() - 32);
    Chart(f.IRTMonRFPB, {&f.IRTMonRFHidden}, P(131), f.IRRGB.Height() - 14, f.IRTMonPB.Width() - 50, P(10));
    Place(f.IRTRFLB, Keep, f.IRTMonRFPB.Top() - 2, Keep, Keep);
}

void Rules::History_Boxes() {
    Place(f.Hum24Box, S(420), V(2), S(828), V(269));
    Place(f.Temp24Box, f.Hum24Box.Left(), V(271), f.Hum24Box.Width(), V(259));
    Place(f.L24Box, f.Hum24Box.Left(), V(530), f.Hum24Box.Width(), V(258));
    Place(f.IWVTSGB, 3, V(2), S(409), V(180));
    Place(f.LWPTSGB, 3, V(186), f.IWVTSGB.Width(), f.IWVTSGB.Height());
    Place(f.SENSTSGB, 3, V(370), f.IWVTSGB.Width(), V(417));
}

void Rules::History_Charts() {
    Place(f.Shape1, Keep, Keep, f.IWVTSGB.Width() - 38, Keep);
    Place(f.Shape2, Keep, Keep, f.IWVTSGB.Width() - 38, Keep);
    struct Strip {
        plat::GroupBox& box;
        plat::PaintBox& pb;
        plat::Image& hidden;
        plat::PaintBox& rf;
        plat::Image& rfHidden;
        plat::Label& rfLabel;
        plat::Label& actual;
    };
    const Strip strips[] = {
        {f.IWVTSGB, f.IWVMonPB, f.IWVMonHidden, f.IWVMonRFPB, f.IWVMonRFHidden, f.IWVTSRFLB, f.ActIWV},
        {f.LWPTSGB, f.LWPMonPB, f.LWPMonHidden, f.LWPMonRFPB, f.LWPMonRFHidden, f.LWPTSRFLB, f.ActLWP}};
    for (const Strip& s : strips) {
        Chart(s.pb, {&s.hidden}, P(32), P(16), s.box.Width() - 38, s.box.Height() - 31);
        Chart(s.rf, {&s.rfHidden}, P(81), s.box.Height() - 14, s.box.Width() - 88, P(8));
        Place(s.rfLabel, Keep, s.rf.Top() - 1, Keep, Keep);
        Place(s.actual, Keep, s.rfLabel.Top() + (initial_ ? 1 : 0), Keep, Keep);
    }
    const int h = (f.SENSTSGB.Height() - 54) / 3;
    const int w = f.IWVMonPB.Width();
    Chart(f.SENSMonPBA, {&f.SENSMonHiddenA}, P(32), P(16), w, h);
    Chart(f.WSMonPB, {&f.WSMonHidden}, P(32), P(16), w, h);
    Place(f.Shape1, Keep, f.SENSMonPBA.Top() + h, Keep, Keep);
    Chart(f.SENSMonPBB, {&f.SENSMonHiddenB}, P(32), f.SENSMonPBA.Top() + h + 1, w, h);
    Chart(f.WDMonPB, {&f.WDMonHidden}, P(32), f.SENSMonPBA.Top() + h + 1, w, h);
    Place(f.Shape2, Keep, f.SENSMonPBB.Top() + h, Keep, Keep);
    Chart(f.SENSMonPBC, {&f.SENSMonHiddenC}, P(32), f.SENSMonPBB.Top() + h + 1, w, h + 30);
    Place_Met_Monitor_Controls(f);

    // The pictures and their legends take what the controls' column leaves.
    const int column = history_page::Column_Room(f);
    const int chartWidth = f.Hum24Box.Width() - 78 - column;
    Chart(f.AHPB, {&f.AHHidden, &f.RHHidden}, P(6), P(13), chartWidth, f.Hum24Box.Height() - 18);
    Chart(f.TPPB, {&f.TPHidden}, P(6), P(13), chartWidth, f.Temp24Box.Height() - 18);
    Chart(f.LPRPB, {&f.LPRHidden}, P(6), P(13), chartWidth, f.L24Box.Height() - 18);
    const int legendLeft = f.Hum24Box.Width() - 65 - column;
    Chart(f.HLegend, {&f.HiddenHLegend}, legendLeft, P(13), P(65), f.AHPB.Height());
    Chart(f.TLegend, {&f.HiddenTLegend}, legendLeft, P(13), P(65), f.TPPB.Height());
    Chart(f.LLegend, {&f.HiddenLLegend}, legendLeft, P(13), P(65), f.LPRPB.Height());
    history_cuts::Place_Cut_Controls(f);
    history_page::Place_History_Controls(f);
}

void Rules::TimeSeries() {
    Place(f.IWVGB, S(7), V(3), S(605), V(390));
    Place(f.CBHGB, f.IWVGB.Left(), V(396), f.IWVGB.Width(), f.IWVGB.Height());
    Place(f.LWPGB, S(622), f.IWVGB.Top(), S(623), f.IWVGB.Height());
    Place(f.METGB, f.LWPGB.Left(), f.CBHGB.Top(), f.LWPGB.Width(), f.LWPGB.Height());
    // The factor comes from IWVGB for all three charts, which have the same height.
    f.ChartFactorZ = static_cast<float>(f.IWVGB.Height() - 14) / 376.0f;
    struct Series {
        plat::GroupBox& box;
        plat::PaintBox& pb;
        plat::Image& hidden;
        plat::PaintBox& rf;
        plat::Image& rfHidden;
        plat::Label& rfLabel;
    };
    const Series series[] = {{f.IWVGB, f.IWVPB, f.IWVHidden, f.IWVRFPB, f.IWVRFHidden, f.IWVRFLB},
                             {f.LWPGB, f.LWPPB, f.LWPHidden, f.LWPRFPB, f.LWPRFHidden, f.LWPRFLB},
                             {f.CBHGB, f.CBHPB, f.CBHHidden, f.CBHRFPB, f.CBHRFHidden, f.CBHRFLB}};
    for (const Series& s : series) {
        Chart(s.pb, {&s.hidden}, P(77), P(14), s.box.Width() - 92, Z(320));
        Chart(s.rf, {&s.rfHidden}, P(127), s.pb.Top() + s.pb.Height() + 2, s.box.Width() - 142, Z(17));
        Place(s.rfLabel, Keep, s.rf.Top() + Z(17) / 2 - (initial_ ? 6 : 7), Keep, Keep);
    }
    const int m = (f.METGB.Height() - 48) / 3;
    const int w = f.LWPPB.Width();
    Chart(f.SENSPBA, {&f.SENSHiddenA}, P(75), P(14), w, m);
    Chart(f.WSPB, {&f.WSHidden}, P(75), P(14), w, m);
    Place(f.Shape3, P(75), f.SENSPBA.Top() + m, w, P(1));
    Chart(f.SENSPBB, {&f.SENSHiddenB}, P(75), f.SENSPBA.Top() + m + 1, w, m);
    Chart(f.WDPB, {&f.WDHidden}, P(75), f.SENSPBA.Top() + m + 1, w, m);
    Place(f.Shape4, P(75), f.SENSPBB.Top() + m, w, P(1));
    Chart(f.SENSPBC, {&f.SENSHiddenC}, P(75), f.SENSPBB.Top() + m + 1, w, m + 30);
    Place_Met_Controls(f);
}

void Rules::Profiles() {
    Place(f.TPBGB, S(3), 3, S(410), V(390));
    Place(f.TPCGB, S(419), 3, f.TPBGB.Width(), f.TPBGB.Height());
    Place(f.CompGB, S(835), 3, f.TPBGB.Width(), f.TPBGB.Height());
    Place(f.HPCGB, f.TPBGB.Left(), V(400), f.TPBGB.Width(), f.TPBGB.Height());
    Place(f.RHPGB, f.TPCGB.Left(), f.HPCGB.Top(), f.TPBGB.Width(), f.TPBGB.Height());
    Place(f.LPRGB, f.CompGB.Left(), f.HPCGB.Top(), f.TPBGB.Width(), f.TPBGB.Height());
    const std::tuple<plat::PaintBox*, plat::Image*, plat::Memo*> diagrams[] = {
        {&f.TPBMonPB, &f.TPBMonHidden, &f.RichTPBMon}, {&f.TPMonPB, &f.TPMonHidden, &f.RichTPMon},
        {&f.TPCompPB, &f.TPCompHidden, &f.RichTComp},  {&f.HPMonPB, &f.HPMonHidden, &f.RichHPMon},
        {&f.RHPMonPB, &f.RHPMonHidden, &f.RichRHPMon}, {&f.LPRMonPB, &f.LPRMonHidden, &f.RichLPRMon}};
    for (const auto& [pb, hidden, list] : diagrams) {
        Chart(*pb, {hidden}, P(72), P(14), f.TPBGB.Width() - 80, f.TPBGB.Height() - 37);
        Place(*list, pb->Left() + 1, pb->Top() + 1, pb->Width() - 2, pb->Height() - 2);
    }
    Place_LPR_Monitor_Controls(f);
}

void Rules::Skew_Box() {
    Place(f.SkewTBox, S(8), V(8), S(800), f.SkewTab.Height() - V(8) - (initial_ ? 12 : 0));
    // Resized, the backgrounds are cut even once a later layout brings their size back.
    const auto size = [](const plat::BitmapPtr& p) {
        return p ? std::pair{p->Width(), p->Height()} : std::pair{0, 0};
    };
    const plat::BitmapPtr background = f.SkewHidden2.Picture();
    const std::pair<int, int> before = size(background);
    Chart(f.SkewPB, {&f.SkewHidden, &f.SkewHidden2, &f.SkewHidden3, &f.SkewHidden4, &f.SkewHidden5}, P(57),
          P(16), f.SkewTBox.Width() - 65, f.SkewTBox.Height() - 73);
    if (f.SkewHidden2.Picture() != background || size(background) != before) f.Diagram_Backgrounds_Resized();
    Chart(f.SkewYPB, {&f.SkewYHidden}, P(7), P(16), P(50), f.SkewPB.Height());
    Chart(f.SkewXPB, {&f.SkewXHidden}, P(7), f.SkewTBox.Height() - 57, f.SkewTBox.Width() - 15, P(48));
}

void Rules::Skew_Stability() {
    for (plat::Label* d : {&f.Desc1, &f.Desc2, &f.Desc3})
        Place(*d, Keep, f.SkewTBox.Height() - 26, Keep, Keep);
    Place(f.StabIndexGB, S(814), V(8), S(437), std::min(V(537), f.SkewTab.Height() - 160));
    Chart(f.STAPB, {&f.STAHidden}, P(6), P(16), f.StabIndexGB.Width() - 52, f.StabIndexGB.Height() - 103);
    Chart(f.STAAngPB, {&f.STAAngHidden}, f.StabIndexGB.Width() - 46, P(16), P(41), f.STAPB.Height());
    Chart(f.STARFPB, {&f.STARFHidden}, P(56), f.STAPB.Height() + 18, f.StabIndexGB.Width() - 102, P(10));
    Place(f.STARFLB, Keep, f.STARFPB.Top() - 2, Keep, Keep);
    // The projection choice, the legend with the Tpp button and the cursor read-outs follow the
    // stability box down as the page grows.
    const int left = f.StabIndexGB.Left() + 8, below = f.StabIndexGB.Top() + f.StabIndexGB.Height();
    Place(f.DiagramType, left - 4, below + 2, 200, 60);
    // The legend takes the rest of the stability box's width, its lines the legend's.
    const int legendLeft = left + 204,
              legendWidth = f.StabIndexGB.Left() + f.StabIndexGB.Width() - legendLeft;
    Place(f.SkewTLegBox, legendLeft, below + 2, legendWidth, 154);
    for (plat::Label* l : {&f.SkewLegIsobars, &f.SkewLegIsotherms, &f.SkewLegDryAdiabats,
                           &f.SkewLegSatAdiabats, &f.SkewLegMixingRatio, &f.SkewLegLCL, &f.SkewLegLFC})
        Place(*l, Keep, Keep, legendWidth - 10, Keep);
    if (panel_commands::Controls* c = f.PanelControls.get())
        Place(c->STAInfo, f.TppBut.Left() + f.TppBut.Width() + 6, f.TppBut.Top(), f.TppBut.Width(),
              f.TppBut.Height());
    Place(f.SkewCursorGB, left, below + 64, Keep, Keep);
}

void Rules::Attenuation_Boxes() {
    Place(f.ATNTiSeGB, 0, 0, S(910), V(780));
    Place(f.ATNLiProGB, S(922), 0, S(323), V(466));
    Chart(f.ATNPB, {&f.ATNHidden}, S(8), P(17), static_cast<int>(f.ATNLiProGB.Width() * 0.9505),
          f.ATNLiProGB.Height() - 68);
    Place(f.RichATN, f.ATNPB.Left() + 1, f.ATNPB.Top() + 1, f.ATNPB.Width() - 2, f.ATNPB.Height() - 2);
}

void Rules::Attenuation_Scale() {
    ATNChart.ScaleX = static_cast<float>(f.ATNTiSeGB.Width()) / 910.0f;
    ATNChart.ScaleY = static_cast<float>(f.ATNTiSeGB.Height() - 13) / 767.0f;
}

void Rules::Attenuation_Limits() {
    const int h = f.ATNLiProGB.Height();
    Place(f.ATNYMax, Keep, h - 24, Keep, Keep);
    Place(f.ATNYMaxLB, Keep, h - 23, Keep, Keep);
    Place(f.ATNLowLimit, Keep, h - 44, Keep, Keep);
    Place(f.ATNHighLimit, Keep, h - 44, Keep, Keep);
    Place(f.ATNLowLimitLB, Keep, h - 43, Keep, Keep);
    Place(f.ATNHighLimitLB, Keep, h - 43, Keep, Keep);
}

void Rules::Tracking() {
    f.Activity.SetLeft(f.ClientWidth() - 103);
    f.ActivityLb.SetLeft(f.ClientWidth() - 147);
    // The table fills the page between the satellite read-outs and the activity panel.
    Place(f.Editor, 256, 8, f.ClientWidth() - 160 - 256, f.TabSheet8.Height() - 16);
}

void Rules::Housekeeping() {
    Place(f.HKDTGB, S(8), 1, S(610), f.MainRegister.Height() - 280);
    Place(f.HKDSGB, S(630), 1, f.HKDTGB.Width(), f.HKDTGB.Height());
    // The two flag boxes keep their distance to the bottom of the page.
    constexpr int kBottomGap = 12;
    Place(f.HKDDFGB, f.HKDTGB.Left(), f.TabSheet9.Height() - 228 - kBottomGap, f.HKDTGB.Width(), 228);
    Place(f.HKDQFGB, f.HKDSGB.Left(), f.TabSheet9.Height() - 152 - kBottomGap, f.HKDTGB.Width(), 152);
    Chart(f.TempsPB, {&f.TempsHidden}, P(72), P(16), f.HKDTGB.Width() - 81, f.HKDTGB.Height() - 28);
    Chart(f.StabPB, {&f.StabHidden}, P(72), P(16), f.HKDTGB.Width() - 81, f.HKDTGB.Height() - 28);
    // The span list stands at the foot of the column left of the chart, clear of the box's help button.
    Place(f.HKDTempsCB, 4, f.TempsPB.Top() + f.TempsPB.Height() - 22, std::max(60, f.TempsPB.Left() - 8), 22);
    Chart(f.DigFlagsPB, {&f.DigFlagsHidden}, P(129), P(16), f.HKDDFGB.Width() - 138, P(202));
    Chart(f.QualityPB, {&f.QualityHidden}, P(122), P(16), f.HKDQFGB.Width() - 131, P(103));
    // The row names end 4 pixels left of their chart, centred on their rows.
    auto name_rows = [](const std::vector<std::unique_ptr<plat::Label>>& labels,
                        const hkd_charts::Row_Label* rows, const plat::PaintBox& chart) {
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetBounds(chart.Left() - 4 - labels[i]->Width(), chart.Top() + rows[i].Y - 7,
                                 labels[i]->Width(), labels[i]->Height());
    };
    name_rows(f.HKDDigFlagLB, hkd_charts::Digital_Flag_Rows, f.DigFlagsPB);
    name_rows(f.HKDQualFlagLB, hkd_charts::Quality_Flag_Rows, f.QualityPB);
    // The current sample's panels fill the space above the shorter quality-flag box.
    const int curTop = f.HKDSGB.Top() + f.HKDSGB.Height() + 2;
    Place(f.HKDCurGB, f.HKDSGB.Left(), curTop, f.HKDSGB.Width(), std::max(78, f.HKDQFGB.Top() - curTop - 2));
    // The legend explains the flag strips, so its button sits under the quality-flag names.
    if (panel_commands::Controls* c = f.PanelControls.get())
        Place(c->ColLegBut, 8, f.QualityPB.Top() + f.QualityPB.Height() + 4, f.QualityPB.Left() - 12, 24);
}

void Rules::Bottom() {
    const int cw = f.ClientWidth(), ch = f.ClientHeight();
    Place(f.ClientInfo, 0, ch - 57, cw, Keep);
    f.StatusBar1.SetBounds(0, ch - 19, cw, 19);
    f.StatusBar2.SetBounds(0, ch - 38, cw, 19);
    f.StatusBar3.SetBounds(0, RAD.Slave_Connected != 0 ? ch - 57 : ch - 38, cw, 19);
}

void Rules::Sky_Maps() {
    const int cw = f.ClientWidth();
    Place(f.Scan2DGB, Keep, Keep, cw - 16, Keep);
    const int boxWidth = (f.Scan2DGB.Width() - 106) / 3;
    const std::tuple<plat::GroupBox*, plat::PaintBox*, plat::Image*> maps[] = {
        {&f.ScIWVGB, &f.IWV2DPB, &f.IWV2DHidden},
        {&f.ScLWPGB, &f.LWP2DPB, &f.LWP2DHidden},
        {&f.ScIRTGB, &f.IRT2DPB, &f.IRT2DHidden}};
    for (const auto& [box, pb, hidden] : maps) {
        Place(*box, Keep, Keep, boxWidth, Keep);
        const int side = box->Width() - 94;
        Chart(*pb, {hidden}, P(8), P(13), side, side);
        Place(*box, Keep, Keep, Keep, pb->Height() + 21);
    }
    // The maps' titles below the outer box's frame line.
    for (const auto& [box, pb, hidden] : maps) box->SetTop(19);
    Place(f.Scan2DGB, Keep, Keep, Keep, f.ScIWVGB.Top() + f.ScIWVGB.Height() + 8);
    f.ScIWVGB.SetLeft(84);
    f.ScLWPGB.SetLeft(f.ScIWVGB.Left() + f.ScIWVGB.Width() + 7);
    f.ScIRTGB.SetLeft(f.ScLWPGB.Left() + f.ScLWPGB.Width() + 7);
    f.MapsPage.Place_Sky(f.IWV2DPB.Width());
    Map2DWin.CentreX = Map2DWin.CentreY = f.IWV2DPB.Width() / 2;
    Map2DWin.Radius = f.IWV2DPB.Width() / 2 - 22;
}

void Rules::Hovmoeller() {
    const int cw = f.ClientWidth(), ch = f.ClientHeight();
    Place(f.HovmGB, Keep, f.Scan2DGB.Height() + 2, cw - 16, ch - f.Scan2DGB.Height() - 170);
    const std::tuple<plat::GroupBox*, plat::PaintBox*, plat::Image*> diagrams[] = {
        {&f.HvIWVGB, &f.IWVHvPB, &f.IWVHvHidden},
        {&f.HvLWPGB, &f.LWPHvPB, &f.LWPHvHidden},
        {&f.HvIRTGB, &f.IRTHvPB, &f.IRTHvHidden}};
    // The diagrams' titles below the outer box's frame line.
    for (const auto& [box, pb, hidden] : diagrams) {
        Place(*box, Keep, 19, (f.HovmGB.Width() - 106) / 3, f.HovmGB.Height() - 24);
        Chart(*pb, {hidden}, P(8), P(13), box->Width() - 81, box->Height() - 20);
    }
    f.MapsPage.Place_Hovmoeller(f.IWVHvPB.Width(), f.HovmGB.Height());
    f.HvIWVGB.SetLeft(84);
    f.HvLWPGB.SetLeft(f.HvIWVGB.Left() + f.HvIWVGB.Width() + 7);
    f.HvIRTGB.SetLeft(f.HvLWPGB.Left() + f.HvLWPGB.Width() + 7);
}

}  // namespace

void TForm1::Request_Relayout(std::uint8_t& flags, plat::Event& wake) {
    // One indivisible OR: the display thread clears its bits concurrently.
    std::atomic_ref<std::uint8_t>(flags).fetch_or(0x04);
    wake.Set();
}

// Differs from Layout_Panels in these points only: the window is not centred (the design
// centres it when first shown), the page control is one pixel wider, the hidden images get the
// place and size of their paint boxes instead of bitmaps, the plain design numbers of paint
// boxes and shapes stay as designed, three labels sit one pixel apart from the re-layout's
// places, the thermodynamic diagram's box is 12 pixels lower, and only the sky-map frames are
// drawn.
void TForm1::Initial_Layout(int width, int height) {
    // A zero or implausible size from the size file falls back to the screen size.
    if (width < 200 || height < 150 || width > 20000 || height > 20000) {
        width = plat::Application::Instance().ScreenWidth();
        height = plat::Application::Instance().ScreenHeight();
    }
    Rules r(*this, true);
    r.Frame(width, height);
    r.Status_Page();
    r.BTs_Spectra();
    r.BTs_Scale();
    r.BTs_Monitors();
    r.History_Boxes();
    r.History_Charts();
    r.TimeSeries();
    Place_Scalar_Chart_Controls(*this);
    Place_CBH_Chart_Controls(*this);
    r.Profiles();
    Place_TPB_Monitor_Controls(*this);
    Place_Humidity_Monitor_Controls(*this);
    Place_TPC_Monitor_Controls(*this);
    r.Skew_Box();
    r.Skew_Stability();
    Place_STA_Controls(*this);
    r.Attenuation_Boxes();
    r.Attenuation_Scale();
    r.Attenuation_Limits();
    r.Tracking();
    r.Housekeeping();
    r.Bottom();
    r.Sky_Maps();
    for (int n = 1; n <= 3; ++n) Map2DWin.draw_frame(n);
    r.Hovmoeller();
    ClientArea.UpdateRange();
    StatusArea.UpdateRange();
    TabSheet2.Invalidate();
    for (plat::GroupBox* box : {&Hum24Box, &Temp24Box, &L24Box}) box->Invalidate();
}

void TForm1::Place_Calibration_Timing() {
    Rules(*this, false).Status_Page();
    StatusArea.UpdateRange();
}

void TForm1::Layout_Panels(int width, int height, bool redrawFollows) {
    if (width < 200 || height < 150 || width > 20000 || height > 20000) {
        width = plat::Application::Instance().ScreenWidth();
        height = plat::Application::Instance().ScreenHeight();
    }
    Rules r(*this, false);
    r.Frame(width, height);
    r.Status_Page();

    // "BTs"
    r.BTs_Spectra();
    if (!redrawFollows) {
        TBLinesWin.ForceAxisRedraw = 1;
        TBLinesWin.Init_BT_Spectrum_Chart(0);
        TBLinesWin.ForceAxisRedraw = 0;
    } else {
        TBLinesWin.Forget_BT_Value_Axes();  // the redraw draws them on the pictures made anew
    }
    BRTChart.draw_spectra();
    r.BTs_Scale();
    if (!redrawFollows) BRTChart.layout_panels(0);
    if (BRTWin.SampleCount > 0) Request_Relayout(BRTWin.DispFlags, BRTWin.hStartDispBRT);
    r.BTs_Monitors();
    Create_IRT_Bitmaps();
    if (!redrawFollows) IRTChart.draw_chart(0);
    Request_Relayout(IRTWin.DispFlags, IRTWin.hStartDispIRT);
    if (!redrawFollows) BLBChart.draw_chart(0);
    Request_Relayout(BLBWin.DispFlags, BLBWin.hStartDispBLB);
    for (plat::Control* c : {static_cast<plat::Control*>(&BLScaGB), static_cast<plat::Control*>(&IRRGB),
                             static_cast<plat::Control*>(&TiSeGB)})
        c->Invalidate();

    // "24 Hour History": the strips keep their time and value ranges while FormCreated is 0.
    r.History_Boxes();
    FormCreated = 0;
    r.History_Charts();
    Create_24h_Bitmaps();
    // The start-up sequence draws the 24-hour strips anew after its redraw.
    if (!redrawFollows) {
        Profiles24Win.Draw_24h_Charts();
        IWVChart.draw_monitor();
    }
    Request_Relayout(IWVWin.DispFlags24, IWVWin.hStartDispIWV24);
    if (!redrawFollows) LWPChart.draw_monitor();
    Request_Relayout(LWPWin.DispFlags24, LWPWin.hStartDispLWP24);
    if (!redrawFollows) METChart.draw_monitor();
    Request_Relayout(METWin.DispFlags24, METWin.hStartDispMET24);
    FormCreated = 1;
    if (Profiles24Win.HumidityMode == 0)
        Profiles24Win.Start_AH_Contour_Thread();
    else
        Profiles24Win.Start_RH_Contour_Thread();
    Profiles24Win.Start_TP_Contour_Thread();
    Profiles24Win.Start_LPR_Contour_Thread();
    for (plat::GroupBox* box : {&Hum24Box, &Temp24Box, &L24Box}) box->Invalidate();

    // "Time Series"
    r.TimeSeries();
    Place_Scalar_Chart_Controls(*this);
    Place_CBH_Chart_Controls(*this);
    Create_TimeSeries_Bitmaps();
    if (!redrawFollows) IWVChart.draw_chart(0);
    Request_Relayout(IWVWin.DispFlags, IWVWin.hStartDispIWV);
    if (!redrawFollows) LWPChart.draw_chart(0);
    Request_Relayout(LWPWin.DispFlags, LWPWin.hStartDispLWP);
    if (!redrawFollows) CBHChart.draw_chart(0);
    Request_Relayout(CBHWin.DispFlags, CBHWin.hStartDispCBH);
    if (!redrawFollows) METChart.draw_chart(0);
    Request_Relayout(METWin.DispFlags, METWin.hStartDispMET);
    TabSheet4.Invalidate();

    // " Profiles"
    r.Profiles();
    Place_TPB_Monitor_Controls(*this);
    Place_Humidity_Monitor_Controls(*this);
    Place_TPC_Monitor_Controls(*this);
    {
        // On a hidden page the start's clear of every monitor covers this drawing: it waits
        // with the clear's.
        const hidden_pages::Profiles_Held held(redrawFollows);
        if (!redrawFollows) TPBMonitor.clear_Profile(0);
        TPBMonitor.draw_Profile();
        if (!redrawFollows) TPCMonitor.clear_Profile(0);
        TPCMonitor.draw_Profile();
        TPCMonitor.draw_Composite_Profile();
        if (!redrawFollows) HPCMonitor.clear_Profile(0);
        HPCMonitor.draw_Profile();
        if (!redrawFollows) RHPWin.clear_Profile(0);
        RHPWin.draw_Profile();
        if (!redrawFollows) LPRMonitor.clear_Profile(0);
        LPRMonitor.draw_Profile();
    }
    TabSheet5.Invalidate();

    // Thermodynamic diagram and stability
    r.Skew_Box();
    Build_Thermodynamic_Diagrams();
    const std::pair<plat::RadioButton*, plat::Action*> diagrams[] = {
        {&DTSkewT, &SelectSkewT}, {&DTTephi, &SelectTephi}, {&DTStueve, &SelectStueve}, {&DTEma, &SelectEma}};
    for (const auto& [button, action] : diagrams)
        if (button->Checked()) action->Execute();
    r.Skew_Stability();
    Place_STA_Controls(*this);
    Create_STA_Bitmaps();
    if (!redrawFollows) STAChart.draw_chart(0);
    if (STAWin.SampleCount > 0) Request_Relayout(STAWin.DispFlags, STAWin.hStartDispSTA);
    StabIndexGB.Invalidate();

    // "Attenuation"
    r.Attenuation_Boxes();
    r.Attenuation_Scale();
    if (!redrawFollows) ATNChart.layout_panels(0);
    r.Attenuation_Limits();
    if (ATNWin.SampleCount > 0) Request_Relayout(ATNWin.DispFlags, ATNWin.hStartDispATN);
    // Kept at the start too: the redraw's axis labels do not cover all of this one's.
    TBLinesWin.ForceAxisRedraw = 1;
    TBLinesWin.Init_ATN_Spectrum_Chart(0);
    TBLinesWin.ForceAxisRedraw = 0;

    // "Sat. Tracking", "Housekeeping", the status bars
    r.Tracking();
    r.Housekeeping();
    Create_HKD_Bitmaps();
    if (!redrawFollows) HKDChart.draw_chart(0);
    Request_Relayout(HKDWin.DispFlags, HKDWin.hStartDispHKD);
    r.Bottom();

    // "2D-Maps"
    r.Sky_Maps();
    for (int n = 1; n <= 3; ++n) Map2DWin.draw_frame(n);
    for (int n = 1; n <= 3; ++n) Map2DWin.draw_map(n);
    r.Hovmoeller();
    Create_Hovmoeller_Bitmaps();
    Map2DWin.redraw_hovmoellers();
    ClientArea.UpdateRange();
    StatusArea.UpdateRange();
}

void TForm1::BRTCBChange() {
    BRTChart.options_changed();
}

void TForm1::IRTMonCBChange() {
    IRTChart.options_changed();
}

void TForm1::BLFreqListChange() {
    BLBChart.frequency_changed();
}

void TForm1::BLBMonPBDblClick() {
    Show_Value_List(*this, 3);
}

void TForm1::RichBLBDblClick() {
    Show_Chart(*this, 3);
}

void TForm1::HKDTempsCBChange() {
    HKDChart.options_changed();
}

void TForm1::AngCBChange() {
    BRTChart.angle_filter_changed();
}

void TForm1::NDClick() {
    BRTChart.ND_filter_changed();
}

void TForm1::UpButClick() {
    BRTChart.scroll_up();
}

void TForm1::DownButClick() {
    BRTChart.scroll_down();
}

void TForm1::ATNCBChange() {
    ATNChart.options_changed();
}

void TForm1::UpButATNClick() {
    ATNChart.scroll_up();
}

void TForm1::DownButATNClick() {
    ATNChart.scroll_down();
}

void TForm1::butSwitchDbTauClick() {
    constexpr int kDbCaption = 28, kTauCaption = 29;
    ATNChart.ShowOpticalDepth = ATNChart.ShowOpticalDepth ? 0 : 1;
    ATNTiSeGB.SetCaption(TextTable[ATNChart.ShowOpticalDepth ? kTauCaption : kDbCaption]);
    ATNChart.options_changed();
}

// Every live display starts clean, its axis ranges and time window back at their start values.
void TForm1::Redraw_All_Displays() {
    constexpr int kReset = 1;
    BRTChart.layout_panels(kReset);
    ATNChart.layout_panels(kReset);
    // The rescale at the end draws the three frequency axes again over the same places, once
    // there are channels.
    const bool rescaleDrawsAxes = RAD.BRT_Channel_Count > 0;
    TBLinesWin.Init_BT_Spectrum_Chart(kReset, !rescaleDrawsAxes);
    IRTChart.draw_chart(kReset);
    BLBChart.draw_chart(kReset);
    TPCMonitor.clear_Profile(kReset);
    // A diagram type outside the four known ones keeps its picture.
    if (ThermoDiagramType >= 0 && ThermoDiagramType <= 3) {
        Build_Thermodynamic_Diagrams();
        SkewPB.Repaint();
    }
    TPBMonitor.clear_Profile(kReset);
    HPCMonitor.clear_Profile(kReset);
    RHPWin.clear_Profile(kReset);
    LPRMonitor.clear_Profile(kReset);
    IWVChart.draw_chart(kReset);
    LWPChart.draw_chart(kReset);
    CBHChart.draw_chart(kReset);
    METChart.draw_chart(kReset);
    HKDChart.draw_chart(kReset);
    STAChart.draw_chart(kReset);
    if (hidden_pages::History_Shown())
        Profiles24Win.Draw_24h_Charts();
    else
        Profiles24Win.Defer_24h_Charts();
    TBLinesWin.Init_ATN_Spectrum_Chart(kReset);
    for (int w = 0; w < 3; ++w) BRTChart.rescale_spectrum(w);
}

// The diagram shows the current projection; its background is drawn only when its size has
// changed since it was last drawn (Setup_Diagram_Projection), and on a hidden page only once the
// page is shown.
void TForm1::Build_Thermodynamic_Diagrams() {
    if (!hidden_pages::Diagram_Shown()) {
        hidden_pages::Diagram_Missed();
        return;
    }
    Setup_Diagram_Projection(ThermoDiagramType);
}
