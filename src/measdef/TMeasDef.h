// The "Definition of Measurement and Calibration Parameters" window: the one place where a
// measurement definition is composed. The definition is the state of the window's controls plus
// a few members (remembered retrieval selection, scan and frame tables, sky-tipping thresholds);
// the definition file, its readable dump, the batch editor and the transfer read and fill it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"
#include "platform/PageControl.h"
#include "retrieval/MeasDefRetrievals.h"

struct MDF_Record;

// A product row with a retrieval list: check box, list, icon and integration-time list (none for
// the TMR row), the product's directory under the retrieval root, its file-name prefix and the
// name of its display action.
struct Retrieval_Row {
    // The row has plain pointers and no destructor, so it owns none of these controls. It is valid
    // as long as the form that holds them.
    plat::CheckBox* check;
    plat::ComboBox* list;
    plat::Image* icon;
    // Code that walks over the rows must test this pointer before using it, because the TMR row
    // has no such list.
    plat::ComboBox* integration;
    const char* directory;
    const char* prefix;
    const char* actionName;
};
// The rows in the order of the remembered retrieval selection.
enum Retrieval_Row_Id { Row_SPC, Row_LWP, Row_IWV, Row_ATN, Row_HPC, Row_TPT, Row_TPB, Row_TMR, Row_Count };

// The controls are members held by value, and each one gets its parent's address in its
// initializer. Members are built in the order of declaration and destroyed in reverse, so a parent
// must stay above its children: moving a group box below its check boxes would hand them the
// address of an object not yet built. The reference members also rule out assigning one form to
// another.
class TMeasDef : public plat::Form, public MeasDef_Retrievals {
  public:
    TMeasDef();
    ~TMeasDef() override;
    void FormCreate() override;

    // ---- Window
    plat::PageControl MeasPages{this};
    // A second name for MeasPages, not a second page control: a change made through either name
    // shows through both.
    plat::PageControl& Definitions = MeasPages;
    plat::Button DefOKBut{this, "&Close"};

    // ---- "Sky Tipping"
    plat::TabSheet SkyDip{&MeasPages, "Sky Tipping"};
    plat::CheckBox SkyDipEnaMA{&SkyDip, "&Enable Sky Tipping"};
    plat::Label Label6{&SkyDip, "ID:"};
    plat::Label SkyMasterID{&SkyDip}, SkyMasterID2{&SkyDip};
    plat::GroupBox BandGB{&SkyDip, "Calibrated Frequency Bands"};
    // Master and slave boxes carry the same caption, so neither the caption nor a search for it
    // tells them apart. Use the member name, or the receiver and slot indexes of the control
    // tables further down.
    plat::CheckBox F1MasterCb{&BandGB, "Receiver 1"}, F1SlaveCb{&BandGB, "Receiver 1"};
    plat::CheckBox F2MasterCb{&BandGB, "Receiver 2"}, F2SlaveCb{&BandGB, "Receiver 2"};
    plat::Label MARec1ID{&BandGB}, SLRec1ID{&BandGB}, MARec2ID{&BandGB}, SLRec2ID{&BandGB};
    plat::GroupBox GroupBox1{&SkyDip, " Scan Angles [DEG]"};
    plat::Label SKDELStepResLb{&GroupBox1};
    // Text order agrees with the order of the numbers only while the items are padded to one
    // width: "9.0" would sort after "10.0", but " 9.0" with its leading space sorts before it.
    plat::ListBox MASktLB{&GroupBox1};  // kept sorted by text
    plat::Edit MASktAng{&GroupBox1};
    plat::Button ButMASktAdd{&GroupBox1, "&Add"};
    plat::Button ButMASktDel{&GroupBox1, "&Delete"};
    plat::GroupBox GroupBox10{&SkyDip, "Azimuth Angle"};
    // The bytes C2 B0 are the degree sign in UTF-8. A \x escape takes in every hexadecimal digit
    // that follows it, so a text that goes on with 0-9 or a-f directly after the sign has to be
    // split into two adjacent literals.
    plat::Edit SKDAzimuth{&GroupBox10, "      0.0\xC2\xB0"};
    plat::Label Label10{&GroupBox10, "step resolution: 0.1\xC2\xB0"};
    plat::Label Label26{&SkyDip, "Period:"};
    plat::ComboBox SkyDipPeriodMA{&SkyDip};
    plat::GroupBox PeriodGB{&SkyDip, "Period"};
    plat::RadioButton PeriodAbsRB{&PeriodGB, "period ab&sol. (0:0:0)"};
    plat::RadioButton PeriodRelRB{&PeriodGB, "rel. to meas&ur. start"};
    plat::CheckBox FirstCalCB{&SkyDip, "first cal. @ mea. start"};
    plat::CheckBox BilateralCB{&SkyDip, "Bilateral Tipping"};
    plat::CheckBox NoDayCal{&SkyDip, "No daytime calib."};
    plat::GroupBox HistoryGB{&SkyDip, "Calib. History (CAL.LOG)"};
    plat::CheckBox RecordCHICB{&HistoryGB, "&Record CHI^&2 results"};
    plat::CheckBox RecordZenithCB{&HistoryGB, "Record 2nd Tip (Bilateral)"};
    plat::CheckBox RecordCorrCB{&HistoryGB, "Record corre&lation factors"};
    plat::CheckBox FailedCalibCB{&HistoryGB, "Include &failed calibrations"};
    plat::RadioButton AppendHistRB{&HistoryGB, "Appen&d to existing file"};
    plat::RadioButton ReplaceHistRB{&HistoryGB, "Repla&ce existing file"};
    plat::GroupBox ThresholdGB{&SkyDip, "Quality Ckeck Thresholds"};
    plat::CheckBox MAEnableZenithCB{&ThresholdGB, "Enable zenit&h thresholds"};
    plat::CheckBox MAEnableCHICB{&ThresholdGB, "Enable CHI&^2 thresholds"};
    plat::CheckBox MAEnableCorrCB{&ThresholdGB, "Enable linear correlation thresholds"};
    plat::Button MAZenithThrBut{&ThresholdGB, "Define &Zenith Thresh."};
    plat::Button SKTBilatBut{&ThresholdGB, "Bilateral Tip Thresh."};
    plat::Button MAChiThrBut{&ThresholdGB, "Define CHI^2 Thresh."};
    plat::Button MACorrThrBut{&ThresholdGB, "Correlation Thresh."};
    // Each receiver's thresholds of the type shown: the type, the master's and the slave's value.
    plat::GroupBox SKDRec1ThrBox{&ThresholdGB, "Receiver 1"}, SKDRec2ThrBox{&ThresholdGB, "Receiver 2"};
    plat::Label Label28{&SKDRec1ThrBox, "Type:"}, Label64{&SKDRec2ThrBox, "Type:"};
    // The captions start as "Zenith" because SKT_Threshold_Type starts as 0, the zenith type.
    // Change both together, or the boxes announce another type than the one the edits stand for.
    plat::Label MAR1ThrType{&SKDRec1ThrBox, "Zenith"}, MAR2ThrType{&SKDRec2ThrBox, "Zenith"};
    plat::Label MAThr1{&SKDRec1ThrBox, "Threshold:"}, MAThr2{&SKDRec2ThrBox, "Threshold:"};
    // These two edits and the two slave edits below show 4 of the 16 values in SKT_Thresholds (2
    // slots, 4 types, 2 receivers). The other 12 exist only in that array, so an edit's text has
    // to be stored before another type is shown.
    plat::Edit MAR1Thr{&SKDRec1ThrBox}, MAR2Thr{&SKDRec2ThrBox};
    plat::Label Label61{&SKDRec1ThrBox, "Slave Thresh.:"}, Label62{&SKDRec2ThrBox, "Slave Thresh.:"};
    plat::Edit SLR1Thr{&SKDRec1ThrBox}, SLR2Thr{&SKDRec2ThrBox};
    plat::GroupBox SKDAvBox{&SkyDip, "Averaging"};
    plat::CheckBox SKDAvEnable{&SKDAvBox, "Enable"};
    plat::Label Label14{&SKDAvBox, "Av. Depth:"};
    plat::Edit SKDAvDepth{&SKDAvBox, "  50 "};
    plat::CheckBox SKDRainContr{&SkyDip, "&No Tip during rain"};
    plat::Button SKDDefault{&SkyDip, "&Default Settings"};
    plat::Button BitBtn3{&SkyDip, "Help"};

