/*
 * Builds the measurement definition window, fills its lists, sets its defaults and lays out its
 * tabs in fixed pixels. The constructor fills the lists before it applies the defaults, because
 * the defaults are chosen by list index. On each showing, refresh_Controls first enables the
 * product controls, then lets adapt_to_configuration withdraw what the radiometer in RAD does not
 * offer and refill the retrieval lists, and then restores the remembered selections. The same
 * adapt and restore pair runs when the configuration file has been read. The value functions turn
 * the texts of edits and list items, units included, back into numbers.
 */
#include "measdef/TMeasDef.h"

#include <cstdlib>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "base/TextFormat.h"
#include "files/ConfigurationFields.h"
#include "link/Radiometer.h"
#include "measdef/MeasDefPictures.h"
#include "platform/Clock.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"

// The configuration bindings below name this variable, not the window it points to at that moment,
// so they can be set up from within the constructor. The finish callback tests it for null.
TMeasDef* MeasDef = nullptr;

namespace {

// The number has to lead the text: Leading_Int skips the blanks, reads the digits and stops at the
// unit.
std::vector<std::string> Seconds_Items(std::initializer_list<int> seconds) {
    std::vector<std::string> items;
    for (int s : seconds) items.push_back(Sprintf("%9d sec     ", s));
    return items;
}

// Places controls from left to right in rows of a fixed height inside a parent's client area.
class Flow {
  public:
    // right_ is an absolute coordinate: a flow from 8 with a width of 390 may fill up to 398.
    // Positions are relative to the parent of the controls, so each group box needs its own Flow.
    Flow(int left, int top, int width) : left_(left), x_(left), y_(top), right_(left + width) {}
    Flow& Put(plat::Control& c, int w, int h = 21) {
        // Wraps when the control would pass the right edge; one that ends exactly on it still
        // fits. The second condition keeps a control wider than the whole row from wrapping out of
        // an empty row and leaving a gap.
        if (x_ + w > right_ && x_ > left_) Break();
        c.SetBounds(x_, y_, w, h);
        x_ += w + 6;
        // The tallest control sets the row height. It starts at 21, so a row of labels 16 high
        // still takes 21.
        rowH_ = std::max(rowH_, h);
        return *this;
    }
    Flow& Break() {
        x_ = left_;
        y_ += rowH_ + 4;
        rowH_ = 21;
        return *this;
    }
    // The top of whatever follows the current row. A single row from 4 gives 4 + 21 + 4 = 29.
    int Bottom() const { return y_ + rowH_ + 4; }

  private:
    int left_, x_, y_, right_, rowH_ = 21;
};

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<MeasDef, &TMeasDef::NoDayCal>(Config_Id::MeasDef_NoDayCal),
        Config_Member<MeasDef, &TMeasDef::RetrievalSelection>(Config_Id::MeasDef_RetrievalSelection),
    });
    // The definition follows the radiometer model and retrievals just read.
    Bind_Configuration_Finish(Config_Finish::MeasurementDefinition, [] {
        if (!MeasDef) return;
        // The order matters: adapting refills the retrieval lists, and a selection can only be
        // restored into a list that already holds its items.
        MeasDef->adapt_to_configuration();
        MeasDef->restore_Retrieval_Selection();
    });
}

}  // namespace

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid. ScanObject shows it in this order, and its item index is an index into this list.
const std::vector<std::string>& TMeasDef::Scan_Object_Items() {
    static const std::vector<std::string> items = {"    Sun",  "   Moon",    " Mercury", "  Venus",
                                                   "   Mars",  "  Jupiter",  "  Saturn", "  Uranus",
                                                   " Neptune", " Fixed Star"};
    return items;
}

TMeasDef::TMeasDef() {
    Use_Definition_Retrievals(this);
    Bind_Configuration_Settings();
    SetCaption("Definition of Measurement and Calibration Parameters");
    SetClientSize(692, 594);
    // RetrievalSelection is indexed by the position of a row and is kept in the configuration
    // file. Reordering the rows would therefore give stored selections to other products. The TMR
    // row has no integration list, which is why Enable_Row tests that pointer.
    rows_ = {{{&SPCCB, &SPCRetCB, &Image8, &IntSPC, "SPC/", "SPC_", "SPCRetShowExecute"},
              {&LWPCB, &LWPRetCB, &Image1, &IntLWP, "LWP/", "LWP_", "LWPRetShowExecute"},
              {&IWVCB, &IWVRetCB, &Image2, &IntIWV, "IWV/", "IWV_", "IWVRetShowExecute"},
              {&AttenCB, &AttenRetCB, &Image3, &IntAtten, "ATTENUATION/", "ATN_", "ATNRetShowExecute"},
              {&HumCB, &HumidityRetCB, &Image4, &IntHum, "HPROFILE/", "HPT_", "HPCRetShowExecute"},
              {&TPTCB, &TempTProfRetCB, &Image5, &IntTPT, "TPROFILE_TROP/", "TPT_", "TPCRetShowExecute"},
              {&TPBCB, &TempBProfRetCB, &Image6, &IntTPB, "TPROFILE_BL/", "TPB_", "TPBRetShowExecute"},
              {&TmrCB, &TmrRetCB, &Image7, nullptr, "TMR/", "TMR_", "TMRRetShowExecute"}}};
    Build_Item_Lists();
    Connect_Handlers();
    Place_Controls();
    InvisibleLB.SetVisible(false);
    DirLabel.SetCaption(BatchDirLB.Directory());
    F1SlaveCb.SetVisible(false);
    F2SlaveCb.SetVisible(false);
    // These keep the states Build_Item_Lists has just given them: the six check boxes and
    // AppendHistRB are checked.
    for (plat::Control* c :
         {static_cast<plat::Control*>(&RecordCHICB), static_cast<plat::Control*>(&RecordZenithCB),
          static_cast<plat::Control*>(&RecordCorrCB), static_cast<plat::Control*>(&FailedCalibCB),
          static_cast<plat::Control*>(&AppendHistRB), static_cast<plat::Control*>(&ReplaceHistRB),
          static_cast<plat::Control*>(&RelCalLog), static_cast<plat::Control*>(&NoiseCalLog)})
        c->SetEnabled(false);
    // The translations name these two groups so.
    HistoryGB.SetName("GroupBox4");
    OthersLb.SetName("Label27");
    ThresholdGB.SetName("GroupBox6");
    // Comes last, since it selects items by index in lists filled above and replaces several of
    // the states set there.
    Set_Creation_Defaults();
}

// ---- Item lists and resource states

