// What a data package shows on the main window, the diagnostics window and the azimuth
// adjustment window: moving axes, the activity panel, the settings of a new measurement and
// every value of a sample. Runs on the main thread through the package thread's synchronised
// calls (or the TCP client's).
#include "acquisition/windows/PackageDisplay.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "acquisition/SampleMoment.h"
#include "acquisition/TGetDataPackage.h"
#include "base/PositionText.h"
#include "base/TextFormat.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"
#include "link/windows/KeptText.h"
#include "live/radiometric/TSLHKDWin.h"
#include "products/profiles/LPRWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/radiometric/SLHKDWindow.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"
#include "shell/TWarning.h"
#include "shell/WindowInstrumentEvents.h"
#include "viewers/charts/TBLines.h"
#include "viewers/maps2d/Map2D.h"

namespace {

// Entries of the main window's text table.
enum Text : int {
    // The values are indices into Form1->TextTable, read through T(), so each must stay equal to
    // the position of its text in that table.
    tNoGPS = 74,
    tGPSActive = 75,
    tPositioning = 76,
    tNoRain = 69,
    tRaining = 70,
    tInactive = 71,
    tRunning = 72,
    tCalibrating = 73,
    tFailed = 83,
    tSuccess = 84,
    tLocal = 85,
    tUTC = 86,
    tUnlimited = 87,
    tUnknown = 88,
    tNo = 53,
    tYes = 54,
    tAll = 118,
    tNotMoving = 187,
    tMoving = 188,
    tTracking = 204,
    tWaiting = 205,
    tSatValid = 206,
    tSatNotValid = 207,
    tGPSVectors = 208,
    tRINEX = 209,
    tNoMDF = 211,
    tDisabled = 212,
    tQualityFlagged = 213,
    tLowIgnored = 214,
    tLowMediumIgnored = 215,
    tInterferencesRemoved = 216,
    tInterferencesKept = 217,
    tMasterAziTimeout = 565,
    tSlaveAziTimeout = 566,
};
// Entries of the main window's format table.
enum Format : int { fSeconds = 14, fMinutes = 15, fSatellite = 16, fElAz = 17 };

// Reads through Form1 without a check, so callers return early when the main window does not
// exist. The result refers to the table entry itself.
const std::string& T(int n) {
    return Form1->TextTable[static_cast<std::size_t>(n)];
}
// The pointer leads into the table's own string and is good only as long as that entry is left
// unchanged; callers format with it at once.
const char* F(int n) {
    return Form1->FormatTexts[static_cast<std::size_t>(n)].c_str();
}

using acquisition::Moment;
using acquisition::Split;
using acquisition::Time_And_Date;
std::string Date_Text(std::int32_t s) {
    const Moment m = Split(s);
    return Sprintf("%02d-%02d-%d", m.day, m.month, m.year);
}
std::string Clock_Text(std::int32_t s) {
    const Moment m = Split(s);
    return Sprintf("%02d:%02d:%02d", m.hour, m.minute, m.second);
}

// "12°30'00\" S, 70°15'00\" W"; only the latitude part or only the longitude part on request.
std::string Position_Text(float latitude, float longitude, int part = 0) {
    // Both halves are built whatever is asked for. Part 1 gives the latitude, 2 the longitude, and
    // any other value the two joined by a comma.
    const std::string lat = position_text::Part(latitude, true);
    const std::string lon = position_text::Part(longitude, false);
    if (part == 1) return lat;
    if (part == 2) return lon;
    return lat + ", " + lon;
}

// The general overload, taken when the static type is plain Control, as in the loop that blanks
// the tracking read-outs. It asks the control through Caption() instead of the held caption.
bool Shows(const plat::Control& c, const std::string& text) {
    return c.Caption() == text;
}
// Labels and panels, nearly all the read-outs, are compared with the caption they hold.
bool Shows(const plat::Label& c, const std::string& text) {
    return c.Caption_Held() == text;
}
bool Shows(const plat::Panel& c, const std::string& text) {
    return c.Caption_Held() == text;
}

// Most read-outs show the same text sample after sample; only a change is painted, and the
// changes of one package are painted together when the main thread next goes idle (a repaint per
// label cost more than the rest of the package display together).
template <class C>
void Set(C& c, const std::string& text) {
    // An equal text ends here, before any caption is set or repaint requested. Callers can
    // therefore pass every value with every package.
    if (Shows(c, text)) return;
    c.SetCaption(text);
    c.Invalidate();
}

// The font is fetched as a copy, recoloured and handed back, so its other attributes are kept.
// Colours are set on each call; only the caption is compared first.
void Set_Activity(plat::Color back, plat::Color font, const std::string& caption) {
    plat::Panel& a = Form1->Activity;
    a.SetColor(back);
    plat::Font f = a.GetFont();
    f.Color = font;
    a.SetFont(f);
    Set(a, caption);
}

// The static empty string gives unknown states something to refer to after the return. Such a
// state blanks the label.
const std::string& GPS_State_Text(std::int32_t state) {
    static const std::string none;
    switch (state) {
        case 0:
            return T(tNoGPS);
        case 1:
            return T(tGPSActive);
        case 2:
            return T(tPositioning);
        default:
            return none;
    }
}

// The per-slot label pairs of the main window.
template <class C>
C& Pick(int ms, C& master, C& slave) {
    // Slot 0 picks the master's control and any other value the slave's. Both arguments are
    // evaluated first, so an optional window such as Diag must be checked before its members are
    // passed in.
    return ms == 0 ? master : slave;
}

void Show_Request_Lamp(int ms, bool busy) {
    if (!Form1) return;
    // The colour change schedules its own paint; the main thread is idle while the reply is
    // awaited, so the lamp shows red for the time of the request.
    Pick(ms, Form1->MeasTransActive_M, Form1->MeasTransActive_S)
        .SetColor(busy ? plat::colors::Red : plat::colors::Black);
}

// Moving_Axes is a bit mask: 0x01 internal elevation, 0x10 external elevation, 0x02 infrared
// elevation, 0x04 azimuth. With a mask of 0x05 the internal elevation and the azimuth show their
// positions as moving, while the other two may be marked as standing still. A mask of 0 returns at
// once and changes no read-out, not even the "not moving" texts.
void Show_Positions(TGetDataPackage& package) {
    const int ms = package.ms;
    if (!Form1 || RAD.Moving_Axes[ms] == 0) return;
    TForm1& f = *Form1;
    const std::uint8_t axes = RAD.Moving_Axes[ms];
    const bool external = RAD.External_Elevation[ms] != 0;
    // The main elevation read-outs are shared by the internal and the external axis. IElev belongs
    // to the master alone, and the azimuth adjustment window is served for either slot if it
    // exists.
    auto elevationTargets = [&](const std::string& text) {
        Set(Pick(ms, f.MElev, f.SElev), text);
        if (ms == 0) Set(f.IElev, text);
        if (AzimuthAdjustment) Set(AzimuthAdjustment->Elev, text);
    };
    if (axes & 0x01) {
        // The position counts hundredths of a degree: 4530 is shown as 45.30°. With an external
        // elevation axis the value goes to the diagnostics window only, since the main read-outs
        // then follow the external axis.
        const std::string text = Sprintf("%-.2f°", RAD.Int_Elev_Position[ms] * 0.01f);
        if (!external) elevationTargets(text);
        if (Diag) {
            Set(Pick(ms, Diag->StepPosition_M, Diag->StepPosition_S), text);
            Set(Pick(ms, Diag->StepStat_M, Diag->StepStat_S), T(tMoving));
        }
    } else if (Diag && RAD.Stepper_Status[ms] == 1) {
        // The "not moving" text is written only when the stepper status is 1; with another status
        // the label keeps its last text.
        Set(Pick(ms, Diag->StepStat_M, Diag->StepStat_S), T(tNotMoving));
    }
    if (axes & 0x10) {
        const std::string text = Sprintf("%-.2f°", RAD.Ext_Elev_Position[ms] * 0.01f);
        // Written after the internal position, so the external one is what remains in the shared
        // read-outs if both bits are set.
        elevationTargets(text);
        if (Diag) {
            Set(Diag->ExtElevPos, text);
            Set(Diag->ExtElevStatus, T(tMoving));
        }
    } else if (Diag && RAD.Stepper_Status[ms] == 1) {
        Set(Diag->ExtElevStatus, T(tNotMoving));
    }
    if (axes & 0x02) {
        // Also hundredths of a degree, but shown with a single decimal.
        const std::string text = Sprintf("%-.1f°", RAD.IRR_Elev_Position[ms] * 0.01f);
        Set(Pick(ms, f.MElevIR, f.SElevIR), text);
        if (Diag) {
            Set(Pick(ms, Diag->IRPos_M, Diag->IRPos_S), text);
            Set(Pick(ms, Diag->IRStatus_M, Diag->IRStatus_S), T(tMoving));
        }
    } else if (Diag && RAD.IRR_Stepper_Status[ms] != 0) {
        Set(Pick(ms, Diag->IRStatus_M, Diag->IRStatus_S), T(tNotMoving));
    }
    if (axes & 0x04) {
        // Azimuth counts fiftieths of a degree, unlike the elevations: 4500 is shown as 90.00°.
        const std::string text = Sprintf("%-.2f°", RAD.Azimuth_Position[ms] * 0.02f);
        Set(Pick(ms, f.MAzi, f.SAzi), text);
        if (ms == 0) Set(f.IAzi, text);
        if (AzimuthAdjustment) Set(AzimuthAdjustment->Azi, text);
        if (Diag) {
            Set(Pick(ms, Diag->AzPos_M, Diag->AzPos_S), text);
            Set(Pick(ms, Diag->AzStatus_M, Diag->AzStatus_S), T(tMoving));
        }
    } else if (Diag) {
        // No stepper status is consulted for the azimuth; a clear bit alone marks it as not
        // moving.
        Set(Pick(ms, Diag->AzStatus_M, Diag->AzStatus_S), T(tNotMoving));
    }
}

void Show_Activity(TGetDataPackage& package) {
    if (!Form1) return;
    TForm1& f = *Form1;
    // Kind 10 announces a satellite list, which replaces the old one here. It is skipped while a
    // request for tracking files is pending.
    if (package.Message_Kind == 10 && !RAD.Tracking_Files_Request) {
        f.SatInfo.ClearItems();
        f.SatInfo.AddItem(T(RAD.GPS_Sat_Valid ? tSatValid : tSatNotValid));
        // The count is checked against the array size as well, so a larger value cannot lead the
        // loop past the satellite arrays.
        for (int i = 0; i < RAD.GPS_Sat_Count && i < Radiometer::MaxSatellites; ++i)
            f.SatInfo.AddItem(Sprintf(F(fSatellite), RAD.GPS_Sat_Number[i], RAD.GPS_Sat_Elevation[i],
                                      RAD.GPS_Sat_Azimuth[i]));
        f.SatInfo.SetItemIndex(0);
        Set_Activity(plat::colors::Red, plat::colors::Yellow, T(tTracking));
        package.Tracking_Shown = 1;
    }
    if (package.Message_Kind == 4) {
        // A period of 0 leaves the next tracking time and the period as they were; only the panel
        // below changes to waiting.
        if (package.Track_Period != 0) {
            const Moment m = Split(RAD.Next_Activity_Time);
            Set(f.SATNextTrack, Sprintf("%02d-%02d-%04d   %02d:%02d:%02d ", m.day, m.month, m.year, m.hour,
                                        m.minute, m.second));
            Set(f.TrackPer, Sprintf(F(fMinutes), package.Track_Period / 60));
        }
        Set_Activity(plat::colors::HighlightText, plat::colors::Green, T(tWaiting));
        package.Tracking_Shown = 0;
        package.Tracking_Panel_Used = 1;
    }
}

// Rebuilds the read-outs that describe the running measurement. The lists are emptied and filled
// anew, so nothing of the previous definition remains in them, whereas single labels go through
// Set and repaint only on a change.
void Show_Measurement_Status(TGetDataPackage& package) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const std::string reps = Sprintf("%d / %d", package.Repetition_No, RAD.Batch_Repetitions);
    Set(f.Repetitions, reps);
    Set(f.Reps, reps);
    const int index = RAD.Current_MDF_Index;
    // The range check guards the name table. An index outside it shows the "no definition" text
    // and leaves the selection in MDFList alone.
    if (index == -1 || index < 0 || index >= Radiometer::BatchCapacity) {
        Set(f.CurMDF, T(tNoMDF));
    } else {
        // A name of 17 characters is shown whole; one of 18 is cut to its first 16 plus the
        // period, which makes 17 again.
        const std::string& name = RAD.Valid_MDF_Names[static_cast<std::size_t>(index)];
        // The current-definition label holds 17 characters; a longer name ends with ".".
        Set(f.CurMDF, name.size() > 17 ? name.substr(0, 16) + "." : name);
        f.MDFList.SetItemIndex(index);
    }
    f.RetrievalList.ClearItems();
    Set(f.TimeRef, T(RAD.Time_Reference ? tUTC : tLocal));
    Set(f.DetVolts, T(f.DetVoltsRecorded ? tYes : tNo));
    Set(f.FileBackupStatus, T(RAD.File_Backup ? tYes : tNo));
    f.SKDAngles.ClearItems();
    for (int i = 0; i < RAD.SkyTip_Angle_Count; ++i)
        f.SKDAngles.AddItem(Sprintf("%-.1f°", RAD.SkyTip_Angles[i]));
    // Quality_Mode runs from -1 to 2 and is shifted by one to index this table: mode 1 reads entry
    // 2, tLowIgnored. A value outside the range leaves the label untouched.
    static constexpr int kQuality[4] = {tDisabled, tQualityFlagged, tLowIgnored, tLowMediumIgnored};
    if (RAD.Quality_Mode >= -1 && RAD.Quality_Mode <= 2) Set(f.QualMan, T(kQuality[RAD.Quality_Mode + 1]));
    // A negative quality mode takes precedence: the text is then "disabled" whatever
    // Interference_Removal holds.
    Set(f.RemInt, T(RAD.Quality_Mode < 0            ? tDisabled
                    : RAD.Interference_Removal != 0 ? tInterferencesRemoved
                                                    : tInterferencesKept));

