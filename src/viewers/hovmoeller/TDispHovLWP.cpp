#include "viewers/hovmoeller/TDispHovLWP.h"

plat::Lazy_Form<TDispHovLWP> DispHovLWP{"DispHovLWP"};
// Bound before the viewer is made: its stored settings are held until it is.
[[maybe_unused]] static const bool Settings_Bound =
    hovm::Bind_Obstacle_Settings<DispHovLWP>(Config_Id::DispHovLWP_ObstRang1Min);

TDispHovLWP::TDispHovLWP() : Stored_Hovmoeller_Form(hovm::Stored_Product::LWP) {}