void TMeasDef::Build_Item_Lists() {
    // The defaults elsewhere are plain indices into these lists. Inserting or removing a time
    // shifts them, so the indices in Set_Creation_Defaults have to be changed along with the
    // items.
    const auto shortList = Seconds_Items({1, 2, 5, 10, 15, 20, 30, 60});
    for (plat::ComboBox* c : {&IntBRT, &IntSPC, &IntLWP, &IntAtten, &IntIRR, &IntMeteo, &IntHKD})
        c->SetItems(shortList);
    IntIWV.SetItems(Seconds_Items({1, 2, 5, 10, 15, 20, 30, 60, 120, 300, 600}));
    IntHum.SetItems(Seconds_Items({1, 2, 5, 10, 20, 30, 60, 120, 200, 300, 600}));
    // Copied from IntHum, so the same index means the same time in both lists.
    IntTPT.SetItems(IntHum.Items());
    IntTPB.SetItems(Seconds_Items({20, 30, 50, 100, 150, 200, 300, 600}));
    IntBLB.SetItems(IntTPB.Items());

    // This entry has no leading number, so the value functions read it as 0, which sets it apart
    // from the periods in seconds.
    std::vector<std::string> rep{"CONTINUOUS"};
    for (int s : {300, 400, 500, 600, 900, 1200, 1800, 3600}) rep.push_back(Sprintf("%8d sec", s));
    DefMeasTPBLRep.SetItems(rep);

    // Minutes and hours are mixed, so the leading number alone does not give the period: it is 1
    // for "1 Hour" but 5 for "5 Minutes". The index is what tells the entries apart.
    SkyDipPeriodMA.SetItems({"      5 Minutes", "     10 Minutes", "     20 Minutes", "     30 Minutes",
                             "        1 Hour", "       2 Hours ", "       6 Hours", "      12 Hours",
                             "      24 Hours "});
    std::vector<std::string> per;
    for (int m : {1, 2, 3, 5, 10, 15, 20, 30, 60, 120, 240}) per.push_back(Sprintf("%5d Min.", m));
    StCalPerMaster.SetItems(per);
    per.clear();
    for (int m : {1, 2, 5, 10, 20, 30, 60, 120, 240, 360, 600}) per.push_back(Sprintf("%5d Min", m));
    StCalPerNoise.SetItems(per);
    per.clear();
    for (int s : {1, 2, 3, 4, 5, 8, 10, 15, 20, 25, 30, 40, 50, 60}) per.push_back(Sprintf("%4d sec", s));
    RelCalIntTime.SetItems(per);

    // Index 0 is no shift, 1 to 12 are +1 to +12 hours, and 13 to 24 run from -12 up to -1. Zero
    // comes first so that index 0 can serve as the default. Leading_Int reads the sign, so "+3 h"
    // gives 3 and "-12 h" gives -12.
    std::vector<std::string> shifts{"          0 h          "};
    for (int h = 1; h <= 12; ++h) shifts.push_back(Sprintf("          +%d h          ", h));
    for (int h = -12; h <= -1; ++h) shifts.push_back(Sprintf("          %d h          ", h));
    MDefTimeRef.SetItems(shifts);
    std::vector<std::string> raster;
    // Each period divides the hour evenly. Index 3, selected below for both boxes, is 5 minutes.
    for (int m : {1, 2, 4, 5, 6, 10, 12, 15, 20, 30}) raster.push_back(Sprintf("%5d min", m));
    RasterPeriod.SetItems(raster);
    RasterPeriodTerm.SetItems(raster);
    NewFNCB.SetItems({"      1 hour    ", "     2 hours", "     3 hours", "     4 hours", "     5 hours",
                      "     6 hours", "    12 hours"});
    FNConvCB.SetItems({"HH_DD_MM   ", "HH-DD-MM", "HH:DD:MM", "HH_MM_DD", "HH-MM-DD", "HH:MM:DD", "MM_DD_HH",
                       "MM-DD-HH", "MM:DD:HH", "YYMMDDHH", "YYHHDDMM", "YYHHMMDD", "HHDDMMYY", "HHMMDDYY"});
    std::vector<std::string> humid;
    // Ten steps of ten percent, so index i stands for (i + 1) * 10: the default index 6 is 70% RH.
    // The doubled percent sign in the format prints one.
    for (int p = 10; p <= 100; p += 10) humid.push_back(Sprintf("%7d%% RH", p));
    HumidThresh.SetItems(humid);

    RepTrigPeriod.SetItems({"    1 min    ", "    2 min     ", "    4 min     ", "    5 min     ",
                            "    6 min     ", "   10 min     ", "   12 min     ", "   15 min", "   20 min",
                            "   30 min     "});
    ScanObject.SetItems(Scan_Object_Items());
    TrackCalInt.SetItems({"  NEVER", "  10 min", "  20 min", "  30 min", "  60 min", " 120 min", " 180 min",
                          " 240 min", " 360 min"});
    MASktLB.SetItems({"  14.4\xC2\xB0", "  19.2\xC2\xB0", "  22.2\xC2\xB0", "  30.0\xC2\xB0",
                      "  40.2\xC2\xB0", "  90.0\xC2\xB0"});
    // Several scans or frames can be marked and deleted together. Code that needs a single entry
    // takes the first selected one.
    for (plat::ListBox* l : {&ScanLB, &FrameLB, &StartScanLB, &StopScanLB, &BatchFileLB2})
        l->SetMultiSelect(true);
    BatchFileLB.SetMultiSelect(true);
    // The browser controls are chained: the drive box drives the directory list, and the directory
    // list and the filter box drive the file list.
    BatchFilterCB.SetFilters({{"MDFs (*.MDF)", "*.MDF"}});
    BatchFilterCB.SetFileList(&BatchFileLB);
    BatchDirLB.SetFileList(&BatchFileLB);
    BatchDriveCB.SetDirList(&BatchDirLB);
    BatchFileLB.SetMask("*.MDF");
    Trash.SetHint("Drop MDFs here which you want to delete from list");
    Trash.SetShowHint(true);
    Trash.SetPicture(measdef_pictures::Waste_Bin(48, 48));
    OpenMDF.Title = "Open Measurement Definition File";
    OpenMDF.Filter = "Meas. Def. Files (*.MDF)|*.MDF";
    SaveBatch.Title = "Save Measurement Definition Batch File";
    OpenBatch.Title = "Load Measurement Definition Batch File";
    OpenBatch.Filter = "Meas. Def. Batch File (*.MBF)|*.MBF";

    // Resource states that creation does not set again.
    for (plat::CheckBox* c :
         {&BRTCB,        &BLBCB,          &IRRCB,        &LWPCB,         &IWVCB,         &ViaTmr,
          &HumCB,        &TPTCB,          &TPBCB,        &MeteoCB,       &HKDCB,         &F1MasterCb,
          &RecordCHICB,  &RecordZenithCB, &RecordCorrCB, &FailedCalibCB, &MAEnableCHICB, &MAEnableCorrCB,
          &SKDRainContr, &EnableRelCal,   &RelCalLog,    &NoiseCalLog,   &StartByElev,   &StopByElev,
          &SmoothTS,     &SmoothHS})
        c->SetChecked(true);
    // One button of each alternative, so that no group starts without a choice. The enabling
    // handlers called at the end of this function read these states.
    for (plat::RadioButton* r :
         {&PeriodAbsRB, &AppendHistRB, &RelCalTrigStart, &NoiseCalTrigStart, &MainQuad, &ConstAngRB, &UTCRB,
          &StartTimeImmRB, &TermUnlimit, &StopDur, &RemMedLowQual})
        r->SetChecked(true);
    // For some of these boxes this is a first value only: Set_Creation_Defaults later moves
    // SkyDipPeriodMA, StCalPerMaster, StCalPerNoise and RelCalIntTime to other entries. ScanObject
    // and TrackCalInt are not set there and stay on their first items, the Sun and "NEVER".
    for (plat::ComboBox* c : {&SkyDipPeriodMA, &StCalPerMaster, &StCalPerNoise, &RelCalIntTime, &MDefTimeRef,
                              &ScanObject, &TrackCalInt, &NewFNCB})
        c->SetItemIndex(0);
    RasterPeriod.SetItemIndex(3);
    RasterPeriodTerm.SetItemIndex(3);
    RepTrigPeriod.SetItemIndex(3);
    FNConvCB.SetItemIndex(9);
    for (plat::Control* c :
         {static_cast<plat::Control*>(&LocalTimeRB), static_cast<plat::Control*>(&LocalTimeShift),
          static_cast<plat::Control*>(&MDefTimeRef)})
        c->SetEnabled(false);
    // Called directly so that the enabled controls agree with the radio buttons set above. Both
    // handlers look at the buttons, so they must run after them.
    StartTimeTrigImmExecute();
    TerminationUnlimitedExecute();
}

