#include "retrieval/BatchRetrievals.h"

#include <algorithm>
#include <cctype>

#include "files/Files.h"
#include "retrieval/RetrievalFailures.h"

namespace {

constexpr Retrieval_Owner::Owner_Names kNames{"TransToAD", "TAutoTrans", "Load_Tmr_Retrieval_ASCII", true};
constexpr int kAttenuationMessage = 411;

Evaluator_Variant Batch_Variant() {
    Evaluator_Variant v;
    v.ThreadCopy = true;
    return v;
}

bool Is_None(const std::string& name) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper == "NONE";
}

// Whole metres of an altitude in the level-2 files.
std::int32_t Level_Metres(float altitude) {
    return static_cast<std::int32_t>(altitude);
}

void Copy_Levels(const float* altitudes, int count, std::int32_t* levels, std::int32_t& levelCount) {
    for (int i = 0; i < count; ++i) levels[i] = Level_Metres(altitudes[i]);
    levelCount = count;
}

}  // namespace

Batch_Retrievals::Batch_Retrievals() : Thread_Retrievals(kNames, Batch_Variant(), kAttenuationMessage) {
    AutoRetNames.fill("NONE");
}

void Batch_Retrievals::Add_Name(const std::string& name) {
    if (RetrievalNameCount < static_cast<int>(RetrievalNames.size()))
        RetrievalNames[static_cast<std::size_t>(RetrievalNameCount++)] = name;
}

void Batch_Retrievals::Load_Retrievals() {
    for (auto& row : RetrievalUse) std::fill(std::begin(row), std::end(row), -1);
    RetrievalNameCount = 0;
    for (int i = 0; i < 8; ++i) {
        const std::string& name = AutoRetNames[static_cast<std::size_t>(i)];
        if (Is_None(name) || name.empty()) continue;
        Add_Name(name);
        // The LWP choice brings its LWM companion, the humidity choice its RHP companion.
        if (i == 0 && name.size() >= 3) Add_Name(name.substr(0, 2) + "M" + name.substr(3));
        if (i == 4 && name.size() >= 3) Add_Name("RHP" + name.substr(3));
    }
    for (int i = 0; i < RetrievalNameCount; ++i) {
        const std::string& name = RetrievalNames[static_cast<std::size_t>(i)];
        const int slot = Slot_From_Name(name);
        const std::string directory = Slot_Info_Of(slot).Directory;
        if (slot < 0 || directory.empty()) continue;
        const std::string path = Retrieval_Path(directory, name);
        const Retrieval_Load result = Load_Retrieval_File(slot, path, name, "Load_Retrievals");
        if (result == Retrieval_Load::Loaded) Fill_Use(slot);
        // A missing file is no fault here (a chosen LWP retrieval need not have an LWM companion);
        // a file that is there and refused is.
        if (result == Retrieval_Load::Refused) Log_Refusal(name, path);
    }
}

void Batch_Retrievals::Log_Refusal(const std::string& name, const std::string& path) {
    Retrieval_Failure f;
    f.Name = name;
    f.Result = Retrieval_Load::Refused;
    f.Refusal = LastRefusal;
    FileStore.log_file_event(path, "", Failure_Log_Text(f), Context("Load_Retrievals"));
}

void Batch_Retrievals::Fill_Use(int slot) {
    std::int32_t* row = RetrievalUse[slot];
    if (slot == PS_TMR) {
        // The Tmr regression always reads the surface temperature, humidity and pressure.
        row[Zenith] = 1;
        row[Scan] = 0;
        row[MetSensors] = 1;
        row[IRSensors] = 0;
        return;
    }
    const Retrieval_Set& s = *RetrievalSet;
    const bool scan = Scan_Form(slot, s.NAng[slot]);
    row[Zenith] = scan ? 0 : 1;
    row[Scan] = scan ? 1 : 0;
    row[MetSensors] = s.UseTS[slot] || s.UseHS[slot] || s.UsePS[slot];
    row[IRSensors] = s.UseI1[slot] || s.UseI2[slot];
}

void Batch_Retrievals::Apply_Retrieval_Settings(int slot) {
    const Retrieval_Set& s = *RetrievalSet;
    const int levels = std::clamp(s.NAlt[slot], 0, 200);
    switch (slot) {
        case PS_HPT:
            Copy_Levels(s.Alt[slot], levels, LV2HPCLevels, LV2HPCLevelCount);
            HPTScanInstalled = s.NAng[slot] > 1;
            break;
        case PS_TPT:
            Copy_Levels(s.Alt[slot], levels, LV2TPCLevels, LV2TPCLevelCount);
            break;
        case PS_TPB:
            Copy_Levels(s.Alt[slot], levels, LV2TPBLevels, LV2TPBLevelCount);
            break;
        case PS_RHP:
            RHPInstalled = 1;
            break;
        case PS_LWM:
            LWMInstalled = 1;
            break;
        case PS_SPC:
            std::copy(s.Alt[slot], s.Alt[slot] + levels, LV2SPCFrequencies);
            LV2SPCFrequencyCount = levels;
            SPCInstalled = 1;
            break;
        default:
            break;
    }
}
