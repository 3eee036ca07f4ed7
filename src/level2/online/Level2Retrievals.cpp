/*
 * Loads the retrievals named by the running measurement and turns the result into the settings the
 * level-2 cycle works with. Load_Retrievals walks the name list, loads each file through the base
 * class and collects failures for a single message at the end. Afterwards the loaded retrievals
 * are matched with the spectrum channels, and the active products are chosen from the product
 * modes and the loaded flags. RAD and the product windows hold the shared state, while everything
 * visible is sent to the main thread with copied values.
 */
#include "level2/online/Level2Retrievals.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/Notices.h"
#include "base/ProgramSettings.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"

namespace {

constexpr Retrieval_Owner::Owner_Names kNames{"Level2Processing", "TLevel2Process",
                                              "Load_Tmr_Retrieval_ASCII", true};
constexpr int kAttenuationMessage = 384;

Evaluator_Variant Online_Variant() {
    Evaluator_Variant v;
    v.ThreadCopy = true;
    v.TmrFromPackage = true;
    v.TmrFloor = 100.0f;
    v.TBLimit = 2.0f;
    return v;
}

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Whole metres of an altitude as the live displays and files keep it.
std::int32_t Level_Metres(float altitude) {
    // The cast truncates, so the small addition saves altitudes stored just below a whole metre:
    // 249.995 becomes 250 and not 249.
    return static_cast<std::int32_t>(altitude + 0.01);
}

// The product digits of the level-2 cycle, in the order LWP, IWV, ATN, humidity, tropospheric
// and boundary-layer temperature, relative humidity, LWM.
constexpr std::uint32_t kDigit[8] = {0x1, 0x10, 0x100, 0x1000, 0x10000, 0x100000, 0x1000000, 0x10000000};

// The retrieval type of the online attenuation, which always comes from the Tmr table (the
// built-in one or a loaded Tmr retrieval): "TMR" in the attenuation files and displays.
constexpr std::int32_t kTmrRetrievalType = 3;

// A retrieval frequency and an instrument channel are the same within a megahertz, as when the
// level-2 cycle takes the channels' brightness temperatures.
constexpr float kChannelMatch = 0.001f;

// An empty list matches nothing, so a retrieval with frequencies never fits a channel list of
// length 0.
bool Among(float frequency, const float* list, int count) {
    return std::any_of(list, list + count,
                       [frequency](float f) { return std::fabs(f - frequency) < kChannelMatch; });
}

// The slots whose inputs the level-2 cycle takes from the instrument's channels.
bool Takes_Channels(int slot) {
    switch (slot) {
        case PS_LWP:
        case PS_IWV:
        case PS_HPT:
        case PS_TPT:
        case PS_TPB:
        case PS_RHP:
        case PS_LWM:
        case PS_SPC:
            return true;
        default:
            return false;
    }
}

}  // namespace

Level2_Retrievals::Level2_Retrievals() : Thread_Retrievals(kNames, Online_Variant(), kAttenuationMessage) {
    // Each product starts with level 1 in its own nibble; Select_Products clears the nibbles of
    // products that are not made.
    for (int k = 0; k < 8; ++k) ProductState[static_cast<std::size_t>(k)] = 1 << (4 * k);
}

float Level2_Retrievals::Infrared_Channel_2() const {
    return RAD.IRT_Temperature[1];
}

std::int32_t Level2_Retrievals::Sample_Time() const {
    return RAD.Sample_Time[0];
}

// The text is copied into the lambda, so the main thread reads no member that this thread goes on
// changing.
void Level2_Retrievals::Show_Retrieval_Name() {
    const std::string text = RetrievalText;
    plat::MainThread::Send([text] { Events().Request(Window_Request::List_Retrieval, 0, text); });
}

void Level2_Retrievals::Show_Missing_Retrieval() {
    const std::string text = RetrievalText;
    plat::MainThread::Send([text] { Tell(Sprintf(Program_Format(60), text.c_str())); });
}

// Works on the product in CallbackSlot, which the caller has to set first. Only LWP and IWV can
// choose the spectrum as their source; for other slots the call does nothing. The setting goes
// back to 0 before the view and the button are updated.
void Level2_Retrievals::Disable_SPC_Source() {
    const int product = CallbackSlot;
    if (product != PS_LWP && product != PS_IWV) return;
    plat::MainThread::Send([product] {
        Current_Settings().RetrievalSource[static_cast<std::size_t>(product)] = 0;
        Events().Show(Instrument_View::Retrieval_Source, product, {});  // Bits 0: the sample's
        Events().Control_State(Instrument_Control::Retrieval_Source_Button, product, false);
    });
}

// This only makes the button available again; the stored source setting is left as it is.
void Level2_Retrievals::Enable_SPC_Source() {
    const int product = CallbackSlot;
    if (product != PS_LWP && product != PS_IWV) return;
    plat::MainThread::Send(
        [product] { Events().Control_State(Instrument_Control::Retrieval_Source_Button, product, true); });
}

