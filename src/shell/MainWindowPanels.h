// The monitor panels of the main window: the header strip, the page control MainRegister with
// its pages, and on them the group boxes, paint boxes, hidden images, labels and lists that
// the layout places and the display code draws into. TForm1 inherits them, so that they are
// reached as members of Form1 (Form1->TiSeGB).
//
// Every chart is a paint box (...PB) with a hidden image at the same place (...Hidden); the
// display code draws into the hidden image and the paint box copies it when it paints.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "commands/MapsPageControls.h"
#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"
#include "platform/ScrollBox.h"
#include "platform/Shape.h"

class MainWindowPanels {
  public:
    explicit MainWindowPanels(plat::Form* form);
    MainWindowPanels(const MainWindowPanels&) = delete;
    MainWindowPanels& operator=(const MainWindowPanels&) = delete;

    // Channel panels of the brightness-temperature and attenuation time series: 28 each,
    // column by column (A1 .. A7, B1 .. B7, C1 .. C7, D1 .. D7).
    static constexpr int ChannelPanels = 28;
    // "A1" .. "D7" for panel index 0 .. 27.
    static std::string Panel_Name(int index);

    // ---- Client area: scrolls when the window is smaller than the design allows
    plat::ScrollBox ClientArea;

    // ---- Header strip
    plat::Panel LocTime, LocDate;
    plat::Panel OnlineTransActive_M, OnlineTransActive_S, MeasTransActive_M, MeasTransActive_S;
    plat::Panel PosDispIndicator;
    plat::Label IndicatorLabel_M, IndicatorLabel_S;
    plat::Shape SepLine;

    // ---- Pages
    plat::PageControl MainRegister;
    plat::TabSheet TabSheet1;  // radiometer status
    plat::TabSheet TabSheet2;  // "BTs"
    plat::TabSheet TabSheet3;  // "24 Hour History"
    plat::TabSheet TabSheet4;  // "Time Series"
    plat::TabSheet TabSheet5;  // " Profiles"
    plat::TabSheet SkewTab;    // thermodynamic diagram and stability
    plat::TabSheet TabSheet7;  // "Attenuation"
    plat::TabSheet TabSheet6;  // "2D-Maps"
    plat::TabSheet TabSheet8;  // "Sat. Tracking"
    plat::TabSheet TabSheet9;  // "Housekeeping"
    // The contents of the status page: they reach lower than the page on a small screen, so
    // the page scrolls them.
    plat::ScrollBox StatusArea;

    // ---- "BTs": brightness-temperature time series, spectra, infrared and scan charts
    plat::GroupBox TiSeGB, LiProGB;
    plat::GroupBox TB1GB, TB2GB, TB3GB;
    plat::Label LowLimit1LB, LowLimit2LB, LowLimit3LB, HighLimit1LB, HighLimit2LB, HighLimit3LB;
    plat::Edit LowLimit1, LowLimit2, LowLimit3, HighLimit1, HighLimit2, HighLimit3;
    plat::Image TBWin1Hidden, TBWin2Hidden, TBWin3Hidden;
    plat::PaintBox TBWin1PB, TBWin2PB, TBWin3PB;
    plat::Memo RichTBW1, RichTBW2, RichTBW3;
    plat::Panel TiSeCurPar;
    // In the cursor bar: time, number, elevation and azimuth of the newest sample, and the
    // noise-diode filter of the charts.
    plat::Panel Time, Samp, Elev, Azi;
    plat::CheckBox ND;
    std::array<std::unique_ptr<plat::Image>, ChannelPanels> BRTChannelHidden;  // HiddenA1 ..
    std::array<std::unique_ptr<plat::PaintBox>, ChannelPanels> BRTChannelPB;   // PBA1 ..
    std::array<std::unique_ptr<plat::Label>, ChannelPanels> BRTChannelCursor;  // CurA1 ..
    std::array<std::unique_ptr<plat::Panel>, ChannelPanels> BRTChannelValue;   // A1 .. (newest value)
    // The line above each panel of rows 2 to 7 (SA2 .. SD7); none above the first row.
    std::array<std::unique_ptr<plat::Shape>, ChannelPanels> BRTRowSeparator;
    plat::Image BRTRFHidden;
    plat::PaintBox BRTRFPB;
    plat::Label TiSeRFLB;
    plat::GroupBox IRRGB, BLScaGB;
    plat::Image BLBMonHidden;
    plat::PaintBox BLBMonPB;
    plat::Memo RichBLB;
    plat::ComboBox BLFreqList;
    plat::Image IRTMonHidden, IRTMonRFHidden;
    plat::PaintBox IRTMonPB, IRTMonRFPB;
    plat::Label IRTRFLB;
    // The newest infrared sample and the newest scan as text, in the column left of their charts;
    // BLBMonitorRF is the scan's rain lamp.
    plat::Panel IRTMonTime, IRTMonDate, IRTMonSamp, IRTMonitorIRT, IRTMonitorIRT2;
    plat::Panel BLBMonTime, BLBMonDate, BLBMonSamp, BLBMonitorRF;

