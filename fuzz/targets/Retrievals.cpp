// Retrieval files: a retrieval definition text or the binary cache of a loaded one, for any
// product slot or the Tmr table, through the readers the retrieval owners load them with.
// Input: one byte (bit 7: cache image, else text; the rest picks the slot, the last value the
// Tmr table), then the file.
// Seeds: templates of every product and type written by the retrieval editor, and the cache
// images the program makes of them once they are loaded.
#include <string>

#include "FuzzTarget.h"
#include "RetrievalTemplates.h"
#include "retrieval/RetrievalFiles.h"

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
    Text_Failure failure;
    if (slot == PS_TMR)
        cache ? Load_Tmr_Cache_Image(Set(), file, nullptr, reason) : Parse_Tmr_Text(Set(), file, failure);
    else
        cache ? Load_Retrieval_Cache_Image(Set(), slot, file, nullptr, reason)
              : Parse_Retrieval_Text(Set(), slot, file, failure);
}

// ---- Seeds

char Selector(int slot, bool cache) {
    const int choice = slot == PS_TMR ? rs::CoefSlots : slot;
    return static_cast<char>(choice | (cache ? 0x80 : 0));
}

void Write_Seeds() {
    fuzz::Write_Retrieval_Templates([](int slot, const std::string& name, const std::string& text) {
        fuzz::Seed(name + "-text", Selector(slot, false) + text);
        Text_Failure failure;
        const Text_Fingerprint source = Fingerprint_Of(text);
        if (slot == PS_TMR) {
            if (Parse_Tmr_Text(Set(), text, failure))
                fuzz::Seed(name + "-cache", Selector(slot, true) + Tmr_Cache_Image(Set(), source));
        } else if (Parse_Retrieval_Text(Set(), slot, text, failure)) {
            fuzz::Seed(name + "-cache", Selector(slot, true) + Retrieval_Cache_Image(Set(), slot, source));
        }
    });
}

}  // namespace

const fuzz::Registration Registered{{"retrievals", fuzz::Windows::For_Seeds, Write_Seeds, Run}};
