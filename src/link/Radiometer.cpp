// The radiometer object: construction and tear-down, the utility ring, the start of the link's
// threads, the azimuth requests and the display of met and receiver values.
#include "link/Radiometer.h"

#include <array>
#include <cmath>
#include <cstring>
#include <sstream>
#include <vector>

#include "acquisition/TGetDataPackage.h"
#include "acquisition/TPositioning.h"
#include "acquisition/TSlaveComs.h"
#include "acquisition/TUtility.h"
#include "base/LayoutWords.h"
#include "base/ProductSettings.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/ConfigurationFields.h"
#include "level2/online/TLevel2Process.h"
#include "link/TEstablishCOMs.h"
#include "link/TRadConnect.h"
#include "link/windows/KeptText.h"
#include "link/windows/TCommunicationError.h"
#include "platform/Clock.h"
#include "platform/MainThread.h"
#include "products/radiometric/SLHKDWindow.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"

Radiometer RAD;

// The export files tell of the instruments what this object keeps (base/ProductSettings.h).
[[maybe_unused]] const bool RADSettingsPointed = [] {
    Instrument_Settings& s = Instrument();
    s.Model_Name.Point(&RAD.Model_Name);
    s.Firmware_Version.Point(&RAD.Firmware_Version);
    s.GPS_Latitude.Point(&RAD.GPS_Latitude);
    s.GPS_Longitude.Point(&RAD.GPS_Longitude);
    s.Slave_Connected.Point(&RAD.Slave_Connected);
    s.Radiometer_Type.Point(&RAD.Radiometer_Type);
    return true;
}();

namespace {
// The default station position of both slots until a radiometer reports its own.
constexpr float kDefaultLatitude = 50.94f;
constexpr float kDefaultLongitude = 6.96f;
// How long the tear-down waits for the utility workers to end.
constexpr std::uint32_t kWorkerJoinMs = 2000;
}  // namespace

std::int32_t Get_UTC_Seconds() {
    const plat::DateTimeParts t = plat::Clock::UtcNow();
    return TForm1::DateTime_to_Sec2001(t.Year - 2000, t.Month, t.Day, t.Hour, t.Minute, t.Second);
}

std::array<std::uint8_t, 8> Radiometer::Time_Setting_Payload() {
    const plat::DateTimeParts t = Link_Clock.load()->Utc_Now();
    auto byte = [](int v) { return static_cast<std::uint8_t>(v); };
    return {'C',         '6',          byte(t.Year - 2000), byte(t.Month),
            byte(t.Day), byte(t.Hour), byte(t.Minute),      byte(t.Second)};
}

namespace {

// The settings the radiometer object keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Element<RAD, &Radiometer::Radiometer_Type, 0>(Config_Id::RAD_Radiometer_Type0),
        Config_Element<RAD, &Radiometer::Radiometer_Type, 1>(Config_Id::RAD_Radiometer_Type1),
        Config_Element<RAD, &Radiometer::ComPortNumber, 0>(Config_Id::RAD_ComPortNumber0),
        Config_Element<RAD, &Radiometer::BaudRate, 0>(Config_Id::RAD_BaudRate0),
        Config_Member<RAD, &Radiometer::Temperature_Unit>(Config_Id::RAD_Temperature_Unit),
        Config_Member<RAD, &Radiometer::Location_Name>(Config_Id::RAD_Location_Name),
        Config_Member<RAD, &Radiometer::AzimuthDriveEnabled>(Config_Id::RAD_AzimuthDriveEnabled),
        Config_Member<RAD, &Radiometer::AzimuthPortNumber>(Config_Id::RAD_AzimuthPortNumber),
        Config_Member<RAD, &Radiometer::SlaveEnabled>(Config_Id::RAD_SlaveEnabled),
        Config_Element<RAD, &Radiometer::BaudRate, 1>(Config_Id::RAD_BaudRate1),
        Config_Element<RAD, &Radiometer::ComPortNumber, 1>(Config_Id::RAD_ComPortNumber1),
        Config_Member<RAD, &Radiometer::AzimuthBaudRate>(Config_Id::RAD_AzimuthBaudRate),
        Config_Member<RAD, &Radiometer::LineModeSetting>(Config_Id::RAD_LineModeSetting),
        Config_Element<RAD, &Radiometer::Station_Latitude, 0>(Config_Id::RAD_Station_Latitude0),
        Config_Element<RAD, &Radiometer::Station_Longitude, 0>(Config_Id::RAD_Station_Longitude0),
        Config_Member<RAD, &Radiometer::SkipCableCheck>(Config_Id::RAD_SkipCableCheck),
        // The master's level-2 thread object, while there is one.
        Config_Binding{
            Config_Id::RAD_Level2Proc0_LWPOffsetOn,
            [](Files&) -> void* { return RAD.Level2Proc[0] ? &RAD.Level2Proc[0]->LWPOffsetOn : nullptr; },
            config_detail::Storage_Type_Of<decltype(TLevel2Process::LWPOffsetOn)>(), 1},
    });
}

}  // namespace

