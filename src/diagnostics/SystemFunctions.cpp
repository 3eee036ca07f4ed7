// The "Radiometer System" page of the diagnostics window: power-failure recovery, removal of the
// stored measurement definitions, logging of the definition traffic, the radiometer clock and
// its GPS clock, the configuration reload and the reset of the radiometer PC; and the random
// azimuth movement and the "Ignore Azim." box of the positioner page.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>

#include "base/TextFormat.h"
#include "diagnostics/NotOverTcp.h"
#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"
#include "platform/Sync.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "tcp/EthernetCom.h"
#include "tcp/TAziEtherCombine.h"

namespace {

// Text-table entries of the page's messages.
enum : int {
    tNotConnected = 328,
    tRebooted = 490,
    tMasterRebooted = 491,
    tRecoverySet = 492,
    tMasterRecoverySet = 493,
    tRecoveryCleared = 494,
    tMasterRecoveryCleared = 495,
    tMDFsRemoved = 496,
    tMasterLogOn = 497,
    tSlaveLogOn = 498,
    tMasterLogOff = 499,
    tSlaveLogOff = 500,
    tTimeSet = 501,
    tNoGPS = 502,
    tNoGPSSlave = 504,
    tSlaveRebooted = 505,
    tSlaveMDFsRemoved = 506,
    tSlaveRecoverySet = 507,
    tSlaveRecoveryCleared = 508,
    tResetQuestion = 660,
    tSlaveResetQuestion = 661,
};

// Utility codes and TCP codes the page queues.
constexpr std::uint8_t kUtilitySatellites = 4, kUtilityTerminate = 10, kUtilityReloadConfig = 19,
                       kUtilityRemoveMDFs = 34;
constexpr std::uint8_t kTcpReboot = 28, kTcpGPSTime = 111, kTcpGPSPosition = 117;

// How long a reset waits for the radiometer's utility thread to send the terminate command
// before the connection is cut.
constexpr int kTerminateWaitMs = 3000;

void Notice(int entry) {
    if (OKMess && Form1) OKMess->PMess(Form1->TextTable[static_cast<std::size_t>(entry)]);
}

bool Confirmed(int entry) {
    return YesNoDialog && Form1 && YesNoDialog->decide(Form1->TextTable[static_cast<std::size_t>(entry)]);
}

// A set-time edit's range; the day's upper end is the month's length.
struct Time_Field {
    const char* heading;  // above the field
    const char* name;
    int low, high;
};
constexpr Time_Field kTimeFields[6] = {{"Year", "Year", 1, 67},   {"Month", "Month", 1, 12},
                                       {"Day", "Day", 1, 31},     {"Hour", "Hour", 0, 23},
                                       {"Min.", "Minute", 0, 59}, {"Sec.", "Second", 0, 59}};
enum : int { fYear, fMonth, fDay, fHour, fMinute, fSecond };

constexpr int kMonthDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The leading decimal integer of an edit (leading blanks skipped, no digits read as 0).
int Leading_Integer(const plat::Edit& e) {
    const std::string t = e.Text();
    std::size_t i = t.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    bool negative = false;
    if (t[i] == '-' || t[i] == '+') negative = t[i++] == '-';
    long v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9' && v < 100000; ++i) v = v * 10 + (t[i] - '0');
    return static_cast<int>(negative ? -v : v);
}

std::string Two_Digits(int v) {
    return Sprintf("  %02d", v);
}

// Waits until the slot's utility thread has run every code queued so far, at most ms.
void Wait_For_Utility(int ms, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        {
            std::lock_guard<std::mutex> lock(RAD.UtilityLock[ms]);
            if (RAD.UtilityReadCount[ms] == RAD.UtilityWriteCount[ms]) return;
        }
        plat::Sleep(20);
    }
}

// The radiometer of the slot reports a GPS clock.
bool GPS_Clock_Installed(int ms) {
    return RAD.GPS_Status[static_cast<std::size_t>(ms)] > 0;
}

}  // namespace