    // ---- "Standard Calibrations"
    plat::TabSheet Calibration{&MeasPages, "Standard Calibrations"};
    plat::Label Label7{&Calibration, "ID:"};
    plat::Label CalMasterID{&Calibration}, CalMasterID2{&Calibration};
    plat::GroupBox RCalGB{&Calibration, "Relative Calibration"};
    plat::CheckBox EnableRelCal{&RCalGB, "Enable calibration on ambient target"};
    plat::GroupBox GroupBox2{&RCalGB, "Timing"};
    plat::Label Label11{&GroupBox2, "Period:"};
    plat::ComboBox StCalPerMaster{&GroupBox2};
    plat::Label Label3{&GroupBox2, "Integration Time:"};
    plat::ComboBox RelCalIntTime{&GroupBox2};
    plat::GroupBox GroupBox15{&RCalGB, "Trigger"};
    plat::RadioButton RelCalTrigStart{&GroupBox15, "Period beginning at measurement start"};
    plat::RadioButton RelCalTrig0{&GroupBox15, "Period relative to 00:00:00 "};
    plat::CheckBox RelCalLog{&RCalGB, "Append to Calibration Log file (CAL.LOG)"};
    plat::GroupBox NCalGB{&Calibration, "Noise Calibration"};
    plat::CheckBox EnableNoiseCal{&NCalGB, "Enable ambient target + noise injection calib."};
    plat::GroupBox GroupBox39{&NCalGB, "Timing"};
    plat::Label Label25{&GroupBox39, "Period:"};
    // Only the period can be set here. Unlike the relative calibration, this group has no
    // integration time list of its own.
    plat::ComboBox StCalPerNoise{&GroupBox39};
    plat::GroupBox GroupBox16{&NCalGB, "Trigger"};
    plat::RadioButton NoiseCalTrigStart{&GroupBox16, "Period beginning at measurement start"};
    plat::RadioButton NoiseCalTrig0{&GroupBox16, "Period relative to 00:00:00"};
    plat::CheckBox NoiseCalLog{&NCalGB, "Append to Calibration Log file (CAL.LOG)"};
    // The receivers calibrated with the noise diode, per radiometer (master, slave).
    plat::CheckBox HumProfCB_M{&NCalGB, "Receiver 1"}, HumProfCB_S{&NCalGB, "Receiver 1"};
    plat::CheckBox TempProfCB_M{&NCalGB, "Receiver 2"}, TempProfCB_S{&NCalGB, "Receiver 2"};
    // Second names for the two Receiver 1 boxes above, not further controls. Receiver 2 has no
    // such names and is reached through TempProfCB_M and TempProfCB_S.
    plat::CheckBox& NoiseCalRec1CB_M = HumProfCB_M;
    plat::CheckBox& NoiseCalRec1CB_S = HumProfCB_S;
    plat::Button StdCalDefault{&Calibration, "&Default Settings"};
    plat::Button BitBtn4{&Calibration, "Help"};

