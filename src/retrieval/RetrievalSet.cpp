/*
 * Allocates and releases the large plain-data block behind one user's retrievals, and answers what
 * loaders and evaluators ask about a slot. The table kSlots, indexed by slot number, ties file
 * codes, directories and groups together; Slot_From_Name searches it and Group_Of reads it through
 * Slot_Info_Of. Reset_Slot leaves the humidity scan flag alone, so a caller that fills or resets
 * slot 3 or 6 runs Update_HPT_From_Scan afterwards.
 */
#include "retrieval/RetrievalSet.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/FreshPages.h"

// Make_Retrieval_Set casts raw pages to a set without running a constructor, and the deleter
// returns them without a destructor; a member that needed either would break both.
static_assert(std::is_trivially_copyable_v<Retrieval_Set> &&
                  std::is_trivially_default_constructible_v<Retrieval_Set>,
              "the set is plain data");

void Retrieval_Set_Free::operator()(Retrieval_Set* s) const {
    if (s) plat::GiveBackPages(s, sizeof(Retrieval_Set));
}

RetrievalSetPtr Make_Retrieval_Set() {
    void* storage = plat::TakeFreshPages(sizeof(Retrieval_Set));
    if (!storage) throw std::bad_alloc();
    RetrievalSetPtr set(static_cast<Retrieval_Set*>(storage));
    // A new set holds no retrieval: no slot may look like a linear one with zero coefficients.
    std::fill(std::begin(set->RetType), std::end(set->RetType), std::int8_t{-1});
    return set;
}

namespace {

constexpr Slot_Info kSlots[16] = {
    {"LWP", "LWP/", Slot_Group::Column},
    {"IWV", "IWV/", Slot_Group::Column},
    {"ATN", "ATTENUATION/", Slot_Group::Column},
    {"HPT", "HPROFILE/", Slot_Group::Profile},
    {"TPT", "TPROFILE_TROP/", Slot_Group::Profile},
    {"TPB", "TPROFILE_BL/", Slot_Group::Profile},
    {"RHP", "HPROFILE/", Slot_Group::Profile},
    // The second liquid-water kind is evaluated as a column product, one row per angle.
    {"LWM", "LWP/", Slot_Group::Column},
    {"SPC", "SPC/", Slot_Group::AngleBlock},
    {"TPA", "TPA/", Slot_Group::AngleBlock},
    {"HPA", "HPA/", Slot_Group::AngleBlock},
    {"RHA", "", Slot_Group::None},
    {"", "", Slot_Group::None},
    {"", "", Slot_Group::None},
    {"", "", Slot_Group::None},
    {"TMR", "TMR/", Slot_Group::Tmr},
};

}  // namespace

const Slot_Info& Slot_Info_Of(int slot) {
    static const Slot_Info none{"", "", Slot_Group::None};
    return slot >= 0 && slot < 16 ? kSlots[slot] : none;
}

int Slot_From_Name(const std::string& name) {
    if (name.size() < 3) return -1;
    for (int slot = 0; slot < 16; ++slot) {
        const char* code = kSlots[slot].Code;
        // Rows without a code are skipped, because the loop below reads three characters and an
        // empty string has only its terminator.
        if (!*code) continue;
        bool same = true;
        for (int i = 0; i < 3; ++i)
            same = same && std::toupper(static_cast<unsigned char>(name[i])) == code[i];
        if (same) return slot;
    }
    return -1;
}

Slot_Group Group_Of(int slot) {
    return Slot_Info_Of(slot).Group;
}

int Sensor_Term_Count(const Retrieval_Set& s, int slot) {
    // With TS, PS and DY on, a row carries 1 + 1 + 2 = 4 sensor coefficients.
    return (s.UseTS[slot] != 0) + (s.UseHS[slot] != 0) + (s.UsePS[slot] != 0) + (s.UseI1[slot] != 0) +
           (s.UseI2[slot] != 0) + 2 * (s.UseDY[slot] != 0);
}

bool Scan_Form(int slot, int angleCount) {
    return slot == PS_TPB || ((slot == PS_HPT || slot == PS_RHP) && angleCount > 1);
}

void Update_HPT_From_Scan(Retrieval_Set& s) {
    s.HPTFromScan =
        (Slot_Loaded(s, PS_HPT) && s.NAng[PS_HPT] > 1) || (Slot_Loaded(s, PS_RHP) && s.NAng[PS_RHP] > 1);
}

// Lists and coefficients keep their old values; the type of -1 and the zero counts are what mark
// them as unused. A slot outside 0 to 14 is ignored.
void Reset_Slot(Retrieval_Set& s, int slot) {
    if (slot < 0 || slot >= rs::Slots) return;
    s.RetType[slot] = -1;
    s.UseTS[slot] = s.UseHS[slot] = s.UsePS[slot] = s.UseI1[slot] = s.UseI2[slot] = s.UseDY[slot] = 0;
    s.ScanCoefByAngle[slot] = 0;
    s.NNHidden[slot] = s.NNActivation[slot] = 0;
    s.NNInputs[slot] = s.NNOutputs[slot] = 0;
    s.NFreq[slot] = s.NAng[slot] = s.NAlt[slot] = 0;
    std::memset(s.NNSlope[slot], 0, sizeof s.NNSlope[slot]);
}
