// What a connection thread shows (on the main thread): the connecting texts, the configuration
// just received, the windows configured for the model, and the outcome. Each view's index is the
// radiometer's slot.
#include <cmath>
#include <string>

#include "base/PositionText.h"
#include "base/TextFormat.h"
#include "calibration/TAbsCal.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "filemgmt/transfer/TTransData.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "link/windows/ScanViews.h"
#include "link/windows/TConnStatus.h"
#include "measdef/TMeasDef.h"
#include "shell/TForm1.h"
#include "shell/TWarning.h"
#include "shell/TimeSeriesSpans.h"
#include "shell/WindowInstrumentEvents.h"
#include "tcp/EthernetCom.h"

namespace {

// Returns a reference, so callers change the chosen control itself. Slot 0 gives the first
// argument and every other value the second. Both arguments are evaluated whichever is chosen, so
// a window pointer used in them has to be tested before the call.
template <class T>
T& Pick(int slot, T& master, T& slave) {
    return slot == 0 ? master : slave;
}

// The responding texts by value: "not responding", "responding", "------"; a value outside
// them (a slot that has not reported) shows the dashes.
const std::string& Responding_Text(int value) {
    // Values 0, 1 and 2 take entries 60, 61 and 62 of the text table; -1 or 5 falls back to 62.
    // The range test also keeps the index inside this group of texts.
    return Form1->TextTable[value >= 0 && value <= 2 ? 60 + value : 62];
}

// Changes a copy of the control's font and sets it back, so that size and typeface stay as they
// were.
void Set_Colour(plat::Control& c, plat::Color colour) {
    plat::Font f = c.GetFont();
    f.Color = colour;
    c.SetFont(f);
}

// Colour and wording are decided separately: answers gives blue or red, value picks the text. A
// value of 2 with answers false therefore shows dashes in red.
void Show_Status(plat::Label& label, bool answers, int value) {
    Set_Colour(label, answers ? plat::colors::Blue : plat::colors::Red);
    label.SetCaption(Responding_Text(value));
}

// Puts the time before the date, with day and month ahead of the year, for example "09:05:00 /
// 03.02.2024".
std::string Date_Time_Text(std::int32_t seconds) {
    int y, mo, d, h, mi, s;
    TForm1::Sec2001_to_DateTime(seconds, y, mo, d, h, mi, s);
    return Sprintf("%02d:%02d:%02d / %02d.%02d.%04d", h, mi, s, d, mo, y);
}

std::string Position_Text(float latitude, float longitude) {
    return position_text::Both(latitude, longitude);
}

// Without a warning window the text is dropped. The log file button is hidden before the text is
// shown, since these messages have no log file to open.
void Warn(const std::string& text) {
    if (!Warning) return;
    Warning->OpenLogFileBut.Hide();
    Warning->show_Warning(text);
}

void Show_Connecting(int slot, const View_Values&) {
    if (ConnStatus)
        Pick(slot, ConnStatus->MasterAction, ConnStatus->SlaveAction).SetCaption(Form1->TextTable[101]);
    // Only slot 0 runs the main window's Offline action; a connection attempt on the other slot
    // leaves it alone.
    if (slot == 0) Form1->Offline.Execute();
}

// The configuration just taken into RAD (the system block follows as a view of its own).
void Show_Configuration(int slot, const View_Values&) {
    const int s = slot;
    TForm1& f = *Form1;
    const Radiometer& r = RAD;
    // These boxes are enabled first and disabled again below when the radiometer has spectrum
    // channels. The order matters: reversed, they would end up enabled for such a radiometer too.
    if (MeasDef) {
        MeasDef->FileBackup.SetEnabled(true);
        MeasDef->SPCCB.SetEnabled(true);
        MeasDef->SPCRetCB.SetEnabled(true);
    }
    // Reset to a blank before the spectrum test, so that a suffix set for an earlier radiometer
    // does not stay in the title when the new one has no spectrum channels.
    RAD.Title_Suffix = " ";
    Show_Time_Series_Spans(f, r.Spectrum_Channels != 0);
    if (r.Spectrum_Channels != 0) {
        if (MeasDef) {
            for (plat::CheckBox* c : {&MeasDef->FileBackup, &MeasDef->DetVoltCB, &MeasDef->SPCCB}) {
                c->SetChecked(false);
                c->SetEnabled(false);
            }
            MeasDef->SPCRetCB.SetEnabled(false);
        }
        RAD.Title_Suffix = Sprintf(f.FormatTexts[89].c_str(), r.SPC_Channel_Count);
    }
    // Keeps the reported type within 0 to 19 before it indexes the model names; a type of 20 or -1
    // shows the name of entry 0.
    const int model = r.Radiometer_Type[s] >= 0 && r.Radiometer_Type[s] < 20 ? r.Radiometer_Type[s] : 0;
    plat::Label& id = Pick(s, f.M_ID_L1, f.S_ID_L1);
    Set_Colour(id, plat::colors::Blue);
    id.SetCaption(r.Model_Name[static_cast<std::size_t>(model)]);
    Show_Status(Pick(s, f.RTCStatus_M, f.RTCStatus_S), r.RTC_Status[s] == 1, r.RTC_Status[s]);
    // One number carries two states, split by dividing by two: 3 shows "1 / 1", 2 shows "1 / 0"
    // and 1 shows "0 / 1".
    Pick(s, f.MRecStatus, f.SRecStatus)
        .SetCaption(Sprintf("%d / %d", r.Receiver_Status[s] / 2, r.Receiver_Status[s] % 2));
    Pick(s, f.MAVersion, f.SLVersion)
        .SetCaption(f.ShowSubVersion ? Sprintf("%-.2f-%d", r.Firmware_Version[s], r.Firmware_SubVersion[s])
                                     : Sprintf("%-.2f", r.Firmware_Version[s]));
    // The infrared wavelength labels have no counterpart for the other slot, so only slot 0 may
    // write them. The second wavelength is read only when more than one channel is reported;
    // otherwise its controls are hidden.
    if (s == 0) {
        f.IRR1WL.SetCaption(Sprintf("%-.1f µm", r.IR_Wavelengths[0][0]));
        const bool second = r.IR_Channel_Count[0] > 1;
        if (second) f.IRR2WL.SetCaption(Sprintf("%-.1f µm", r.IR_Wavelengths[0][1]));
        f.IRR2WL.SetVisible(second);
        f.IRR2WLLB.SetVisible(second);
        f.IRTMonitorIRT2.SetVisible(second);
    }
    if (Diag) Pick(s, Diag->CustomCode, Diag->CustomCode_S).SetText(r.Customer_Code[s]);
    // A fix time of zero means that there is no position to show, so dashes replace the
    // coordinates.
    if (r.GPS_Fix_Time[s] == 0) {
        Pick(s, f.GPSPos_M, f.GPSPos_S).SetCaption("---------");
    } else {
        Pick(s, f.GPSPos_M, f.GPSPos_S).SetCaption(Position_Text(r.GPS_Latitude[s], r.GPS_Longitude[s]));
        Pick(s, f.UpdatePos_M, f.UpdatePos_S).SetCaption(Date_Time_Text(r.GPS_Fix_Time[s]));
    }
    Pick(s, f.UpdateSync_M, f.UpdateSync_S)
        .SetCaption(r.Time_Sync_Time[s] == 0 ? std::string("---------")
                                             : Date_Time_Text(r.Time_Sync_Time[s]));
    // States 0 to 2 take text entries 74 to 76; anything else shows the dashes of entry 62.
    const int gps = r.GPS_Status[s];
    Pick(s, f.GPSStatus, f.GPSStatus_S)
        .SetCaption(gps >= 0 && gps <= 2 ? f.TextTable[74 + gps] : f.TextTable[62]);
    Show_Status(Pick(s, f.MMainContr, f.SMainContr), r.Main_Controller_Status[s] == 1,
                r.Main_Controller_Status[s]);
    Show_Status(Pick(s, f.MStepperContr, f.SStepperContr), r.Stepper_Status[s] == 1, r.Stepper_Status[s]);
    if (Diag) {
        const bool moving = r.Stepper_Status[s] == 1;
        Pick(s, Diag->StepPosition_M, Diag->StepPosition_S)
            .SetCaption(moving ? Sprintf("%-.1f°", r.Elevation[s]) : std::string("---------"));
        Pick(s, Diag->StepStat_M, Diag->StepStat_S)
            .SetCaption(moving ? f.TextTable[187] : std::string("---------"));
    }
    // Null when there is no diagnostics window, so each use below has to stay inside a test of
    // Diag.
    plat::CheckBox* coupling = Diag ? &Pick(s, Diag->IRCouplingEna_M, Diag->IRCouplingEna_S) : nullptr;
    // The same label serves two different steppers. Without an IRR unit it shows the calibration
    // stepper under caption 67; with one it shows the IRR stepper under caption 68.
    if (r.IRR_Fitted[s] == 0) {
        Pick(s, f.MCalStepLb, f.SCalStepLb).SetCaption(f.TextTable[67]);
        Show_Status(Pick(s, f.MCalMirContr, f.SCalMirContr), r.Cal_Stepper_Status[s] == 1,
                    r.Cal_Stepper_Status[s]);
        if (Diag) {
            coupling->SetChecked(false);
            coupling->SetEnabled(false);
            Pick(s, Diag->IRPos_M, Diag->IRPos_S).SetCaption("---------");
            Pick(s, Diag->IRStatus_M, Diag->IRStatus_S).SetCaption("---------");
        }
    } else {
        Pick(s, f.MCalStepLb, f.SCalStepLb).SetCaption(f.TextTable[68]);
        // Any nonzero state counts as answering here, whereas the calibration stepper above needs
        // exactly 1.
        Show_Status(Pick(s, f.MCalMirContr, f.SCalMirContr), r.IRR_Stepper_Status[s] != 0,
                    r.IRR_Stepper_Status[s]);
        if (Diag) {
            coupling->SetEnabled(true);
            Pick(s, Diag->IRPos_M, Diag->IRPos_S).SetCaption(Sprintf("%-.1f°", r.IRR_Elevation[s]));
            Pick(s, Diag->IRStatus_M, Diag->IRStatus_S).SetCaption(f.TextTable[187]);
        }
    }
    // Two infrared radiometers share one status value: the remainder by two is the first, the
    // quotient the second. A value of 2 thus shows the first as not responding and the second as
    // responding; 3 shows both as responding.
    Pick(s, f.MIRRStatus, f.SIRRStatus).SetCaption(Responding_Text(r.IRR_Status[s] % 2));
    Pick(s, f.IRR2Status_M, f.IRR2Status_S).SetCaption(Responding_Text(r.IRR_Status[s] / 2));
    if (Diag) Pick(s, Diag->IgnoreAzi, Diag->IgnoreAzi_S).SetEnabled(true);
    Pick(s, f.MRadAzi, f.SRadAzi).SetCaption(Responding_Text(r.Azimuth_Positioner_Type[s]));
    const std::string azimuth = Sprintf("%-.2f°", r.Azimuth[s]);
    // The azimuth adjustment window gets the angle only for positioner type 1.
    if (r.Azimuth_Positioner_Type[s] == 1) {
        Pick(s, f.MAzi, f.SAzi).SetCaption(azimuth);
        if (s == 0) f.IAzi.SetCaption(azimuth);
        if (AzimuthAdjustment) AzimuthAdjustment->Azi.SetCaption(azimuth);
        if (Diag) Pick(s, Diag->AzPos_M, Diag->AzPos_S).SetCaption(azimuth);
    }
    // Types 0 to 3 take text entries 63 to 66; the range test keeps other values from picking
    // unrelated texts.
    const int met = r.Met_Station_Type[s];
    Pick(s, f.MMetStat, f.SMetStat)
        .SetCaption(met >= 0 && met < 4 ? f.TextTable[63 + met] : std::string("-------"));
    if (Diag) {
        // A reported coupling ticks the box whether or not a unit is fitted. The box is cleared
        // here only for a fitted unit, because the branch without one has already cleared and
        // disabled it.
        if (r.IRR_Coupling[s] != 0)
            coupling->SetChecked(true);
        else if (r.IRR_Fitted[s] != 0)
            coupling->SetChecked(false);
    }
    RAD.Show_Receiver_Temperatures(s);
    RAD.Show_Met_Values(s);
    Pick(s, f.MADOMCap, f.SLDOMCap).SetCaption(Sprintf("%d", r.Flash_Free[s]));
    f.Check_Flash_Memory(r.Flash_Free[s]);
    const std::string elevation = Sprintf("%-.2f°", r.Elevation[s]);
    Pick(s, f.MElev, f.SElev).SetCaption(elevation);
    if (s == 0) f.IElev.SetCaption(elevation);
    Pick(s, f.MElevIR, f.SElevIR).SetCaption(Sprintf("%-.1f°", r.IRR_Elevation[s]));
    Pick(s, f.MAzi, f.SAzi).SetCaption(azimuth);
    if (Diag) {
        Pick(s, Diag->AzPos_M, Diag->AzPos_S).SetCaption(azimuth);
        Pick(s, Diag->AzStatus_M, Diag->AzStatus_S).SetCaption(f.TextTable[187]);
    }
    if (s == 0) f.IAzi.SetCaption(azimuth);
}

// The diagnostics window's channel lists of the slot.
void Show_Channel_Lists(int slot, const View_Values&) {
    const int s = slot;
    const Radiometer& r = RAD;
    if (!Diag) return;
    // References to the list controls and pointers into RAD, so nothing is copied and the loop
    // below reads the frequencies as RAD holds them at that moment.
    struct {
        plat::ComboBox& list;
        int count;
        const float* frequencies;
    } lists[2] = {
        {Pick(s, Diag->DiagRec1Freq, Diag->DiagRec1Freq_S), r.Rec1_Channels[s], r.Rec1_Frequencies[s]},
        {Pick(s, Diag->DiagRec2Freq, Diag->DiagRec2Freq_S), r.Rec2_Channels[s], r.Rec2_Frequencies[s]}};
    // Each list is emptied before it is filled, otherwise a reconnection would append to the old
    // channels. With a count of zero it stays empty and disabled, and no item is selected.
    for (auto& l : lists) {
        l.list.ClearItems();
        l.list.SetEnabled(l.count != 0);
        for (int i = 0; i < l.count; ++i) l.list.AddItem(Sprintf("%-.3f GHz", l.frequencies[i]));
        if (l.count) l.list.SetItemIndex(0);
    }
}

void Show_Line_Kind(int slot, const View_Values&) {
    TForm1& f = *Form1;
    const bool tcp = ETHCOM.TCP_Selected[slot] != 0;
    // Only a TCP line is named here; for a serial line the caption set by the line test result
    // stays in place.
    if (tcp) Pick(slot, f.MACable, f.SLCable).SetCaption("Ethernet");
    f.HostIPLb.SetVisible(tcp);
    f.HostIP.SetVisible(tcp);
}

void Configure_Windows(int slot, const View_Values&) {
    Form1->Configure_For_Instrument(slot);
    // The absolute calibration and diagnostics windows are switched to slot 0 only when that slot
    // connects; the other slot changes nothing in them here.
    if (slot != 0) return;
    if (AbsCal) AbsCal->Switch_To(0);
    if (Diag) Diag->Switch_To(0);
}

void Show_Connection_Established(int slot, const View_Values&) {
    const int s = slot;
    TForm1& f = *Form1;
    const Radiometer& r = RAD;
    // The prefixes lie in two pairs: entries 0 and 1 for the first panel, 2 and 3 for the second.
    // Slot 1 therefore uses entries 1 and 3.
    const std::string& messagePrefix = f.StatusBarPrefix[static_cast<std::size_t>(s)];
    const std::string& modePrefix = f.StatusBarPrefix[static_cast<std::size_t>(2 + s)];
    plat::StatusBar& bar = Pick(s, f.StatusBar1, f.StatusBar2);
    if (Diag) Pick(s, Diag->IRCouplingEna_M, Diag->IRCouplingEna_S).SetEnabled(r.IRR_Fitted[s] != 0);
    bar.SetPanelText(0, messagePrefix + f.TextTable[267], 267);
    bar.SetPanelText(1, modePrefix + f.TextTable[268], 268);
    if (Diag) {
        // With full Dicke switching the second box is hidden. Both boxes and the stored switch
        // states are cleared together, so that the window and its state agree after a connection.
        const bool full = r.Full_Dicke[s] != 0;
        Diag->Show_Noise_Words(s, full);
        plat::CheckBox& dicke1 = Pick(s, Diag->Dicke1, Diag->Dicke1_S);
        plat::CheckBox& dicke2 = Pick(s, Diag->Dicke2, Diag->Dicke2_S);
        dicke2.SetVisible(!full);
        dicke1.SetChecked(false);
        dicke2.SetChecked(false);
        Diag->Noise_Switch_State[s][0] = Diag->Noise_Switch_State[s][1] = 0;
    }
    if (s == 0) {
        // The general control state comes first and single actions are enabled after it. The
        // status tests further down then take some away again, so they have to remain last.
        f.Set_Control_States(false);
        f.Online.SetEnabled(true);
        f.Offline.SetEnabled(f.StatusDisplayOff == 0);
        // One receiver with channels is enough; with none on either, absolute calibration and the
        // diagnostics start stay disabled.
        const bool channels = r.Rec1_Channels[0] != 0 || r.Rec2_Channels[0] != 0;
        f.AbsolutCal.SetEnabled(channels);
        if (Diag) Diag->ButDiagStart.SetEnabled(channels);
        for (plat::Action* a :
             {&f.SendCFG, &f.ManualControl, &f.DataTrans, &f.Viewer, &f.AdjustAzimuth, &f.CutConnection})
            a->SetEnabled(true);
        // Only a status of exactly 0 blocks these actions and warns; an unknown status such as 2
        // leaves them enabled.
        if (r.Main_Controller_Status[0] == 0) {
            for (plat::Action* a : {&f.Online, &f.AbsolutCal, &f.AdjustAzimuth, &f.SendCFG})
                a->SetEnabled(false);
            Warn(f.TextTable[567]);
        }
        if (r.Stepper_Status[0] == 0) {
            f.AdjustAzimuth.SetEnabled(false);
            // Types 11 and 13 keep SendCFG enabled and raise no warning when the stepper does not
            // respond; they lose only the azimuth adjustment.
            if (r.Radiometer_Type[0] != 11 && r.Radiometer_Type[0] != 13) {
                f.SendCFG.SetEnabled(false);
                Warn(f.TextTable[568]);
            }
        }
    } else {
        if (TWarning* w = Warning.existing()) w->OpenLogFileBut.Hide();  // a box made later has it hidden
        if (r.Main_Controller_Status[1] == 0) Warn(f.TextTable[569]);
        if (r.Stepper_Status[1] == 0) Warn(f.TextTable[570]);
        // Below a width of 1280 both status panels share one position, so the slave's is hidden
        // and the MSBut button is shown. From 1280 on they are visible together and the button is
        // hidden.
        if (f.Width() < 1280) {
            f.SRadiometerStatus.SetLeft(f.MRadiometerStatus.Left());
            f.SRadiometerStatus.Hide();
            f.MRadiometerStatus.Show();
            f.MSBut.Show();
        } else {
            f.SRadiometerStatus.SetLeft(818);
            f.SRadiometerStatus.Show();
            f.MRadiometerStatus.Show();
            f.MSBut.Hide();
        }
        f.Place_Calibration_Timing();
        f.SlaveHKD.SetEnabled(true);
        if (Diag) {
            Diag->MSBut.Show();
            Diag->SlaveStatus.Show();
        }
        TTransData::Show_Slave_Button(true);
        if (AbsCal) AbsCal->MSBut.Show();
    }
    // The tolerance absorbs the rounding of a float version number: 9.35 against 9.36 differs by
    // about 0.01 and warns, a rounding difference far below 0.001 does not. Sub-versions are
    // integers and must match exactly. Both warnings can appear in turn, the sub-version's first.
    const double d = std::fabs(static_cast<double>(r.Firmware_Version[s]) - f.RadSoftwareVersion);
    const bool subMismatch = r.Firmware_SubVersion[s] != f.RadSoftwareSubVersion;
    if (d > 0.001 || subMismatch) {
        if (subMismatch) Warn(f.TextTable[s == 0 ? 571 : 573]);
        if (d > 0.001) Warn(f.TextTable[s == 0 ? 572 : 574]);
    }
    // Tested this late so that a missing status window skips only the message below; anything
    // added after this line would be skipped with it.
    if (!ConnStatus) return;
    plat::Panel& message = Pick(s, ConnStatus->MasterMessage, ConnStatus->SlaveMessage);
    Set_Colour(message, plat::colors::Green);
    message.SetCaption(f.TextTable[r.Is2Wire[s] ? 105 : 104]);
    message.Repaint();
}

void Show_Connection_Failed(int slot, const View_Values&) {
    const int s = slot;
    TForm1& f = *Form1;
    if (ConnStatus) {
        plat::Panel& message = Pick(s, ConnStatus->MasterMessage, ConnStatus->SlaveMessage);
        Set_Colour(message, plat::colors::Red);
        message.SetCaption(f.TextTable[RAD.Is2Wire[s] ? 103 : 102]);
        message.Repaint();
    }
    plat::StatusBar& bar = Pick(s, f.StatusBar1, f.StatusBar2);
    // The prefixes in force: a radiometer alone names no master.
    bar.SetPanelText(0, f.StatusBarPrefix[s == 0 ? 0 : 1] + f.TextTable[260], 260);
    bar.SetPanelText(1, f.StatusBarPrefix[s == 0 ? 2 : 3] + f.TextTable[259], 259);
    // A failure on the other slot ends here, leaving the main window's actions as the first
    // radiometer's connection set them.
    if (s != 0) return;
    f.AutoCalibTiming.Hide();
    for (plat::Action* a : {&f.SendCFG, &f.DataTrans, &f.StopMeasurement, &f.ContinueMeasurement,
                            &f.EndMeasurement, &f.Online, &f.Offline, &f.AbsolutCal})
        a->SetEnabled(false);
    // The viewer stays available although the actions that need a radiometer have just been
    // disabled.
    f.Viewer.SetEnabled(true);
}

}  // namespace

// None of these handlers uses the values passed with a view; they work from the slot and from
// shared state such as RAD. RAD must therefore be filled before the configuration, channel list
// and outcome views are raised.
void Register_Connection_Views() {
    Register_View(Instrument_View::Connecting, Show_Connecting);
    Register_View(Instrument_View::Configuration, Show_Configuration);
    Register_View(Instrument_View::Channel_Lists, Show_Channel_Lists);
    Register_View(Instrument_View::Line_Kind, Show_Line_Kind);
    Register_View(Instrument_View::Configure_Windows, Configure_Windows);
    Register_View(Instrument_View::Connection_Established, Show_Connection_Established);
    Register_View(Instrument_View::Connection_Failed, Show_Connection_Failed);
}
