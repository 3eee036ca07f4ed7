// The product rows of the definition window found as a person finds them: by the line each
// control stands on, not by its name.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "measdef/MDFRecord.h"
#include "measdef/TMeasDef.h"

namespace mdtest {

inline bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The vertical middle of a control of a group, in the coordinates of the group's tab.
inline int Middle_On_Tab(const plat::Control& group, const plat::Control& c) {
    return group.Top() + c.Top() + c.Height() / 2;
}

// The control of a group's candidates whose line holds the middle of the product's check box;
// null when none or more than one does.
template <typename T>
T* Beside(const TMeasDef& m, const plat::CheckBox& product, const plat::Control& group,
          const std::vector<T*>& candidates) {
    const int middle = Middle_On_Tab(m.ProductGB, product);
    T* found = nullptr;
    for (T* c : candidates) {
        const int top = group.Top() + c->Top();
        if (middle < top || middle >= top + c->Height()) continue;
        if (found) return nullptr;
        found = c;
    }
    return found;
}

inline plat::ComboBox* Integration_Beside(TMeasDef& m, const plat::CheckBox& product) {
    return Beside<plat::ComboBox>(m, product, m.IntegrationGB,
                                  {&m.IntBRT, &m.IntBLB, &m.IntIRR, &m.IntSPC, &m.IntLWP, &m.IntIWV,
                                   &m.IntAtten, &m.IntHum, &m.IntTPT, &m.IntTPB, &m.IntMeteo, &m.IntHKD});
}
inline plat::ComboBox* Retrieval_Beside(TMeasDef& m, const plat::CheckBox& product) {
    return Beside<plat::ComboBox>(m, product, m.RetrievalGB,
                                  {&m.SPCRetCB, &m.LWPRetCB, &m.IWVRetCB, &m.AttenRetCB, &m.HumidityRetCB,
                                   &m.TempTProfRetCB, &m.TempBProfRetCB, &m.TmrRetCB});
}

// A product row: its check box, its slot in the definition file, its own integration list
// (to read the stored index back), the seconds to choose beside it, and for a product with a
// retrieval the name of the file to choose beside it.
struct Product_Row {
    plat::CheckBox* product;
    int slot;
    plat::ComboBox* own;
    int seconds;
    bool retrieval;
    std::string retrievalName;
};

// Every row with an integration time, each with seconds that its list offers and (for the
// coupled pairs BL brightness temperatures / BL profile and brightness temperatures / spectrum)
// the same seconds as its partner.
inline std::vector<Product_Row> Product_Rows(TMeasDef& m) {
    return {{&m.BRTCB, MP_BRT, &m.IntBRT, 5, false, ""},
            {&m.BLBCB, MP_BLB, &m.IntBLB, 150, false, ""},
            {&m.IRRCB, MP_IRR, &m.IntIRR, 15, false, ""},
            {&m.SPCCB, MP_SPC, &m.IntSPC, 5, true, "SPC_ROW.RET"},
            {&m.LWPCB, MP_LWP, &m.IntLWP, 10, true, "LWP_ROW.RET"},
            {&m.IWVCB, MP_IWV, &m.IntIWV, 300, true, "IWV_ROW.RET"},
            {&m.AttenCB, MP_ATN, &m.IntAtten, 20, true, "ATN_ROW.RET"},
            {&m.HumCB, MP_HPC, &m.IntHum, 200, true, "HPT_ROW.RET"},
            {&m.TPTCB, MP_TPT, &m.IntTPT, 120, true, "TPT_ROW.RET"},
            {&m.TPBCB, MP_TPB, &m.IntTPB, 150, true, "TPB_ROW.RET"},
            {&m.MeteoCB, MP_MET, &m.IntMeteo, 30, false, ""},
            {&m.HKDCB, MP_HKD, &m.IntHKD, 60, false, ""}};
}

// Checks the product and chooses its seconds in the integration list that stands beside it.
inline void Choose_Beside(TMeasDef& m, const Product_Row& row) {
    row.product->SetEnabled(true);
    row.product->SetChecked(true);
    plat::ComboBox* box = Integration_Beside(m, *row.product);
    ASSERT_NE(box, nullptr) << "no single integration list beside the product";
    int index = -1;
    for (int i = 0; i < box->ItemCount(); ++i)
        if (TMeasDef::get_ComboBox_Item_Value(*box, i) == row.seconds) index = i;
    ASSERT_GE(index, 0) << "the list beside the product offers no " << row.seconds << " s";
    box->SetEnabled(true);
    box->SetItemIndex(index);
}

}  // namespace mdtest
