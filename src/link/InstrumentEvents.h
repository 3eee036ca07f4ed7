// What the link, the acquisition threads, the TCP client and the level-2 cycle show or ask of the
// person at the program: status-bar texts, views of the instrument's state to bring up to date,
// the state of controls, windows to open or act, each live product's steps for its display, and
// the values of controls that a command sends. The application installs the window-backed answer
// when the main window is made; a test installs a recorder; a headless run installs none, and
// nothing is shown. Notices and questions go through base/Notices.h as the core's do.
// Every call comes on the thread, and at the moment, at which the window was written before:
// inside the instrument's own synchronised calls for the main-thread ones.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace live {
class Live_Display_Thread;
}

// StatusBar1 (the master's), StatusBar2 (the slave's), StatusBar3 (the network's), and the
// scanning labels of the link settings dialog (panel 0 the serial scan, 1 the LAN test).
enum class Status_Bar : std::uint8_t { Master, Slave, Network, Port_Scan };

enum class Instrument_View : std::uint16_t {
    // ---- link
    Scan_Progress,
    Connecting_Status,
    No_Slave,
    No_Azimuth_Drive,
    Slave_Model_Cleared,
    Relay_Status_Closed,
    Scan_Result,
    Connecting,
    Configuration,
    System_Block,
    Line_Kind,
    Configure_Windows,
    Connection_Established,
    Connection_Failed,
    Connection_Results,
    Operation_Mode,
    Line_Test_Result,
    Local_Azimuth_Status,
    Sensor_Calibration,
    Sensor_Voltages,
    GPS_Position,
    Recovery_State,
    Acquired_Sensor_Value,
    Abs_Cal_Started,
    Abs_Cal_Progress,
    Radiometer_Configuration,
    Host_Azimuth_Port,
    Host_Azimuth_Position,
    // (reserved for the port scan and the connection: append here)
    Host_Azimuth_Reference,
    Host_Azimuth_Status,
    Channel_Lists,

    // (reserved for the radiometer commands: append here)
    Met_Values,             // index slot: the met read-outs of the main window, from RAD
    Receiver_Temperatures,  // index slot: the receiver and target read-outs, from RAD

    // ---- acquisition
    Request_Lamp,
    Request_Idle,
    Package_Error,
    Positions,
    Activity,
    Measurement_Status,
    Calibration_Settings,
    Data_Package,
    Position_Watch_Started,
    Axis_Position,
    Position_Watch_Ended,
    Group_Started,
    Group,
    MDF_List,
    MDF_List_Cleared,
    Transfer_File,
    Transfer_Step,
    Batch_Sent,
    Calib_Data,
    New_Calib_Data,
    Calibration_Results,
    Calibration_Window,
    Sky_Object_Positions,
    Navigation_File,
    Tracked_Satellites,
    // (reserved for the data-package, positioning and slave threads: append here)

    // (reserved for the utility thread: append here)
    Measurement_Mode,  // index slot: the master's measurement status, the slave's operation mode
    GPS_Satellites,    // the GPS clock's satellite list in the text window
    RINEX_Satellites,  // the list computed from the navigation file, below it
    Satellite_Window,  // the text window shown with the lists

    // ---- tcp
    Tcp_Azimuth_State,
    Tcp_Azimuth_Target,
    Tcp_Azimuth_Ended,
    Tcp_Elevation_State,
    Tcp_Role,
    Secondary_Client,
    Access_Refused,
    Locked_Out,
    Access_Check,
    Password_Accepted,
    Tcp_Listing,
    Tcp_Copied_Bytes,
    Tcp_Remote_Drives,
    Tcp_Link_Role,
    // (reserved for tcp: append here)

    // ---- level 2
    Retrieval_Source,
    // (reserved for level 2: append here)
    Count
};