    // ---- "Products + Integration"
    plat::TabSheet Retrievals{&MeasPages, "Products + Integration"};
    plat::Label Label32{&Retrievals, "Instruments:"};
    plat::Label InstComb{&Retrievals}, InstComb2{&Retrievals};
    plat::GroupBox ProductGB{&Retrievals, "List of Products"};
    plat::CheckBox DetVoltCB{&ProductGB, "Detector Voltages + Cal. Par. + . . ."};
    plat::CheckBox BRTCB{&ProductGB, "Brightness Temperatures"};
    plat::CheckBox BLBCB{&ProductGB, "Brightness Temperatures (BL)"};
    plat::CheckBox IRRCB{&ProductGB, "Infrared Radiometer Data"};
    plat::CheckBox SPCCB{&ProductGB, "SPC (Spectrum)"};
    plat::CheckBox LWPCB{&ProductGB, "LWP (Liquid Water Path)"};
    plat::CheckBox IWVCB{&ProductGB, "IWV (Integrated Water Vapour)"};
    plat::CheckBox AttenCB{&ProductGB, "Atm. Attenuation"};
    // This box has neither a retrieval list nor an integration time list and no entry in
    // Retrieval_Row_Id, so loops over the rows do not reach it.
    plat::CheckBox ViaTmr{&ProductGB, "Via Tmr"};
    plat::CheckBox HumCB{&ProductGB, "Humidity Profile (full trop.)"};
    plat::CheckBox TPTCB{&ProductGB, "Temperature Profile (full trop.)"};
    plat::CheckBox TPBCB{&ProductGB, "Temperature Profile (BL)"};
    plat::CheckBox TmrCB{&ProductGB, "Tmr Retrieval Overwrite"};
    plat::CheckBox MeteoCB{&ProductGB, "Meteorological Sensors"};
    plat::CheckBox HKDCB{&ProductGB, "Housekeeping Data"};
    plat::Button SpecifyBut{&ProductGB, "&Specify"};
    plat::Label Level0Lb{&ProductGB, "Level 0:"}, Level1Lb{&ProductGB, "Level 1:"},
        Level2Lb{&ProductGB, "Level 2:"}, OthersLb{&ProductGB, "Others:"};
    plat::GroupBox RetrievalGB{&Retrievals, "Corresponding Retrievals"};
    plat::Label RetDisplayHint{&RetrievalGB, "(press <return> for retrieval display)"};
    plat::Label NoRetBRT{&RetrievalGB, "no retrieval required"},
        NoRetBLB{&RetrievalGB, "no retrieval required"}, NoRetIRR{&RetrievalGB, "no retrieval required"},
        NoRetMeteo{&RetrievalGB, "no retrieval required"}, NoRetHKD{&RetrievalGB, "no retrieval required"};
    // The eight lists are declared in the order of Retrieval_Row_Id, from SPC at 0 to TMR at 7. A
    // new list also needs a row id, an icon and a place in the remembered selection.
    plat::ComboBox SPCRetCB{&RetrievalGB}, LWPRetCB{&RetrievalGB}, IWVRetCB{&RetrievalGB},
        AttenRetCB{&RetrievalGB}, HumidityRetCB{&RetrievalGB}, TempTProfRetCB{&RetrievalGB},
        TempBProfRetCB{&RetrievalGB}, TmrRetCB{&RetrievalGB};
    // The numbers in these names say nothing about the product. Reach an icon through the icon
    // pointer of its row instead of counting.
    plat::Image Image1{&RetrievalGB}, Image2{&RetrievalGB}, Image3{&RetrievalGB}, Image4{&RetrievalGB},
        Image5{&RetrievalGB}, Image6{&RetrievalGB}, Image7{&RetrievalGB}, Image8{&RetrievalGB};
    plat::GroupBox IntegrationGB{&Retrievals, "Total Integr.Time"};
    // Twelve lists serve fourteen products: detector voltages and the Tmr overwrite have none.
    // Seven of them belong to retrieval rows. BRT, BLB, IRR, Meteo and HKD stand outside that
    // table, so a loop over Retrieval_Rows() misses them and they must be handled by name.
    plat::ComboBox IntBRT{&IntegrationGB}, IntBLB{&IntegrationGB}, IntIRR{&IntegrationGB},
        IntSPC{&IntegrationGB}, IntLWP{&IntegrationGB}, IntIWV{&IntegrationGB}, IntAtten{&IntegrationGB},
        IntHum{&IntegrationGB}, IntTPT{&IntegrationGB}, IntTPB{&IntegrationGB}, IntMeteo{&IntegrationGB},
        IntHKD{&IntegrationGB};
    plat::Label TPBLRepLb{&Retrievals, "TP-BL Repetition:"};
    plat::ComboBox DefMeasTPBLRep{&Retrievals};
    plat::GroupBox BLScanModeGB{&Retrievals, "Boundary Layer Scan Mode"};
    plat::RadioButton MainQuad{&BLScanModeGB, "Main Quadrant"};
    plat::RadioButton Quad2{&BLScanModeGB, "2nd Quadrant"};
    plat::RadioButton AverageBilat{&BLScanModeGB, "Bilateral Average"};
    plat::RadioButton TwoScanBilat{&BLScanModeGB, "Bilateral (Two Scans)"};
    plat::Button DefineRet{&Retrievals, "&Retrieval File Editor"};
    plat::Button BitBtn5{&Retrievals, "Help"};

