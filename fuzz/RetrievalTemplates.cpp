/*
 * Fills the retrieval editor's frequency, angle and altitude lists, then steps through seven
 * products with three types each, lets the editor write every template and passes its text to the
 * caller's callback.
 */
#include "RetrievalTemplates.h"

#include <initializer_list>

#include "retrieval/RetrievalSet.h"
#include "retrieval/editor/TEditRetrievalFile.h"

namespace fuzz {

namespace {

void Add(plat::ComboBox& list, plat::Button& add, std::initializer_list<const char*> values) {
    // Each value goes in through the box and its button, so a second call clicks them all again.
    for (const char* v : values) {
        list.SetText(v);
        add.Click();
    }
}

}  // namespace

void Write_Retrieval_Templates(const Retrieval_Template_Taker& take) {
    TEditRetrievalFile& e = *EditRetrievalFile;
    Add(e.FreqCB, e.AddFreqBut, {"23.84", "31.4", "51.26", "52.28"});
    Add(e.AngCB, e.AddAngBut, {"90", "42", "30"});
    Add(e.AltCB, e.AddAltBut, {"0", "250", "1000"});
    // The editor's products in its list order, and the slot each is loaded into.
    constexpr int kProductSlots[] = {PS_LWP, PS_IWV, PS_ATN, PS_TPT, PS_TPB, PS_HPT, PS_TMR};
    for (int product = 0; product < 7; ++product) {
        for (int type = 0; type < 3; ++type) {
            e.Editor.Clear();
            e.ProductRetCB.SetItemIndex(product);
            e.TypeRetCB.SetItemIndex(type);
            e.TemplateRetClick();
            // The name carries list indices, not the slot: product 6 with type 2 gives
            // "retrieval-6-2" and PS_TMR.
            take(kProductSlots[product], "retrieval-" + std::to_string(product) + "-" + std::to_string(type),
                 e.Editor.Text());
        }
    }
}

}  // namespace fuzz
