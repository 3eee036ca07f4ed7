// The radiometer object RAD: per radiometer slot (0 master, 1 slave) the serial port and its
// line mode, the locks and events the link and the worker threads synchronise on, the utility
// command ring, the instrument's model and configuration, the values it last reported and the
// link's error counters; and the operations of the link: the frame protocol in both line
// modes, the port and line operations, and one method per two-letter instrument command.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "link/CommandParameters.h"
#include "link/LinkClock.h"
#include "link/SensorCalibration.h"
#include "platform/SerialPort.h"
#include "platform/Sync.h"
#include "platform/Thread.h"
#include "products/common/ZeroedArray.h"

class TGetDataPackage;
class TPositioning;
class TLevel2Process;
class THostAzimuth;
class TEstablishCOMs;
class TRadConnect;
class TCollectResults;
class TUtility;
class TSlaveComs;
class TMeasMS;

// The receive buffer of the frame layer: a payload is at most this size minus the four bytes of
// length and check bytes.
constexpr int FrameBufferSize = 10000;
constexpr int MaxPayload = FrameBufferSize - 4;
constexpr int ReplyBufferSize = 1000000;

// The current UTC time as seconds since 2001-01-01 00:00:00.
std::int32_t Get_UTC_Seconds();

// A text that several threads read and write: every access takes its own lock.
class Shared_Text {
  public:
    std::string Get() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return text_;
    }
    void Set(const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        text_ = text;
    }

  private:
    mutable std::mutex mutex_;
    std::string text_;
};

// The states of a pair measurement (Radiometer::Pair_Meas_State).
namespace pair_state {
inline constexpr std::uint8_t Running = 1, Halted = 2, Ended = 3;
}  // namespace pair_state

class Radiometer {
  public:
    Radiometer();
    ~Radiometer();
    Radiometer(const Radiometer&) = delete;
    Radiometer& operator=(const Radiometer&) = delete;

    float Pi = 3.1415927f;

    // ---- Threads (not owned, except the utility workers, which the object ends and joins)
    std::array<TGetDataPackage*, 2> GetDataPackage{};
    std::array<TPositioning*, 2> Positioning{};
    std::array<TLevel2Process*, 2> Level2Proc{};
    THostAzimuth* HostAzimuth = nullptr;
    TEstablishCOMs* EstablishCOMs = nullptr;
    std::array<TRadConnect*, 2> RadConnect{};
    TCollectResults* CollectResults = nullptr;
    std::array<TUtility*, 2> Utility{};
    TSlaveComs* SlaveComs = nullptr;
    TMeasMS* MeasMS = nullptr;

    // ---- Locks
    plat::CriticalSection csSerial[2];
    plat::CriticalSection csAzimuthDrive;

    // ---- Ports: [0] master, [1] slave, [2] the port being probed by the scan
    std::unique_ptr<plat::SerialPort> hAzimuthPort;
    std::array<std::unique_ptr<plat::SerialPort>, 3> hComPort;
    std::unique_ptr<plat::SerialPort>& hScanPort = hComPort[2];

    // ---- Events (auto-reset ones start non-signalled, manual-reset gates signalled)
    plat::Event hAcquirePackage[2]{{false, false}, {false, false}};
    plat::Event hPositioning[2]{{false, false}, {false, false}};
    plat::Event hStartLevel2[2]{{false, false}, {false, false}};
    plat::Event hSyncLevel2[2]{{true, true}, {true, true}};
    plat::Event hHostAzimuth{false, false};
    plat::Event hConnectDone[3]{{false, false}, {false, false}, {false, false}};
    plat::Event hHostAzimuthDone{false, false};
    // The workers of these two start at their first wake (the slave's utility worker is started
    // with the acquisition threads).
    plat::Starting_Event hSlaveComs{false, false};
    plat::Starting_Event hUtility[2]{{false, false}, {false, false}};
    plat::Event hPackageAcqReady[2]{{true, true}, {true, true}};
    plat::Event hMeasStarted[2]{{true, true}, {true, true}};
    plat::Event hPositioningDone[2]{{true, true}, {true, true}};
    plat::Event hSlaveLevel2Done[2]{{true, true}, {true, true}};
    plat::Event hUtilityQueueEmpty[2]{{true, true}, {true, true}};

