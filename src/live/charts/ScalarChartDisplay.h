// The display side of the scalar-product chart objects (IWVChart and LWPChart over IWVWin and
// LWPWin): the views of the main chart on the "Time Series" page and of the 24-hour strip, their
// main-thread operations (frames, axes, span changes, read-outs), and the drawing each of the
// product's two display threads hands over with its steps. What tells the displays apart (colour,
// titles, texts, the y-axis dialog, the controls) is one Scalar_Display_Kind each; IWV_Chart and
// LWP_Chart add only their own operations.
//
// A new sample costs one segment and one strip piece drawn in one synchronised call; full redraws
// are rendered off-screen on the display thread and copied in one synchronised call.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "link/InstrumentEvents.h"
#include "platform/Bitmap.h"
#include "platform/Types.h"
#include "products/retrieved/ScalarChart.h"

namespace plat {
class Button;
class Canvas;
class CheckBox;
class ComboBox;
class Control;
class GroupBox;
class Image;
class Label;
class Panel;
class PaintBox;
}  // namespace plat
class TLevel2Process;
class TForm1;

// One chart of a product on the main window (the main chart or the 24-hour chart): its group,
// its paint box and hidden image, its rain-flag strip and its "Normalize" box.
struct Scalar_Pane {
    plat::GroupBox* Group = nullptr;
    plat::PaintBox* Chart = nullptr;
    plat::Image* Hidden = nullptr;
    plat::PaintBox* Strip = nullptr;
    plat::Image* StripHidden = nullptr;
    plat::CheckBox* Normalize = nullptr;
};

// The controls of one product on the main window: the main chart with its read-outs and the
// 24-hour strip. Entries a product lacks are null.
struct Scalar_Controls {
    Scalar_Pane Main;
    Scalar_Pane Monitor;  // the 24-hour chart
    plat::ComboBox* Span = nullptr;
    plat::Panel *Time = nullptr, *Date = nullptr, *Samp = nullptr, *Value = nullptr, *Ret = nullptr,
                *Elev = nullptr, *Azi = nullptr, *Qual = nullptr, *Reas = nullptr, *Offset = nullptr;
    plat::Label* Actual = nullptr;
    plat::Label *Cursor24 = nullptr, *Cursor24b = nullptr;
};

// What tells one scalar product's display from the other's.
struct Scalar_Display_Kind {
    plat::Color Curve;
    const char* Value_Title;  // main value axis
    const char* Strip_Title;  // 24-hour strip
    int Span_Texts;           // text-table number of the strip caption for 3 hours
    int Reset_Text;           // question of the strip's reset button
    // The y-axis dialog: caption text, limit format, permitted range, least span, selector.
    int YAxis_Text;
    const char* YAxis_Format;
    float YAxis_Lowest, YAxis_Highest, YAxis_Span;
    int YAxis_Selector;
    // Slot of TForm1::CursorShown of the main chart's read-out; the strip's is the next.
    int Cursor_Slot;
    std::int32_t TForm1::*Strip_Hours;  // the main window's span of the strip
    Scalar_Controls (*Controls)(TForm1& form);
};

// The points of one full redraw of a chart and the rain flag of the sample that begins each
// piece of its strip ([i - 1]: the piece from point i - 1 to point i).
struct Redraw_Points {
    std::vector<plat::Point> Points;
    std::vector<std::uint8_t> Rain;
};

class Scalar_Display;

// What one display thread of a product draws (the main chart or, with monitor, the 24-hour
// strip): the copies of its chart's geometry, the new sample, the full redraw. Its state belongs
// to the thread that hands the steps over: a thread started anew finds it as a new thread did.
class Scalar_Thread_View {
  public:
    Scalar_Thread_View(Scalar_Display& display, bool monitor);

    // Copies of the chart's and strip's geometry and of its "Normalize" box.
    std::int32_t PanelWidth = 0, PanelHeight = 0, StripWidth = 0, StripHeight = 0;
    std::uint8_t NormalizeShown = 0;
    std::array<std::int32_t, 2> SegX{}, SegY{};

    // A step the thread hands over, on that thread (requests of the main chart's sample: 1 when
    // it began a new measurement).
    void Show_Step(Sample_Step step, live::Live_Display_Thread& thread, std::uint8_t requests);
    // Steps, also run by tests that drive a thread's drawing without starting it.
    void get_chart_geometry(live::Live_Display_Thread& thread);
    void draw_new_sample(live::Live_Display_Thread& thread);
    void redraw_window(live::Live_Display_Thread& thread);