void TDiag::Build_System_Controls() {
    auto own = [this](auto ptr) {
        auto* raw = ptr.get();
        owned_.push_back(std::move(ptr));
        return raw;
    };
    for (int ms = 0; ms < 2; ++ms) {
        const bool m = ms == 0;
        plat::GroupBox* system = m ? &MEmbeddedGB : &SEmbeddedGB;
        plat::GroupBox* time = m ? &TimeGB_M : &TimeGB_S;
        System_Controls& c = System[ms];
        auto button = [&](plat::Control* parent, const char* caption, const std::string& name) {
            plat::Button* b = own(std::make_unique<plat::Button>(parent, caption));
            b->SetName(name);
            return b;
        };
        c.Recovery = m ? &RecoveryGB_M : &RecoveryGB_S;
        c.Logging = own(std::make_unique<plat::GroupBox>(system, "MDF Comm. LOG File"));
        c.SetTime = own(std::make_unique<plat::GroupBox>(time, "Set Time / Date"));
        c.GPSClock = m ? &GPSClockGB_M : &GPSClockGB_S;
        c.Reset = button(system, "&Reset Radiometer PC", m ? "TerminateMasterBut" : "TerminateSlaveBut");
        c.SetRecovery = button(c.Recovery, "Set Recovery Mode", m ? "Button7" : "Button17");
        c.ClearRecovery = button(c.Recovery, "Clear Recovery Mode", m ? "Button8" : "Button18");
        c.ReadRecovery = button(c.Recovery, "Read Recovery Mode", m ? "Button9" : "Button19");
        c.RemoveMDFs = button(c.Recovery, "Remove MDFs", m ? "Button10" : "Button20");
        c.EnableLog = button(c.Logging, "Enable File Logging", m ? "Button11" : "Button23");
        c.DisableLog = button(c.Logging, "Disable File Logging", m ? "Button12" : "Button24");
        c.SendTime = button(c.SetTime, "Set Radiometer Time / Date", m ? "Button14" : "Button21");
        c.GPSTime = button(c.GPSClock, m ? "Get GPS Time / Date" : "Read GPS Time / Date",
                           m ? "Button13" : "Button22");
        c.GPSVectors = button(c.GPSClock, m ? "Get GPS Satellite Vectors" : "GPS Satellite Vectors",
                              m ? "Button28" : "Button27");
        c.ReloadConf = button(m ? &ConfigGB_M : &ConfigGB_S, "&Reload Configuration + Shifts",
                              m ? "butReloadConfM" : "butReloadConfS");
        c.StopRandom = button(m ? &AziRelativeGB_M : &AziRelativeGB_S, "&Stop",
                              m ? "StopRandMovBut_M" : "StopRandMovBut_S");
        c.RandomMove = m ? &RandAzMov_M : &RandAzMov_S;
        const std::string suffix = m ? "" : "_S";
        for (int f = 0; f < 6; ++f) {
            c.Time[f] = own(std::make_unique<plat::Edit>(c.SetTime));
            c.Time[f]->SetName(kTimeFields[f].name + suffix);
            c.Time[f]->OnExit = [this, ms, f] { Set_Time_Exit(ms, f); };
            c.GPS[f] = own(std::make_unique<plat::Panel>(c.GPSClock, ""));
            c.GPS[f]->SetName(std::string("GPS") + kTimeFields[f].name + suffix);
        }
        // Enter normalises the master's set-time edits only; the slave's wait for leaving.
        if (m)
            for (int f = 0; f < 6; ++f)
                c.Time[f]->OnKeyPress = [this, f](char& key) {
                    if (key == 13) Set_Time_Exit(0, f);
                };
        // The slave's logging buttons stay disabled: nothing enables them.
        if (!m)
            for (plat::Button* b : {c.EnableLog, c.DisableLog}) b->SetEnabled(false);

        c.Reset->OnClick = [this, ms] { Reset_Radiometer_PC(ms); };
        c.SetRecovery->OnClick = [this, ms] {
            System_Command(
                ms, [](int s) { return RAD.set_Recovery(s); }, tRecoverySet, tMasterRecoverySet,
                tSlaveRecoverySet);
        };
        c.ClearRecovery->OnClick = [this, ms] {
            System_Command(
                ms, [](int s) { return RAD.Clear_Recovery(s); }, tRecoveryCleared, tMasterRecoveryCleared,
                tSlaveRecoveryCleared);
        };
        c.ReadRecovery->OnClick = [this, ms] {
            System_Command(
                ms, [](int s) { return RAD.get_Recovery(s); }, 0, 0, 0);
        };
        c.RemoveMDFs->OnClick = [this, ms] {
            System_Command(
                ms,
                [](int s) {
                    RAD.Post_Utility_Command(kUtilityRemoveMDFs, s);
                    return true;
                },
                tMDFsRemoved, tMDFsRemoved, tSlaveMDFsRemoved);
        };
        c.EnableLog->OnClick = [this, ms] {
            System_Command(
                ms, [](int s) { return RAD.set_File_Dumping(s); }, tMasterLogOn, tMasterLogOn, tSlaveLogOn);
        };
        c.DisableLog->OnClick = [this, ms] {
            System_Command(
                ms, [](int s) { return RAD.clear_File_Dumping(s); }, tMasterLogOff, tMasterLogOff,
                tSlaveLogOff);
        };
        c.SendTime->OnClick = [this, ms] { SetTimeClick(ms); };
        c.GPSTime->OnClick = [this, ms] { GPSTimeClick(ms); };
        c.GPSVectors->OnClick = [this, ms] { GPSVectorsClick(ms); };
        // The master's reload serves the radiometer shown, the slave's the slave.
        c.ReloadConf->OnClick = [this, ms] { ReloadConfClick(ms == 0 ? Selected_Radiometer & 1 : 1); };
        c.StopRandom->OnClick = [this, ms] { Stop_Random_Move(ms); };
        c.RandomMove->OnTimer = [this, ms] { Random_Move_Step(ms); };
        (m ? RandMovBut_M : RandMovBut_S).OnClick = [this, ms] { Start_Random_Move(ms); };
        (m ? IgnoreAzi : IgnoreAzi_S).OnClick = [this, ms] { IgnoreAziClick(ms); };
    }
    // The radiometer's date and time until the first sample shows them.
    for (plat::Label* l : {&RadDate, &RadTime, &RadDate_S, &RadTime_S}) l->SetCaption("------");
    GPSPosBut = own(std::make_unique<plat::Button>(System[0].GPSClock, "Get GPS Position"));
    GPSPosBut->SetName("Button2");
    GPSPosBut->OnClick = [this] { GPSPositionClick(); };
}

