// The utility worker: its body, the dispatch of the utility codes and the pattern every
// command routine follows.
#include "acquisition/TUtility.h"

#include "link/Radiometer.h"
#include "platform/Sync.h"
#include "tcp/EthernetCom.h"
#include "tcp/TcpExchange.h"

TUtility::TUtility(bool createSuspended, int slot) : ms(slot) {
    SetName(slot == 0 ? "MASTER_Utility_Thread" : "SLAVE_Utility_Thread");
    if (!createSuspended) Start();
}

void TUtility::WakeForTerminate() {
    RAD.hUtility[ms].Set();
}

void TUtility::Execute() {
    while (!Terminated()) {
        RAD.hUtility[ms].Wait();
        if (Terminated()) break;
        std::uint8_t code;
        {
            std::lock_guard<std::mutex> lock(RAD.UtilityLock[ms]);
            if (RAD.UtilityReadCount[ms] == RAD.UtilityWriteCount[ms]) continue;
            code = RAD.UtilityRing[ms][RAD.UtilityReadCount[ms] % 100];
        }
        if (Code_Handler)
            Code_Handler(code);
        else
            Run_Code(code);
        // The code counts as waiting until it has run, so that posting it again meanwhile is
        // suppressed; the end-of-queue test and the idle flag go together under the ring's lock.
        std::lock_guard<std::mutex> lock(RAD.UtilityLock[ms]);
        ++RAD.UtilityReadCount[ms];
        if (RAD.UtilityReadCount[ms] != RAD.UtilityWriteCount[ms]) {
            RAD.hUtility[ms].Set();
        } else {
            RAD.UtilityIdle[ms] = 1;
            RAD.hUtilityQueueEmpty[ms].Set();
        }
    }
}

void TUtility::Run_Code(std::uint8_t code) {
    switch (code) {
        case 1:
            Synchronize_Host_Clock();
            break;
        case 3:
            Get_Sky_Object_Positions();
            break;
        case 4:
            get_GPS_satellite_positions();
            break;
        case 5:
            Send_UTC_Time();
            break;
        case 6:
            Group();
            break;
        case 8:
            Group();
            Poll_Measurement_Status();
            break;
        case 7:
            Poll_Measurement_Status();
            break;
        case 9:
            Send_GPS_Position();
            break;
        case 10:
            Terminate_Rad_Software();
            break;
        case 11:
            Stop_Measurement();
            break;
        case 12:
            Continue_Measurement();
            break;
        case 13:
            Start_measurement();
            break;
        case 14:
            End_Measurement();
            break;
        case 15:
            Receive_MDF_List();
            break;
        case 16:
            Receive_MDF_List();
            Start_measurement();
            break;
        case 17:
            Start_Internal_Elevation_Movement(RAD.Manual_Elevation_Target);
            break;
        case 18:
            Start_External_Elevation_Movement(RAD.Manual_Elevation_Target);
            break;
        case 19:
            Reload_Configuration();
            Get_Radiometer_Configuration();
            break;
        case 20:
            Start_Gain_Cal();
            break;
        case 21:
            Start_Noise_Cal();
            break;
        case 22:
            Start_SkyTip_Cal();
            break;
        case 23:
            Set_Rel_Cal_Period(RAD.Gain_Cal_Integration, RAD.Gain_Cal_Period);
            break;
        case 24:
            Set_Noise_Cal_Period(RAD.Noise_Cal_Period);
            break;
        case 25:
            Set_Tip_Cal_Period(RAD.SkyTip_Period);
            break;
        case 26:
            Get_Calib_Data();
            break;
        case 27:
            Get_New_Calib_Data();
            break;
        case 28:
            Get_Calibration_Results();
            break;
        case 29:
            Show_Current_Calibration();
            break;
        case 30:
            Get_Tracking_Data();
            break;
        case 31:
            Confirm_Termination();
            break;
        case 32:
            Get_Alpha_DelT();
            break;
        case 33:
            Send_Batch();
            break;
        case 34:
            Remove_MDFs();
            break;
        default:  // code 2 and unknown codes are consumed without effect
            break;
    }
}

// ---- The command-routine pattern

bool TUtility::Serial_Usable() {
    return RAD.Connected && RAD.Com_Error_Countdown == 0;
}

std::vector<std::uint8_t> TUtility::Payload(const char* letters) {
    return {static_cast<std::uint8_t>(letters[0]), static_cast<std::uint8_t>(letters[1])};
}

void TUtility::Post_And_Wait(std::uint8_t tcpCode) {
    Post_And_Wait(tcpCode, ms);
}

void TUtility::Post_And_Wait(std::uint8_t tcpCode, int slot) {
    // Every exchange of the client ends within its connect and reply limits; the waits are
    // bounded all the same, so that a stopped link cannot hold this thread for good.
    constexpr std::uint32_t kLimitMs = 120000;
    plat::Event& done = ETHCOM.hTCPReplyDone[slot];
    done.Wait(kLimitMs);  // no reply of an earlier request is still in progress
    done.Reset();
    ETHCOM.Last_Reply_Code[slot] = -1;
    ETHCOM.Post_Command(tcpCode, slot);
    done.Wait(kLimitMs);
}

void TUtility::Fail(const char* routine) {
    ErrorRoutine = std::string(routine) + "()";
    Synchronize([this] { Show_Communication_Error(); });
}

void TUtility::Show_Communication_Error() {
    std::string name = ErrorRoutine;
    if (name.size() >= 2 && name.compare(name.size() - 2, 2, "()") == 0) name.resize(name.size() - 2);
    RAD.Report_Comm_Error(name);
}

TUtility::Outcome TUtility::Exchange(const Command& c, const std::vector<std::uint8_t>& payload,
                                     const std::function<bool(const std::uint8_t*, int)>& parse,
                                     const std::function<void()>& locked) {
    if (c.tcp != Tcp::SerialOnly && ETHCOM.Use_TCP[ms]) {
        // The serial parameters travel after the header. A poster that waits hands its serial
        // reader over with the code and goes on as after a serial reply once it was taken.
        const std::vector<std::uint8_t> parameters = tcp_exchange::Parameters_Of(payload);
        if (c.tcp != Tcp::Waits) {
            tcp_exchange::Post(ms, c.tcpCode, parameters);
            return Outcome::Posted;
        }
        if (!tcp_exchange::Post_And_Wait(ms, c.tcpCode, parameters, parse) || !parse) return Outcome::Posted;
        if (locked) locked();
        return Outcome::Done;
    }
    if (!Serial_Usable()) return Outcome::Skipped;
    bool ok;
    {
        plat::Lock lock(RAD.csSerial[ms]);
        ok = RAD.Send_Frame(ms, payload.data(), static_cast<int>(payload.size()));
        if (ok && parse) {
            int length = 0;
            std::uint8_t* reply = RAD.Reply_Buffer[ms].get();
            ok = RAD.Receive_Frame(ms, reply, length) && parse(reply, length);
        }
        if (ok && locked) locked();
    }
    if (!ok) {
        Fail(c.routine);
        return Outcome::Failed;
    }
    return Outcome::Done;
}
