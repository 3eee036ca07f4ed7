#include "link/InstrumentEvents.h"

#include <atomic>

namespace {

// What a run without windows shows: nothing, and a command's parameters stay as the caller set them.
struct Nothing_Shown final : Instrument_Events {
    void Status_Text(Status_Bar, int, std::string_view, int) override {}
    void Show(Instrument_View, int, const View_Values&) override {}
    void Control_State(Instrument_Control, int, bool) override {}
    void Request(Window_Request, int, std::string_view) override {}
    void Fill_Parameters(Parameter_Set, int) override {}
    void Product_Sample(Product, Sample_Step, live::Live_Display_Thread*, std::uint8_t) override {}
};

Nothing_Shown gNothingShown;
std::atomic<Instrument_Events*> gEvents{nullptr};

}  // namespace

void Install_Instrument_Events(Instrument_Events* events) {
    gEvents = events;
}

Instrument_Events* Installed_Instrument_Events() {
    return gEvents;
}

Instrument_Events& Events() {
    Instrument_Events* events = gEvents;
    return events ? *events : gNothingShown;
}