Radiometer::Radiometer() {
    Bind_Configuration_Settings();
    Customer_Code = {" ", " "};
    Model_Description = {" ", " "};
    GPS_Longitude = {kDefaultLongitude, kDefaultLongitude};
    GPS_Latitude = {kDefaultLatitude, kDefaultLatitude};
    for (int ms = 0; ms < 2; ++ms) Reply_Buffer[ms] = live::Zeroed<std::uint8_t>(ReplyBufferSize);
    Scan_Buffer = std::make_unique<float[]>(10000);
    Scan_Buffer2 = std::make_unique<float[]>(3000);
    Fill_Model_Table();

    // The utility workers belong to the object (they wait on its events), so that tear-down can
    // end them before the events go. These two start at their first wake: the program's start
    // does not wait for their creation, and a run that never needs them makes no thread.
    Utility[0] = new TUtility(true, 0);
    Utility[0]->SetPriority(plat::ThreadPriority::Lower);
    hUtility[0].Set_Worker(Utility[0]);
    SlaveComs = new TSlaveComs(true);
    hSlaveComs.Set_Worker(SlaveComs);
}

Radiometer::~Radiometer() {
    // Threads still waiting on the events must end before the events are destroyed.
    for (plat::Thread* t : {static_cast<plat::Thread*>(Utility[0]), static_cast<plat::Thread*>(Utility[1]),
                            static_cast<plat::Thread*>(SlaveComs)})
        if (t) t->Terminate();
    const std::uint64_t end = plat::TickCount() + kWorkerJoinMs;
    for (plat::Thread* t : {static_cast<plat::Thread*>(Utility[0]), static_cast<plat::Thread*>(Utility[1]),
                            static_cast<plat::Thread*>(SlaveComs)}) {
        if (!t) continue;
        while (t->Started() && !t->Finished() && plat::TickCount() < end) plat::Sleep(1);
        // A worker that does not end is left rather than waited for; one never started is no thread.
        if (!t->Started() || t->Finished()) delete t;
    }
}

// ---- Utility ring

void Radiometer::Post_Utility_Command(std::uint8_t code, int ms) {
    if (ms < 0 || ms > 1) return;
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(UtilityLock[ms]);
        for (std::uint32_t p = UtilityReadCount[ms]; p != UtilityWriteCount[ms]; ++p)
            if (UtilityRing[ms][p % 100] == code) return;
        UtilityRing[ms][UtilityWriteCount[ms] % 100] = code;
        ++UtilityWriteCount[ms];
        if (UtilityIdle[ms]) {
            UtilityIdle[ms] = 0;
            wake = true;
        }
    }
    if (wake) hUtility[ms].Set();
}

// ---- Threads of the link

void Radiometer::Start_Rad_Connect(int ms) {
    // A connection starts with no slave connected. The master's thread always starts first, so
    // the flag is cleared here, before either thread runs: cleared by the master's thread itself,
    // it could undo a slave that answered sooner.
    if (ms == 0) Slave_Connected = 0;
    auto* t = new TRadConnect(true, ms);
    t->SetFreeOnTerminate(true);
    RadConnect[ms] = t;
    t->Start();
}

void Radiometer::Start_Establish_COMs() {
    auto* t = new TEstablishCOMs(true);
    t->SetFreeOnTerminate(true);
    EstablishCOMs = t;
    t->Start();
}

void Radiometer::Start_Acquisition_Threads() {
    if (Form1 && !Form1->AcqThreadsStarted) {
        Form1->AcqThreadsStarted = 1;
        auto* data = new TGetDataPackage(true, 1);
        data->SetFreeOnTerminate(true);
        data->SetPriority(plat::ThreadPriority::TimeCritical);
        GetDataPackage[1] = data;
        data->Start();
        auto* positioning = new TPositioning(true, 1);
        positioning->SetFreeOnTerminate(true);
        Positioning[1] = positioning;
        positioning->Start();
        auto* level2 = new TLevel2Process(true, 1);
        level2->SetFreeOnTerminate(true);
        Level2Proc[1] = level2;
        level2->Start();
        auto* hkd = new TDispSLHKD(true);
        hkd->SetFreeOnTerminate(true);
        SlaveHKDWin.DispThread = hkd;
        hkd->Start();
        plat::Sleep(100);
    }
    if (!SlaveUtilityStarted) {
        SlaveUtilityStarted = 1;
        Utility[1] = new TUtility(true, 1);
        Utility[1]->SetPriority(plat::ThreadPriority::Lower);
        Utility[1]->Start();
        plat::Sleep(100);
    }
}

