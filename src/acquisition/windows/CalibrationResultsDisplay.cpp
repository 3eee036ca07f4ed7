// The calibration-results window as the utility worker fills it: the calibration stored on the
// radiometer in the first group, the results of its latest calibration in the second, and the
// window shown with both groups or with the first alone. Runs on the main thread while the
// utility thread of the slot waits.
#include <algorithm>
#include <string>

#include "acquisition/TUtility.h"
#include "acquisition/windows/UtilityDisplay.h"
#include "base/SampleTime.h"
#include "base/TextFormat.h"
#include "calibration/TAbsCal.h"
#include "calibration/TCalRes.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

namespace {

constexpr int kAbsoluteText = 90, kSkyTipText = 91, kPreviousText = 92, kCurrentText = 93;
constexpr int kCorruptedFileText = 344, kNoFileText = 345, kResultsCaptionText = 598;
constexpr int kMaxFrequencies = 10;  // per receiver in a reply
constexpr int kMaxChannels = 100;    // per slot in the channel tables

// The stored calibration aligns its numbers in columns; the new results are written plainly.
struct Formats {
    const char* envTemp;
    const char* pressure;
    const char* hotCold;
    const char* gain[2];  // per receiver
};
const Formats kStoredFormats{
    "%5.1f K", "%6.1f mbar", "%5.1f K / %5.1f K", {"%-.3f: %-.3f mV/K", "%6.3f: %6.3f mV/K"}};
const Formats kNewFormats{
    "%-.1f K", "%-.1f mbar", "%-.1f K / %-.1f K", {"%6.3f: %6.3f mV/K", "%6.3f: %6.3f mV/K"}};

// The conditions of one receiver's calibration.
struct ReceiverCalibration {
    std::int32_t type, time;
    float envTemp, pressure, hot, cold;
};
ReceiverCalibration Receiver_Calibration(std::size_t s, int receiver) {
    if (receiver == 0)
        return {RAD.Rec1_Cal_Type[s],     RAD.Rec1_Cal_Time[s], RAD.Rec1_Cal_Env_Temp[s],
                RAD.Rec1_Cal_Pressure[s], RAD.Rec1_Hot_Temp[s], RAD.Rec1_Cold_Temp[s]};
    return {RAD.Rec2_Cal_Type[s],     RAD.Rec2_Cal_Time[s], RAD.Rec2_Cal_Env_Temp[s],
            RAD.Rec2_Cal_Pressure[s], RAD.Rec2_Hot_Temp[s], RAD.Rec2_Cold_Temp[s]};
}

// A model code outside the model table names no instrument.
const std::string& Model_Name(std::size_t s) {
    const std::size_t code = RAD.Cal_Model_Code[s];
    return RAD.Model_Name[code < RAD.Model_Name.size() ? code : 0];
}

std::string Date_Time(std::int32_t time) {
    int year, month, day, hour, minute, second;
    Sec2001_to_DateTime(time, year, month, day, hour, minute, second);
    return Sprintf("%02d-%02d-%d  %02d:%02d:%02d", day, month, year, hour, minute, second);
}

void Fill_Labels(const TCalRes::Column& c, const ReceiverCalibration& cal, const Formats& f) {
    // Other types leave the label as it was.
    if (cal.type == 1) c.CalType->SetCaption(Form1->TextTable[kAbsoluteText]);
    if (cal.type == 2) c.CalType->SetCaption(Form1->TextTable[kSkyTipText]);
    c.DateTime->SetCaption(Date_Time(cal.time));
    c.EnvTemp->SetCaption(Sprintf(f.envTemp, cal.envTemp));
    c.Press->SetCaption(Sprintf(f.pressure, cal.pressure));
    c.HCTemp->SetCaption(Sprintf(f.hotCold, cal.hot, cal.cold));
}

void Clear_Labels(const TCalRes::Column& c) {
    for (plat::Label* l : {c.CalType, c.DateTime, c.EnvTemp, c.Press, c.HCTemp}) l->SetCaption("");
}

void Clear_Lists(const TCalRes::Column& c) {
    for (plat::ListBox* l : {c.GainLB, c.TsysLB, c.NDLB, c.AlLB}) l->ClearItems();
}

// The rows of a receiver: their count, the channel index of the first, and their frequencies.
struct Rows {
    int count, firstChannel;
    const float* frequencies;
};
Rows Receiver_Rows(int receiver) {
    if (TUtility::Calib_On_Spectrum()) {
        const int m = std::min(RAD.Spectrum_Channels, kMaxChannels);
        const int r1 = std::clamp(RAD.Spectrum_Split, 0, m);
        return receiver == 0 ? Rows{r1, 0, RAD.Spectrum_Frequencies}
                             : Rows{m - r1, r1, RAD.Spectrum_Frequencies + r1};
    }
    const int n1 = std::min<int>(RAD.Cal_Rec1_Count, kMaxFrequencies);
    const int n2 = std::min<int>(RAD.Cal_Rec2_Count, kMaxFrequencies);
    return receiver == 0 ? Rows{n1, 0, RAD.Cal_Rec1_Frequencies} : Rows{n2, n1, RAD.Cal_Rec2_Frequencies};
}

// One line per valid channel in each of the receiver's four lists, frequency first.
void Fill_Lists(const TCalRes::Column& c, std::size_t s, int receiver, const char* gainFormat) {
    const Rows rows = Receiver_Rows(receiver);
    for (int i = 0; i < rows.count; ++i) {
        const int ch = rows.firstChannel + i;
        if (RAD.Cal_Channel_Valid[ch] == 0) continue;
        const double f = rows.frequencies[i];
        c.GainLB->AddItem(Sprintf(gainFormat, f, RAD.Cal_Gain[s][ch] * 1000.0));
        c.NDLB->AddItem(Sprintf("%6.3f: %5.1f K", f, static_cast<double>(RAD.Cal_Noise_Diode[s][ch])));
        c.TsysLB->AddItem(Sprintf("%6.3f: %5.1f K", f, static_cast<double>(RAD.Cal_Tsys[s][ch])));
        c.AlLB->AddItem(Sprintf("%6.3f: %6.4f", f, static_cast<double>(RAD.Cal_Alpha[s][ch])));
    }
}

void Fill_Group(bool newGroup, std::size_t s, const Formats& f) {
    for (int r = 0; r < 2; ++r) {
        const TCalRes::Column c = CalRes->Receiver(newGroup, r);
        Fill_Labels(c, Receiver_Calibration(s, r), f);
        Fill_Lists(c, s, r, f.gain[r]);
    }
}

}  // namespace

