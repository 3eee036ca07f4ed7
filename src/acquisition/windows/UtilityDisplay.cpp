// What the utility thread of a slot shows on the main window, the send dialog, the azimuth
// adjustment window and the text window: the group status of the monitor panels, the measurement
// status, the definition lists, the steps of a batch transfer and its end, the sky objects, the
// tracked satellites and the clock's satellite lists. Runs on the main thread through the
// thread's synchronised calls (or the TCP client's).
#include "acquisition/windows/UtilityDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "acquisition/AstroPositions.h"
#include "acquisition/SampleMoment.h"
#include "acquisition/TUtility.h"
#include "base/PositionText.h"
#include "base/SampleTime.h"
#include "base/TextFormat.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "files/Configuration.h"
#include "link/Radiometer.h"
#include "measdef/TSendMDB.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"
#include "shell/TWarning.h"

namespace {

// Entries of the main window's text and format tables.
constexpr int kNoRain = 69, kRaining = 70, kNoGPS = 74, kMasterAziTimeout = 565, kSlaveAziTimeout = 566;
// Indexes into TextTable; the table must be filled before a view runs, as the entries are used
// without a test.
constexpr int kNoMDFText = 211, kTrackingText = 204, kSatValidText = 206;
constexpr int kElAzFormat = 17, kSatelliteFormat = 16;

// The ten sky objects take indexes 0 to 9 of ObjElevation and ObjAzimuth. The fixed star has the
// last one, so a change to kObjects also means moving kFixedStar and extending the panel array in
// Show_Sky_Object_Positions.
constexpr int kObjects = 10, kFixedStar = 9;

using acquisition::Moment;
using acquisition::Split;
using acquisition::Time_And_Date;

// Gives a reference to the slot's own thread object, not a copy, so writes through it reach the
// thread's data. The slot must be a valid index whose entry exists, since nothing is tested here.
TUtility& Utility(int slot) {
    return *RAD.Utility[static_cast<std::size_t>(slot)];
}

// An edit's leading decimal number; a text without one (also "inf" or "nan") reads as 0.
float Leading_Degrees(const plat::Edit& edit) {
    const double v = Leading_Number(edit.Text());
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

// The satellite list under a heading in the text window.
void Add_Satellite_Lines(plat::Memo& m, const char* heading) {
    m.AddLine(heading);
    // This line prints the count as received, while the loop below also stops at MaxSatellites,
    // the size limit of the tables. With a larger count the number printed is higher than the
    // number of lines that follow.
    m.AddLine(Sprintf("Number of GPS Satellites: %d", RAD.GPS_Sat_Count));
    for (int i = 0; i < RAD.GPS_Sat_Count && i < Radiometer::MaxSatellites; ++i)
        m.AddLine(Sprintf("Satno.:%d, Elevation: %-.1f°, Azimuth: %-.1f°", RAD.GPS_Sat_Number[i],
                          RAD.GPS_Sat_Elevation[i], RAD.GPS_Sat_Azimuth[i]));
}

}  // namespace

// ---- Group status

void utility_display::Group_Started(int slot, const View_Values&) {
    if (!Form1) return;
    plat::Panel& p = slot == 0 ? Form1->OnlineTransActive_M : Form1->OnlineTransActive_S;
    p.SetColor(plat::colors::Green);
    // Repainting at once makes the green lamp visible without waiting for the next paint message;
    // Show_Group turns it black again.
    p.Repaint();
    // Show_Group formats the infrared temperatures with this unit, so the choice in the combo box
    // is taken over when a group starts.
    RAD.Temperature_Unit = Form1->CombMTemp.ItemIndex();
}

// Fills the main window from RAD and the slot's thread object; the view values are not used. Slot
// 0 is the master, any other slot writes the slave's labels, and some displays exist for the
// master only.
void utility_display::Show_Group(int slot, const View_Values&) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const TUtility& u = Utility(slot);
    const int ms = slot;
    const std::size_t s = static_cast<std::size_t>(ms);
    // Returns a reference so that SetCaption acts on the label of the form itself.
    auto pick = [ms](plat::Label& master, plat::Label& slave) -> plat::Label& {
        return ms == 0 ? master : slave;
    };
    const Moment t = Split(RAD.Radiometer_Time[s]);
    if (ms == 0) {
        f.RadTime2.SetCaption(Sprintf("%02d:%02d:%02d", t.hour, t.minute, t.second));
        f.RadDate2.SetCaption(Sprintf("%02d-%02d-%d", t.day, t.month, t.year));
    }
    pick(f.RadDate, f.RadDate_S).SetCaption(Time_And_Date(RAD.Radiometer_Time[s]));
    pick(f.MRain, f.SRain).SetCaption(f.TextTable[RAD.Rain_Flag[s] ? kRaining : kNoRain]);
    if (ms == 0) f.IRF.SetColor(RAD.Rain_Flag[s] ? plat::colors::Blue : plat::colors::White);
    const std::string elevation = Sprintf("%-.2f°", RAD.Elevation[s]);
    pick(f.MElev, f.SElev).SetCaption(elevation);
    if (ms == 0) f.IElev.SetCaption(elevation);
    pick(f.MElevIR, f.SElevIR).SetCaption(Sprintf("%-.1f°", RAD.IRR_Elevation[s]));
    // With the azimuth drive enabled these labels are left alone, because Show_Axis_Position
    // writes the same ones from the position watcher.
    if (!RAD.AzimuthDriveEnabled) {
        const std::string azimuth = Sprintf("%-.2f°", RAD.Azimuth[s]);
        pick(f.MAzi, f.SAzi).SetCaption(azimuth);
        if (ms == 0) f.IAzi.SetCaption(azimuth);
    }
    // The azimuth is shown counted the other way round: 90 becomes 270, and 0 becomes 360, not 0.
    // The format text must take two floating-point values, elevation first.
    if (ms == 0)
        f.ElAz.SetCaption(
            Sprintf(f.FormatTexts[kElAzFormat].c_str(), RAD.Elevation[0], 360.0f - RAD.Azimuth[0]));
    // The timeout flag is only read here, not cleared.
    if (RAD.Azi_Drive_Timeout[s] && Warning) {
        Warning->OpenLogFileBut.Hide();
        Warning->show_Warning(f.TextTable[ms == 0 ? kMasterAziTimeout : kSlaveAziTimeout]);
    }
    // Each bit of the mask selects one part of the display: 1 shows the receiver temperatures, 2
    // the met values, 3 both, and 0 leaves both as they are.
    if (u.GroupMask & 0x01) RAD.Show_Receiver_Temperatures(ms);
    if (u.GroupMask & 0x02) RAD.Show_Met_Values(ms);
    pick(f.MADOMCap, f.SLDOMCap).SetCaption(Sprintf("%d", RAD.Flash_Free[s]));
    f.Check_Flash_Memory(RAD.Flash_Free[s]);
    // format_Temperature is given kelvin, hence the added 273.15: a reading of -40 goes in as
    // 233.15. Without a fitted infrared radiometer the labels keep their text.
    if (RAD.IRR_Fitted[s] > 0) {
        std::string text;
        Diagrams::format_Temperature(RAD.Temperature_Unit, u.IRTemperature[0] + 273.15f, text);
        pick(f.IRTemp, f.IRTemp_S).SetCaption(text);
        // The second channel is written only when the thread holds more than one reading;
        // otherwise its label is not touched.
        if (u.IRCount > 1) {
            Diagrams::format_Temperature(RAD.Temperature_Unit, u.IRTemperature[1] + 273.15f, text);
            pick(f.IR2Temp_M, f.IR2Temp_S).SetCaption(text);
        }
    }
    plat::Panel& indicator = ms == 0 ? f.OnlineTransActive_M : f.OnlineTransActive_S;
    indicator.SetColor(plat::colors::Black);
    indicator.Repaint();
    // A fix time of 0 stands for no position yet and shows dashes. In that case the label with the
    // time of the last update is not rewritten.
    if (RAD.GPS_Fix_Time[s] == 0) {
        (ms == 0 ? f.GPSPos_M : f.GPSPos_S).SetCaption("---------");
    } else {
        (ms == 0 ? f.GPSPos_M : f.GPSPos_S)
            .SetCaption(position_text::Both(RAD.GPS_Latitude[s], RAD.GPS_Longitude[s]));
        (ms == 0 ? f.UpdatePos_M : f.UpdatePos_S).SetCaption(Time_And_Date(RAD.GPS_Fix_Time[s]));
    }
    (ms == 0 ? f.UpdateSync_M : f.UpdateSync_S)
        .SetCaption(RAD.Time_Sync_Time[s] == 0 ? std::string("---------")
                                               : Time_And_Date(RAD.Time_Sync_Time[s]));
    // Status 0, 1 and 2 select the consecutive texts 74, 75 and 76, so these entries must stay
    // together in the table. Any other status leaves the caption unchanged instead of reading a
    // wrong text.
    const std::int32_t gps = RAD.GPS_Status[s];
    if (gps >= 0 && gps <= 2) (ms == 0 ? f.GPSStatus : f.GPSStatus_S).SetCaption(f.TextTable[kNoGPS + gps]);
}