    // ---- Link state
    std::array<std::uint8_t, 2> Is2Wire{};
    std::atomic<std::uint8_t> Connected{0};
    std::uint8_t SlaveUtilityStarted = 0;
    std::atomic<std::uint8_t> UtilityIdle[2]{{1}, {1}};
    std::uint8_t HostAzimuthRequest = 0;
    char S2W = '#', S6W = '#', R2W = '#', R6W = '#';
    std::string ResponseText = "responding";
    std::string NoResponseText = "no response";
    std::uint8_t UtilityRing[2][101]{};
    std::mutex UtilityLock[2];  // posting and the worker's end-of-queue test
    std::array<live::Zeroed_Array<std::uint8_t>, 2> Reply_Buffer;  // memory only as replies fill it
    std::array<std::int32_t, 2> HKD_Status{};
    std::array<std::uint32_t, 2> UtilityReadCount{};
    std::array<std::uint32_t, 2> UtilityWriteCount{};
    std::int32_t AzimuthPortOpen = 0;
    std::array<std::int32_t, 2> Radiometer_Type{3, 0};
    std::array<std::int32_t, 2> Azimuth_Positioner_Type{2, 2};
    std::array<std::int32_t, 2> Second_Target{};
    std::array<std::int32_t, 2> LineModeSetting{};  // 0 detect, 1 enforce 6 lines, 2 enforce 2 lines
    std::array<std::int32_t, 2> Operation_Mode{};
    std::array<std::int32_t, 2> BaudRate{115200, 115200};
    std::array<std::int32_t, 2> ComPortNumber{-1, -1};
    std::int32_t AzimuthPortNumber = -1;
    std::array<std::int32_t, 3> PortOpen{};
    // The time each handshake-line wait may take, ms: 20 s on a six-wire line, 50 ms on a
    // two-wire one; set when the port is opened.
    std::array<std::int32_t, 3> HandshakeTimeOut{};
    std::atomic<std::int32_t> ComErrCount{0};
    std::atomic<std::int32_t> ComTOutCount{0};
    std::atomic<std::int32_t> ComCSErrCount{0};
    std::atomic<std::int32_t> ComByteCount{0};
    std::array<float, 2> Rec1_Stability{}, Rec2_Stability{};
    std::array<float, 2> Wind_Speed{}, Wind_Direction{}, Rel_Humidity{};
    std::array<float, 2> Pressure{1000.0f, 1000.0f};
    std::array<float, 2> Env_Temperature{}, Rec1_Temperature{}, Rec2_Temperature{};
    std::array<float, 2> Target_Temperature{}, Target2_Temperature{};
    float TargetAzimuth = 0;
    std::atomic<std::int32_t> Com_Error_Countdown{0};
    std::int32_t Temperature_Unit = 1;
    std::int32_t AutoViewer_Running = 0;  // 1 while the replay viewer runs
    std::atomic<std::int32_t> Slave_Connected{0};
    std::int32_t AzimuthBaudRate = 38400;
    std::unique_ptr<float[]> Scan_Buffer;
    std::unique_ptr<float[]> Scan_Buffer2;

    // ---- Instrument model (the table of the 19 models)
    std::array<std::int8_t, 2> Receiver_Mask{3, 0};
    std::array<std::string, 2> Model_Description, Rec1_Band_Label, Rec2_Band_Label;
    std::array<std::int32_t, 2> Rec1_Channels{}, Rec2_Channels{};
    float Rec1_Frequencies[2][20]{};
    float Rec2_Frequencies[2][20]{};
    std::array<std::int32_t, 2> Rec1_Present{}, Rec2_Present{};
    std::int32_t SkyTip_Capable[2][2]{};
    std::array<std::int32_t, 2> NoiseCal_Rec1{}, NoiseCal_Rec2{};
    std::array<std::int32_t, 2> Product_LWP{}, Product_IWV{}, Product_HPC{}, Product_TPC{}, Product_TPB{},
        Product_BLB{};
    std::array<std::int32_t, 2> Scan_Capable{}, SkyTip_Averaging{}, Ambient_Target{}, NoiseCal_Hidden{};
    std::array<std::int32_t, 2> IRR_Present{}, Met_Sensors{}, External_Elevation{}, Ambient_Temp_Entry{};
    std::array<std::int32_t, 2> Rec1_Axis_Low{}, Rec1_Axis_High{}, Rec2_Axis_Low{}, Rec2_Axis_High{};
    std::array<std::int32_t, 2> All_Axis_Low{}, All_Axis_High{};
    std::int32_t ATN_Axis_Low = 0, ATN_Axis_High = 0;
    float SkyTip_Corr_Default[2][2]{};
    float SkyTip_Chi2_Default[2][2]{};
    std::array<std::string, 20> Model_Name;
    std::array<std::int32_t, 20> Model_Rec1_Channels{}, Model_Rec2_Channels{};

    // ---- Radiometer configuration block
    std::array<std::int32_t, 2> Noise_Switching_1{}, Noise_Switching_2{}, Full_Dicke{};
    std::array<float, 2> Elevation_Resolution{0.6f, 0.6f};

