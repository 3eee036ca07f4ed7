// The utility worker of a radiometer slot: takes the one-byte codes that windows and timers post
// into the slot's utility ring and runs the command routines of each code against the
// radiometer (over the serial link, or by posting the TCP code when the slot is reached over
// the network). What it shows goes through the instrument's events (link/InstrumentEvents.h),
// raised inside its synchronised calls: the windows' handlers read the results below through
// RAD.Utility[slot] while the thread waits.
//
// The send dialog hands a batch over by filling the batch members of RAD and posting code 33
// (TUtility::Send_Batch) for the master; code 34 removes the radiometer's definitions alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Thread.h"

struct Calibration_Results;
struct Definition_Frames;

class TUtility : public plat::Thread {
  public:
    TUtility(bool createSuspended, int slot);
    void WakeForTerminate() override;

    std::int32_t ms;
    const std::int32_t& Slot = ms;  // the slot, as the link code names it
    // Runs one code in place of the command routines (tests watch the ring with it).
    std::function<void(std::uint8_t code)> Code_Handler;

    // Runs the routines of one utility code, in order.
    void Run_Code(std::uint8_t code);

    // ---- Measurement control, status and configuration
    void get_Measurement_Status();
    // The reply to "V3" (and to TCP code 33, the same bytes) into RAD; false when it is short.
    // parsed, when given, receives the bytes the reply's fields took.
    static bool Parse_Measurement_Status_Reply(int slot, const std::uint8_t* reply, int length,
                                               int* parsed = nullptr);
    void Poll_Measurement_Status();
    void Send_GPS_Position();
    void Terminate_Rad_Software();
    void Stop_Measurement();
    void Continue_Measurement();
    void Start_measurement();
    void End_Measurement();
    void Confirm_Termination();
    void Receive_MDF_List();
    void Start_Internal_Elevation_Movement(float angle);
    void Start_External_Elevation_Movement(float angle);
    void Reload_Configuration();
    void Get_Radiometer_Configuration();

    // ---- Batch and definition transfer (code 33 runs Send_Batch, code 34 Remove_MDFs)
    void Send_Batch();
    void Remove_MDFs();
    void Batch_Repetition();
    // False when the transfer was given up before anything was announced: a definition of the
    // batch is missing or cannot be sent whole (Transfer_Refusal then names the message).
    bool Transfer_MBF();
    bool Transfer_MBF_Tcp(const std::vector<std::uint8_t>& header,
                          const std::vector<Definition_Frames>& definitions,
                          const std::vector<std::string>& shownNames);
    void Send_MDF_List();
    int Transfer_Refusal = 0;
    // Told once, on the main thread, whether the next batch transfer went through (a caller that
    // must not launch a measurement on a definition the radiometer never took waits for it).
    static std::function<void(bool sent)> Batch_Done;

    // ---- Clock, GPS and group status
    bool Get_Radiometer_Time();
    void Synchronize_Host_Clock();
    void Send_UTC_Time();
    void Group();
    void get_GPS_satellite_positions();
    void Get_Alpha_DelT();

    // ---- Sky object positions for the azimuth adjustment window (code 3)
    void Get_Sky_Object_Positions();
    void Show_Sky_Object_Positions();
    // Moment of the last positions (seconds since 2001), and per object elevation and azimuth:
    // 0 Sun, 1 Moon, 2 to 8 Mercury to Neptune, 9 the fixed star.
    std::int32_t PositionTime = 0;
    float ObjElevation[10]{};
    float ObjAzimuth[10]{};

    // ---- Tracking data (code 30): the navigation file, the satellites inside the tracking
    //      window of the running definition, and their positions for the radiometer ("L7")
    void Get_Tracking_Data();
    void Terminate_MDF();
    void Calculate_Satellite_Positions(std::int32_t time);
    std::string NavFileName;

    // ---- Calibration commands
    void Start_Gain_Cal();
    void Start_Noise_Cal();
    void Start_SkyTip_Cal();
    void Set_Rel_Cal_Period(std::int32_t integration, std::int32_t period);
    void Set_Noise_Cal_Period(std::int32_t period);
    void Set_Tip_Cal_Period(std::int32_t period);