void TDiag::Place_System_Controls() {
    for (int ms = 0; ms < 2; ++ms) {
        const bool m = ms == 0;
        System_Controls& c = System[ms];
        c.StopRandom->SetBounds(242, 48, 90, 25);  // beside "Random Move"
        c.ReloadConf->SetBounds(738, 298, 240, 25);
        c.Reset->SetBounds(756, 349, 226, 25);

        // Left column: recovery, logging and the dew blower.
        c.Recovery->SetBounds(8, 376, 300, 114);
        c.SetRecovery->SetBounds(8, 20, 138, 25);
        c.ClearRecovery->SetBounds(154, 20, 138, 25);
        c.ReadRecovery->SetBounds(8, 50, 138, 25);
        (m ? RecoveryStatus : RecoveryStatus_S).SetBounds(154, 52, 138, 21);
        c.RemoveMDFs->SetBounds(8, 82, 138, 25);
        c.Logging->SetBounds(8, 494, 300, 54);
        c.EnableLog->SetBounds(8, 20, 138, 25);
        c.DisableLog->SetBounds(154, 20, 138, 25);
        (m ? DewBlowerGB_M : DewBlowerGB_S).SetBounds(8, 552, 300, 52);
        Caption(m ? &DewBlowerGB_M : &DewBlowerGB_S, "Status:", 8, 24, 50);
        (m ? MAHeaterStatus : SLHeaterStatus).SetBounds(62, 20, 60, 24);
        (m ? MAHeaterToggle : SLHeaterToggle).SetBounds(130, 20, 140, 25);

        // Right: the radiometer's clock, the time to set and the GPS clock.
        plat::GroupBox& time = m ? TimeGB_M : TimeGB_S;
        time.SetBounds(316, 376, 666, 228);
        Caption(&time, "Radiometer Date:", 8, 22, 110);
        (m ? RadDate : RadDate_S).SetBounds(122, 22, 120, 16);
        Caption(&time, "Radiometer Time:", 250, 22, 110);
        (m ? RadTime : RadTime_S).SetBounds(364, 22, 120, 16);
        c.SetTime->SetBounds(8, 44, 318, 180);
        c.GPSClock->SetBounds(334, 44, 324, 180);
        // The date in one row and the time in the next, each field below its heading.
        const char* rows[2][2] = {{"New Date:", "New Time:"}, {"GPS Date:", "GPS Time:"}};
        for (int r = 0; r < 2; ++r) {
            Caption(c.SetTime, rows[0][r], 4, 39 + 38 * r, 76);
            Caption(c.GPSClock, rows[1][r], 4, 39 + 38 * r, 76);
        }
        for (int f = 0; f < 6; ++f) {
            const int left = 84 + 76 * (f % 3), top = 20 + 38 * (f / 3);
            Caption(c.SetTime, kTimeFields[f].heading, left, top + 2, 64, plat::Alignment::Left);
            c.Time[f]->SetBounds(left, top + 16, 64, 21);
            Caption(c.GPSClock, kTimeFields[f].heading, left, top + 2, 64, plat::Alignment::Left);
            c.GPS[f]->SetBounds(left, top + 16, 64, 21);
        }
        c.SendTime->SetBounds(8, 100, 300, 25);
        c.GPSTime->SetBounds(8, 100, 152, 25);
        c.GPSVectors->SetBounds(164, 100, 152, 25);
    }
    GPSPosBut->SetBounds(8, 128, 152, 25);
    Caption(&GPSClockGB_M, "Position:", 4, 159, 76).SetName("Label96");
    GPSPos.SetBounds(84, 156, 232, 21);
}

