// The scheme the live profile handlers share. A handler has no thread of its own: the level-2
// step of its product hands it the newest profile, calls Handle_Files on the level-2 thread and
// then the handler's display step on the main thread. Handle_Files keeps the product's file
// period (the growing ".TMP" file, appended in batches from a pending buffer and completed into
// a dated data file when the instrument starts a new file), tests the sample, and accumulates a
// running mean of the profiles for the current-sample (CS) file written at the end of each
// interval. What differs between the products is a table entry (Profile_Kind) and the member
// steps a handler overrides (a second product such as the composite profile, hand-overs to other
// live objects).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "files/ProductFiles.h"
#include "platform/Sync.h"
#include "products/common/BatchAge.h"
#include "products/common/CurrentSampleFile.h"
#include "products/common/ZeroedArray.h"

class Files;

namespace profile {
constexpr int Max_Levels = 100;      // levels of a retrieved profile
constexpr int Pending_Levels = 101;  // level rows of the pending buffer
constexpr int Room = 200;            // the profile arrays (a composite has up to 200 levels)
constexpr int CS_Capacity = 200;     // samples of one CS file
constexpr int Shift_Capacity = 200;  // slots of the running mean
}  // namespace profile

// What one profile product is.
struct Profile_Kind {
    const char* Product;        // "TPC"
    const char* Extension;      // ".TPC"
    int Tmp_Type;               // index of the temporary file (TMP_TPC)
    std::int32_t Product_Bit;   // bit of RAD's new-file and display-restart words
    std::int32_t File_Code;     // code of the data file, also of the CS file
    int Pending_Slots;          // P: samples the pending buffer holds
    int Append_At;              // pending samples that make one append
    int Shift_Slots;            // longest running mean
    float Value_Limit;          // a level above this rejects the sample
    bool Clamp_Negative;        // a level below 0 becomes 0 (else it rejects the sample)
    const char* Files_Context;  // "TPCWindow --> TPCWindow::Handle_Files"
    const char* CS_Context;     // "TPCWindow --> TPCWindow::CS_write"
    void (Files::*Store)(std::int32_t*, const Profile_Samples&);
};

class Profile_Handler {
  public:
    explicit Profile_Handler(const Profile_Kind& kind);
    virtual ~Profile_Handler();
    Profile_Handler(const Profile_Handler&) = delete;
    Profile_Handler& operator=(const Profile_Handler&) = delete;

    const Profile_Kind& Kind;

    // ---- The sample handed over by the level-2 step
    std::int32_t SampleTime = 0;            // seconds since 2001
    std::uint8_t SampleFlags = 0;           // bit 0 rain, bits 1-2 quality class, bits 3-4 its reason
    std::int32_t Levels = 0;                // 1 .. 100
    std::int32_t Heights[profile::Room]{};  // m above the instrument
    float Profile[profile::Room]{};         // the product's unit
    std::int32_t RetrievalType = 0;         // 0 linear, 1 quadratic regression, 2 neural network
    std::uint8_t SampleValid = 0;           // the latest sample passed the test

    // ---- File period
    std::string FileStem;
    std::int32_t FileCount = -1;     // index of the last sample stored in the period
    std::int32_t PendingCount = -1;  // index of the last filled pending slot
    live::Batch_Age Staged_Age;      // of the pending samples
    std::uint8_t File_Name_Set = 0;  // the period's final names are set
    live::Zeroed_Array<std::int32_t> PendingTime;
    live::Zeroed_Array<std::uint8_t> PendingFlags;
    live::Zeroed_Array<float> PendingProfiles;  // level x P + slot

    // ---- Current-sample files
    std::int32_t CSEnabled = 1;         // the product's entry of the CS product list
    std::int32_t CSInterval = 10;       // minutes, as chosen
    std::int32_t CSIntervalInUse = 10;  // minutes, in use since the settings were applied
    std::int32_t CSAveraging = 0;       // N of the running mean ("Shifting Average")
    std::int32_t ShiftPos = 0, ShiftFirstRound = 1;
    float ShiftSum[profile::Room]{};
    live::Zeroed_Array<float> ShiftRing;  // level x Shift_Capacity + slot
    std::int32_t CSTimes[profile::CS_Capacity]{};
    std::uint8_t CSFlags[profile::CS_Capacity]{};
    live::Zeroed_Array<float> CSProfiles;  // level x CS_Capacity + sample
    std::int32_t CSCount = 0;
    std::int32_t CSNext = 0;  // end of the current CS interval, seconds since 2001; 0 not set

    // A display restart taken from RAD with the sample, for the display step.
    std::uint8_t Display_Reset = 0;
    // Samples the test refused, and samples a full CS buffer could not take.
    std::atomic<std::int32_t> Samples_Rejected{0};
    std::atomic<std::int32_t> CS_Dropped{0};
    // Serialises the file period between the level-2 thread and the routine that closes the
    // periods of all products.
    plat::CriticalSection Period_Lock;

    // ---- Steps
    // The file step of one sample (level-2 thread).
    void Handle_Files();
    // The sample test: the time in range, each level tested against the kind's limits. A member
    // with a second profile per sample tests that as well.
    virtual bool check_Sample();
    // Running mean of the first Levels values of in (the mean of the samples so far until N have
    // come). A length of 0 or above the ring passes each profile through. A member with a second
    // profile per sample advances its mean with the same position.
    virtual void shift_Average(const float* in, float* out);
    // Writes the CS file(s) of the buffered samples under the dated name.
    void CS_write(const std::string& datedName);
    // Restarts the running mean and the CS accumulation (measurement launch, replay start).
    void reset_file_counters();
    // Completes the open file period (end of a measurement).
    void Close_File_Period();
    // Forgets the period without storing (the status block, after the periods were closed).
    void New_File_Period();
    // Appends the pending samples once the first of them has waited the batch age limit (the
    // main window's clock).
    void Store_Aged_Batch();

  protected:
    // ---- Member steps
    // Names the member's own file of the period (Period_Final_Name of the period's name; empty:
    // the period has no name).
    virtual void Name_Second_Product(const std::string& /*period_name*/) {}
    virtual void Close_Second_Product() {}
    virtual void Member_Hand_Overs() {}
    virtual void Buffer_Second_CS(const float*, int) {}
    // False when the second CS file could not be written (the samples then stay buffered).
    virtual bool Write_Second_CS(const std::string&) { return true; }
    // Adds a member's own block to the CS file's bytes (writtenLevels: the levels each record has).
    virtual void Extend_CS_File(cs_file::Bytes&, std::int32_t /*writtenLevels*/) const {}

    // The CS file bytes of buffered values (level x CS_Capacity + sample) at these heights.
    cs_file::Bytes Build_CS_File(std::int32_t levels, const std::int32_t* heights, std::int32_t offset,
                                 const float* values) const;
    // Levels at or below "Max. Alt." (heights + offset): 1 + the highest such index, 2 when none.
    static std::int32_t Written_Levels(std::int32_t levels, const std::int32_t* heights, std::int32_t offset);

  private:
    void Begin_File_Period();
    void Close_Period_Locked();
    void Append_Pending();
    void Store_Pending_Sample();
    void Accumulate_CS();
};
