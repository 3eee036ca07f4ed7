// What the instrument shows or asks, recorded as values in place of the windows (install it with
// Recording_Instrument_Events for the length of a test; the earlier answer comes back after it).
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "link/InstrumentEvents.h"

namespace testsupport {

struct Recorded_Instrument_Events : Instrument_Events {
    struct Shown {
        Instrument_View View;
        int Index;
        std::string Text;
        std::vector<float> Numbers;
        std::int32_t Bits;
    };
    struct Control {
        Instrument_Control Which;
        int Index;
        bool Enabled;
    };
    struct Requested {
        Window_Request Request;
        int Index;
        std::string Text;
    };
    struct Status {
        std::string Text;
        int Entry = 0;
    };

    // Calls come from the instrument's threads as well as the main thread.
    mutable std::mutex Lock;
    std::vector<Shown> Views;
    std::vector<Control> Controls;
    std::vector<Requested> Requests;
    std::map<std::pair<Status_Bar, int>, Status> Status_Texts;  // the last text of each bar's panel
    std::vector<std::pair<Parameter_Set, int>> Filled;
    // What a test gives the instrument for a command's parameters (the controls' values).
    std::function<void(Parameter_Set, int)> Fill;
    // What a test does with a product's step (nothing when unset).
    std::function<void(Product, Sample_Step, live::Live_Display_Thread*, std::uint8_t)> On_Sample;

    void Status_Text(Status_Bar bar, int panel, std::string_view text, int entry) override {
        std::lock_guard<std::mutex> lock(Lock);
        Status_Texts[{bar, panel}] = {std::string(text), entry};
    }
    void Show(Instrument_View view, int index, const View_Values& values) override {
        std::lock_guard<std::mutex> lock(Lock);
        Views.push_back({view, index, std::string(values.Text),
                         std::vector<float>(values.Numbers.begin(), values.Numbers.end()), values.Bits});
    }
    void Control_State(Instrument_Control control, int index, bool enabled) override {
        std::lock_guard<std::mutex> lock(Lock);
        Controls.push_back({control, index, enabled});
    }
    void Request(Window_Request request, int index, std::string_view text) override {
        std::lock_guard<std::mutex> lock(Lock);
        Requests.push_back({request, index, std::string(text)});
    }
    void Fill_Parameters(Parameter_Set set, int slot) override {
        {
            std::lock_guard<std::mutex> lock(Lock);
            Filled.emplace_back(set, slot);
        }
        if (Fill) Fill(set, slot);
    }
    void Product_Sample(Product product, Sample_Step step, live::Live_Display_Thread* thread,
                        std::uint8_t requests) override {
        ++In_Flight;
        if (On_Sample) On_Sample(product, step, thread, requests);
        --In_Flight;
    }
    // Product steps being handed over right now (the products' threads run on between tests).
    std::atomic<int> In_Flight{0};

    // The panel's last text, "" when none came.
    std::string Status_Text_Of(Status_Bar bar, int panel) const {
        std::lock_guard<std::mutex> lock(Lock);
        const auto found = Status_Texts.find({bar, panel});
        return found == Status_Texts.end() ? std::string() : found->second.Text;
    }
};

// The recorder installed while it lives; the answer installed before comes back after it.
class Recording_Instrument_Events {
  public:
    Recording_Instrument_Events() : before_(Installed_Instrument_Events()) {
        Install_Instrument_Events(&events_);
    }
    // A product's thread that took the recorder before it was put back may still be in its
    // handler, which uses the test's own variables: the test ends only once it has left.
    ~Recording_Instrument_Events() {
        Install_Instrument_Events(before_);
        while (events_.In_Flight.load() != 0) std::this_thread::yield();
    }
    Recording_Instrument_Events(const Recording_Instrument_Events&) = delete;
    Recording_Instrument_Events& operator=(const Recording_Instrument_Events&) = delete;
    Recorded_Instrument_Events& operator*() { return events_; }
    Recorded_Instrument_Events* operator->() { return &events_; }

  private:
    Instrument_Events* before_;
    Recorded_Instrument_Events events_;
};

}  // namespace testsupport
