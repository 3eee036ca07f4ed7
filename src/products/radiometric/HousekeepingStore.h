// What the master's and the slave's live housekeeping objects share: the sample as the level-2
// thread hands it over, the live display scheme's request byte, wake event and idle gate, and the
// staging of the growing housekeeping file (HKD.TMP or SLHKD.TMP) with its file period.
//
// A file's header carries one content word, which decides the length of every record in it: a
// sample whose column groups differ from those of the records already in the period therefore
// closes the period and opens a new one, instead of writing records of two lengths into one file.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Sync.h"
#include "products/common/BatchAge.h"
#include "products/common/LiveSampleFields.h"
#include "products/common/ZeroedArray.h"

namespace hkd {
constexpr int Batch = 30;                     // records appended to a ".TMP" file at once
constexpr int History_Size = 50000;           // samples of the history ring
constexpr int CS_Capacity = 4000;             // samples of one current-sample interval
constexpr std::int32_t Column_Groups = 0x3F;  // GPS, temperatures, stabilities, flash, quality, status

// Request bits of DispFlags.
constexpr std::uint8_t Request_Redraw = 0x01;
constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::uint8_t Request_Relayout = 0x04;

// Bits of RAD's contents, new-file and display-restart words.
constexpr std::int32_t Product_Bit = 0x08;
constexpr std::int32_t Slave_Product_Bit = 0x10000;
constexpr std::int32_t LV0_Product_Bit = 0x8000;
// The bits that the housekeeping objects take from the new-file word themselves.
constexpr std::int32_t Live_Product_Bits = Product_Bit | Slave_Product_Bit | LV0_Product_Bit;

// Requests taken with a delivered sample.
constexpr std::uint8_t Take_New_File = 0x01, Take_Restart = 0x02;
}  // namespace hkd

// One housekeeping sample as the display thread stores it.
struct HKD_Values {
    std::int32_t Time = 0;
    std::int32_t Alarm = 0;    // the package's alarm byte
    std::int32_t Columns = 0;  // groups in the low byte, the instrument model code in the second
    float Longitude = 0, Latitude = 0;
    std::array<float, 4> Temps{};  // ambient target 1, ambient target 2, receiver 1, receiver 2 (K)
    std::array<float, 2> Stab{};   // receiver 1 and 2 temperature stability (K)
    std::int32_t FlashFree = 0;    // kB
    std::int32_t QualFlags = 0, StatFlags = 0;

    // The raw fields the data-package parser wrote.
    static HKD_Values From(const Housekeeping_Sample& s);
    // The plausibility test: time within 200,000,000 .. 2,000,000,000 s, alarm 0 or 1, the
    // temperatures (when carried) within -10 .. 2,000 K and the stabilities within -1 .. 2,000 K.
    bool Valid() const;
};

namespace hkd {
// One set of housekeeping columns, a history's or a current-sample collection's; a group of
// several values is that many blocks of `Stride` slots.
struct Column_Arrays {
    std::int32_t* Time;
    std::uint8_t* Alarm;
    float *GPS, *Temps, *Stab;
    std::int32_t *Flash, *QualFlags, *StatFlags;
    std::size_t Stride;
};
// Writes the sample into slot i; the groups it does not carry keep what the slot held.
void Put_Sample(const Column_Arrays& a, std::size_t i, const HKD_Values& v);

}  // namespace hkd

class Housekeeping_Store : public Housekeeping_Sample {
  public:
    // tmp_type: the temporary file (TMP_HKD or TMP_SLHKD); extension: its final one.
    Housekeeping_Store(int tmp_type, const char* extension);
    Housekeeping_Store(const Housekeeping_Store&) = delete;
    Housekeeping_Store& operator=(const Housekeeping_Store&) = delete;

    // ---- Live display scheme
    std::uint8_t DispFlags = 0;
    plat::Event hStartDispHKD{false, false};
    plat::Event hSyncDispHKD{true, true};
    // Held while a sample is stored and while the main window closes the period.
    plat::CriticalSection Period_Lock;

    // ---- The delivered sample (written by the level-2 thread inside the closed gate)
    HKD_Values Delivered;
    std::uint8_t Sample_Requests = 0;  // hkd::Take_* taken with it
    std::string File_Base;             // RAD's file-name base at the hand-over

    // ---- File period
    std::string HKDFileName;          // base name of the current period
    std::uint8_t File_Name_Set = 0;   // HKDFileName and the final name belong to the open period
    std::int32_t FileSamples = -1;    // samples in the open period; -1 none open
    std::int32_t TmpCount = -1;       // last staged record, -1 .. 29
    live::Batch_Age Staged_Age;       // of the staged batch
    std::int32_t Staged_Columns = 0;  // column word of the records of the open period
    live::Zeroed_Array<std::int32_t> TimeTmp, FlashTmp, QualFlagsTmp, StatFlagsTmp;  // [30]
    live::Zeroed_Array<std::uint8_t> AlarmTmp;                                       // [30]
    live::Zeroed_Array<float> GPSTmp, TempsTmp, StabTmp;  // [2 x 30], [4 x 30], [2 x 30]

    std::atomic<std::int32_t> Samples_Stored{0}, Samples_Rejected{0}, Samples_Dropped{0};
    // A store whose files follow the master's periods (the slave's) opens no period of its own
    // until the master's package has marked one: samples before it belong to no file and are
    // counted here. Set again whenever its periods are closed with Close_Until_Master_Period.
    std::uint8_t Await_Master_Period = 0;
    std::atomic<std::int32_t> Samples_Before_Period{0};

    // ---- History of the charts (ring slot = HistCount mod 50,000) and the newest valid sample
    std::int32_t HistCount = -1;
    live::Zeroed_Array<std::int32_t> TimeHist, FlashHist, QualFlagsHist, StatFlagsHist;
    live::Zeroed_Array<std::uint8_t> AlarmHist;
    live::Zeroed_Array<float> GPSHist, TempsHist, StabHist;  // blocks of 50,000: 2, 4, 2
    HKD_Values Current;
    std::uint8_t SampleValid = 0;

    // Opens a period named after the package that opened it (see Period_File_Name).
    void Begin_File_Period(std::int32_t sample_time);
    // Appends the staged records to the temporary file and empties the staging.
    void Append_Staged();
    // Closes the open period: staged records appended, the temporary file given its final name.
    void Close_File_Period();
    // The same, after which the next period opens only with the master's new-file mark (a new
    // measurement's status block, the end of a measurement).
    void Close_Until_Master_Period();
    // The file-period and staging steps for a valid sample; returns its staging index.
    int Stage(const HKD_Values& v);
    // One delivered sample, with Period_Lock held: the new-file and restart requests taken with
    // it, then, when it is plausible, its staging and its history slot. True when it was kept.
    bool Keep_Sample(const HKD_Values& v, std::uint8_t requests);

  private:
    int tmp_type_;
    const char* extension_;
};
