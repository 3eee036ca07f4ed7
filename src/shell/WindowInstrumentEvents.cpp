/*
 * Routes instrument events to the windows through five tables of plain function pointers, indexed
 * by the enum value of the view, control, request, parameter set or product. The Register
 * functions fill the tables, and Install_Window_Instrument_Events runs the registrations before it
 * hands over the one event object. Status texts bypass the tables and go straight to the scan
 * dialog or the main window's status bars. Handlers run on the thread that raised the event, and
 * the tables have no lock, so registration belongs before the installation.
 */
#include "shell/WindowInstrumentEvents.h"

#include <array>
#include <cstddef>
#include <string>

#include "acquisition/windows/AcquisitionViews.h"
#include "acquisition/windows/UtilityViews.h"
#include "level2/online/windows/Level2Views.h"
#include "link/InstrumentEvents.h"
#include "link/windows/CommandViews.h"
#include "link/windows/ScanViews.h"
#include "link/windows/TDefComPorts.h"
#include "live/LiveDisplays.h"
#include "products/common/LiveProductSides.h"
#include "shell/TForm1.h"
#include "tcp/windows/TcpViews.h"

namespace {

// The braces set each entry to null, which the dispatcher reads as "no handler registered".
std::array<View_Handler, static_cast<std::size_t>(Instrument_View::Count)> gViews{};
std::array<Control_Handler, static_cast<std::size_t>(Instrument_Control::Count)> gControls{};
std::array<Request_Handler, static_cast<std::size_t>(Window_Request::Count)> gRequests{};
std::array<Parameter_Handler, static_cast<std::size_t>(Parameter_Set::Count)> gParameters{};
std::array<Product_Handler, static_cast<std::size_t>(Product::Count)> gDisplays{};

template <typename Table, typename Key>
auto Handler_Of(const Table& table, Key key) {
    const auto at = static_cast<std::size_t>(key);
    // A key at or beyond the table's size, such as Count itself, gives null like an unregistered
    // one, so callers need a single test.
    return at < table.size() ? table[at] : nullptr;
}

struct Window_Instrument_Events final : Instrument_Events {
    void Status_Text(Status_Bar bar, int panel, std::string_view text, int entry) override {
        const std::string shown(text);
        // Scan texts are handled before the test of Form1 because they need the link settings
        // dialog alone. Panel 0 is the COM line, any other panel the LAN line.
        if (bar == Status_Bar::Port_Scan) {
            if (!DefComPorts) return;
            (panel == 0 ? DefComPorts->ScanningCOMs : DefComPorts->ScanningLANs).SetCaption(shown);
            return;
        }
        if (!Form1) return;
        // Any bar that is neither Master nor Slave ends up on StatusBar3, so a new Status_Bar
        // value needs its own case here.
        plat::StatusBar& shownOn = bar == Status_Bar::Master  ? Form1->StatusBar1
                                   : bar == Status_Bar::Slave ? Form1->StatusBar2
                                                              : Form1->StatusBar3;
        shownOn.SetPanelText(panel, shown, entry);
    }
    void Show(Instrument_View view, int index, const View_Values& values) override {
        if (const View_Handler handler = Handler_Of(gViews, view)) handler(index, values);
    }
    void Control_State(Instrument_Control control, int index, bool enabled) override {
        if (const Control_Handler handler = Handler_Of(gControls, control)) handler(index, enabled);
    }
    void Request(Window_Request request, int index, std::string_view text) override {
        if (const Request_Handler handler = Handler_Of(gRequests, request)) handler(index, text);
    }
    void Fill_Parameters(Parameter_Set set, int slot) override {
        if (const Parameter_Handler handler = Handler_Of(gParameters, set)) handler(slot);
    }
    // The live products whose display is still written by their own code have no handler.
    void Product_Sample(Product product, Sample_Step step, live::Live_Display_Thread* thread,
                        std::uint8_t requests) override {
        // The step runs directly on the caller's thread; a handler gets the thread object passed
        // on and has to do any switch to the main thread itself.
        if (const Product_Handler handler = Handler_Of(gDisplays, product)) handler(step, thread, requests);
    }
};

Window_Instrument_Events gWindowEvents;

}  // namespace

void Register_View(Instrument_View view, View_Handler handler) {
    // The index is not tested here, unlike in Handler_Of: the key must lie below Count.
    // Registering a key again replaces its handler.
    gViews[static_cast<std::size_t>(view)] = handler;
}

void Register_Control(Instrument_Control control, Control_Handler handler) {
    gControls[static_cast<std::size_t>(control)] = handler;
}

void Register_Request(Window_Request request, Request_Handler handler) {
    gRequests[static_cast<std::size_t>(request)] = handler;
}

void Register_Parameters(Parameter_Set set, Parameter_Handler handler) {
    gParameters[static_cast<std::size_t>(set)] = handler;
}

void Register_Product_Display(Product product, Product_Handler handler) {
    gDisplays[static_cast<std::size_t>(product)] = handler;
}

void Install_Window_Instrument_Events() {
    live::Register_Live_Product_Sides();
    Register_Live_Displays();
    Register_Scan_Views();
    Register_Command_Views();
    Register_Acquisition_Views();
    Register_Utility_Views();
    Register_Tcp_Views();
    Register_Level2_Views();
    // Comes last, so that the first event already finds the tables filled. The object has static
    // storage, so the pointer stays valid while the program runs.
    Install_Instrument_Events(&gWindowEvents);
}
