#include "link/TRadConnect.h"

#include <cstring>
#include <string>
#include <vector>

#include "files/TemporaryFiles.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "link/StatusGroup.h"
#include "platform/Text1252.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "tcp/EthernetCom.h"

namespace {
// The TCP client sets its reply event when it has finished a request; without a client the
// connection must not hang for ever.
constexpr std::uint32_t kTcpReplyWaitMs = 30000;
}  // namespace

TRadConnect::TRadConnect(bool createSuspended, int slot) : Slot(slot) {
    SetName(slot == 0 ? "ConnectToRadMasterThread" : "ConnectToRadSlaveThread");
    if (!createSuspended) Start();
}

void TRadConnect::Execute() {
    Connect();
    Terminate();
}

bool TRadConnect::Wait_TCP_Reply() {
    return ETHCOM.hTCPReplyDone[Slot].Wait(kTcpReplyWaitMs) == plat::WaitResult::Signaled;
}

void TRadConnect::Connect() {
    const int slot = Slot;
    Synchronize([slot] { Events().Show(Instrument_View::Connecting, slot); });
    RAD.Radiometer_Type[slot] = 0;
    // The transfer window lists the radiometer's files afresh.
    RAD.Transfer_Directory_Loaded[static_cast<std::size_t>(slot)] = 0;
    // The master's connection cleared the flag before this thread started (Start_Rad_Connect).
    if (slot == 1) RAD.Slave_Connected = 0;
    const bool tcp = ETHCOM.TCP_Selected[slot] != 0;
    bool ok = tcp || Probe_Line(RAD.BaudRate[slot]);
    if (ok) ok = tcp ? ETHCOM.TCP_Link_Up[slot] != 0 : Get_Configuration();
    if (ok) {
        if (tcp) {
            Wait_TCP_Reply();
            ETHCOM.hTCPReplyDone[slot].Reset();
            ETHCOM.Set_Reply_Body(slot, 30, {});
            ETHCOM.Post_Command(30, slot);
            Wait_TCP_Reply();
            const std::vector<std::uint8_t> body = ETHCOM.Reply_Body(slot, 30);
            ok = Parse_Configuration(body.data(), static_cast<int>(body.size()), true);
        }
    }
    if (ok) {
        if (tcp) {
            Synchronize([this] { Show_Configuration(); });
            ETHCOM.TCP_Connected[slot] = 1;
        }
        if (slot == 0 && !tcp) RAD.Connected = 1;
        if (slot == 1) RAD.Slave_Connected = 1;
        Synchronize([slot] { Events().Show(Instrument_View::Line_Kind, slot); });
        Synchronize([slot] { Events().Show(Instrument_View::Configure_Windows, slot); });
        RAD.Scan_Markers = {-1, -1};
        RAD.Slot_Connected[slot] = 1;
        Synchronize([slot] { Events().Show(Instrument_View::Connection_Established, slot); });
    } else {
        RAD.Slot_Connected[slot] = 0;
        Synchronize([slot] { Events().Show(Instrument_View::Connection_Failed, slot); });
        ETHCOM.TCP_Connected[slot] = 0;
    }
    RAD.hConnectDone[slot].Set();
}

bool TRadConnect::Probe_Line(int baud) {
    if (!RAD.Is2Wire[Slot]) return Program_Baud_Rate(static_cast<std::uint32_t>(baud));
    // On the two-wire line the instrument acknowledges every block, so a send that succeeds
    // proves it answers.
    const std::uint8_t probe[2] = {'D', '5'};
    plat::Lock lock(RAD.csSerial[Slot]);
    return RAD.Send_Frame(Slot, probe, 2);
}