void TMeasDef::FormCreate() {
    // Puts the defaults back as the constructor left them, which also empties the scan and frame
    // tables and forgets the retrieval selections.
    Set_Creation_Defaults();
}

void TMeasDef::Set_Creation_Defaults() {
    // -1 stands for no selection; restore_Retrieval_Selection passes over it.
    RetrievalSelection.fill(-1);
    IntSPC.SetItemIndex(0);
    IntLWP.SetItemIndex(0);
    IntIWV.SetItemIndex(0);
    IntAtten.SetItemIndex(0);
    IntHKD.SetItemIndex(0);
    IntBRT.SetItemIndex(0);
    // Index 6 is 60 seconds in both profile lists, and index 3 in the TPB and BLB lists is 100
    // seconds.
    IntHum.SetItemIndex(6);
    IntTPT.SetItemIndex(6);
    IntTPB.SetItemIndex(3);
    IntMeteo.SetItemIndex(0);
    IntIRR.SetItemIndex(0);
    IntBLB.SetItemIndex(3);
    MDefTimeRef.SetItemIndex(0);
    // Entry 5 is the period of 2 hours.
    SkyDipPeriodMA.SetItemIndex(5);
    SkyDipEnaMA.SetChecked(false);
    SKDAvEnable.SetChecked(false);

    const plat::DateTimeParts now = plat::Clock::UtcNow();
    // The conversion takes the year counted from 2000, while the way back in
    // Set_Default_Start_Stop yields the full year. That is why 2000 is subtracted on both sides.
    Set_Default_Start_Stop(
        TForm1::DateTime_to_Sec2001(now.Year - 2000, now.Month, now.Day, now.Hour, now.Minute, now.Second));

    HumidThresh.SetItemIndex(6);
    NewFNCB.SetItemIndex(0);
    FNConvCB.SetItemIndex(9);
    ScanStartAng.SetText(" 90.0\xC2\xB0");
    ScanStopAng.SetText(" 45.0\xC2\xB0");
    ScanDelAng.SetText(" 2.4\xC2\xB0");
    for (plat::Edit* e : {&ScanStartAng2, &ScanStopAng2, &ScanDelAng2}) e->SetText(" 0.0\xC2\xB0");
    SamplesAtAngle.SetText(" 1 ");
    Repetitions.SetText(" 1 ");
    // In their own lists these indices mean 10 seconds for RelCalIntTime, 5 minutes for
    // StCalPerMaster and 30 minutes for StCalPerNoise.
    RelCalIntTime.SetItemIndex(6);
    StCalPerMaster.SetItemIndex(3);
    StCalPerNoise.SetItemIndex(5);
    RepTrigPeriod.SetItemIndex(3);
    RasterPeriod.SetItemIndex(3);

    for (plat::CheckBox* c :
         {&EnableNoiseCal, &HumProfCB_M, &HumProfCB_S, &TempProfCB_M, &TempProfCB_S, &DetVoltCB})
        c->SetChecked(false);
    NoiseCalTrigStart.SetChecked(true);
    EnableRelCal.SetChecked(true);
    RelCalTrigStart.SetChecked(true);
    for (plat::CheckBox* c : {&BRTCB, &BLBCB, &LWPCB, &IWVCB, &HumCB, &TPTCB, &TPBCB, &MeteoCB, &HKDCB})
        c->SetChecked(true);
    // Index 6 is 1200 seconds, since "CONTINUOUS" takes index 0.
    DefMeasTPBLRep.SetItemIndex(6);
    AttenCB.SetChecked(true);
    ViaTmr.SetChecked(true);
    // Build_Item_Lists checks this box; the default turns it off again.
    IRRCB.SetChecked(false);
    RemMedLowQual.SetChecked(true);
    RemInterference.SetChecked(false);

    // One value for each of the four threshold types, written to both entries of that type in each
    // slot.
    static const float defaults[4] = {80.0f, 4.0f, 0.1f, 0.9999f};
    for (auto& slot : SKT_Thresholds)
        for (int t = 0; t < 4; ++t) slot[t][0] = slot[t][1] = defaults[t];
    // Only the counts are reset. Table rows at or above the count may hold old values, so code
    // must not read past it.
    ScanCount = 0;
    FrameCount = 0;
    SKT_Threshold_Type = 0;
    ATNRetrievalsFound = 0;
    assign_Receiver_Controls();
}

void TMeasDef::Set_Default_Start_Stop(std::int32_t nowSec2001) {
    // Writes the date as day, month and two-digit year and the time as hours, minutes and seconds,
    // six digits each without separators.
    auto write = [](plat::Edit& date, plat::Edit& time, std::int32_t s) {
        int y, mo, d, h, mi, se;
        TForm1::Sec2001_to_DateTime(s, y, mo, d, h, mi, se);
        date.SetText(Sprintf("%02d%02d%02d", d, mo, y - 2000));
        time.SetText(Sprintf("%02d%02d%02d", h, mi, se));
    };
    // Start is two hours ahead and stop four, so the default run lasts two hours. Adding in
    // seconds carries over midnight and the end of a year: on 31 December 2024 at 23:00 the start
    // becomes 010125 010000 and the stop 010125 030000.
    write(EditStartDate, EditStartTime, nowSec2001 + 7200);
    write(MaskStopDate, MaskStopTime, nowSec2001 + 14400);
}

// Lets code reach the controls by index in place of by name. In each table the second index is 0
// for the master and 1 for the slave; in the noise calibration table the first index is 0 for the
// humidity and 1 for the temperature profiler boxes. The pointers refer to members of this window
// and live as long as it does.
void TMeasDef::assign_Receiver_Controls() {
    ReceiverBandChecks[0][0] = &F1MasterCb;
    ReceiverBandChecks[0][1] = &F1SlaveCb;
    ReceiverBandChecks[1][0] = &F2MasterCb;
    ReceiverBandChecks[1][1] = &F2SlaveCb;
    ReceiverIDLabels[0][0] = &MARec1ID;
    ReceiverIDLabels[0][1] = &SLRec1ID;
    ReceiverIDLabels[1][0] = &MARec2ID;
    ReceiverIDLabels[1][1] = &SLRec2ID;
    NoiseCalReceiverChecks[0][0] = &HumProfCB_M;
    NoiseCalReceiverChecks[0][1] = &HumProfCB_S;
    NoiseCalReceiverChecks[1][0] = &TempProfCB_M;
    NoiseCalReceiverChecks[1][1] = &TempProfCB_S;
}

// ---- Showing

void TMeasDef::FormShow() {
    // The old limits have to go first, or they could keep the client area from taking its size.
    // Afterwards the outer size is set as both minimum and maximum, which fixes the size of the
    // window.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(692, 594);
    SetConstraints(Width(), Height(), Width(), Height());
    refresh_Controls();
}