    // ---- "24 Hour History"
    plat::GroupBox Hum24Box, Temp24Box, L24Box;
    plat::GroupBox IWVTSGB, LWPTSGB, SENSTSGB;
    plat::Image IWVMonHidden, IWVMonRFHidden, LWPMonHidden, LWPMonRFHidden;
    plat::PaintBox IWVMonPB, IWVMonRFPB, LWPMonPB, LWPMonRFPB;
    plat::Label IWVTSRFLB, LWPTSRFLB, ActIWV, ActLWP;
    // Span buttons (hours), reset and normalisation of the IWV and LWP strips.
    plat::Button IWV24{&IWVTSGB, "24"}, IWV12{&IWVTSGB, "12"}, IWV6{&IWVTSGB, "6"}, IWV3{&IWVTSGB, "3"};
    plat::Button IWVReset{&IWVTSGB, "R"};
    plat::CheckBox IWV24Norm{&IWVTSGB, "N"};
    plat::Button LWP24{&LWPTSGB, "24"}, LWP12{&LWPTSGB, "12"}, LWP6{&LWPTSGB, "6"}, LWP3{&LWPTSGB, "3"};
    plat::Button LWPReset{&LWPTSGB, "R"};
    plat::CheckBox LWP24Norm{&LWPTSGB, "N"};
    plat::Image SENSMonHiddenA, SENSMonHiddenB, SENSMonHiddenC, WSMonHidden, WDMonHidden;
    plat::PaintBox SENSMonPBA, SENSMonPBB, SENSMonPBC, WSMonPB, WDMonPB;
    plat::Shape Shape1, Shape2;
    // Left of the surface-sensor monitor: its hours, its reset and the wind switch; the read-out
    // pairs of its pressure (and wind speed), temperature (and wind direction) and humidity places.
    plat::Button SENS24, SENS12, SENS6, SENS3, METReset, Tog24WindBut;
    plat::Label PCursor, PCursor2, TempCursor, TempCursor2, HCursor, HCursor2;
    plat::Image AHHidden, RHHidden, TPHidden, LPRHidden;
    plat::PaintBox AHPB, TPPB, LPRPB;
    plat::Image HiddenHLegend, HiddenTLegend, HiddenLLegend;
    plat::PaintBox HLegend, TLegend, LLegend;
    // The vertical-cut buttons of the three panels (pictures, no caption; HistoryCuts.h).
    plat::Button CutHVert{&Hum24Box}, CutTVert{&Temp24Box}, CutLVert{&L24Box};
    // The panels' commands (HistoryPage.h): the horizontal cuts, the iso-line switches and the add
    // and delete buttons of the level lists, redraw, reset and the humidity switch, the height and
    // colour ranges with the automatic colour range.
    plat::Button CutHHor{&Hum24Box}, CutTHor{&Temp24Box};
    // Each panel's control column right of its legend, scrolled where the panel is too low to
    // show it whole; the humidity switch and the cut buttons stay in the row below it.
    plat::ScrollBox HColumn{&Hum24Box}, TColumn{&Temp24Box}, LColumn{&L24Box};
    // The contour groups of the pictures (the two humidity groups share a place: the humidity mode
    // shows one) and the colour-scale groups of the panels.
    plat::GroupBox AbsHContGroup{&HColumn, "Contours"}, RelHContGroup{&HColumn, "Contours"},
        TContGroup{&TColumn, "Contours"}, LContGroup{&LColumn, "Contours"};
    plat::GroupBox HColScaGB{&HColumn, "Colour Scale"}, TColScaGB{&TColumn, "Colour Scale"},
        LColScaGB{&LColumn, "Colour Scale"};
    plat::Button HContOnOff{&AbsHContGroup, "&Off"}, RHContOnOff{&RelHContGroup, "&Off"},
        TContOnOff{&TContGroup, "&Off"}, LContOnOff{&LContGroup, "&On"};
    plat::Button AHConAdd{&AbsHContGroup, "&Add"}, AHConDel{&AbsHContGroup, "&Del"},
        RHConAdd{&RelHContGroup, "&Add"}, RHConDel{&RelHContGroup, "&Del"}, TPConAdd{&TContGroup, "&Add"},
        TPConDel{&TContGroup, "&Del"}, LConAdd{&LContGroup, "&Add"}, LConDel{&LContGroup, "&Del"};
    plat::Button AHRedraw{&HColumn, "&Redraw"}, TPRedraw{&TColumn, "&Redraw"}, LRedraw{&LColumn, "&Redraw"};
    plat::Button ResHum24{&HColumn, "&Reset"}, ResTemp24{&TColumn, "&Reset"}, ResLWR24{&LColumn, "&Reset"};
    plat::Button SwitchARH{&Hum24Box, "&Abs. Humidity"};
    plat::Label AHAltLb{&HColumn, "Altitude Scale [m]"}, TPAltLb{&TColumn, "Altitude Scale [m]"},
        LPRAltLb{&LColumn, "Altitude Scale [m]"};
    // "Min:" and "Max:" above the range edits: the panels' heights, then their colours.
    plat::Label HAltMinLb{&HColumn, "Min:"}, HAltMaxLb{&HColumn, "Max:"}, TAltMinLb{&TColumn, "Min:"},
        TAltMaxLb{&TColumn, "Max:"}, LAltMinLb{&LColumn, "Min:"}, LAltMaxLb{&LColumn, "Max:"};
    plat::Label HColMinLb{&HColScaGB, "Min:"}, HColMaxLb{&HColScaGB, "Max:"}, TColMinLb{&TColScaGB, "Min:"},
        TColMaxLb{&TColScaGB, "Max:"}, LColMinLb{&LColScaGB, "Min:"}, LColMaxLb{&LColScaGB, "Max:"};
    plat::Edit AHAltMin{&HColumn, "0"}, AHAltMax{&HColumn, "10000"}, TPAltMin{&TColumn, "0"},
        TPAltMax{&TColumn, "2000"}, LPRAltMin{&LColumn, "0"}, LPRAltMax{&LColumn, "5000"};
    plat::Edit RHCSMin{&HColScaGB, "0"}, RHCSMax{&HColScaGB, "100"}, AHCSMin{&HColScaGB, "0"},
        AHCSMax{&HColScaGB, "10"}, TPCSMin{&TColScaGB, "240"}, TPCSMax{&TColScaGB, "300"},
        LWCSMin{&LColScaGB, "0.0"}, LWCSMax{&LColScaGB, "0.6"};
    plat::CheckBox HAutoColSca{&HColScaGB, "A"}, TAutoColSca{&TColScaGB, "A"}, LAutoColSca{&LColScaGB, "A"};

