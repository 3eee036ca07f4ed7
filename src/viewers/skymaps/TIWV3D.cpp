#include "viewers/skymaps/TIWV3D.h"

#include "files/ConfigurationFields.h"

TIWV3D* IWV3D = nullptr;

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

}  // namespace

TIWV3D::TIWV3D() : Sky_Map_Window(skymap::IWV_Product) {
    Bind_Configuration_Settings();
}