bool TRadConnect::Program_Baud_Rate(std::uint32_t value) {
    const int ms = Slot;
    // Each line gets a fifth of the handshake time-out to come on.
    const std::int32_t budget = RAD.HandshakeTimeOut[ms] / 5;
    auto seen = [ms, budget](std::uint32_t line) { return RAD.Wait_For_Line(ms, line, true, budget); };
    auto give_up = [ms] {
        RAD.Set_RTS(ms, 0);
        RAD.Set_DTR(ms, 0);
        return false;
    };
    plat::Lock lock(RAD.csSerial[ms]);
    RAD.Set_DTR(ms, 1);
    RAD.Set_RTS(ms, 1);
    if (!seen(plat::modem::RI)) return give_up();
    RAD.Set_RTS(ms, 0);
    RAD.Set_DTR(ms, 0);
    // The rate goes out least significant bit first: DTR carries the bit, RTS strobes it and
    // CTS acknowledges it.
    for (int bit = 0; bit < 32; ++bit) {
        RAD.Link_Pause(1);
        RAD.Set_DTR(ms, (value >> bit) & 1);
        RAD.Set_RTS(ms, 1);
        if (!seen(plat::modem::CTS)) return give_up();
        RAD.Set_RTS(ms, 0);
    }
    RAD.Set_RTS(ms, 0);
    RAD.Set_DTR(ms, 0);
    RAD.Link_Pause(500);  // the radiometer switches to the new rate
    return true;
}

void TRadConnect::Show_Configuration() {
    Events().Show(Instrument_View::Configuration, Slot);
    // The system block: the serial reply's, or over TCP the one the TCP client received.
    if (ETHCOM.TCP_Selected[Slot])
        RAD.Show_Radiometer_Configuration(Slot, RAD.TCP_Config_Block, RAD.TCP_Frequency_Shifts);
    else
        RAD.Show_Radiometer_Configuration(Slot, System_Block, Frequency_Shifts);
    Events().Show(Instrument_View::Channel_Lists, Slot);
}

bool TRadConnect::Get_Configuration() {
    {
        plat::Lock lock(RAD.csSerial[Slot]);
        const std::uint8_t request[2] = {'B', '2'};
        int length = 0;
        std::uint8_t* reply = RAD.Reply_Buffer[Slot].get();
        if (!RAD.Send_Frame(Slot, request, 2) || !RAD.Receive_Frame(Slot, reply, length)) return false;
        if (!Parse_Configuration(reply, length)) return false;
    }
    Synchronize([this] { Show_Configuration(); });
    return true;
}

// ---- The configuration reply record

namespace {

// Reads little-endian fields and notices when the record ends before a field.
class RecordReader {
  public:
    RecordReader(const std::uint8_t* data, int length) : data_(data), length_(length) {}
    bool Ok() const { return ok_; }
    int Position() const { return pos_; }
    std::uint32_t U8() { return Take(1) ? data_[pos_ - 1] : 0; }
    std::uint32_t U16() {
        return Take(2) ? static_cast<std::uint32_t>(data_[pos_ - 2] | (data_[pos_ - 1] << 8)) : 0;
    }
    std::int32_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() {
        if (!Take(4)) return 0;
        std::int32_t v;
        std::memcpy(&v, data_ + pos_ - 4, 4);
        return v;
    }
    float F32() {
        const std::int32_t v = I32();
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    }
    const std::uint8_t* Bytes(int n) { return Take(n) ? data_ + pos_ - n : nullptr; }