  private:
    // Takes the thread of the step; a thread not seen before finds the state of a new one.
    void Adopt(live::Live_Display_Thread& thread);
    void Read_Geometry();
    void get_chart_geometry();
    void draw_new_sample();
    void redraw_window();
    const Scalar_Pane& Pane(const Scalar_Controls& k) const { return monitor_ ? k.Monitor : k.Main; }
    // The axes of this thread's chart, redrawn around a copied or cleared plot, and its strip shown.
    void draw_axes(const Scalar_Controls& k);
    float Shown(std::int32_t index) const;
    std::int32_t X_Of(std::int32_t t) const;
    std::int32_t Y_Of(float v) const;
    void copy_chart_image(std::shared_ptr<const Redraw_Points> points, bool rendered);
    void draw_segment(std::uint8_t rain, std::uint8_t previous_flags);
    void clear_chart();
    void show_current_values();
    void after_store(bool restart);
    // The read-outs and the sample's state controls, in the main-thread call of the drawing.
    void Show_State();
    std::int32_t Last() const;
    std::int32_t Time_At(std::int32_t index) const;
    std::uint8_t Flags_At(std::int32_t index) const;

    Scalar_Display& d_;
    Scalar_Chart& c_;
    bool monitor_;
    live::Live_Display_Thread* t_ = nullptr;
    std::uint64_t serial_ = 0;  // of the thread the state belongs to
    bool pending_restart_ = false;
    bool pending_state_ = false;
    bool geometry_ = false;
    plat::Bitmap chart_, strip_;
};

class Scalar_Display {
  public:
    Scalar_Display(Scalar_Chart& product, const Scalar_Display_Kind& kind);
    virtual ~Scalar_Display();
    Scalar_Display(const Scalar_Display&) = delete;
    Scalar_Display& operator=(const Scalar_Display&) = delete;

    // The product whose samples are shown.
    Scalar_Chart& Source;
    const Scalar_Display_Kind& Kind;

    // ---- Views
    std::int32_t WindowStart = 20000000, WindowEnd = 20020000;
    std::int32_t WindowStart24 = 20000000, WindowEnd24 = 20020000;
    float ValueMin = 0, ValueMax = 10, ValueMin24 = 0, ValueMax24 = 10;
    float FixedMin = 0, FixedMax = 10;
    std::int32_t AutoScale = 1;
    std::int32_t MonitorMouseX = -100, MonitorMouseY = -100;

    // The drawing of the main chart's thread and of the 24-hour thread.
    Scalar_Thread_View Main_View{*this, false};
    Scalar_Thread_View Day_View{*this, true};

    // ---- Charts (main thread)
    void draw_chart(int reset);
    void draw_monitor();
    void draw_time_axis(std::int32_t start, std::int32_t end);
    void draw_value_axis(float min, float max);
    // The value axis's ticks and labels on the main chart's or the strip's hidden canvas.
    void draw_value_ticks(plat::Canvas& c, float min, float max, bool monitor) const;
    // The ticks of a value axis with their labels, taken when the axis is drawn or noted for a
    // hidden page, and drawn onto a canvas of the chart's height.
    struct Value_Tick {
        float Value = 0;
        std::string Label;
    };
    std::vector<Value_Tick> Value_Tick_List(float min, float max, bool monitor) const;
    static void Paint_Value_Ticks(plat::Canvas& c, const std::vector<Value_Tick>& ticks, float min, float max,
                                  bool monitor);
    void draw_monitor_time_axis(std::int32_t start, std::int32_t end);
    void draw_monitor_value_axis(float min, float max);
    void options_changed();
    void set_time_range(int hours);
    void show_cursor_value(int x, int y);
    void show_monitor_cursor_value(int x, int y);
    void open_YAxis_scaling(int x, int y);
    // After the strip's reset question was answered yes.
    void reset_monitor();

    // The factor of the main value axis labels and read-out (IWV's wet delay: 6.5).
    virtual float Display_Factor() const { return 1.0f; }
    // Captions that follow the chart's display mode, set with each frame of the main chart.
    virtual void Show_Mode_Captions() {}
    // The main chart's value-axis title.
    virtual std::string Value_Title() const;
    virtual void Cursor_Text(float value, std::string& text) const;
    virtual void Monitor_Cursor_Text(float value, std::string& text) const;

    // Main value axis: step and first tick for the limits.
    void Value_Ticks(float min, float max, bool monitor, float& first, float& step) const;
    std::string Value_Label(float tick, bool monitor) const;
    // The range of the shown values min .. max (a full redraw) or of a first value.
    void Auto_Range(float lo, float hi, float& min, float& max) const;
    void First_Range(float v, bool monitor, float& min, float& max) const;
};

// The handler of the steps that a product's main chart thread (day false) or 24-hour thread hands
// to its display Chart.
template <auto& Chart, bool Day>
void Show_Scalar_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests) {
    if (thread) (Day ? Chart.Day_View : Chart.Main_View).Show_Step(step, *thread, requests);
}

// The LWP offset of the master's level-2 thread in its read-out: blue while the correction is on,
// grey while it is off.
void Show_LWP_Offset(plat::Panel& panel, TLevel2Process& level2);

// The main window's controls of the IWV and LWP charts: their handlers, and the places of the
// read-out panels (after each layout of the "Time Series" page).
void Wire_Scalar_Chart_Controls(TForm1& form);
void Place_Scalar_Chart_Controls(TForm1& form);