    // ---- "Time Series"
    plat::GroupBox IWVGB, CBHGB, LWPGB, METGB;
    plat::Image IWVHidden, LWPHidden, CBHHidden, IWVRFHidden, LWPRFHidden, CBHRFHidden;
    plat::PaintBox IWVPB, LWPPB, CBHPB, IWVRFPB, LWPRFPB, CBHRFPB;
    plat::Label IWVRFLB, LWPRFLB, CBHRFLB;
    // Read-outs of the newest IWV and LWP samples beside their charts, with their captions, the
    // normalisation boxes, the wet-delay switch and the LWP offset.
    plat::CheckBox TSIWVNorm{&IWVGB, "Normalize"}, TSLWPNorm{&LWPGB, "Normalize"};
    plat::Button IWV_DLY{&IWVGB, "WDY"};
    plat::Panel IWV_Time{&IWVGB}, IWVDate{&IWVGB}, IWVSamp{&IWVGB}, IWV_IWV{&IWVGB}, IWVRet{&IWVGB},
        IWVElev{&IWVGB}, IWVAzi{&IWVGB}, IWVQual{&IWVGB}, IWVReas{&IWVGB};
    plat::Label IWVTimeLb{&IWVGB, "Time / Date:"}, IWVSampLb{&IWVGB, "#:"}, IWVLb{&IWVGB, "IWV:"},
        IWVRetLb{&IWVGB, "Ret.:"}, IWVElevLb{&IWVGB, "El.:"}, IWVAziLb{&IWVGB, "Az.:"},
        IWVQualLb{&IWVGB, "Quality:"}, IWVReasLb{&IWVGB, "Reason:"};
    plat::Panel LWP_Time{&LWPGB}, LWPDate{&LWPGB}, LWPSamp{&LWPGB}, LWP_LWP{&LWPGB}, LWPRet{&LWPGB},
        LWPElev{&LWPGB}, LWPAzi{&LWPGB}, LWPQual{&LWPGB}, LWPReas{&LWPGB}, LWPOffs{&LWPGB};
    plat::Label LWPTimeLb{&LWPGB, "Time / Date:"}, LWPSampLb{&LWPGB, "#:"}, LWPLb{&LWPGB, "LWP:"},
        LWPRetLb{&LWPGB, "Ret.:"}, LWPElevLb{&LWPGB, "El.:"}, LWPAziLb{&LWPGB, "Az.:"},
        LWPQualLb{&LWPGB, "Quality:"}, LWPReasLb{&LWPGB, "Reason:"}, LWPOffsLb{&LWPGB, "Offset:"};
    // Read-outs of the newest cloud base beside its chart, with their captions and the legend of
    // the freezing-level line (placed by Place_CBH_Chart_Controls).
    plat::Panel CBHTime{&CBHGB}, CBHDate{&CBHGB}, CBHSamp{&CBHGB}, CBH_CBH{&CBHGB}, CBHQual{&CBHGB},
        CBHReas{&CBHGB};
    plat::Label CBHTimeLb{&CBHGB, "Time / Date:"}, CBHSampLb{&CBHGB, "#:"}, CBHLb{&CBHGB, "CB Height:"},
        CBHFreezLb{&CBHGB, "Freez. Level"}, CBHQualLb{&CBHGB, "Quality:"}, CBHReasLb{&CBHGB, "Reason:"};
    plat::Image SENSHiddenA, SENSHiddenB, SENSHiddenC, WSHidden, WDHidden;
    plat::PaintBox SENSPBA, SENSPBB, SENSPBC, WSPB, WDPB;
    plat::Shape Shape3, Shape4;
    // Left of the surface-sensor charts: the wind and temperature-unit switches, the newest
    // sample (values, time, date, samples of the file period; the panel turns red for a refused
    // sample) and the span choice (SENSCB, a member of the form); the read-out pair of the page.
    plat::Button TogWindBut, Temp_Unit;
    plat::Label SENSPress, SENSWS, SENSTemp, SENSWD, SENSHum, SENS_Time, SENSDate;
    plat::Panel SENSSamp;
    plat::Label TSCursor, TSCursor2;