    // ---- Calibration data: the stored calibration ("L5") and the latest results ("L6"); the
    //      parsers take a reply payload (true when it was whole and fits the tables). The reads
    //      show their reply in the calibration-results window and return true when the reply was
    //      read (over the serial link, or by the TCP client, which shows it itself).
    bool Get_Calib_Data();
    bool Get_New_Calib_Data();
    bool Parse_Calib_Data(const std::uint8_t* reply, int length);
    bool Parse_New_Calib_Data(const std::uint8_t* reply, int length);
    // Natural cubic spline through the master's channels onto the spectrum frequencies.
    static void Interpolate_Calib_Spectrum(const float* in, float* out);
    // Puts the slot's calibration tables and the channel flags onto the spectrum channel set when
    // the master has one that the spline serves (see Calib_On_Spectrum).
    static void Interpolate_Calib_Tables(int slot);
    // True when calibration values are held per spectrum channel rather than per channel.
    static bool Calib_On_Spectrum();
    // The slot's latest calibration results as its calibration log takes them.
    static Calibration_Results Log_Results(int slot);
    std::int32_t CalDataState = 0;
    // Code 28: the stored calibration, the new results, then the window with both groups.
    void Get_Calibration_Results();
    // Code 29: the stored calibration, then the window with the first group alone.
    void Show_Current_Calibration();
    // Main thread (views of the calibration-results window): the first group with the stored
    // calibration ("L5"), the second with the new results ("L6"); the window shown with both
    // groups, or with the first alone.
    void Show_Calib_Data();
    void Show_New_Calib_Data();
    void Show_Calibration_Results();
    void Open_Calibration_Window();

    // ---- Main-thread views (each raises the event of its view; Read_SkyTip_Settings has the
    //      window fill RAD's sky-tipping parameters)
    void Group_Started();
    void Show_Group();
    void Show_GPS_Satellites();
    void Show_RINEX_Satellites();
    void Show_Satellite_Window();
    void Show_Communication_Error();
    void Update_Status_Display();
    void Show_MDF_List();
    void Show_Configuration();
    void MDFs_Removed();
    void Batch_Sent();
    void Show_Transfer_Step();
    void Read_SkyTip_Settings();
    void Clear_Navigation_File();
    void Show_Navigation_File();
    void No_RINEX_File_Message();
    void Invalid_RINEX_Message();
    void Show_Tracked_Satellites();

    std::string ErrorRoutine;
    std::string StepText;
    std::int32_t StepCount = 0;
    std::string ReceivedBatchName;
    std::uint8_t ConfigBytes[22]{};
    float ValueBuffer[7]{};
    std::uint8_t GroupMask = 0;
    std::int32_t IRCount = 0;
    float IRTemperature[2]{};

  protected:
    void Execute() override;

    // How a routine behaves when its slot is reached over TCP.
    enum class Tcp { SerialOnly, Posts, Waits };
    // The outcome of one command exchange.
    enum class Outcome { Skipped, Posted, Done, Failed };
    struct Command {
        const char* routine;  // shown with "()" when the exchange fails
        std::uint8_t tcpCode;
        Tcp tcp;
    };
    // One command exchange after the routine pattern: the TCP branch, the serial guard, the
    // slot's serial lock around send and (when parse is given) receive and parse; a failure
    // (also a reply the parser refuses) shows the communication-error window. locked runs
    // under the lock after a successful exchange.
    Outcome Exchange(const Command& c, const std::vector<std::uint8_t>& payload,
                     const std::function<bool(const std::uint8_t* reply, int length)>& parse = {},
                     const std::function<void()>& locked = {});
    void Fail(const char* routine);
    // Posts the TCP code and waits until the TCP client has handled its reply.
    void Post_And_Wait(std::uint8_t tcpCode);
    // The same for the given slot (a master thread that reads both radiometers).
    void Post_And_Wait(std::uint8_t tcpCode, int slot);
    // Reads the serial group status of slot s into RAD and this thread's group members.
    bool Read_Group(const std::uint8_t* reply, int length, std::size_t s);
    // The serial guard of the command routines.
    static bool Serial_Usable();
    // Letters followed by parameters.
    static std::vector<std::uint8_t> Payload(const char* letters);
    // Loads the navigation file of the "Tracking" folder; false (after the message and "O5")
    // when there is none or it gives no records.
    bool Load_Navigation_Data(std::int32_t time);
    // The navigation file of the "Tracking" folder ("" when there is none), and its path.
    static std::string Find_Navigation_File();
    static std::string Navigation_File_Path(const std::string& name);
};