    // ---- "Scanning"
    plat::TabSheet Scanning{&MeasPages, "Scanning"};
    plat::GroupBox ScanTypeGB{&Scanning, "Scan Type"};
    // Each of the four scan types has a group box of settings on this page and an Execute method
    // below. A further type would need both, and a mode for enable_Scan_Controls.
    plat::RadioButton ConstAngRB{&ScanTypeGB, "Const. Angles"};
    plat::RadioButton GeneralScanRB{&ScanTypeGB, "General Scan"};
    plat::RadioButton SatTrackRB{&ScanTypeGB, "Sat. Tracking"};
    plat::RadioButton AstroTrackRB{&ScanTypeGB, "Astro Tracking"};
    plat::CheckBox EnaIRRCoupling{&ScanTypeGB, "Enable IRR Elevation Coupling"};
    plat::GroupBox ConstAngGB{&Scanning, "Constant Angles"};
    plat::Label Label42{&ConstAngGB, "Const. Elev. Angle:"}, Label4{&ConstAngGB, "Const. Azi. Angle:"},
        Label63{&ConstAngGB, "Const. IRR Angle:"};
    // An elevation of 90 degrees points to the zenith, where the azimuth of 0 in the next edit
    // makes no difference to the direction.
    plat::Edit EditConstAng{&ConstAngGB, "    90.0\xC2\xB0"};
    plat::Edit ConstAziAng{&ConstAngGB, "    0.0\xC2\xB0"};
    plat::Edit ConstIRRAng{&ConstAngGB, "    90.0\xC2\xB0"};
    plat::GroupBox GeneralScanGB{&Scanning, "General Scan"};
    plat::Label Label36{&GeneralScanGB, "Definitions are only applicable for: BRT, IWV, LWP, HKD, IRT "};
    plat::GroupBox GroupBox26{&GeneralScanGB, "Scans"};
    plat::ListBox ScanLB{&GroupBox26};
    plat::Button AddScanBut{&GroupBox26, "&Add"}, InsScanBut{&GroupBox26, "&Insert"},
        EditScanBut{&GroupBox26, "&Overwrite"}, DelScanBut{&GroupBox26, "&Delete"};
    plat::GroupBox GroupBox5{&GroupBox26, "Elevation"};
    plat::Label Label41{&GroupBox5, "Start:"}, Label45{&GroupBox5, "Stop:"},
        Label47{&GroupBox5, "Increment:"};
    // Elevation runs on past the zenith into the second quadrant, so 120 degrees means 60 degrees
    // above the opposite horizon (180 - 120). Code that treats 90 as the upper limit would lose
    // that half.
    plat::Edit ScanStartAng{&GroupBox5}, ScanStopAng{&GroupBox5}, ScanDelAng{&GroupBox5};
    plat::Label Label2{&GroupBox5, "Elevation Range: "},
        Label55{&GroupBox5, "0\xC2\xB0-90\xC2\xB0: main quadrant"},
        Label56{&GroupBox5, "90\xC2\xB0-180\xC2\xB0: second quadrant"};
    // By this rule an increment of 4.2 fits (7 steps of 0.6), while 4.0 does not.
    plat::Label ElevStepResLb{&GroupBox5, "(Multiple of 0.6 DEG)"};
    plat::GroupBox GroupBox11{&GroupBox26, "Azimuth"};
    plat::Label Label18{&GroupBox11, "Start:"}, Label19{&GroupBox11, "Stop:"},
        Label22{&GroupBox11, "Increment:"};
    // Here the suffix 2 means azimuth, while the same names without it are the elevation edits.
    // Mixing them up still compiles, since all six are of one type.
    plat::Edit ScanStartAng2{&GroupBox11}, ScanStopAng2{&GroupBox11}, ScanDelAng2{&GroupBox11};
    plat::Label Label57{&GroupBox11, "Azimuth Range: "},
        Label58{&GroupBox11, "0\xC2\xB0-360\xC2\xB0 (if Azi. Pos. inst.)"},
        Label67{&GroupBox11, "(Multiple of 0.1 DEG)"};
    plat::Label Label49{&GroupBox26, "Samples / Pos.:"};
    plat::Edit SamplesAtAngle{&GroupBox26, " 1 "};
    plat::CheckBox NoiseSourceEnable{&GroupBox26, "Turn on Noise Source"};
    plat::GroupBox GroupBox31{&GroupBox26, "2D Scans"};
    // The member name says 3D, but the box switches the 2D scans of its group, so search for both
    // terms when changing this feature.
    plat::CheckBox Scan3D{&GroupBox31, "Enable"};
    plat::CheckBox Multi90{&GroupBox31, "Multiple 90\xC2\xB0 Samples"};
    plat::GroupBox GroupBox27{&GeneralScanGB, "Frames"};
    plat::ListBox FrameLB{&GroupBox27};
    plat::Label Label52{&GroupBox27, "Start Scan:"}, Label53{&GroupBox27, "Stop Scan:"};
    // Both boxes offer scans as the first and last one of a frame, so they have to be refilled
    // along with ScanLB when the scan table changes.
    plat::ListBox StartScanLB{&GroupBox27}, StopScanLB{&GroupBox27};
    plat::GroupBox GroupBox24{&GroupBox27, "Repetitions"};
    plat::Label FrameRepCountLb{&GroupBox24, "#:"};
    plat::Edit Repetitions{&GroupBox24, " 1 "};
    // One trigger for every frame's repetitions: the pause before each one.
    plat::GroupBox GroupBox36{&GroupBox27, "Blank Period"};
    plat::CheckBox RepTrig{&GroupBox36, "Triggered"};
    plat::Label Label34{&GroupBox36, "Trigger Period:"};
    plat::ComboBox RepTrigPeriod{&GroupBox36};
    plat::Button AddFrameBut{&GroupBox27, "&Add"}, InsFrameBut{&GroupBox27, "&Insert"},
        EditFrameBut{&GroupBox27, "&Overwrite"}, DelFrameBut{&GroupBox27, "&Delete"};
    plat::GroupBox SatTrackGB{&Scanning, "Satellite Tracking"};
    plat::Button DefTrackingDetails{&SatTrackGB, "D&efine Details"};
    plat::Button BitBtn2{&SatTrackGB, "Help"};
    plat::GroupBox AstroGB{&Scanning, "Tracking of Astronomical Objects"};
    plat::Label Label1{&AstroGB, "Object:"};
    // The item index itself identifies the object, so the list must be neither sorted nor extended
    // in the middle: every later index would then name a different object.
    plat::ComboBox ScanObject{&AstroGB};
    // The design's items of the object list, "Sun" to "Fixed Star": the item index is the object.
    static const std::vector<std::string>& Scan_Object_Items();
    plat::Label Label39{&AstroGB, "Right Ascension:"};
    plat::Edit AstroRA{&AstroGB, "100.00\xC2\xB0"};
    // The same right ascension as AstroRA in hours, minutes and seconds, and both forms have to
    // agree. One hour is 15 degrees and one minute a quarter of a degree: 6h gives 90, 40' gives
    // 10, together the 100.00 of the initial text.
    plat::Edit RAh{&AstroGB, "6h"}, RAm{&AstroGB, "40'"}, RAs{&AstroGB, "0.0\""};
    plat::Label Label40{&AstroGB, "Declination:"};
    plat::Edit AstroDecl{&AstroGB, "50.00\xC2\xB0"};
    // The same declination as AstroDecl, divided by 60 at each step: 50 + 0/60 + 0/3600 = 50.00. A
    // new initial value has to be entered in both forms.
    plat::Edit DECd{&AstroGB, "50\xC2\xB0"}, DECm{&AstroGB, "0'"}, DECs{&AstroGB, "0.0\""};
    plat::Label Label68{&AstroGB, "Lowest Elevation to Start Scan:"};
    plat::Edit LowElevStartAng{&AstroGB, "10.0\xC2\xB0"};
    plat::CheckBox StartByElev{&AstroGB, "Trigger Start by Elevation"};
    plat::Label Label71{&AstroGB, "Lowest Elevation to Stop Scan:"};
    plat::Edit LowElevStopAng{&AstroGB, "10.0\xC2\xB0"};
    plat::CheckBox StopByElev{&AstroGB, "Trigger Stop by Elevation"};
    plat::Label Label72{&AstroGB, "Cal. Interval:"};
    plat::ComboBox TrackCalInt{&AstroGB};
    plat::CheckBox OnOffSwitching{&AstroGB, "ON / OFF Switching"};
    plat::Label Label73{&AstroGB, "Offset Ang.:"};
    plat::Edit OnOffOffset{&AstroGB, "5.0\xC2\xB0"};
    plat::Button BitBtn8{&AstroGB, "Help"};
    plat::Button BitBtn1{&Scanning, "Help"};