// ---- Azimuth requests: the radiometer's own positioner or the external drive

namespace {
void Show_Not_Connected() {
    plat::MainThread::Send([] {
        if (OKMess && Form1) OKMess->PMess(Form1->TextTable[328]);
    });
}
}  // namespace

void Radiometer::Azimuth_Reference_Run(int ms) {
    if (Azimuth_Positioner_Type[ms] == 1) {
        // A radiometer reached over the network has no serial link: its PC runs the reference.
        if (!Connected && !ETHCOM.Use_TCP[ms]) {
            Show_Not_Connected();
            return;
        }
        // Over TCP the command method itself pauses and starts the position watch.
        if (LocaL_Azimuth_Reference_Run(ms) && ETHCOM.Use_TCP[ms]) return;
        plat::Sleep(100);
        hPositioning[ms].Set();
    } else if (Azimuth_Positioner_Type[ms] == 2) {
        HostAzimuthRequest = 3;
        hHostAzimuth.Set();
    }
}

void Radiometer::Azimuth_Go_To(int ms, float azimuth) {
    if (Azimuth_Positioner_Type[ms] == 1) {
        TargetAzimuth = azimuth;
        Local_Azimuth_Go_To(ms, azimuth);
    } else if (Azimuth_Positioner_Type[ms] == 2) {
        TargetAzimuth = azimuth;
        HostAzimuthRequest = 4;
        hHostAzimuth.Set();
    }
}

void Radiometer::Azimuth_Reset(int ms) {
    if (Azimuth_Positioner_Type[ms] == 1) {
        Reset_Local_Azimuth(ms);
    } else if (Azimuth_Positioner_Type[ms] == 2) {
        HostAzimuthRequest = 2;
        hHostAzimuth.Set();
    }
}

void Radiometer::Azimuth_Get_Status(int ms) {
    if (Azimuth_Positioner_Type[ms] == 1) {
        Get_Local_Azimuth_Status(ms);
    } else if (Azimuth_Positioner_Type[ms] == 2) {
        HostAzimuthRequest = 5;
        hHostAzimuth.Set();
    }
}

void Radiometer::Local_Azimuth_Go_To(int ms, float azimuth) {
    if (Connected || ETHCOM.Use_TCP[ms]) {
        Start_Local_Azimuth_Movement(ms, azimuth);
        plat::Sleep(100);
        hPositioning[ms].Set();
    } else {
        Show_Not_Connected();
    }
}

// ---- Met and receiver values on the main window (main thread)

namespace {
// The texts of the read-outs below by slot, kept with the values they show (main thread only).
enum Kept_Readout { kEnv, kBaro, kHumidity, kWindSpeed, kWind, kRec1, kStab1, kRec2, kStab2, kTarget, kKept };
Kept_Text& Kept(int ms, Kept_Readout r) {
    static Kept_Text kept[2][kKept];
    return kept[ms == 0 ? 0 : 1][r];
}

// A temperature read-out's text in the unit shown, by one of the temperature formatters, kept.
using Temperature_Format = void (*)(int unit, float kelvin, std::string& text);
const std::string& Kept_In_Unit(Kept_Text& kept, Temperature_Format format, int unit, float kelvin) {
    return kept.Of(
        [format, unit, kelvin] {
            std::string text;
            format(unit, kelvin, text);
            return text;
        },
        unit, kelvin);
}
}  // namespace

void Radiometer::Show_Met_Values(int ms) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const int unit = Temperature_Unit;
    const float temperature = Env_Temperature[ms], pressure = Pressure[ms], humidity = Rel_Humidity[ms];
    const float speed = Wind_Speed[ms], direction = Wind_Direction[ms];
    const std::string& t = Kept_In_Unit(Kept(ms, kEnv), &Diagrams::format_Temperature, unit, temperature);
    const std::string& baro =
        Kept(ms, kBaro).Of([pressure] { return Sprintf("%-.0f mbar", pressure); }, pressure);
    const std::string& relative =
        Kept(ms, kHumidity).Of([humidity] { return Sprintf("%-.0f", humidity) + "%"; }, humidity);
    const std::string& wind = Kept(ms, kWind).Of(
        [direction] {
            std::string compass;
            Wind_Direction_Text(direction, compass);
            return Sprintf("%-.1f° (%s)", direction, compass.c_str());
        },
        direction, Published_Version());  // the compass point is a word of the language
    (ms == 0 ? f.MTempEnv : f.STempEnv).SetCaption(t);
    (ms == 0 ? f.MBaro : f.SBaro).SetCaption(baro);
    (ms == 0 ? f.MHumidity : f.SHumidity).SetCaption(relative);
    (ms == 0 ? f.WindSp : f.WindSp_SL)
        .SetCaption(Kept(ms, kWindSpeed).Of([speed] { return Sprintf("%-.1f km/h", speed); }, speed));
    (ms == 0 ? f.WindD : f.WindD_SL).SetCaption(wind);
    if (ms == 0) {
        f.MTempEnv2.SetCaption(t);
        f.MBaro2.SetCaption(baro);
        f.MHumidity2.SetCaption(relative);
    }
}

