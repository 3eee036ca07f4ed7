#include "viewers/skymaps/TLWP3D.h"

#include "files/ConfigurationFields.h"

plat::Lazy_Form<TLWP3D> LWP3D{"LWP3D"};

namespace {

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<LWP3D, &TLWP3D::RetrievalFile>(Config_Id::LWP3D_RetrievalFile),
        Config_Member<LWP3D, &TLWP3D::ObstacleFile>(Config_Id::LWP3D_ObstacleFile),
        Config_Member<LWP3D, &TLWP3D::ObstaclesLoaded>(Config_Id::LWP3D_ObstaclesLoaded),
        Config_Member<LWP3D, &TLWP3D::MapGrid>(Config_Id::LWP3D_MapGrid),
        Config_Member<LWP3D, &TLWP3D::AutoColorScale>(Config_Id::LWP3D_AutoColorScale),
    });
}
// Bound before the window is made, so that its stored settings are held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

TLWP3D::TLWP3D() : Sky_Map_Window(skymap::LWP_Product) {}
