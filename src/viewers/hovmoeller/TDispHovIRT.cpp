#include "viewers/hovmoeller/TDispHovIRT.h"

#include "files/ConfigurationFields.h"
#include "viewers/maps2d/ObstacleRangePanels.h"

TDispHovIRT* DispHovIRT = nullptr;

namespace {

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<DispHovIRT, &TDispHovIRT::ObstRang1Min>(Config_Id::DispHovIRT_ObstRang1Min),
        Config_Member<DispHovIRT, &TDispHovIRT::ObstRang1Max>(Config_Id::DispHovIRT_ObstRang1Max),
        Config_Member<DispHovIRT, &TDispHovIRT::ObstRang2Min>(Config_Id::DispHovIRT_ObstRang2Min),
        Config_Member<DispHovIRT, &TDispHovIRT::ObstRang2Max>(Config_Id::DispHovIRT_ObstRang2Max),
        Config_Member<DispHovIRT, &TDispHovIRT::ObstRang3Min>(Config_Id::DispHovIRT_ObstRang3Min),
        Config_Member<DispHovIRT, &TDispHovIRT::ObstRang3Max>(Config_Id::DispHovIRT_ObstRang3Max),
        Config_Member<DispHovIRT, &TDispHovIRT::ObstRangeOn>(Config_Id::DispHovIRT_ObstRangeOn),
    });
    Bind_Configuration_After_Load(Config_Id::DispHovIRT_ObstRangeOn, [] {
        if (DispHovIRT)
            Colour_Obstacle_Range_Panels(
                {&DispHovIRT->ObstRang1_ON_OFF, &DispHovIRT->ObstRang2_ON_OFF, &DispHovIRT->ObstRang3_ON_OFF},
                DispHovIRT->ObstRangeOn);
    });
}

}  // namespace

TDispHovIRT::TDispHovIRT() {
    Bind_Configuration_Settings();
    SetCaption("IRT Hovmoeller Diagram ");
    SetClientSize(422, 473);
    for (plat::Panel* p : {&ObstRang1_ON_OFF, &ObstRang2_ON_OFF, &ObstRang3_ON_OFF})
        p->SetColor(plat::colors::Gray);
}
