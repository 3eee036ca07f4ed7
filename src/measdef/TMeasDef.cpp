#include "measdef/TMeasDef.h"

#include <cstdlib>
#include <initializer_list>

#include "link/Radiometer.h"
#include "platform/Clock.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TextFormat.h"

TMeasDef* MeasDef = nullptr;

namespace {

std::vector<std::string> Seconds_Items(std::initializer_list<int> seconds) {
    std::vector<std::string> items;
    for (int s : seconds) items.push_back(Sprintf("%9d sec     ", s));
    return items;
}

// Places controls from left to right in rows of a fixed height inside a parent's client area.
class Flow {
  public:
    Flow(int left, int top, int width) : left_(left), x_(left), y_(top), right_(left + width) {}
    Flow& Put(plat::Control& c, int w, int h = 21) {
        if (x_ + w > right_ && x_ > left_) Break();
        c.SetBounds(x_, y_, w, h);
        x_ += w + 6;
        rowH_ = std::max(rowH_, h);
        return *this;
    }
    Flow& Break() {
        x_ = left_;
        y_ += rowH_ + 4;
        rowH_ = 21;
        return *this;
    }
    int Bottom() const { return y_ + rowH_ + 4; }

  private:
    int left_, x_, y_, right_, rowH_ = 21;
};

}  // namespace

TMeasDef::TMeasDef() {
    SetCaption("Definition of Measurement and Calibration Parameters");
    SetClientSize(692, 594);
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
    F1SlaveCb.SetVisible(false);
    F2SlaveCb.SetVisible(false);
    for (plat::Control* c :
         {static_cast<plat::Control*>(&RecordCHICB), static_cast<plat::Control*>(&RecordZenithCB),
          static_cast<plat::Control*>(&RecordCorrCB), static_cast<plat::Control*>(&FailedCalibCB),
          static_cast<plat::Control*>(&AppendHistRB), static_cast<plat::Control*>(&ReplaceHistRB),
          static_cast<plat::Control*>(&RelCalLog), static_cast<plat::Control*>(&NoiseCalLog)})
        c->SetEnabled(false);
    Set_Creation_Defaults();
}

// ---- Item lists and resource states