// ---- The clock's satellite lists in the text window

void utility_display::Show_GPS_Satellites(int, const View_Values&) {
    if (!MatrixFile) return;
    plat::Memo& m = MatrixFile->MatrixEditor;
    // This list starts with an empty editor, whereas Show_RINEX_Satellites appends. To have both
    // in the window, this view must run first.
    m.Clear();
    Add_Satellite_Lines(
        m, RAD.GPS_Sat_Valid == 2
               ? "<<<<<<<<<<<<<GPS satellite positions read from GPS clock (not valid)>>>>>>>>>>>>>"
               : "<<<<<<<<<<<<<<<GPS satellite positions read from GPS clock (valid)>>>>>>>>>>>>>>>");
}

void utility_display::Show_RINEX_Satellites(int, const View_Values&) {
    // Appends to whatever the editor holds and takes the satellites from the same RAD tables as
    // the clock's list, so those tables must hold the RINEX values by now.
    if (MatrixFile)
        Add_Satellite_Lines(
            MatrixFile->MatrixEditor,
            "<<<<<<<<<<<<<<<<<<<<Satellite positions read from RINEX file>>>>>>>>>>>>>>>>>>>>>");
}

void utility_display::Show_Satellite_Window(int, const View_Values&) {
    // Only titles the window and brings it up; the text comes from the two list views above.
    if (!MatrixFile) return;
    MatrixFile->SetCaption("GPS Satellite Locations");
    MatrixFile->Show();
}

