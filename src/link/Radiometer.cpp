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
#include "base/Notices.h"
#include "base/ProductSettings.h"
#include "base/SampleTime.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/ConfigurationFields.h"
#include "level2/online/TLevel2Process.h"
#include "link/InstrumentEvents.h"
#include "link/InstrumentState.h"
#include "link/TEstablishCOMs.h"
#include "link/TRadConnect.h"
#include "platform/Clock.h"
#include "platform/MainThread.h"
#include "products/radiometric/SLHKDWindow.h"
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
    return DateTime_to_Sec2001(t.Year - 2000, t.Month, t.Day, t.Hour, t.Minute, t.Second);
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
    Instrument_State& state = Current_Instrument_State();
    if (!state.AcqThreadsStarted) {
        state.AcqThreadsStarted = 1;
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
    plat::MainThread::Send([] { Tell(Program_Text(328)); });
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

void Radiometer::Show_Met_Values(int ms) {
    Events().Show(Instrument_View::Met_Values, ms);
}

void Radiometer::Show_Receiver_Temperatures(int ms) {
    Events().Show(Instrument_View::Receiver_Temperatures, ms);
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
    auto show = [caption] { Events().Request(Window_Request::Communication_Error, 0, caption); };
    if (plat::MainThread::IsCurrent())
        show();
    else
        plat::MainThread::Post(show);
}
