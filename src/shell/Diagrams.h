// The diagram read-outs of the main window and the temperature texts of the program's three
// units. A read-out turns the mouse pointer's position over a small diagram into axis values
// and writes them into read-out labels beside the pointer; the temperature texts turn kelvin
// values into display texts for a unit chosen by the caller (0 K, 1 °C, 2 °F).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace plat {
class Control;
class Label;
}  // namespace plat

// The ends of a diagram's axes: horizontal from Left to Right, vertical from Bottom to Top.
struct DiagramAxes {
    double Left = 0;
    double Right = 0;
    double Bottom = 0;
    double Top = 0;
};

// What the read-outs use of the main window's monitor panels and of the live chart objects.
// The panels bind their paint boxes and labels here when they are created, and the live chart
// objects their axis ranges; a diagram without a bound paint box shows no read-out.
struct DiagramReadoutBindings {
    // Profile monitors 0..5, spectrum windows 0..2 and 24-hour contour panels 0..2: the paint
    // box (its group boxes are its parents) and its axes.
    std::array<const plat::Control*, 6> ProfileBox{};
    std::array<const plat::Control*, 3> LineBox{};
    std::array<const plat::Control*, 3> ContourBox{};
    std::function<DiagramAxes(int diagram)> ProfileAxes;
    std::function<DiagramAxes(int window)> LineAxes;
    std::function<DiagramAxes(int panel)> ContourAxes;
    // Unit of the temperature profiles, 1 K, 2 °C, 3 °F (K when unbound).
    std::function<int()> ProfileTempUnit;
    plat::Label* ProfCursor = nullptr;
    plat::Label* ProfCursor2 = nullptr;
    plat::Label* TBCursor = nullptr;
    plat::Label* TBCursor2 = nullptr;
    plat::Label* ACursor = nullptr;
    plat::Label* ACursor2 = nullptr;

    // Channel charts by kind (0 attenuation, 1 brightness temperature) and channel 0..27:
    // paint box, cursor label, the kind's time label, and the axes (time, value) of a channel.
    std::array<std::array<const plat::Control*, 28>, 2> ChannelBox{};
    std::array<std::array<plat::Label*, 28>, 2> ChannelCursor{};
    std::array<plat::Label*, 2> ChannelTime{};
    std::function<DiagramAxes(int kind, int channel)> ChannelAxes;
    // True while the attenuation charts show optical depth instead of dB.
    std::function<bool()> ShowOpticalDepth;
    // The attenuation spectrum window: paint box, its two read-out labels and its axes
    // (frequency in GHz, attenuation in dB).
    const plat::Control* AttenuationSpectrumBox = nullptr;
    plat::Label* ATSCursor = nullptr;
    plat::Label* ATSCursor2 = nullptr;
    std::function<DiagramAxes()> AttenuationSpectrumAxes;
};

class Diagrams {
  public:
    // Margins of the plot areas inside the paint boxes.
    static constexpr int ProfileLeft = 40;
    static constexpr int ChartLeft = 50;
    static constexpr int ChartBottom = 30;
    // Slots of TForm1::CursorShown.
    static constexpr int ContourSlot = 5;
    static constexpr int BLBSlot = 9;   // the boundary-layer scan chart
    static constexpr int IRTSlot = 10;  // the infrared chart
    static constexpr int LineSlot = 11;
    static constexpr int ProfileSlot = 20;
    static constexpr int AttenuationSpectrumSlot = 26;
    // dB of attenuation to optical depth (ln 10 / 10).
    static constexpr float DbToTau = 0.2302585f;

    // The axis values at a pointer position of a paint box of width w and height h whose plot
    // area starts `left` pixels right of its left edge and ends `bottom` pixels above its bottom.
    // False outside the plot area and for an axis whose ends are equal.
    static bool pointer_to_values(int x, int y, int w, int h, int left, int bottom, const DiagramAxes& axes,
                                  double& horizontal, double& vertical);

    // The read-outs (nothing before the start-up has finished or outside the plot area).
    void show_Profile_Cursor(int x, int y, int diagram);
    void show_Line_Profile_Cursor(int x, int y, int window);
    void show_Channel_Cursor(int x, int y, int channel, std::uint8_t kind);
    void show_Contour_Cursor(int x, int y, int panel);
    void show_Attenuation_Spectrum_Cursor(int x, int y);

    // Temperature texts; a unit other than 0, 1, 2 leaves the text unchanged.
    static void format_Temperature(int unit, float kelvin, std::string& text);
    static void format_Temperature_Pair(int unit, float kelvin1, float kelvin2, std::string& text);
    static void format_Temperature_Difference(int unit, float kelvin, std::string& text);
};

// The floating read-out pairs that every chart of the main window shares.
namespace readout {
// Shows a pair of read-out labels next to the pointer at (x, y) of a box, the second 15 pixels
// below the first: right of the pointer, or left of it with the first label's right edge 3
// pixels off.
void Place_Pair(plat::Label& first, plat::Label& second, const plat::Control* box, int x, int y,
                bool rightOfPointer);
// Marks entry slot of TForm1::CursorShown so that the clearing timer hides the pair once the
// pointer has left its chart.
void Mark_Shown(int slot);
}  // namespace readout

extern Diagrams DiagramsObj;
extern DiagramReadoutBindings DiagramBindings;