// ---- Measurement status and the definition list

void utility_display::Show_Measurement_Mode(int slot, const View_Values&) {
    if (!Form1) return;
    // The master hands over its operation mode, while the other slot has the form work out the
    // display without an argument.
    if (slot == 0)
        Form1->Update_Measurement_Status(RAD.Operation_Mode[0]);
    else
        Form1->Show_Operation_Mode();
}

void utility_display::Show_MDF_List(int slot, const View_Values&) {
    if (!Form1) return;
    TForm1& f = *Form1;
    // All three lists are emptied first, so a repeated call does not add the names twice.
    // RetrievalList is not refilled here.
    f.MDFList.ClearItems();
    f.RetrievalList.ClearItems();
    f.MDFs.ClearItems();
    // Limits the loop to the capacity of a batch; a negative count is treated as an empty list.
    const int count = std::clamp(RAD.MDF_List_Count, 0, Radiometer::BatchCapacity);
    for (int i = 0; i < count; ++i) {
        const std::string& name = RAD.Valid_MDF_Names[static_cast<std::size_t>(i)];
        f.MDFList.AddItem(name);
        // Both lists get one entry per name, so an index means the same definition in each. The
        // short list keeps names of up to 20 characters; a longer one is cut to 18 plus a dot, so
        // 21 characters become 19.
        f.MDFs.AddItem(name.size() > 20 ? name.substr(0, 18) + "." : name);
    }
    // An empty list has no first entry to select.
    if (count != 0) {
        f.MDFList.SetItemIndex(0);
        f.MDFs.SetItemIndex(0);
    }
    f.BatchName.SetCaption(Utility(slot).ReceivedBatchName);
}

// The confirmed and the refused end share one form method and differ only in the flag; the text
// passed along is ignored.
void utility_display::Measurement_End_Confirmed(int slot, std::string_view) {
    if (Form1) Form1->Measurement_End_Confirmed(slot, true);
}

void utility_display::Measurement_End_Refused(int slot, std::string_view) {
    if (Form1) Form1->Measurement_End_Confirmed(slot, false);
}

// ---- Batch transfer

void utility_display::MDFs_Removed(int, const View_Values&) {
    if (!Form1) return;
    // Clears the same three lists as Show_MDF_List and replaces the current definition's name with
    // the text for none; the batch name is not touched.
    Form1->CurMDF.SetCaption(Form1->TextTable[kNoMDFText]);
    Form1->MDFList.ClearItems();
    Form1->RetrievalList.ClearItems();
    Form1->MDFs.ClearItems();
}

void utility_display::Show_Transfer_File(int, const View_Values& values) {
    if (SendMDB) SendMDB->ProcMDFile.SetCaption(std::string(values.Text));
}

void utility_display::Show_Transfer_Step(int, const View_Values& values) {
    if (SendMDB) SendMDB->TransStat.SetCaption(std::string(values.Text));
}

