#include "viewers/skymaps/TIWV3D.h"

#include "files/ConfigurationFields.h"

plat::Lazy_Form<TIWV3D> IWV3D{"IWV3D"};

namespace {

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<IWV3D, &TIWV3D::RetrievalFile>(Config_Id::IWV3D_RetrievalFile),
        Config_Member<IWV3D, &TIWV3D::ObstacleFile>(Config_Id::IWV3D_ObstacleFile),
        Config_Member<IWV3D, &TIWV3D::ObstaclesLoaded>(Config_Id::IWV3D_ObstaclesLoaded),
        Config_Member<IWV3D, &TIWV3D::MapGrid>(Config_Id::IWV3D_MapGrid),
        Config_Member<IWV3D, &TIWV3D::AutoColorScale>(Config_Id::IWV3D_AutoColorScale),
    });
}
// Bound before the window is made, so that its stored settings are held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

TIWV3D::TIWV3D() : Sky_Map_Window(skymap::IWV_Product) {}
