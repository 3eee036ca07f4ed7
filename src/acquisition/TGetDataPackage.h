// The data-package thread of a radiometer slot: each time it is woken it asks the radiometer for
// its next data package ("A2", the master "A4" until the status block after a launch arrived),
// stores every field in RAD and the live chart objects, reads the results of a calibration that
// has just ended, shows the package on the main window and hands the sample to level 2.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/Thread.h"

class PayloadReader;

class TGetDataPackage : public plat::Thread {
  public:
    TGetDataPackage(bool createSuspended, int slot);
    void WakeForTerminate() override;

    // What one package turned out to be.
    enum class Package_Kind {
        Failed,        // the exchange failed, or the reply is shorter than its flags announce
        Request_Word,  // the master requests a pair-mode step
        Positions,     // axes are moving
        Activity,      // a next-activity time or a satellite notice
        Status_Block,  // the measurement-status block
        Sample,        // one sample
    };

    // The measurement pulse on the main thread: wakes the slot's thread for its next cycle
    // unless one is under way.
    static void Pulse(int ms);
    // One data-package cycle.
    void get_complete_data_package();
    // The reply to TCP code 116 (its body after the code byte is the serial package), handled
    // as the serial cycle handles its reply; called on the slot's TCP client thread. The replay
    // hands its packages on the same way; its `amend` runs once a sample's blocks are parsed,
    // before the sample is handed on to level 2, so that it can put back the stored values that
    // the package's steps rounded.
    void Handle_Tcp_Package(const std::uint8_t* body, int length, const std::function<void()>& amend = {});
    // Parses the reply in Rx_Payload (length bytes) into RAD and the live objects; for a sample
    // with a nonzero contents mask it waits for the level-2 gate first. Sets Blocks_Parsed.
    // A status block or a sample whose layout (as its own flags and counts and the slot's
    // channels and scan angles give it) does not end where the reply ends is refused whole:
    // nothing of it is stored, it counts in Packages_Refused and fails as a short one does.
    Package_Kind Parse_Package(int length);
    // Reads the measurement-status block at the reader's position; false when the block is
    // shorter than its fields or a count exceeds its table.
    bool Parse_Measurement_Status(PayloadReader& r);

    // Results of a calibration that ended with this sample ("C3", "C4", "C5").
    bool Get_Gain_Cal_Data();
    bool Get_Noise_Cal_Data();
    bool Get_SkyTip_Cal_Data();
    // The edge tests after a full sample.
    void Read_Ended_Calibrations();

    // The package's views, raised on the main thread (inside synchronised calls). The views of
    // the positions, the activity, the measurement status and the sample read this thread, which
    // waits for them, through RAD.GetDataPackage of the slot.
    void Show_Request_Idle();
    // The request lamp of slot ms (the view's index ms * 2 + busy); queued without waiting, it
    // holds no reference to the thread.
    static void Show_Request_Lamp(int ms, bool busy);
    void Show_Package_Error();
    void Show_Positions();
    // The activity panel; a request for the tracking files that came with the package is then
    // handed to the utility thread.
    void Show_Activity();
    void Show_Measurement_Status();
    void Show_Data_Package();
    // Once a new measurement file has been shown (with the master's package that announced it),
    // each live product takes its own bit when it begins the new file; the bits of products that
    // take none are cleared, so that the next package is not read as carrying the file
    // information again.
    void Keep_New_File_Marks_Of_Live_Products();
    // Before the sample's view, which shows it.
    void Take_Station_Position();

    std::uint8_t Receiver_Data_Fresh = 0;
    std::uint8_t Met_Data_Fresh = 0;
    std::uint8_t New_File_Info = 0;
    std::uint8_t Status_Block_Flag = 0;
    std::uint8_t Cal_Times_Flags = 0;
    std::uint8_t Message_Kind = 0;
    std::int32_t Last_Gain_Cal = 0, Next_Gain_Cal = 0, Last_Noise_Cal = 0, Next_Noise_Cal = 0,
                 Last_SkyTip_Cal = 0, Next_SkyTip_Cal = 0;
    std::int32_t Meas_Start_Time = 0;
    std::int32_t Prev_Gain_Cal_Running = 0, Prev_Noise_Cal_Running = 0, Prev_SkyTip_State = 0;
    std::int32_t Repetition_No = 0;
    std::int32_t Track_Period = 0;
    std::int32_t Contents_Mask = 0;
    // The contents word of the last sample handed to the level-2 thread (which clears the bits
    // of RAD.Sample_Contents as it consumes them).
    std::atomic<std::int32_t> Handed_Contents{0};
    std::uint8_t Rx_Payload[10000]{};
    std::int32_t ms;
    const std::int32_t& Slot = ms;  // the slot, as the start-up code names it
    // Kept by the displays: the activity panel shows tracking, and the tracking panel was used.
    std::uint8_t Tracking_Shown = 0;
    std::uint8_t Tracking_Panel_Used = 0;
    // The latest sample had at least one data block (level 2 was woken for it).
    bool Blocks_Parsed = false;
    // Packages refused because their layout did not fit the bytes received.
    std::atomic<std::int32_t> Packages_Refused{0};
    // Whether the package's file information follows its markers, as its walk found.
    bool File_Info_Follows = false;
    // The last sample handed to the main thread has been shown (and the cycle ended there).
    std::atomic<bool> Sample_Shown{true};

  protected:
    void Execute() override;

  private:
    // The package's sections in order; with a walking reader nothing is stored or waited for.
    Package_Kind Read_Package(PayloadReader& r);
    bool Parse_Request_Word(PayloadReader& r, bool& ends);
    bool Parse_Positions(PayloadReader& r, bool& ends);
    bool Parse_Activity(PayloadReader& r, bool& ends);
    // mask: the sample's contents mask as read.
    bool Parse_Sample_Header(PayloadReader& r, std::int32_t& mask);
    bool Parse_New_Measurement(PayloadReader& r);
    bool Parse_Blocks(PayloadReader& r, std::int32_t mask);
    // One calibration read: sends the letters, parses the reply with the parser under the lock.
    bool Calibration_Request(const char* letters, std::uint8_t tcpCode, bool (TGetDataPackage::*parse)(int));
    bool Parse_Gain_Reply(int length);
    bool Parse_Noise_Reply(int length);
    bool Parse_SkyTip_Reply(int length);
    void Set_Package_Ready();
    // Shows the sample on the main thread and then hands it on and ends the cycle there.
    void Hand_Over_Sample();
    // Returns once the previous sample's hand-over has run on the main thread. A wake that came
    // while that sample waited there (a second pulse before the cycle marked itself busy) must
    // not start the next cycle before it: the next sample would be parsed over the one level 2
    // has not been given yet, which is then lost and the newer one handed on twice, and the
    // late hand-over would mark the running cycle idle.
    void Wait_For_Hand_Over();
    void Begin_Package();
    void Finish_Package(Package_Kind kind);
};
