// The data-package thread: its body, one package cycle and the read-out of the results of a
// calibration that ended with the latest sample.
#include "acquisition/TGetDataPackage.h"

#include <algorithm>

#include "acquisition/MeasurementServices.h"
#include "acquisition/PayloadReader.h"
#include "acquisition/TUtility.h"
#include "base/ProgramSettings.h"
#include "files/CalibrationResults.h"
#include "files/Files.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "platform/Sync.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/SLHKDWindow.h"
#include "tcp/EthernetCom.h"
#include "tcp/TcpExchange.h"

namespace {

// The TCP requests that replace the serial ones when the slot is reached over the network.
constexpr std::uint8_t kTcpDataPackage = 116;
constexpr std::uint8_t kTcpGainCal = 101;
constexpr std::uint8_t kTcpNoiseCal = 100;
constexpr std::uint8_t kTcpSkyTipCal = 99;

// Bytes of the settings' SyncEventState that mirror hPackageAcqReady of the master and the slave.
constexpr int kPackageMirror[2] = {13, 14};

// Receiver-2 entries of the sky-tipping curve, flag and fit tables start here.
constexpr int kSkyTipRec2Base = 7;

// The request lamp of a slot that the pulse has lit on the main thread, for the cycle it wakes
// to take over.
std::atomic<bool> Lamp_Lit_By_Pulse[2];

void Set_Mirror(int ms, std::uint8_t value) {
    Current_Settings().SyncEventState[static_cast<std::size_t>(kPackageMirror[ms])] = value;
}

}  // namespace

TGetDataPackage::TGetDataPackage(bool createSuspended, int slot) : ms(slot) {
    SetName(slot == 0 ? "AcquisitionMasterThread" : "AcquisitionSlaveThread");
    if (!createSuspended) Start();
}

void TGetDataPackage::WakeForTerminate() {
    RAD.hAcquirePackage[ms].Set();
}

void TGetDataPackage::Pulse(int ms) {
    if (RAD.Package_Busy[ms] != 0) return;
    // The main thread is awake for the pulse anyway: it lights the lamp of a cycle that will ask
    // over the serial line itself, so that the cycle wakes it once (at its end), not twice. Work
    // still waiting for it (the last cycle's lamp) must come first: then the cycle lights it.
    if (!ETHCOM.Use_TCP[ms] && RAD.Connected && RAD.Com_Error_Countdown == 0 &&
        !plat::MainThread::WorkWaiting()) {
        Show_Request_Lamp(ms, true);
        Lamp_Lit_By_Pulse[ms].store(true);
    }
    RAD.hAcquirePackage[ms].Set();
}

void TGetDataPackage::Execute() {
    while (!Terminated()) {
        RAD.hAcquirePackage[ms].Wait();
        if (Terminated()) break;
        get_complete_data_package();
    }
    // The display of the last sample refers to this thread, which may free itself now: the main
    // thread runs it first.
    Wait_For_Hand_Over();
}

void TGetDataPackage::Set_Package_Ready() {
    RAD.hPackageAcqReady[ms].Set();
    Set_Mirror(ms, 1);
}

void TGetDataPackage::Wait_For_Hand_Over() {
    if (Sample_Shown.load()) return;
    // Work handed to the main thread runs in order: an empty call behind it returns after it.
    if (plat::MainThread::IsCurrent())
        plat::MainThread::CheckSynchronize();
    else
        Synchronize([] {});
}

void TGetDataPackage::get_complete_data_package() {
    Wait_For_Hand_Over();
    // The link changed between the pulse and this cycle: the lamp the pulse lit goes out.
    auto lampBack = [this] {
        if (Lamp_Lit_By_Pulse[ms].exchange(false)) Queue([slot = ms] { Show_Request_Lamp(slot, false); });
    };
    if (ETHCOM.Use_TCP[ms]) {
        lampBack();
        ETHCOM.Post_Command(kTcpDataPackage, ms);
        return;
    }
    // With the link down or the reconnect countdown running no package is requested; the
    // cycle counts as ended so that nobody waits for it.
    if (!RAD.Connected || RAD.Com_Error_Countdown != 0) {
        lampBack();
        Set_Package_Ready();
        RAD.Package_Busy[ms] = 0;
        return;
    }
    Begin_Package();
    bool ok;
    int length = 0;
    {
        plat::Lock lock(RAD.csSerial[ms]);
        if (ms == 0) RAD.Host_Request_Word = 0;
        const bool a4 = ms == 0 && RAD.A4_Request;
        const std::uint8_t command[2] = {'A', static_cast<std::uint8_t>(a4 ? '4' : '2')};
        ok = RAD.Send_Frame(ms, command, 2) && RAD.Receive_Frame(ms, Rx_Payload, length);
    }
    Finish_Package(ok ? Parse_Package(length) : Package_Kind::Failed);
}

