#include "viewers/hovmoeller/TDispHovIRT.h"

TDispHovIRT* DispHovIRT = nullptr;

TDispHovIRT::TDispHovIRT() : Stored_Hovmoeller_Form(hovm::Stored_Product::IRT) {
    hovm::Bind_Obstacle_Settings<DispHovIRT>(Config_Id::DispHovIRT_ObstRang1Min);
}