void TMeasDef::Build_Item_Lists() {
    const auto shortList = Seconds_Items({1, 2, 5, 10, 15, 20, 30, 60});
    for (plat::ComboBox* c : {&IntBRT, &IntSPC, &IntLWP, &IntAtten, &IntIRR, &IntMeteo, &IntHKD})
        c->SetItems(shortList);
    IntIWV.SetItems(Seconds_Items({1, 2, 5, 10, 15, 20, 30, 60, 120, 300, 600}));
    IntHum.SetItems(Seconds_Items({1, 2, 5, 10, 20, 30, 60, 120, 200, 300, 600}));
    IntTPT.SetItems(IntHum.Items());
    IntTPB.SetItems(Seconds_Items({20, 30, 50, 100, 150, 200, 300, 600}));
    IntBLB.SetItems(IntTPB.Items());

    std::vector<std::string> rep{"CONTINUOUS"};
    for (int s : {300, 400, 500, 600, 900, 1200, 1800, 3600}) rep.push_back(Sprintf("%8d sec", s));
    DefMeasTPBLRep.SetItems(rep);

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

    std::vector<std::string> shifts{"          0 h          "};
    for (int h = 1; h <= 12; ++h) shifts.push_back(Sprintf("          +%d h          ", h));
    for (int h = -12; h <= -1; ++h) shifts.push_back(Sprintf("          %d h          ", h));
    MDefTimeRef.SetItems(shifts);
    std::vector<std::string> raster;
    for (int m : {1, 2, 4, 5, 6, 10, 12, 15, 20, 30}) raster.push_back(Sprintf("%5d min", m));
    RasterPeriod.SetItems(raster);
    RasterPeriodTerm.SetItems(raster);
    NewFNCB.SetItems({"      1 hour    ", "     2 hours", "     3 hours", "     4 hours", "     5 hours",
                      "     6 hours", "    12 hours"});
    FNConvCB.SetItems({"HH_DD_MM   ", "HH-DD-MM", "HH:DD:MM", "HH_MM_DD", "HH-MM-DD", "HH:MM:DD", "MM_DD_HH",
                       "MM-DD-HH", "MM:DD:HH", "YYMMDDHH", "YYHHDDMM", "YYHHMMDD", "HHDDMMYY", "HHMMDDYY"});
    std::vector<std::string> humid;
    for (int p = 10; p <= 100; p += 10) humid.push_back(Sprintf("%7d%% RH", p));
    HumidThresh.SetItems(humid);

    RepTrigPeriod.SetItems({"    1 min    ", "    2 min     ", "    4 min     ", "    5 min     ",
                            "    6 min     ", "   10 min     ", "   12 min     ", "   15 min", "   20 min",
                            "   30 min     "});
    ScanObject.SetItems({"    Sun", "   Moon", " Mercury", "  Venus", "   Mars", "  Jupiter", "  Saturn",
                         "  Uranus", " Neptune", " Fixed Star"});
    TrackCalInt.SetItems({"  NEVER", "  10 min", "  20 min", "  30 min", "  60 min", " 120 min", " 180 min",
                          " 240 min", " 360 min"});
    MASktLB.SetItems({"  14.4\xC2\xB0", "  19.2\xC2\xB0", "  22.2\xC2\xB0", "  30.0\xC2\xB0",
                      "  40.2\xC2\xB0", "  90.0\xC2\xB0"});
    for (plat::ListBox* l : {&ScanLB, &FrameLB, &StartScanLB, &StopScanLB, &BatchFileLB2})
        l->SetMultiSelect(true);
    BatchFileLB.SetMultiSelect(true);
    BatchFilterCB.SetFilters({{"MDFs (*.MDF)", "*.MDF"}});
    BatchFilterCB.SetFileList(&BatchFileLB);
    BatchDirLB.SetFileList(&BatchFileLB);
    BatchDriveCB.SetDirList(&BatchDirLB);
    BatchFileLB.SetMask("*.MDF");
    Trash.SetHint("Drop MDFs here which you want to delete from list");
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
    for (plat::RadioButton* r :
         {&PeriodAbsRB, &AppendHistRB, &RelCalTrigStart, &NoiseCalTrigStart, &MainQuad, &ConstAngRB, &UTCRB,
          &StartTimeImmRB, &TermUnlimit, &StopDur, &RemMedLowQual})
        r->SetChecked(true);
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
    StartTimeTrigImmExecute();
    TerminationUnlimitedExecute();
}

void TMeasDef::FormCreate() {
    Set_Creation_Defaults();
}

void TMeasDef::Set_Creation_Defaults() {
    RetrievalSelection.fill(-1);
    IntSPC.SetItemIndex(0);
    IntLWP.SetItemIndex(0);
    IntIWV.SetItemIndex(0);
    IntAtten.SetItemIndex(0);
    IntHKD.SetItemIndex(0);
    IntBRT.SetItemIndex(0);
    IntHum.SetItemIndex(6);
    IntTPT.SetItemIndex(6);
    IntTPB.SetItemIndex(3);
    IntMeteo.SetItemIndex(0);
    IntIRR.SetItemIndex(0);
    IntBLB.SetItemIndex(3);
    MDefTimeRef.SetItemIndex(0);
    SkyDipPeriodMA.SetItemIndex(5);
    SkyDipEnaMA.SetChecked(false);
    SKDAvEnable.SetChecked(false);

    const plat::DateTimeParts now = plat::Clock::UtcNow();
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
    DefMeasTPBLRep.SetItemIndex(6);
    AttenCB.SetChecked(true);
    ViaTmr.SetChecked(true);
    IRRCB.SetChecked(false);
    RemMedLowQual.SetChecked(true);
    RemInterference.SetChecked(false);

    static const float defaults[4] = {80.0f, 4.0f, 0.1f, 0.9999f};
    for (auto& slot : SKT_Thresholds)
        for (int t = 0; t < 4; ++t) slot[t][0] = slot[t][1] = defaults[t];
    ScanCount = 0;
    FrameCount = 0;
    SKT_Threshold_Type = 0;
    ATNRetrievalsFound = 0;
    assign_Receiver_Controls();
}

