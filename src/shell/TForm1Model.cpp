// The instrument model: the model actions of the main menu, and the configuration of the
// windows for the model of each radiometer slot (the capabilities come from the model table of
// the radiometer object).
#include <algorithm>
#include <iterator>
#include <vector>

#include "acquisition/MeasurementRun.h"
#include "base/LayoutWords.h"
#include "calibration/TAbsCal.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"
#include "live/products/IWVChart.h"
#include "live/products/LWPChart.h"
#include "live/radiometric/BRTChart.h"
#include "live/radiometric/METChart.h"
#include "measdef/TMeasDef.h"
#include "measdef/TSendMDB.h"
#include "platform/TextFit.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/MainTitle.h"
#include "shell/TForm1.h"
#include "viewers/charts/TAllan.h"
#include "viewers/charts/TBLines.h"

namespace {
// The count is clamped to the size of RAD.BRT_Frequencies, because Select_Instrument_Model uses it
// as the end of a pointer range over that array. A negative count gives 0 and so an empty range,
// and a count above the array size stops at the last element.
int Shown_Channels() {
    return std::clamp<int>(RAD.BRT_Channel_Count, 0, static_cast<int>(std::size(RAD.BRT_Frequencies)));
}
}  // namespace

void TForm1::Select_Instrument_Model() {
    // Sets bits 0 and 1, so both receivers of the master count as on. It has to come before the
    // configuration, which tests (mask >> r) & 1 for each receiver and would otherwise disable the
    // noise boxes of a receiver whose bit was still clear.
    RAD.Receiver_Mask[0] = 3;
    // This is a copy rather than a pointer, since the configuration may overwrite the array in
    // place. Vectors of different length compare unequal, so a change from 14 to 7 channels counts
    // as a change even if the first 7 frequencies agree.
    const std::vector<float> before(RAD.BRT_Frequencies, RAD.BRT_Frequencies + Shown_Channels());
    Configure_For_Instrument(0);
    // The histories of the live displays hold the old model's channels, which the new labels would
    // name wrongly: they start again with the next sample, as for a new measurement.
    if (before != std::vector<float>(RAD.BRT_Frequencies, RAD.BRT_Frequencies + Shown_Channels())) {
        // Both requests are raised only when the frequencies differ. Choosing a model with the
        // same channels keeps the histories.
        RAD.New_Meas_Flags = -1;
        RAD.Level2_Reset_Request = 1;
    }
    // Drawing comes last, so that the displays pick up the channels, labels and limits just
    // configured.
    Redraw_All_Displays();
    LWPChart.draw_monitor();
    IWVChart.draw_monitor();
    METChart.draw_monitor();
}

// A model chosen by hand is the master's; the slave keeps its own.
void TForm1::Choose_Instrument_Model(int code) {
    // The type must be stored first: the configuration takes no model argument and reads it back
    // from RAD.Radiometer_Type.
    RAD.Radiometer_Type[0] = code;
    Select_Instrument_Model();
}

// The menu actions from here on differ only in the code they pass. The code is an index into
// RAD.Model_Name and, offset by 221, into TextTable, so it cannot be renumbered alone: code 8
// stands for Model_Name[8] and TextTable[229].
void TForm1::QWVFENDRAExecute() {
    Choose_Instrument_Model(1);
}
void TForm1::QWVSUMRIXExecute() {
    Choose_Instrument_Model(2);
}
void TForm1::QWVKOLVARExecute() {
    Choose_Instrument_Model(3);
}
void TForm1::QWV15U90Execute() {
    Choose_Instrument_Model(4);
}
void TForm1::QWVLKOLVARExecute() {
    Choose_Instrument_Model(5);
}
void TForm1::QWV150U90Execute() {
    Choose_Instrument_Model(6);
}
void TForm1::QWV36U90Execute() {
    Choose_Instrument_Model(7);
}
void TForm1::QWVLWPExecute() {
    Choose_Instrument_Model(8);
}
void TForm1::QWVLWPU90Execute() {
    Choose_Instrument_Model(9);
}
void TForm1::QWVBRINDOExecute() {
    Choose_Instrument_Model(10);
}
void TForm1::QWVVESKKVExecute() {
    Choose_Instrument_Model(11);
}
void TForm1::VESK183Execute() {
    Choose_Instrument_Model(12);
}
void TForm1::VESK119Execute() {
    Choose_Instrument_Model(13);
}
void TForm1::QWVTipping225Execute() {
    Choose_Instrument_Model(14);
}
void TForm1::QWVTipping225_340Execute() {
    Choose_Instrument_Model(15);
}
void TForm1::QWVLWPU7282Execute() {
    Choose_Instrument_Model(16);
}
void TForm1::QWVLWPFENDRAExecute() {
    Choose_Instrument_Model(17);
}
void TForm1::QWVLSUMRIXExecute() {
    Choose_Instrument_Model(18);
}
// 19 is also the upper limit that Show_Main_Title_In_Language accepts. A model with a higher code
// needs that limit raised, or its title is not redrawn when the language changes.
void TForm1::QWVLSUM225_340Execute() {
    Choose_Instrument_Model(19);
}

