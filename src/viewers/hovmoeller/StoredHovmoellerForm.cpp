/*
 * Builds the window for one stored product and hands its own edits, switches and boxes to View,
 * which places and wires them. View is complete before the constructor body runs, so the body can
 * restyle the controls View has added to the boxes. Showing the window calls Show_First, which
 * draws the picture if there is none yet.
 */
#include "viewers/hovmoeller/StoredHovmoellerForm.h"

#include "platform/FindNamed.h"

namespace hovm {

namespace {

struct Product_Texts {
    const char* Caption;
    const char* Diagram;
};
// The design captions of the window and of its diagram's frame, by product.
constexpr Product_Texts Texts[] = {
    {"IWV Hovmoeller Diagram ", "Normalized IWV [kg/m^2]"},
    {"LWP Hovmoeller Diagram", "Normalized LWP [g/m^2]"},
    {"IRT Hovmoeller Diagram ", "IR Temperature [°C]"},
};

void Set_Bold(plat::Control& c, bool bold) {
    plat::Font f = c.GetFont();
    f.SetBold(bold);
    c.SetFont(f);
}

// A read-out: green text on white.
void Show_As_Readout(plat::Panel& p) {
    p.SetBevel(false);
    p.SetColor(plat::colors::White);
    plat::Font f = p.GetFont();
    f.Color = plat::colors::Green;
    p.SetFont(f);
}

}  // namespace

// The addresses passed on belong to members declared ahead of View, so those controls exist when
// View's constructor places and reads them.
Stored_Hovmoeller_Form::Stored_Hovmoeller_Form(Stored_Product product)
    : View(this, product,
           {{&ObstRang1Min, &ObstRang1Max, &ObstRang2Min, &ObstRang2Max, &ObstRang3Min, &ObstRang3Max},
            Range_Switches(),
            &ObstRangeOn,
            &TimeHv,
            &DateHv,
            &GroupBox18,
            &HvIWVGB}) {
    // Product values count from 1, the table from 0.
    const Product_Texts& texts = Texts[static_cast<int>(product) - 1];
    SetCaption(texts.Caption);
    SetClientSize(437, 473);
    HvIWVGB.SetCaption(texts.Diagram);
    Label260.SetBounds(3, 4, 90, 14);
    GroupBox7.SetBounds(3, 50, 90, 67);
    GroupBox18.SetBounds(3, 120, 90, 108);
    HvIWVGB.SetBounds(99, 5, 331, 437);
    // Bold frames around controls of the normal weight.
    for (plat::Control* box : {&GroupBox7, &GroupBox18, &HvIWVGB}) {
        Set_Bold(*box, true);
        for (plat::Control* c : plat::Descendants(*box))
            if (c != box) Set_Bold(*c, false);
    }
    for (plat::Panel* p : {&TimeHv, &DateHv, &View.HvCurs, &View.HvFileNamePn}) Show_As_Readout(*p);
    View.Colour_Ranges();
    OnShow = [this] { View.Show_First(); };
}

}  // namespace hovm
