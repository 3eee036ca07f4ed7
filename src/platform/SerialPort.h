// Serial ports: the COM ports of the host ("COM1".."COMn"). A port is either a termios device
// (the number is mapped to a device path outside the program's configuration file) or one end
// of an in-process simulated line that carries the modem-control lines, which a
// pseudo-terminal cannot. Reads and writes never block (a read returns what has arrived); the
// WaitFor calls block until what they wait for is there or their time-out has passed, so that a
// link waiting for its instrument costs no processor time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// Communication error flags as the link layer reads them from a port's error word.
namespace comerr {
constexpr std::uint32_t RxOver = 0x0001;    // input queue overflow
constexpr std::uint32_t Overrun = 0x0002;   // character lost in the receiver
constexpr std::uint32_t RxParity = 0x0004;  // parity error
constexpr std::uint32_t Frame = 0x0008;     // framing error
constexpr std::uint32_t Break = 0x0010;     // break condition
constexpr std::uint32_t IOE = 0x0400;       // device I/O error
}  // namespace comerr

// The modem-status lines as one word.
namespace modem {
constexpr std::uint32_t CTS = 0x1;
constexpr std::uint32_t DSR = 0x2;
constexpr std::uint32_t RI = 0x4;
}  // namespace modem

// Whether the serial layer can set this baud rate (one of the standard rates from 110 to 921600).
bool BaudRateSupported(int baud);

struct SerialSettings {
    int BaudRate = 115200;
    // 8 data bits, no parity, one stop bit and no flow control are the only line format in use.
    bool AbortOnError = false;
};

class SerialPort {
  public:
    virtual ~SerialPort() = default;

    // Applies the settings; false, with the port left as it was, when the baud rate is not one
    // the layer supports or the device refuses them.
    virtual bool Configure(const SerialSettings& s) = 0;
    virtual SerialSettings Settings() const = 0;
    // Writes up to n bytes without waiting; the count written, or -1 when the write failed.
    virtual int Write(const std::uint8_t* data, int n) = 0;
    // Reads up to n bytes that have arrived; 0 when none.
    virtual int Read(std::uint8_t* data, int n) = 0;
    // Bytes waiting in the input queue.
    virtual int InputQueue() = 0;
    // Returns the error flags collected since the last call and clears them; with queued, also
    // the bytes waiting in the input queue at the same moment (a byte that arrives with an
    // error is never counted before its error is seen).
    virtual std::uint32_t TakeErrors(int* queued = nullptr) = 0;
    // Takes the error flags as TakeErrors does and, unless one of stopOn is among them, reads up
    // to n of the bytes that were waiting when they were taken; the count read (0 when none, or
    // when the read was stopped). One call where a port can do it in fewer steps than the two.
    virtual int TakeErrorsAndRead(std::uint8_t* data, int n, std::uint32_t stopOn, std::uint32_t& errors) {
        int queued = 0;
        errors = TakeErrors(&queued);
        if ((errors & stopOn) != 0 || queued <= 0) return 0;
        return Read(data, queued < n ? queued : n);
    }
    // Lets the bytes written leave the port, then discards the input queue. The output is never
    // thrown away: the last byte of an answer may still be on its way to the instrument.
    virtual void Purge() = 0;
    // Whether the device behind the port has vanished (an adapter unplugged, the far end of a
    // pseudo-terminal closed, the device path now naming another device): the port then stays
    // useless, and only opening the path again can reach a device that came back. Reads and
    // writes on such a port fail at once and its waits return at once.
    virtual bool Gone() { return false; }
    // What Gone says without looking further than the port's own calls have seen: for the check
    // before a wait for an answer, whose wait notices a device that has vanished since by itself.
    virtual bool KnownGone() { return Gone(); }

    virtual void SetRTS(bool on) = 0;
    virtual void SetDTR(bool on) = 0;
    virtual bool CTS() = 0;
    virtual bool DSR() = 0;
    virtual bool RI() = 0;
    // CTS, DSR and RI read together (modem:: bits).
    virtual std::uint32_t ModemStatus() = 0;

    // Blocking waits of at most timeoutMs (0: only look); true as soon as what they wait for is
    // there, false when the time passed without it or the device has vanished (also when it
    // vanishes during the wait).
    // Input bytes are queued or an error flag is raised.
    virtual bool WaitForInput(int timeoutMs) = 0;
    // The output queue takes bytes.
    virtual bool WaitForOutputRoom(int timeoutMs) = 0;
    // The modem-status lines differ from seen (a ModemStatus word).
    virtual bool WaitForModemChange(std::uint32_t seen, int timeoutMs) = 0;
};