namespace {

// The tick is removed as well as the box disabled, because a tick left in a disabled box would
// still read as chosen while the user could not clear it.
void Uncheck_Disable(plat::CheckBox& box) {
    box.SetChecked(false);
    box.SetEnabled(false);
}

// The controls of one radiometer slot that the configuration sets, master or slave.
struct Slot_Controls {
    plat::CheckBox* skyTip[2];         // sky-tipping receiver boxes of the measurement definition
    plat::Label* recID[2];             // receiver names
    plat::ComboBox* diagFreq[2];       // diagnostics channel lists
    plat::GroupBox* thermSens[2];      // diagnostics thermal sensor groups
    plat::Control* statusItems[2][5];  // status page items of each receiver
    plat::CheckBox* noiseCal[2];       // receiver choice of the noise calibration
    plat::CheckBox* noiseDiode[2];     // diagnostics noise-diode boxes
    plat::CheckBox* dicke[2];          // diagnostics Dicke-switch boxes
    plat::Control* ambient[4];         // ambient target and elevation stepper items
    plat::Control* infrared;           // infrared radiometer group
    plat::Control* met[8];             // surface-sensor captions and values
};

// The braces fill Slot_Controls by position, so their order must follow the order of its fields.
// Within each pair, index 0 is receiver 1 and index 1 is receiver 2. Any slot other than 0 gets
// the slave's controls.
Slot_Controls Controls_Of(TForm1& f, int slot) {
    TMeasDef& m = *MeasDef;
    TDiag& d = *Diag;
    if (slot == 0)
        return {{&m.F1MasterCb, &m.F2MasterCb},
                {&m.MARec1ID, &m.MARec2ID},
                {&d.DiagRec1Freq, &d.DiagRec2Freq},
                {&d.ThermSensRec1GB_M, &d.ThermSensRec2GB_M},
                {{&f.TRec1LB_M, &f.MTempRec1, &f.TS1Panel, &f.TS1, &f.Rec1StabLB_M},
                 {&f.TRec2LB_M, &f.MTempRec2, &f.TS2Panel, &f.TS2, &f.Rec2StabLB_M}},
                {&m.HumProfCB_M, &m.TempProfCB_M},
                {&d.MADiagNDRec1, &d.MADiagNDRec2},
                {&d.Dicke1, &d.Dicke2},
                {&f.AmbTarLB_M, &f.MTempTarget, &f.ElevStepLB_M, &f.MStepperContr},
                &f.IRRGB_M,
                {&f.RelHumLB_M, &f.MHumidity, &f.WindSpLB_M, &f.WindSp, &f.WindDirLB_M, &f.WindD,
                 &f.RainFLB_M, &f.MRain}};
    return {{&m.F1SlaveCb, &m.F2SlaveCb},
            {&m.SLRec1ID, &m.SLRec2ID},
            {&d.DiagRec1Freq_S, &d.DiagRec2Freq_S},
            {&d.ThermSensRec1GB_S, &d.ThermSensRec2GB_S},
            {{&f.TRec1LB_S, &f.STempRec1, &f.TS1Panel_S, &f.TS1_S, &f.Rec1StabLB_S},
             {&f.TRec2LB_S, &f.STempRec2, &f.TS2Panel_S, &f.TS2_S, &f.Rec2StabLB_S}},
            {&m.HumProfCB_S, &m.TempProfCB_S},
            {&d.SLDiagNDRec1, &d.SLDiagNDRec2},
            {&d.Dicke1_S, &d.Dicke2_S},
            {&f.AmbTarLB_S, &f.STempTarget, &f.ElevStepLB_S, &f.SStepperContr},
            &f.IRRGB_S,
            {&f.RelHumLB_S, &f.SHumidity, &f.WindSpLB_S, &f.WindSp_SL, &f.WindDirLB_S, &f.WindD_SL,
             &f.RainFLB_S, &f.SRain}};
}

// One profile product is enough to show the two profile pages, TabSheet5 and SkewTab.
bool Any_Profile(int s) {
    return RAD.Product_HPC[s] || RAD.Product_TPC[s] || RAD.Product_TPB[s];
}
// All three flags are needed here. If one is missing, the master pass hides TabSheet8 and disables
// the satellite tracking choice.
bool Tracking_Capable(int s) {
    return RAD.Product_LWP[s] && RAD.Product_IWV[s] && RAD.Scan_Capable[s];
}

}  // namespace