void TGetDataPackage::Begin_Package() {
    RAD.hPackageAcqReady[ms].Reset();
    Set_Mirror(ms, 0);
    RAD.Package_Busy[ms] = 1;
    // The lamp is only shown: nothing here waits for the main thread to paint it. The pulse may
    // have lit it already.
    if (!Lamp_Lit_By_Pulse[ms].exchange(false)) Queue([slot = ms] { Show_Request_Lamp(slot, true); });
}

void TGetDataPackage::Handle_Tcp_Package(const std::uint8_t* body, int length,
                                         const std::function<void()>& amend) {
    Wait_For_Hand_Over();
    Begin_Package();
    if (ms == 0) RAD.Host_Request_Word = 0;
    // The reply body is the serial package; one larger than the package buffer is refused.
    const bool fits = length >= 0 && length <= static_cast<int>(sizeof Rx_Payload);
    if (fits) std::copy(body, body + length, Rx_Payload);
    const Package_Kind kind = fits ? Parse_Package(length) : Package_Kind::Failed;
    if (kind == Package_Kind::Sample && Blocks_Parsed && amend) amend();
    Finish_Package(kind);
}

void TGetDataPackage::Finish_Package(Package_Kind kind) {
    switch (kind) {
        case Package_Kind::Failed:
            Set_Package_Ready();
            Synchronize([this] { Show_Package_Error(); });
            RAD.Package_Busy[ms] = 0;
            return;
        case Package_Kind::Request_Word:
            Queue([slot = ms] { Show_Request_Lamp(slot, false); });
            break;
        case Package_Kind::Positions:
            Synchronize([this] {
                Show_Positions();
                Show_Request_Idle();
            });
            break;
        case Package_Kind::Activity:
            Synchronize([this] {
                Show_Activity();
                Show_Request_Idle();
            });
            break;
        case Package_Kind::Status_Block:
            if (RAD.Slave_Connected) {
                RAD.Slave_Command = 2;
                RAD.hSlaveComs.Set();
            }
            Synchronize([this] {
                Show_Measurement_Status();
                Show_Request_Idle();
            });
            break;
        case Package_Kind::Sample:
            Read_Ended_Calibrations();
            Hand_Over_Sample();
            return;
    }
    Set_Package_Ready();
    RAD.Package_Busy[ms] = 0;
}

void TGetDataPackage::Hand_Over_Sample() {
    // The cycle needs no answer from the display: instead of waiting for the main thread, it
    // leaves it the display and, behind it, the rest of the cycle's end, in the order it always
    // had. The cycle stays busy until then, so that no pulse starts the next one before the
    // sample is shown, and the level-2 thread (which takes the new-file bits the display clears)
    // and whoever waits for the cycle's end still see the sample shown first. A waiting worker
    // would cost two more thread switches on every package.
    auto handOn = [this] {
        if (Blocks_Parsed) {
            RAD.Sample_Contents[ms] = Contents_Mask;
            Handed_Contents = Contents_Mask;
            // Closed here, not only by the level-2 thread when it wakes: the next package
            // must find the gate closed until this sample has been taken.
            RAD.hSyncLevel2[ms].Reset();
            RAD.hStartLevel2[ms].Set();
        }
        RAD.Package_Busy[ms] = 0;
        // Last: a cycle started by whoever waits for this end finds the sample handed on.
        Set_Package_Ready();
    };
    if (plat::MainThread::IsCurrent()) {
        Show_Data_Package();
        handOn();
        return;
    }
    Sample_Shown.store(false);
    Queue([this, handOn] {
        // A display that fails must not hold the slot busy for good.
        struct Finish {
            TGetDataPackage* self;
            const decltype(handOn)& rest;
            ~Finish() {
                rest();
                self->Sample_Shown.store(true);
            }
        } finish{this, handOn};
        Show_Data_Package();
    });
}

// ---- Views

void TGetDataPackage::Show_Request_Lamp(int ms, bool busy) {
    Events().Show(Instrument_View::Request_Lamp, ms * 2 + (busy ? 1 : 0));
}

void TGetDataPackage::Show_Request_Idle() {
    Events().Show(Instrument_View::Request_Idle, ms);
}

