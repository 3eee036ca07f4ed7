// The "Offset and RMS" window: the bias and the RMS difference of a humidity-profile comparison
// over altitude, each beside the retrieval's uncertainty envelope, drawn whole at every
// activation. No command of the main window opens it; the comparison profile is empty until a
// source fills it, and the charts then show their axes, zero lines and envelopes only.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TVariation : public plat::Form {
  public:
    TVariation();

    plat::Image OffsetHidden{this}, StdaHidden{this};
    plat::PaintBox OffsetPB{this}, StdaPB{this};
    plat::Label Title{this, "H-Profiles: "};
    // The legend of the four instrument pairs (red, green, blue, black) and of the envelopes.
    plat::Label Label1{this}, Label2{this}, Label3{this}, Label5{this};
    plat::Label Label4{this, "Retrieval Uncertainty"};

    // The comparison profile: level heights (m), RMS differences and biases (g/m^3); at most
    // Max_Levels levels are drawn whatever the count says.
    static constexpr int Max_Levels = 100;
    std::int32_t Comparison_Count = 0;
    std::array<std::int32_t, Max_Levels> Comparison_Height{};
    std::array<float, Max_Levels> Comparison_RMS{}, Comparison_Bias{};

    // Draws both charts from scratch and refreshes them.
    void FormActivate();
};

extern plat::Lazy_Form<TVariation> Variation;
