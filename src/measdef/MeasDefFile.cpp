// The definition window and its definition file: the record collected from the controls, the
// controls set from a record, the writer and reader, and the load and store actions.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/TextFormat.h"
#include "diagnostics/TSatTrekDetails.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "measdef/MDFRecord.h"
#include "measdef/TMeasDef.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/sensors/THKDetails.h"

// Moves a measurement definition between the window's controls, an MDF_Record and a file on disk.
// To store, StoreMDFFileExecute calls store_MDF, which serializes what Collect_Record reads from
// the controls. To load, LoadMDFFileExecute calls load_MDF, which parses the file and passes the
// result to Apply_Record, with Apply_Geometry and Apply_Calibrations doing part of the work. A
// file that is refused leaves the definition controls as they were, because nothing is applied
// before parsing has succeeded. Collecting and applying mirror each other, so a change to how a
// field is coded has to be made on both sides.
#define DEG "\xC2\xB0"

namespace {

const char* const kStoreContext = "DefMeas.cpp --> TMeasDef::store_MDF";
const char* const kLoadContext = "DefMeas.cpp --> TMeasDef::load_MDF";

// Packs two states into one number: 3 is enabled and checked, 2 enabled but not checked, 1 checked
// but greyed out, 0 neither. Apply_Flag unpacks it.
std::int32_t Product_Flag(const plat::CheckBox& c) {
    return (c.Enabled() ? 2 : 0) + (c.Checked() ? 1 : 0);
}

// Seconds since 2001 of the six-digit texts DDMMYY and HHMMSS.
std::int32_t Date_Time_Of(const plat::Edit& date, const plat::Edit& time) {
    // The texts are read as whole numbers and split by division. 050324 becomes 50324, giving year
    // 24, month 3 and day 5, so a lost leading zero does no harm. The year is passed on with two
    // digits.
    const int d = TMeasDef::get_Edit_Int(date);
    const int t = TMeasDef::get_Edit_Int(time);
    return TForm1::DateTime_to_Sec2001(d % 100, (d / 100) % 100, d / 10000, t / 10000, (t / 100) % 100,
                                       t % 100);
}

// The reverse of Date_Time_Of. The zero padding matters, as the texts are split by digit position
// when they are read back: 5 March 2024 must become 050324.
void Write_Date_Time(plat::Edit& date, plat::Edit& time, std::int32_t s) {
    int y, mo, d, h, mi, se;
    TForm1::Sec2001_to_DateTime(s, y, mo, d, h, mi, se);
    date.SetText(Sprintf("%02d%02d%02d", d, mo, y - 2000));
    time.SetText(Sprintf("%02d%02d%02d", h, mi, se));
}

// The trigger coding of the start (offset 64) and of the stop (E1).
std::int32_t Trigger_Of(const plat::CheckBox& date, const plat::CheckBox& hour, const plat::CheckBox& raster,
                        const plat::ComboBox& period) {
    // 0 means no special trigger, 1 ignores the date, 2 ignores the hour, and a larger value is
    // the raster period in seconds. Later tests override earlier ones, so the raster wins over
    // both boxes. A 5 minute raster gives 300; whole minutes start at 60 and cannot be mistaken
    // for 1 or 2.
    std::int32_t v = 0;
    if (date.Checked() && date.Enabled()) v = 1;
    if (hour.Checked() && hour.Enabled()) v = 2;
    if (raster.Checked()) v = TMeasDef::get_ComboBox_Value(period) * 60;
    return v;
}

// The first item whose leading number times a factor equals a value, or -1.
int Item_With_Value(const plat::ComboBox& box, std::int32_t value, int factor) {
    // With factor 60 and value 300, the item whose number is 5 matches. If several items match,
    // the first one is taken.
    for (int i = 0; i < box.ItemCount(); ++i)
        if (TMeasDef::get_ComboBox_Item_Value(box, i) * factor == value) return i;
    return -1;
}

void Apply_Trigger(std::int32_t v, plat::CheckBox& date, plat::CheckBox& hour, plat::CheckBox& raster,
                   plat::ComboBox& period) {
    // The reverse of Trigger_Of. A raster period that the list does not offer selects the first
    // item; without a raster the list keeps its selection.
    date.SetChecked(v == 1);
    hour.SetChecked(v == 2);
    if (v > 2) {
        raster.SetChecked(true);
        const int i = Item_With_Value(period, v, 60);
        period.SetItemIndex(i < 0 ? 0 : i);
    } else {
        raster.SetChecked(false);
    }
}

// An index outside the list, such as -1 for no selection, leaves the box as it was.
void Select_Index(plat::ComboBox& box, std::int32_t index) {
    if (index >= 0 && index < box.ItemCount()) box.SetItemIndex(index);
}

// Selects the first item equal to the name (case ignored); no selection when none is.
void Select_Name(plat::ComboBox& box, const std::string& path) {
    // Just the file name is compared, so a record made with another retrieval directory still
    // finds its entry in the list.
    const std::string name = Upper(Name_Of_Path(path));
    for (int i = 0; i < box.ItemCount(); ++i)
        if (Upper(box.Item(i)) == name) return box.SetItemIndex(i);
    box.SetItemIndex(-1);
}

// Codes outside the table get the name in entry 0, so the table must not be empty.
std::string Model_Name_Of(std::int32_t code) {
    return code >= 0 && code < static_cast<std::int32_t>(RAD.Model_Name.size())
               ? RAD.Model_Name[static_cast<std::size_t>(code)]
               : RAD.Model_Name[0];
}

std::string Measurement_File_Name(const std::string& text) {
    // Everything from the first dot on is dropped: "zenith.brt" becomes "ZENITH". Without a dot,
    // find returns npos and the whole text is kept. A text that is empty or starts with a dot ends
    // up as the fixed name below.
    std::string name = Upper(text.substr(0, text.find('.')));
    return name.empty() ? "MyFileNm" : name;
}

// The window's placeholder for the measurement's name, which names every data file of the
// measurement ("FILENAME_yymmdd_hhmmss.BRT"); the edit takes a name only for a limited
// measurement, so that a measurement defined with the defaults would keep it.
constexpr const char* Placeholder_Name = "FILENAME";

// The measurement's name a definition stored at path gets: the one typed, or, for the
// placeholder, the definition's own name (ZENITH.MDF names its data files ZENITH_...), its '_'
// written '-' as a typed name's are (the '_' parts the name from the file's date and time).
std::string Name_For_Definition(const std::string& typed, const std::string& path) {
    // Case is ignored, so "filename" counts as the placeholder too. A name that really was typed
    // is returned unchanged.
    if (Upper(typed) != Placeholder_Name) return typed;
    std::string name = Name_Of_Path(path);
    // The extension is cut off first, then the underscores are replaced: MY_SCAN.MDF gives
    // MY-SCAN. If nothing is left before the dot, the typed text stays.
    name = name.substr(0, name.find('.'));
    std::replace(name.begin(), name.end(), '_', '-');
    return name.empty() ? typed : name;
}

// Bit 0 is the master, bit 1 the slave, so both together give 3. Apply_Calibrations takes them
// apart again with % 2 and / 2.
int Bits(const plat::CheckBox& master, const plat::CheckBox& slave) {
    return (master.Checked() ? 1 : 0) | (slave.Checked() ? 2 : 0);
}

}  // namespace