    // ---- "Timing + ..."
    plat::TabSheet General{&MeasPages, "Timing + ..."};
    plat::GroupBox TimeRefGB{&General, "Time Reference"};
    plat::RadioButton UTCRB{&TimeRefGB, "UTC"};
    plat::RadioButton LocalTimeRB{&TimeRefGB, "Local Time"};
    plat::Label LocalTimeShift{&TimeRefGB, "Local Time Shift [h]:"};
    plat::ComboBox MDefTimeRef{&TimeRefGB};
    plat::GroupBox StartGB{&General, "Measurement Start Time"};
    plat::RadioButton StartTimeImmRB{&StartGB, "Immediately"};
    plat::RadioButton StartTimeTriggerRB{&StartGB, "Triggered"};
    // StartDate and StartTime are only captions. The moment the user types is in EditStartDate and
    // EditStartTime.
    plat::Label StartDate{&StartGB, "Start Date:"}, StartDateMask{&StartGB, "(DD|MM|YY)"};
    plat::Edit EditStartDate{&StartGB};
    plat::Label StartTime{&StartGB, "Start Time:"}, StartTimeMask{&StartGB, "(HH|MM|SS)"};
    plat::Edit EditStartTime{&StartGB};
    plat::CheckBox IgnoreDate{&StartGB, "Ignore Date"}, IgnoreHour{&StartGB, "Ignore Hour"};
    plat::CheckBox RasterCB{&StartGB, "Raster:"};
    plat::ComboBox RasterPeriod{&StartGB};
    plat::GroupBox TerminationGB{&General, "Termination"};
    plat::Label TermNote{&TerminationGB, "(all scans are limited!)"};
    // This pair chooses the mode, and each mode has its own group box below. The choice between
    // duration and stop date is a second, separate pair inside LimitedGB and has a meaning for
    // LIMITED only.
    plat::RadioButton TermLimit{&TerminationGB, "LIMITED"};
    plat::RadioButton TermUnlimit{&TerminationGB, "UNLIMITED"};
    plat::GroupBox UnlimitedGB{&TerminationGB, "UNLIMITED-Mode"};
    plat::Label NewFNLB{&UnlimitedGB, "Filename Interval:"};
    plat::ComboBox NewFNCB{&UnlimitedGB};
    plat::Label FNConvLB{&UnlimitedGB, "Name convention:"};
    plat::ComboBox FNConvCB{&UnlimitedGB};
    plat::GroupBox LimitedGB{&TerminationGB, "LIMITED-Mode"};
    plat::RadioButton StopDur{&LimitedGB, "Stop by Duration"};
    plat::RadioButton StopTimeDate{&LimitedGB, "Stop by Time/Date"};
    plat::Label DurSecLB2{&LimitedGB, "Seconds:"};
    // The initial 10000 seconds lie within the maximum of 20000 that the next label states. That
    // label is plain text, so a changed limit must be changed there as well as where the input is
    // checked.
    plat::Edit Duration{&LimitedGB, "     10000"};
    plat::Label Label5{&LimitedGB, "(20000 max.)"};
    plat::Label Label65{&LimitedGB, "For scanning, 'Number of Seconds' and "};
    plat::Label Label66{&LimitedGB, "'Stop Date/Time' are ignored!"};
    plat::Label Label16{&LimitedGB, "Filename:"};
    plat::Edit MeasFn{&LimitedGB, "FileName"};
    plat::Label StopDateLB{&LimitedGB, "Stop Date:"}, StopDateMask{&LimitedGB, "(DD|MM|YY)"};
    // Easily confused with StopDateMask: MaskStopDate is the edit with the user's input,
    // StopDateMask the label that shows the format. MaskStopTime and StopTimeMask differ in the
    // same way.
    plat::Edit MaskStopDate{&LimitedGB};
    plat::Label StopTimeLB{&LimitedGB, "Stop Time:"}, StopTimeMask{&LimitedGB, "(HH|MM|SS)"};
    plat::Edit MaskStopTime{&LimitedGB};
    // The suffix Term marks the termination counterparts of IgnoreDate, IgnoreHour, RasterCB and
    // RasterPeriod in the start group. A change to one set usually concerns the other too.
    plat::CheckBox IgnoreDateTerm{&LimitedGB, "Ignore Date"}, IgnoreHourTerm{&LimitedGB, "Ignore Hour"};
    plat::CheckBox RasterCBTerm{&LimitedGB, "Raster:"};
    plat::ComboBox RasterPeriodTerm{&LimitedGB};
    plat::GroupBox SelfSustainGB{&General, "Self-Sustaining Rad. Operation"};
    plat::CheckBox FileBackup{&SelfSustainGB, "Enable File Backup"};
    plat::CheckBox RunNoHost{&SelfSustainGB, "Run Rad. Without Host"};
    plat::GroupBox QualityGB{&General, "Level 2 Data Quality"};
    plat::CheckBox EnaQualCheck{&QualityGB, "Enable Quality Checking"};
    plat::RadioButton FlagQuality{&QualityGB, "Flag Data Quality (Level 2)"};
    plat::RadioButton RemMedLowQual{&QualityGB, "Remove Medium / Low Q."};
    plat::RadioButton RemLowQual{&QualityGB, "Remove Low Quality"};
    plat::CheckBox RemInterference{&QualityGB, "Remove Interferences "};
    plat::GroupBox SmoothingGB{&General, "Data Smoothing"};
    plat::CheckBox SmoothTS{&SmoothingGB, "Temperature Sensor"}, SmoothHS{&SmoothingGB, "Humidity Sensor"};
    plat::GroupBox BlowerGB{&General, "Dew Blower Heater"};
    plat::Label Label77{&BlowerGB, "Humidity Threshold:"};
    plat::ComboBox HumidThresh{&BlowerGB};
    plat::CheckBox BlowerAlways{&BlowerGB, "Always turned on "};
    plat::GroupBox SunGB{&General, "Sun Treatment in Scans"};
    plat::CheckBox AvoidSun{&SunGB, "Avoid Sun in Scans"};
    plat::Label Label33{&SunGB, "only usefull with Azimuth opt."},
        Label35{&SunGB, "and after north alignment"};
    plat::Button BitBtn6{&General, "Help"};