void TMeasDef::refresh_Controls() {
    // Centres the window over the main one: with a main window at 100 that is 1000 wide, a width
    // of 700 puts the left edge at 250. Without a main window the position stays as it is.
    if (Form1)
        SetBounds(Form1->Left() + (Form1->Width() - Width()) / 2,
                  Form1->Top() + (Form1->Height() - Height()) / 2, Width(), Height());
    MeteoCB.SetEnabled(true);
    IRRCB.SetEnabled(true);
    Set_Spectrum_Row(RAD.Spectrum_Channels == 0, true);
    // Enables the rows whatever was withdrawn at an earlier showing. adapt_to_configuration has to
    // follow, as it takes back what the current model lacks.
    for (int row : {Row_LWP, Row_TMR, Row_IWV, Row_ATN, Row_HPC, Row_TPT, Row_TPB}) {
        const Retrieval_Row& r = Retrieval_Rows()[row];
        r.check->SetEnabled(true);
        r.list->SetEnabled(true);
        r.icon->SetVisible(true);
    }
    HKDCB.SetEnabled(true);
    BRTCB.SetEnabled(true);
    for (plat::ComboBox* c : {&IntLWP, &IntIWV, &IntAtten, &IntHKD, &IntBRT, &IntHum, &IntTPT, &IntTPB,
                              &IntMeteo, &IntIRR, &IntBLB})
        c->SetEnabled(true);
    for (plat::Control* c : std::initializer_list<plat::Control*>{&MAR1ThrType, &MAThr1, &MAR1Thr, &SLR1Thr,
                                                                  &MAR2ThrType, &MAThr2, &MAR2Thr, &SLR2Thr})
        c->SetEnabled(true);
    adapt_to_configuration();
    restore_Retrieval_Selection();
    // Runs after the restoring, so the first entry is chosen only where no remembered selection
    // could be applied. An empty list is left without a selection.
    for (const Retrieval_Row& r : Retrieval_Rows())
        if (r.list->ItemCount() > 0 && r.list->ItemIndex() < 0) r.list->SetItemIndex(0);
    Show_Threshold_Type(SKT_Threshold_Type);
    // These calls change no choice; they bring the enabled states into line with the buttons,
    // which may have been set since the last showing.
    TimeRefLocExecute();
    TerminationLimitedExecute();
    if (ConstAngRB.Checked())
        enable_Scan_Controls(0);
    else if (GeneralScanRB.Checked())
        enable_Scan_Controls(1);
    else if (SatTrackRB.Checked())
        enable_Scan_Controls(2);
}

// The flag withList picks which companions of the check box are handled: the retrieval list with
// its icon, or the integration time. refresh_Controls passes true and then calls
// adapt_to_configuration, which passes false, so the two calls together cover the row. Withdrawing
// the product also clears its check, and offering it again does not set the check.
void TMeasDef::Set_Spectrum_Row(bool offered, bool withList) {
    if (offered) {
        SPCCB.SetEnabled(true);
        if (withList) {
            SPCRetCB.SetEnabled(true);
            Image8.SetVisible(true);
        } else {
            IntSPC.SetEnabled(true);
        }
    } else {
        SPCCB.SetChecked(false);
        SPCCB.SetEnabled(false);
        if (withList) {
            SPCRetCB.SetEnabled(false);
            Image8.SetVisible(false);
        } else {
            IntSPC.SetEnabled(false);
        }
    }
}

void TMeasDef::adapt_to_configuration() {
    BRTCB.SetEnabled(true);
    IntBRT.SetEnabled(true);
    Set_Spectrum_Row(RAD.Spectrum_Channels == 0, false);
    AttenRetCB.SetEnabled(true);
    AttenCB.SetEnabled(true);
    IntAtten.SetEnabled(true);
    Image3.SetVisible(true);
    TmrRetCB.SetEnabled(true);
    TmrCB.SetEnabled(true);
    Image7.SetVisible(true);

    // The first five flags pair with the five rows below by position, so both arrays must keep the
    // same order. The sixth, for BLB, has no retrieval row and is handled separately. In each flag
    // pair, element 0 is tested for the master and element 1 for the slave.
    const std::array<std::int32_t, 2>* flags[6] = {&RAD.Product_LWP, &RAD.Product_IWV, &RAD.Product_HPC,
                                                   &RAD.Product_TPC, &RAD.Product_TPB, &RAD.Product_BLB};
    const int rows[5] = {Row_LWP, Row_IWV, Row_HPC, Row_TPT, Row_TPB};
    for (int k = 0; k < 5; ++k) {
        const Retrieval_Row& r = Retrieval_Rows()[rows[k]];
        if ((*flags[k])[0] == 0) {
            Enable_Row(r, false);
            r.check->SetChecked(false);
        } else {
            Enable_Row(r, true);
        }
    }
    if (RAD.Product_BLB[0] == 0) {
        BLBCB.SetChecked(false);
        BLBCB.SetEnabled(false);
        IntBLB.SetEnabled(false);
    } else {
        BLBCB.SetEnabled(true);
        IntBLB.SetEnabled(true);
    }
    // The slave can only add products, never withdraw one. A product that only the slave has was
    // unchecked by the first pass, so it becomes available here but stays unchecked until it is
    // chosen.
    if (RAD.Slave_Connected != 0) {
        for (int k = 0; k < 5; ++k)
            if ((*flags[k])[1] != 0) Enable_Row(Retrieval_Rows()[rows[k]], true);
        if (RAD.Product_BLB[1] != 0) {
            BLBCB.SetEnabled(true);
            IntBLB.SetEnabled(true);
        }
    }
    Refill_Retrieval_Lists();
}

void TMeasDef::Enable_Row(const Retrieval_Row& r, bool on) {
    r.list->SetEnabled(on);
    r.check->SetEnabled(on);
    r.icon->SetVisible(on);
    // Null for a row without an integration time. The icon is hidden, not greyed, together with
    // its row.
    if (r.integration) r.integration->SetEnabled(on);
}

// The counterpart of restore_Retrieval_Selection. Any negative index is stored as -1, so the
// remembered value has one form for no selection.
void TMeasDef::remember_Retrieval_Selection() {
    for (int i = 0; i < 8; ++i) {
        const int index = Retrieval_Rows()[i].list->ItemIndex();
        RetrievalSelection[static_cast<std::size_t>(i)] = index < 0 ? -1 : index;
    }
}

void TMeasDef::restore_Retrieval_Selection() {
    for (int i = 0; i < 8; ++i) {
        plat::ComboBox& list = *Retrieval_Rows()[i].list;
        const std::int32_t index = RetrievalSelection[static_cast<std::size_t>(i)];
        // After the lists were refilled, an index may lie past the end. It is then skipped, but
        // the remembered value is kept, so it can apply again once the list is long enough.
        if (index >= 0 && list.ItemCount() > index) list.SetItemIndex(index);
    }
}

void TMeasDef::Show_Help(int captionText, const char* topic) {
    if (!Form1 || !HelpWin) return;
    // Both windows must exist: the caption comes from the text table of the main window, which
    // also displays the topic. The index is not checked.
    HelpWin->SetCaption(Form1->TextTable[static_cast<std::size_t>(captionText)]);
    Form1->DisplayHelp(topic);
}

// ---- Value functions

