/*
 * Builds the control tree of the main window's pages and gives it its starting state. The
 * constructor's initializer list creates the controls under their parents; its body then sets
 * fixed places, captions, colours and first visibility, and creates the controls that are kept in
 * arrays and vectors. A chart is a pair of a hidden image, which holds the picture, and a paint
 * box, which copies that image when it paints; Show_Hidden joins the two. Many places set here
 * carry a zero for a coordinate or size that is not fixed at this stage. Naming the controls for
 * translation comes last, because it reaches into vectors filled on the way.
 */
#include "shell/MainWindowPanels.h"

#include <initializer_list>
#include <utility>

#include "commands/MonitorPainting.h"
#include "live/radiometric/HKDCharts.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

// The design's place of a control that the layout rules leave where it is.
void Design(plat::Control& c, int left, int top, int width, int height) {
    c.SetBounds(left, top, width, height);
}

}  // namespace

// Seven panels share a letter: the quotient by 7 picks the letter and the remainder, counted from
// 1, the digit. Index 0 gives "A1", 6 gives "A7", and 9 gives "B3" (9 / 7 = 1, 9 % 7 = 2). The
// index must not be negative, and from 182 on the first character would no longer be a letter.
std::string MainWindowPanels::Panel_Name(int index) {
    return std::string(1, static_cast<char>('A' + index / 7)) + std::to_string(index % 7 + 1);
}

void MainWindowPanels::Show_Hidden(plat::PaintBox& pb, plat::Image& hidden) {
    // The image serves as a back buffer only. It has the same parent as its paint box, so left
    // visible it would appear as a second control beside or under the chart.
    hidden.Hide();
    // The box shows the whole hidden image, or keeps its last picture while that image is busy.
    pb.SetOpaque(true);
    // The handler keeps references to both controls, not copies. Both must therefore stay at their
    // addresses for as long as the paint box can paint; replacing one of the channel images later
    // would need a new call of Show_Hidden.
    pb.OnPaint = [&pb, &hidden] { Paint_From_Hidden(pb, hidden); };
}