// A single missing file gets the short program message, for which RetrievalText is overwritten
// with its name. Several failures, or one of another kind, are put together in one text.
void Level2_Retrievals::Show_Retrieval_Failures() {
    if (RetrievalFailures.empty()) return;
    const Retrieval_Failure& first = RetrievalFailures.front();
    if (RetrievalFailures.size() == 1 && first.Result == Retrieval_Load::Missing) {
        RetrievalText = first.Name;
        Show_Missing_Retrieval();
        return;
    }
    const std::string text = Failures_Message(RetrievalFailures);
    plat::MainThread::Send([text] { Tell(text); });
}

void Level2_Retrievals::Report_Failure(const std::string& name, const std::string& path,
                                       Retrieval_Load result) {
    Retrieval_Failure f;
    f.Name = Upper(name);
    f.Result = result;
    // LastRefusal is copied only for a refused file; for other results it would not belong to this
    // failure.
    if (result == Retrieval_Load::Refused) f.Refusal = LastRefusal;
    FileStore.log_file_event(path, "", Failure_Log_Text(f), Context("Load_Retrievals"));
    RetrievalFailures.push_back(std::move(f));
}

void Level2_Retrievals::Load_Retrievals() {
    // Marks the slots whose frequencies are to be looked up in the spectrum. The SPC retrieval is
    // left out below because it describes the spectrum itself.
    bool loaded[rs::Slots + 1] = {};
    // An RHP retrieval counts only while the running measurement names one.
    RHPInstalled = 0;
    RetrievalFailures.clear();
    ATNWin.RetrievalType = kTmrRetrievalType;
    const int count =
        std::clamp(RAD.MeasRetrievalCount, 0, static_cast<std::int32_t>(RAD.MeasRetrievalNames.size()));
    for (int i = 0; i < count; ++i) {
        const std::string name = RAD.MeasRetrievalNames[static_cast<std::size_t>(i)];
        const int slot = Slot_From_Name(name);
        // A name that belongs to no slot is passed over without a failure entry.
        if (slot < 0) continue;
        // RHA names a product without a directory or coefficient storage: the loader refuses it.
        const std::string directory = Slot_Info_Of(slot).Directory;
        const std::string path =
            directory.empty() ? Retrieval_Root() + name : Retrieval_Path(directory, name);
        const Retrieval_Load result = Load_Retrieval_File(slot, path, name, "Load_Retrievals");
        if (result == Retrieval_Load::Loaded) {
            RetrievalText = Upper(name);
            Show_Retrieval_Name();
            if (slot != PS_SPC) loaded[slot] = true;
            continue;
        }
        // The question marks show in the retrieval list that this entry was named but not loaded.
        RetrievalText = "??? " + name + " ???";
        Show_Retrieval_Name();
        Report_Failure(name, path, result);
        if (slot == PS_SPC) RAD.SPCRetrievalActive = 0;
    }
    Show_Retrieval_Failures();
    // A -1 in the first entry means that the product has no complete set of spectrum channels. All
    // rows are reset first, so no match from an earlier measurement remains when the spectrum is
    // inactive. Matching waits until the loop is over, since the SPC retrieval may stand anywhere
    // in the list.
    for (auto& row : SPCChannelIndex) row[0] = -1;
    if (RAD.SPCRetrievalActive) Match_Spectrum_Channels(loaded);
    Select_Products();
}

// Every frequency of the retrieval must be among the instrument's channels. With no channels
// reported there is nothing to compare, so the retrieval is accepted. On refusal, reason lists the
// unmatched frequencies, such as "no channel at 23.040, 31.400 GHz".
bool Level2_Retrievals::Fits_Instrument(int slot, std::string& reason) const {
    const int channels = std::clamp(RAD.BRT_Channel_Count, 0, 100);
    if (!Takes_Channels(slot) || channels == 0) return true;
    const Retrieval_Set& s = *RetrievalSet;
    const int nF = std::clamp(s.NFreq[slot], 0, rs::MaxFreq);
    const float* frequencies = s.Freq[slot];
    const auto all_among = [&](const float* list, int n) {
        return std::all_of(frequencies, frequencies + nF, [&](float f) { return Among(f, list, n); });
    };
    if (all_among(RAD.BRT_Frequencies, channels)) return true;
    // LWP and IWV may take their inputs from the spectrum instead.
    const int spectrum = std::clamp(RAD.SPC_Channel_Count, 0, 255);
    if ((slot == PS_LWP || slot == PS_IWV) && RAD.SPCRetrievalActive &&
        all_among(RAD.SPC_Frequencies, spectrum))
        return true;
    std::string missing;
    for (int k = 0; k < nF; ++k)
        if (!Among(frequencies[k], RAD.BRT_Frequencies, channels))
            missing += Sprintf("%s%.3f", missing.empty() ? "" : ", ", static_cast<double>(frequencies[k]));
    reason = "no channel at " + missing + " GHz";
    return false;
}