// Opens "COM<number>" for reading and writing, not shared: null when the port does not exist
// or is already open. Simulated ports registered for the number come first; otherwise the
// number's device path is taken from the environment variable ORLENTA_COMPORTS
// ("COM1=/dev/ttyUSB0;COM2=/dev/pts/4") or, failing that, from the text file "ComPorts.map" in
// the current directory (one "COMn = path" per line, '#' starts a comment).
std::unique_ptr<SerialPort> OpenComPort(int number);

// The device path mapped to a COM number, empty when none.
std::string ComPortDevicePath(int number);

// Opens a termios device directly (the standalone simulator and tests use it).
std::unique_ptr<SerialPort> OpenSerialDevice(const std::string& path);

// ---- The simulated line: a host end that the program opens as a COM port and a device end
// that a simulated instrument drives. Bytes arrive at once; the modem-control lines are
// carried, and the cable decides which of them reach the host.

enum class SimCable {
    None,     // nothing plugged in: the port exists, no line moves, no byte arrives
    TwoWire,  // data lines only; the adapter loops DTR back to CTS and DSR
    SixWire,  // data and handshake lines; the connector loops DTR back to DSR
};

enum class SimLine { RTS, DTR, CTS, DSR, RI };

// What the host did, in the order it did it, as the device end receives it.
struct SimHostEvent {
    enum Kind { Data, Line } kind = Data;
    std::vector<std::uint8_t> bytes;  // Data
    SimLine line = SimLine::RTS;      // Line: RTS or DTR
    bool on = false;
};

class SimWire;

// The device side of a simulated line.
class SimDeviceEnd {
  public:
    explicit SimDeviceEnd(std::shared_ptr<SimWire> wire) : wire_(std::move(wire)) {}

    // Waits up to timeoutMs for the next host event and takes it; false when none came.
    bool Next(SimHostEvent& e, int timeoutMs);
    // Waits up to timeoutMs until a host event is there to take, without taking it; false when
    // none came (or Interrupt ended the wait).
    bool WaitForHostEvent(int timeoutMs);
    // Whether host events wait to be taken.
    bool HostEventsWaiting() const;
    // Whether the host has read everything sent to it.
    bool HostInputEmpty() const;
    // Sends bytes to the host's input queue (garbled when the two baud rates differ), raising
    // the error flags at the same moment (a break or a line error that comes with the bytes).
    void Write(const std::uint8_t* data, int n, std::uint32_t errors = 0);
    void SetLine(SimLine line, bool on);  // CTS, DSR or RI
    // The host's own output lines as last set.
    bool HostLine(SimLine line) const;  // RTS or DTR
    // Raises error flags in the host's error word (line-error injection).
    void InjectHostErrors(std::uint32_t flags);
    void SetCable(SimCable c);
    SimCable Cable() const;
    // The device's baud rate (0 = follows the host); the host's configured rate.
    void SetBaudRate(int baud);
    int HostBaudRate() const;
    // Wakes a Next that waits (used to stop an engine).
    void Interrupt();
    // The device vanishes (an adapter pulled out): the host's open port is gone for good, and
    // the port cannot be opened until the device returns; what was on the line is lost.
    void Vanish();
    // The device is back behind the same port number, to be opened anew.
    void Return();

  private:
    std::shared_ptr<SimWire> wire_;
};

// Observer of everything that crosses a simulated line (wire logs).
struct SimWireObserver {
    std::function<void(bool fromHost, const std::uint8_t* data, int n)> OnData;
    std::function<void(SimLine line, bool on)> OnLine;
};

// Creates a simulated line with the given cable.
std::shared_ptr<SimWire> MakeSimWire(SimCable cable);
void SetSimWireObserver(const std::shared_ptr<SimWire>& wire, SimWireObserver observer);
// Makes the line the port "COM<number>" of this process (replacing any earlier one); the host
// end can then be opened with OpenComPort. Unregistering makes the port absent again.
void RegisterSimPort(int number, std::shared_ptr<SimWire> wire);
void UnregisterSimPort(int number);
void UnregisterAllSimPorts();
// True while the host end of the line is open.
bool SimPortOpen(const std::shared_ptr<SimWire>& wire);

}  // namespace plat