    // ---- " Profiles"
    plat::GroupBox TPBGB, TPCGB, CompGB, HPCGB, RHPGB, LPRGB;
    plat::Image TPBMonHidden, TPMonHidden, TPCompHidden, HPMonHidden, RHPMonHidden, LPRMonHidden;
    plat::PaintBox TPBMonPB, TPMonPB, TPCompPB, HPMonPB, RHPMonPB, LPRMonPB;
    plat::Memo RichTPBMon, RichTPMon, RichTComp, RichHPMon, RichRHPMon, RichLPRMon;
    // Boundary-layer monitor (placed by Place_TPB_Monitor_Controls): the unit button, the newest
    // sample's time, date, samples of the file period (red for a refused sample), rain lamp and
    // retrieval left of the chart, its quality and reason below it.
    plat::Button ButTPBMonPr{&TPBGB, "C"};
    plat::Panel TPBMonTime{&TPBGB}, TPBMonDate{&TPBGB}, TPBMonSamp{&TPBGB}, TPBMonitorRF{&TPBGB},
        TPBMonRet{&TPBGB}, TPBQual{&TPBGB}, TPBReas{&TPBGB};
    plat::Label TPBTimeLb{&TPBGB, "Time / Date:"}, TPBSampLb{&TPBGB, "#:"}, TPBRainLb{&TPBGB, "Rain"},
        TPBRetLb{&TPBGB, "Ret.:"}, TPBQualLb{&TPBGB, "Quality:"}, TPBReasLb{&TPBGB, "Reason:"};
    // Liquid-water monitor read-outs, left of its diagram (placed by Place_LPR_Monitor_Controls):
    // time and date, samples of the file period, cloud base, retrieval, rain, quality and reason.
    plat::Panel LPRMonTime{&LPRGB}, LPRMonDate{&LPRGB}, LPRMonSamp{&LPRGB}, LPRCBH{&LPRGB}, LPRMonRet{&LPRGB},
        LPRMonRainF{&LPRGB}, LPRQual{&LPRGB}, LPRReas{&LPRGB};
    plat::Label LPRTimeLb{&LPRGB, "Time / Date:"}, LPRSampLb{&LPRGB, "#:"}, LPRCBHLb{&LPRGB, "CB Height:"},
        LPRRetLb{&LPRGB, "Ret.:"}, LPRRainLb{&LPRGB, "Rain:"}, LPRQualLb{&LPRGB, "Quality:"},
        LPRReasLb{&LPRGB, "Reason:"};
    // Humidity monitors (placed by Place_Humidity_Monitor_Controls): the newest sample's time,
    // date, samples of the file period (red for a refused sample), rain lamp and retrieval left
    // of each chart, its quality and reason below it.
    plat::Panel HPMonTime{&HPCGB}, HPMonDate{&HPCGB}, HPMonSamp{&HPCGB}, HPMonRF{&HPCGB}, HPMonRet{&HPCGB},
        HPCQual{&HPCGB}, HPCReas{&HPCGB};
    plat::Label HPCTimeLb{&HPCGB, "Time / Date:"}, HPCSampLb{&HPCGB, "#:"}, HPCRainLb{&HPCGB, "Rain"},
        HPCRetLb{&HPCGB, "Ret.:"}, HPCQualLB{&HPCGB, "Quality:"}, HPCReasLB{&HPCGB, "Reason:"};
    plat::Panel RHPMonTime{&RHPGB}, RHPMonDate{&RHPGB}, RHPMonSamp{&RHPGB}, RHPMonRF{&RHPGB},
        RHPMonRet{&RHPGB}, RHPQual{&RHPGB}, RHPReas{&RHPGB};
    plat::Label RHPTimeLb{&RHPGB, "Time / Date:"}, RHPSampLb{&RHPGB, "#:"}, RHPRainLb{&RHPGB, "Rain"},
        RHPRetLb{&RHPGB, "Ret.:"}, RHPQualLB{&RHPGB, "Quality:"}, RHPReasLB{&RHPGB, "Reason:"};
    // The tropospheric and composite temperature monitors' newest sample (time, date, samples of
    // the file period, rain lamp, retrieval, quality and reason) and their unit buttons, with
    // their captions (placed by Place_TPC_Monitor_Controls).
    plat::Panel TPMonTime{&TPCGB}, TPMonDate{&TPCGB}, TPMonSamp{&TPCGB}, TPMonRF{&TPCGB}, TPMonRet{&TPCGB},
        TPCQual{&TPCGB}, TPCReas{&TPCGB};
    plat::Panel TPCompTime{&CompGB}, TPCompDate{&CompGB}, TPCompSamp{&CompGB}, TPCompRF{&CompGB},
        TPCompRet{&CompGB}, CompQual{&CompGB}, CompReas{&CompGB};
    plat::Button ButTPMonPr{&TPCGB, "&C"}, ButTPMonPr2{&CompGB, "&C"};
    plat::Label TPMonTimeLb{&TPCGB, "Time / Date:"}, TPMonSampLb{&TPCGB, "#:"}, TPMonRFLb{&TPCGB, "RF:"},
        TPMonRetLb{&TPCGB, "Ret.:"}, TPCQualLb{&TPCGB, "Quality:"}, TPCReasLb{&TPCGB, "Reason:"};
    plat::Label TPCompTimeLb{&CompGB, "Time / Date:"}, TPCompSampLb{&CompGB, "#:"},
        TPCompRFLb{&CompGB, "RF:"}, TPCompRetLb{&CompGB, "Ret.:"}, CompQualLb{&CompGB, "Quality:"},
        CompReasLb{&CompGB, "Reason:"};
    // The legend of each temperature monitor's curves: its profile and the dew point drawn with
    // it from the humidity profile.
    plat::Label TPBTempLeg{&TPBGB, "Temperature"}, TPBDewLeg{&TPBGB, "Dewpoint"};
    plat::Label TPCTempLeg{&TPCGB, "Temperature"}, TPCDewLeg{&TPCGB, "Dewpoint"};
    plat::Label CompTempLeg{&CompGB, "Temperature"}, CompDewLeg{&CompGB, "Dewpoint"};

