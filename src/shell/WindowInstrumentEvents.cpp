#include "shell/WindowInstrumentEvents.h"

#include <string>

#include "link/InstrumentEvents.h"
#include "link/TDefComPorts.h"
#include "live/LiveProductSides.h"
#include "shell/TForm1.h"

namespace {

struct Window_Instrument_Events final : Instrument_Events {
    void Status_Text(Status_Bar bar, int panel, std::string_view text, int entry) override {
        const std::string shown(text);
        if (bar == Status_Bar::Port_Scan) {
            if (!DefComPorts) return;
            (panel == 0 ? DefComPorts->ScanningCOMs : DefComPorts->ScanningLANs).SetCaption(shown);
            return;
        }
        if (!Form1) return;
        plat::StatusBar& shownOn = bar == Status_Bar::Master  ? Form1->StatusBar1
                                   : bar == Status_Bar::Slave ? Form1->StatusBar2
                                                              : Form1->StatusBar3;
        shownOn.SetPanelText(panel, shown, entry);
    }
    // The views, controls, requests, parameters and displays of the instrument are still written
    // by its own code; each comes here as it leaves it.
    void Show(Instrument_View, int, const View_Values&) override {}
    void Control_State(Instrument_Control, int, bool) override {}
    void Request(Window_Request, int, std::string_view) override {}
    void Fill_Parameters(Parameter_Set, int) override {}
    void Product_Sample(Product, Sample_Step, live::Live_Display_Thread*, std::uint8_t) override {}
};

Window_Instrument_Events gWindowEvents;

}  // namespace

void Install_Window_Instrument_Events() {
    live::Register_Live_Product_Sides();
    Install_Instrument_Events(&gWindowEvents);
}