// Bits 1: a caller waits for the outcome and decides on the launch itself.
void utility_display::Batch_Sent(int, const View_Values& values) {
    if (SendMDB) SendMDB->Close();
    if (!Form1) return;
    Form1->InfoPanel.Hide();
    Form1->MessagePanel.Show();
    // The launch button has to be enabled before the automatic Execute at the end of this method.
    Form1->LaunchMeasurement.SetEnabled(true);
    // By now the windows are already updated, so a waiting caller gets the same display and only
    // the automatic launch is left out.
    if (values.Bits != 0) return;
    // The tick box is read after Close, which relies on the dialog object still existing once it
    // is closed.
    if (SendMDB && SendMDB->AutoGo.Checked()) Form1->LaunchMeasurement.Execute();
}

// ---- Sky objects and tracking

// The fixed star's position is computed here, from the window's own edits, into the thread's
// table with the others.
void utility_display::Show_Sky_Object_Positions(int slot, const View_Values&) {
    if (!AzimuthAdjustment) return;
    TAzimuthAdjustment& w = *AzimuthAdjustment;
    TUtility& u = Utility(slot);
    // Must come before the loop, which prints entry 9 together with the others. An edit without a
    // number counts as 0 degrees.
    Sky_Object_Position(Leading_Degrees(w.AstroRA), Leading_Degrees(w.AstroDecl), &u.ObjElevation[kFixedStar],
                        &u.ObjAzimuth[kFixedStar]);
    // The order must match the thread's position tables, as the loop pairs panel i with entry i:
    // the sun at 0, the moon at 1, the star at 9.
    plat::Panel* const panels[kObjects] = {&w.SolarPos,   &w.MoonPos,     &w.MercuryPos, &w.VenusPos,
                                           &w.MarsPos,    &w.JupiterPos,  &w.SaturnPos,  &w.UranusPos,
                                           &w.NeptunePos, &w.FixedStarPos};
    for (int i = 0; i < kObjects; ++i)
        panels[i]->SetCaption(Sprintf(" %5.2f\xC2\xB0 / %6.2f\xC2\xB0", u.ObjElevation[i], u.ObjAzimuth[i]));
    // A code still waiting when the window was closed must not start the timer of the hidden
    // window again: it would ask the radiometer every second from then on.
    if (w.Visible()) w.SunPos.SetEnabled(true);
    int year, month, day, hour, minute, second;
    // The time and date shown belong to the computed positions, not to the moment of display.
    Sec2001_to_DateTime(u.PositionTime, year, month, day, hour, minute, second);
    w.Time.SetCaption(Sprintf("%02d:%02d:%02d", hour, minute, second));
    w.Date.SetCaption(Sprintf("%02d-%02d-%d", day, month, year));
}

void utility_display::Show_Navigation_File(int, const View_Values& values) {
    if (Form1) Form1->NavigationFile.SetCaption(std::string(values.Text));
}

void utility_display::Show_Tracked_Satellites(int, const View_Values&) {
    if (!Form1) return;
    TForm1& f = *Form1;
    f.SatInfo.ClearItems();
    // Entry 0 is a heading, so satellite i stands at list index i + 1. The heading is there even
    // with no satellites, which keeps the selection of index 0 below valid.
    f.SatInfo.AddItem(f.TextTable[kSatValidText]);
    const int c = std::clamp(RAD.GPS_Sat_Count, 0, Radiometer::MaxSatellites);
    for (int i = 0; i < c; ++i)
        f.SatInfo.AddItem(Sprintf(f.FormatTexts[kSatelliteFormat].c_str(), RAD.GPS_Sat_Number[i],
                                  RAD.GPS_Sat_Elevation[i], RAD.GPS_Sat_Azimuth[i]));
    f.SatInfo.SetItemIndex(0);
    plat::Panel& a = f.Activity;
    a.SetColor(plat::colors::Red);
    // The font is a copy: changing its colour has no effect on the panel until SetFont hands it
    // back.
    plat::Font font = a.GetFont();
    font.Color = plat::colors::Yellow;
    a.SetFont(font);
    a.SetCaption(f.TextTable[kTrackingText]);
    a.Repaint();
}

void utility_display::Read_SkyTip_Settings(int) {
    if (!Form1) return;
    TForm1& f = *Form1;
    // The order fixes the meaning of SkyTip_Thresholds: 0 and 1 are the LinCor edits of R1 and R2,
    // 2 and 3 their ChiQ edits. Text that does not start with a number gives 0 through atof.
    const plat::Edit* edits[4] = {&f.R1LinCorEdit, &f.R2LinCorEdit, &f.R1ChiQEdit, &f.R2ChiQEdit};
    for (int i = 0; i < 4; ++i)
        RAD.SkyTip_Thresholds[i] = static_cast<float>(std::atof(edits[i]->Text().c_str()));
    RAD.SkyTip_Not_Daytime = f.SetSKDNotAtDaytime.Checked() ? 1 : 0;
}