    // ---- Configuration reply
    std::array<std::int32_t, 2> Calibration_State{}, IRR2_Fitted{}, IRR_Fitted{-1, -1}, IRR_Coupling{};
    std::array<std::int32_t, 2> RTC_Status{-1, -1}, Receiver_Status{};
    std::array<std::int32_t, 2> Radiometer_Time{};
    std::array<std::string, 2> Customer_Code;
    std::array<float, 2> Firmware_Version{5.0f, 5.0f};
    std::array<std::int32_t, 2> Firmware_SubVersion{};
    std::array<std::int32_t, 2> GPS_Status{-1, -1};
    std::array<std::int32_t, 2> Time_Sync_Time{}, GPS_Fix_Time{};
    std::array<float, 2> GPS_Longitude{}, GPS_Latitude{};
    std::array<std::int32_t, 2> Main_Controller_Status{2, 2}, Stepper_Status{2, 2}, IRR_Status{-1, -1};
    std::array<std::int32_t, 2> Cal_Stepper_Status{2, 2}, IRR_Stepper_Status{2, 2};
    std::array<std::int32_t, 2> Met_Station_Type{3, 3};
    std::array<std::int32_t, 2> Flash_Free{};
    std::array<float, 2> Elevation{}, IRR_Elevation{}, Azimuth{};
    std::array<std::int32_t, 2> IR_Channel_Count{1, 1};
    float IR_Wavelengths[2][3]{};
    std::int32_t Spectrum_Channels = 0;
    std::int32_t Spectrum_Split = 0;
    float Spectrum_Frequencies[255]{};
    std::int32_t Spectrum_Present = 0;
    std::int32_t SPC_Channel_Count = 0;
    float SPC_Frequencies[255]{};
    std::string Title_Suffix = " ";

    // ---- Connection results
    std::atomic<std::uint8_t> Slot_Connected[2]{{0}, {0}};
    std::atomic<std::uint8_t> CollectStarted{0};
    std::uint8_t Azimuth_Drive_Found = 0;
    std::int32_t Azimuth_Drive_Slot = -1;
    std::int32_t Measurement_Info = 0;
    float BRT_Frequencies[100]{};
    std::int32_t Channel_Order[100]{};
    std::int32_t BRT_Channel_Count = 0;
    // The combined channel list as the boundary-layer scan files and display use it.
    float BLB_Frequencies[100]{};
    std::int32_t BLB_Channels = 0;
    std::uint8_t TCP_Param_1 = 0, TCP_Param_2 = 0;
    std::uint8_t TCP_Config_Block[22]{};
    float TCP_Frequency_Shifts[7]{};

    // ---- Port scan and link settings
    std::array<std::int32_t, 4> PortStatus{};  // 0 absent, 1 data cable, 2 present without cable
    std::array<std::uint8_t, 2> SkipCableCheck{};
    std::int32_t SlaveEnabled = 0;
    std::int32_t AzimuthDriveEnabled = 0;
    // Station position in degrees (north and east positive) and the location name of the
    // azimuth adjustment.
    std::array<float, 2> Station_Latitude{43.3783f, 43.3783f};
    std::array<float, 2> Station_Longitude{-85.7319f, -85.7319f};
    std::string Location_Name;
    std::array<std::uint8_t, 2> TcpClientReady{};
    // The time source of the link's time-outs, waits and pauses.
    std::atomic<LinkClock*> Link_Clock{&Steady_Link_Clock()};

    // ---- Values of individual commands
    std::array<std::uint8_t, 2> Local_Azimuth_Status{};
    std::array<std::int32_t, 2> Azimuth_PosZ{}, Azimuth_PosN{}, Azimuth_VelZ{}, Azimuth_VelN{};
    float HK_Value = 0;
    float Rec1_Detector_Voltages[2][7]{};
    float Rec2_Detector_Voltages[2][7]{};
    std::array<float, 2> Elevation_Angle{};
    float AbsCal_LN_Temperature = 0, AbsCal_Target_Temperature = 0;
    std::int32_t AbsCal_Message_Code = 0;
    float AbsCal_Message_Value = 0;
    std::int32_t AbsCal_Message_Param = 0;