namespace {

// The leading number of a text: blanks, an optional sign, digits and (for reals) a fraction and
// an exponent; 0 when the text does not start with a number.
long double Leading_Real(const std::string& text) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    // Reading stops at the first character that does not belong to the number, so " 90.0" followed
    // by a degree sign gives 90. strtold expects the decimal point of the current C locale.
    const long double v = std::strtold(p, &end);
    if (end == p) return 0;
    // strtold also reads "inf", "nan" and hexadecimal numbers, which are no numbers here.
    const char c = static_cast<char>(*p == '+' || *p == '-' ? p[1] : p[0]);
    // Looks at the first character after an optional sign. "inf" and "nan" begin with a letter and
    // so give 0, while ".5" passes.
    if (!(c == '.' || (c >= '0' && c <= '9'))) return 0;
    // An x inside the part that was read means a hexadecimal number. It is read again as decimal,
    // which stops at the x: "0x1F" gives 0, not 31.
    for (const char* q = p; q < end; ++q)
        if (*q == 'x' || *q == 'X') return std::strtol(p, nullptr, 10);
    return v;
}

int Leading_Int(const std::string& text) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    const long v = std::strtol(p, &end, 10);
    if (end == p) return 0;
    // long may be wider than int, so the value is limited before the cast: "3000000000" gives
    // 2147483647. A fraction is cut off because reading stops at the point: "12.7" gives 12.
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

}  // namespace

long double TMeasDef::get_Edit_Float(const plat::Edit& edit) {
    return Leading_Real(edit.Text());
}
int TMeasDef::get_Edit_Int(const plat::Edit& edit) {
    return Leading_Int(edit.Text());
}
int TMeasDef::get_ComboBox_Value(const plat::ComboBox& box) {
    // Gives the number at the head of the selected item's text and ignores the unit, so changing
    // the wording in front of a number would change the value.
    return Leading_Int(box.Item(box.ItemIndex()));
}
int TMeasDef::get_ComboBox_Item_Value(const plat::ComboBox& box, int index) {
    return Leading_Int(box.Item(index));
}

// ---- Layout