    // ---- Thermodynamic diagram and stability
    plat::GroupBox SkewTBox;
    plat::Image SkewHidden, SkewHidden2, SkewHidden3, SkewHidden4, SkewHidden5;
    plat::PaintBox SkewPB;
    plat::Image SkewYHidden, SkewXHidden;
    plat::PaintBox SkewYPB, SkewXPB;
    plat::Label Desc1, Desc2, Desc3;
    // The diagram type's choice, and the legend of the diagram's lines and level marks with the
    // button of the pseudo-potential temperature curve.
    plat::GroupBox DiagramType{&SkewTab, "Diagram Type"}, SkewTLegBox{&SkewTab, "Diagram Legend"};
    plat::RadioButton DTSkewT, DTTephi, DTStueve, DTEma;
    plat::Label SkewLegIsobars{&SkewTLegBox, "Solid: Isobars [mbar]"},
        SkewLegIsotherms{&SkewTLegBox, "Solid: Isotherms [°C]"},
        SkewLegDryAdiabats{&SkewTLegBox, "Solid: Dry Adiabats [°C]"},
        SkewLegSatAdiabats{&SkewTLegBox, "Dashed: Saturated Adiabats [°C]"},
        SkewLegMixingRatio{&SkewTLegBox, "Dashed: Sat. mixing ratio [g/kg]"},
        SkewLegLCL{&SkewTLegBox, "LCL : Lifted Condensation Level"},
        SkewLegLFC{&SkewTLegBox, "LFC : Level of Free Convection"};
    plat::GroupBox StabIndexGB;
    plat::Image STAHidden, STAAngHidden, STARFHidden;
    plat::PaintBox STAPB, STAAngPB, STARFPB;
    plat::Label STARFLB;
    plat::ComboBox STACB;  // time span of the stability chart
    // Read-outs of the stability chart: the newest sample's time, date and samples in the file
    // period, its indices in the group "Indices" with the pointer's values in K and J/kg.
    plat::Panel STA_Time{&StabIndexGB}, STADate{&StabIndexGB}, STASamp{&StabIndexGB};
    plat::Label STASampLb{&StabIndexGB, "#:"};
    plat::GroupBox STAIndicesGB{&StabIndexGB, "Indices"};
    plat::Panel LI{&STAIndicesGB}, KOI{&STAIndicesGB}, TTI{&STAIndicesGB}, KI{&STAIndicesGB},
        SI{&STAIndicesGB}, CAPE{&STAIndicesGB}, CurK{&STAIndicesGB}, CurJ{&STAIndicesGB};
    plat::Label LILb{&STAIndicesGB, "LI :"}, KOILb{&STAIndicesGB, "KOI :"}, TTILb{&STAIndicesGB, "TTI :"},
        KILb{&STAIndicesGB, "KI :"}, SILb{&STAIndicesGB, "SI :"}, CAPELb{&STAIndicesGB, "CAPE:"},
        CurKLb{&STAIndicesGB, " [K]:"}, CurJLb{&STAIndicesGB, " [J/kg]:"};
    // Thermodynamic diagram: the button of the pseudo-potential temperature curve, the "Cursor"
    // group with the fixed read-out panels, and the read-out pair that follows the pointer.
    plat::Button TppBut{&SkewTLegBox, "Tpp"};
    plat::GroupBox SkewCursorGB{&SkewTab, "Cursor"};
    plat::Panel CurTemp{&SkewCursorGB}, CurPress{&SkewCursorGB}, CurAlt{&SkewCursorGB};
    plat::Label CurTempLb{&SkewCursorGB, "Temp:"}, CurPressLb{&SkewCursorGB, "Pressure:"},
        CurAltLb{&SkewCursorGB, "Altitude:"};
    plat::Label SkewCursor{&SkewTab}, SkewCursor2{&SkewTab};