    // ---- Retrievals of the running measurement (written by the data-package and status
    //      readers, read by the level-2 threads)
    std::array<std::int32_t, 2> Sample_Time{};  // latest data package, seconds since 2001
    std::array<float, 2> IRT_Temperature{};     // infrared channels 1 and 2, degrees C
    std::array<std::string, 20> MeasRetrievalNames;
    std::int32_t MeasRetrievalCount = 0;
    std::atomic<std::uint8_t> RetrievalReloadRequest{0};
    std::array<std::uint8_t, 14> ProductMode{};  // per product of the definition; 3 = by retrieval
    std::uint8_t SPCRetrievalActive = 0;
    std::uint8_t RHPRetrievalLoaded = 0;
    std::uint8_t LWMRetrievalLoaded = 0;
    std::int32_t HumidityScanRetrieval = 0;
    std::int32_t HPCLevels[200]{};
    std::int32_t HPCLevelCount = 0;
    std::int32_t TPBLevels[200]{};
    std::int32_t TPBLevelCount = 0;
    // Profiles of the latest sample, written by the level-2 profile steps: the boundary-layer
    // temperature (K), the absolute (g/m3) and relative humidity (%) at the HPCLevels, and
    // whether RH_Profile holds a relative-humidity profile for it.
    float TPB_Profile[200]{};
    float HPC_Profile[200]{};
    float RH_Profile[200]{};
    std::uint8_t RHValid = 0;