    // ---- "MDF + MBF Storage"
    plat::TabSheet BatFiles{&MeasPages, "MDF + MBF Storage"};
    plat::GroupBox MDFStorageGB{&BatFiles, "MDF Storage"};
    plat::Button DefLoadBut{&MDFStorageGB, "Load Parameter F&ile (MDF)"};
    plat::Button DefStoreBut{&MDFStorageGB, "Store Para&meter File (MDF)"};
    plat::Button Button2{&MDFStorageGB, "Store MDF (ASCII Version)"};
    plat::Label Label8{&MDFStorageGB, "MDF Name:"};
    plat::Panel MDFFile{&MDFStorageGB};
    plat::Button BitBtn7{&MDFStorageGB, "Help"};
    plat::GroupBox BatchGB{&BatFiles, "Batch File Contents"};
    plat::DriveComboBox BatchDriveCB{&BatFiles};
    plat::DirectoryListBox BatchDirLB{&BatFiles};
    plat::Label DirLabel{&BatFiles};
    plat::FilterComboBox BatchFilterCB{&BatFiles};
    // The files of the chosen directory, from which items are dragged. The batch itself is
    // BatchFileLB2.
    plat::FileListBox BatchFileLB{&BatFiles};
    plat::Label BatchListLb{&BatchGB, "MDF List (100 MDFs max.):"};
    plat::Label Label15{&BatchGB, "Please Drag and Drop Items to the MDF List!"};
    plat::ListBox BatchFileLB2{&BatchGB};
    plat::ListBox InvisibleLB{&BatchGB};
    plat::Image Trash{&BatchGB};
    // Only a caption. It differs from the file list BatchFileLB by the case of one letter, which
    // C++ treats as a separate name.
    plat::Label BatchFileLb{&BatchGB, "Batch File:"};
    plat::Panel BatchFileName{&BatchGB};
    plat::Label BatchRepLb{&BatchGB, "Batch Repetition:"};
    plat::Edit BatchRepFac{&BatchGB, "       1"};
    plat::Button SaveBatchFileBut{&BatchGB, "&Save Batch File"};
    plat::Button LoadBatchFileBut{&BatchGB, "&Load Batch File"};
    // Unlike the controls, the dialogs and actions take no parent, so their place among the
    // members is not bound to a group box.
    plat::OpenDialog OpenMDF, OpenBatch;
    plat::SaveDialog SaveMDF, SaveBatch;

    // ---- Actions that other windows and the buttons execute
    plat::Action LoadMDFFile, StoreMDFFile, StoreMDFASCFile, LoadMBFFile, StoreMBFFile, BatchReps;
    // The actions follow the order of the retrieval rows, but their names do not always match the
    // row ids: the sixth is TPC here and Row_TPT there. Take the name from the row's actionName
    // instead of building it from the id.
    plat::Action SPCRetShow, LWPRetShow, IWVRetShow, ATNRetShow, HPCRetShow, TPCRetShow, TPBRetShow,
        TMRRetShow;
    plat::Action ViaTmrRet;

