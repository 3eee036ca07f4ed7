#include "viewers/hovmoeller/TDispHovIWV.h"

plat::Lazy_Form<TDispHovIWV> DispHovIWV{"DispHovIWV"};
namespace {
// Bound before the viewer is made: its stored settings are held until it is.
const bool Settings_Bound = hovm::Bind_Obstacle_Settings<DispHovIWV>(Config_Id::DispHovIWV_ObstRang1Min);
}  // namespace

TDispHovIWV::TDispHovIWV() : Stored_Hovmoeller_Form(hovm::Stored_Product::IWV) {}