    // ---- Measurement: what the data packages and the measurement-status block report, the
    //      batch, the satellites and the calibration results (written by the acquisition
    //      threads; single words and bytes read by the windows without a lock). Values the link
    //      already keeps are not repeated (nor the batch members): sample time Sample_Time, status
    //      Operation_Mode, trigger time Measurement_Info, receiver and met values, GPS state, angles,
    //      IRT_Temperature, ProductMode, MeasRetrievalNames and RetrievalReloadRequest.
    std::array<std::uint8_t, 2> Package_Busy{};
    std::atomic<std::uint8_t> A4_Request{0};
    std::atomic<std::uint8_t> Slave_Command{0};      // 1 move the slave's axes, 2 relay settings
    std::atomic<std::uint8_t> Pair_Meas_State{0};    // a Pair_State, 0 before the first pair run
    std::atomic<std::uint8_t> MS_Thread_Running{0};  // a master/slave measurement thread exists
    std::uint8_t Host_Azimuth_Active = 0;
    std::atomic<std::int32_t> Host_Request_Word{0};
    float Target_Elevation = 0;  // the azimuth target is TargetAzimuth
    std::uint8_t Integration_Request = 0;
    std::array<std::uint8_t, 2> Moving_Axes{};
    std::array<std::int16_t, 2> Int_Elev_Position{}, Ext_Elev_Position{}, IRR_Elev_Position{},
        Azimuth_Position{};
    std::int32_t Next_Activity_Time = 0;
    std::uint8_t Tracking_Files_Request = 0;
    std::string Sample_Time_Text;
    std::array<std::uint8_t, 2> Rain_Flag{};
    std::array<std::int32_t, 2> Azi_Drive_Timeout{}, Gain_Cal_Running{}, Noise_Cal_Running{}, SkyTip_State{},
        BL_Scan_Running{};
    std::atomic<std::uint8_t> Termination_Code{0};  // 123: the radiometer ended the measurement
    // Request words of the live products (display restart, new file period): all bits set by a
    // package that marks them; each product takes its own bit.
    std::atomic<std::int32_t> New_Meas_Flags{0}, New_File_Flags{0};
    std::uint8_t Level2_Reset_Request = 0;
    // 1 while the file periods of all products are being closed at once.
    std::atomic<std::uint8_t> StoringTemporaries{0};
    std::int32_t Meas_Duration = 0, Meas_Stop_Time = 0;
    std::string Meas_File_Stamp;
    // The master's package time of the package that opened the current file period, 0 while no
    // period is open: every product of the period is named after it, so that the files of one
    // period share one base name and find their partners by it.
    std::atomic<std::int32_t> Period_Start_Time{0};
    float BLB_Sample[2][2500]{};
    float BRT_Sample[2][100]{};  // n temperatures, then the sample's angle word bit for bit
    // The averaged brightness temperatures (n values, then the angle word of the last sample of
    // the interval) and spectrum that the level-2 thread delivers to BRTWin.
    float Avg_TB[100]{};
    float Avg_Spectrum[255]{};
    // The spectrum's attenuation (dB, one value per spectrum channel, then the angle word) that
    // the level-2 thread delivers to ATNWin with each attenuation sample.
    float Avg_Spectrum_Attenuation[256]{};
    // The delivered IWV (kg/m²) and LWP (g/m²) averages with their angle words, written by the
    // level-2 thread while the chart's idle gate is open (also read by the tracking table).
    float IWV_Value = 0, IWV_Angle = 0, LWP_Value = 0, LWP_Angle = 0;
    std::array<std::int32_t, 2> LV0_Time{};
    float Detector_Voltage[2][20]{};
    std::array<float, 2> LV0_Elevation{}, LV0_Azimuth{}, LV0_Ambient_Temp{};
    std::array<std::int32_t, 2> LV0_Digital_Flags{};
    std::array<std::uint8_t, 2> LV0_Contents{};
    float Channel_Gain[2][100]{}, System_Noise_Temp[2][100]{}, Noise_Diode_Temp[2][100]{};
    std::array<std::int32_t, 2> IRR_Count{};
    std::int32_t IRR_Angle_Word = 0;
    std::int32_t Map_Scan_Time = 0;
    float Map_Grid[6]{};
    std::uint8_t Map_Scan_End = 0;
    std::int16_t Map_Cell_Index = 0;
    std::int32_t Hovm_Scan_Time = 0;
    float Hovm_Grid[4]{};
    std::int16_t Hovm_Cell_Index = 0;
    // The samples of the finished sky-map scan and azimuth scan (the point counts above), one
    // block per shown product (IWV, LWP, infrared), filled by the master's level-2 thread.
    static constexpr int Scan_Buffer_Size = 10000;
    float Map_Buffer[Scan_Buffer_Size]{};
    float Hovm_Buffer[Scan_Buffer_Size]{};
    std::uint8_t TRK_State = 0;
    std::int32_t TRK_Satellite = 0;
    float TRK_Elevation = 0, TRK_Azimuth = 0;
    std::array<std::int32_t, 2> Sample_Contents{};
    // The measurement-status block.
    std::string Meas_Name_Text;
    std::int32_t Current_MDF_Index = -1;
    std::int32_t Meas_Options = 0, Time_Reference = 0, File_Backup = 0, Scan_Mode = 0;
    std::int32_t SkyTip_Angle_Count = 0;
    float SkyTip_Angles[256]{};
    std::int32_t Quality_Mode = -1, Interference_Removal = 0;
    std::int32_t Gain_Cal_Integration = 0, Gain_Cal_Period = 0, Noise_Cal_Period = 0, SkyTip_Period = 0;
    float SkyTip_Thresholds[4]{};
    std::int32_t SkyTip_Not_Daytime = 0;
    std::uint8_t Slave_Relay_Block[32]{};
    std::uint8_t Slave_Relay_B1 = 0, Slave_Relay_B2 = 0, Slave_Relay_B3 = 0, Slave_Relay_B4 = 0,
                 Slave_Relay_B5 = 0;
    std::int32_t Slave_Relay_I1 = 0, Slave_Relay_I2 = 0;
    std::uint8_t Tracking_Mode = 0, Track_All_Satellites = 1, Track_Use_RINEX = 0;
    std::int32_t Track_Satellite_No = 0;
    float Track_Min_Elevation = 0, Track_Azimuth_Min = 0, Track_Azimuth_Max = 359.99f;
    std::int32_t HPC_Angles_Flag = 0, TPB_Angles_Flag = 0;
    std::int32_t Profile_Angle_Count = 0;
    float Profile_Angles[40]{};
    std::uint8_t Level2_Ready_1 = 0, Level2_Ready_2 = 0, LPR_Active = 0, Spectrum_Active = 0;
    // The satellite list (GPS clock, satellite notices, tracking computation).
    static constexpr int MaxSatellites = 40;
    std::int32_t GPS_Sat_Count = 0;
    std::int32_t GPS_Sat_Number[MaxSatellites]{};
    float GPS_Sat_Elevation[MaxSatellites]{}, GPS_Sat_Azimuth[MaxSatellites]{};
    std::int32_t GPS_Sat_Valid = 0;
    std::int32_t Nav_Load_Time = 0;     // sample time of the last load of the navigation file; 0 never
    std::int32_t Nav_Record_Count = 0;  // valid records of FileStore's navigation table
    std::uint8_t GPS_Vectors_Requested = 0;
    float Manual_Elevation_Target = 0;
    // Calibration results of the latest gain, noise or sky-tipping calibration.
    float Cal_Gain[2][100]{}, Cal_Tsys[2][100]{};
    float SkyTip_Tn[2][100]{}, SkyTip_Alpha[2][100]{}, SkyTip_DeltaT[2][100]{};
    float SkyTip_Point_Values[2][20]{};
    std::int32_t SkyTip_Channel_Flags[2][14]{};
    float SkyTip_Curve1[2][100][30]{}, SkyTip_Curve2[2][100][30]{};
    float SkyTip_LinCor[2][100]{}, SkyTip_ChiQ[2][100]{};
    std::array<std::int32_t, 2> SkyTip_Rec1_Valid{}, SkyTip_Rec2_Valid{}, SkyTip_Points{};
    // The calibration stored on the radiometer ("L5") or its latest results ("L6").
    std::array<std::uint8_t, 2> Cal_Model_Code{};
    std::array<std::int32_t, 2> Rec1_Cal_Type{}, Rec2_Cal_Type{}, Rec1_Cal_Time{}, Rec2_Cal_Time{};
    std::array<float, 2> Rec1_Cal_Env_Temp{}, Rec2_Cal_Env_Temp{}, Rec1_Cal_Pressure{}, Rec2_Cal_Pressure{};
    std::array<float, 2> Rec1_Hot_Temp{}, Rec2_Hot_Temp{}, Rec1_Cold_Temp{}, Rec2_Cold_Temp{};
    std::uint8_t Cal_Rec1_Count = 0, Cal_Rec2_Count = 0;
    float Cal_Rec1_Frequencies[10]{}, Cal_Rec2_Frequencies[10]{};
    std::int32_t Cal_Channel_Valid[255]{};
    float Cal_Noise_Diode[2][100]{}, Cal_Alpha[2][100]{};
    // Detector parameters per channel in the program's channel order (for the level-0 file).
    float Alpha[100]{}, DeltaT[100]{};

