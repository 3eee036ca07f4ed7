#include "viewers/hovmoeller/TDispHovLWP.h"

#include "files/ConfigurationFields.h"
#include "viewers/maps2d/ObstacleRangePanels.h"

TDispHovLWP* DispHovLWP = nullptr;

namespace {

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<DispHovLWP, &TDispHovLWP::ObstRang1Min>(Config_Id::DispHovLWP_ObstRang1Min),
        Config_Member<DispHovLWP, &TDispHovLWP::ObstRang1Max>(Config_Id::DispHovLWP_ObstRang1Max),
        Config_Member<DispHovLWP, &TDispHovLWP::ObstRang2Min>(Config_Id::DispHovLWP_ObstRang2Min),
        Config_Member<DispHovLWP, &TDispHovLWP::ObstRang2Max>(Config_Id::DispHovLWP_ObstRang2Max),
        Config_Member<DispHovLWP, &TDispHovLWP::ObstRang3Min>(Config_Id::DispHovLWP_ObstRang3Min),
        Config_Member<DispHovLWP, &TDispHovLWP::ObstRang3Max>(Config_Id::DispHovLWP_ObstRang3Max),
        Config_Member<DispHovLWP, &TDispHovLWP::ObstRangeOn>(Config_Id::DispHovLWP_ObstRangeOn),
    });
    Bind_Configuration_After_Load(Config_Id::DispHovLWP_ObstRangeOn, [] {
        if (DispHovLWP)
            Colour_Obstacle_Range_Panels(
                {&DispHovLWP->ObstRang1_ON_OFF, &DispHovLWP->ObstRang2_ON_OFF, &DispHovLWP->ObstRang3_ON_OFF},
                DispHovLWP->ObstRangeOn);
    });
}

}  // namespace

TDispHovLWP::TDispHovLWP() {
    Bind_Configuration_Settings();
    SetCaption("LWP Hovmoeller Diagram");
    SetClientSize(422, 473);
    for (plat::Panel* p : {&ObstRang1_ON_OFF, &ObstRang2_ON_OFF, &ObstRang3_ON_OFF})
        p->SetColor(plat::colors::Gray);
}