// ---- From the window

MDF_Record TMeasDef::Collect_Record() const {
    // Settings are gathered for every scan type, not just the chosen one; the mode fields tell
    // which of them count. A field that is not assigned here keeps the default of MDF_Record.
    MDF_Record r;
    // load_MDF uses the same fallback code when there is no main form, so storing and loading
    // agree on it.
    r.Code = Form1 ? Form1->MDFFileCode[0] : 830;
    r.MasterID = RAD.Radiometer_Type[0];
    r.SlaveID = RAD.Radiometer_Type[1];
    // Housekeeping and TMR are missing from this list because they are coded differently or in
    // fields of their own further down.
    const std::pair<int, const plat::CheckBox*> products[] = {
        {MP_LWP, &LWPCB}, {MP_IWV, &IWVCB}, {MP_ATN, &AttenCB}, {MP_SPC, &SPCCB},
        {MP_HPC, &HumCB}, {MP_TPT, &TPTCB}, {MP_TPB, &TPBCB},   {MP_MET, &MeteoCB},
        {MP_IRR, &IRRCB}, {MP_BLB, &BLBCB}, {MP_BRT, &BRTCB}};
    for (const auto& [p, c] : products) r.Flag[p] = Product_Flag(*c);
    // A selected ATN product has two forms: 3 is the normal one, 4 the one via TMR.
    if (r.Flag[MP_ATN] == 3 && ViaTmr.Checked()) r.Flag[MP_ATN] = 4;
    const int mode = MainQuad.Checked()       ? 0
                     : Quad2.Checked()        ? 1
                     : AverageBilat.Checked() ? 2
                     : TwoScanBilat.Checked() ? 3
                                              : 0;
    // For these two products the averaging mode is added to the selected state, so 3 to 6 all mean
    // selected. AverageBilat is mode 2 and gives 5. Both products take the mode from the same
    // group of buttons.
    for (int p : {MP_TPB, MP_BLB})
        if (r.Flag[p] == 3) r.Flag[p] += mode;
    // The mask is kept by the housekeeping window; the default stands in while that window does
    // not exist.
    const std::int32_t mask = HKDetails ? HKDetails->HKD_Mask : hkd_mask::Default;
    r.Flag[MP_HKD] = HKD_Definition_Word(mask, HKDCB.Checked());
    r.StartTrigger = Trigger_Of(IgnoreDate, IgnoreHour, RasterCB, RasterPeriod);
    r.RepTrig = RepTrig.Checked() ? 1 : 0;
    // The list offers minutes, the record holds seconds. Apply_Record divides again by matching
    // items with factor 60.
    r.RepTrigPeriod = get_ComboBox_Value(RepTrigPeriod) * 60;

    const std::string root = Form1 ? Form1->RetrievalDir : std::string();
    // This order decides which slot of RetrievalPath belongs to which product. Apply_Record
    // repeats the list, so the two must stay in step.
    const int rowOf[7] = {Row_LWP, Row_IWV, Row_ATN, Row_SPC, Row_HPC, Row_TPT, Row_TPB};
    for (int k = 0; k < 7; ++k) {
        const Retrieval_Row& row = rows_[static_cast<std::size_t>(rowOf[k])];
        r.RetrievalPath[static_cast<std::size_t>(k)] =
            root + row.directory + row.list->Item(row.list->ItemIndex());
    }
    // This is the cleaned name, in upper case and without extension. MeasFnText further down keeps
    // the text exactly as typed, and that is the one the window shows after loading.
    r.FileName = Measurement_File_Name(MeasFn.Text());
    const std::pair<int, const plat::ComboBox*> lists[] = {
        {MP_LWP, &IntLWP},   {MP_IWV, &IntIWV}, {MP_ATN, &IntAtten}, {MP_HKD, &IntHKD},
        {MP_SPC, &IntSPC},   {MP_HPC, &IntHum}, {MP_TPT, &IntTPT},   {MP_TPB, &IntTPB},
        {MP_MET, &IntMeteo}, {MP_IRR, &IntIRR}, {MP_BLB, &IntBLB},   {MP_BRT, &IntBRT}};
    // What is stored is the position in the list, not the time itself. Reordering a list or
    // inserting items would therefore change the meaning of definitions already stored.
    for (const auto& [p, c] : lists) r.Integration[static_cast<std::size_t>(p)] = c->ItemIndex();

    r.TimeRef = UTCRB.Checked() ? 1 : 0;
    r.TimeShift = MDefTimeRef.ItemIndex();
    r.StartMode = StartTimeTriggerRB.Checked() ? 1 : 0;
    r.StartTime = Date_Time_Of(EditStartDate, EditStartTime);
    r.SmoothTS = SmoothTS.Checked() ? 1 : 0;
    r.HumidThresh = HumidThresh.ItemIndex();
    // 0 is the limited mode and 1 the unlimited one. StopMode below has 0 for a duration and 1 for
    // a date and time.
    r.TermMode = TermLimit.Checked() ? 0 : 1;
    r.StopMode = StopDur.Checked() ? 0 : 1;
    r.Duration = get_Edit_Int(Duration);
    r.StopTime = Date_Time_Of(MaskStopDate, MaskStopTime);
    r.NewFileInterval = NewFNCB.ItemIndex();
    r.NameConvention = FNConvCB.ItemIndex();
    // Bit 0 is the file backup, bit 1 running without the host.
    r.SelfSustain = (FileBackup.Checked() ? 1 : 0) | (RunNoHost.Checked() ? 2 : 0);
    r.MeasFnText = MeasFn.Text();

    // 0 is constant angles, 1 general scan, 2 satellite tracking, 3 astronomical tracking. The
    // button table in Apply_Geometry must keep this order.
    r.ScanMode = GeneralScanRB.Checked() ? 1 : SatTrackRB.Checked() ? 2 : AstroTrackRB.Checked() ? 3 : 0;
    // Elevation and azimuth share a single code, which Decode_Position splits again on loading.
    r.PositionCode = Encode_Position(static_cast<float>(get_Edit_Float(EditConstAng)),
                                     static_cast<float>(get_Edit_Float(ConstAziAng)));
    r.NScans = ScanCount;
    r.NFrames = FrameCount;
    for (int i = 0; i < ScanCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r.ElevStart[k] = ScanElevStart[i];
        r.ElevStop[k] = ScanElevStop[i];
        r.ElevIncr[k] = ScanElevIncr[i];
        r.AziStart[k] = ScanAziStart[i];
        r.AziStop[k] = ScanAziStop[i];
        r.AziIncr[k] = ScanAziIncr[i];
        r.Samples[k] = ScanSamples[i];
    }
    for (int i = 0; i < FrameCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r.FrameStart[k] = FrameStartScan[i];
        r.FrameStop[k] = FrameStopScan[i];
        r.FrameReps[k] = FrameRepetitions[i];
    }
    // Without the tracking window these fields keep the record's defaults.
    if (const TSatTrekDetails* t = SatTrekDetails) {
        r.TrackPeriod = get_ComboBox_Value(t->TrackingPeriod) * 60;
        r.TrackFirstAtStart = t->Tracking1st.Checked() ? 1 : 0;
        r.TrackSatellite = get_Edit_Int(t->SatNo);
        r.TrackAll = t->TrackingAll.Checked() ? 1 : 0;
        r.TrackLowEl = static_cast<float>(get_Edit_Float(t->TrackingLowEl));
        r.TrackLowAz = static_cast<float>(get_Edit_Float(t->TrackingLowAz));
        r.TrackHighAz = static_cast<float>(get_Edit_Float(t->TrackingHighAz));
        r.Altitude = static_cast<float>(get_Edit_Float(t->Altitude));
        r.TrackRINEX = t->NavFile.Checked() ? 1 : 0;
    }
    r.AstroStartElev = static_cast<float>(get_Edit_Float(LowElevStartAng));
    r.AstroStopElev = static_cast<float>(get_Edit_Float(LowElevStopAng));
    r.AstroCalInterval = get_ComboBox_Value(TrackCalInt) * 60;
    r.AstroStartByElev = StartByElev.Checked() ? 1 : 0;
    r.AstroStopByElev = StopByElev.Checked() ? 1 : 0;
    r.AstroObject = ScanObject.ItemIndex();
    r.AstroRA = static_cast<float>(get_Edit_Float(AstroRA));
    r.AstroDecl = static_cast<float>(get_Edit_Float(AstroDecl));
    r.AstroOffset = static_cast<float>(get_Edit_Float(OnOffOffset));
    r.AstroOnOff = OnOffSwitching.Checked() ? 1 : 0;

    r.RelCal = EnableRelCal.Checked() ? 1 : 0;
    r.RelCalPeriod = StCalPerMaster.ItemIndex();
    // 1 is a period counted from 0:0:0, 0 one counted from the start of the measurement. The noise
    // calibration uses the same coding.
    r.RelCalTrigger = RelCalTrig0.Checked() ? 1 : 0;
    r.RelCalIntTime = RelCalIntTime.ItemIndex();
    r.NoiseCal = EnableNoiseCal.Checked() ? 1 : 0;
    r.NoiseCalPeriod = StCalPerNoise.ItemIndex();
    r.NoiseCalTrigger = NoiseCalTrig0.Checked() ? 1 : 0;
    r.NoiseCalLog = NoiseCalLog.Checked() ? 1 : 0;
    r.NoiseCalRec1 = Bits(HumProfCB_M, HumProfCB_S);
    r.NoiseCalRec2 = Bits(TempProfCB_M, TempProfCB_S);
    r.SkyTip = SkyDipEnaMA.Checked() ? 1 : 0;
    r.Band1 = Bits(F1MasterCb, F1SlaveCb);
    r.Band2 = Bits(F2MasterCb, F2SlaveCb);
    // strtof stops at the degree sign that ends the item text, so just the number goes into the
    // record.
    for (const std::string& item : MASktLB.Items()) r.TipAngles.push_back(std::strtof(item.c_str(), nullptr));
    r.TipAzimuth = static_cast<float>(get_Edit_Float(SKDAzimuth));
    r.TipPeriod = SkyDipPeriodMA.ItemIndex();
    r.TipPeriodAbs = PeriodAbsRB.Checked() ? 1 : 0;
    r.FirstCal = FirstCalCB.Checked() ? 1 : 0;
    // The record carries this setting twice, and both copies are written from the one box.
    r.Bilateral = r.Bilateral2 = BilateralCB.Checked() ? 1 : 0;
    r.RecordChi = RecordCHICB.Checked() ? 1 : 0;
    r.RecordZenith = RecordZenithCB.Checked() ? 1 : 0;
    r.RecordCorr = RecordCorrCB.Checked() ? 1 : 0;
    r.FailedCal = FailedCalibCB.Checked() ? 1 : 0;
    r.AppendHist = AppendHistRB.Checked() ? 1 : 0;
    r.EnableZenith = MAEnableZenithCB.Checked() ? 1 : 0;
    r.EnableChi = MAEnableCHICB.Checked() ? 1 : 0;
    r.EnableCorr = MAEnableCorrCB.Checked() ? 1 : 0;
    // Flattens four threshold types with two receivers each into eight entries: type 2, receiver 1
    // lands at index 5. The same index formula reads them back.
    for (int t = 0; t < 4; ++t)
        for (int rec = 0; rec < 2; ++rec) {
            r.MasterThresholds[static_cast<std::size_t>(2 * t + rec)] = SKT_Thresholds[0][t][rec];
            r.SlaveThresholds[static_cast<std::size_t>(2 * t + rec)] = SKT_Thresholds[1][t][rec];
        }

    r.StopTrigger = Trigger_Of(IgnoreDateTerm, IgnoreHourTerm, RasterCBTerm, RasterPeriodTerm);
    r.SmoothHS = SmoothHS.Checked() ? 1 : 0;
    // Stored as the number itself, without a factor, which is why Apply_Record looks it up with
    // factor 1.
    r.TPBRepetition = get_ComboBox_Value(DefMeasTPBLRep);
    r.TmrFlag = Product_Flag(TmrCB);
    r.TmrPath = root + "TMR/" + TmrRetCB.Item(TmrRetCB.ItemIndex());
    r.DetVolts = DetVoltCB.Checked() ? 1 : 0;
    r.IRRAngle = static_cast<float>(get_Edit_Float(ConstIRRAng));
    r.IRRCoupling = EnaIRRCoupling.Checked() ? 1 : 0;
    r.TipAveraging = SKDAvEnable.Checked() ? 1 : 0;
    r.TipAveragingDepth = get_Edit_Int(SKDAvDepth);
    // -1 means quality checking is off, 0 flags the data, 1 removes low quality, and 2 removes low
    // and medium quality.
    r.QualityMode = !EnaQualCheck.Checked() ? -1 : FlagQuality.Checked() ? 0 : RemLowQual.Checked() ? 1 : 2;
    r.Interference = RemInterference.Checked() ? 1 : 0;
    r.NoTipInRain = SKDRainContr.Checked() ? 1 : 0;
    r.BlowerAlways = BlowerAlways.Checked() ? 1 : 0;
    r.NoDayCal = NoDayCal.Checked() ? 1 : 0;
    return r;
}