void Radiometer::Show_Receiver_Temperatures(int ms) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const int unit = Temperature_Unit;
    auto temperature = [unit](Kept_Text& kept, float value) -> const std::string& {
        return Kept_In_Unit(kept, &Diagrams::format_Temperature, unit, value);
    };
    auto stability = [unit, &f](Kept_Text& kept, float s) -> const std::string& {
        // The "unknown" text may change with the language: it is taken as it stands.
        if (s < 0) return f.TextTable[246];
        return Kept_In_Unit(kept, &Diagrams::format_Temperature_Difference, unit, s);
    };
    (ms == 0 ? f.MTempRec1 : f.STempRec1).SetCaption(temperature(Kept(ms, kRec1), Rec1_Temperature[ms]));
    if (ms == 0)
        f.Show_Rec1_Stability(HKD_Status[0]);
    else
        f.Show_Rec1_Stability_Slave(HKD_Status[1]);
    (ms == 0 ? f.TS1Panel : f.TS1Panel_S).SetCaption(stability(Kept(ms, kStab1), Rec1_Stability[ms]));
    (ms == 0 ? f.MTempRec2 : f.STempRec2).SetCaption(temperature(Kept(ms, kRec2), Rec2_Temperature[ms]));
    (ms == 0 ? f.TS2Panel : f.TS2Panel_S).SetCaption(stability(Kept(ms, kStab2), Rec2_Stability[ms]));
    if (ms == 0)
        f.Show_Rec2_Stability(HKD_Status[0]);
    else
        f.Show_Rec2_Stability_Slave(HKD_Status[1]);
    const float target = Target_Temperature[ms], target2 = Target2_Temperature[ms];
    const bool pair = Second_Target[ms] != 0;
    const std::string& t = Kept(ms, kTarget)
                               .Of(
                                   [unit, target, target2, pair] {
                                       std::string text;
                                       if (!pair)
                                           Diagrams::format_Temperature(unit, target, text);
                                       else
                                           Diagrams::format_Temperature_Pair(unit, target, target2, text);
                                       return text;
                                   },
                                   unit, target, target2, pair);
    (ms == 0 ? f.MTempTarget : f.STempTarget).SetCaption(t);
    if (ms == 0) f.MTempTarget2.SetCaption(t);
}

void Radiometer::Wind_Direction_Text(float d, std::string& text) {
    static const char* const english[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                            "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    // The language's sixteen points, written in one text; English where it holds another count.
    std::vector<std::string> words;
    std::istringstream in(Program_Text(layout_word::Compass_Points));
    for (std::string w; in >> w;) words.push_back(w);
    std::array<std::string, 16> points;
    for (std::size_t k = 0; k < points.size(); ++k) points[k] = words.size() == 16 ? words[k] : english[k];
    if (!std::isfinite(d)) return;
    if (d >= 348.75f || d < 11.25f) {
        text = points[0];
        return;
    }
    for (int k = 1; k < 16; ++k) {
        const float low = 11.25f + 22.5f * static_cast<float>(k - 1);
        if (d >= low && d < low + 22.5f) {
            text = points[k];
            return;
        }
    }
}

// ---- Communication errors

void Radiometer::Report_Comm_Error(const std::string& routine) {
    // Suspend the link at once, so that no other thread reaches the port before the window
    // (on the main thread) takes over the countdown.
    std::int32_t idle = 0;
    Com_Error_Countdown.compare_exchange_strong(idle, 2);
    const std::string caption = routine + "()";
    auto show = [caption] {
        if (!CommunicationError) return;
        CommunicationError->RoutineName.SetCaption(caption);
        CommunicationError->ShowForm();
    };
    if (plat::MainThread::IsCurrent())
        show();
    else
        plat::MainThread::Post(show);
}