    // ---- Batch of definitions to transfer: filled by the send dialog, read by the transfer of
    //      utility code 33; the definition-list query overwrites the count and the names.
    static constexpr int BatchCapacity = 100;
    std::int32_t Batch_Repetitions = 1;
    std::int32_t MDF_List_Count = 0;
    std::array<std::string, BatchCapacity> MDF_Path_List;    // every entry, in batch order
    std::array<std::string, BatchCapacity> Valid_MDF_Names;  // accepted entries, upper case
    // The batch (or single definition) on the radiometer: set by the definition-list query on
    // the utility thread and by the automatic processing to the file it sends, read by the
    // processing thread.
    Shared_Text Running_Batch_Name;

    // ---- Frame layer
    bool Send_Frame(int ms, const std::uint8_t* payload, int length);
    bool Receive_Frame(int ms, std::uint8_t* payload_out, int& length_out);
    bool Send_Frame_2Wire(int ms, const std::uint8_t* payload, int length);
    bool Receive_Frame_2Wire(int ms, std::uint8_t* payload_out, int& length_out);
    // Set by a two-wire frame sent whose last answer was read with nothing behind it: the
    // request for the reply that follows at once needs no purge. Taken by the next frame.
    std::array<bool, 3> Sent_Answer_Read_Clean{};
    // The link's time base: milliseconds counted around a day (0 .. 86,399,999) on the link clock.
    std::int32_t Get_Time_ms();
    // Whether more than timeout_ms have passed since start_ms (also across the turn of the day).
    bool Time_Out(std::int32_t start_ms, std::int32_t timeout_ms);
    // The same test at a given moment of the day.
    static bool Time_Out_At(std::int32_t now_ms, std::int32_t start_ms, std::int32_t timeout_ms);
    // Whether a wait on the port is over: its time-out has passed, or its device has vanished.
    bool Wait_Over(plat::SerialPort& port, std::int32_t start_ms, std::int32_t timeout_ms);
    // The same before the first wait for an answer, asking the port only what it knows already:
    // the wait itself ends at once for a device that has vanished.
    bool Wait_Over_Before_Answer(plat::SerialPort& port, std::int32_t start_ms, std::int32_t timeout_ms);
    // Milliseconds until Time_Out(start_ms, timeout_ms) holds (0 when it does).
    std::int32_t Time_Left(std::int32_t start_ms, std::int32_t timeout_ms);
    // Let the port wait, until the time-out counted from start_ms has passed at most, for input
    // (bytes or an error flag) or for room in its output queue.
    void Wait_For_Input(plat::SerialPort& port, std::int32_t start_ms, std::int32_t timeout_ms);
    void Wait_For_Output_Room(plat::SerialPort& port, std::int32_t start_ms, std::int32_t timeout_ms);
    // The first wait for an answer, made the moment its time-out starts: the whole time-out is
    // left, so that neither the test for it nor the time left needs the clock once more. A port
    // that knows its device has vanished is not waited on.
    void Await_First_Input(plat::SerialPort& port, std::int32_t timeout_ms);
    // Waits up to budget_ms for the modem-status lines of slot ms to satisfy done; a budget of 0
    // never succeeds. lines_out, when given, receives the lines that did.
    bool Wait_For_Lines(int ms, std::int32_t budget_ms, const std::function<bool(std::uint32_t)>& done,
                        std::uint32_t* lines_out = nullptr);
    // Waits up to budget_ms for one modem-status line (plat::modem bit) of slot ms to be on or off.
    bool Wait_For_Line(int ms, std::uint32_t line, bool on, std::int32_t budget_ms);
    // A pause on the link clock.
    void Link_Pause(int pause_ms);

