#include "filemgmt/replay/TAutoViewer.h"

#include "files/ConfigurationFields.h"

TAutoViewer* AutoViewer = nullptr;

namespace {

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<AutoViewer, &TAutoViewer::SourceDir>(Config_Id::AutoViewer_SourceDir),
        Config_Member<AutoViewer, &TAutoViewer::TargetDir>(Config_Id::AutoViewer_TargetDir),
        Config_Member<AutoViewer, &TAutoViewer::Speed>(Config_Id::AutoViewer_Speed),
        Config_Member<AutoViewer, &TAutoViewer::ProductOn>(Config_Id::AutoViewer_ProductOn),
    });
}

}  // namespace

TAutoViewer::TAutoViewer() {
    Bind_Configuration_Settings();
    SetCaption("Auto Viewer Setup");
    SetClientSize(476, 440);
}