// ---- Into the window

namespace {

// The reverse of Product_Flag for values 0 to 3. A value of 1 gives a greyed box that is still
// checked. The integration list, where there is one, is enabled together with the box.
void Apply_Flag(plat::CheckBox& c, plat::ComboBox* integration, std::int32_t v) {
    c.SetEnabled(v >= 2);
    c.SetChecked(v % 2 != 0);
    if (integration) integration->SetEnabled(v >= 2);
}

}  // namespace

// Expects a record that has been parsed successfully. Where a start or termination handler is
// called, the button is set before it and the recorded values are written after it, so the record
// has the last word over whatever the handler puts into the fields.
void TMeasDef::Apply_Record(const MDF_Record& r) {
    const std::string master = Model_Name_Of(r.MasterID);
    for (plat::Label* l : {&SkyMasterID, &CalMasterID, &InstComb}) l->SetCaption(master);
    if (r.SlaveID > 0) {
        InstComb.SetCaption("M:" + master);
        InstComb2.SetCaption("S:" + Model_Name_Of(r.SlaveID));
    }
    const auto f = [&r](int p) { return r.Flag[static_cast<std::size_t>(p)]; };
    Apply_Flag(LWPCB, &IntLWP, f(MP_LWP));
    Apply_Flag(IWVCB, &IntIWV, f(MP_IWV));
    // Apply_Flag does not fit here: it would take the even value 4 for unchecked. ViaTmr is
    // changed for 3 and 4 alone, so a product that is not selected leaves it as it was.
    AttenCB.SetEnabled(f(MP_ATN) >= 2);
    AttenCB.SetChecked(f(MP_ATN) == 3 || f(MP_ATN) == 4);
    if (f(MP_ATN) == 3) ViaTmr.SetChecked(false);
    if (f(MP_ATN) == 4) ViaTmr.SetChecked(true);
    IntAtten.SetEnabled(f(MP_ATN) >= 2);
    // The marker bit says that housekeeping is selected, and the remaining value bits are the
    // mask. Without the marker the mask in the details window stays unchanged.
    if (f(MP_HKD) & MDF_Record::HousekeepingMarker) {
        HKDCB.SetChecked(true);
        if (HKDetails) HKDetails->HKD_Mask = f(MP_HKD) & hkd_mask::Value_Bits;
    } else {
        HKDCB.SetChecked(false);
    }
    Apply_Flag(SPCCB, &IntSPC, f(MP_SPC));
    Apply_Flag(HumCB, &IntHum, f(MP_HPC));
    Apply_Flag(TPTCB, &IntTPT, f(MP_TPT));
    // The position in this table is the mode number that Collect_Record adds to 3, so a value of 5
    // picks entry 2, AverageBilat.
    plat::RadioButton* const modes[4] = {&MainQuad, &Quad2, &AverageBilat, &TwoScanBilat};
    auto apply_BL = [&](plat::CheckBox& c, plat::ComboBox& integration, std::int32_t v) {
        c.SetEnabled(v >= 2);
        // Parity alone would miss the selected values 4 and 6, hence the second test.
        c.SetChecked(v % 2 != 0 || v >= 3);
        if (v >= 3 && v <= 6) modes[v - 3]->SetChecked(true);
        integration.SetEnabled(v >= 2);
    };
    apply_BL(TPBCB, IntTPB, f(MP_TPB));
    Apply_Flag(MeteoCB, &IntMeteo, f(MP_MET));
    Apply_Flag(IRRCB, &IntIRR, f(MP_IRR));
    apply_BL(BLBCB, IntBLB, f(MP_BLB));
    Apply_Flag(BRTCB, &IntBRT, f(MP_BRT));
    Apply_Trigger(r.StartTrigger, IgnoreDate, IgnoreHour, RasterCB, RasterPeriod);
    RepTrig.SetChecked(r.RepTrig == 1);
    const int rep = Item_With_Value(RepTrigPeriod, r.RepTrigPeriod, 60);
    // A period that the list does not offer selects its first item.
    RepTrigPeriod.SetItemIndex(rep < 0 ? 0 : rep);

    const int rowOf[7] = {Row_LWP, Row_IWV, Row_ATN, Row_SPC, Row_HPC, Row_TPT, Row_TPB};
    const int productOf[7] = {MP_LWP, MP_IWV, MP_ATN, MP_SPC, MP_HPC, MP_TPT, MP_TPB};
    for (int k = 0; k < 7; ++k)
        if (r.Has_Retrieval(productOf[k]))
            Select_Name(*rows_[static_cast<std::size_t>(rowOf[k])].list,
                        r.RetrievalPath[static_cast<std::size_t>(k)]);
    MeasFn.SetText(r.FileName);
    const std::pair<int, plat::ComboBox*> lists[] = {
        {MP_LWP, &IntLWP},   {MP_IWV, &IntIWV}, {MP_ATN, &IntAtten}, {MP_HKD, &IntHKD},
        {MP_SPC, &IntSPC},   {MP_HPC, &IntHum}, {MP_TPT, &IntTPT},   {MP_TPB, &IntTPB},
        {MP_MET, &IntMeteo}, {MP_IRR, &IntIRR}, {MP_BLB, &IntBLB},   {MP_BRT, &IntBRT}};
    // Lists of products that are not selected keep their current choice, as does a list whose
    // stored index lies outside its items.
    for (const auto& [p, c] : lists)
        if (r.Selected(p)) Select_Index(*c, r.Integration[static_cast<std::size_t>(p)]);

    if (r.TimeRef == 0) {
        LocalTimeRB.SetChecked(true);
        MDefTimeRef.SetEnabled(true);
        LocalTimeShift.SetEnabled(true);
        Select_Index(MDefTimeRef, r.TimeShift);
    } else {
        UTCRB.SetChecked(true);
        LocalTimeShift.SetEnabled(false);
    }
    if (r.StartMode == 1) {
        StartTimeTriggerRB.SetChecked(true);
        StartTimeTriggeredExecute();
        Write_Date_Time(EditStartDate, EditStartTime, r.StartTime);
    } else {
        StartTimeImmRB.SetChecked(true);
        StartTimeTrigImmExecute();
    }
    SmoothTS.SetChecked(r.SmoothTS == 1);
    Select_Index(HumidThresh, r.HumidThresh);
    // The stop settings are restored for the limited mode, the file interval and name convention
    // for the unlimited one. The controls of the other mode are left alone.
    if (r.TermMode == 0) {
        TermLimit.SetChecked(true);
        (r.StopMode == 0 ? StopDur : StopTimeDate).SetChecked(true);
        TerminationLimitedExecute();
        if (r.StopMode == 0)
            Duration.SetText(Sprintf("%d", r.Duration));
        else
            Write_Date_Time(MaskStopDate, MaskStopTime, r.StopTime);
    } else {
        TermUnlimit.SetChecked(true);
        TerminationUnlimitedExecute();
        Select_Index(NewFNCB, r.NewFileInterval);
        Select_Index(FNConvCB, r.NameConvention);
    }
    FileBackup.SetChecked(r.SelfSustain % 2 != 0);
    RunNoHost.SetChecked(r.SelfSustain / 2 != 0);
    // Replaces the cleaned name set further up with the text as it was typed.
    MeasFn.SetText(r.MeasFnText);

    // Comes after the termination settings on purpose: a general scan or astronomical tracking
    // forces limited termination, and that has to override the mode just taken from the record.
    Apply_Geometry(r);
    Apply_Calibrations(r);

    Apply_Trigger(r.StopTrigger, IgnoreDateTerm, IgnoreHourTerm, RasterCBTerm, RasterPeriodTerm);
    SmoothHS.SetChecked(r.SmoothHS == 1);
    const int tpbRep = Item_With_Value(DefMeasTPBLRep, r.TPBRepetition, 1);
    // Here a value without a matching item keeps the current selection instead of falling back to
    // the first item.
    if (tpbRep >= 0) DefMeasTPBLRep.SetItemIndex(tpbRep);
    Apply_Flag(TmrCB, nullptr, r.TmrFlag);
    // 3 is enabled and checked; in the other states the retrieval list is not touched.
    if (r.TmrFlag == 3) Select_Name(TmrRetCB, r.TmrPath);
    DetVoltCB.SetChecked(r.DetVolts != 0);
    // The slave's thresholds are taken over when sky tipping is active. The master's are copied in
    // Apply_Calibrations, whatever that setting is.
    if (r.SkyTip == 1) {
        for (int t = 0; t < 4; ++t)
            for (int rec = 0; rec < 2; ++rec)
                SKT_Thresholds[1][t][rec] = r.SlaveThresholds[static_cast<std::size_t>(2 * t + rec)];
        SLR1Thr.SetText(Threshold_Text(0, SKT_Thresholds[1][0][0]));
        SLR2Thr.SetText(Threshold_Text(0, SKT_Thresholds[1][0][1]));
    }
    ConstIRRAng.SetText(Sprintf("  %4.1f" DEG, r.IRRAngle));
    EnaIRRCoupling.SetChecked(r.IRRCoupling != 0);
    SKDAvEnable.SetChecked(r.TipAveraging != 0);
    if (r.TipAveraging != 0) SKDAvDepth.SetText(Sprintf(" %d", r.TipAveragingDepth));
    EnaQualCheck.SetChecked(r.QualityMode != -1);
    plat::RadioButton* const quality[3] = {&FlagQuality, &RemLowQual, &RemMedLowQual};
    // A mode of -1 clears the enabling box above and leaves the three buttons as they were.
    if (r.QualityMode >= 0 && r.QualityMode <= 2) quality[r.QualityMode]->SetChecked(true);
    RemInterference.SetChecked(r.Interference == 1);
    SKDRainContr.SetChecked(r.NoTipInRain != 0);
    BlowerAlways.SetChecked(r.BlowerAlways != 0);
    NoDayCal.SetChecked(r.NoDayCal == 1);
}