// ---- Commands of the radiometer PC

void TDiag::System_Command(int slot, bool (*op)(int ms), int masterText, int pairText, int slaveText) {
    const int ms = slot & 1;
    if (!Reachable(ms)) return Notice(tNotConnected);
    // A failed exchange has shown the communication-error window; no success is claimed then.
    if (!op(ms)) return;
    const int text = ms == 1 ? slaveText : (RAD.Slave_Connected != 0 ? pairText : masterText);
    if (text != 0) Notice(text);
}

void TDiag::Reset_Radiometer_PC(int slot) {
    const int ms = slot & 1;
    if (!Reachable(ms)) return Notice(tNotConnected);
    if (!Confirmed(ms == 0 ? tResetQuestion : tSlaveResetQuestion)) return;
    Close();
    const int tcpSlot = Selected_Radiometer & 1;
    if (ETHCOM.Use_TCP[ms == 0 ? 0 : tcpSlot]) {
        ETHCOM.Post_Command(kTcpReboot, tcpSlot);
    } else {
        RAD.Post_Utility_Command(kUtilityTerminate, ms);
        // The terminate command goes out before the connection is cut below.
        if (ms == 0) Wait_For_Utility(ms, kTerminateWaitMs);
    }
    const bool pair = RAD.Slave_Connected != 0;
    Notice(ms == 1 ? tSlaveRebooted : (pair ? tMasterRebooted : tRebooted));
    RAD.Slave_Connected = 0;
    RAD.Radiometer_Type[1] = 0;
    if (!Form1) return;
    if (ms == 0) {
        Form1->SkipEndQuery = 1;  // the disconnection asks no question
        Form1->CutConnection.Execute();
        return;
    }
    // The master stays connected; the slave's status line goes.
    Form1->Set_Slave_Controls();
    Form1->StatusBar2.Hide();
    Form1->StatusBar3.SetBounds(Form1->StatusBar3.Left(), Form1->StatusBar2.Top(), Form1->StatusBar3.Width(),
                                Form1->StatusBar3.Height());
    for (int p = 3; p <= 5 && p < Form1->StatusBar3.PanelCount(); ++p) Form1->StatusBar3.SetPanelText(p, "");
}

void TDiag::ReloadConfClick(int slot) {
    const int ms = slot & 1;
    if (!Reachable(ms)) return Notice(tNotConnected);
    RAD.Post_Utility_Command(kUtilityReloadConfig, ms);
}

// ---- Clock and GPS clock

void TDiag::Fill_Set_Time(int slot) {
    const plat::DateTimeParts t = RAD.Link_Clock.load()->Utc_Now();
    const int values[6] = {t.Year - 2000, t.Month, t.Day, t.Hour, t.Minute, t.Second};
    for (int f = 0; f < 6; ++f) System[slot & 1].Time[f]->SetText(Two_Digits(values[f]));
}

void TDiag::Set_Time_Exit(int slot, int field) {
    plat::Edit* const* e = System[slot & 1].Time;
    const Time_Field& r = kTimeFields[field];
    int high = r.high;
    if (field == fDay) {
        const int month = Leading_Integer(*e[fMonth]);
        high = month >= 1 && month <= 12 ? kMonthDays[month - 1] : 31;
    }
    e[field]->SetText(Two_Digits(std::clamp(Leading_Integer(*e[field]), r.low, high)));
    // 29 February exists only in years divisible by 4 (2001..2067 has no century year).
    if ((field == fYear || field == fMonth || field == fDay) && Leading_Integer(*e[fMonth]) == 2 &&
        Leading_Integer(*e[fDay]) == 29 && Leading_Integer(*e[fYear]) % 4 != 0)
        e[fDay]->SetText(" 28");
}