// Members are constructed in the order in which the class declares them, whatever the order of
// this list. Since a child is given its parent's address, a box or page has to be declared before
// the controls that stand on it. Destruction runs the other way round, so children go before their
// parents. When adding a control, check its place in the class as well as its line here.
MainWindowPanels::MainWindowPanels(plat::Form* form)
    : ClientArea(form),
      LocTime(&ClientArea),
      LocDate(&ClientArea),
      OnlineTransActive_M(&ClientArea),
      OnlineTransActive_S(&ClientArea),
      MeasTransActive_M(&ClientArea),
      MeasTransActive_S(&ClientArea),
      PosDispIndicator(&ClientArea),
      IndicatorLabel_M(&ClientArea, "M"),
      IndicatorLabel_S(&ClientArea, "S"),
      SepLine(&ClientArea),
      MainRegister(&ClientArea),
      TabSheet1(&MainRegister, "Radiometer Status"),
      TabSheet2(&MainRegister, "BTs"),
      TabSheet3(&MainRegister, "24 Hour History"),
      TabSheet4(&MainRegister, "Time Series"),
      TabSheet5(&MainRegister, " Profiles"),
      SkewTab(&MainRegister, "Skew-T && Stability"),
      TabSheet7(&MainRegister, "Attenuation"),
      TabSheet6(&MainRegister, "2D-Maps"),
      TabSheet8(&MainRegister, "Sat. Tracking"),
      TabSheet9(&MainRegister, "Housekeeping"),
      StatusArea(&TabSheet1),
      // "BTs"
      TiSeGB(&TabSheet2, "Brightness Temperatures"),
      LiProGB(&TabSheet2, "Spectra"),
      TB1GB(&LiProGB, "TB Window 1"),
      TB2GB(&LiProGB, "TB Window 2"),
      TB3GB(&LiProGB, "TB Window 3"),
      LowLimit1LB(&TB1GB, "Low:"),
      LowLimit2LB(&TB2GB, "Low:"),
      LowLimit3LB(&TB3GB, "Low:"),
      HighLimit1LB(&TB1GB, "High:"),
      HighLimit2LB(&TB2GB, "High:"),
      HighLimit3LB(&TB3GB, "High:"),
      LowLimit1(&TB1GB),
      LowLimit2(&TB2GB),
      LowLimit3(&TB3GB),
      HighLimit1(&TB1GB),
      HighLimit2(&TB2GB),
      HighLimit3(&TB3GB),
      TBWin1Hidden(&TB1GB),
      TBWin2Hidden(&TB2GB),
      TBWin3Hidden(&TB3GB),
      TBWin1PB(&TB1GB),
      TBWin2PB(&TB2GB),
      TBWin3PB(&TB3GB),
      RichTBW1(&TB1GB),
      RichTBW2(&TB2GB),
      RichTBW3(&TB3GB),
      TiSeCurPar(&TiSeGB),
      Time(&TiSeCurPar),
      Samp(&TiSeCurPar),
      Elev(&TiSeCurPar),
      Azi(&TiSeCurPar),
      ND(&TiSeCurPar, "ND"),
      BRTRFHidden(&TiSeGB),
      BRTRFPB(&TiSeGB),
      TiSeRFLB(&TiSeGB, "RF:"),
      IRRGB(&TiSeGB, "Infrared Radiometer(s)"),
      BLScaGB(&TiSeGB, "Boundary Layer Scans"),
      BLBMonHidden(&BLScaGB),
      BLBMonPB(&BLScaGB),
      RichBLB(&BLScaGB),
      BLFreqList(&BLScaGB),
      IRTMonHidden(&IRRGB),
      IRTMonRFHidden(&IRRGB),
      IRTMonPB(&IRRGB),
      IRTMonRFPB(&IRRGB),
      IRTRFLB(&IRRGB, "RF"),
      IRTMonTime(&IRRGB),
      IRTMonDate(&IRRGB),
      IRTMonSamp(&IRRGB),
      IRTMonitorIRT(&IRRGB),
      IRTMonitorIRT2(&IRRGB),
      BLBMonTime(&BLScaGB),
      BLBMonDate(&BLScaGB),
      BLBMonSamp(&BLScaGB),
      BLBMonitorRF(&BLScaGB),
      // "24 Hour History"
      Hum24Box(&TabSheet3, "Humidity Profiles"),
      Temp24Box(&TabSheet3, "Temperature Profiles"),
      L24Box(&TabSheet3, "Liquid Water Profiles"),
      IWVTSGB(&TabSheet3, "IWV"),
      LWPTSGB(&TabSheet3, "LWP"),
      SENSTSGB(&TabSheet3, "Surface Sensors"),
      IWVMonHidden(&IWVTSGB),
      IWVMonRFHidden(&IWVTSGB),
      LWPMonHidden(&LWPTSGB),
      LWPMonRFHidden(&LWPTSGB),
      IWVMonPB(&IWVTSGB),
      IWVMonRFPB(&IWVTSGB),
      LWPMonPB(&LWPTSGB),
      LWPMonRFPB(&LWPTSGB),
      IWVTSRFLB(&IWVTSGB, "RF"),
      LWPTSRFLB(&LWPTSGB, "RF"),
      ActIWV(&IWVTSGB, "---"),
      ActLWP(&LWPTSGB, "---"),
      SENSMonHiddenA(&SENSTSGB),
      SENSMonHiddenB(&SENSTSGB),
      SENSMonHiddenC(&SENSTSGB),
      WSMonHidden(&SENSTSGB),
      WDMonHidden(&SENSTSGB),
      SENSMonPBA(&SENSTSGB),
      SENSMonPBB(&SENSTSGB),
      SENSMonPBC(&SENSTSGB),
      WSMonPB(&SENSTSGB),
      WDMonPB(&SENSTSGB),
      Shape1(&SENSTSGB),
      Shape2(&SENSTSGB),
      SENS24(&SENSTSGB, "24"),
      SENS12(&SENSTSGB, "12"),
      SENS6(&SENSTSGB, "6"),
      SENS3(&SENSTSGB, "3"),
      METReset(&SENSTSGB, "R"),
      Tog24WindBut(&SENSTSGB, "W"),
      PCursor(&TabSheet3),
      PCursor2(&TabSheet3),
      TempCursor(&TabSheet3),
      TempCursor2(&TabSheet3),
      HCursor(&TabSheet3),
      HCursor2(&TabSheet3),
      AHHidden(&Hum24Box),
      RHHidden(&Hum24Box),
      TPHidden(&Temp24Box),
      LPRHidden(&L24Box),
      AHPB(&Hum24Box),
      TPPB(&Temp24Box),
      LPRPB(&L24Box),
      HiddenHLegend(&Hum24Box),
      HiddenTLegend(&Temp24Box),
      HiddenLLegend(&L24Box),
      HLegend(&Hum24Box),
      TLegend(&Temp24Box),
      LLegend(&L24Box),
      // "Time Series"
      IWVGB(&TabSheet4, "Integrated Water Vapour"),
      CBHGB(&TabSheet4, "Cloud Base Height"),
      LWPGB(&TabSheet4, "Liquid Water Path"),
      METGB(&TabSheet4, "Surface Sensors"),
      IWVHidden(&IWVGB),
      LWPHidden(&LWPGB),
      CBHHidden(&CBHGB),
      IWVRFHidden(&IWVGB),
      LWPRFHidden(&LWPGB),
      CBHRFHidden(&CBHGB),
      IWVPB(&IWVGB),
      LWPPB(&LWPGB),
      CBHPB(&CBHGB),
      IWVRFPB(&IWVGB),
      LWPRFPB(&LWPGB),
      CBHRFPB(&CBHGB),
      IWVRFLB(&IWVGB, "RF"),
      LWPRFLB(&LWPGB, "RF"),
      CBHRFLB(&CBHGB, "RF"),
      SENSHiddenA(&METGB),
      SENSHiddenB(&METGB),
      SENSHiddenC(&METGB),
      WSHidden(&METGB),
      WDHidden(&METGB),
      SENSPBA(&METGB),
      SENSPBB(&METGB),
      SENSPBC(&METGB),
      WSPB(&METGB),
      WDPB(&METGB),
      Shape3(&METGB),
      Shape4(&METGB),
      TogWindBut(&METGB, "WS / WD"),
      Temp_Unit(&METGB, "&C"),
      SENSPress(&METGB, "---"),
      SENSWS(&METGB, "---"),
      SENSTemp(&METGB, "---"),
      SENSWD(&METGB, "---"),
      SENSHum(&METGB, "---"),
      SENS_Time(&METGB, "--:--:--"),
      SENSDate(&METGB, "--"),
      SENSSamp(&METGB, "0"),
      TSCursor(&TabSheet4),
      TSCursor2(&TabSheet4),
      // " Profiles"
      TPBGB(&TabSheet5, "Boundary Layer Temperature"),
      TPCGB(&TabSheet5, "Tropospheric Temperature"),
      CompGB(&TabSheet5, "Composite Temperature"),
      HPCGB(&TabSheet5, "Absolute Humidity"),
      RHPGB(&TabSheet5, "Relative Humidity"),
      LPRGB(&TabSheet5, "Liquid Water"),
      TPBMonHidden(&TPBGB),
      TPMonHidden(&TPCGB),
      TPCompHidden(&CompGB),
      HPMonHidden(&HPCGB),
      RHPMonHidden(&RHPGB),
      LPRMonHidden(&LPRGB),
      TPBMonPB(&TPBGB),
      TPMonPB(&TPCGB),
      TPCompPB(&CompGB),
      HPMonPB(&HPCGB),
      RHPMonPB(&RHPGB),
      LPRMonPB(&LPRGB),
      RichTPBMon(&TPBGB),
      RichTPMon(&TPCGB),
      RichTComp(&CompGB),
      RichHPMon(&HPCGB),
      RichRHPMon(&RHPGB),
      RichLPRMon(&LPRGB),
      // Thermodynamic diagram and stability
      SkewTBox(&SkewTab, "Skew-T Diagram"),
      SkewHidden(&SkewTBox),
      SkewHidden2(&SkewTBox),
      SkewHidden3(&SkewTBox),
      SkewHidden4(&SkewTBox),
      SkewHidden5(&SkewTBox),
      SkewPB(&SkewTBox),
      SkewYHidden(&SkewTBox),
      SkewXHidden(&SkewTBox),
      SkewYPB(&SkewTBox),
      SkewXPB(&SkewTBox),
      Desc1(&SkewTBox, "Temperature"),
      Desc2(&SkewTBox, "Dew Point"),
      Desc3(&SkewTBox, "Lifted Parcel"),
      DTSkewT(&DiagramType, "Skew-T"),
      DTTephi(&DiagramType, "Tephigram"),
      DTStueve(&DiagramType, "Stueve"),
      DTEma(&DiagramType, "Emagram"),
      StabIndexGB(&SkewTab, "Stability Indices"),
      STAHidden(&StabIndexGB),
      STAAngHidden(&StabIndexGB),
      STARFHidden(&StabIndexGB),
      STAPB(&StabIndexGB),
      STAAngPB(&StabIndexGB),
      STARFPB(&StabIndexGB),
      STARFLB(&StabIndexGB, "RF"),
      STACB(&StabIndexGB),
      // "Attenuation"
      ATNTiSeGB(&TabSheet7, "Attenuation"),
      ATNLiProGB(&TabSheet7, "Attenuation Spectrum"),
      ATNHidden(&ATNLiProGB),
      ATNPB(&ATNLiProGB),
      RichATN(&ATNLiProGB),
      ATNYMax(&ATNLiProGB),
      ATNLowLimit(&ATNLiProGB),
      ATNHighLimit(&ATNLiProGB),
      ATNYMaxLB(&ATNLiProGB, "Max.:"),
      ATNLowLimitLB(&ATNLiProGB, "Low:"),
      ATNHighLimitLB(&ATNLiProGB, "High:"),
      ATNTiSeCurPar(&ATNTiSeGB),
      ATNRFHidden(&ATNTiSeGB),
      ATNRFPB(&ATNTiSeGB),
      ATNTiSeRFLB(&ATNTiSeGB, "RF:"),
      ATNTime(&ATNTiSeCurPar),
      ATNSamp(&ATNTiSeCurPar),
      ATNElev(&ATNTiSeCurPar),
      ATNAzi(&ATNTiSeCurPar),
      ATNRet(&ATNTiSeCurPar),
      butSwitchDbTau(&ATNTiSeCurPar, "dB / Tau"),
      ATSCursor(&TabSheet7),
      ATSCursor2(&TabSheet7),
      // "2D-Maps"
      Scan2DGB(&TabSheet6, "Sky Scans"),
      ScIWVGB(&Scan2DGB, "IWV"),
      ScLWPGB(&Scan2DGB, "LWP"),
      ScIRTGB(&Scan2DGB, "IRT"),
      IWV2DHidden(&ScIWVGB),
      LWP2DHidden(&ScLWPGB),
      IRT2DHidden(&ScIRTGB),
      IWV2DPB(&ScIWVGB),
      LWP2DPB(&ScLWPGB),
      IRT2DPB(&ScIRTGB),
      HovmGB(&TabSheet6, "Hovmoeller Diagrams"),
      HvIWVGB(&HovmGB, "IWV"),
      HvLWPGB(&HovmGB, "LWP"),
      HvIRTGB(&HovmGB, "IRT"),
      IWVHvHidden(&HvIWVGB),
      LWPHvHidden(&HvLWPGB),
      IRTHvHidden(&HvIRTGB),
      IWVHvPB(&HvIWVGB),
      LWPHvPB(&HvLWPGB),
      IRTHvPB(&HvIRTGB),
      MapsCursor(&TabSheet6),
      MapsPage(&TabSheet6, &Scan2DGB, &HovmGB, {&ScIWVGB, &ScLWPGB, &ScIRTGB},
               {&HvIWVGB, &HvLWPGB, &HvIRTGB}),
      // "Sat. Tracking"
      Activity(&TabSheet8),
      ActivityLb(&TabSheet8, "Activity:"),
      Editor(&TabSheet8),
      // "Housekeeping"
      HKDTGB(&TabSheet9, "Temperatures"),
      HKDSGB(&TabSheet9, "Receiver Stability"),
      HKDDFGB(&TabSheet9, "Digital Flags"),
      HKDQFGB(&TabSheet9, "Quality Flags"),
      TempsHidden(&HKDTGB),
      StabHidden(&HKDSGB),
      DigFlagsHidden(&HKDDFGB),
      QualityHidden(&HKDQFGB),
      TempsPB(&HKDTGB),
      StabPB(&HKDSGB),
      DigFlagsPB(&HKDDFGB),
      QualityPB(&HKDQFGB),
      HKDCurGB(&TabSheet9, "Current Sample"),
      HKDTimeDate(&HKDCurGB),
      HKD_Samples(&HKDCurGB),
      HKDAlarm(&HKDCurGB),
      HKDFDCap(&HKDCurGB),
      HKDAmb1(&HKDCurGB),
      HKDAmb2(&HKDCurGB),
      HKDRec1(&HKDCurGB),
      HKDRec2(&HKDCurGB),
      HKDStab1(&HKDCurGB),
      HKDStab2(&HKDCurGB),
      HKDLatitudePanel(&HKDCurGB),
      HKDLongitudePanel(&HKDCurGB),
      HKDTimeDateLB(&HKDCurGB, "Time:"),
      HKDSamplesLB(&HKDCurGB, "Samples:"),
      HKDAlarmLB(&HKDCurGB, "Alarm:"),
      HKDFDCapLB(&HKDCurGB, "Flash Disk:"),
      HKDAmb1LB(&HKDCurGB, "Amb. 1:"),
      HKDAmb2LB(&HKDCurGB, "Amb. 2:"),
      HKDRec1LB(&HKDCurGB, "Rec. 1:"),
      HKDRec2LB(&HKDCurGB, "Rec. 2:"),
      HKDStab1LB(&HKDCurGB, "Stab. 1:"),
      HKDStab2LB(&HKDCurGB, "Stab. 2:"),
      HKDLatitudeLB(&HKDCurGB, "Latitude:"),
      HKDLongitudeLB(&HKDCurGB, "Longitude:"),
      ClientInfo(&ClientArea),
      SelectSkewT("Skew-T"),
      SelectTephi("Tephigram"),
      SelectStueve("Stueve"),
      SelectEma("Emagram") {
    // Header strip (right-aligned by the layout).
    // The clock takes a new text every second: it paints what lies under it itself, instead of
    // having the window's client area paint that place first each time.
    for (plat::Panel* p : {&LocTime, &LocDate}) {
        p->SetAlignment(plat::Alignment::Left);
        p->SetBevel(false);
        p->KeepBackdrop();
    }
    // Wide enough for the clock's formats in every language ("Heure loc. : 23:58:07").
    Design(LocTime, 0, 28, 112, 18);
    // The date stands right under the clock: LocTime covers 28 to 46, and this row begins 2 pixels
    // lower at 48, with the same width so that both texts start at one left edge.
    Design(LocDate, 0, 48, 112, 18);
    // The four lamps carry no text and tell their state by colour alone; silver is the colour they
    // start with.
    for (plat::Panel* p :
         {&OnlineTransActive_M, &OnlineTransActive_S, &MeasTransActive_M, &MeasTransActive_S}) {
        p->SetCaption("");
        p->SetColor(plat::colors::Silver);
    }
    // The lamps are given the same rectangle, so at this point they lie on one another. Only the
    // top and the size of 8 by 8 are meant to last; the left edges come from the layout that
    // aligns the strip to the right.
    Design(OnlineTransActive_M, 0, 6, 8, 8);
    Design(MeasTransActive_M, 0, 6, 8, 8);
    Design(OnlineTransActive_S, 0, 6, 8, 8);
    Design(MeasTransActive_S, 0, 6, 8, 8);
    PosDispIndicator.SetCaption("");
    Design(PosDispIndicator, 0, 4, 20, 12);
    // Only the top is set, level with the top of PosDispIndicator, and the width and height stay
    // as the label has them.
    IndicatorLabel_M.SetTop(4);
    IndicatorLabel_S.SetTop(4);
    // Pen and brush share one colour, so outline and filling merge into a plain bar. At 2 pixels
    // high it covers 82 to 84 and leaves 3 pixels free above MainRegister, which begins at 87.
    SepLine.SetPenColor(plat::colors::Gray);
    SepLine.SetBrushColor(plat::colors::Gray);
    Design(SepLine, 4, 82, 1240, 2);
    Design(MainRegister, 3, 87, 1260, 820);
    // The window opens on the brightness temperatures, the page the start-up shows once it knows
    // the instrument: the page behind the splash is the one the user is given.
    MainRegister.SetActivePage(&TabSheet2);

    // "Housekeeping": the flag charts' row names, placed by the layout.
    for (const hkd_charts::Row_Label& r : hkd_charts::Digital_Flag_Rows)
        HKDDigFlagLB.push_back(std::make_unique<plat::Label>(&HKDDFGB, r.Caption));
    // One label is made for each table row, in table order, so a label's index in the vector
    // equals its row's index in the flag table. Name_Translated_Captions relies on this order for
    // the first two digital flag rows.
    for (const hkd_charts::Row_Label& r : hkd_charts::Quality_Flag_Rows)
        HKDQualFlagLB.push_back(std::make_unique<plat::Label>(&HKDQFGB, r.Caption));
    // Three rows of label and panel pairs in the current-sample box.
    {
        // One read-out of the current-sample box: the caption, the panel with the value and the
        // panel's width. The caption's width is the same for each pair, so it is not stored.
        struct Pair {
            plat::Label* label;
            plat::Panel* panel;
            int width;
        };
        // The order within a row is the order on the screen from left to right, and the widths
        // decide where the next pair begins. Widening one panel shifts the pairs after it in the
        // same row only.
        const Pair rows[3][4] = {{{&HKDTimeDateLB, &HKDTimeDate, 160},
                                  {&HKDSamplesLB, &HKD_Samples, 56},
                                  {&HKDFDCapLB, &HKDFDCap, 84},
                                  {&HKDAlarmLB, &HKDAlarm, 16}},
                                 {{&HKDAmb1LB, &HKDAmb1, 62},
                                  {&HKDAmb2LB, &HKDAmb2, 62},
                                  {&HKDRec1LB, &HKDRec1, 62},
                                  {&HKDRec2LB, &HKDRec2, 62}},
                                 {{&HKDStab1LB, &HKDStab1, 62},
                                  {&HKDStab2LB, &HKDStab2, 62},
                                  {&HKDLatitudeLB, &HKDLatitudePanel, 90},
                                  {&HKDLongitudeLB, &HKDLongitudePanel, 90}}};
        // The captions of the temperatures and stabilities in their curves' colours: the legend
        // of the charts above.
        const std::pair<plat::Label*, plat::Color> legend[] = {
            {&HKDAmb1LB, plat::colors::Blue},  {&HKDAmb2LB, plat::colors::Green},
            {&HKDRec1LB, plat::colors::Red},   {&HKDRec2LB, plat::colors::Fuchsia},
            {&HKDStab1LB, plat::colors::Blue}, {&HKDStab2LB, plat::colors::Green}};
        // The font is taken from the label, altered and set again, so the face and size the label
        // already has are kept and only colour and weight change. Altering the local copy alone
        // would not reach the label.
        for (const auto& [label, colour] : legend) {
            plat::Font font = label->GetFont();
            font.Color = colour;
            font.SetBold(true);
            label->SetFont(font);
        }
        // The rows are 20 pixels apart. Panels start at 17, 37 and 57 and are 18 high, which
        // leaves 2 pixels between rows; captions start at 19, 39 and 59 and are 14 high, which
        // centres them on their panels.
        for (int r = 0; r < 3; ++r) {
            int left = 8;
            // The left edge runs on through a row and starts again at 8 for the next. In the first
            // row the pairs begin at 8, 240, 368 and 524, and the last panel ends at 606. In the
            // second row, with four equal widths of 62, the step is 134 and the pairs begin at 8,
            // 142, 276 and 410.
            for (const Pair& p : rows[r]) {
                // The first row below the box's frame line.
                Design(*p.label, left, 19 + 20 * r, 64, 14);
                p.panel->SetCaption("");
                Design(*p.panel, left + 66, 17 + 20 * r, p.width, 18);
                // 66 is the caption's 64 pixels and a gap of 2 before the panel; the final 6 is
                // the gap to the next pair. A change of the caption's width above has to be made
                // here and in the panel's left edge too.
                left += 66 + p.width + 6;
            }
        }
    }

    // "BTs"
    for (plat::Label* l : {&LowLimit1LB, &LowLimit2LB, &LowLimit3LB}) l->SetLeft(8);
    // The low limit's field follows its label and ends at 106, well before the high limit's label
    // at 150. The top of 0 is only a filler: these calls settle the left edge and the size.
    for (plat::Edit* e : {&LowLimit1, &LowLimit2, &LowLimit3}) Design(*e, 36, 0, 70, 18);
    for (plat::Label* l : {&HighLimit1LB, &HighLimit2LB, &HighLimit3LB}) l->SetLeft(150);
    for (plat::Edit* e : {&HighLimit1, &HighLimit2, &HighLimit3}) Design(*e, 182, 0, 70, 18);
    for (plat::Memo* m : {&RichTBW1, &RichTBW2, &RichTBW3, &RichBLB, &RichATN, &RichTPBMon, &RichTPMon,
                          &RichTComp, &RichHPMon, &RichRHPMon, &RichLPRMon}) {
        // The lists are filled by the program, so typing in them is barred; code can still set
        // their text.
        m->SetReadOnly(true);
        m->Hide();  // the channel lists show only on request
    }
    // The caption (none in English; the translations name the row) stands at the row's left,
    // where no read-out is: centred it would show through between them.
    for (plat::Panel* p : {&TiSeCurPar, &ATNTiSeCurPar}) {
        p->SetCaption("");
        p->SetAlignment(plat::Alignment::Left);
    }
    // The read-outs set below have this panel as parent, so their coordinates count from its
    // corner, not from the page's. Their top of 8 and height of 18 leave 8 pixels below in a panel
    // 34 high, which centres them. The space left of 330 is free for the row's caption.
    Design(TiSeCurPar, 6, 474, 897, 34);
    for (plat::Panel* p : {&Time, &Samp, &Elev, &Azi}) p->SetCaption("");
    Design(Time, 330, 8, 140, 18);
    Design(Samp, 476, 8, 60, 18);
    Design(Elev, 542, 8, 60, 18);
    Design(Azi, 608, 8, 60, 18);
    Design(ND, 676, 8, 44, 18);
    // The attenuation row repeats the left edges 330, 476, 542 and 608 of the brightness
    // temperature row, so time, samples and angles stay in place when the user changes between the
    // two pages. Move a read-out in both rows or in neither.
    Design(ATNTiSeCurPar, 6, 474, 897, 39);
    for (plat::Panel* p : {&ATNTime, &ATNSamp, &ATNElev, &ATNAzi, &ATNRet}) p->SetCaption("");
    Design(ATNTime, 330, 10, 140, 18);
    Design(ATNSamp, 476, 10, 60, 18);
    Design(ATNElev, 542, 10, 60, 18);
    Design(ATNAzi, 608, 10, 60, 18);
    Design(ATNRet, 674, 10, 40, 18);
    // The button is 20 high and starts at 9, so it reaches 1 pixel above and below the read-outs
    // beside it, which cover 10 to 28.
    Design(butSwitchDbTau, 722, 9, 64, 20);
    // The cursor labels belong to the page itself, not to a chart's box, and start hidden because
    // there is no pointer position to report yet.
    for (plat::Label* l : {&ATSCursor, &ATSCursor2}) {
        l->SetColor(plat::colors::Yellow);
        l->Hide();
    }
    // The list ends at 40 + 22 = 62, which leaves 4 pixels before the value column that begins at
    // 66.
    Design(BLFreqList, 4, 40, 74, 22);
    IRTRFLB.SetLeft(104);
    // The value column left of the infrared chart (under its span list) and of the scan chart
    // (under its frequency list).
    for (plat::Panel* p : {&IRTMonTime, &IRTMonDate, &IRTMonSamp, &IRTMonitorIRT, &IRTMonitorIRT2,
                           &BLBMonTime, &BLBMonDate, &BLBMonSamp, &BLBMonitorRF})
        p->SetCaption("");
    // Each row is 18 high and the step is 20, so the five infrared panels start at 66, 86, 106,
    // 126 and 146.
    int valueTop = 66;
    for (plat::Panel* p : {&IRTMonTime, &IRTMonDate, &IRTMonSamp, &IRTMonitorIRT, &IRTMonitorIRT2}) {
        Design(*p, 8, valueTop, 70, 18);
        valueTop += 20;
    }
    // As the last panel of the column, at 146, it can be shown or hidden without leaving a hole
    // between the others.
    IRTMonitorIRT2.Hide();  // shown while the radiometer reports a second infrared channel
    // The scan column stands in another box with coordinates of its own, so the count starts again
    // at 66. Without this the scan panels would continue from 166, where the infrared column
    // stopped.
    valueTop = 66;
    for (plat::Panel* p : {&BLBMonTime, &BLBMonDate, &BLBMonSamp}) {
        Design(*p, 8, valueTop, 70, 18);
        valueTop += 20;
    }
    // After three rows the running top is 66 + 3 * 20 = 126. The panel takes the fourth place, but
    // at 20 by 12 it is a lamp rather than a text field, and gray is its first colour.
    Design(BLBMonitorRF, 8, valueTop, 20, 12);
    BLBMonitorRF.SetColor(plat::colors::Gray);
    // Each pass makes one channel's set of controls twice, once for the brightness temperatures
    // and once for the attenuations. All the indexes below ChannelPanels are filled here, whatever
    // number of channels the instrument has, so code that runs later can use these image, box,
    // cursor and value entries without testing for null. The row separators are the exception.
    for (int i = 0; i < ChannelPanels; ++i) {
        BRTChannelHidden[i] = std::make_unique<plat::Image>(&TiSeGB);
        BRTChannelPB[i] = std::make_unique<plat::PaintBox>(&TiSeGB);
        BRTChannelCursor[i] = std::make_unique<plat::Label>(&TiSeGB);
        ATNChannelHidden[i] = std::make_unique<plat::Image>(&ATNTiSeGB);
        ATNChannelPB[i] = std::make_unique<plat::PaintBox>(&ATNTiSeGB);
        ATNChannelCursor[i] = std::make_unique<plat::Label>(&ATNTiSeGB);
        // The name is built once and shared by the whole set. For index 0 the brightness
        // temperature controls become "HiddenA1", "PBA1", "CurA1" and plain "A1" for the value;
        // the attenuation controls take the same names with one more "A" in front, such as
        // "AHiddenA1" and "AA1".
        const std::string n = Panel_Name(i);
        BRTChannelHidden[i]->SetName("Hidden" + n);
        BRTChannelPB[i]->SetName("PB" + n);
        BRTChannelCursor[i]->SetName("Cur" + n);
        ATNChannelHidden[i]->SetName("AHidden" + n);
        ATNChannelPB[i]->SetName("APB" + n);
        ATNChannelCursor[i]->SetName("ACur" + n);
        BRTChannelValue[i] = std::make_unique<plat::Panel>(&TiSeGB);
        BRTChannelValue[i]->SetName(n);
        ATNChannelValue[i] = std::make_unique<plat::Panel>(&ATNTiSeGB);
        ATNChannelValue[i]->SetName("A" + n);
        for (plat::Panel* p : {BRTChannelValue[i].get(), ATNChannelValue[i].get()}) {
            p->SetCaption("");
            p->KeepBackdrop();  // a new value with every sample
            p->Hide();
        }
        // A separator stands between two neighbours of one group of seven, so the first panel of a
        // group has none. At indexes 0, 7, 14 and so on both entries stay null, and code that
        // walks over the separators has to test for that or skip the same indexes.
        if (i % 7 != 0) {
            BRTRowSeparator[i] = std::make_unique<plat::Shape>(&TiSeGB);
            BRTRowSeparator[i]->SetName("S" + n);
            ATNRowSeparator[i] = std::make_unique<plat::Shape>(&ATNTiSeGB);
            ATNRowSeparator[i]->SetName("AS" + n);
            for (plat::Shape* s : {BRTRowSeparator[i].get(), ATNRowSeparator[i].get()}) {
                s->SetPenColor(plat::colors::Gray);
                s->SetBrushColor(plat::colors::Gray);
                // The line is 1 pixel high and has no width yet. It stays hidden as well, so
                // nothing is drawn before a channel layout gives it a length.
                Design(*s, 2, 0, 0, 1);
                s->Hide();
            }
        }
        // Joining comes after both controls of a pair exist, because the calls dereference the
        // pointers made at the top of the loop. The image objects must not be exchanged
        // afterwards, as the paint handlers refer to them directly.
        Show_Hidden(*BRTChannelPB[i], *BRTChannelHidden[i]);
        Show_Hidden(*ATNChannelPB[i], *ATNChannelHidden[i]);
        // The channel-panel layouts show the panels of the channels in use.
        for (plat::Control* c : {static_cast<plat::Control*>(BRTChannelPB[i].get()),
                                 static_cast<plat::Control*>(BRTChannelCursor[i].get()),
                                 static_cast<plat::Control*>(ATNChannelPB[i].get()),
                                 static_cast<plat::Control*>(ATNChannelCursor[i].get())})
            c->Hide();
    }

    // The time of the newest sample on the "BTs" page changes with every sample as well.
    Time.KeepBackdrop();

    // "24 Hour History"
    IWVTSRFLB.SetLeft(60);
    LWPTSRFLB.SetLeft(60);
    ActIWV.SetLeft(6);
    ActLWP.SetLeft(6);
    // The two pairs of lines belong to different pages: Shape1 and Shape2 to the 24-hour sensors,
    // Shape3 and Shape4 to the time series. They share the colour, but only the first pair gets
    // its left edge and width here.
    for (plat::Shape* s : {&Shape1, &Shape2, &Shape3, &Shape4}) {
        s->SetPenColor(plat::colors::Gray);
        s->SetBrushColor(plat::colors::Gray);
    }
    Design(Shape1, 32, 0, 371, 1);
    Design(Shape2, 32, 0, 371, 1);
    const std::pair<plat::Button*, const char*> monitorButtons[] = {
        {&SENS24, "select 24 hour time axis"},
        {&SENS12, "select 12 hour time axis"},
        {&SENS6, "select 6 hour time axis"},
        {&SENS3, "select 3 hour time axis"},
        {&METReset, "reset surface sensor 24 hour displays"},
        {&Tog24WindBut, "toggle P/T and wind info displays"}};
    // A hint goes to the button through its pointer, so a further button needs only a line in the
    // table above.
    for (const auto& [button, hint] : monitorButtons) button->SetHint(hint);
    // The time series page has its own switch for the wind charts, with the same hint as
    // Tog24WindBut on the history page. The two are kept alike in this constructor: both start
    // disabled, and the wind charts of both pages start hidden.
    TogWindBut.SetHint("toggle P/T and wind info displays");
    Temp_Unit.SetHint("change temperature unit");
    SENSSamp.SetHint("samples in the current data file");
    // The wind switches wait for a sample that reports wind sensors.
    TogWindBut.SetEnabled(false);
    Tog24WindBut.SetEnabled(false);
    // The wind charts lie over the first two sensor charts; the display shows one of each pair.
    WSMonPB.Hide();
    WDMonPB.Hide();
    WSPB.Hide();
    WDPB.Hide();

    // "Time Series": the design places four charts one pixel lower than the layout rules.
    for (plat::PaintBox* pb : {&IWVPB, &LWPPB, &CBHPB, &SENSPBA, &WSPB}) Design(*pb, 77, 15, 0, 0);
    // These two calls must follow the loop above, which puts the charts at 77 and would undo them.
    // They move the left edge back to 75 and keep the top of 15. The sensor chart and the wind
    // chart that lies over it get the same value, so switching between them does not shift the
    // picture.
    SENSPBA.SetLeft(75);
    WSPB.SetLeft(75);
    Design(CBHRFPB, 126, 0, 0, 0);
    for (plat::Label* l : {&IWVRFLB, &LWPRFLB, &CBHRFLB}) l->SetLeft(100);

    // Thermodynamic diagram and stability
    Desc1.SetLeft(60);
    // The three curve captions stand at 60, 260 and 460, a step of 200 pixels that leaves room for
    // longer translated texts.
    Desc2.SetLeft(260);
    Desc3.SetLeft(460);
    // Below the group's title line, which would hide the tops of CJK letters.
    DTSkewT.SetBounds(4, 18, 96, 20);
    // The four diagram choices form a grid of two columns and two rows without gaps: 4 + 96 gives
    // the second column at 100, and 18 + 20 gives the second row at 38. A wider or higher button
    // would cover its neighbour unless the others move too.
    DTTephi.SetBounds(100, 18, 96, 20);
    DTStueve.SetBounds(4, 38, 96, 20);
    DTEma.SetBounds(100, 38, 96, 20);
    STARFLB.SetLeft(34);
    Design(STACB, 330, 16, 74, 20);

    // "Attenuation"
    ATNLowLimitLB.SetLeft(8);
    // The limits of the attenuation spectrum use the columns of the brightness temperature
    // windows: labels at 8 and 150, fields at 36 and 182.
    ATNHighLimitLB.SetLeft(150);
    ATNYMaxLB.SetLeft(8);
    Design(ATNLowLimit, 36, 0, 70, 18);
    Design(ATNHighLimit, 182, 0, 70, 18);
    Design(ATNYMax, 50, 0, 56, 18);

    // "2D-Maps"
    Design(Scan2DGB, 0, 0, 1244, 300);
    // The three map boxes get one and the same rectangle, so here they cover each other. Counted
    // inside Scan2DGB they end at 12 + 280 = 292 of its 300 pixels. MapsPage was given pointers to
    // these boxes in the initializer list.
    for (plat::GroupBox* g : {&ScIWVGB, &ScLWPGB, &ScIRTGB}) Design(*g, 84, 12, 370, 280);
    // Starts 2 pixels below the sky scans, which end at 300. Its three inner boxes again share one
    // rectangle, ending at 14 + 380 = 394 of the 400 pixels.
    Design(HovmGB, 0, 302, 1244, 400);
    for (plat::GroupBox* g : {&HvIWVGB, &HvLWPGB, &HvIRTGB}) Design(*g, 84, 14, 370, 380);

    // "Sat. Tracking"
    Activity.SetCaption("");
    Design(Activity, 0, 8, 90, 18);
    ActivityLb.SetTop(10);
    // A face with characters of equal width keeps columns of text aligned. Together with word wrap
    // switched off, one line of text stays one row on the screen, however long it is.
    Editor.SetFont(plat::Font{"Courier New", -12});
    Editor.SetColors(plat::colors::Aqua, plat::colors::Blue);
    Editor.SetWordWrap(false);
    Editor.SetReadOnly(true);

    // Stands on the client area beside the page register, not on a page, so changing pages would
    // not take it out of view; it has to be hidden explicitly.
    ClientInfo.Hide();

    // Every chart shows its hidden image.
    const std::initializer_list<std::pair<plat::PaintBox*, plat::Image*>> charts = {
        {&TBWin1PB, &TBWin1Hidden},
        {&TBWin2PB, &TBWin2Hidden},
        {&TBWin3PB, &TBWin3Hidden},
        {&BRTRFPB, &BRTRFHidden},
        {&BLBMonPB, &BLBMonHidden},
        {&IRTMonPB, &IRTMonHidden},
        {&IRTMonRFPB, &IRTMonRFHidden},
        {&IWVMonPB, &IWVMonHidden},
        {&IWVMonRFPB, &IWVMonRFHidden},
        {&LWPMonPB, &LWPMonHidden},
        {&LWPMonRFPB, &LWPMonRFHidden},
        {&SENSMonPBA, &SENSMonHiddenA},
        {&SENSMonPBB, &SENSMonHiddenB},
        {&SENSMonPBC, &SENSMonHiddenC},
        {&WSMonPB, &WSMonHidden},
        {&WDMonPB, &WDMonHidden},
        {&TPPB, &TPHidden},
        {&LPRPB, &LPRHidden},
        {&HLegend, &HiddenHLegend},
        {&TLegend, &HiddenTLegend},
        {&LLegend, &HiddenLLegend},
        {&IWVPB, &IWVHidden},
        {&LWPPB, &LWPHidden},
        {&CBHPB, &CBHHidden},
        {&IWVRFPB, &IWVRFHidden},
        {&LWPRFPB, &LWPRFHidden},
        {&CBHRFPB, &CBHRFHidden},
        {&SENSPBA, &SENSHiddenA},
        {&SENSPBB, &SENSHiddenB},
        {&SENSPBC, &SENSHiddenC},
        {&WSPB, &WSHidden},
        {&WDPB, &WDHidden},
        {&TPBMonPB, &TPBMonHidden},
        {&TPMonPB, &TPMonHidden},
        {&TPCompPB, &TPCompHidden},
        {&HPMonPB, &HPMonHidden},
        {&RHPMonPB, &RHPMonHidden},
        {&LPRMonPB, &LPRMonHidden},
        {&SkewPB, &SkewHidden},
        {&SkewYPB, &SkewYHidden},
        {&SkewXPB, &SkewXHidden},
        {&STAPB, &STAHidden},
        {&STAAngPB, &STAAngHidden},
        {&STARFPB, &STARFHidden},
        {&ATNPB, &ATNHidden},
        {&ATNRFPB, &ATNRFHidden},
        {&IWV2DPB, &IWV2DHidden},
        {&LWP2DPB, &LWP2DHidden},
        {&IRT2DPB, &IRT2DHidden},
        {&IWVHvPB, &IWVHvHidden},
        {&LWPHvPB, &LWPHvHidden},
        {&IRTHvPB, &IRTHvHidden},
        {&TempsPB, &TempsHidden},
        {&StabPB, &StabHidden},
        {&DigFlagsPB, &DigFlagsHidden},
        {&QualityPB, &QualityHidden}};
    // The handlers refer to the controls, not to this local table, so the table may end with the
    // constructor. A new chart needs its pair here, or its image stays visible and its box has no
    // handler for painting. AHPB is left out on purpose: one fixed image would not do for it, and
    // it gets its own handler below.
    for (const auto& [pb, hidden] : charts) Show_Hidden(*pb, *hidden);
    // The humidity panel shows one of two back buffers, chosen by the humidity mode at each paint.
    AHHidden.Hide();
    // The buffer is picked inside the handler, so after a change of Profiles24Win.HumidityMode a
    // repaint is enough to show the other picture. The handler holds the address of this object,
    // which must therefore not move while the panel can paint.
    AHPB.OnPaint = [this] {
        Paint_From_Hidden(AHPB, Humidity_Back_Buffer(Profiles24Win.HumidityMode, AHHidden, RHHidden));
    };
    // These images have no line in the table of charts, so nothing has hidden them yet. RHHidden
    // reaches the screen through the humidity panel's handler.
    for (plat::Image* i : {&RHHidden, &SkewHidden2, &SkewHidden3, &SkewHidden4, &SkewHidden5}) i->Hide();
    OpenObstacleFile.Title = "Load Obstacle Pattern";
    // The part before the bar is the text the dialog shows, and the part after it is the pattern
    // that selects the files.
    OpenObstacleFile.Filter = "Obstacle File                     (*.OBS)|*.OBS";
    // Has to stay behind the loops that fill the flag-row labels, since it takes the first two
    // digital flag labels by index.
    Name_Translated_Captions();
}

