// The command methods: one per two-letter instrument command, all following one pattern (TCP
// branch, guard, lock, frame exchange, failure window), driven by the command table below; and
// the radiometer configuration block.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "base/PositionText.h"
#include "base/TextFormat.h"
#include "link/InstrumentEvents.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "platform/Text1252.h"
#include "tcp/EthernetCom.h"
#include "tcp/TcpExchange.h"

namespace {

// Each enumerator is the index of its row in kCommands, and Run_Command looks the row up without a
// range check. A new command therefore needs an enumerator and a row at the same position;
// inserting only one of them would send the wrong letters for each command behind it.
enum Command {
    cHB,
    cHD,
    cHH,
    cHE,
    cD1,
    cD2,
    cD4,
    cI1,
    cI2,
    cI5,
    cC7,
    cC8,
    cD5,
    cD8,
    cD9,
    cDC,
    cDB,
    cDD,
    cC6,
    cC9,
    cCB,
    cH1,
    cH7,
    cA1,
    cFF,
    cM3,
    cJ2,
    cE6,
    cE7,
    cE8,
    cN6,
    cN7,
    cK6,
    cI8,
    cIA,
    cL1,
    cDA,
};

// One command as Run_Command needs it. The two letters open the serial payload, their third char
// being the string's closing zero. The reply figure is a lower bound only: where a layout varies
// in length, the command's own take function checks the rest.
struct CommandRow {
    const char* routine;  // shown in the communication-error window followed by "()"
    char letters[3];
    std::uint8_t tcpCode;  // 0: serial only
    int reply;             // -1: no reply; else the shortest reply its layout allows
};

// The command table, in the order of the enumeration above.
constexpr CommandRow kCommands[] = {
    {"Start_Local_Azimuth_Movement", "HB", 37, -1},
    {"Get_Local_Azimuth_Status", "HD", 38, 17},
    {"Reset_Local_Azimuth", "HH", 42, -1},
    {"LocaL_Azimuth_Reference_Run", "HE", 41, -1},
    {"Enable_Disable_Local_Azimuth", "D1", 43, -1},
    {"Diagnostics_Monitoring", "D2", 49, 12},
    {"Diagnostics_Monitoring_No_Chan", "D4", 56, 12},
    {"start_Channel12_Volts", "I1", 57, -1},
    {"stop_Channel12_Volts", "I2", 58, -1},
    {"set_ND", "I5", 35, -1},
    {"send_Dicke_U1", "C7", 108, -1},
    {"send_Dicke_U2", "C8", 109, -1},
    {"reload_sensor_calibration", "D5", 107, -1},
    {"get_sensor_calibration", "D8", 47, 108},
    {"send_sensor_calibration", "D9", 46, -1},
    {"get_sensor_voltages", "DC", 36, 18},
    {"send_radiometer_frequ_shifts", "DB", 45, -1},
    {"Send_Customer_Code", "DD", 44, -1},
    {"send_arbitrary_time", "C6", 110, -1},
    {"get_GPS_time", "C9", 111, 6},
    {"get_GPS_Position", "CB", 117, 1},
    {"Start_Beam_Elevation_Movement", "H1", 0, -1},
    {"Reset_Int_Elevation_Axis", "H7", 0, -1},
    {"Create_Elevation_Test_File", "A1", 0, -1},
    {"Set_IRR_Coupling", "FF", 54, -1},
    {"HK", "M3", 112, 4},
    {"set_Heater", "J2", 34, -1},
    {"set_Recovery", "E6", 98, -1},
    {"Clear_Recovery", "E7", 97, -1},
    {"get_Recovery", "E8", 113, 4},
    {"set_File_Dumping", "N6", 114, -1},
    {"clear_File_Dumping", "N7", 115, -1},
    {"Start_AC", "K6", 60, 6},
    {"Get_Spooler_Count", "I8", 61, 1},
    {"Send_Continue", "IA", 62, -1},
    {"Send_Cancel", "L1", 63, -1},
    {"send_radiometer_configuration", "DA", 48, -1},
};

using Bytes = std::vector<std::uint8_t>;

using payload::Put_16;
using payload::Put_32;
using payload::Put_F32;
using payload::Put_U8;

// Puts the value together low byte first, whatever the host's byte order: 0x34 0x12 gives 0x1234,
// which is 4660.
std::uint16_t Get_U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
// Copies the four bytes rather than casting the pointer, because fields in a reply can start at
// odd offsets such as r + 1. The bytes are taken in the host's own order, so this matches Get_U16
// only on a little-endian machine.
std::int32_t Get_I32(const std::uint8_t* p) {
    std::int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
// Same copying as Get_I32, for a 4-byte float at any offset; the bit pattern is taken over
// unchanged and not tested for being a number.
float Get_F32(const std::uint8_t* p) {
    float f;
    std::memcpy(&f, p, 4);
    return f;
}

// A real number truncated toward zero into 32 bits; values beyond the range are clamped and a
// value that is not a number gives 0, so that no conversion is undefined.
std::int32_t Truncate(double v) {
    // Infinities end here too and give 0; the clamp below is for finite values only.
    if (!std::isfinite(v)) return 0;
    // The cast cuts the fraction off, so 1234.9 becomes 1234 and -1.9 becomes -1. Clamping comes
    // first because casting a double that does not fit into 32 bits is undefined.
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// The leading decimal number of a text, as the C library reads it (0 when there is none).
double Leading_Number(const std::string& text) {
    // Text after the number is ignored, so "12.5 abc" gives 12.5. An entry that is really zero
    // cannot be told from one without a number.
    return std::atof(text.c_str());
}

// Window work of a command: at once on the main thread, handed over otherwise.
void On_Main(std::function<void()> fn) {
    // On another thread the work may run after the caller has returned. Functions passed in must
    // therefore hold their data by value and not refer to the caller's locals.
    if (plat::MainThread::IsCurrent())
        fn();
    else
        plat::MainThread::Post(std::move(fn));
}

}  // namespace

// What one command adds to the common pattern of Run_Command. Functions left empty are skipped,
// and the command methods often fill the first three by position as {tcp, take, after}. Over TCP,
// take and after are moved into the reply reader and can run after the command method has
// returned, so they must not capture its locals by reference.
struct Radiometer::Exchange {
    std::function<void()> tcp;                                  // fills the TCP parameter fields
    std::function<bool(const std::uint8_t*, int length)> take;  // takes the reply over, under the lock
    std::function<void()> after;                                // after the lock was left, on success
    bool localReply = false;                                    // reply not kept in Reply_Buffer
    bool tcpWaits = false;  // over the network the caller waits for the reply (monitoring)
};

namespace {
// The reply reader of a command over the network: the serial reader and its follow-up, on the
// client thread, for a body at least as long as the serial reply.
EthernetCom::Reply_Reader Tcp_Reader(int shortest, std::function<bool(const std::uint8_t*, int)> take,
                                     std::function<void()> after) {
    // A command without a reply gets an empty reader.
    if (shortest < 0) return {};
    return [shortest, take = std::move(take), after = std::move(after)](const std::uint8_t* r, int length) {
        // A short body or a refusal by take counts as not taken, and after is then skipped. The
        // length test stands first so that take can read up to the shortest length without
        // checking it again.
        if (length < shortest || (take && !take(r, length))) return false;
        if (after) after();
        return true;
    };
}

// How long a monitoring request over TCP may wait for the client's reply.
constexpr std::uint32_t kTcpDiagWaitMs = 10000;

// Posts a monitoring request over TCP and waits until the client has handled it: true when its
// reader took the reply.
bool Post_And_Wait_Diag(int ms, std::uint8_t code, EthernetCom::Reply_Reader reader) {
    // Shared between this function and the reader: a reply arriving after the wait has run out
    // still finds a valid flag to write to, although this function has returned.
    auto taken = std::make_shared<std::atomic<bool>>(false);
    // The reset has to come before the post. Done afterwards, it could wipe out the signal of a
    // quick reply, and the wait would then last its full 10 seconds.
    ETHCOM.hTCPDiagReply[ms].Reset();
    const bool posted =
        tcp_exchange::Post(ms, code, {}, [reader = std::move(reader), taken](const std::uint8_t* r, int n) {
            *taken = reader(r, n);
            return taken->load();
        });
    if (!posted) return false;
    // The outcome of the wait is not looked at, since the flag alone decides: it stays false both
    // after a timeout and when the reader refused the reply. In either case the pending reply is
    // dropped before false is returned.
    ETHCOM.hTCPDiagReply[ms].Wait(kTcpDiagWaitMs);
    if (!*taken) ETHCOM.Drop_Reply(ms, code);
    return *taken;
}
}  // namespace

// Common path of the command methods. Over TCP, true means that the request was handed on and says
// nothing about its reply, except for monitoring requests, which wait for it. On the serial line,
// true means that the frame was sent and any expected reply was received and accepted.
bool Radiometer::Run_Command(int ms, int id, const Bytes& params, const Exchange& how) {
    const CommandRow& c = kCommands[id];
    // Rows with TCP code 0 go on to the serial path even when the instrument is set to TCP.
    if (c.tcpCode && ETHCOM.Use_TCP[ms]) {
        // Runs before the post, so the ETHCOM parameter fields are in place by the time the
        // request can be picked up.
        if (how.tcp) how.tcp();
        EthernetCom::Reply_Reader reader = Tcp_Reader(c.reply, how.take, how.after);
        if (how.tcpWaits) return Post_And_Wait_Diag(ms, c.tcpCode, std::move(reader));
        // The serial parameters travel after the header; the reply is read when it arrives.
        tcp_exchange::Post(ms, c.tcpCode, params, std::move(reader));
        return true;
    }
    // A missing connection or a running error countdown ends the command quietly: nothing is sent
    // and no communication error is reported.
    if (!Connected || Com_Error_Countdown != 0) return false;
    // The serial payload is the two command letters followed directly by the parameters;
    // set_Heater, for instance, sends 'J', '2' and its state.
    Bytes payload{static_cast<std::uint8_t>(c.letters[0]), static_cast<std::uint8_t>(c.letters[1])};
    payload.insert(payload.end(), params.begin(), params.end());
    bool ok;
    {
        // The lock spans sending, receiving and take, so that no other command holding it can put
        // its frame between a request and its reply, or overwrite Reply_Buffer while it is being
        // read.
        plat::Lock lock(csSerial[ms]);
        ok = Send_Frame(ms, payload.data(), static_cast<int>(payload.size()));
        if (ok && c.reply >= 0) {
            std::uint8_t local[FrameBufferSize];
            // With localReply the frame lands on the stack and Reply_Buffer keeps its earlier
            // contents. The local array is gone once the block ends, so take has to copy whatever
            // after will need.
            std::uint8_t* reply = how.localReply ? local : Reply_Buffer[ms].get();
            int length = 0;
            // A reply shorter than its layout is a failed exchange: nothing is taken from the
            // stale contents of the buffer.
            ok = Receive_Frame(ms, reply, length) && length >= c.reply &&
                 (!how.take || how.take(reply, length));
        }
    }
    // Reached with the serial lock already released, so neither the error report nor the after
    // step holds up other commands on this line.
    if (!ok) {
        Report_Comm_Error(c.routine);
        return false;
    }
    if (how.after) how.after();
    return true;
}

// ---- Local azimuth positioner

bool Radiometer::Start_Local_Azimuth_Movement(int ms, float azimuth) {
    // The angle travels in hundredths: 123.45 becomes 12345, with further decimals cut off. The
    // network field keeps the angle as the float it was given.
    Bytes p;
    Put_16(p, Truncate(static_cast<double>(azimuth) * 100.0));
    return Run_Command(ms, cHB, p, {[ms, azimuth] { ETHCOM.Tcp_Azimuth_Target[ms] = azimuth; }, {}, {}});
}

// The 17 bytes are one status byte and four 32-bit counts at offsets 1, 5, 9 and 13. Status and
// text are copied into the window work, which may run later, when a newer reply has already
// replaced the members.
bool Radiometer::Get_Local_Azimuth_Status(int ms) {
    Exchange how;
    how.take = [this, ms](const std::uint8_t* r, int) {
        Local_Azimuth_Status[ms] = r[0];
        Azimuth_PosZ[ms] = Get_I32(r + 1);
        Azimuth_PosN[ms] = Get_I32(r + 5);
        Azimuth_VelZ[ms] = Get_I32(r + 9);
        Azimuth_VelN[ms] = Get_I32(r + 13);
        const std::uint8_t status = r[0];
        // The four counts as they are shown, one a line: a float would round the large ones.
        const std::string counts =
            Sprintf("%d\n%d\n%d\n%d", Azimuth_PosZ[ms], Azimuth_PosN[ms], Azimuth_VelZ[ms], Azimuth_VelN[ms]);
        On_Main([ms, status, counts] {
            Events().Show(Instrument_View::Local_Azimuth_Status, ms, {counts, {}, status});
        });
        return true;
    };
    return Run_Command(ms, cHD, {}, how);
}

bool Radiometer::Reset_Local_Azimuth(int ms) {
    return Run_Command(ms, cHH, {}, {});
}

// The network path does not use Run_Command: it posts the bare code, holds the caller for 100 ms,
// then sets the hPositioning event and returns true. The serial path leaves that event alone.
bool Radiometer::LocaL_Azimuth_Reference_Run(int ms) {
    if (ETHCOM.Use_TCP[ms]) {
        ETHCOM.Post_Command(kCommands[cHE].tcpCode, ms);
        plat::Sleep(100);
        hPositioning[ms].Set();
        return true;
    }
    return Run_Command(ms, cHE, {}, {});
}

bool Radiometer::Enable_Disable_Local_Azimuth(int ms, int enable) {
    Bytes p;
    Put_U8(p, enable);
    return Run_Command(ms, cD1, p,
                       {[enable] { ETHCOM.Tcp_Azimuth_Enable = static_cast<std::uint8_t>(enable); }, {}, {}});
}

// ---- Monitoring, channel voltages, noise diodes and noise switching

bool Radiometer::Diagnostics_Monitoring(int ms) {
    Exchange how;
    how.tcpWaits = true;
    how.take = [this, ms](const std::uint8_t* r, int length) {
        // The channel counts decide where the six readings begin, so they must match what the
        // instrument sends. Clamping to 0..7 keeps the loops within seven voltages per receiver.
        const int n1 = std::clamp(Rec1_Channels[ms], 0, 7), n2 = std::clamp(Rec2_Channels[ms], 0, 7);
        // The table's minimum of 12 covers the six readings only. With 7 and 7 channels, 28 bytes
        // of voltages come before them and at least 40 are required. Checking before the first
        // assignment leaves the old readings whole when a reply is too short.
        if (length < 2 * (n1 + n2) + 12) return false;
        for (int i = 0; i < n1; ++i) Rec1_Detector_Voltages[ms][i] = Get_U16(r + 2 * i) * 0.0001f;
        for (int i = 0; i < n2; ++i) Rec2_Detector_Voltages[ms][i] = Get_U16(r + 2 * (n1 + i)) * 0.0001f;
        const std::uint8_t* m = r + 2 * (n1 + n2);
        // Counts are in hundredths, so 29315 gives 293.15; the pressure alone counts in steps of
        // 0.02, so 50650 gives 1013.
        Target_Temperature[ms] = Get_U16(m) * 0.01f;
        Rec1_Temperature[ms] = Get_U16(m + 2) * 0.01f;
        Rec2_Temperature[ms] = Get_U16(m + 4) * 0.01f;
        Env_Temperature[ms] = Get_U16(m + 6) * 0.01f;
        Pressure[ms] = Get_U16(m + 8) * 0.02f;
        Rel_Humidity[ms] = Get_U16(m + 10) * 0.01f;
        return true;
    };
    return Run_Command(ms, cD2, {}, how);
}

// Same six readings and scales as in Diagnostics_Monitoring, but starting at the first byte. The
// fixed 12-byte layout is fully covered by the table's minimum, so take needs no length check.
bool Radiometer::Diagnostics_Monitoring_No_Chan(int ms) {
    Exchange how;
    how.tcpWaits = true;
    how.take = [this, ms](const std::uint8_t* m, int) {
        Target_Temperature[ms] = Get_U16(m) * 0.01f;
        Rec1_Temperature[ms] = Get_U16(m + 2) * 0.01f;
        Rec2_Temperature[ms] = Get_U16(m + 4) * 0.01f;
        Env_Temperature[ms] = Get_U16(m + 6) * 0.01f;
        Pressure[ms] = Get_U16(m + 8) * 0.02f;
        Rel_Humidity[ms] = Get_U16(m + 10) * 0.01f;
        return true;
    };
    return Run_Command(ms, cD4, {}, how);
}

bool Radiometer::start_Channel12_Volts(int ms) {
    return Run_Command(ms, cI1, {}, {});
}
bool Radiometer::stop_Channel12_Volts(int ms) {
    return Run_Command(ms, cI2, {}, {});
}

bool Radiometer::set_ND(int ms, int receiver, int state) {
    Bytes p;
    Put_U8(p, receiver);
    Put_U8(p, state);
    return Run_Command(ms, cI5, p,
                       {[ms, receiver, state] {
                            ETHCOM.Tcp_ND_Receiver[ms] = receiver;
                            ETHCOM.Tcp_ND_State[ms] = state;
                        },
                        {},
                        {}});
}

// The value comes from Dicke_Setting and not from an argument, so the caller has to store it there
// first. Element 0 belongs to this command, element 1 to send_Dicke_U2.
bool Radiometer::send_Dicke_U1(int ms) {
    Bytes p;
    Put_U8(p, Dicke_Setting[ms][0]);
    return Run_Command(ms, cC7, p, {});
}

bool Radiometer::send_Dicke_U2(int ms) {
    Bytes p;
    Put_U8(p, Dicke_Setting[ms][1]);
    return Run_Command(ms, cC8, p, {});
}

// ---- Sensor calibration, sensor voltages, frequency shifts and customer code

bool Radiometer::reload_sensor_calibration(int ms) {
    return Run_Command(ms, cD5, {}, {});
}

// Reads the calibration into Sensor_Calibration_Received and copies its values to
// Sensor_Calibration_Editor, whose own version and flags stay as they were. Unsaved edits of the
// values are overwritten.
bool Radiometer::get_sensor_calibration(int ms) {
    Exchange how;
    how.take = [this, ms](const std::uint8_t* r, int length) {
        const std::int32_t version = Get_I32(r);
        // Version 0 has 8 flags and 8 single values, other versions have 12 and 10. With 4 bytes
        // of version and 40 of A and G this makes 4 + 32 + 40 + 32 = 108 bytes, or 4 + 48 + 40 +
        // 40 = 132.
        const int flags = version == 0 ? 8 : 12;
        if (length < (version == 0 ? 108 : 132)) return false;
        SensorCalibration& rx = Sensor_Calibration_Received[ms];
        rx.Version = version;
        for (int i = 0; i < flags; ++i) rx.Use[i] = Get_I32(r + 4 + 4 * i);
        const std::uint8_t* v = r + 4 + 4 * flags;
        for (int i = 0; i < 5; ++i) rx.A[i] = Get_F32(v + 4 * i);
        for (int i = 0; i < 5; ++i) rx.G[i] = Get_F32(v + 20 + 4 * i);
        float* singles[10] = {&rx.PressureA,    &rx.PressureG,     &rx.HumidityA, &rx.HumidityG,
                              &rx.HumidityRefT, &rx.HumidityCoeff, &rx.IRR1A,     &rx.IRR1G,
                              &rx.IRR2A,        &rx.IRR2G};
        // For version 0 the loop stops before the IRR2 pair, which keeps its earlier values, as do
        // the flags beyond the eighth.
        for (int i = 0; i < (version == 0 ? 8 : 10); ++i) *singles[i] = Get_F32(v + 40 + 4 * i);
        SensorCalibration& ed = Sensor_Calibration_Editor[ms];
        // The copy is needed because the whole structure is assigned next; version and flags are
        // then put back from it.
        const SensorCalibration keep = ed;
        ed = rx;
        ed.Version = keep.Version;
        std::copy(std::begin(keep.Use), std::end(keep.Use), std::begin(ed.Use));
        return true;
    };
    // The serial caller shows the values itself; a network reply arrives after it returned.
    if (ETHCOM.Use_TCP[ms])
        how.after = [ms] { On_Main([ms] { Events().Show(Instrument_View::Sensor_Calibration, ms); }); };
    return Run_Command(ms, cD8, {}, how);
}

// Sends the flags of the received set together with the values of the editor set, so a change to
// the editor's flags has no effect here. The version is not part of the message.
bool Radiometer::send_sensor_calibration(int ms) {
    Bytes p;
    {
        const SensorCalibration& rx = Sensor_Calibration_Received[ms];
        const SensorCalibration& ed = Sensor_Calibration_Editor[ms];
        for (std::int32_t use : rx.Use) Put_32(p, use);
        for (float a : ed.A) Put_F32(p, a);
        for (float g : ed.G) Put_F32(p, g);
        for (float v : {ed.PressureA, ed.PressureG, ed.HumidityA, ed.HumidityG, ed.HumidityRefT,
                        ed.HumidityCoeff, ed.IRR1A, ed.IRR1G, ed.IRR2A, ed.IRR2G})
            Put_F32(p, v);
    }
    // Over TCP a true result only means that the request was handed on, so the received set is
    // updated after a serial success alone.
    const bool serial = !ETHCOM.Use_TCP[ms];
    const bool ok = Run_Command(ms, cD9, p, {});
    if (ok && serial) {
        // The radiometer now holds the edited values.
        SensorCalibration& rx = Sensor_Calibration_Received[ms];
        const SensorCalibration& ed = Sensor_Calibration_Editor[ms];
        // Version and flags of the received set survive the assignment, since neither was taken
        // from the editor when sending.
        const SensorCalibration keep = rx;
        rx = ed;
        rx.Version = keep.Version;
        std::copy(std::begin(keep.Use), std::end(keep.Use), std::begin(rx.Use));
    }
    return ok;
}

// Nine 16-bit counts of 0.0001 each, so 25000 becomes 2.5. The values are not stored in the
// object; they go straight to the window.
bool Radiometer::get_sensor_voltages(int ms) {
    Exchange how;
    how.take = [ms](const std::uint8_t* r, int) {
        float volts[9];
        for (int k = 0; k < 9; ++k) volts[k] = Get_U16(r + 2 * k) * 0.0001f;
        // Copied into a vector that the window work owns, because the array is gone by the time
        // posted work runs.
        On_Main([ms, v = std::vector<float>(volts, volts + 9)] {
            Events().Show(Instrument_View::Sensor_Voltages, ms, {{}, v, 0});
        });
        return true;
    };
    return Run_Command(ms, cDC, {}, how);
}

bool Radiometer::send_radiometer_frequ_shifts(int ms) {
    std::int16_t shifts[7]{};
    // Has to run before the set is read, as the texts used below come from it. If the set is not
    // marked present, seven zero shifts are sent.
    Events().Fill_Parameters(Parameter_Set::Diagnostics, ms);
    const Diag_Parameters& set = Diag_Params[ms];
    if (set.Present)
        for (int i = 0; i < 7; ++i) {
            // The texts are multiplied by 1000 before the fraction is cut, so "0.25" is sent as
            // 250. The detour over the unsigned type keeps the low 16 bits, which leaves values
            // from -32768 to 32767 unchanged.
            const double ghz = Leading_Number(set.Shift_Texts[static_cast<std::size_t>(i)]);
            shifts[i] =
                static_cast<std::int16_t>(static_cast<std::uint16_t>(Truncate(ghz * 1000.0 + 0.0001)));
        }
    Bytes p;
    for (std::int16_t s : shifts) Put_16(p, s);
    return Run_Command(ms, cDB, p,
                       {[shifts] { std::copy(shifts, shifts + 7, ETHCOM.Tcp_Freq_Shifts); }, {}, {}});
}

// The text is converted to one byte per character before it is cut, so the limit of 99 counts
// characters and cannot split one. An empty or absent code goes out as a single space. With its
// closing zero the parameter is 2 to 100 bytes long.
bool Radiometer::Send_Customer_Code(int ms) {
    Events().Fill_Parameters(Parameter_Set::Diagnostics, ms);
    const Diag_Parameters& set = Diag_Params[ms];
    std::string text = set.Present ? plat::Utf8ToCp1252(set.Customer_Code) : "";
    if (text.empty()) text = " ";
    // The network field holds 99 characters and a zero; the serial line carries the same text.
    if (text.size() > 99) text.resize(99);
    Bytes p(text.begin(), text.end());
    p.push_back(0);
    return Run_Command(ms, cDD, p,
                       {[text] {
                            // Clearing the whole field first removes the rest of a longer earlier
                            // code and leaves the zero that ends the new one.
                            std::memset(ETHCOM.Tcp_Customer_Code, 0, sizeof ETHCOM.Tcp_Customer_Code);
                            std::memcpy(ETHCOM.Tcp_Customer_Code, text.data(), text.size());
                        },
                        {},
                        {}});
}

// ---- Time, GPS, elevation and system commands

bool Radiometer::send_arbitrary_time(int ms) {
    Bytes p;
    for (int i = 0; i < 6; ++i) Put_U8(p, Set_Date_Time[i]);
    return Run_Command(ms, cC6, p, {});
}

bool Radiometer::get_GPS_time(int ms) {
    Exchange how;
    how.localReply = true;
    how.take = [this](const std::uint8_t* r, int) {
        std::memcpy(GPS_Date_Time, r, 6);
        return true;
    };
    return Run_Command(ms, cC9, {}, how);
}

bool Radiometer::get_GPS_Position(int ms) {
    // Shared by take and after: the reply buffer is no longer available when after runs, and over
    // TCP this method may have returned by then.
    auto position = std::make_shared<std::array<std::uint8_t, 9>>();
    Exchange how;
    how.localReply = true;
    // The first byte tells whether a position follows. A reply of that byte alone is accepted when
    // it is 0; otherwise two floats at offsets 1 and 5 make 9 bytes the minimum.
    how.take = [position](const std::uint8_t* r, int length) {
        if (r[0] != 0 && length < 9) return false;  // a valid position needs both angles
        std::memcpy(position->data(), r, static_cast<std::size_t>(std::min(length, 9)));
        return true;
    };
    how.after = [ms, position] {
        std::string text;
        const std::array<std::uint8_t, 9>& r = *position;
        if (r[0] == 0) {
            text = "GPS position not valid!";
        } else {
            text = position_text::Both(Get_F32(r.data() + 1), Get_F32(r.data() + 5));
        }
        On_Main([ms, text] { Events().Show(Instrument_View::GPS_Position, ms, {text, {}, 0}); });
    };
    return Run_Command(ms, cCB, {}, how);
}

bool Radiometer::Start_Beam_Elevation_Movement(int ms, float elevation) {
    Bytes p;
    Put_16(p, Truncate(static_cast<double>(elevation) * 100.0));
    return Run_Command(ms, cH1, p, {});
}

bool Radiometer::Reset_Int_Elevation_Axis(int ms) {
    return Run_Command(ms, cH7, {}, {});
}
bool Radiometer::Create_Elevation_Test_File(int ms) {
    return Run_Command(ms, cA1, {}, {});
}

bool Radiometer::Set_IRR_Coupling(int ms, int on) {
    Bytes p;
    Put_U8(p, on);
    return Run_Command(ms, cFF, p,
                       {[ms, on] { ETHCOM.Tcp_IRR_Coupling[ms] = static_cast<std::uint8_t>(on); }, {}, {}});
}

bool Radiometer::set_Recovery(int ms) {
    return Run_Command(ms, cE6, {}, {});
}
bool Radiometer::Clear_Recovery(int ms) {
    return Run_Command(ms, cE7, {}, {});
}

// The state is stored on the main thread together with the window update, so right after a call
// from another thread Recovery_State may still hold the older value.
bool Radiometer::get_Recovery(int ms) {
    Exchange how;
    how.localReply = true;
    how.take = [this, ms](const std::uint8_t* r, int) {
        const std::int32_t state = Get_I32(r);
        On_Main([this, ms, state] {
            Recovery_State[ms] = state;
            Events().Show(Instrument_View::Recovery_State, ms, {{}, {}, state});
        });
        return true;
    };
    return Run_Command(ms, cE8, {}, how);
}

bool Radiometer::set_File_Dumping(int ms) {
    return Run_Command(ms, cN6, {}, {});
}
bool Radiometer::clear_File_Dumping(int ms) {
    return Run_Command(ms, cN7, {}, {});
}

// ---- Housekeeping readings

bool Radiometer::HK(int ms, std::uint8_t sensor, std::uint8_t parameter) {
    Exchange how;
    how.localReply = true;
    how.tcp = [sensor, parameter] {
        ETHCOM.Tcp_HK_Sensor = sensor;
        ETHCOM.Tcp_HK_Param = parameter;
    };
    how.take = [this](const std::uint8_t* r, int) {
        HK_Value = Get_F32(r);
        return true;
    };
    how.after = [this, sensor] { Dispatch_HK_Value(sensor); };
    return Run_Command(ms, cM3, {sensor, parameter}, how);
}

void Radiometer::Dispatch_HK_Value(std::uint8_t sensor) {
    if (sensor < 1 || sensor > 9) return;
    // The reading is the sensor's value at the calibration point chosen when it came.
    const int index = sensor * 2 + (Calibration_Point == 1 ? 0 : 1);
    On_Main([index] { Events().Show(Instrument_View::Acquired_Sensor_Value, index); });
}

// ---- Absolute calibration and dew blower

bool Radiometer::set_Heater(int ms, int state) {
    Bytes p;
    Put_U8(p, state);
    return Run_Command(ms, cJ2, p,
                       {[ms, state] { ETHCOM.Tcp_Heater[ms] = static_cast<std::uint8_t>(state); }, {}, {}});
}

// Sends the settings of the calibration and keeps the three start values from the reply. The
// parameter block varies in length: a manual temperature or pressure adds two bytes behind its
// flag. If the set is not marked present, the command goes out without parameters.
bool Radiometer::Start_AC(int ms) {
    Bytes p;
    Events().Fill_Parameters(Parameter_Set::Abs_Cal, ms);
    const AbsCal_Parameters& set = AbsCal_Params;
    if (set.Present) {
        Put_U8(p, set.Quadrant);
        Put_32(p, set.Integration_Time);
        Put_U8(p, set.Use_Rec1);
        Put_U8(p, set.Use_Rec2);
        // The ambient temperature part is sent only where the instrument has this entry. Otherwise
        // the pressure flag follows directly after the two receiver bytes.
        if (Ambient_Temp_Entry[ms]) {
            const bool automatic = set.Auto_Temperature;
            Put_U8(p, automatic ? 1 : 0);
            if (!automatic) Put_16(p, Truncate(Leading_Number(set.Ambient_Target_Text) * 100.0));
        }
        const bool autoPressure = set.Auto_Pressure;
        // This flag runs opposite to the temperature flag above: here 0 means automatic and 1
        // means that a value follows. The factor 50 matches the steps of 0.02 used for readings,
        // so an entry of 1013 is sent as 50650.
        Put_U8(p, autoPressure ? 0 : 1);
        if (!autoPressure) Put_16(p, Truncate(Leading_Number(set.Pressure_Text) * 50.0));
    }
    Exchange how;
    how.take = [this, ms](const std::uint8_t* r, int) {
        AbsCal_LN_Temperature = Get_U16(r) * 0.01f;
        AbsCal_Target_Temperature = Get_U16(r + 2) * 0.01f;
        // The angle alone is signed: the count 0xFFF6 is read as -10 and gives -0.1, where an
        // unsigned reading would give 655.26.
        Elevation_Angle[ms] = static_cast<std::int16_t>(Get_U16(r + 4)) * 0.01f;
        return true;
    };
    how.after = [this, ms] {
        const float ln = AbsCal_LN_Temperature, target = AbsCal_Target_Temperature,
                    elev = Elevation_Angle[ms];
        On_Main([ms, ln, target, elev] {
            const float values[3] = {ln, target, elev};
            Events().Show(Instrument_View::Abs_Cal_Started, ms, {{}, values, 0});
        });
    };
    return Run_Command(ms, cK6, p, how);
}

// Fetches at most one message per call, made of a presence byte, a 16-bit code and data that
// depend on the code.
bool Radiometer::Get_Spooler_Count(int ms) {
    Exchange how;
    how.take = [this, ms](const std::uint8_t* r, int length) {
        // No message is present: the exchange counts as successful, the message members keep their
        // old contents and the window is not called.
        if (r[0] == 0) return true;
        if (length < 3) return false;
        const int code = Get_U16(r + 1);
        // The code decides what follows: 101 to 999 bring a float, 10 and codes above 1000 an
        // integer, 1 a text, and the others nothing. So 250 needs 7 bytes and 5 needs only 3. The
        // length is checked before any member changes.
        const bool value = code > 100 && code<1000, param = code> 1000 || code == 10;
        if ((value || param) && length < 7) return false;
        AbsCal_Message_Code = code;
        if (code == 1) {
            // The text ends at its zero byte or at the end of the reply, and fits the field.
            const int room = std::min<int>(length - 3, static_cast<int>(sizeof AbsCal_Message_Text) - 1);
            const auto* text = reinterpret_cast<const char*>(r + 3);
            // The search for the zero byte is bounded, so a text sent without one is not read past
            // the reply. One byte of the field is held back for the zero added below.
            const std::size_t n = strnlen(text, static_cast<std::size_t>(room));
            std::memcpy(AbsCal_Message_Text, text, n);
            AbsCal_Message_Text[n] = 0;
        }
        if (value) AbsCal_Message_Value = Get_F32(r + 3);
        if (param) AbsCal_Message_Param = Get_I32(r + 3);
        // Over the network the reply is read on the client thread: the window shows it.
        On_Main([ms] { Events().Show(Instrument_View::Abs_Cal_Progress, ms); });
        return true;
    };
    return Run_Command(ms, cI8, {}, how);
}

bool Radiometer::Send_Continue(int ms) {
    return Run_Command(ms, cIA, {}, {});
}
bool Radiometer::Send_Cancel(int ms) {
    return Run_Command(ms, cL1, {}, {});
}

// ---- Radiometer configuration block

namespace {
// Bytes 11 and 17 are tens from the item index, byte 18 the index plus one (the window reads
// them back the same way).
int Encode_Setting(int byte, int index) {
    // Index 2 is sent as 30 for bytes 11 and 17 and as 3 for byte 18; the remaining bytes carry
    // the index itself. A change here has to be made in the window's reading as well.
    if (byte == 11 || byte == 17) return 10 * (index + 1);
    if (byte == 18) return index + 1;
    return index;
}
}  // namespace

// Builds the 22-byte block from the diagnostics settings, in the byte order that
// Show_Radiometer_Configuration reads. Without a present set, 22 zeros are sent, which bypass
// Encode_Setting. The result is 1 or 0, with the same meaning as that of Run_Command.
int Radiometer::send_radiometer_configuration(int ms) {
    Bytes p;
    Events().Fill_Parameters(Parameter_Set::Diagnostics, ms);
    const Diag_Parameters& set = Diag_Params[ms];
    for (int b = 0; b < 22; ++b)
        Put_U8(p, set.Present ? Encode_Setting(b, set.System_Settings[static_cast<std::size_t>(b)]) : 0);
    return Run_Command(ms, cDA, p, {}) ? 1 : 0;
}

// The caller must supply at least 22 block bytes and 7 shifts, as no length is passed. Four
// settings are copied into members; byte 21 selects the elevation resolution, 0.6 for zero and
// 0.15 for anything else.
void Radiometer::Show_Radiometer_Configuration(int ms, const std::uint8_t* block, const float* shifts) {
    Noise_Switching_1[ms] = block[3];
    Noise_Switching_2[ms] = block[4];
    Full_Dicke[ms] = block[10];
    Elevation_Resolution[ms] = block[21] == 0 ? 0.6f : 0.15f;
    // The window's lists take the block's bytes as they came, the fields the shifts.
    const std::string bytes(reinterpret_cast<const char*>(block), 22);
    Events().Show(Instrument_View::Radiometer_Configuration, ms,
                  {bytes, std::span<const float>(shifts, 7), 0});
}