// ---- Handlers of the utility thread's calibration views (index: the slot)

void utility_display::Show_Calib_Data(int slot, const View_Values&) {
    if (!CalRes || !Form1) return;
    const std::size_t s = static_cast<std::size_t>(slot);
    for (int r = 0; r < 2; ++r) Clear_Lists(CalRes->Receiver(false, r));
    switch (RAD.Utility[s]->CalDataState) {
        case 1:
            CalRes->SetCaption(Form1->TextTable[kResultsCaptionText] + Model_Name(s));
            Fill_Group(false, s, kStoredFormats);
            break;
        case 0:  // no calibration file on the radiometer
            for (int r = 0; r < 2; ++r) Clear_Labels(CalRes->Receiver(false, r));
            break;
        case 2:
            if (OKMess) OKMess->PMess(Form1->TextTable[kCorruptedFileText]);
            break;
        default:
            break;
    }
}

void utility_display::Show_New_Calib_Data(int slot, const View_Values&) {
    if (!CalRes || !Form1) return;
    const std::size_t s = static_cast<std::size_t>(slot);
    for (int r = 0; r < 2; ++r) Clear_Lists(CalRes->Receiver(true, r));
    CalRes->SetCaption("Calibration Results: " + Model_Name(s) + (slot == 0 ? " (Master)" : " (Slave)"));
    Fill_Group(true, s, kNewFormats);
}

void utility_display::Show_Calibration_Results(int, const View_Values&) {
    if (!CalRes || !Form1) return;
    CalRes->NewCal.Show();
    CalRes->Set_Fixed_Height(TCalRes::BothGroupsHeight);
    CalRes->PrevCal.SetCaption(Form1->TextTable[kPreviousText]);
    if (AbsCal) AbsCal->SetLeft(Form1->Left());
    CalRes->ShowForm();
}

void utility_display::Open_Calibration_Window(int slot, const View_Values&) {
    if (!CalRes || !Form1) return;
    if (RAD.Utility[static_cast<std::size_t>(slot)]->CalDataState == 0) {
        if (OKMess) OKMess->PMess(Form1->TextTable[kNoFileText]);
        return;
    }
    CalRes->NewCal.Hide();
    CalRes->Set_Fixed_Height(TCalRes::OneGroupHeight);
    CalRes->PrevCal.SetCaption(Form1->TextTable[kCurrentText]);
    CalRes->ShowForm();
}