void TMeasDef::Set_Default_Start_Stop(std::int32_t nowSec2001) {
    auto write = [](plat::Edit& date, plat::Edit& time, std::int32_t s) {
        int y, mo, d, h, mi, se;
        TForm1::Sec2001_to_DateTime(s, y, mo, d, h, mi, se);
        date.SetText(Sprintf("%02d%02d%02d", d, mo, y - 2000));
        time.SetText(Sprintf("%02d%02d%02d", h, mi, se));
    };
    write(EditStartDate, EditStartTime, nowSec2001 + 7200);
    write(MaskStopDate, MaskStopTime, nowSec2001 + 14400);
}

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
    SetConstraints(0, 0, 0, 0);
    SetClientSize(692, 594);
    SetConstraints(Width(), Height(), Width(), Height());
    refresh_Controls();
}

void TMeasDef::refresh_Controls() {
    if (Form1)
        SetBounds(Form1->Left() + (Form1->Width() - Width()) / 2,
                  Form1->Top() + (Form1->Height() - Height()) / 2, Width(), Height());
    MeteoCB.SetEnabled(true);
    IRRCB.SetEnabled(true);
    Set_Spectrum_Row(RAD.Spectrum_Channels == 0, true);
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
    for (const Retrieval_Row& r : Retrieval_Rows())
        if (r.list->ItemCount() > 0 && r.list->ItemIndex() < 0) r.list->SetItemIndex(0);
    Show_Threshold_Type(SKT_Threshold_Type);
    TimeRefLocExecute();
    TerminationLimitedExecute();
    if (ConstAngRB.Checked())
        enable_Scan_Controls(0);
    else if (GeneralScanRB.Checked())
        enable_Scan_Controls(1);
    else if (SatTrackRB.Checked())
        enable_Scan_Controls(2);
}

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
    if (r.integration) r.integration->SetEnabled(on);
}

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
        if (index >= 0 && list.ItemCount() > index) list.SetItemIndex(index);
    }
}

void TMeasDef::Show_Help(int captionText, const char* topic) {
    if (!Form1 || !HelpWin) return;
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
    const long double v = std::strtold(p, &end);
    if (end == p) return 0;
    // strtold also reads "inf", "nan" and hexadecimal numbers, which are no numbers here.
    const char c = static_cast<char>(*p == '+' || *p == '-' ? p[1] : p[0]);
    if (!(c == '.' || (c >= '0' && c <= '9'))) return 0;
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
    return Leading_Int(box.Item(box.ItemIndex()));
}
int TMeasDef::get_ComboBox_Item_Value(const plat::ComboBox& box, int index) {
    return Leading_Int(box.Item(index));
}

// ---- Layout