// The two format texts differ by one argument, the host subversion, which stands between the host
// version and the customer code. A translated format must keep the number, order and types of its
// placeholders. The text is also kept in MainCaption, whose being empty tells
// Show_Main_Title_In_Language that no title has been shown yet.
void Show_Main_Title(TForm1& f, const std::string& description) {
    f.MainCaption = f.ShowSubVersion
                        ? Sprintf(f.FormatTexts[20].c_str(), description.c_str(), RAD.Title_Suffix.c_str(),
                                  f.HostVersion, f.HostSubVersion, RAD.Customer_Code[0].c_str())
                        : Sprintf(f.FormatTexts[21].c_str(), description.c_str(), RAD.Title_Suffix.c_str(),
                                  f.HostVersion, RAD.Customer_Code[0].c_str());
    f.SetCaption(f.MainCaption);
}

void Show_Main_Title_In_Language(TForm1& f) {
    const int type = RAD.Radiometer_Type[0];
    // Without a title on show there is nothing to translate. The type limits keep the table index
    // below within 222 to 240.
    if (f.MainCaption.empty() || type < 1 || type > 19) return;
    // The channel count in its format in force, as the connection shows it.
    if (RAD.Spectrum_Channels != 0)
        RAD.Title_Suffix = Sprintf(f.FormatTexts[89].c_str(), RAD.SPC_Channel_Count);
    // The description comes from the text table and not from RAD.Model_Description, so that it
    // follows the language in force. Type 1 reads entry 222 and type 19 reads entry 240.
    Show_Main_Title(f, f.TextTable[static_cast<std::size_t>(221 + type)]);
}