void TMeasDef::Apply_Geometry(const MDF_Record& r) {
    plat::RadioButton* const types[4] = {&ConstAngRB, &GeneralScanRB, &SatTrackRB, &AstroTrackRB};
    if (r.ScanMode >= 0 && r.ScanMode <= 3) {
        types[r.ScanMode]->SetChecked(true);
        enable_Scan_Controls(r.ScanMode);
        // These two scan types run with limited termination, so the choice is enforced here even
        // if the record says unlimited.
        if (r.ScanMode == 1 || r.ScanMode == 3) Force_Limited_Termination();
    }
    // The fields of the recorded scan type are filled; those of the other types keep what they
    // show.
    if (r.ScanMode == 0) {
        float e, a;
        Decode_Position(r.PositionCode, e, a);
        EditConstAng.SetText(Sprintf("  %4.1f" DEG, e));
        ConstAziAng.SetText(Sprintf("  %5.1f" DEG, a));
    } else if (r.ScanMode == 1) {
        // These counts and arrays are the window's own scan list, which Collect_Record reads when
        // the definition is stored again.
        ScanCount = r.NScans;
        FrameCount = r.NFrames;
        for (int i = 0; i < ScanCount; ++i) {
            const auto k = static_cast<std::size_t>(i);
            ScanElevStart[i] = r.ElevStart[k];
            ScanElevStop[i] = r.ElevStop[k];
            ScanElevIncr[i] = r.ElevIncr[k];
            ScanAziStart[i] = r.AziStart[k];
            ScanAziStop[i] = r.AziStop[k];
            ScanAziIncr[i] = r.AziIncr[k];
            ScanSamples[i] = r.Samples[k];
        }
        for (int i = 0; i < FrameCount; ++i) {
            const auto k = static_cast<std::size_t>(i);
            FrameStartScan[i] = r.FrameStart[k];
            FrameStopScan[i] = r.FrameStop[k];
            FrameRepetitions[i] = r.FrameReps[k];
        }
        // The lists are rebuilt from the arrays, so this has to follow the copying and come before
        // the selections made further down.
        Rebuild_Scan_Lists();
        Rebuild_Frame_List();
        if (ScanCount > 0) {
            float start = ScanElevStart[0];
            // A start elevation above 1000 means that the noise source is on and 2000 has been
            // added to the angle. 2030 is shown as 30.0 with the box checked; the array keeps the
            // coded value.
            NoiseSourceEnable.SetChecked(start > 1000.0f);
            if (start > 1000.0f) start -= 2000.0f;
            ScanStartAng.SetText(Sprintf("  %4.1f" DEG, start));
            ScanStopAng.SetText(Sprintf("  %4.1f" DEG, ScanElevStop[0]));
            ScanDelAng.SetText(Sprintf("  %4.1f" DEG, ScanElevIncr[0]));
            ScanStartAng2.SetText(Sprintf("  %4.1f" DEG, ScanAziStart[0]));
            ScanStopAng2.SetText(Sprintf("  %4.1f" DEG, ScanAziStop[0]));
            ScanDelAng2.SetText(Sprintf("  %4.1f" DEG, ScanAziIncr[0]));
            // The sample count also carries two options. A negative sign means a 3D scan, and
            // below -1000000 the Multi90 option is on as well: -20 shows 20 with Scan3D, -1000020
            // shows 20 with both boxes checked.
            const std::int32_t n = ScanSamples[0];
            // Widened to 64 bits first, because the magnitude of the smallest 32-bit number does
            // not fit into 32 bits.
            const std::int64_t mag = std::llabs(static_cast<std::int64_t>(n));
            SamplesAtAngle.SetText(
                Sprintf("  %lld", static_cast<long long>(mag > 1000000 ? mag - 1000000 : mag)));
            Scan3D.SetChecked(n < 0);
            Multi90.SetChecked(n < -1000000);
        }
        if (FrameCount > 0) {
            // A frame can refer to a scan that is not in the list; the index is checked so that
            // just existing entries get selected.
            if (FrameStartScan[0] >= 0 && FrameStartScan[0] < ScanCount)
                StartScanLB.SetSelected(FrameStartScan[0], true);
            if (FrameStopScan[0] >= 0 && FrameStopScan[0] < ScanCount)
                StopScanLB.SetSelected(FrameStopScan[0], true);
            Repetitions.SetText(Sprintf("  %d", FrameRepetitions[0]));
        }
    } else if (r.ScanMode == 2 && SatTrekDetails) {
        TSatTrekDetails& t = *SatTrekDetails;
        // load_MDF has already refused a period that this list lacks. The test below keeps the
        // current selection should a record come by another way.
        const int i = Item_With_Value(t.TrackingPeriod, r.TrackPeriod, 60);
        if (i >= 0) t.TrackingPeriod.SetItemIndex(i);
        (r.TrackFirstAtStart != 0 ? t.Tracking1st : t.Tracking00).SetChecked(true);
        t.SatNo.SetText(Sprintf(" %d", r.TrackSatellite));
        (r.TrackAll != 0 ? t.TrackingAll : t.TrackingSingle).SetChecked(true);
        t.TrackingLowEl.SetText(Sprintf(" %5.1f" DEG, r.TrackLowEl));
        t.TrackingLowAz.SetText(Sprintf(" %5.1f" DEG, r.TrackLowAz));
        t.TrackingHighAz.SetText(Sprintf(" %5.1f" DEG, r.TrackHighAz));
        t.Altitude.SetText(Sprintf(" %5.0f m", r.Altitude));
        (r.TrackRINEX != 0 ? t.NavFile : t.GSV).SetChecked(true);
    } else if (r.ScanMode == 3) {
        LowElevStartAng.SetText(Sprintf("%-.1f" DEG, r.AstroStartElev));
        LowElevStopAng.SetText(Sprintf("%-.1f" DEG, r.AstroStopElev));
        const int cal = Item_With_Value(TrackCalInt, r.AstroCalInterval, 60);
        if (cal >= 0) TrackCalInt.SetItemIndex(cal);
        StartByElev.SetChecked(r.AstroStartByElev != 0);
        StopByElev.SetChecked(r.AstroStopByElev != 0);
        Select_Index(ScanObject, r.AstroObject);
        AstroRA.SetText(Sprintf("%-.2f" DEG, r.AstroRA));
        AstroDecl.SetText(Sprintf("%-.2f" DEG, r.AstroDecl));
        check_RA();
        check_Decl();
        OnOffOffset.SetText(Sprintf("%-.1f" DEG, r.AstroOffset));
        OnOffSwitching.SetChecked(r.AstroOnOff != 0);
    }
}