    // ---- "Attenuation"
    plat::GroupBox ATNTiSeGB, ATNLiProGB;
    plat::Image ATNHidden;
    plat::PaintBox ATNPB;
    plat::Memo RichATN;
    plat::Edit ATNYMax, ATNLowLimit, ATNHighLimit;
    plat::Label ATNYMaxLB, ATNLowLimitLB, ATNHighLimitLB;
    plat::Panel ATNTiSeCurPar;
    std::array<std::unique_ptr<plat::Image>, ChannelPanels> ATNChannelHidden;  // AHiddenA1 ..
    std::array<std::unique_ptr<plat::PaintBox>, ChannelPanels> ATNChannelPB;   // APBA1 ..
    std::array<std::unique_ptr<plat::Label>, ChannelPanels> ATNChannelCursor;  // ACurA1 ..
    plat::Image ATNRFHidden;
    plat::PaintBox ATNRFPB;
    std::array<std::unique_ptr<plat::Panel>, ChannelPanels> ATNChannelValue;  // AA1 .. (newest value)
    std::array<std::unique_ptr<plat::Shape>, ChannelPanels> ATNRowSeparator;  // ASA2 .. ASD7
    plat::Label ATNTiSeRFLB;
    // In the cursor bar: time, samples of the file period, elevation, azimuth and retrieval of
    // the newest sample, and the switch between dB and optical depth.
    plat::Panel ATNTime, ATNSamp, ATNElev, ATNAzi, ATNRet;
    plat::Button butSwitchDbTau;
    // Read-out of the spectrum window beside the pointer.
    plat::Label ATSCursor, ATSCursor2;

