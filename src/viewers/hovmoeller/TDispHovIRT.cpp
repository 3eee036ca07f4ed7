#include "viewers/hovmoeller/TDispHovIRT.h"

plat::Lazy_Form<TDispHovIRT> DispHovIRT{"DispHovIRT"};
namespace {
// Bound before the viewer is made: its stored settings are held until it is.
const bool Settings_Bound = hovm::Bind_Obstacle_Settings<DispHovIRT>(Config_Id::DispHovIRT_ObstRang1Min);
}  // namespace

TDispHovIRT::TDispHovIRT() : Stored_Hovmoeller_Form(hovm::Stored_Product::IRT) {}