void TGetDataPackage::Show_Package_Error() {
    Events().Show(Instrument_View::Package_Error, ms);
    RAD.Report_Comm_Error(ms == 0 ? "get_complete_MASTER_data_package" : "get_complete_SLAVE_data_package");
}

void TGetDataPackage::Show_Positions() {
    Events().Show(Instrument_View::Positions, ms);
}

void TGetDataPackage::Show_Activity() {
    Events().Show(Instrument_View::Activity, ms);
    if (RAD.Tracking_Files_Request) {
        RAD.Tracking_Files_Request = 0;
        RAD.Post_Utility_Command(30, 0);
    }
}

void TGetDataPackage::Show_Measurement_Status() {
    Events().Show(Instrument_View::Measurement_Status, ms);
}

void TGetDataPackage::Show_Data_Package() {
    Take_Station_Position();
    Show_Request_Idle();
    Events().Show(Instrument_View::Data_Package, ms);
    Keep_New_File_Marks_Of_Live_Products();
}

// A housekeeping block that carries the station position moves the slot's GPS position: the
// level-0 files and the exports of the sample's products are placed by it, shown or not.
void TGetDataPackage::Take_Station_Position() {
    const bool masterHK = ms == 0 && (Contents_Mask & 0x0008) && (HKDWin.Column_Mask & 0x01);
    const bool slaveHK = ms == 1 && (Contents_Mask & 0x10000) && (SlaveHKDWin.Column_Mask & 0x01);
    if (!masterHK && !slaveHK) return;
    const Housekeeping_Sample& hk = masterHK ? static_cast<const Housekeeping_Sample&>(HKDWin) : SlaveHKDWin;
    RAD.GPS_Latitude[static_cast<std::size_t>(ms)] = hk.HK_Latitude;
    RAD.GPS_Longitude[static_cast<std::size_t>(ms)] = hk.HK_Longitude;
}

// ---- Calibration results after a package

void TGetDataPackage::Read_Ended_Calibrations() {
    if (Prev_Gain_Cal_Running != 0 && RAD.Gain_Cal_Running[ms] == 0 && Get_Gain_Cal_Data())
        FileStore.update_log_file(0, 0, RAD.Sample_Time[ms], ms, TUtility::Log_Results(ms));
    Prev_Gain_Cal_Running = RAD.Gain_Cal_Running[ms];
    if (Prev_Noise_Cal_Running != 0 && RAD.Noise_Cal_Running[ms] == 0 && Get_Noise_Cal_Data())
        FileStore.update_log_file(1, 0, RAD.Sample_Time[ms], ms, TUtility::Log_Results(ms));
    Prev_Noise_Cal_Running = RAD.Noise_Cal_Running[ms];
    if (RAD.SkyTip_State[ms] != 1 && Prev_SkyTip_State == 1 && Get_SkyTip_Cal_Data() &&
        (RAD.SkyTip_Rec1_Valid[ms] || RAD.SkyTip_Rec2_Valid[ms]))
        FileStore.update_log_file(3, RAD.SkyTip_State[ms], RAD.Sample_Time[ms], ms,
                                  TUtility::Log_Results(ms));
    Prev_SkyTip_State = RAD.SkyTip_State[ms];
}

bool TGetDataPackage::Calibration_Request(const char* letters, std::uint8_t tcpCode,
                                          bool (TGetDataPackage::*parse)(int)) {
    if (ETHCOM.Use_TCP[ms]) {
        // The results are read by the serial reader and logged only once they arrived.
        return tcp_exchange::Post_And_Wait(ms, tcpCode, {},
                                           [this, parse](const std::uint8_t* body, int length) {
                                               if (length > static_cast<int>(sizeof Rx_Payload)) return false;
                                               std::copy(body, body + length, Rx_Payload);
                                               return (this->*parse)(length);
                                           });
    }
    if (!RAD.Connected || RAD.Com_Error_Countdown != 0) return false;
    bool ok;
    {
        plat::Lock lock(RAD.csSerial[ms]);
        const std::uint8_t command[2] = {static_cast<std::uint8_t>(letters[0]),
                                         static_cast<std::uint8_t>(letters[1])};
        int length = 0;
        ok = RAD.Send_Frame(ms, command, 2) && RAD.Receive_Frame(ms, Rx_Payload, length) &&
             (this->*parse)(length);
    }
    if (!ok) Synchronize([this] { Show_Package_Error(); });
    return ok;
}

bool TGetDataPackage::Get_Gain_Cal_Data() {
    return Calibration_Request("C3", kTcpGainCal, &TGetDataPackage::Parse_Gain_Reply);
}

