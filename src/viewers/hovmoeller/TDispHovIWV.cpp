#include "viewers/hovmoeller/TDispHovIWV.h"

TDispHovIWV* DispHovIWV = nullptr;

TDispHovIWV::TDispHovIWV() : Stored_Hovmoeller_Form(hovm::Stored_Product::IWV) {
    hovm::Bind_Obstacle_Settings<DispHovIWV>(Config_Id::DispHovIWV_ObstRang1Min);
}