void Level2_Retrievals::Match_Spectrum_Channels(const bool* loaded) {
    const Retrieval_Set& s = *RetrievalSet;
    const int spectrum = std::clamp(RAD.SPC_Channel_Count, 0, 255);
    for (int p = 0; p < rs::Slots; ++p) {
        if (!loaded[p]) continue;
        const int nF = std::clamp(s.NFreq[p], 0, rs::MaxFreq);
        int found = 0;
        for (int k = 0; k < nF; ++k) {
            bool match = false;
            for (int j = 0; j < spectrum; ++j)
                if (std::fabs(s.Freq[p][k] - RAD.SPC_Frequencies[j]) < 0.001f) {
                    // If several spectrum channels lie within the limit, the last one is kept, but
                    // the frequency still counts once in found.
                    SPCChannelIndex[p][k] = j;
                    match = true;
                }
            found += match;
        }
        CallbackSlot = p;
        // One unmatched frequency is enough to give up the spectrum: with 5 of 6 found, the first
        // index goes back to -1 even if it had matched, and the source is disabled.
        if (nF > found) {
            SPCChannelIndex[p][0] = -1;
            Disable_SPC_Source();
        } else {
            Enable_SPC_Source();
        }
    }
}

// Needs the flags left by loading, so it runs last. Bit k of ActiveProducts and hex digit k of
// ActiveProductDigits stand for the same product: k = 0, 1 and 4 give 0x13 and 0x10011. Each k is
// added at most once, so no digit carries into the next.
void Level2_Retrievals::Select_Products() {
    const auto& m = RAD.ProductMode;
    ActiveProducts = 0;
    ActiveProductDigits = 0;
    auto add = [this](int k) {
        ActiveProducts |= 1u << k;
        ActiveProductDigits += kDigit[k];
    };
    if (m[0] == 3) add(0);
    if (m[1] == 3) add(1);
    if (m[2] == 3) add(2);
    if (m[6] == 3) add(3);
    if (m[6] == 3 && RHPInstalled) add(6);
    if (m[7] == 3) add(4);
    if (m[7] == 3 && RAD.LWMRetrievalLoaded && m[10] == 3) add(7);
    // Unlike the others, this product is also active in modes above 3.
    if (m[8] >= 3) add(5);
    if (m[0] < 3) ProductState[0] = 0;
    if (m[1] < 3) ProductState[1] = 0;
    if (m[2] != 3) ProductState[2] = 0;
    if (RAD.HumidityScanRetrieval || m[6] < 3 || !RHPInstalled) ProductState[6] = 0;
    if (m[7] < 3 || !RAD.LWMRetrievalLoaded) ProductState[7] = 0;
}

// Copies what the cycle and the displays need from a slot of RetrievalSet, so the slot has to be
// filled before the call. Level counts are cut to 200 before the arrays are written.
void Level2_Retrievals::Apply_Retrieval_Settings(int slot) {
    const Retrieval_Set& s = *RetrievalSet;
    const std::int32_t type = s.RetType[slot];
    const int levels = std::clamp(s.NAlt[slot], 0, 200);
    switch (slot) {
        case PS_LWP:
            LWPWin.RetrievalType = type;  // also the liquid-water profile's
            break;
        case PS_IWV:
            IWVWin.RetrievalType = type;
            break;
        case PS_HPT:
            for (int i = 0; i < levels; ++i) RAD.HPCLevels[i] = Level_Metres(s.Alt[slot][i]);
            RAD.HPCLevelCount = levels;
            HPCWin.RetrievalType = type;
            break;
        case PS_TPT:
            for (int i = 0; i < levels; ++i) TPCLevels[i] = Level_Metres(s.Alt[slot][i]);
            TPCLevelCount = levels;
            TPCWin.RetrievalType = type;
            break;
        case PS_TPB:
            for (int i = 0; i < levels; ++i) RAD.TPBLevels[i] = Level_Metres(s.Alt[slot][i]);
            RAD.TPBLevelCount = levels;
            TPBWin.RetrievalType = type;
            break;
        case PS_RHP:
            // Select_Products makes the relative-humidity product only with this flag, which
            // Load_Retrievals clears at the start of each load.
            RHPInstalled = 1;
            RAD.RHPRetrievalLoaded = 1;
            break;
        case PS_LWM:
            RAD.LWMRetrievalLoaded = 1;
            break;
        case PS_SPC:
            // An instrument that reported its own spectrum channels keeps them.
            if (!RAD.Spectrum_Present) {
                // A spectrum retrieval carries its channel frequencies in the altitude array, so
                // they are copied unrounded and levels is the channel count.
                std::copy(s.Alt[slot], s.Alt[slot] + levels, RAD.SPC_Frequencies);
                RAD.SPC_Channel_Count = levels;
                RAD.SPCRetrievalActive = 1;
            }
            break;
        default:
            break;
    }
}
