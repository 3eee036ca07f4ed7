// The window the three stored-file Hovmoeller viewers share ("IWV Hovmoeller Diagram ", "LWP
// Hovmoeller Diagram", "IRT Hovmoeller Diagram "): the same controls and behaviour, the product's
// texts from a table. Each viewer is a class of its own only so that its global object has the
// type the rest of the program names.
#pragma once

#include <array>
#include <cstdint>

#include "files/ConfigurationFields.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "viewers/hovmoeller/StoredHovmoellerView.h"

namespace hovm {

class Stored_Hovmoeller_Form : public plat::Form {
  public:
    explicit Stored_Hovmoeller_Form(Stored_Product product);

    // The time and date of the oldest scan in view.
    plat::Label Label260{this, "Base T/D:"};
    plat::Panel TimeHv{this}, DateHv{this};
    // Obstacle azimuth ranges: limits in degrees, and whether each range is applied (its panel
    // green when on, grey when off).
    plat::GroupBox GroupBox7{this, "O. Ranges"};
    plat::Edit ObstRang1Min{&GroupBox7, "0"}, ObstRang1Max{&GroupBox7, "0"};
    plat::Edit ObstRang2Min{&GroupBox7, "0"}, ObstRang2Max{&GroupBox7, "0"};
    plat::Edit ObstRang3Min{&GroupBox7, "0"}, ObstRang3Max{&GroupBox7, "0"};
    plat::Panel ObstRang1_ON_OFF{&GroupBox7}, ObstRang2_ON_OFF{&GroupBox7}, ObstRang3_ON_OFF{&GroupBox7};
    std::array<std::int32_t, 3> ObstRangeOn{};
    plat::GroupBox GroupBox18{this, "Color Sc."};
    plat::GroupBox HvIWVGB{this};
    // The stored file's diagram and its controls.
    Stored_View View;

    std::array<plat::Panel*, 3> Range_Switches() {
        return {&ObstRang1_ON_OFF, &ObstRang2_ON_OFF, &ObstRang3_ON_OFF};
    }
};

// Binds the obstacle ranges of the viewer held in Window to its seven configuration fields, which
// follow one another from first on in the order of the members (true, for a static's value).
template <auto& Window>
bool Bind_Obstacle_Settings(Config_Id first) {
    using W = std::remove_pointer_t<decltype(config_detail::Object_Of(Window))>;
    const auto id = [first](int k) { return static_cast<Config_Id>(static_cast<int>(first) + k); };
    Bind_Configuration_Fields({
        Config_Member<Window, &W::ObstRang1Min>(id(0)),
        Config_Member<Window, &W::ObstRang1Max>(id(1)),
        Config_Member<Window, &W::ObstRang2Min>(id(2)),
        Config_Member<Window, &W::ObstRang2Max>(id(3)),
        Config_Member<Window, &W::ObstRang3Min>(id(4)),
        Config_Member<Window, &W::ObstRang3Max>(id(5)),
        Config_Member<Window, &W::ObstRangeOn>(id(6)),
    });
    // A viewer not made yet takes the ranges with its held settings when it is made.
    Bind_Configuration_After_Load(id(6), [] {
        if (auto* window = config_detail::Object_Of(Window)) window->View.Colour_Ranges();
    });
    return true;
}

}  // namespace hovm