  private:
    bool Take(int n) {
        if (!ok_ || pos_ + n > length_) {
            ok_ = false;
            return false;
        }
        pos_ += n;
        return true;
    }
    const std::uint8_t* data_;
    int length_;
    int pos_ = 0;
    bool ok_ = true;
};

// Everything the record carries, before it is stored.
struct ConfigRecord {
    std::int32_t model, calState, irr2Fitted, irrFitted, irrCoupling = 0, rtc, receivers, radTime;
    std::string customer;
    float version;
    std::int32_t subVersion;
    Gps_State gps;
    std::int32_t mainCtrl, stepper, irrStatus, aziType, calStepper = 1, irrStepper = 0, metType;
    bool hasIrrStepper = false;
    Status_Group group;
    std::uint8_t block[22];
    float shifts[7];
    int n1, n2, n3, n4, split = 0;
    float f1[20], f2[20], ir[3], spectrum[255];
    // Sent over TCP only: the measurement state, the radiometer PC's drives, its access check
    // and administrator access value.
    std::int32_t measState = 0, driveCount = 0, accessCheck = 0, adminCode = 0;
    std::vector<std::string> drives;
};

// The radiometer PC's drive list of a configuration reply over TCP: a count (ten at most) and
// per drive its length with the zero and the text (216 bytes at most).
bool Read_Drives(RecordReader& r, ConfigRecord& c) {
    c.driveCount = r.I32();
    if (c.driveCount < 0 || c.driveCount > 10) return false;
    for (int i = 0; r.Ok() && i < c.driveCount; ++i) {
        const std::int32_t n = r.I32();
        const std::uint8_t* text = n >= 1 && n <= 216 ? r.Bytes(n) : nullptr;
        if (!text) return false;
        const auto* chars = reinterpret_cast<const char*>(text);
        c.drives.emplace_back(chars, strnlen(chars, static_cast<std::size_t>(n)));
    }
    return r.Ok();
}

bool Read_Record(RecordReader& r, ConfigRecord& c, bool tcp) {
    c.model = static_cast<std::int32_t>(r.U8());
    c.calState = static_cast<std::int32_t>(r.U8());
    c.irr2Fitted = static_cast<std::int32_t>(r.U8());
    c.irrFitted = static_cast<std::int32_t>(r.U8());
    if (c.irrFitted) c.irrCoupling = static_cast<std::int32_t>(r.U8());
    r.Bytes(4);
    c.rtc = static_cast<std::int32_t>(r.U8());
    c.receivers = static_cast<std::int32_t>(r.U8());
    c.radTime = r.I32();
    const int textLength = static_cast<int>(r.U8());
    if (const std::uint8_t* text = r.Bytes(textLength)) {
        const auto* chars = reinterpret_cast<const char*>(text);
        c.customer =
            plat::Cp1252ToUtf8(std::string_view(chars, strnlen(chars, static_cast<std::size_t>(textLength))));
    }
    c.version = static_cast<float>(r.U16()) * 0.01f;
    c.subVersion = static_cast<std::int32_t>(r.U8());
    Read_Gps_State(r, c.gps);
    c.mainCtrl = static_cast<std::int32_t>(r.U8());
    c.stepper = static_cast<std::int32_t>(r.U8());
    c.irrStatus = static_cast<std::int32_t>(r.U8());
    c.aziType = static_cast<std::int32_t>(r.U8());
    // The calibration stepper is reported by the models with an external elevation drive; the
    // model code of this very reply decides (a slot's earlier model would misread the record
    // whenever the instrument on the line changed).
    if (Radiometer::Model_Has_External_Elevation(c.model)) c.calStepper = static_cast<std::int32_t>(r.U8());
    if (c.irrFitted) {
        c.irrStepper = static_cast<std::int32_t>(r.U8());
        c.hasIrrStepper = true;
    }
    c.metType = static_cast<std::int32_t>(r.U8());
    Read_Status_Group(r, c.group);
    if (const std::uint8_t* b = r.Bytes(22)) std::memcpy(c.block, b, 22);
    if (tcp) c.measState = static_cast<std::int32_t>(r.U8());
    for (float& s : c.shifts) s = static_cast<float>(r.I16()) * 0.001f;
    // Lists longer than their members would run past them: such a record is refused.
    c.n1 = static_cast<int>(r.U8());
    if (c.n1 > 20) return false;
    for (int i = 0; i < c.n1; ++i) c.f1[i] = static_cast<float>(r.U16()) * 0.01f;
    c.n2 = static_cast<int>(r.U8());
    if (c.n2 > 20) return false;
    for (int i = 0; i < c.n2; ++i) c.f2[i] = static_cast<float>(r.U16()) * 0.01f;
    c.n3 = static_cast<int>(r.U8());
    if (c.n3 > 3) return false;
    for (int i = 0; i < c.n3; ++i) c.ir[i] = static_cast<float>(r.U16()) * 0.01f;
    c.n4 = static_cast<int>(r.U8());
    if (c.n4) {
        c.split = static_cast<int>(r.U8());
        for (int i = 0; i < c.n4; ++i) c.spectrum[i] = static_cast<float>(r.U16()) * 0.01f;
    }
    if (tcp) {
        if (!Read_Drives(r, c)) return false;
        c.accessCheck = static_cast<std::int32_t>(r.U8());
        c.adminCode = r.I32();
    }
    return r.Ok();
}

}  // namespace

