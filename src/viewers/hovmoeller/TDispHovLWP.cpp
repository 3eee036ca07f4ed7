#include "viewers/hovmoeller/TDispHovLWP.h"

TDispHovLWP* DispHovLWP = nullptr;

TDispHovLWP::TDispHovLWP() : Stored_Hovmoeller_Form(hovm::Stored_Product::LWP) {
    hovm::Bind_Obstacle_Settings<DispHovLWP>(Config_Id::DispHovLWP_ObstRang1Min);
}