void TMeasDef::Place_Controls() {
    // The pages and the button fit the client area of 692 by 594 set in the constructor and again
    // in FormShow. A change of size has to be made in all of these places.
    MeasPages.SetBounds(4, 4, 684, 550);
    MeasPages.SetButtonStyle(true);
    DefOKBut.SetBounds(596, 562, 90, 26);
    const int w = 670;

    // The row ends at 612 of the available 674 and stays on one line, so Bottom() gives 29, and
    // the groups below are placed from there.
    Flow sky(4, 4, w);
    sky.Put(SkyDipEnaMA, 160).Put(Label6, 30).Put(SkyMasterID, 200).Put(SkyMasterID2, 200);
    // Each receiver's name stands beside its sky-tip box, one receiver a row, the master's above
    // the slave's: the longest band name of any model and language ("Profilatore umid. secco")
    // whole in the name and on the box.
    BandGB.SetBounds(4, sky.Bottom(), 400, 124);
    {
        // The explicit breaks give four rows at 20, 45, 70 and 95; the last ends at 116, inside
        // the group's height of 124.
        Flow f(8, 20, 390);
        f.Put(MARec1ID, 130).Put(F1MasterCb, 160).Break().Put(MARec2ID, 130).Put(F2MasterCb, 160).Break();
        f.Put(SLRec1ID, 130).Put(F1SlaveCb, 160).Break().Put(SLRec2ID, 130).Put(F2SlaveCb, 160);
    }
    GroupBox1.SetBounds(410, sky.Bottom(), 262, 130);
    MASktLB.SetBounds(8, 20, 96, 104);
    MASktAng.SetBounds(110, 20, 70, 21);
    ButMASktAdd.SetBounds(186, 18, 68, 24);
    ButMASktDel.SetBounds(186, 46, 68, 24);
    SKDELStepResLb.SetBounds(110, 78, 146, 18);
    // The tipping azimuth in its group; period and the tipping options to its right.
    const int azimuthTop = sky.Bottom() + 136;
    GroupBox10.SetBounds(4, azimuthTop, 220, 50);
    SKDAzimuth.SetBounds(8, 20, 80, 21);
    Label10.SetBounds(94, 22, 120, 18);
    // Two rows beside the azimuth group. Their bottom at 219 also clears that group, which ends at
    // 215, so the boxes that follow can start there.
    Flow sky2(232, azimuthTop + 4, 440);
    sky2.Put(Label26, 50).Put(SkyDipPeriodMA, 130).Put(FirstCalCB, 160).Break();
    sky2.Put(BilateralCB, 140).Put(NoDayCal, 140);
    PeriodGB.SetBounds(4, sky2.Bottom(), 200, 70);
    PeriodAbsRB.SetBounds(8, 18, 180, 20);
    PeriodRelRB.SetBounds(8, 42, 180, 20);
    HistoryGB.SetBounds(210, sky2.Bottom(), 460, 70);
    {
        // Both rows of three within the group: a wider row would wrap below its bottom.
        Flow f(8, 18, 450);
        // This row ends at 458, exactly the right edge of the flow. One more pixel of width would
        // push the third box onto a new line and the second row out of the group.
        f.Put(RecordCHICB, 140).Put(RecordZenithCB, 150).Put(RecordCorrCB, 148).Break();
        f.Put(FailedCalibCB, 150).Put(AppendHistRB, 140).Put(ReplaceHistRB, 140);
    }
    ThresholdGB.SetBounds(4, sky2.Bottom() + 76, 460, 196);
    {
        // The correlation check box takes a row of its own: its caption is the longest.
        Flow f(6, 18, 454);
        f.Put(MAEnableZenithCB, 150).Put(MAEnableCHICB, 140).Break().Put(MAEnableCorrCB, 200).Break();
        // Four buttons of 109 with three gaps end exactly at the edge of 460, so none of them can
        // grow without wrapping.
        f.Put(MAZenithThrBut, 109).Put(SKTBilatBut, 109).Put(MAChiThrBut, 109).Put(MACorrThrBut, 109);
        SKDRec1ThrBox.SetBounds(6, f.Bottom(), 220, 96);
        SKDRec2ThrBox.SetBounds(232, f.Bottom(), 220, 96);
        // Both receiver boxes have the same inner layout. The coordinates are relative to each
        // box, so one set of numbers serves for both.
        for (auto [type, typeName, master, masterValue, slave, slaveValue] :
             {std::tuple{&Label28, &MAR1ThrType, &MAThr1, &MAR1Thr, &Label61, &SLR1Thr},
              std::tuple{&Label64, &MAR2ThrType, &MAThr2, &MAR2Thr, &Label62, &SLR2Thr}}) {
            Flow r(8, 20, 206);
            r.Put(*type, 96).Put(*typeName, 100).Break().Put(*master, 96).Put(*masterValue, 100).Break();
            r.Put(*slave, 96).Put(*slaveValue, 100);
        }
    }
    SKDAvBox.SetBounds(470, sky2.Bottom() + 76, 200, 68);
    SKDAvEnable.SetBounds(8, 18, 70, 20);
    Label14.SetBounds(8, 40, 80, 18);
    SKDAvDepth.SetBounds(92, 38, 60, 21);
    // Below the averaging: the rain switch and the buttons.
    SKDRainContr.SetBounds(470, sky2.Bottom() + 152, 200, 20);
    SKDDefault.SetBounds(470, sky2.Bottom() + 178, 130, 26);
    BitBtn3.SetBounds(606, sky2.Bottom() + 178, 60, 26);

    Flow cal(4, 4, w);
    cal.Put(Label7, 30).Put(CalMasterID, 200).Put(CalMasterID2, 200);
    // Each calibration: its switch, then its timing and its trigger side by side.
    const auto place_timing_and_trigger = [w](plat::GroupBox& timing, plat::GroupBox& trigger) {
        // Used for both calibrations so that their inner boxes line up. The trigger box ends at
        // 660, ten pixels inside the surrounding group of 670.
        timing.SetBounds(8, 42, 300, 76);
        trigger.SetBounds(316, 42, w - 326, 76);
    };
    RCalGB.SetBounds(4, 30, w, 150);
    EnableRelCal.SetBounds(8, 18, 300, 20);
    place_timing_and_trigger(GroupBox2, GroupBox15);
    {
        Flow f(8, 20, 290);
        f.Put(Label11, 130).Put(StCalPerMaster, 130).Break().Put(Label3, 130).Put(RelCalIntTime, 130);
    }
    RelCalTrigStart.SetBounds(8, 20, w - 346, 20);
    RelCalTrig0.SetBounds(8, 46, w - 346, 20);
    RelCalLog.SetBounds(8, 124, 300, 20);
    NCalGB.SetBounds(4, 186, w, 176);
    EnableNoiseCal.SetBounds(8, 18, 300, 20);
    place_timing_and_trigger(GroupBox39, GroupBox16);
    Label25.SetBounds(8, 22, 130, 18);
    StCalPerNoise.SetBounds(144, 20, 130, 21);
    NoiseCalTrigStart.SetBounds(8, 20, w - 346, 20);
    NoiseCalTrig0.SetBounds(8, 46, w - 346, 20);
    NoiseCalLog.SetBounds(8, 124, 300, 20);
    {
        Flow f(8, 148, w - 10);
        f.Put(HumProfCB_M, 100).Put(TempProfCB_M, 100).Put(HumProfCB_S, 100).Put(TempProfCB_S, 100);
    }
    StdCalDefault.SetBounds(4, 368, 130, 26);
    BitBtn4.SetBounds(140, 368, 60, 26);

    Place_Product_Rows();
    Place_Scanning_Tab();

    // The left column stacks its five groups with gaps of 4, from here down to the sun group,
    // which ends at 510. The right column does the same with three groups and ends at 514. Making
    // one group taller means moving those below it.
    TimeRefGB.SetBounds(4, 4, 330, 80);
    UTCRB.SetBounds(8, 18, 80, 20);
    LocalTimeRB.SetBounds(100, 18, 100, 20);
    LocalTimeShift.SetBounds(8, 46, 140, 20);
    MDefTimeRef.SetBounds(150, 46, 160, 21);
    StartGB.SetBounds(4, 88, 330, 170);
    {
        Flow f(8, 18, 320);
        f.Put(StartTimeImmRB, 110).Put(StartTimeTriggerRB, 110).Break();
        f.Put(StartDate, 80).Put(EditStartDate, 80).Put(StartDateMask, 90).Break();
        f.Put(StartTime, 80).Put(EditStartTime, 80).Put(StartTimeMask, 90).Break();
        f.Put(IgnoreDate, 100).Put(IgnoreHour, 100).Break().Put(RasterCB, 80).Put(RasterPeriod, 100);
    }
    TerminationGB.SetBounds(340, 4, 336, 402);
    {
        Flow f(8, 18, 326);
        f.Put(TermNote, 150).Break().Put(TermLimit, 100).Put(TermUnlimit, 110);
        // The unlimited group sits below the two rows of this flow, at 68 to 144, and the limited
        // group at 148 to 396, inside the outer height of 402. The flows for their contents start
        // again at 8 and 18, since they count from the inner groups.
        UnlimitedGB.SetBounds(8, f.Bottom(), 318, 76);
        Flow u(8, 18, 300);
        u.Put(NewFNLB, 110).Put(NewFNCB, 120).Break().Put(FNConvLB, 110).Put(FNConvCB, 120);
        LimitedGB.SetBounds(8, f.Bottom() + 80, 318, 248);
        Flow l(8, 18, 300);
        // Nine rows, each 25 below the last, from 18 to 218. The last ends at 239 in a group of
        // 248, so there is no room for a tenth.
        l.Put(StopDur, 130).Put(StopTimeDate, 140).Break();
        l.Put(Label65, 300, 16).Break().Put(Label66, 300, 16).Break();
        l.Put(DurSecLB2, 70)
            .Put(Duration, 90)
            .Put(Label5, 100)
            .Break()
            .Put(Label16, 70)
            .Put(MeasFn, 150)
            .Break();
        l.Put(StopDateLB, 70).Put(MaskStopDate, 80).Put(StopDateMask, 90).Break();
        l.Put(StopTimeLB, 70).Put(MaskStopTime, 80).Put(StopTimeMask, 90).Break();
        l.Put(IgnoreDateTerm, 100)
            .Put(IgnoreHourTerm, 100)
            .Break()
            .Put(RasterCBTerm, 80)
            .Put(RasterPeriodTerm, 100);
    }
    SelfSustainGB.SetBounds(4, 262, 330, 50);
    FileBackup.SetBounds(8, 18, 150, 20);
    RunNoHost.SetBounds(160, 18, 160, 20);
    QualityGB.SetBounds(4, 316, 330, 114);
    EnaQualCheck.SetBounds(8, 18, 220, 20);
    FlagQuality.SetBounds(8, 41, 260, 20);
    RemMedLowQual.SetBounds(8, 64, 220, 20);
    RemLowQual.SetBounds(8, 87, 156, 20);
    RemInterference.SetBounds(168, 87, 156, 20);
    SmoothingGB.SetBounds(340, 410, 336, 50);
    SmoothTS.SetBounds(8, 18, 150, 20);
    SmoothHS.SetBounds(160, 18, 150, 20);
    BlowerGB.SetBounds(340, 464, 336, 50);
    Label77.SetBounds(8, 20, 106, 18);
    HumidThresh.SetBounds(116, 18, 92, 21);
    BlowerAlways.SetBounds(212, 18, 120, 20);
    SunGB.SetBounds(4, 434, 250, 76);
    AvoidSun.SetBounds(8, 18, 200, 20);
    Label33.SetBounds(8, 40, 236, 16);
    Label35.SetBounds(8, 56, 236, 16);
    BitBtn6.SetBounds(264, 484, 70, 26);

    MDFStorageGB.SetBounds(4, 4, w, 90);
    {
        Flow f(8, 18, w - 10);
        f.Put(DefLoadBut, 180, 26)
            .Put(DefStoreBut, 180, 26)
            .Put(Button2, 180, 26)
            .Put(BitBtn7, 60, 26)
            .Break();
        f.Put(Label8, 70).Put(MDFFile, 570, 24);
    }
    BatchDriveCB.SetBounds(4, 100, 220, 21);
    DirLabel.SetBounds(4, 126, 220, 18);
    BatchDirLB.SetBounds(4, 146, 220, 160);
    BatchFilterCB.SetBounds(4, 312, 220, 21);
    BatchFileLB.SetBounds(4, 338, 220, 170);
    BatchGB.SetBounds(230, 100, 446, 410);
    {
        Flow f(8, 18, 436);
        // The file list is 260 high and sets the height of its row, so the row after it starts at
        // 307. The recycle picture shares that row. The last row ends at 384, inside the group's
        // 410.
        f.Put(BatchListLb, 200)
            .Put(Label15, 230)
            .Break()
            .Put(BatchFileLB2, 340, 260)
            .Put(Trash, 48, 48)
            .Break();
        f.Put(BatchFileLb, 70).Put(BatchFileName, 340, 22).Break();
        f.Put(BatchRepLb, 110).Put(BatchRepFac, 70).Break();
        f.Put(SaveBatchFileBut, 140, 26).Put(LoadBatchFileBut, 140, 26);
    }
}

