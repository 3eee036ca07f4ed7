// Retrieval settings as they are applied: any text as a retrieval file of any product, loaded by
// the batch transformation and by the online level-2 thread as their panels and the measurement
// load them (text, cache written and read back), each installing what it takes from a loaded
// file (levels in whole metres, spectrum channels, types), and for the boundary-layer profile the
// level-2 profile step that turns its levels into the profile's heights.
// Input: one byte (its value picks the slot, the last value the Tmr table), then the text.
// Seeds: templates of every product and type written by the retrieval editor.
#include <string>

#include "FuzzTarget.h"
#include "RetrievalTemplates.h"
#include "level2/online/TLevel2Process.h"
#include "platform/Files.h"
#include "retrieval/BatchRetrievals.h"
#include "retrieval/RetrievalSet.h"

namespace {

constexpr int kChoices = rs::CoefSlots + 1;  // the coefficient slots and the Tmr table

int Slot_Of(std::uint8_t selector) {
    const int choice = selector % kChoices;
    return choice == rs::CoefSlots ? PS_TMR : choice;
}

Batch_Retrievals& Batch() {
    static Batch_Retrievals* batch = new Batch_Retrievals();
    return *batch;
}

TLevel2Process& Level2() {
    // Created suspended and never started: only its loading and its profile step run.
    static TLevel2Process* level2 = new TLevel2Process(true, 0);
    return *level2;
}

// The file's name: the product's three letters select its slot.
std::string Name_Of(int slot) {
    return std::string(Slot_Info_Of(slot).Code) + "FUZZ.RET";
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    const int slot = Slot_Of(data[0]);
    const std::string name = Name_Of(slot);
    const std::string directory = Retrieval_Owner::Retrieval_Root() + Slot_Info_Of(slot).Directory;
    plat::fs::ForceDirectories(directory);
    plat::fs::ForceDirectories(Retrieval_Owner::Retrieval_Root() + "BINARY");
    const std::string path = directory + name;
    fuzz::Write_File(path, {reinterpret_cast<const char*>(data + 1), size - 1});
    const std::string cache = Retrieval_Owner::Cache_Path(name);
    // Twice each: the text (and the cache written for it), then the cache of that very text.
    for (int pass = 0; pass < 2; ++pass) {
        Batch().Load_Retrieval_File(slot, path, name, "Fuzz");
        const bool loaded = Level2().Load_Retrieval_File(slot, path, name, "Fuzz") == Retrieval_Load::Loaded;
        if (loaded && slot == PS_TPB) Level2().Process_TPB();
    }
    plat::fs::DeleteFile(path);
    plat::fs::DeleteFile(cache);
}

char Selector(int slot) {
    return static_cast<char>(slot == PS_TMR ? rs::CoefSlots : slot);
}

void Write_Seeds() {
    fuzz::Write_Retrieval_Templates([](int slot, const std::string& name, const std::string& text) {
        fuzz::Seed(name + "-applied", Selector(slot) + text);
    });
}

}  // namespace

const fuzz::Registration Registered{{"retrieval_settings", fuzz::Windows::Always, Write_Seeds, Run}};
