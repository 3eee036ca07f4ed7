// Retrieval files: a retrieval definition text or the binary cache of a loaded one, for any
// product slot or the Tmr table, through the readers the retrieval owners load them with.
// Input: one byte (bit 7: cache image, else text; the rest picks the slot, the last value the
// Tmr table), then the file.
// Seeds: templates of every product and type written by the retrieval editor, and the cache
// images the program makes of them once they are loaded.
#include <string>

#include "FuzzTarget.h"
#include "retrieval/RetrievalFiles.h"
#include "retrieval/TEditRetrievalFile.h"

namespace {

constexpr int kChoices = rs::CoefSlots + 1;  // the coefficient slots and the Tmr table

Retrieval_Set& Set() {
    static RetrievalSetPtr set = Make_Retrieval_Set();
    return *set;
}

int Slot_Of(std::uint8_t selector) {
    const int choice = (selector & 0x7F) % kChoices;
    return choice == rs::CoefSlots ? PS_TMR : choice;
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    const bool cache = data[0] & 0x80;
    const int slot = Slot_Of(data[0]);
    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string reason;
    if (slot == PS_TMR)
        cache ? Load_Tmr_Cache_Image(Set(), file, nullptr, reason) : Parse_Tmr_Text(Set(), file, reason);
    else
        cache ? Load_Retrieval_Cache_Image(Set(), slot, file, nullptr, reason)
              : Parse_Retrieval_Text(Set(), slot, file, reason);
}

// ---- Seeds

char Selector(int slot, bool cache) {
    const int choice = slot == PS_TMR ? rs::CoefSlots : slot;
    return static_cast<char>(choice | (cache ? 0x80 : 0));
}

void Add(plat::ComboBox& list, plat::Button& add, std::initializer_list<const char*> values) {
    for (const char* v : values) {
        list.SetText(v);
        add.Click();
    }
}

void Write_Seeds() {
    TEditRetrievalFile& e = *EditRetrievalFile;
    Add(e.FreqCB, e.AddFreqBut, {"23.84", "31.4", "51.26", "52.28"});
    Add(e.AngCB, e.AddAngBut, {"90", "42", "30"});
    Add(e.AltCB, e.AddAltBut, {"0", "250", "1000"});
    // The editor's products in its list order, and the slot each is loaded into.
    constexpr int kProductSlots[] = {PS_LWP, PS_IWV, PS_ATN, PS_TPT, PS_TPB, PS_HPT, PS_TMR};
    for (int product = 0; product < 7; ++product) {
        for (int type = 0; type < 3; ++type) {
            const int slot = kProductSlots[product];
            e.Editor.Clear();
            e.ProductRetCB.SetItemIndex(product);
            e.TypeRetCB.SetItemIndex(type);
            e.TemplateRetClick();
            const std::string text = e.Editor.Text();
            const std::string name = "retrieval-" + std::to_string(product) + "-" + std::to_string(type);
            fuzz::Seed(name + "-text", Selector(slot, false) + text);
            std::string reason;
            const Text_Fingerprint source = Fingerprint_Of(text);
            if (slot == PS_TMR) {
                if (Parse_Tmr_Text(Set(), text, reason))
                    fuzz::Seed(name + "-cache", Selector(slot, true) + Tmr_Cache_Image(Set(), source));
            } else if (Parse_Retrieval_Text(Set(), slot, text, reason)) {
                fuzz::Seed(name + "-cache",
                           Selector(slot, true) + Retrieval_Cache_Image(Set(), slot, source));
            }
        }
    }
}

}  // namespace

const fuzz::Target fuzz::Fuzz_Target = {"retrievals", fuzz::Windows::For_Seeds, Write_Seeds, Run};