// The "Products + Integration" tab is a table: each product's check box, its retrieval list (or
// the note that it needs none) and its integration-time list stand on one line across the three
// groups, so that the time chosen beside a product is the time of that product.
void TMeasDef::Place_Product_Rows() {
    // A line is either a heading, with all other pointers null, or a product, whose check box must
    // not be null because it is used without a test. The remaining pointers may be null and leave
    // their column empty.
    struct Line {
        plat::Label* heading;
        plat::CheckBox* product;
        plat::Control* beside;  // a second control in the product column
        plat::ComboBox* retrieval;
        plat::Image* icon;
        plat::Label* noRetrieval;
        plat::ComboBox* integration;
    };
    // The order here is the order on the screen. A further product line makes all three groups 23
    // pixels taller and pushes down the controls below them.
    const Line lines[] = {
        {&Level0Lb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, &DetVoltCB, nullptr, nullptr, nullptr, nullptr, nullptr},
        {&Level1Lb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, &BRTCB, nullptr, nullptr, nullptr, &NoRetBRT, &IntBRT},
        {nullptr, &BLBCB, nullptr, nullptr, nullptr, &NoRetBLB, &IntBLB},
        {nullptr, &IRRCB, nullptr, nullptr, nullptr, &NoRetIRR, &IntIRR},
        {&Level2Lb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, &SPCCB, nullptr, &SPCRetCB, &Image8, nullptr, &IntSPC},
        {nullptr, &LWPCB, nullptr, &LWPRetCB, &Image1, nullptr, &IntLWP},
        {nullptr, &IWVCB, nullptr, &IWVRetCB, &Image2, nullptr, &IntIWV},
        {nullptr, &AttenCB, &ViaTmr, &AttenRetCB, &Image3, nullptr, &IntAtten},
        {nullptr, &HumCB, nullptr, &HumidityRetCB, &Image4, nullptr, &IntHum},
        {nullptr, &TPTCB, nullptr, &TempTProfRetCB, &Image5, nullptr, &IntTPT},
        {nullptr, &TPBCB, nullptr, &TempBProfRetCB, &Image6, nullptr, &IntTPB},
        {&OthersLb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, &TmrCB, nullptr, &TmrRetCB, &Image7, nullptr, nullptr},
        {nullptr, &MeteoCB, nullptr, nullptr, nullptr, &NoRetMeteo, &IntMeteo},
        {nullptr, &HKDCB, &SpecifyBut, nullptr, nullptr, &NoRetHKD, &IntHKD},
    };
    constexpr int kHeadingHeight = 16, kRowHeight = 23, kFirstRow = 20;
    constexpr int kTop = 26, kProductWidth = 262, kRetrievalWidth = 262, kIntegrationWidth = 140;
    Label32.SetBounds(4, 4, 80, 18);
    InstComb.SetBounds(88, 4, 290, 18);
    InstComb2.SetBounds(384, 4, 290, 18);
    RetDisplayHint.SetBounds(8, kFirstRow - 2, kRetrievalWidth - 12, kHeadingHeight);
    int y = kFirstRow;
    for (const Line& l : lines) {
        // A heading appears in the product column only, but it advances y for all three columns;
        // otherwise the lines would no longer match across the groups.
        if (l.heading) {
            l.heading->SetBounds(8, y - 1, 120, kHeadingHeight);
            y += kHeadingHeight;
            continue;
        }
        const int wide = kProductWidth - 26;
        // A second control takes 84 pixels from the check box: the box then runs from 16 to 168
        // and its neighbour from 172 to 252. The button is set one pixel higher because it is
        // taller than the box beside it.
        l.product->SetBounds(16, y, l.beside ? wide - 84 : wide, 21);
        if (l.beside) l.beside->SetBounds(16 + wide - 80, l.beside == &SpecifyBut ? y - 1 : y, 80, 23);
        if (l.icon) {
            l.icon->SetBounds(8, y + 1, 16, 19);
            // The picture is made in the exact size of the icon, 16 by 19; the two calls have to
            // be changed together.
            l.icon->SetPicture(measdef_pictures::Retrieval_Sheet(16, 19));
        }
        if (l.retrieval) l.retrieval->SetBounds(28, y, kRetrievalWidth - 38, 21);
        if (l.noRetrieval) l.noRetrieval->SetBounds(28, y + 2, kRetrievalWidth - 38, 18);
        if (l.integration) l.integration->SetBounds(10, y, kIntegrationWidth - 20, 21);
        y += kRowHeight;
    }
    // Four headings and fourteen products bring y to 20 + 64 + 322 = 406, so the groups are 410
    // high and the controls below start at 442.
    const int groupHeight = y + 4;
    ProductGB.SetBounds(4, kTop, kProductWidth, groupHeight);
    RetrievalGB.SetBounds(4 + kProductWidth + 4, kTop, kRetrievalWidth, groupHeight);
    // The three groups share their top and height, which makes equal y values inside them lie on
    // one line. This one ends at 676, the edge the scan mode group below is also fitted to.
    IntegrationGB.SetBounds(4 + kProductWidth + 4 + kRetrievalWidth + 4, kTop, kIntegrationWidth,
                            groupHeight);

    const int below = kTop + groupHeight + 6;
    DefineRet.SetBounds(4, below + 4, 170, 26);
    BitBtn5.SetBounds(180, below + 4, 70, 26);
    TPBLRepLb.SetBounds(4, below + 42, 120, 20);
    DefMeasTPBLRep.SetBounds(126, below + 40, 130, 21);
    BLScanModeGB.SetBounds(4 + kProductWidth + 4, below, 676 - (4 + kProductWidth + 4), 72);
    MainQuad.SetBounds(8, 20, 190, 20);
    Quad2.SetBounds(204, 20, 190, 20);
    AverageBilat.SetBounds(8, 44, 190, 20);
    TwoScanBilat.SetBounds(204, 44, 190, 20);
}