    // ---- Ports and lines (slot 2 is the port being probed)
    void Set_RTS(int ms, int on);
    void Set_DTR(int ms, int on);
    void Purge_Port(int ms);
    int Get_CTS(int ms);
    int Get_DSR(int ms);
    int Get_RI(int ms);
    void Write_Byte(int ms, std::uint8_t byte);
    // Closes the radiometers' serial ports (Close_Ports also the azimuth drive's).
    void Close_Radiometer_Ports();
    void Close_Ports();
    int Test_6Wire_Lines(int ms, int& baud_out);
    void Open_Azimuth_Drive_Port(int port_number, int baud);
    void Set_Azimuth_Drive_Baud_Rate(int baud);

    // ---- A vanished serial device (an adapter pulled out, the far end of a pseudo-terminal
    //      closed): its port is closed and opened again by its path at the communication-error
    //      window's pace, and the radiometers are connected again once every lost port is back.
    //      Main thread.
    std::atomic<std::uint8_t> Port_Lost[2]{{0}, {0}};
    std::array<plat::SerialSettings, 2> Lost_Port_Settings{};
    // Whether the device behind the slot's open port has vanished.
    bool Port_Gone(int ms);
    // Closes the slot's port and marks it lost (keeping its settings for the reopening); false
    // when an exchange still holds the port (the next try will take it).
    bool Close_Lost_Port(int ms);
    // Closes every port whose device has vanished; true while any port is lost.
    bool Close_Gone_Ports();
    // Opens the lost ports again by their paths, with their settings; true when none is lost
    // any more.
    bool Reopen_Lost_Ports();
    // Connects the radiometers on their ports again, without a port scan, followed by the
    // connection results (which join a measurement the master runs).
    void Start_Reconnection();
    // Starts the connection-results thread for the connection threads about to start.
    void Start_Collect_Results();

    // ---- Utility ring and link helpers
    void Post_Utility_Command(std::uint8_t code, int ms);
    void Start_Rad_Connect(int ms);
    void Start_Establish_COMs();
    void Azimuth_Reference_Run(int ms);
    void Azimuth_Go_To(int ms, float azimuth);
    void Azimuth_Reset(int ms);
    void Azimuth_Get_Status(int ms);
    void Show_Met_Values(int ms);
    void Show_Receiver_Temperatures(int ms);

    // ---- Model table
    // The receivers' band names of the slot's model, in the words of the text table now.
    void Take_Band_Labels(int ms);
    void Set_Radiometer_Type(int ms);
    // The model names and channel counts of the model table, known before any radiometer is
    // connected (files name their instruments by code).
    void Fill_Model_Table();
    // Whether a model code (1..19) has the second, external elevation drive.
    static bool Model_Has_External_Elevation(int code);

    // ---- Radiometer configuration block
    int send_radiometer_configuration(int ms);
    void Show_Radiometer_Configuration(int ms, const std::uint8_t* block, const float* shifts);

    // The time-setting payload: "C6" and the link clock's UTC time (year - 2000, month, day,
    // hour, minute, second), read at the call. Built with the slot's line taken: an exchange
    // ahead of it may hold the line for a whole time-out, and the time would go out that old.
    std::array<std::uint8_t, 8> Time_Setting_Payload();

    // ---- Command methods
    bool Start_Local_Azimuth_Movement(int ms, float azimuth);
    bool Get_Local_Azimuth_Status(int ms);
    bool Reset_Local_Azimuth(int ms);
    bool LocaL_Azimuth_Reference_Run(int ms);
    bool Enable_Disable_Local_Azimuth(int ms, int enable);
    bool Diagnostics_Monitoring(int ms);
    bool Diagnostics_Monitoring_No_Chan(int ms);
    bool start_Channel12_Volts(int ms);
    bool stop_Channel12_Volts(int ms);
    bool set_ND(int ms, int receiver, int state);
    bool send_Dicke_U1(int ms);
    bool send_Dicke_U2(int ms);
    bool reload_sensor_calibration(int ms);
    bool get_sensor_calibration(int ms);
    bool send_sensor_calibration(int ms);
    bool get_sensor_voltages(int ms);
    bool send_radiometer_frequ_shifts(int ms);
    bool Send_Customer_Code(int ms);
    bool send_arbitrary_time(int ms);
    bool get_GPS_time(int ms);
    bool get_GPS_Position(int ms);
    bool Start_Beam_Elevation_Movement(int ms, float elevation);
    bool Reset_Int_Elevation_Axis(int ms);
    bool Create_Elevation_Test_File(int ms);
    bool Set_IRR_Coupling(int ms, int on);
    bool HK(int ms, std::uint8_t sensor, std::uint8_t parameter);
    bool set_Heater(int ms, int state);
    bool set_Recovery(int ms);
    bool Clear_Recovery(int ms);
    bool get_Recovery(int ms);
    bool set_File_Dumping(int ms);
    bool clear_File_Dumping(int ms);
    bool Start_AC(int ms);
    bool Get_Spooler_Count(int ms);
    bool Send_Continue(int ms);
    bool Send_Cancel(int ms);