    // Each product is judged by its entry in ProductMode. Most need exactly 3, some accept 3 or
    // more, and HKD and LV0 appear for any value but 0. Combined products such as STA need several
    // entries at once.
    const auto& p = RAD.ProductMode;
    f.Products.ClearItems();
    // Appends the name only when its condition holds, so the list shows the products in the order
    // of the calls below.
    auto add = [&f](const char* name, bool on) {
        if (on) f.Products.AddItem(name);
    };
    add("LWP", p[0] == 3);
    add("IWV", p[1] == 3);
    add("SPC", p[4] == 3 && p[12] == 3 && TBLinesWin.Spectrum_Available == 0);
    add("ATN", p[2] >= 3);
    add("ATS", p[2] >= 3 && p[4] == 3);
    add("HKD", p[3] != 0);
    // With housekeeping off, its live window has nothing to follow and is closed; existing() is
    // asked first so that Close is called only on a window that is there.
    if (p[3] == 0 && SLHKDWin.existing()) SLHKDWin->Close();
    add("STA", p[6] == 3 && p[7] == 3);
    add("HPC", p[6] == 3);
    add("TPC", p[7] == 3);
    add("TPB", p[8] >= 3);
    add("MET", p[9] == 3);
    add("IRT", p[10] == 3);
    add("CBH", p[10] == 3 && (p[8] == 3 || p[7] == 3));
    add("BLB", p[11] >= 3);
    if (p[11] >= 3) {
        // The truncation drops the last two digits of the coded angle, and the sign is removed
        // afterwards: -30012 becomes -300.12, then -300, then -30.0, shown as 30.0°. Without any
        // profile angle 0.0 is used.
        const double first = RAD.Profile_Angle_Count > 0 ? RAD.Profile_Angles[0] : 0.0;
        Set(f.BLBAziAng, Sprintf(" %-.1f°", std::fabs(std::trunc(first * 0.01) * 0.1)));
    }
    add("BRT", p[12] == 3);
    if (p[12] == 3) {
        // The angle choices of the previous measurement are dropped; only the "all" entry is put
        // back and selected.
        f.AngCB.ClearItems();
        f.AngCB.AddItem(T(tAll));
        f.AngCB.SetItemIndex(0);
    }
    add("LV0", p[13] != 0);
    add("LPR", LPRWin.LPRPresent != 0);
    // RINEX data take precedence over the GPS vectors in the navigation label. If neither applies,
    // the label keeps its text; without tracking it is blanked.
    if (RAD.Tracking_Mode) {
        f.Products.AddItem("TRK");
        if (RAD.Track_Use_RINEX)
            Set(f.NavigationFile, T(tRINEX));
        else if (RAD.GPS_Status[0] != 0)
            Set(f.NavigationFile, T(tGPSVectors));
    } else {
        Set(f.NavigationFile, " ");
    }
    // Index 0 exists only when at least one product was added.
    if (!f.Products.Items().empty()) f.Products.SetItemIndex(0);
    f.InfoPanel.Show();
    f.MessagePanel.Hide();
}

