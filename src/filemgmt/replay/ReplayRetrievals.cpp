/*
 * Carries the choices made in the measurement definition over to the live state a replay works
 * with. The Chosen_ functions read its lists and change nothing live; the Apply_ functions write
 * integration times to the product windows, and modes and retrieval names to RAD. Because reading
 * and applying are separate, a caller can keep the result of Live_Integration_Times and apply it
 * again later. Without a measurement definition the times stay as passed in and no retrieval is
 * chosen.
 */
#include "filemgmt/replay/ReplayRetrievals.h"

#include <algorithm>
#include <cstdlib>

#include "files/Files.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "retrieval/RetrievalOwner.h"

namespace replay {

namespace {

constexpr const char* kRoutine = "Auto_Viewer --> TAutoViewer::Load_Retrievals";

// Modes of the measurement definition's product order (3 = by retrieval).
enum Mode_Index : std::size_t {
    // The numbers are positions in RAD.ProductMode. 4 and 5 have no name here, and
    // Apply_Replay_Products leaves those two entries as they are.
    mLWP = 0,
    mIWV = 1,
    mATN = 2,
    mHKD = 3,
    mHPC = 6,
    mTPC = 7,
    mTPB = 8,
    mMET = 9,
    mIRT = 10,
    mBLB = 11,
    mBRT = 12
};
// Values of a mode entry; 0 switches the product off.
constexpr std::uint8_t kByRetrieval = 3, kAttenuation = 4;

// The selected name of a list, when it is one (longer than three characters).
bool Selected_Name(const plat::ComboBox& list, std::string& name) {
    // The index is checked at both ends, since a list without a selection has none to read. The
    // name may be filled even when the result is false, so use it only on true.
    const int k = list.ItemIndex();
    if (k < 0 || k >= list.ItemCount()) return false;
    name = list.Item(k);
    return name.size() > 3;
}

// The companion retrieval of a name, taken when its file lies in the product's folder.
void Take_Companion(Replay_Retrievals& r, std::string name, std::size_t from, const char* letters,
                    const char* folder) {
    // Overwrites as many characters as the letters have, so the name keeps its length: LWP_ABC
    // with M at position 2 becomes LWM_ABC. The selected name's minimum of four characters keeps
    // the position inside it.
    name.replace(from, std::char_traits<char>::length(letters), letters);
    if (FileStore.safe_exists(kRoutine, Retrieval_Owner::Retrieval_Path(folder, name)))
        r.Names.push_back(name);
}

// Where each integration time lives, and the measurement definition's list it is chosen in.
struct Integration_Row {
    // The list is a pointer to a member, so the table can be built, and the live times read or
    // set, while no measurement definition exists.
    std::int32_t* live;
    plat::ComboBox TMeasDef::*list;
};

// The row order is the index order of Integration_Times. All three functions that use such times
// go through this table and therefore agree on it.
std::array<Integration_Row, 7> Integration_Rows() {
    return {{{&BRTWin.Integration_Time, &TMeasDef::IntBRT},
             {&IRTWin.Integration_Time, &TMeasDef::IntIRR},
             {&LWPWin.Integration_Time, &TMeasDef::IntLWP},
             {&IWVWin.Integration_Time, &TMeasDef::IntIWV},
             {&HPCWin.Integration_Time, &TMeasDef::IntHum},
             {&TPCWin.Integration_Time, &TMeasDef::IntTPT},
             {&METWin.Integration_Time, &TMeasDef::IntMeteo}}};
}

// The leading number of the list's selected entry ("        1 sec"), or `keep`.
std::int32_t Selected_Seconds(const plat::ComboBox& list, std::int32_t keep) {
    const int k = list.ItemIndex();
    if (k < 0 || k >= list.ItemCount()) return keep;
    const std::string text = list.Item(k);
    char* end = nullptr;
    const long seconds = std::strtol(text.c_str(), &end, 10);
    // strtol skips the leading blanks and stops at the unit. Text without a number, zero, negative
    // values and anything above one day (86400 s) leave the time unchanged.
    return end != text.c_str() && seconds > 0 && seconds <= 86400 ? static_cast<std::int32_t>(seconds) : keep;
}

}  // namespace

Integration_Times Live_Integration_Times() {
    Integration_Times t{};
    const auto rows = Integration_Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) t[i] = *rows[i].live;
    return t;
}

// Expects the times in table order, as the two functions that produce them give them.
void Apply_Integration_Times(const Integration_Times& times) {
    const auto rows = Integration_Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) *rows[i].live = times[i];
}