void TMeasDef::Apply_Calibrations(const MDF_Record& r) {
    EnableRelCal.SetChecked(r.RelCal == 1);
    // With the calibration off, its period, trigger and integration time keep what the window
    // shows. The noise calibration below is handled alike.
    if (r.RelCal == 1) {
        Select_Index(StCalPerMaster, r.RelCalPeriod);
        (r.RelCalTrigger == 0 ? RelCalTrigStart : RelCalTrig0).SetChecked(true);
        Select_Index(RelCalIntTime, r.RelCalIntTime);
    }
    EnableNoiseCal.SetChecked(r.NoiseCal == 1);
    if (r.NoiseCal == 1) {
        Select_Index(StCalPerNoise, r.NoiseCalPeriod);
        (r.NoiseCalTrigger == 0 ? NoiseCalTrigStart : NoiseCalTrig0).SetChecked(true);
        NoiseCalLog.SetChecked(r.NoiseCalLog != 0);
        HumProfCB_M.SetChecked(r.NoiseCalRec1 % 2 != 0);
        HumProfCB_S.SetChecked(r.NoiseCalRec1 / 2 != 0);
        TempProfCB_M.SetChecked(r.NoiseCalRec2 % 2 != 0);
        TempProfCB_S.SetChecked(r.NoiseCalRec2 / 2 != 0);
    }
    SkyDipEnaMA.SetChecked(r.SkyTip == 1);
    F1MasterCb.SetChecked(r.Band1 % 2 != 0);
    F1SlaveCb.SetChecked(r.Band1 / 2 != 0);
    F2MasterCb.SetChecked(r.Band2 % 2 != 0);
    F2SlaveCb.SetChecked(r.Band2 / 2 != 0);
    // Angles from the definition shown before would otherwise remain in front of the new ones.
    MASktLB.ClearItems();
    for (float a : r.TipAngles) Add_Tipping_Angle_Item(Sprintf(" %4.1f" DEG, a));
    SKDAzimuth.SetText(Sprintf("% 5.1f" DEG, r.TipAzimuth));
    Select_Index(SkyDipPeriodMA, r.TipPeriod);
    (r.TipPeriodAbs == 1 ? PeriodAbsRB : PeriodRelRB).SetChecked(true);
    FirstCalCB.SetChecked(r.FirstCal == 1);
    BilateralCB.SetChecked(r.Bilateral == 1);
    RecordCHICB.SetChecked(r.RecordChi == 1);
    RecordZenithCB.SetChecked(r.RecordZenith == 1);
    RecordCorrCB.SetChecked(r.RecordCorr == 1);
    FailedCalibCB.SetChecked(r.FailedCal == 1);
    (r.AppendHist == 1 ? AppendHistRB : ReplaceHistRB).SetChecked(true);
    MAEnableZenithCB.SetChecked(r.EnableZenith == 1);
    // The second copy of the bilateral setting is applied last and so decides if the two differ.
    BilateralCB.SetChecked(r.Bilateral2 == 1);
    MAEnableCHICB.SetChecked(r.EnableChi == 1);
    MAEnableCorrCB.SetChecked(r.EnableCorr == 1);
    for (int t = 0; t < 4; ++t)
        for (int rec = 0; rec < 2; ++rec)
            SKT_Thresholds[0][t][rec] = r.MasterThresholds[static_cast<std::size_t>(2 * t + rec)];
    // The fields can show one threshold type at a time. Type, captions and values must agree, so
    // they are set together to type 0, the zenith threshold, whatever was shown before.
    SKT_Threshold_Type = 0;
    const std::string zenith = Form1 ? Form1->TextTable[109] : "Zenith";
    MAR1ThrType.SetCaption(zenith);
    MAR2ThrType.SetCaption(zenith);
    MAR1Thr.SetText(Threshold_Text(0, SKT_Thresholds[0][0][0]));
    MAR2Thr.SetText(Threshold_Text(0, SKT_Thresholds[0][0][1]));
}