int TRadConnect::Tcp_Configuration_Length(const std::uint8_t* reply, int length,
                                          std::vector<std::string>* drives) {
    RecordReader reader(reply, length);
    ConfigRecord c;
    if (!Read_Record(reader, c, true)) return -1;
    if (drives) *drives = std::move(c.drives);
    return reader.Position();
}

bool TRadConnect::Parse_Configuration(const std::uint8_t* reply, int length, bool tcp) {
    RecordReader reader(reply, length);
    ConfigRecord c;
    if (!Read_Record(reader, c, tcp)) return false;
    const int s = Slot;
    Radiometer& r = RAD;
    r.Cal_Stepper_Status[s] = c.calStepper;
    r.Radiometer_Type[s] = c.model;
    r.Calibration_State[s] = c.calState;
    r.IRR2_Fitted[s] = c.irr2Fitted;
    r.IRR_Fitted[s] = c.irrFitted;
    if (c.irrFitted) r.IRR_Coupling[s] = c.irrCoupling;
    r.RTC_Status[s] = c.rtc;
    r.Receiver_Status[s] = c.receivers;
    r.Receiver_Mask[s] = static_cast<std::int8_t>(c.receivers);
    r.Radiometer_Time[s] = c.radTime;
    r.Customer_Code[s] = c.customer;
    r.Firmware_Version[s] = c.version;
    r.Firmware_SubVersion[s] = c.subVersion;
    Store_Gps_State(s, c.gps);
    r.Main_Controller_Status[s] = c.mainCtrl;
    r.Stepper_Status[s] = c.stepper;
    r.IRR_Status[s] = c.irrStatus;
    r.Azimuth_Positioner_Type[s] = c.aziType;
    if (c.hasIrrStepper) r.IRR_Stepper_Status[s] = c.irrStepper;
    r.Met_Station_Type[s] = c.metType;
    Store_Status_Group(s, c.group);
    if (tcp) {
        r.Operation_Mode[s] = c.measState;
        ETHCOM.Access_Check = c.accessCheck ? 1 : 0;
        ETHCOM.Admin_Code = c.adminCode;
    }
    std::memcpy(System_Block, c.block, 22);
    std::memcpy(Frequency_Shifts, c.shifts, sizeof Frequency_Shifts);
    r.Rec1_Channels[s] = c.n1;
    for (int i = 0; i < c.n1; ++i) r.Rec1_Frequencies[s][i] = c.f1[i];
    r.Rec2_Channels[s] = c.n2;
    for (int i = 0; i < c.n2; ++i) r.Rec2_Frequencies[s][i] = c.f2[i];
    r.IR_Wavelengths[s][0] = r.IR_Wavelengths[s][1] = 0.0f;
    r.IR_Channel_Count[s] = c.n3;
    for (int i = 0; i < c.n3; ++i) r.IR_Wavelengths[s][i] = c.ir[i];
    RAD.Spectrum_Available = 0;
    r.Spectrum_Channels = 0;
    BRTWin.SPC_Sample_Count = 0;
    r.Spectrum_Channels = c.n4;
    if (c.n4) {
        r.Spectrum_Split = c.split;
        for (int i = 0; i < c.n4; ++i) r.Spectrum_Frequencies[i] = c.spectrum[i];
        RAD.Spectrum_Available = 1;
        r.Spectrum_Present = 1;
        r.SPC_Channel_Count = c.n4;
        for (int i = 0; i < c.n4; ++i) r.SPC_Frequencies[i] = c.spectrum[i];
        SPC_Channels_Present = 1;
        if (!BRTWin.SPC_Store_Allocated) {
            BRTWin.SPC_Store = live::Zeroed<float>(1000000);
            BRTWin.SPC_Store_Allocated = 1;
        }
        if (!ATNWin.SPC_Store_Allocated) {
            ATNWin.SPC_Store = live::Zeroed<float>(1000000);
            ATNWin.SPC_Store_Allocated = 1;
        }
    }
    return true;
}