// The "Scanning" tab: the scan types over the general scan on the right; constant angles,
// satellite tracking and astronomical tracking in a column on the left.
void TMeasDef::Place_Scanning_Tab() {
    // The left column ends at 236 and the right one begins at 240 and ends at 676.
    constexpr int kLeftWidth = 232, kRight = 240, kRightWidth = 436, kRow = 22;
    ScanTypeGB.SetBounds(kRight, 4, kRightWidth, 68);
    ConstAngRB.SetBounds(8, 20, 130, 20);
    GeneralScanRB.SetBounds(144, 20, 130, 20);
    SatTrackRB.SetBounds(280, 20, 130, 20);
    AstroTrackRB.SetBounds(8, 43, 130, 20);
    EnaIRRCoupling.SetBounds(144, 43, 280, 20);

    ConstAngGB.SetBounds(4, 4, kLeftWidth, 90);
    // The loop takes its element type from the first entry, which therefore spells out the tuple;
    // the others are converted to it. The row number sets the height, with labels at 20, 43 and
    // 66.
    for (auto [label, edit, row] : {std::tuple<plat::Label*, plat::Edit*, int>{&Label42, &EditConstAng, 0},
                                    {&Label4, &ConstAziAng, 1},
                                    {&Label63, &ConstIRRAng, 2}}) {
        label->SetBounds(8, 20 + row * 23, 130, 20);
        edit->SetBounds(142, 18 + row * 23, 80, 21);
    }
    SatTrackGB.SetBounds(4, 98, kLeftWidth, 52);
    DefTrackingDetails.SetBounds(8, 18, 130, 26);
    BitBtn2.SetBounds(144, 18, 70, 26);

    AstroGB.SetBounds(4, 154, kLeftWidth, 334);
    {
        int y = 18;
        // Hands out the current row and moves y on to the next one: the first call gives 18, the
        // second 40. Each call uses up a row, so controls sharing a row must use the stored r.
        auto next = [&y] { return std::exchange(y, y + kRow); };
        int r = next();
        Label1.SetBounds(8, r + 2, 60, 18);
        ScanObject.SetBounds(72, r, 130, 21);
        r = next();
        Label39.SetBounds(8, r + 2, 120, 18);
        AstroRA.SetBounds(130, r, 80, 21);
        r = next();
        RAh.SetBounds(8, r, 50, 21);
        RAm.SetBounds(62, r, 50, 21);
        RAs.SetBounds(116, r, 60, 21);
        r = next();
        Label40.SetBounds(8, r + 2, 120, 18);
        AstroDecl.SetBounds(130, r, 80, 21);
        r = next();
        DECd.SetBounds(8, r, 50, 21);
        DECm.SetBounds(62, r, 50, 21);
        DECs.SetBounds(116, r, 60, 21);
        for (auto [label, edit, check] : {std::tuple<plat::Label*, plat::Edit*, plat::CheckBox*>{
                                              &Label68, &LowElevStartAng, &StartByElev},
                                          {&Label71, &LowElevStopAng, &StopByElev}}) {
            // Three calls, three rows: caption, edit and check box below one another. With both
            // blocks the group uses 14 rows, the last at 304, which just fits its height of 334.
            label->SetBounds(8, next() + 2, kLeftWidth - 16, 18);
            edit->SetBounds(8, next(), 60, 21);
            check->SetBounds(8, next(), kLeftWidth - 16, 20);
        }
        r = next();
        Label72.SetBounds(8, r + 2, 90, 18);
        TrackCalInt.SetBounds(100, r, 100, 21);
        OnOffSwitching.SetBounds(8, next(), kLeftWidth - 16, 20);
        r = next();
        Label73.SetBounds(8, r + 2, 80, 18);
        OnOffOffset.SetBounds(90, r, 60, 21);
        BitBtn8.SetBounds(156, r - 2, 60, 26);
    }
    BitBtn1.SetBounds(4, 492, 70, 26);

    // Ends at 518, level with the button at the foot of the left column. The scan group at 36 to
    // 284 and the frame group at 286 to 438 fill its 442.
    GeneralScanGB.SetBounds(kRight, 76, kRightWidth, 442);
    Label36.SetBounds(8, 18, kRightWidth - 16, 18);
    Place_Scan_List();
    Place_Frame_List();
}

// The scans: the list with its buttons beneath, the elevation and azimuth ranges beside it, the
// samples, the noise source and the 2D options below.
void TMeasDef::Place_Scan_List() {
    GroupBox26.SetBounds(4, 36, 428, 248);
    ScanLB.SetBounds(6, 18, 96, 80);
    int y = 102;
    // The buttons lie at 102, 126, 150 and 174. The last ends at 197, just above the samples label
    // at 202.
    for (plat::Button* b : {&AddScanBut, &InsScanBut, &EditScanBut, &DelScanBut}) {
        b->SetBounds(6, y, 96, 23);
        y += 24;
    }
    // Each range: start, stop and increment edits on the left, the range and the step resolution
    // the angles are snapped to on the right.
    auto range = [](plat::GroupBox& group, int top,
                    std::initializer_list<std::pair<plat::Label*, plat::Edit*>> edits,
                    std::initializer_list<plat::Label*> hints) {
        // Three edits at 16, 39 and 62 end at 83, and four hints at 17 apart end at 84. The height
        // of 88 therefore holds four hints, which the elevation range uses up.
        group.SetBounds(108, top, 314, 88);
        int row = 16;
        for (auto [label, edit] : edits) {
            label->SetBounds(6, row + 2, 66, 18);
            edit->SetBounds(74, row, 60, 21);
            row += 23;
        }
        row = 16;
        for (plat::Label* hint : hints) {
            hint->SetBounds(140, row, 168, 17);
            row += 17;
        }
    };
    range(GroupBox5, 12, {{&Label41, &ScanStartAng}, {&Label45, &ScanStopAng}, {&Label47, &ScanDelAng}},
          {&Label2, &Label55, &Label56, &ElevStepResLb});
    range(GroupBox11, 102, {{&Label18, &ScanStartAng2}, {&Label19, &ScanStopAng2}, {&Label22, &ScanDelAng2}},
          {&Label57, &Label58, &Label67});
    Label49.SetBounds(6, 202, 100, 18);
    SamplesAtAngle.SetBounds(108, 200, 44, 21);
    NoiseSourceEnable.SetBounds(6, 224, 212, 20);
    // Starts at 190, where the azimuth group ends, and reaches 246 in a group of 248.
    GroupBox31.SetBounds(226, 190, 196, 56);
    Scan3D.SetBounds(6, 16, 184, 18);
    Multi90.SetBounds(6, 35, 184, 18);
}

// The frames: the list and the start and stop scans of the chosen frames with the buttons
// beneath, the repetitions and their trigger beside them.
void TMeasDef::Place_Frame_List() {
    GroupBox27.SetBounds(4, 286, 428, 152);
    FrameLB.SetBounds(6, 18, 96, 74);
    // The captions say "start scan" and "stop scan" in full: they reach past their lists.
    Label52.SetBounds(108, 16, 88, 18);
    StartScanLB.SetBounds(108, 34, 60, 58);
    Label53.SetBounds(198, 16, 88, 18);
    StopScanLB.SetBounds(198, 34, 60, 58);
    plat::Button* const buttons[] = {&AddFrameBut, &InsFrameBut, &EditFrameBut, &DelFrameBut};
    // Fills two columns row by row: i % 2 chooses the column and i / 2 the row, so adding and
    // inserting are on top and changing and deleting below. For i = 3 the position is 148, 122.
    // The right column ends at 286, before the boxes that start at 292.
    for (int i = 0; i < 4; ++i) buttons[i]->SetBounds(6 + i % 2 * 142, 98 + i / 2 * 24, 138, 23);
    GroupBox24.SetBounds(292, 12, 130, 42);
    FrameRepCountLb.SetBounds(6, 18, 24, 18);
    Repetitions.SetBounds(32, 16, 56, 21);
    // Follows the repetitions box, which ends at 54, and ends at 146 inside the frame group's 152.
    GroupBox36.SetBounds(292, 56, 130, 90);
    RepTrig.SetBounds(6, 16, 118, 20);
    Label34.SetBounds(6, 40, 118, 18);
    RepTrigPeriod.SetBounds(6, 60, 100, 21);
}