    // ---- Helpers of the command families
    void Local_Azimuth_Go_To(int ms, float azimuth);
    void Dispatch_HK_Value(std::uint8_t sensor);
    static void Wind_Direction_Text(float degrees, std::string& text);
    void Start_Acquisition_Threads();
    // Starts the master/slave measurement thread unless one runs (pair mode).
    void Start_Master_Slave_Measurement();

    // One exchange of the instrument's file commands: the two letters and their parameters, and
    // with replyMin >= 0 a reply that must hold replyMin to replyMax bytes. A line that fails
    // (no frame out, no sound frame back) is reported as routine() and suspends the link; a sound
    // reply of another length is the far side's fault, not the line's: it fails the exchange
    // alone. Nothing is sent while the link is down or suspended. The caller may hold
    // csSerial[ms] around several exchanges.
    enum class File_Reply : std::uint8_t { Ok, Held, Line_Failed, Wrong_Length };
    File_Reply File_Exchange(int ms, const char* letters, const std::vector<std::uint8_t>& params,
                             int replyMin, int replyMax, std::vector<std::uint8_t>* reply,
                             const char* routine);
    // Whether file commands go out now (connected, no suspension running).
    bool File_Line_Usable() const { return Connected != 0 && Com_Error_Countdown == 0; }

    // Asks for the communication-error window for a failed routine ("Name" shows as "Name()"),
    // from any thread; the link is suspended from this moment.
    void Report_Comm_Error(const std::string& routine);

    // ---- Data the windows kept before: each window keeps a reference of the same name
    // (the port scan and the connection)
    // Per slot: the transfer window has read the radiometer's file list (cleared at each
    // connection).
    std::array<std::int32_t, 2> Transfer_Directory_Loaded{};

    // (the radiometer commands)
    // The sensor calibration as the radiometer last sent it, and the copy the diagnostics editor
    // changes; the commands read and write them where the window's own copies were.
    SensorCalibration Sensor_Calibration_Received[2];
    SensorCalibration Sensor_Calibration_Editor[2];
    // The diagnostics' settings the commands send or fill: the calibration point of the sensor
    // readings (1 or 2), the time to set, the GPS time read, the Dicke settings of the two
    // receivers and the recovery state of each radiometer.
    std::uint8_t Calibration_Point = 1;
    std::uint8_t Set_Date_Time[6]{};
    std::uint8_t GPS_Date_Time[6]{};
    std::int32_t Dicke_Setting[2][2]{};
    std::int32_t Recovery_State[2]{};
    // The controls' values a command sends, filled when it runs.
    Diag_Parameters Diag_Params[2];
    AbsCal_Parameters AbsCal_Params;
    // The absolute calibration's progress text from the radiometer (code 1).
    char AbsCal_Message_Text[201]{};

    // (the data-package, positioning and slave threads)
    // The file markers of the sky-map and azimuth scans (the 2D maps), reset for a new run.
    std::array<std::int32_t, 2> Scan_Markers{-1, -1};
    // Set by the latest sky-map and azimuth-scan blocks: map n (0 IWV, 1 LWP, 2 infrared) has a new
    // sample, azimuth diagram n has a new sample.
    std::array<std::int32_t, 3> Map_Has_Sample{}, Azimuth_Diagram_Sample{};
    // Set by the level-2 thread before it hands a finished sky-map scan (azimuth scan) over.
    std::int32_t Scan_Ready = 0, Hovm_Ready = 0;

    // (the utility thread)
    // Set while the instrument measures the spectrum channel set itself (the spectrum chart then
    // shows the measured spectrum; the calibration log and level 2 take the spectrum channels).
    std::uint8_t Spectrum_Available = 0;
    // The Sun's position last computed by the utility thread, which writes it from its own thread
    // (the azimuth adjustment's scan reads it).
    std::atomic<float> Sun_Elevation{0.0f}, Sun_Azimuth{0.0f};
    // The batch the send dialog has checked, for the transfer of utility code 33: the file chosen
    // (the batch name comes from it), per batch entry 1 passed and 0 rejected, and the count of
    // accepted entries.
    std::string Batch_Current_File;
    std::array<std::int32_t, 200> Batch_Entry_State{};
    std::int32_t Batch_Valid_Count = 0;

  private:
    bool Send_Frame_6Wire(int ms, const std::uint8_t* payload, int length);
    bool Receive_Frame_6Wire(int ms, std::uint8_t* payload_out, int& length_out);
    // One command exchange; see Radiometer.cpp.
    struct Exchange;
    bool Run_Command(int ms, int command, const std::vector<std::uint8_t>& params, const Exchange& how);
};

extern Radiometer RAD;
