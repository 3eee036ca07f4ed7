// The scan of the azimuth adjustment window: the radiometer sweeps its azimuth positioner across
// the Sun at the Sun's elevation while one channel's signal is recorded at every step; the step
// with the strongest signal gives the positioner azimuth that really points at the Sun, and the
// misalignment is the Sun's true azimuth there minus that positioner azimuth.
//
// Over the serial link the instrument runs the sweep itself ("O2"); the thread collects the
// samples ("O3"), the Sun's true azimuth of every step ("O4") and, when cancelled, lets the
// instrument leave its scan loop ("O6"). Over TCP/IP the host moves the positioner step by step
// (codes 37 and 52, read back with 51 and 50 until it has arrived) and takes each step's sample
// itself (code 118); a positioner that does not arrive ends the scan. One thread per scan; it frees itself
// when done and touches the window only through the main thread, except its cancel flag.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Thread.h"

class AziAdjustScan : public plat::Thread {
  public:
    static constexpr int MaxSteps = 200;
    static constexpr int MaxChannels = 10;  // per receiver
    // How long one step may go without the instrument reporting its sample.
    static constexpr int SampleWaitMs = 30000;

    AziAdjustScan(bool create_suspended, int slot, float span, int steps);

    // The misalignment (degrees) of a finished scan: the Sun's true azimuth at the peak step minus
    // the positioner azimuth there. None when no sample exceeds 0 (no peak); of equal maxima the
    // first one is the peak.
    static std::optional<float> Find_Misalignment(int n, const float* samples, const float* real_azimuth,
                                                  float span);

    std::string Routine_Text;
    bool Sample_Valid = false;
    std::int32_t Scan_MS = 0;
    std::int32_t Steps = 0;
    std::int32_t Channel_Index = -1;
    std::int32_t Step_Index = 0;
    float Span = 0.0f;
    float Pos_Elevation = 0.0f, Pos_Azimuth = 0.0f;
    float Rec1_Values[MaxChannels]{}, Rec2_Values[MaxChannels]{};
    const float* Channel_Values = nullptr;
    float Samples[MaxSteps]{};
    float Real_Azimuth[MaxSteps]{};
    float Misalignment = 0.0f;
    float Target_Azimuth = 0.0f, Target_Elevation = 0.0f;

  protected:
    void Execute() override;

  private:
    // Picks the channel of the window's "Receiver:" item; false when the radiometer has none of
    // that frequency.
    bool Select_Channel();
    // ---- Serial steps; each holds the slot's serial lock and does nothing while the link is
    // suspended after an error.
    bool Start_Scan();
    // True while the instrument has no new sample ready.
    bool Wait_For_HandShake();
    bool Get_Real_Azimuth_Array();
    void Exit_Scan_Loop();
    // One exchange of a command with the instrument; the reply (if wanted) in reply.
    bool Exchange(const std::vector<std::uint8_t>& command, std::vector<std::uint8_t>* reply);
    // The serial sweep; false when it ended without a result (cancelled or stalled).
    bool Serial_Sweep();
    // ---- TCP steps
    // The sweep driven from the host; false when it ended without a result.
    bool Tcp_Sweep();
    // Moves to Target_Azimuth and Target_Elevation; false when the positioner did not report
    // its arrival within the positioner time-out.
    bool Go_To_Position();
    // Reads the elevation (51) and azimuth (50) state and shows it.
    void Read_Back_Position();
    // One sample of every channel (118) into Rec1_Values and Rec2_Values; false when the reply
    // was short or the radiometer's channels do not fit its table.
    bool Get_Channel_Values();

    // ---- Main-thread callbacks
    void Show_Position();
    void Show_Communication_Error();
    void Plot_Sample();
    void Show_Scan_Cancelled();
    void Scan_Finished();
    static void Notice(const std::string& text);
};