    // ---- "2D-Maps": live sky maps and Hovmoeller diagrams
    plat::GroupBox Scan2DGB, ScIWVGB, ScLWPGB, ScIRTGB;
    plat::Image IWV2DHidden, LWP2DHidden, IRT2DHidden;
    plat::PaintBox IWV2DPB, LWP2DPB, IRT2DPB;
    plat::GroupBox HovmGB, HvIWVGB, HvLWPGB, HvIRTGB;
    plat::Image IWVHvHidden, LWPHvHidden, IRTHvHidden;
    plat::PaintBox IWVHvPB, LWPHvPB, IRTHvPB;
    // The read-out beside the pointer over any map or diagram of the page, and their controls.
    plat::Label MapsCursor;
    Maps_Page_Controls MapsPage;
    // The file dialog of the obstacle pattern that the maps compare their scans with.
    plat::OpenDialog OpenObstacleFile;

    // ---- "Sat. Tracking"
    plat::Panel Activity;
    plat::Label ActivityLb;
    // The table of the tracked samples.
    plat::RichEdit Editor;

    // ---- "Housekeeping"
    plat::GroupBox HKDTGB, HKDSGB, HKDDFGB, HKDQFGB;
    plat::Image TempsHidden, StabHidden, DigFlagsHidden, QualityHidden;
    plat::PaintBox TempsPB, StabPB, DigFlagsPB, QualityPB;
    // Row names beside the flag charts.
    std::vector<std::unique_ptr<plat::Label>> HKDDigFlagLB, HKDQualFlagLB;
    // The newest sample as text, and the alarm lamp (the position panels of this page; the labels
    // HKDLatitude and HKDLongitude of the status page show the package's position).
    plat::GroupBox HKDCurGB;
    plat::Panel HKDTimeDate, HKD_Samples, HKDAlarm, HKDFDCap, HKDAmb1, HKDAmb2, HKDRec1, HKDRec2, HKDStab1,
        HKDStab2, HKDLatitudePanel, HKDLongitudePanel;
    plat::Label HKDTimeDateLB, HKDSamplesLB, HKDAlarmLB, HKDFDCapLB, HKDAmb1LB, HKDAmb2LB, HKDRec1LB,
        HKDRec2LB, HKDStab1LB, HKDStab2LB, HKDLatitudeLB, HKDLongitudeLB;

    // ---- Below the pages
    plat::Panel ClientInfo;

    // ---- Thermodynamic diagram choice (handlers arrive with the main-window commands)
    plat::Action SelectSkewT, SelectTephi, SelectStueve, SelectEma;

  private:
    void Name_Translated_Captions();
    // Lets a paint box show its hidden image.
    static void Show_Hidden(plat::PaintBox& pb, plat::Image& hidden);
};