    // ---- State beside the controls
    // Remembered item indexes of the retrieval lists: [0] SPC, [1] LWP, [2] IWV, [3] attenuation,
    // [4] humidity profile, [5] tropospheric and [6] boundary-layer temperature profile, [7] TMR;
    // [8] and [9] spare. -1: no selection.
    std::array<std::int32_t, 10> RetrievalSelection{};
    std::int32_t ATNRetrievalsFound = 0;
    // Control tables indexed [receiver 0..1][slot 0..1].
    plat::CheckBox* ReceiverBandChecks[2][2]{};
    // The braces set the entries of all three tables to null, so nothing may be reached through
    // them before they are filled. The receiver comes first here but last in SKT_Thresholds: slot
    // 1 of the first receiver is [0][1] in these tables and [1][type][0] there.
    plat::Label* ReceiverIDLabels[2][2]{};
    plat::CheckBox* NoiseCalReceiverChecks[2][2]{};
    // Names as plain strings beside the panels MDFFile and BatchFileName that display them.
    std::string Current_MDF_Name, Current_MBF_Name;

    // The tables below have this fixed size and no bounds check of their own, so adding or
    // inserting requires ScanCount < MaxScans. With 100 scans the last valid index is 99, and
    // index 100 would write into the neighbouring member.
    static constexpr int MaxScans = 100;
    static constexpr int MaxFrames = 100;
    // The number of entries in use: only the indexes 0 to ScanCount - 1 hold scans. The entries
    // behind them may be left over from deleted scans and must not be read as such.
    std::int32_t ScanCount = 0;
    // Counts the used entries of the three frame tables in the same way, independently of
    // ScanCount.
    std::int32_t FrameCount = 0;
    // Scan i is spread over seven parallel arrays, these six and ScanSamples, so an insert, delete
    // or overwrite has to treat all seven alike or a scan ends up with another one's values. Most
    // decimal steps, such as 0.6, have no exact float form, so a test for a multiple must round
    // instead of comparing for equality.
    float ScanElevStart[MaxScans]{}, ScanElevStop[MaxScans]{}, ScanElevIncr[MaxScans]{};
    float ScanAziStart[MaxScans]{}, ScanAziStop[MaxScans]{}, ScanAziIncr[MaxScans]{};
    std::int32_t ScanSamples[MaxScans]{};
    // A frame refers to its scans by number and holds no copy of them. Inserting or deleting a
    // scan shifts the numbers behind it, so the start and stop entries must be considered with
    // every such change.
    std::int32_t FrameStartScan[MaxFrames]{}, FrameStopScan[MaxFrames]{}, FrameRepetitions[MaxFrames]{};

    // Sky-tipping quality thresholds [slot][type: 0 zenith, 1 bilateral, 2 CHI^2, 3 correlation]
    // [receiver], and the type shown in the four threshold edits.
    float SKT_Thresholds[2][4][2]{};
    // Serves as the middle index of SKT_Thresholds and must therefore stay within 0 to 3.
    std::int32_t SKT_Threshold_Type = 0;

    // Batch editor: where the running drag started (1 file list, 2 batch list).
    std::int32_t Drag_Source_Kind = 0;

    // ---- Form as a whole
    void FormShow();
    void assign_Receiver_Controls();
    void refresh_Controls();
    void adapt_to_configuration();
    // The row ids are the indexes of RetrievalSelection, so the eight rows use [0] to [7] of its
    // ten entries. The array starts with zeros, which mean the first item and not "no selection".
    void remember_Retrieval_Selection();
    // An index names a retrieval only by its place. It selects the same one again only while the
    // list holds the same items in the same order, which matters after the lists are refilled.
    void restore_Retrieval_Selection();
    // Neither checks nor stores anything: the definition lives in the controls, so closing the
    // window loses nothing and there is no step to confirm it.
    void DefOKButClick() { Close(); }
    // The first parameter is a number in spite of its name; only the topic is passed as text.
    void Show_Help(int captionText, const char* topic);

    // ---- Value functions: the leading number of a text (0 when it does not start with one).
    static long double get_Edit_Float(const plat::Edit& edit);
    // Units behind the number do not disturb the result: "6h" gives 6 and "40'" gives 40. A result
    // of 0 is ambiguous, since a typed 0 and a text without a leading number look the same, so a
    // caller that must tell them apart has to look at the text.
    static int get_Edit_Int(const plat::Edit& edit);
    // The result is a number read from text, not the index of the selected item, so rewording the
    // items can change what is read.
    static int get_ComboBox_Value(const plat::ComboBox& box);
    static int get_ComboBox_Item_Value(const plat::ComboBox& box, int index);

    // ---- Products, integration times and storage options
    void IntTPBChange();
    void IntBLBChange();
    void IntSPCChange();
    void IntBRTChange();
    void BLBCBClick();
    void TPBCBClick();
    void FileBackupClick();
    void RunNoHostClick();
    void NewFNCBChange();
    void FNConvCBChange();
    void replace_Filename_Underscores();
    void SpecifyButClick();

    // ---- Retrieval lists
    void Refill_Retrieval_Lists();
    // Expects a Retrieval_Row_Id from 0 to 7. Row_Count is the number of rows and not a row
    // itself.
    void Show_Retrieval(int row);  // the display action of a retrieval list
    static bool has_letters(const std::string& text);
    void ViaTmrRetExecute();
    void DefineRetClick();

    // ---- Timing
    void TimeRefLocExecute();
    void TimeRefUTCExecute();
    void StartTimeTrigImmExecute();
    void StartTimeTriggeredExecute();
    void TerminationLimitedExecute();
    void TerminationUnlimitedExecute();
    void StopByDurationExecute();
    void StopByTimeDateExecute();
    void DurationExit();
    // The key is passed by reference, so the handler can replace it and the caller goes on with
    // the changed character.
    void DurationKeyPress(char& key);

