// The growing temporary data files of the live products: their numbering, names and final
// extensions, and what the completion of a file period asks of the subsystems around the file
// store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "export/FileJobKind.h"

// Index of each product's temporary data file; also the index of Files::FinalNames,
// Files::TMPStarted and of the first 21 bytes of TForm1::ProductActive.
enum TMP_File_Type : int {
    TMP_IWV = 0,
    TMP_LWP = 1,
    TMP_ATN = 2,
    TMP_ATS = 3,
    TMP_HKD = 4,
    TMP_SLHKD = 5,
    TMP_HPC = 6,
    TMP_RHP = 7,  // relative-humidity profiles waiting for the HPC file; never completed on its own
    TMP_TPC = 8,
    TMP_CMP_TPC = 9,
    TMP_TPB = 10,
    TMP_MET = 11,
    TMP_IRT = 12,
    TMP_CBH = 13,
    TMP_BLB = 14,
    TMP_BRT = 15,
    TMP_SPC = 16,
    TMP_LV0 = 17,
    TMP_TRK = 18,
    TMP_LPR = 19,
    TMP_STA = 20,
    TMP_TypeCount = 21
};

struct TemporaryFileEntry {
    const char* Product;         // "CMP.TPC"
    const char* TemporaryName;   // "CMP.TPC.TMP", in TForm1::TempDir
    const char* FinalExtension;  // ".CMP.TPC"; empty for RHP, which is appended to the HPC file
};

// The entry of a temporary file type (0 .. TMP_TypeCount - 1).
const TemporaryFileEntry& Temporary_File_Entry(int type);

class Files;
struct DataFileKind;
// The data-file type grown in a temporary file of this index; nullptr for the staging file of the
// relative-humidity profiles, which has no frame of its own.
const DataFileKind* Data_File_Kind_Of_Temporary(int type);
// A FinalNames entry of a period that has no file to complete: its temporary file is dropped at
// the period's end.
inline constexpr const char* No_Final_Name = "#";
// What the name of a set-aside file carries after its product.
inline constexpr const char* Set_Aside_Marker = "_KEPT_";
// Moves a temporary file that must neither be continued nor deleted to a free recoverable name
// in the temporary directory: product ('.' made '_') + "_KEPT_" + UTC date and time (+ "_i") +
// extension, e.g. "BRT_KEPT_20240315_123045.BRT". Returns that name, empty when it could not be
// moved (the file then stays where it was). The next measurement completes such files into dated
// data files like the temporary files themselves (Files::remove_all_temporaries).
std::string Set_Aside_Temporary(Files& store, const std::string& routine, const std::string& path,
                                const std::string& product, const std::string& extension);

// Sources of a radiosonde-style export request.
constexpr std::uint8_t RAOB_FROM_LEVEL2 = 1;
constexpr std::uint8_t RAOB_FROM_COMPLETION = 2;

// One radiosonde-style export handed to its thread.
struct RAOB_Request {
    std::uint8_t Source = 0;       // RAOB_FROM_LEVEL2 or RAOB_FROM_COMPLETION
    std::int32_t Name_Offset = 0;  // leading characters dropped from the MET file's name
    std::string Base_Name;         // a file of the set; its extension is dropped
    std::string Target_Name;       // where a completion's export goes
};
// Requests waiting for the export thread beyond this are dropped (and logged): a day of hourly
// periods.
constexpr std::size_t RAOB_Queue_Limit = 24;

// Members of a radiosonde-style export set (index of Files::RAOBReady).
enum RAOB_Part : int {
    RAOB_TPC = 0,
    RAOB_HPC = 1,
    RAOB_MET = 2,
    RAOB_LPR = 3,
    RAOB_IRT = 4,
    RAOB_PartCount = 5
};

// What completing a file period needs from other subsystems. Each subsystem fills its entries
// when it is built; an empty entry stands for a feature that is not present (no Allan run, no
// relative-humidity staging, no cloud-base derivation, no conversion queue).
struct CompletionLinks {
    // True while an Allan-variance run records brightness temperatures.
    std::function<bool()> AllanRunActive;
    // True while cloud-base heights are derived and a liquid-water-profile retrieval is loaded:
    // a radiosonde-style export set then also needs its LPR and IRT files.
    std::function<bool()> CloudBaseSetNeeded;
    // Called for every completed HPC period with a final name: when relative-humidity profiles
    // are waiting, appends them to the finished HPC file and clears their pending mark.
    std::function<void(const std::string& finalHPCName)> AppendRelativeHumidity;
    // Hands a background job for a completed data file to the job hub. It returns at once: a job
    // the hub refuses waits in the hub's list of refused jobs and is offered again from there.
    std::function<void(const std::string& fileName, int kind)> QueueFileJob;
};

// 1 while the instrument has a spectrum channel set: the spectrum files are then stored under
// the BRT and ATN final names.
extern std::uint8_t SPC_Channels_Present;