// The translation tables name some captions of the pages otherwise than this layout does, or
// name a caption of their own where this layout shows one that stands for it.
void MainWindowPanels::Name_Translated_Captions() {
    // Each line gives a control the name under which the translation looks for it; the member's
    // name in the code has no part in this. The table needs at least two entries in HKDDigFlagLB,
    // because indexing a shorter vector is undefined. Digital_Flag_Rows must therefore keep two
    // rows or more, with the rows meant by these two names in front.
    const std::pair<plat::Control*, const char*> names[] = {
        // Time series: the angles of the newest IWV and LWP samples, the LWP offset.
        {&IWVElevLb, "Label72"},
        {&IWVAziLb, "Label73"},
        {&LWPElevLb, "Label212"},
        {&LWPAziLb, "Label213"},
        {&LWPOffsLb, "Label4"},
        // Profiles: the rain lamps of the temperature and humidity monitors.
        {&TPMonRFLb, "Label125"},
        {&TPCompRFLb, "Label133"},
        {&TPBRainLb, "Label140"},
        {&HPCRainLb, "Label146"},
        {&RHPRainLb, "Label152"},
        // 24-hour history: the altitude and colour scales of the three panels.
        {&AHAltLb, "HAltSca"},
        {&TPAltLb, "TAltSca"},
        {&LPRAltLb, "LAltSca"},
        {&HColScaGB, "HColSca"},
        {&TColScaGB, "TColSca"},
        {&LColScaGB, "LColSca"},
        // 24-hour history: the captions of the height and colour ranges.
        {&HAltMinLb, "Label261"},
        {&HAltMaxLb, "Label262"},
        {&HColMinLb, "Label263"},
        {&HColMaxLb, "Label264"},
        {&TAltMinLb, "Label265"},
        {&TAltMaxLb, "Label266"},
        {&TColMinLb, "Label267"},
        {&TColMaxLb, "Label268"},
        {&LAltMinLb, "Label269"},
        {&LAltMaxLb, "Label270"},
        {&LColMinLb, "Label271"},
        {&LColMaxLb, "Label272"},
        // Thermodynamic diagram: the pointer's read-outs.
        {&CurTempLb, "Label298"},
        {&CurPressLb, "Label299"},
        {&CurAltLb, "Label300"},
        // Housekeeping: the current sample and the channel rows of the digital flags.
        {&HKDTimeDateLB, "HKDTiDaLB"},
        {&HKDAmb1LB, "Label176"},
        {&HKDAmb2LB, "Label177"},
        {&HKDRec1LB, "Label178"},
        {&HKDRec2LB, "Label179"},
        {&HKDStab1LB, "Label181"},
        {&HKDStab2LB, "Label182"},
        {&HKDLongitudeLB, "Label205"},
        {&HKDLatitudeLB, "Label206"},
        {HKDDigFlagLB[0].get(), "Label183"},
        {HKDDigFlagLB[1].get(), "Label185"},
        // Thermodynamic diagram: the legend of the diagram's lines.
        {&SkewLegIsobars, "Label288"},
        {&SkewLegIsotherms, "Label289"},
        {&SkewLegDryAdiabats, "Label290"},
        {&SkewLegSatAdiabats, "Label291"},
        {&SkewLegMixingRatio, "Label292"},
        {&SkewLegLCL, "Label65"},
        {&SkewLegLFC, "Label66"},
        // The temperature monitors: the legend of their curves.
        {&TPBTempLeg, "Label235"},
        {&TPBDewLeg, "Label236"},
        {&TPCTempLeg, "Label237"},
        {&TPCDewLeg, "Label238"},
        {&CompTempLeg, "Label239"},
        {&CompDewLeg, "Label240"},
    };
    // The names are set in one pass after the controls exist. The captions on the screen do not
    // change here, only the names by which they are found.
    for (const auto& [control, name] : names) control->SetName(name);
}