bool TGetDataPackage::Get_Noise_Cal_Data() {
    return Calibration_Request("C4", kTcpNoiseCal, &TGetDataPackage::Parse_Noise_Reply);
}

bool TGetDataPackage::Get_SkyTip_Cal_Data() {
    return Calibration_Request("C5", kTcpSkyTipCal, &TGetDataPackage::Parse_SkyTip_Reply);
}

namespace {
// Channel counts of the slot's receivers, refused when they do not fit the tables.
bool Receiver_Counts(int ms, int& c1, int& c2, int limit1, int limit2) {
    c1 = RAD.Rec1_Channels[ms];
    c2 = RAD.Rec2_Channels[ms];
    return c1 >= 0 && c2 >= 0 && c1 <= limit1 && c2 <= limit2 && c1 + c2 <= 100;
}
}  // namespace

bool TGetDataPackage::Parse_Gain_Reply(int length) {
    int c1, c2;
    if (!Receiver_Counts(ms, c1, c2, 100, 100)) return false;
    PayloadReader r(Rx_Payload, length);
    for (int i = 0; i < c1 + c2; ++i) r.Into(RAD.Cal_Gain[ms][i], r.U16() * 2e-7f);
    return r.Ok();
}

bool TGetDataPackage::Parse_Noise_Reply(int length) {
    int c1, c2;
    if (!Receiver_Counts(ms, c1, c2, 100, 100)) return false;
    PayloadReader r(Rx_Payload, length);
    for (const auto& [base, n] : {std::pair{0, c1}, std::pair{c1, c2}}) {
        for (int i = 0; i < n; ++i) r.Into(RAD.Cal_Gain[ms][base + i], r.U16() * 2e-7f);
        for (int i = 0; i < n; ++i) r.Into(RAD.Cal_Tsys[ms][base + i], r.U16() * 0.05f);
    }
    return r.Ok();
}

bool TGetDataPackage::Parse_SkyTip_Reply(int length) {
    int c1, c2;
    // The per-channel sky-tipping details hold seven channels per receiver.
    if (!Receiver_Counts(ms, c1, c2, kSkyTipRec2Base, kSkyTipRec2Base)) return false;
    PayloadReader r(Rx_Payload, length);
    r.Into(RAD.SkyTip_Rec1_Valid[ms], r.U8());
    r.Into(RAD.SkyTip_Rec2_Valid[ms], r.U8());
    for (const auto& [base, n] : {std::pair{0, c1}, std::pair{c1, c2}}) {
        for (int i = 0; i < n; ++i) r.Into(RAD.Cal_Gain[ms][base + i], r.U16() * 2e-7f);
        for (int i = 0; i < n; ++i) r.Into(RAD.Cal_Tsys[ms][base + i], r.U16() * 0.05f);
        for (int i = 0; i < n; ++i) r.Into(RAD.SkyTip_Tn[ms][base + i], r.U16() * 0.05f);
        for (int i = 0; i < n; ++i) r.Into(RAD.SkyTip_Alpha[ms][base + i], r.F32());
        for (int i = 0; i < n; ++i) r.Into(RAD.SkyTip_DeltaT[ms][base + i], r.U16() * 0.01f);
    }
    const int points = r.U8();
    if (points > static_cast<int>(std::size(RAD.SkyTip_Point_Values[0])))
        return false;  // more tip points than the tables hold
    r.Into(RAD.SkyTip_Points[ms], points);
    for (int k = 0; k < points; ++k) r.Into(RAD.SkyTip_Point_Values[ms][k], r.U16() * 0.001f);
    for (int e = 0; e < 14; ++e) r.Into(RAD.SkyTip_Channel_Flags[ms][e], r.I8());
    auto channel = [&](int e) {
        for (int k = 0; k < points; ++k) r.Into(RAD.SkyTip_Curve1[ms][e][k], r.U16() * 0.0001f);
        if (RAD.SkyTip_Channel_Flags[ms][e] == 0) return;
        for (int k = 0; k < points; ++k) r.Into(RAD.SkyTip_Curve2[ms][e][k], r.U16() * 0.0001f);
        r.Into(RAD.SkyTip_LinCor[ms][e], r.F32());
        r.Into(RAD.SkyTip_ChiQ[ms][e], r.F32());
    };
    if (RAD.SkyTip_Rec1_Valid[ms])
        for (int i = 0; i < c1; ++i) channel(i);
    if (RAD.SkyTip_Rec2_Valid[ms])
        for (int i = 0; i < c2; ++i) channel(kSkyTipRec2Base + i);
    return r.Ok();
}