// ---- Writer and reader

void TMeasDef::store_MDF(const std::string& path) {
    // The bytes are complete before the file is opened, since opening with "w+b" empties an
    // existing file. Binary mode keeps them from being altered on the way.
    const std::string bytes = Serialize_MDF(Collect_Record());
    const int h = FileStore.safe_open(kStoreContext, path, "w+b");
    if (h < 0) return;
    FileStore.safe_write(kStoreContext, bytes.data(), 1, bytes.size(), h);
    FileStore.safe_close(h);
}

// Returns 0 when the definition has been applied, -1 when the file is missing or cannot be read,
// MDF_Damaged when its content cannot be used, and otherwise the file's own code, when that is not
// the expected one. LoadMDFFileExecute picks its message by these values.
int TMeasDef::load_MDF(const std::string& path) {
    if (!FileStore.safe_exists(kLoadContext, path)) return -1;
    std::string bytes;
    if (!Read_Whole_File(kLoadContext, path, bytes)) return -1;
    MDF_Record r;
    switch (Parse_MDF(bytes, Form1 ? Form1->MDFFileCode[0] : 830, r)) {
        case MDF_Parse::WrongCode:
            return r.Code;
        case MDF_Parse::Damaged:
            return MDF_Damaged;
        case MDF_Parse::Ok:
            break;
    }
    // A tracking period the details window does not offer cannot be shown.
    if (r.ScanMode == 2 && SatTrekDetails &&
        Item_With_Value(SatTrekDetails->TrackingPeriod, r.TrackPeriod, 60) < 0)
        return MDF_Damaged;
    // The first point at which controls change; the earlier returns leave the window alone.
    Apply_Record(r);
    return 0;
}

