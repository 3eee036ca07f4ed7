#include "level2/BatchGeneration.h"

#include <algorithm>
#include <array>

#include "base/MessageTexts.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "level2/BatchSpectra.h"
#include "level2/LiquidWaterProfileFile.h"
#include "platform/DirectoryEntries.h"
#include "retrieval/BatchRetrievals.h"

namespace mt = message_text;

namespace batch {

namespace {

constexpr const char* Context = "TransToAD.cpp --> TAutoTrans::Generate_LV2_Files";

// A product of the run: its slot and where its samples come from.
enum class From { Zenith, Scan };
struct Product_Step {
    int Slot;
    From Source;
};
// Profiles first (see the file's opening), then the columns.
constexpr std::array<Product_Step, 7> Steps = {{{PS_TPB, From::Scan},
                                                {PS_TPT, From::Zenith},
                                                {PS_HPT, From::Scan},
                                                {PS_HPT, From::Zenith},
                                                {PS_LWP, From::Zenith},
                                                {PS_IWV, From::Zenith},
                                                {PS_ATN, From::Zenith}}};

int Integration_For(int slot, From source, const Batch_Config& c) {
    if (source == From::Scan) return 1;
    switch (slot) {
        case PS_TPT:
            return c.Int_TPT;
        case PS_HPT:
            return c.Int_Hum;
        case PS_IWV:
            return c.Int_IWV;
        case PS_LWP:
            return c.Int_LWP;
        default:
            return 1;
    }
}

bool Exists(const std::string& name) {
    return FileStore.safe_exists(Context, name);
}

// What a run writes under its output base.
constexpr std::array<const char*, 13> Written_Extensions = {".TPB", ".TPC", ".CMP.TPC", ".HPC", ".STA",
                                                            ".LWP", ".IWV", ".ATN",     ".ATS", ".SPC",
                                                            ".CBH", ".LPR", ".RAOB"};
// The prefixes tried after the run's own, before a base name is given up.
constexpr int Max_Alternatives = 99;

std::string Prefixed(const Base_Item& item, const std::string& prefix) {
    return item.Directory + (prefix.empty() ? item.Base : prefix + "-" + item.Base);
}

}  // namespace

std::string Output_Base(const Base_Item& item, const Batch_Config& config) {
    return Prefixed(item, config.BaseName);
}

Output_Choice Free_Output_Base(const Base_Item& item, const Batch_Config& config) {
    // Level-2 files under the run's own names (the live products of a measured period share the
    // level-1 files' name) are never replaced: the run writes beside them under a prefix of its
    // own, the same for every product of the base name, so that they find one another.
    for (int k = 0; k <= Max_Alternatives; ++k) {
        std::string prefix = config.BaseName;
        if (k > 0)
            prefix = (prefix.empty() ? "" : prefix + "-") + "L2" + (k > 1 ? "-" + std::to_string(k) : "");
        const std::string o = Prefixed(item, prefix);
        const bool taken = std::any_of(Written_Extensions.begin(), Written_Extensions.end(),
                                       [&o](const char* extension) { return Exists(o + extension); });
        if (taken) continue;
        // The radiosonde-style export finds the level-1 sensor file behind the prefix.
        const auto length = static_cast<std::int32_t>(k == 0 ? config.BaseName.size() : prefix.size()) + 1;
        return {o, length, k > 0};
    }
    return {};
}

Batch_Result Generate_LV2_Files(Batch_Retrievals& r, const Base_Item& item, const Batch_Config& config,
                                const std::atomic<bool>* stop, lwp_offset::Learner* lwpOffset,
                                transform::Reused_Buffers* buffers) {
    Batch_Result out;
    transform::Reused_Buffers own;
    const std::string in = item.Directory + item.Base;
    const Output_Choice output = Free_Output_Base(item, config);
    if (output.Base.empty()) {
        out.Messages.push_back(Program_Text(mt::L2_Every_Name_Taken));
        return out;
    }
    if (output.Beside_Existing) out.Messages.push_back(Program_Text(mt::L2_Written_Beside));
    const std::string& o = output.Base;
    for (const Product_Step& step : Steps) {
        if (stop && stop->load()) {
            out.Broken = true;
            break;
        }
        const std::int32_t* use = r.RetrievalUse[step.Slot];
        if (use[Batch_Retrievals::Zenith] < 0) continue;
        const bool scanRetrieval = use[Batch_Retrievals::Scan] > 0;
        // A humidity retrieval is evaluated on scans or on zenith samples, never both.
        if (step.Slot == PS_HPT && scanRetrieval != (step.Source == From::Scan)) continue;
        const bool haveSource = step.Source == From::Scan ? item.HasBLB : item.HasBRT;
        if (!haveSource) continue;
        int companions = 0;
        if (use[Batch_Retrievals::MetSensors] > 0) companions |= transform::Needs_MET;
        if (use[Batch_Retrievals::IRSensors] > 0) companions |= transform::Needs_IRT;
        // A product whose retrieval needs sensors that this base name lacks is left out.
        if (((companions & transform::Needs_MET) && !item.HasMET) ||
            ((companions & transform::Needs_IRT) && !item.HasIRT))
            continue;
        // The clear-sky test of the offset reads the infrared and the air temperature.
        const bool offset = step.Slot == PS_LWP && lwpOffset;
        if (offset && item.HasIRT) companions |= transform::Needs_IRT;
        if (offset && item.HasMET) companions |= transform::Needs_MET;
        transform::Settings s;
        s.Product_Slot = step.Slot;
        s.Integration = Integration_For(step.Slot, step.Source, config);
        s.Relative_Humidity_Retrieval = step.Slot == PS_HPT && r.RHPInstalled;
        s.O2_Shifts = config.O2_Shifts;
        if (offset) s.LWP_Offset = lwpOffset;
        s.Buffers = buffers ? buffers : &own;
        const transform::Job job{in + ".MET", in + ".IRT", in + (step.Source == From::Scan ? ".BLB" : ".BRT"),
                                 o, companions};
        const transform::Result res = transform::File_Transformation(r, s).Transform(job, {}, stop);
        if (res.What == transform::Outcome::Broken) {
            out.Broken = true;
            break;
        }
        if (res.What == transform::Outcome::Stored) {
            out.Files.push_back(res.Product_File);
            out.Files.insert(out.Files.end(), res.Further_Files.begin(), res.Further_Files.end());
        } else {
            out.Messages.push_back(res.Message);
        }
        out.Messages.insert(out.Messages.end(), res.Notes.begin(), res.Notes.end());
    }
    if (!out.Broken) {
        auto take = [&out](Spectra_Result more) {
            out.Files.insert(out.Files.end(), more.Files.begin(), more.Files.end());
            out.Messages.insert(out.Messages.end(), more.Messages.begin(), more.Messages.end());
            out.Broken = more.Broken;
        };
        take(Spectral_Files(r, item, o, config, stop));
        // The cloud base follows the temperature profiles written above.
        if (!out.Broken) take(Cloud_Base_File(item, o, stop));
        // The liquid water profile follows the cloud base and the liquid water path.
        const std::int32_t* lwm = r.RetrievalUse[PS_LWM];
        const bool metNeeded = lwm[Batch_Retrievals::MetSensors] > 0;
        if (!out.Broken && r.LWMInstalled && lwm[Batch_Retrievals::Zenith] >= 0 && item.HasBRT &&
            (!metNeeded || item.HasMET) && Exists(o + ".CBH") && Exists(o + ".LWP")) {
            const lpr::LPR_Result l = lpr::Generate_LPR(r, lpr::LPR_Names{in, o, PS_LWM}, metNeeded);
            if (l.Stored)
                out.Files.push_back(l.File);
            else
                out.Messages.push_back(l.Message);
        }
    }
    if (!out.Broken && !out.Files.empty()) FileStore.start_RAOB_export(1, output.Prefix_Length, o);
    return out;
}

std::vector<Base_Item> Base_Names(const std::string& d) {
    std::vector<Base_Item> items;
    auto collect = [&](const char* mask, bool brt) {
        for (const plat::fs::DirectoryEntry& e : plat::fs::ListEntries(d, mask)) {
            if (!e.PlainFile() || e.Name.size() < 4) continue;
            Base_Item item;
            item.Directory = d;
            item.Base = e.Name.substr(0, e.Name.size() - 4);
            const std::string b = d + item.Base;
            item.HasBRT = brt;
            item.Size = e.Size;
            item.HasBLB = !brt || Exists(b + ".BLB");
            item.HasMET = Exists(b + ".MET");
            item.HasIRT = Exists(b + ".IRT");
            items.push_back(std::move(item));
        }
    };
    collect("*.BRT", true);
    if (items.empty()) collect("*.BLB", false);
    return items;
}

}  // namespace batch