// Works in three stages: the channels of the slot, the frequency lists, then the controls of the
// windows. Controls shared by both slots are set in the branch for the slot, and those that exist
// once per slot are set in the common part at the end.
void TForm1::Configure_For_Instrument(int slot) {
    if (slot < 0 || slot > 1) return;
    // This comes ahead of all the reads of RAD below, which decide what each window offers.
    acquisition::Configure_Channels(slot);
    // Type 0 means that the slot has no model. Only its noise calibration and sky-tipping boxes
    // are cleared; the frequency lists and the other controls stay as they were.
    if (RAD.Radiometer_Type[slot] == 0) {
        if (MeasDef) {
            const Slot_Controls c = Controls_Of(*this, slot);
            for (int r = 0; r < 2; ++r) {
                Uncheck_Disable(*c.noiseCal[r]);
                Uncheck_Disable(*c.skyTip[r]);
            }
        }
        return;
    }

    // Runs before the check for the windows, because it copes with missing ones itself and the
    // lists on the main form need filling in any case.
    Fill_Frequency_Lists();
    // If one of the three windows is missing, everything below is skipped, the axis limits and the
    // title included. The slot then has to be configured again once the windows exist.
    if (!MeasDef || !Diag || !AbsCal) return;
    TMeasDef& m = *MeasDef;

    if (slot == 0) {
        const std::string& name = RAD.Model_Name[static_cast<std::size_t>(RAD.Radiometer_Type[0])];
        for (plat::Label* l : {&AbsCal->MAAbsCalID, &m.SkyMasterID, &m.CalMasterID, &m.InstComb})
            l->SetCaption(name);
        MainRegister.SetActivePage(&TabSheet2);
        TiSeGB.Invalidate();
        Show_Main_Title(*this, RAD.Model_Description[0]);

        // Index w ties these arrays together: receiver 1, receiver 2, all channels, attenuation.
        // The attenuation limits have no slot index, unlike the other three.
        const std::int32_t low[4] = {RAD.Rec1_Axis_Low[0], RAD.Rec2_Axis_Low[0], RAD.All_Axis_Low[0],
                                     RAD.ATN_Axis_Low};
        const std::int32_t high[4] = {RAD.Rec1_Axis_High[0], RAD.Rec2_Axis_High[0], RAD.All_Axis_High[0],
                                      RAD.ATN_Axis_High};
        plat::Edit* const lowEdits[4] = {&LowLimit1, &LowLimit2, &LowLimit3, &ATNLowLimit};
        plat::Edit* const highEdits[4] = {&HighLimit1, &HighLimit2, &HighLimit3, &ATNHighLimit};
        for (int w = 0; w < 4; ++w) {
            lowEdits[w]->SetText(Sprintf("%d GHz", low[w]));
            highEdits[w]->SetText(Sprintf("%d GHz", high[w]));
            // The chart limits come from the same integers as the edit texts, so the two agree: a
            // low limit of 20 shows as "20 GHz" and is stored as 20.
            BRTChart.SpecFreqMin[static_cast<std::size_t>(w)] = low[w];
            BRTChart.SpecFreqMax[static_cast<std::size_t>(w)] = high[w];
        }

        // The page is shared by both receivers, so it goes only when neither can tip. One capable
        // receiver keeps it.
        if (RAD.SkyTip_Capable[0][0] == 0 && RAD.SkyTip_Capable[0][1] == 0) {
            Uncheck_Disable(m.SkyDipEnaMA);
            m.SkyDip.SetTabVisible(false);
        } else {
            m.SkyDip.SetTabVisible(true);
            m.SkyDipEnaMA.SetEnabled(true);
        }
        const bool profiles = Any_Profile(0);
        TabSheet5.SetTabVisible(profiles);
        SkewTab.SetTabVisible(profiles);
        if (Tracking_Capable(0)) {
            TabSheet8.SetTabVisible(true);
            m.SatTrackRB.SetEnabled(true);
        } else {
            TabSheet8.SetTabVisible(false);
            // Another option is checked before satellite tracking is disabled, so that the
            // measurement definition is not left with a choice the instrument cannot carry out.
            m.ConstAngRB.SetChecked(true);
            m.SatTrackRB.SetEnabled(false);
        }
        m.SKDAvBox.SetVisible(RAD.SkyTip_Averaging[0] != 0);
        if (RAD.Scan_Capable[0]) {
            m.GeneralScanRB.SetEnabled(true);
            m.EnaIRRCoupling.SetEnabled(true);
        } else {
            m.GeneralScanRB.SetChecked(false);
            m.GeneralScanRB.SetEnabled(false);
        }
        if (!RAD.NoiseCal_Rec1[0] && !RAD.NoiseCal_Rec2[0]) {
            m.NCalGB.Hide();
            m.EnableNoiseCal.SetChecked(false);
        } else {
            m.NCalGB.Show();
        }
        // The ambient target decides the tick as well as the visibility, so each pass for the
        // master replaces what the user had set in this box.
        if (!RAD.Ambient_Target[0]) {
            m.RCalGB.Hide();
            m.EnableRelCal.SetChecked(false);
        } else {
            m.RCalGB.Show();
            m.EnableRelCal.SetChecked(true);
        }
        // This test must follow the one for the noise calibration flags, since it overrides it.
        // With NoiseCal_Rec1 set and NoiseCal_Hidden set, the group is first shown and then hidden
        // and unticked here.
        if (RAD.NoiseCal_Hidden[0]) {
            m.NCalGB.Hide();
            m.EnableNoiseCal.SetChecked(false);
        }
    } else {
        // The master branch sets the shared pages in both directions, while this one mostly just
        // opens what the slave adds. It therefore belongs after the master's pass: a later master
        // pass sets the shared pages by the master's capabilities alone.
        const std::string name = TextTable[layout_word::Slave_Colon] +
                                 RAD.Model_Name[static_cast<std::size_t>(RAD.Radiometer_Type[1])];
        for (plat::Label* l : {&m.SkyMasterID2, &m.CalMasterID2, &m.InstComb2, &AbsCal->SLAbsCalID})
            l->SetCaption(name);
        m.F1SlaveCb.Show();
        m.F2SlaveCb.Show();
        const bool masterTips = RAD.SkyTip_Capable[0][0] || RAD.SkyTip_Capable[0][1];
        // If the master can tip, its own pass has already opened the page, so the slave matters
        // only when the master cannot.
        if (!masterTips && (RAD.SkyTip_Capable[1][0] || RAD.SkyTip_Capable[1][1])) {
            m.SkyDip.SetTabVisible(true);
            m.SkyDipEnaMA.SetEnabled(true);
        }
        if (Any_Profile(1)) {
            TabSheet5.SetTabVisible(true);
            SkewTab.SetTabVisible(true);
        }
        if (Tracking_Capable(1)) {
            TabSheet8.SetTabVisible(true);
            m.SatTrackRB.SetEnabled(true);
        }
        // Averaging and the general scan work the other way round from the pages above: a slave
        // that lacks the capability withdraws the choice for both, even if the master has it.
        if (!RAD.SkyTip_Averaging[1]) m.SKDAvBox.Hide();
        if (!RAD.Scan_Capable[1]) {
            m.GeneralScanRB.SetChecked(false);
            m.GeneralScanRB.SetEnabled(false);
        }
        if (RAD.NoiseCal_Rec1[1] || (RAD.NoiseCal_Rec2[1] && !RAD.NoiseCal_Hidden[1])) m.NCalGB.Show();
        if (RAD.Ambient_Target[1]) {
            m.RCalGB.Show();
            m.EnableRelCal.SetChecked(true);
        }
    }

    // Both slots, each on its own controls.
    const Slot_Controls c = Controls_Of(*this, slot);
    // These arrays bring the separate fields of receivers 1 and 2 under one index r, matching the
    // index used in Slot_Controls.
    const std::int32_t present[2] = {RAD.Rec1_Present[slot], RAD.Rec2_Present[slot]};
    const std::string* labels[2] = {&RAD.Rec1_Band_Label[slot], &RAD.Rec2_Band_Label[slot]};
    const std::int32_t dicke[2] = {RAD.Noise_Switching_1[slot], RAD.Noise_Switching_2[slot]};
    const std::int32_t noiseDiode[2] = {RAD.NoiseCal_Rec1[slot], RAD.NoiseCal_Rec2[slot]};
    for (int r = 0; r < 2; ++r) {
        // An absent receiver keeps its place in the measurement definition, marked "---", while
        // its status items and thermal sensor group disappear.
        if (!present[r]) {
            c.skyTip[r]->SetCaption("---");
            Uncheck_Disable(*c.skyTip[r]);
            c.recID[r]->SetCaption("---");
            c.diagFreq[r]->SetEnabled(false);
            c.thermSens[r]->Hide();
            for (plat::Control* item : c.statusItems[r]) item->Hide();
        } else {
            c.skyTip[r]->SetCaption(*labels[r]);
            c.recID[r]->SetCaption(*labels[r]);
            if (RAD.SkyTip_Capable[slot][r]) {
                c.skyTip[r]->SetEnabled(true);
                // A capable receiver is ticked afresh on each pass, so a tick the user removed
                // comes back when the slot is configured again.
                c.skyTip[r]->SetChecked(true);
            } else {
                Uncheck_Disable(*c.skyTip[r]);
            }
            c.diagFreq[r]->SetEnabled(true);
            c.thermSens[r]->Show();
            for (plat::Control* item : c.statusItems[r]) item->Show();
        }
        // Bit 0 is receiver 1 and bit 1 is receiver 2. With a mask of 2, 2 >> 0 gives bit 0 clear,
        // so receiver 1 is off, and 2 >> 1 gives 1, so receiver 2 is on.
        const bool receiverOn = (RAD.Receiver_Mask[slot] >> r) & 1;
        // Enabling leaves the tick as it is, whereas the other case removes it. So a receiver that
        // becomes available again comes back unticked.
        if (RAD.NoiseCal_Hidden[slot] == 0 && dicke[r] == 0 && receiverOn)
            c.noiseCal[r]->SetEnabled(true);
        else
            Uncheck_Disable(*c.noiseCal[r]);
        if (noiseDiode[r] && receiverOn) {
            c.noiseDiode[r]->SetEnabled(true);
            c.dicke[r]->SetEnabled(true);
        } else {
            Uncheck_Disable(*c.noiseDiode[r]);
            Uncheck_Disable(*c.dicke[r]);
        }
    }
    for (plat::Control* item : c.ambient) item->SetVisible(RAD.Ambient_Target[slot] != 0);
    c.infrared->SetVisible(RAD.IRR_Present[slot] != 0);
    for (plat::Control* item : c.met) item->SetVisible(RAD.Met_Sensors[slot] != 0);
}