    // ---- Sky tipping and standard calibrations
    void AddSKTAngleExecute();
    void DelSKTAngleExecute();
    void Show_Threshold_Type(int type);
    // Receives no type, so the type has to come from SKT_Threshold_Type. That member must still
    // hold the type under which the edit was filled; if it is switched first, the value lands
    // under the wrong type.
    void Store_Threshold(plat::Edit& edit, int slot, int receiver);
    void SKDAzimuthExit();
    void SKDAvDepthExit();
    void SkyDipEnaMAClick();
    void SKDDefaultClick();
    void StdCalDefaultClick();
    // Takes the type along with the value because the text depends on both. As a static method it
    // cannot consult SKT_Threshold_Type, so it can also format a type that is not on display.
    static std::string Threshold_Text(int type, float value);
    // The text becomes the sort key of the angle list, so it needs the same format and width as
    // the items already there.
    void Add_Tipping_Angle_Item(const std::string& text);

    // ---- Scans and frames
    void AddScanExecute();
    // An insert needs a free entry and has to move the later ones from the end backwards: with 5
    // scans and a new one at index 2, first 4 goes to 5, then 3 to 4, then 2 to 3. Going forwards
    // would overwrite entries not yet moved.
    void InsertScanExecute();
    void OverwScanExecute();
    void DeleteScanExecute();
    void ClickScansExecute();
    void AddFrameExecute();
    void InsertFrameExecute();
    void OverwFrameExecute();
    void DeleteFrameExecute();
    void ClickFramesExecute();
    // The tables are the data and the list boxes only show them, so a change to the scan arrays or
    // ScanCount becomes visible after the lists are rebuilt.
    void Rebuild_Scan_Lists();
    void Rebuild_Frame_List();
    void Fit_2D_Geometry(bool adding);
    // The edit comes in by non-const reference, so one method serves all angle edits and can
    // rewrite the text it checks.
    void Check_Angle_Edit(plat::Edit& edit, bool enter);

    // ---- Scan modes and tracking
    void enable_Scan_Controls(int mode);
    void ConstAngExecute();
    void GeneralScanExecute();
    void SatTrackingExecute();
    void AstroTrackingExecute();
    // Goes with the note in the termination group that all scans are limited: UNLIMITED is no
    // valid choice for a scanning measurement.
    void Force_Limited_Termination();
    // In this direction the degrees are divided by 15: 187.5 degrees give 12.5 hours, that is 12h
    // 30' 0.0". The three part checks below go the other way.
    void check_RA();
    // 12.51 degrees are 12 degrees 30' 36.0", since 0.51 * 60 = 30.6 and 0.6 * 60 = 36. A step of
    // 0.01 degrees is thus 36 seconds of arc, so seconds typed in the parts cannot be recovered
    // from a text with two decimals.
    void check_Decl();
    void check_RA_Hours();
    void check_RA_Minutes();
    void check_RA_Seconds();
    void check_Decl_Degrees();
    void check_Decl_Minutes();
    void check_Decl_Seconds();
    void DefTrackingDetailsClick();

    // ---- Definition file
    void store_MDF(const std::string& path);
    // 0 loaded; -1 missing; the file's first value when it is not the format code; MDF_Damaged
    // when the file is short or holds counts or lengths the window cannot take. Only 0 changes
    // the window.
    int load_MDF(const std::string& path);
    // The smallest 32-bit value keeps this code away from 0, from -1 and from ordinary first
    // values of a foreign file, which load_MDF returns as they are. A caller should take 0 alone
    // as success and use the other values only to choose a message.
    static constexpr int MDF_Damaged = INT32_MIN;
    void LoadMDFFileExecute();
    void StoreMDFFileExecute();
    // The definition the window shows, and the window set to a definition.
    MDF_Record Collect_Record() const;
    // The counterpart of Collect_Record. A new setting has to be added to both, otherwise it is
    // lost when a definition is stored and loaded again. MDF_Record is only forward declared here,
    // so code that calls either method must include its full definition.
    void Apply_Record(const MDF_Record& r);
    void Apply_Geometry(const MDF_Record& r);
    void Apply_Calibrations(const MDF_Record& r);

    // ---- Readable dump
    void store_MDF_ASCII(const std::string& path);
    void StoreMDFASCFileExecute();

    // ---- Batch editor
    void store_Batch(const std::string& name);
    int load_Batch(const std::string& name);
    bool check_for_MDF_file(const std::string& name);
    void LoadMBFFileExecute();
    void StoreMBFFileExecute();
    void BatchRepsExecute();
    void StartDragFromSource();
    // A drag from the batch list itself, kind 2 in Drag_Source_Kind. The kind has to be set when
    // the drag starts, because the later drag methods receive only the source control.
    void StartDragMDFList();
    bool DragOverSource(plat::Control* source);
    bool DragOverDestination(plat::Control* source);
    bool DragOverTrash(plat::Control* source);
    // Of the two drop methods only this one gets a position, since the place within the batch list
    // matters here. For the trash the source is enough.
    void DropOnDestination(plat::Control* source, int x, int y);
    void DropOnTrash(plat::Control* source);

    // Index the result with Retrieval_Row_Id. The reference is const, but the pointers in a row
    // lead to modifiable controls, so callers can still change the window through it.
    const std::array<Retrieval_Row, Row_Count>& Retrieval_Rows() const { return rows_; }
    // Has to cope with a row without an integration time list, as TMR is passed in the same form
    // as the others.
    void Enable_Row(const Retrieval_Row& r, bool on);
    // Start and stop edits two and four hours after a moment (seconds since 2001).
    void Set_Default_Start_Stop(std::int32_t nowSec2001);

  private:
    void Set_Spectrum_Row(bool offered, bool withList);
    // The braces make every pointer and name null at first, so the rows may be used only after
    // they have been filled with the addresses of the controls.
    std::array<Retrieval_Row, Row_Count> rows_{};
    void Build_Item_Lists();
    void Connect_Handlers();
    void Set_Creation_Defaults();
    void Place_Controls();
    void Place_Product_Rows();
    void Place_Scanning_Tab();
    void Place_Scan_List();
    void Place_Frame_List();
};

// Only a declaration: it neither reserves storage nor creates the window. Code that goes through
// this pointer depends on the form having been created before.
extern TMeasDef* MeasDef;
