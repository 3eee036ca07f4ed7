// The thread of the external azimuth drive on a host COM port: finds the drive's controller and
// its baud rate, initialises and homes it, reads its status, scaling and position, drives it to
// target azimuths and reports each reached azimuth to the radiometer ("O1"). Requests arrive as
// one code in RAD.HostAzimuthRequest with RAD.hHostAzimuth set: 1 initialise, 2 reset,
// 3 reference run, 4 go to RAD.TargetAzimuth, 5 read the status, 6 find and initialise, 7 read
// the position. Every wait on the controller ends after its time-out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Thread.h"

// The steps of the search for the drive that its port view shows (Bits; Numbers[0] the baud rate
// tried or found, the index the port).
enum class Host_Azimuth_Search : std::int32_t { Trying, Found, Not_Found };

class THostAzimuth : public plat::Thread {
  public:
    explicit THostAzimuth(bool createSuspended);
    void WakeForTerminate() override;

    // The value of a reply: its last eight characters read as upper-case hexadecimal digits
    // (any other character counts as 0), a 32-bit two's complement number.
    static std::int32_t Hex_Value(const std::string& reply);
    // Degrees from counts (reduced by 360 once at 360 or more) and counts from degrees.
    static float Degrees(std::int32_t counts, float countsPerDegree);
    static std::int32_t Counts(float degrees, float countsPerDegree);
    // The speed step for a distance in degrees: 2, 3, 5 or 20.
    static int Speed_Step(float distance);

    std::int32_t Drive_Status = 0;
    float Counts_Per_Degree = 6553.6f;
    float Velocity_Factor = 24576.0f;
    bool Scaling_Unread = true;

  protected:
    void Execute() override;

  private:
    // One command line and its reply (which replaces the line); false when no reply came.
    bool Exchange(std::string& line);
    bool Write_Register(const char* reg, std::uint32_t value);
    // A register's value; nothing when the controller did not answer.
    std::optional<std::int32_t> Read_Register(const char* reg, std::size_t skip = 0);
    bool Find_Baud_Rate();
    void Connect_Drive();
    void Init_Drive();
    void Reset_Drive();
    void Reference_Run();
    void Go_To(float target);
    void Read_Status(bool show);
    float Read_Position(bool show);
    void Read_Scaling();
    bool Is_Referenced();
    void Report_Azimuth(float degrees);
    void Pause(int ms);
    std::int64_t Now_ms();
    int Slot() const;
    bool Quiet() const;  // the request is 6: only the connection window shows progress
    std::uint8_t request_ = 0;
    // A line went out whose reply was not taken (it timed out or was spoilt): that reply may
    // still come, and the next line waits for the drive to fall silent first.
    bool replyOutstanding_ = false;
    float position_[2]{};
};
