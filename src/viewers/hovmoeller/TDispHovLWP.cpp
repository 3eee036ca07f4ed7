#include "viewers/hovmoeller/TDispHovLWP.h"

plat::Lazy_Form<TDispHovLWP> DispHovLWP{"DispHovLWP"};
namespace {
// Bound before the viewer is made: its stored settings are held until it is.
const bool Settings_Bound = hovm::Bind_Obstacle_Settings<DispHovLWP>(Config_Id::DispHovLWP_ObstRang1Min);
}  // namespace

TDispHovLWP::TDispHovLWP() : Stored_Hovmoeller_Form(hovm::Stored_Product::LWP) {}