// Collects the lists that exist, empties them all, refills them from RAD for both slots and then
// selects an entry in each. It covers both slots on every call, so configuring one of them also
// rebuilds the lists of the other.
void TForm1::Fill_Frequency_Lists() {
    std::vector<plat::Control*> lists = {&BLFreqList, &MAR1Freqs, &SLR1Freqs, &MAR2Freqs, &SLR2Freqs};
    auto clear = [](plat::Control* c) {
        // Combo boxes and list boxes are told apart at run time, which lets one vector hold both.
        // A control of any other kind is left alone.
        if (auto* combo = dynamic_cast<plat::ComboBox*>(c)) combo->ClearItems();
        if (auto* list = dynamic_cast<plat::ListBox*>(c)) list->ClearItems();
    };
    auto add = [](plat::Control* c, const std::string& item) {
        // The null test lets the loops below name the lists of windows that do not exist, without
        // a check at each call.
        if (!c) return;
        if (auto* combo = dynamic_cast<plat::ComboBox*>(c)) combo->AddItem(item);
        if (auto* list = dynamic_cast<plat::ListBox*>(c)) list->AddItem(item);
    };
    plat::Control* freqList = SendMDB ? &SendMDB->FreqList : nullptr;
    plat::Control* rec = AzimuthAdjustment ? &AzimuthAdjustment->Rec : nullptr;
    // The stability window's box lists the channels of the file it shows, once it shows one.
    plat::Control* allan = Allan && !Allan->Shows_File() ? &Allan->AllanFreqs : nullptr;
    // The first index is the slot and the second the receiver, although the assignments below go
    // through receiver 1 of both slots first.
    plat::Control* diag[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    plat::Control* absCal[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    if (Diag) {
        diag[0][0] = &Diag->DiagRec1Freq;
        diag[1][0] = &Diag->DiagRec1Freq_S;
        diag[0][1] = &Diag->DiagRec2Freq;
        diag[1][1] = &Diag->DiagRec2Freq_S;
    }
    if (AbsCal) {
        absCal[0][0] = &AbsCal->ACRec1FrqLB_M;
        absCal[1][0] = &AbsCal->ACRec1FrqLB_S;
        absCal[0][1] = &AbsCal->ACRec2FrqLB_M;
        absCal[1][1] = &AbsCal->ACRec2FrqLB_S;
    }
    plat::Control* status[2][2] = {{&MAR1Freqs, &MAR2Freqs}, {&SLR1Freqs, &SLR2Freqs}};
    // Only existing lists are pushed. All of them are emptied before the first add, because
    // several are filled from more than one loop and clearing later would lose entries.
    for (plat::Control* c : {freqList, rec, allan, diag[0][0], diag[0][1], diag[1][0], diag[1][1],
                             absCal[0][0], absCal[0][1], absCal[1][0], absCal[1][1]})
        if (c) lists.push_back(c);
    for (plat::Control* c : lists) clear(c);

    // With a spectrum available, the scan, stability and file lists get no radiometer channels
    // here. The azimuth adjustment list gets them in either case.
    const bool spectrumList = TBLinesWin.Spectrum_Available != 0;
    for (int i = 0; i < RAD.BRT_Channel_Count; ++i) {
        const std::string text = Sprintf("%-.2f GHz", RAD.BRT_Frequencies[i]);
        if (!spectrumList) {
            add(&BLFreqList, text);
            add(freqList, text);
            add(allan, text);
        }
        add(rec, text);
    }
    auto select_first = [](plat::Control* c) {
        if (auto* combo = dynamic_cast<plat::ComboBox*>(c)) combo->SetItemIndex(0);
        if (auto* list = dynamic_cast<plat::ListBox*>(c)) list->SetItemIndex(0);
    };
    for (int s = 0; s < 2; ++s) {
        const int channels[2] = {RAD.Rec1_Channels[s], RAD.Rec2_Channels[s]};
        const float* frequencies[2] = {RAD.Rec1_Frequencies[s], RAD.Rec2_Frequencies[s]};
        for (int r = 0; r < 2; ++r) {
            // At most 20 channels per receiver are listed, even if the count is higher.
            for (int i = 0; i < channels[r] && i < 20; ++i) {
                // Diagnostics shows three decimals and the status page two: 51.26 appears as
                // "51.260 GHz" here and as "51.26 GHz" there.
                add(diag[s][r], Sprintf("%-.3f GHz", frequencies[r][i]));
                // With spectrum channels present, the calibration and status lists are filled from
                // the spectrum below instead, so adding the receiver channels here would mix two
                // sets of entries.
                if (RAD.Spectrum_Channels == 0) {
                    add(absCal[s][r], Sprintf("%-.3f GHz", frequencies[r][i]));
                    add(status[s][r], Sprintf("%-.2f GHz", frequencies[r][i]));
                }
            }
            if (RAD.Spectrum_Channels != 0 && s == 0) {
                // Entries below the split belong to receiver 1, the rest to receiver 2.
                const int from = r == 0 ? 0 : RAD.Spectrum_Split;
                // With a split of 7 and 14 channels, receiver 1 gets entries 0 to 6 and receiver 2
                // gets entries 7 to 13.
                const int to = r == 0 ? RAD.Spectrum_Split : RAD.Spectrum_Channels;
                // The start is kept from going below 0, and the last index read is 254. A range
                // whose start is not below its end adds nothing.
                for (int i = std::max(0, from); i < to && i < 255; ++i) {
                    const std::string text = Sprintf("%-.2f GHz", RAD.Spectrum_Frequencies[i]);
                    // The first two lists belong to the receiver, while the other three are
                    // shared. Since r runs from 0 to 1, the shared lists receive the lower part
                    // first and then the upper part, in the order of the spectrum.
                    for (plat::Control* c : {absCal[0][r], status[0][r],
                                             static_cast<plat::Control*>(&BLFreqList), allan, freqList})
                        add(c, text);
                }
            }
        }
        for (int r = 0; r < 2; ++r) {
            // A receiver without channels has nothing to select from in its diagnostics list, so
            // its lists are passed over.
            if (channels[r] == 0) continue;
            if (diag[s][r]) select_first(diag[s][r]);
            select_first(status[s][r]);
        }
    }
    // The scan chart's frequency list lies in the narrow column left of its chart: its face
    // becomes smaller until the widest frequency fits beside the drop-down arrow.
    {
        constexpr int ArrowAndFrame = 26;
        plat::Font font = BLFreqList.GetFont();
        const auto widest = [this](const plat::Font& face) {
            int w = 0;
            for (const std::string& item : BLFreqList.Items()) w = std::max(w, plat::TextWidth(face, item));
            return w;
        };
        // The face loses one pixel per step until the widest entry fits. In a list 120 pixels wide
        // the text may take 120 - 26 = 94. The search stops at 8 pixels even if the text is still
        // too wide, which keeps it readable and ends the loop; an empty list measures 0.
        while (font.PixelHeight() > 8 && widest(font) > BLFreqList.Width() - ArrowAndFrame)
            font.Height = -(font.PixelHeight() - 1);
        BLFreqList.SetFont(font);
    }
    // Without channels the index below would be -1, so the selection is left alone.
    if (RAD.BRT_Channel_Count != 0) {
        // The scan list starts on the index of the last radiometer channel, 13 for 14 channels,
        // while the other two start on their first entry.
        BLFreqList.SetItemIndex(RAD.BRT_Channel_Count - 1);
        if (rec) select_first(rec);
        if (allan) select_first(allan);
    }
}