// ---- Actions

namespace {

// Needs Form1, which both callers check first. The label gets the shortened path and the title the
// bare file name, while Current_MDF_Name keeps the full path.
void Show_Definition_Name(TMeasDef& m, const std::string& path) {
    std::string shortPath;
    TForm1::Shorten_Path(path, shortPath, 100);
    m.MDFFile.SetCaption(shortPath);
    m.MDFFile.Repaint();
    m.SetCaption(Sprintf(Form1->FormatTexts[45].c_str(), Name_Of_Path(path).c_str()));
    m.Current_MDF_Name = path;
}

}  // namespace

void TMeasDef::LoadMDFFileExecute() {
    if (!Form1) return;
    OpenMDF.InitialDir = Form1->MDFDir;
    if (!OpenMDF.Execute()) return;
    const std::string path = OpenMDF.FileName;
    // The directory is remembered before loading, so the next dialog opens there even if this file
    // is refused.
    Form1->MDFDir = Directory_Of(path);
    const int r = load_MDF(path);
    if (r == 0) return Show_Definition_Name(*this, path);
    if (!OKMess) return;
    // The two fixed results are tested first; what remains is the code of a file in another
    // format. Its low 16 bits are shown as a version beside the host's own: 830 gives 8.301, where
    // the added 0.001 keeps the value from falling just below 8.30.
    if (r == -1)
        OKMess->PMess(Form1->TextTable[355]);
    else if (r == MDF_Damaged)
        OKMess->PMess(Sprintf(Form1->FormatTexts[68].c_str(), Name_Of_Path(path).c_str()));
    else
        OKMess->PMess(Sprintf(Form1->FormatTexts[65].c_str(), (r & 0xFFFF) * 0.01 + 0.001,
                              static_cast<double>(Form1->HostVersion)));
}

void TMeasDef::StoreMDFFileExecute() {
    if (!Form1) return;
    SaveMDF.Title = Form1->TextTable[304];
    SaveMDF.InitialDir = Form1->MDFDir;
    // On cancel, the directory, the title and the measurement's name all stay as they were.
    if (!SaveMDF.Execute()) return;
    // The file name in upper case; the directories keep theirs, as they exist on the disk.
    const std::string path = With_Extension(Upper_Name(SaveMDF.FileName), ".MDF");
    Form1->MDFDir = Directory_Of(path);
    Show_Definition_Name(*this, path);
    // Must come before store_MDF, because Collect_Record reads the name from this field. With the
    // placeholder still in place, storing as ZENITH.MDF puts ZENITH into the field and so into the
    // file.
    MeasFn.SetText(Name_For_Definition(MeasFn.Text(), path));
    store_MDF(path);
    if (OKMess) OKMess->PMess(Form1->TextTable[454]);
}