// Reached from Show_Data_Package for the master when Cal_Times_Flags is set. Periods are held in
// seconds and divided by 60 for the minutes format, while the integration time is shown in
// seconds.
void Show_Calibration_Settings(TGetDataPackage& package) {
    if (!Form1) return;
    TForm1& f = *Form1;
    Set(f.GCIntTime, Sprintf(F(fSeconds), RAD.Gain_Cal_Integration));
    Set(f.GCPeriod, Sprintf(F(fMinutes), RAD.Gain_Cal_Period / 60));
    Set(f.NCPeriod, Sprintf(F(fMinutes), RAD.Noise_Cal_Period / 60));
    Set(f.SCPeriod, Sprintf(F(fMinutes), RAD.SkyTip_Period / 60));
    // The four thresholds are ordered by kind first and receiver second: entries 0 and 1 are the
    // linear correlations of receivers 1 and 2, entries 2 and 3 their chi-square limits.
    Set(f.R1LinCorCS, Sprintf(" %-.5f", RAD.SkyTip_Thresholds[0]));
    Set(f.R2LinCorCS, Sprintf(" %-.5f", RAD.SkyTip_Thresholds[1]));
    Set(f.R1ChiQCS, Sprintf(" %-.4f", RAD.SkyTip_Thresholds[2]));
    Set(f.R2ChiQCS, Sprintf(" %-.4f", RAD.SkyTip_Thresholds[3]));
    f.SKDnotAtDaytime.SetChecked(RAD.SkyTip_Not_Daytime != 0);
    auto calTime = [](std::int32_t s) {
        // A time of 0 means that there is none, so dashes are shown instead of the date which 0
        // would convert to.
        if (s == 0) return std::string("--|--|--, --|--|----");
        const Moment m = Split(s);
        return Sprintf("%02d:%02d:%02d, %02d-%02d-%d", m.hour, m.minute, m.second, m.day, m.month, m.year);
    };
    Set(f.GCLastCalibration, calTime(package.Last_Gain_Cal));
    Set(f.GCNextCalibration, calTime(package.Next_Gain_Cal));
    Set(f.NCLastCalibration, calTime(package.Last_Noise_Cal));
    Set(f.NCNextCalibration, calTime(package.Next_Noise_Cal));
    Set(f.SCLastCalibration, calTime(package.Last_SkyTip_Cal));
    Set(f.SCNextCalibration, calTime(package.Next_SkyTip_Cal));
}