Integration_Times Chosen_Integration_Times(const Integration_Times& current) {
    if (!MeasDef) return current;
    Integration_Times t = current;
    const auto rows = Integration_Rows();
    // Each time falls back on its own current value, so one unusable list does not affect the
    // others.
    for (std::size_t i = 0; i < rows.size(); ++i) t[i] = Selected_Seconds(MeasDef->*rows[i].list, current[i]);
    return t;
}

// Collects the names to load and, for each product, whether a retrieval for it was selected.
Replay_Retrievals Chosen_Retrievals() {
    Replay_Retrievals r;
    if (!MeasDef) return r;
    TMeasDef& d = *MeasDef;
    // Comes before any list is read, so that the selections are taken from refreshed controls.
    d.refresh_Controls();
    struct Row {
        plat::ComboBox* list;
        bool* taken;
    };
    // Takes the flag of the spectral retrieval, which has no product switch in the result; only
    // its name is passed on.
    bool spectral = false;
    const Row rows[] = {{&d.SPCRetCB, &spectral},   {&d.LWPRetCB, &r.LWP},       {&d.IWVRetCB, &r.IWV},
                        {&d.HumidityRetCB, &r.HPC}, {&d.TempTProfRetCB, &r.TPC}, {&d.TempBProfRetCB, &r.TPB}};
    for (const Row& row : rows) {
        std::string name;
        if (!Selected_Name(*row.list, name)) continue;
        r.Names.push_back(name);
        *row.taken = true;
        // The liquid-water profile and the relative humidity come with their own retrievals.
        if (row.list == &d.LWPRetCB) Take_Companion(r, name, 2, "M", "LWP/");
        // Here the first three characters are replaced, so HPC_ABC looks for RHP_ABC.
        if (row.list == &d.HumidityRetCB) Take_Companion(r, name, 0, "RHP", "HPROFILE/");
    }
    std::string tmr;
    // This one needs its check box as well as a selected name.
    if (d.TmrCB.Checked() && Selected_Name(d.TmrRetCB, tmr)) r.Names.push_back(tmr);
    return r;
}

// A derived product is switched on only when it is wanted and a retrieval for it was selected;
// wanting it alone leaves its mode at 0.
void Apply_Replay_Products(const Replay_Retrievals& retrievals, const Derived_Choice& derived,
                           const std::array<std::int32_t, 12>& replayed) {
    auto& mode = RAD.ProductMode;
    auto on = [&](Derived_Product p) { return derived[static_cast<std::size_t>(p)]; };
    auto by_retrieval = [](bool wanted) { return static_cast<std::uint8_t>(wanted ? kByRetrieval : 0); };
    mode[mLWP] = by_retrieval(on(Derived_Product::LWP) && retrievals.LWP);
    mode[mIWV] = by_retrieval(on(Derived_Product::IWV) && retrievals.IWV);
    // Attenuation has a mode of its own and does not depend on a selected retrieval.
    mode[mATN] = on(Derived_Product::ATN) ? kAttenuation : 0;
    mode[mHPC] = by_retrieval(on(Derived_Product::HPC) && retrievals.HPC);
    mode[mTPC] = by_retrieval(on(Derived_Product::TPC) && retrievals.TPC);
    mode[mTPB] = by_retrieval(on(Derived_Product::TPB) && retrievals.TPB);
    // The raw products are stored again as they are replayed.
    mode[mHKD] = replayed[0] ? 1 : 0;
    mode[mBRT] = by_retrieval(replayed[1] != 0);
    mode[mIRT] = by_retrieval(replayed[5] != 0);
    mode[mMET] = by_retrieval(replayed[7] != 0);
    mode[mBLB] = by_retrieval(replayed[8] != 0);
    // RAD holds a fixed number of names; those beyond it are dropped from the end, and the count
    // matches what was stored.
    const std::size_t count = std::min(retrievals.Names.size(), RAD.MeasRetrievalNames.size());
    for (std::size_t i = 0; i < count; ++i) RAD.MeasRetrievalNames[i] = retrievals.Names[i];
    RAD.MeasRetrievalCount = static_cast<std::int32_t>(count);
    // Looks for the companion that Take_Companion adds to a liquid-water retrieval, and only among
    // the names that found room in RAD.
    RAD.LPR_Active =
        std::any_of(retrievals.Names.begin(), retrievals.Names.begin() + static_cast<long>(count),
                    [](const std::string& n) { return n.compare(0, 4, "LWM_") == 0; });
    // Requested once names and count are in place; with no names there is nothing to load and the
    // request is cleared.
    RAD.RetrievalReloadRequest = count > 0 ? 1 : 0;
}

}  // namespace replay
