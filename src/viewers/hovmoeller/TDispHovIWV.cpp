#include "viewers/hovmoeller/TDispHovIWV.h"

#include "files/ConfigurationFields.h"
#include "viewers/maps2d/ObstacleRangePanels.h"

TDispHovIWV* DispHovIWV = nullptr;

namespace {

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<DispHovIWV, &TDispHovIWV::ObstRang1Min>(Config_Id::DispHovIWV_ObstRang1Min),
        Config_Member<DispHovIWV, &TDispHovIWV::ObstRang1Max>(Config_Id::DispHovIWV_ObstRang1Max),
        Config_Member<DispHovIWV, &TDispHovIWV::ObstRang2Min>(Config_Id::DispHovIWV_ObstRang2Min),
        Config_Member<DispHovIWV, &TDispHovIWV::ObstRang2Max>(Config_Id::DispHovIWV_ObstRang2Max),
        Config_Member<DispHovIWV, &TDispHovIWV::ObstRang3Min>(Config_Id::DispHovIWV_ObstRang3Min),
        Config_Member<DispHovIWV, &TDispHovIWV::ObstRang3Max>(Config_Id::DispHovIWV_ObstRang3Max),
        Config_Member<DispHovIWV, &TDispHovIWV::ObstRangeOn>(Config_Id::DispHovIWV_ObstRangeOn),
    });
    Bind_Configuration_After_Load(Config_Id::DispHovIWV_ObstRangeOn, [] {
        if (DispHovIWV)
            Colour_Obstacle_Range_Panels(
                {&DispHovIWV->ObstRang1_ON_OFF, &DispHovIWV->ObstRang2_ON_OFF, &DispHovIWV->ObstRang3_ON_OFF},
                DispHovIWV->ObstRangeOn);
    });
}

}  // namespace

TDispHovIWV::TDispHovIWV() {
    Bind_Configuration_Settings();
    SetCaption("IWV Hovmoeller Diagram ");
    SetClientSize(422, 473);
    for (plat::Panel* p : {&ObstRang1_ON_OFF, &ObstRang2_ON_OFF, &ObstRang3_ON_OFF})
        p->SetColor(plat::colors::Gray);
}