// Shows one sample of a slot. The steps share state: the tracking flags remember what the activity
// panel shows, the fresh flags are used up once their values are displayed, and the GPS step
// leaves the position to the housekeeping step when that block carries one.
void Show_Data_Package(TGetDataPackage& package) {
    const int ms = package.ms;
    if (!Form1) return;
    TForm1& f = *Form1;

    // The tracking panel follows the activity message.
    if (ms == 0) {
        // Tracking_Panel_Used makes the clean-up a one-time step: the first package of kind 0
        // after tracking blanks the panel and its read-outs, and later ones skip this.
        if (package.Message_Kind == 0 && package.Tracking_Panel_Used) {
            Set_Activity(plat::colors::HighlightText, f.Activity.GetFont().Color, "");
            // The controls differ in type, so they are cast to their common base to fit one list.
            for (plat::Control* c :
                 {static_cast<plat::Control*>(&f.CurrSatNo), static_cast<plat::Control*>(&f.TrackFile),
                  static_cast<plat::Control*>(&f.NavigationFile), static_cast<plat::Control*>(&f.TrackPer),
                  static_cast<plat::Control*>(&f.SATNextTrack), static_cast<plat::Control*>(&f.ElAz)})
                Set(*c, "");
            f.SatInfo.ClearItems();
            package.Tracking_Panel_Used = 0;
        } else if (package.Message_Kind == 1 && !package.Tracking_Shown) {
            // Tracking_Shown works as a toggle between kinds 1 and 2: the panel is recoloured when
            // tracking starts or pauses, not with each package in between.
            Set_Activity(plat::colors::Red, plat::colors::Yellow, T(tTracking));
            package.Tracking_Shown = 1;
            package.Tracking_Panel_Used = 1;
        } else if (package.Message_Kind == 2 && package.Tracking_Shown) {
            Set_Activity(plat::colors::HighlightText, plat::colors::Green, T(tWaiting));
            package.Tracking_Shown = 0;
            package.Tracking_Panel_Used = 1;
        }
    }

    // Sample time.
    const std::int32_t time = RAD.Sample_Time[ms];
    const std::string date = Date_Text(time), clock = Clock_Text(time);
    if (Diag) {
        Set(Pick(ms, Diag->RadDate, Diag->RadDate_S), date);
        Set(Pick(ms, Diag->RadTime, Diag->RadTime_S), clock);
    }
    if (ms == 0) {
        Set(f.RadDate2, date);
        Set(f.MeasDate, date);
        Set(f.RadTime2, clock);
        Set(f.MeasTime, clock);
    }
    Set(Pick(ms, f.RadDate, f.RadDate_S), Time_And_Date(time));

    // GPS. A housekeeping block with the station position sets the position further down: the
    // read-out is not set to the GPS text in between, which would measure and paint it twice.
    const bool masterHK = ms == 0 && (package.Contents_Mask & 0x0008) && (HKDWin.Column_Mask & 0x01);
    // Each flag needs two things: the housekeeping block must be in this package, and bit 0x01 of
    // the column mask must say that the block carries the position. The slave's block has its own
    // contents bit.
    const bool slaveHK = ms == 1 && (package.Contents_Mask & 0x10000) && (SlaveHKDWin.Column_Mask & 0x01);
    auto showPosition = [&] {
        // A fix time of 0 means no GPS fix: the position shows dashes and the time of the last
        // update is left as it was.
        if (RAD.GPS_Fix_Time[ms] == 0) {
            if (!masterHK && !slaveHK) Set(Pick(ms, f.GPSPos_M, f.GPSPos_S), "---------");
        } else {
            if (!masterHK && !slaveHK)
                Set(Pick(ms, f.GPSPos_M, f.GPSPos_S),
                    Position_Text(RAD.GPS_Latitude[ms], RAD.GPS_Longitude[ms]));
            Set(Pick(ms, f.UpdatePos_M, f.UpdatePos_S), Time_And_Date(RAD.GPS_Fix_Time[ms]));
        }
    };
    showPosition();
    Set(Pick(ms, f.UpdateSync_M, f.UpdateSync_S),
        RAD.Time_Sync_Time[ms] == 0 ? std::string("---------") : Time_And_Date(RAD.Time_Sync_Time[ms]));
    Set(Pick(ms, f.GPSStatus, f.GPSStatus_S), GPS_State_Text(RAD.GPS_Status[ms]));

    // Receiver and met values.
    if (package.Receiver_Data_Fresh) {
        // The mark is cleared after the display, so the same receiver values are not shown again
        // until the package thread sets it anew.
        RAD.Show_Receiver_Temperatures(ms);
        package.Receiver_Data_Fresh = 0;
    }
    if (package.Met_Data_Fresh) {
        RAD.Show_Met_Values(ms);
        package.Met_Data_Fresh = 0;
    }

    // Rain and the azimuth drive.
    Set(Pick(ms, f.MRain, f.SRain), T(RAD.Rain_Flag[ms] ? tRaining : tNoRain));
    if (ms == 0) {
        f.IRF.SetColor(RAD.Rain_Flag[0] ? plat::colors::Blue : plat::colors::White);
    }
    if (RAD.Azi_Drive_Timeout[ms] && Warning) {
        Warning->OpenLogFileBut.Hide();
        Warning->show_Warning(T(ms == 0 ? tMasterAziTimeout : tSlaveAziTimeout));
    }

    // Angles of the sample.
    // Mostly the same angles sample after sample: formatted again only when they change.
    static Kept_Text keptAngles[2][3];
    // These texts outlive the call, so the function must stay on one thread. The angle texts are
    // kept per slot; with a shared set, alternating master and slave packages would displace each
    // other's values.
    static Kept_Text keptElAz;
    Kept_Text* kept = keptAngles[ms == 0 ? 0 : 1];
    const float el = RAD.Elevation[ms], elIR = RAD.IRR_Elevation[ms], az = RAD.Azimuth[ms];
    // The lambda does the formatting and is needed only when the angle differs from the one kept
    // with the text.
    const std::string& elevation = kept[0].Of([el] { return Sprintf("%-.2f°", el); }, el);
    Set(Pick(ms, f.MElev, f.SElev), elevation);
    if (ms == 0) Set(f.IElev, elevation);
    Set(Pick(ms, f.MElevIR, f.SElevIR), kept[1].Of([elIR] { return Sprintf("%-.1f°", elIR); }, elIR));
    // Only positioner type 1 has its azimuth shown here; for other types the azimuth labels are
    // not touched.
    if (RAD.Azimuth_Positioner_Type[ms] == 1) {
        const std::string& azimuth = kept[2].Of([az] { return Sprintf("%-.2f°", az); }, az);
        Set(Pick(ms, f.MAzi, f.SAzi), azimuth);
        if (ms == 0) Set(f.IAzi, azimuth);
    }
    if (ms == 0) {
        // The azimuth is mirrored for this read-out: 90° appears as 270°, and 0° as 360°.
        const float facing = 360.0f - az;
        const char* format = F(fElAz);
        Set(f.ElAz, keptElAz.Of_Format(
                        format, [format, el, facing] { return Sprintf(format, el, facing); }, el, facing));
    }

    // Calibration states.
    const bool gain = RAD.Gain_Cal_Running[ms] != 0;
    const bool noise = RAD.Noise_Cal_Running[ms] != 0;
    const std::int32_t sky = RAD.SkyTip_State[ms];
    // One running calibration of any kind is enough to disable all three start buttons.
    const bool calibrating = sky != 0 || gain || noise;
    for (plat::Button* b : {&f.GCExecute, &f.NCExecute, &f.SCExecute}) b->SetEnabled(!calibrating);
    if (ms == 0) {
        f.IGain.SetColor(gain ? plat::colors::Green : plat::colors::White);
        f.INoise.SetColor(noise ? plat::colors::Green : plat::colors::White);
    }
    Set(Pick(ms, f.MGainCal, f.SGainCal), T(gain ? tCalibrating : tInactive));
    Set(Pick(ms, f.MNoiseCal, f.SNoiseCal), T(noise ? tCalibrating : tInactive));
    plat::Label& skyLabel = Pick(ms, f.MTippingCal, f.STippingCal);
    if (sky == 1) {
        if (ms == 0) f.ISKT.SetColor(plat::colors::Green);
    } else {
        if (ms == 0) f.ISKT.SetColor(plat::colors::White);
        // State 1 means running; otherwise two results are packed in bits 0-1 and 8-9, where 2 is
        // success, 3 failure and 0 no result. One success is enough: 0x0203 gives first 3 and
        // second 2, which counts as success. 0x0303, 0x0003 and 0x0300 count as failed.
        const int first = sky & 0x03, second = (sky >> 8) & 0x03;
        if (first == 2 || second == 2) {
            Set(skyLabel, T(tSuccess));
            if (ms == 0) Set(f.SKTRes, T(tSuccess));
            // The outcome is remembered per slot. Idle and running states do not change it, so it
            // lasts until the next result.
            f.SkyTipSuccess[static_cast<std::size_t>(ms)] = 1;
        } else if ((first == 3 && (second == 3 || second == 0)) || (first == 0 && second == 3)) {
            Set(skyLabel, T(tFailed));
            if (ms == 0) Set(f.SKTRes, T(tFailed));
            f.SkyTipSuccess[static_cast<std::size_t>(ms)] = 0;
        }
    }
    // States 0 and 1 match neither result above, so their text is set here. For result states the
    // success or failure text stays.
    if (sky == 0 || sky == 1) Set(skyLabel, T(sky == 0 ? tInactive : tCalibrating));
    if (ms == 0 && package.Cal_Times_Flags != 0) Show_Calibration_Settings(package);

    // Boundary-layer scan.
    const bool scanning = RAD.BL_Scan_Running[ms] != 0;
    Set(Pick(ms, f.BLScan_M, f.BLScan_S), T(scanning ? tRunning : tInactive));
    if (ms == 0) f.IBL.SetColor(scanning ? plat::colors::Green : plat::colors::White);

    // Measurement state.
    if (ms == 0)
        f.Update_Measurement_Status(RAD.Operation_Mode[0]);
    else
        f.Show_Operation_Mode();

    // A new measurement file.
    if (ms == 0 && RAD.New_File_Flags == -1) {
        // Two values of the duration are markers, not seconds: -1 stands for unlimited and 1 for
        // unknown. Only other values go through the seconds format.
        Set(f.MeasDuration, RAD.Meas_Duration == -1  ? T(tUnlimited)
                            : RAD.Meas_Duration == 1 ? T(tUnknown)
                                                     : Sprintf(F(fSeconds), RAD.Meas_Duration));
        auto startStop = [](std::int32_t s) {
            const Moment m = Split(s);
            return Sprintf("%02d:%02d:%02d , %02d-%02d-%d", m.hour, m.minute, m.second, m.day, m.month,
                           m.year);
        };
        Set(f.MeasStartTi, startStop(package.Meas_Start_Time));
        // The stop time has its own marker: -1 is shown as unknown and must not be split into a
        // date.
        Set(f.MeasStopTi, RAD.Meas_Stop_Time == -1 ? T(tUnknown) : startStop(RAD.Meas_Stop_Time));
        if (package.New_File_Info) {
            const std::string& name = RAD.Meas_File_Stamp;
            Set(f.MeasFn, name);
            // The short label cuts a name of more than 17 characters to its first 15 plus a
            // period; MeasFn above gets the full name.
            Set(f.CurFile, name.size() > 17 ? name.substr(0, 15) + "." : name);
            package.New_File_Info = 0;
        }
        // The package thread clears the marks of products that take none once this is shown.
    }

    // The station position the package thread took from the housekeeping block.
    if (masterHK || slaveHK) {
        // Completes the GPS step, which left the position label alone for this package. The
        // separate longitude and latitude labels are set for whichever slot sent the block.
        const float lat = RAD.GPS_Latitude[ms], lon = RAD.GPS_Longitude[ms];
        Set(Pick(ms, f.GPSPos_M, f.GPSPos_S), Position_Text(lat, lon));
        Set(f.HKDLongitude, Position_Text(lat, lon, 2));
        Set(f.HKDLatitude, Position_Text(lat, lon, 1));
    }

    // Infrared temperatures.
    if (package.Contents_Mask & 0x0040) {
        std::string text;
        // The temperature is held in degrees Celsius and passed on in kelvin: 15.0 becomes 288.15.
        // Temperature_Unit then decides how it is written into text.
        Diagrams::format_Temperature(RAD.Temperature_Unit, RAD.IRT_Temperature[0] + 273.15f, text);
        Set(Pick(ms, f.IRTemp, f.IRTemp_S), text);
        // The second infrared label is written only for a radiometer with two channels.
        if (RAD.IRR_Count[ms] == 2) {
            Diagrams::format_Temperature(RAD.Temperature_Unit, RAD.IRT_Temperature[1] + 273.15f, text);
            Set(Pick(ms, f.IR2Temp_M, f.IR2Temp_S), text);
        }
    }

    // Sky-map and azimuth scans.
    if (ms == 0) {
        const std::int32_t contents = package.Contents_Mask;
        auto any = [](const std::array<std::int32_t, 3>& a) { return a[0] || a[1] || a[2]; };
        // The contents bit alone is not enough: at least one of the three maps must hold a sample
        // before its scan time is shown. The azimuth diagrams below follow the same rule.
        if ((contents & 0x2000) && any(Map2DWin.Map_Has_Sample)) {
            Set(f.Time2D, Clock_Text(RAD.Map_Scan_Time));
            Set(f.Date2D, Date_Text(RAD.Map_Scan_Time));
        }
        if ((contents & 0x4000) && any(Map2DWin.Azimuth_Diagram_Sample)) {
            Set(f.TimeHv, Clock_Text(RAD.Hovm_Scan_Time));
            Set(f.DateHv, Date_Text(RAD.Hovm_Scan_Time));
        }
    }
}