void TDiag::SetTimeClick(int slot) {
    const int ms = slot & 1;
    if (!Reachable(ms)) return Notice(tNotConnected);
    for (int f = 0; f < 6; ++f)
        Set_Date_Time[f] = static_cast<std::uint8_t>(Leading_Integer(*System[ms].Time[f]));
    if (RAD.send_arbitrary_time(ms)) Notice(tTimeSet);
}

void TDiag::GPSTimeClick(int slot) {
    const int ms = slot & 1;
    if (!Reachable(ms)) return Notice(tNotConnected);
    if (!GPS_Clock_Installed(ms)) return Notice(ms == 0 ? tNoGPS : tNoGPSSlave);
    if (ETHCOM.Use_TCP[ms]) {
        // The network link shows the time when its reply arrives.
        ETHCOM.Post_Command(kTcpGPSTime, ms);
        return;
    }
    if (!RAD.get_GPS_time(ms)) return;
    for (int f = 0; f < 6; ++f) System[ms].GPS[f]->SetCaption(Two_Digits(GPS_Date_Time[f]));
}

void TDiag::GPSPositionClick() {
    GPSPos.SetCaption("");
    if (!Reachable(0)) return Notice(tNotConnected);
    if (!GPS_Clock_Installed(0)) return Notice(tNoGPS);
    if (ETHCOM.Use_TCP[0])
        ETHCOM.Post_Command(kTcpGPSPosition, 0);
    else
        RAD.get_GPS_Position(0);
}

void TDiag::GPSVectorsClick(int slot) {
    const int ms = slot & 1;
    if (!Reachable(ms)) return Notice(tNotConnected);
    if (!GPS_Clock_Installed(ms)) return Notice(ms == 0 ? tNoGPS : tNoGPSSlave);
    // From now on the satellite list is also computed from the navigation file.
    RAD.GPS_Vectors_Requested = 1;
    RAD.Post_Utility_Command(kUtilitySatellites, ms);
}

// ---- Azimuth: ignoring the internal positioner and the random movement

void TDiag::IgnoreAziClick(int slot) {
    const int ms = slot & 1;
    // Only the operator's tick is sent: the connection display sets the box while hidden.
    if (Quiet_ || !Visible()) return;
    const bool ignore = (ms == 0 ? IgnoreAzi : IgnoreAzi_S).Checked();
    RAD.Enable_Disable_Local_Azimuth(ms, ignore ? 0 : 1);
}

namespace {
std::mt19937& Random_Generator() {
    static std::mt19937 generator;
    return generator;
}
}  // namespace

void TDiag::Start_Random_Move(int slot) {
    const int ms = slot & 1;
    Random_Generator().seed(static_cast<std::mt19937::result_type>(std::time(nullptr)));
    Enable_Azimuth_Buttons(ms, false);
    System[ms].RandomMove->SetEnabled(true);
}

void TDiag::Stop_Random_Move(int slot) {
    const int ms = slot & 1;
    System[ms].RandomMove->SetEnabled(false);
    Enable_Azimuth_Buttons(ms, true);
}

void TDiag::Random_Move_Step(int slot) {
    const int ms = slot & 1;
    // Over TCP/IP the slot's azimuth thread picks the target and polls the arrival; a tick
    // starts the next move only once the last one has ended.
    if (ETHCOM.Use_TCP[ms]) {
        if (!ETHCOM.Azi_Move_Done[ms].exchange(0)) return;
        TAziEtherCombine::Start_Sequence(ms, TAziEtherCombine::Random_Move);
        if (!ETHCOM.Started(ms)) ETHCOM.Azi_Move_Done[ms] = 1;
        return;
    }
    if (RAD.Connected == 0) return;
    // The radiometer's own positioner status decides whatever drive turns it.
    if (!RAD.Get_Local_Azimuth_Status(ms)) return;
    if ((RAD.Local_Azimuth_Status[ms] & 1) == 0) return;  // still moving
    const int target =
        static_cast<int>(std::uniform_int_distribution<int>(0, 9999)(Random_Generator()) % 360);
    Positioner[ms].AziTarget->SetText(Sprintf("   %-.1f°", static_cast<double>(target)));
    RAD.Azimuth_Go_To(ms, static_cast<float>(target));
}