void TMeasDef::Place_Controls() {
    MeasPages.SetBounds(4, 4, 684, 550);
    DefOKBut.SetBounds(596, 562, 90, 26);
    const int w = 670;

    Flow sky(4, 4, w);
    sky.Put(SkyDipEnaMA, 160).Put(SkyMasterID, 200).Put(SkyMasterID2, 200).Break();
    BandGB.SetBounds(4, sky.Bottom(), 330, 80);
    {
        Flow f(8, 18, 320);
        f.Put(MARec1ID, 80).Put(F1MasterCb, 90).Put(SLRec1ID, 60).Put(F1SlaveCb, 80).Break();
        f.Put(MARec2ID, 80).Put(F2MasterCb, 90).Put(SLRec2ID, 60).Put(F2SlaveCb, 80);
    }
    MASktLB.SetBounds(340, sky.Bottom(), 100, 110);
    MASktAng.SetBounds(446, sky.Bottom(), 70, 21);
    ButMASktAdd.SetBounds(522, sky.Bottom(), 70, 24);
    ButMASktDel.SetBounds(522, sky.Bottom() + 28, 70, 24);
    SKDELStepResLb.SetBounds(446, sky.Bottom() + 60, 200, 18);
    Flow sky2(4, sky.Bottom() + 116, w);
    sky2.Put(SKDAzimuth, 90)
        .Put(SkyDipPeriodMA, 130)
        .Put(FirstCalCB, 160)
        .Put(BilateralCB, 140)
        .Put(NoDayCal, 140);
    sky2.Break();
    PeriodGB.SetBounds(4, sky2.Bottom(), 200, 70);
    PeriodAbsRB.SetBounds(8, 18, 180, 20);
    PeriodRelRB.SetBounds(8, 42, 180, 20);
    HistoryGB.SetBounds(210, sky2.Bottom(), 460, 70);
    {
        Flow f(8, 18, 450);
        f.Put(RecordCHICB, 150).Put(RecordZenithCB, 170).Put(RecordCorrCB, 120).Break();
        f.Put(FailedCalibCB, 150).Put(AppendHistRB, 150).Put(ReplaceHistRB, 140);
    }
    ThresholdGB.SetBounds(4, sky2.Bottom() + 76, 460, 150);
    {
        Flow f(8, 18, 450);
        f.Put(MAEnableZenithCB, 150).Put(MAEnableCHICB, 140).Put(MAEnableCorrCB, 150).Break();
        f.Put(MAZenithThrBut, 105).Put(SKTBilatBut, 105).Put(MAChiThrBut, 105).Put(MACorrThrBut, 105).Break();
        f.Put(MAThr1, 70).Put(MAR1ThrType, 80).Put(MAR1Thr, 80).Put(SLR1Thr, 80).Break();
        f.Put(MAThr2, 70).Put(MAR2ThrType, 80).Put(MAR2Thr, 80).Put(SLR2Thr, 80);
    }
    SKDAvBox.SetBounds(470, sky2.Bottom() + 76, 200, 60);
    SKDAvEnable.SetBounds(8, 18, 70, 20);
    SKDAvDepth.SetBounds(84, 18, 60, 21);
    Flow sky3(4, sky2.Bottom() + 232, w);
    sky3.Put(SKDRainContr, 170).Put(SKDDefault, 130, 26).Put(BitBtn3, 60, 26);

    Flow cal(4, 4, w);
    cal.Put(CalMasterID, 200).Put(CalMasterID2, 200);
    RCalGB.SetBounds(4, 30, w, 120);
    {
        Flow f(8, 18, w - 10);
        f.Put(EnableRelCal, 260).Put(StCalPerMaster, 110).Put(RelCalIntTime, 90).Break();
        f.Put(RelCalTrigStart, 260).Put(RelCalTrig0, 220).Break().Put(RelCalLog, 300);
    }
    NCalGB.SetBounds(4, 156, w, 150);
    {
        Flow f(8, 18, w - 10);
        f.Put(EnableNoiseCal, 300).Put(StCalPerNoise, 110).Break();
        f.Put(NoiseCalTrigStart, 260).Put(NoiseCalTrig0, 220).Break().Put(NoiseCalLog, 300).Break();
        f.Put(HumProfCB_M, 100).Put(TempProfCB_M, 100).Put(HumProfCB_S, 100).Put(TempProfCB_S, 100);
    }
    StdCalDefault.SetBounds(4, 312, 130, 26);
    BitBtn4.SetBounds(140, 312, 60, 26);

    Flow prod(4, 4, w);
    prod.Put(InstComb, 200).Put(InstComb2, 200);
    ProductGB.SetBounds(4, 30, 250, 380);
    {
        Flow f(8, 18, 240);
        for (plat::Control* c : std::initializer_list<plat::Control*>{&DetVoltCB, &BRTCB, &BLBCB, &IRRCB,
                                                                      &SPCCB, &LWPCB, &IWVCB})
            f.Put(*c, 230).Break();
        f.Put(AttenCB, 150).Put(ViaTmr, 70).Break();
        for (plat::Control* c :
             std::initializer_list<plat::Control*>{&HumCB, &TPTCB, &TPBCB, &TmrCB, &MeteoCB})
            f.Put(*c, 230).Break();
        f.Put(HKDCB, 150).Put(SpecifyBut, 70, 24);
    }
    RetrievalGB.SetBounds(260, 30, 260, 300);
    {
        Flow f(8, 18, 250);
        f.Put(RetDisplayHint, 240).Break();
        const std::array<plat::ComboBox*, 8> lists{&SPCRetCB,       &LWPRetCB,      &IWVRetCB,
                                                   &AttenRetCB,     &HumidityRetCB, &TempTProfRetCB,
                                                   &TempBProfRetCB, &TmrRetCB};
        const std::array<plat::Image*, 8> icons{&Image8, &Image1, &Image2, &Image3,
                                                &Image4, &Image5, &Image6, &Image7};
        for (std::size_t i = 0; i < 8; ++i) f.Put(*icons[i], 20, 20).Put(*lists[i], 210).Break();
    }
    IntegrationGB.SetBounds(526, 30, 150, 330);
    {
        Flow f(8, 18, 140);
        for (plat::ComboBox* c : {&IntBRT, &IntBLB, &IntIRR, &IntSPC, &IntLWP, &IntIWV, &IntAtten, &IntHum,
                                  &IntTPT, &IntTPB, &IntMeteo, &IntHKD})
            f.Put(*c, 130).Break();
    }
    TPBLRepLb.SetBounds(260, 340, 110, 20);
    DefMeasTPBLRep.SetBounds(370, 340, 120, 21);
    BLScanModeGB.SetBounds(260, 370, 260, 80);
    MainQuad.SetBounds(8, 18, 120, 20);
    Quad2.SetBounds(130, 18, 120, 20);
    AverageBilat.SetBounds(8, 44, 120, 20);
    TwoScanBilat.SetBounds(130, 44, 125, 20);
    DefineRet.SetBounds(4, 420, 160, 26);
    BitBtn5.SetBounds(170, 420, 60, 26);

    ScanTypeGB.SetBounds(4, 4, w, 50);
    {
        Flow f(8, 18, w - 10);
        f.Put(ConstAngRB, 110)
            .Put(GeneralScanRB, 110)
            .Put(SatTrackRB, 110)
            .Put(AstroTrackRB, 120)
            .Put(EnaIRRCoupling, 190);
    }
    ConstAngGB.SetBounds(4, 58, 200, 100);
    {
        Flow f(8, 18, 190);
        f.Put(Label42, 110).Put(EditConstAng, 70).Break().Put(Label4, 110).Put(ConstAziAng, 70).Break();
        f.Put(Label63, 110).Put(ConstIRRAng, 70);
    }
    SatTrackGB.SetBounds(4, 162, 200, 54);
    DefTrackingDetails.SetBounds(8, 18, 110, 26);
    BitBtn2.SetBounds(124, 18, 60, 26);
    AstroGB.SetBounds(4, 220, 200, 320);
    {
        Flow f(8, 18, 190);
        f.Put(Label1, 60).Put(ScanObject, 110).Break();
        f.Put(Label39, 110).Put(AstroRA, 70).Break().Put(RAh, 50).Put(RAm, 50).Put(RAs, 60).Break();
        f.Put(Label40, 110).Put(AstroDecl, 70).Break().Put(DECd, 50).Put(DECm, 50).Put(DECs, 60).Break();
        f.Put(Label68, 180).Break().Put(LowElevStartAng, 60).Put(StartByElev, 120).Break();
        f.Put(Label71, 180).Break().Put(LowElevStopAng, 60).Put(StopByElev, 120).Break();
        f.Put(Label72, 80).Put(TrackCalInt, 90).Break();
        f.Put(OnOffSwitching, 120).Put(Label73, 60).Break().Put(OnOffOffset, 60).Put(BitBtn8, 60, 26);
    }
    GeneralScanGB.SetBounds(210, 58, 466, 450);
    {
        Flow f(8, 18, 456);
        f.Put(Label2, 440).Break();
        f.Put(ScanLB, 110, 120)
            .Put(Label41, 40)
            .Put(ScanStartAng, 70)
            .Put(Label45, 40)
            .Put(ScanStopAng, 70)
            .Break();
        f.Put(Label47, 60).Put(ScanDelAng, 70).Put(ElevStepResLb, 150).Break();
        f.Put(Label56, 100).Put(Label57, 140).Put(Label58, 160).Break();
        f.Put(Label53, 40).Put(ScanStartAng2, 70).Put(Label54, 40).Put(ScanStopAng2, 70).Put(Label67, 60);
        f.Put(ScanDelAng2, 70).Break();
        f.Put(Label49, 100).Put(Label52, 180).Put(Label18, 140).Break();
        f.Put(Label55, 90)
            .Put(SamplesAtAngle, 50)
            .Put(NoiseSourceEnable, 160)
            .Put(Scan3D, 70)
            .Put(Multi90, 160)
            .Break();
        f.Put(AddScanBut, 80, 24)
            .Put(InsScanBut, 80, 24)
            .Put(EditScanBut, 80, 24)
            .Put(DelScanBut, 80, 24)
            .Break();
        f.Put(FrameLB, 110, 100)
            .Put(Label34, 70)
            .Put(StartScanLB, 70, 100)
            .Put(Label19, 70)
            .Put(StopScanLB, 70, 100);
        f.Break()
            .Put(Label22, 20)
            .Put(Repetitions, 50)
            .Put(Label36, 110)
            .Put(RepTrig, 80)
            .Put(RepTrigPeriod, 100);
        f.Break()
            .Put(AddFrameBut, 80, 24)
            .Put(InsFrameBut, 80, 24)
            .Put(EditFrameBut, 80, 24)
            .Put(DelFrameBut, 80, 24);
    }
    BitBtn1.SetBounds(610, 514, 60, 26);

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
    TerminationGB.SetBounds(340, 4, 336, 330);
    {
        Flow f(8, 18, 326);
        f.Put(TermNote, 150).Break().Put(TermLimit, 100).Put(TermUnlimit, 110);
        UnlimitedGB.SetBounds(8, f.Bottom(), 318, 76);
        Flow u(8, 18, 300);
        u.Put(NewFNLB, 110).Put(NewFNCB, 120).Break().Put(FNConvLB, 110).Put(FNConvCB, 120);
        LimitedGB.SetBounds(8, f.Bottom() + 80, 318, 200);
        Flow l(8, 18, 300);
        l.Put(StopDur, 130).Put(StopTimeDate, 140).Break();
        l.Put(DurSecLB2, 70).Put(Duration, 90).Break().Put(Label16, 70).Put(MeasFn, 150).Break();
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
    QualityGB.SetBounds(4, 316, 330, 100);
    {
        Flow f(8, 18, 320);
        f.Put(EnaQualCheck, 180).Break().Put(FlagQuality, 190).Put(RemMedLowQual, 120).Break();
        f.Put(RemLowQual, 150).Put(RemInterference, 150);
    }
    SmoothingGB.SetBounds(340, 338, 336, 50);
    SmoothTS.SetBounds(8, 18, 150, 20);
    SmoothHS.SetBounds(160, 18, 150, 20);
    BlowerGB.SetBounds(340, 392, 336, 50);
    HumidThresh.SetBounds(8, 18, 120, 21);
    BlowerAlways.SetBounds(140, 18, 150, 20);
    SunGB.SetBounds(4, 420, 330, 50);
    AvoidSun.SetBounds(8, 18, 200, 20);
    BitBtn6.SetBounds(610, 470, 60, 26);

    MDFStorageGB.SetBounds(4, 4, w, 90);
    {
        Flow f(8, 18, w - 10);
        f.Put(DefLoadBut, 180, 26)
            .Put(DefStoreBut, 180, 26)
            .Put(Button2, 180, 26)
            .Put(BitBtn7, 60, 26)
            .Break();
        f.Put(MDFFile, 640, 24);
    }
    BatchDriveCB.SetBounds(4, 100, 220, 21);
    DirLabel.SetBounds(4, 126, 220, 18);
    BatchDirLB.SetBounds(4, 146, 220, 160);
    BatchFilterCB.SetBounds(4, 312, 220, 21);
    BatchFileLB.SetBounds(4, 338, 220, 170);
    BatchGB.SetBounds(230, 100, 446, 410);
    {
        Flow f(8, 18, 436);
        f.Put(BatchListLb, 200).Break().Put(BatchFileLB2, 340, 260).Put(Trash, 40, 40).Break();
        f.Put(BatchFileLb, 70).Put(BatchFileName, 340, 22).Break();
        f.Put(BatchRepLb, 110).Put(BatchRepFac, 70).Break();
        f.Put(SaveBatchFileBut, 140, 26).Put(LoadBatchFileBut, 140, 26);
    }
}