// ---- The handlers: index the slot, the request lamp's slot * 2 + 1 when it is lit. The
// package's own views read the slot's package thread, which waits meanwhile.

void Show_Lamp(int index, const View_Values&) {
    // Index 3 is slot 1 with the lamp lit, index 2 the same slot with it dark.
    Show_Request_Lamp(index / 2, (index & 1) != 0);
}

void Show_Lamp_Idle(int ms, const View_Values&) {
    // The index is the plain slot here, not the doubled value that Show_Lamp takes apart.
    Show_Request_Lamp(ms, false);
}

// The display function is a template argument, so each instance is a plain function with the
// signature that Register_View takes.
template <void (*Show)(TGetDataPackage&)>
void Show_Package(int ms, const View_Values&) {
    // The slot is checked before it indexes the thread table; a slot without a package thread is
    // passed over in silence.
    if (ms < 0 || ms > 1) return;
    if (TGetDataPackage* thread = RAD.GetDataPackage[static_cast<std::size_t>(ms)]) Show(*thread);
}

}  // namespace

void Register_Package_Views() {
    Register_View(Instrument_View::Request_Lamp, Show_Lamp);
    Register_View(Instrument_View::Request_Idle, Show_Lamp_Idle);
    // A failed package turns the request lamp back to black, just as a finished request does, so
    // it does not stay red after an error.
    Register_View(Instrument_View::Package_Error, Show_Lamp_Idle);
    Register_View(Instrument_View::Positions, Show_Package<Show_Positions>);
    Register_View(Instrument_View::Activity, Show_Package<Show_Activity>);
    Register_View(Instrument_View::Measurement_Status, Show_Package<Show_Measurement_Status>);
    Register_View(Instrument_View::Data_Package, Show_Package<Show_Data_Package>);
}