enum class Instrument_Control : std::uint8_t {
    Elevation_Buttons,        // index slot: the diagnostics window's stepper move/goto/reference buttons
    Azimuth_Buttons,          // index slot: the diagnostics window's azimuth buttons
    Retrieval_Source_Button,  // index product (0 LWP, 1 IWV)
    Connecting_Animation,     // index slot: MaConnecting/SlConnecting (the count reset when on)
    Network_Retry,            // RepeatLAN
    Stability_Choice,         // STACB
    // (reserved for the port scan and the connection: append here)

    // (reserved for the radiometer commands: append here)

    // (reserved for the data-package, positioning and slave threads: append here)

    // (reserved for the utility thread: append here)

    // (reserved for tcp: append here)

    Count
};

enum class Window_Request : std::uint8_t {
    Communication_Error,        // text: the routine's caption "Name()"
    Measurement_End_Confirmed,  // index slot
    Measurement_End_Refused,    // index slot
    Cut_Connection,             // CutConnection.Execute()
    List_Retrieval,             // text: a retrieval file's name for RetrievalList
    // (reserved for the port scan and the connection: append here)

    // (reserved for the radiometer commands: append here)

    // (reserved for the data-package, positioning and slave threads: append here)

    // (reserved for the utility thread: append here)

    Start_Connection,  // index slot: the main window starts its connections afresh
    // (reserved for tcp: append here)

    Count
};

// What a command reads from controls at the moment it runs.
enum class Parameter_Set : std::uint8_t {
    Diagnostics,
    Abs_Cal,
    Sky_Tip,
    // (reserved for the radiometer commands: append here)

    // (reserved for the utility thread: append here)

    Count
};

// The live products whose samples have a display.
enum class Product : std::uint8_t {
    BRT,
    BLB,
    MET,
    MET_24h,
    IRT,
    CBH,
    HKD,
    Slave_HKD,
    ATN,
    TRK,
    IWV,
    IWV_24h,
    LWP,
    LWP_24h,
    STA,
    TPC,
    TPB,
    HPC,
    LPR,
    Sky_Map,
    Hovmoeller,
    Count
};
enum class Sample_Step : std::uint8_t {
    Before_Store,   // on the sample thread, before the product stores (a drawing still running)
    Sample,         // the stored sample, to show (sample thread; main thread for the profiles, maps)
    After_Hand_On,  // after the product's hand-ons to other threads (scalar charts)
    Geometry,       // the geometry read before a wake's requests (Read_Geometry)
    Redraw_Panel,   // the request bit 0x01
    Redraw_Charts,  // the request bit 0x08
    Relayout,       // the request bit 0x04
    Thread_End      // the sample thread's last step
};

// Values that travel with a view, as the window code captured them (never a window's member).
struct View_Values {
    std::string_view Text;
    std::span<const float> Numbers;
    std::int32_t Bits = 0;
};

struct Instrument_Events {
    // entry: the text-table entry the text is (0 none), kept for the language switch.
    virtual void Status_Text(Status_Bar bar, int panel, std::string_view text, int entry) = 0;
    // index: the slot, or the sensor, axis or product the view names.
    virtual void Show(Instrument_View view, int index, const View_Values& values = {}) = 0;
    virtual void Control_State(Instrument_Control control, int index, bool enabled) = 0;
    virtual void Request(Window_Request request, int index, std::string_view text) = 0;
    // On the calling thread (a worker thread, as the controls were read there before): the
    // application copies the controls into RAD's parameters of the slot.
    virtual void Fill_Parameters(Parameter_Set set, int slot) = 0;
    // thread: the product's sample thread, nullptr for a step that runs on the main thread.
    virtual void Product_Sample(Product product, Sample_Step step, live::Live_Display_Thread* thread,
                                std::uint8_t requests) = 0;
    virtual ~Instrument_Events() = default;
};

void Install_Instrument_Events(Instrument_Events* events);  // nullptr: nothing shown
Instrument_Events* Installed_Instrument_Events();           // nullptr when none is
Instrument_Events& Events();                                // the installed one, else one that does nothing
