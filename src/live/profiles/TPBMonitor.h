// The display of the live boundary-layer temperature profile (TPBWin): the boundary-layer
// monitor of the main window's " Profiles" page with a dew-point curve from the latest humidity
// profile, on the main thread (TPBMonitor.cpp).
#pragma once

#include <cstdint>

class TForm1;

class TPB_Monitor {
  public:
    TPB_Monitor();

    // The monitor's display range, read by the humidity monitor as well.
    std::int32_t TAxisMax = 305, TAxisMin = 245;
    std::int32_t HAxisMin = 0, HAxisMax = 2000;
    // Unit of the boundary-layer monitor (1 K, 2 °C, 3 °F), kept equal to TPC_Monitor::TempUnit.
    std::int32_t TempUnit = 1;

    // ---- Display step and monitor (main thread)
    // After TPBWin's file step and Take_Shown_Sample: the display restart, the sample panel's
    // colour and the monitor.
    void update_Display();
    // The height range from TForm1::TPBMaxHeight (the y-axis dialog); only once a sample was shown.
    void rescale();
    // The monitor with the shown profile, its dew-point curve, read-outs, axes and panels.
    void draw_Profile();
    // The dew points at the humidity levels into TPBWin.DewPointProfile, drawn or not (the caller holds
    // TPCWin.Profile_CS), from the shown profile. Answers the level count.
    int compute_Dew_Points();
    // The empty monitor; flag non-zero restores 245..305 K and 0..2000 m.
    void clear_Profile(int flag);
    // The height strip (m) and the temperature strip (K) of the monitor.
    void draw_Height_Axis(std::int32_t minimum, std::int32_t maximum);
    void draw_Value_Axis(std::int32_t minimum, std::int32_t maximum);
    // After TPC_Monitor::change_Temperature_Unit: the unit button's caption, the temperature strip
    // and the read-outs in the new unit.
    void temperature_Unit_Changed();

  private:
    void Display_Restart();
    // The accepted sample into the 24-hour temperature panel, shown there from 0 to this (m).
    void Add_To_24h_Panel();
    static constexpr std::int32_t Boundary_Layer_Top = 2000;
    void Fit_Temperature_Axis();
    void Show_Panels();
    void Set_Caption();
};

extern TPB_Monitor TPBMonitor;

// Places the boundary-layer monitor's unit button and panels beside its chart.
void Place_TPB_Monitor_Controls(TForm1& f);
// A press in the monitor's height strip (left of the plot, above the value strip) opens the y-axis
// dialog for the top height of the diagram: "&Set" takes a whole number of metres from 100 up to
// the highest level of the loaded boundary-layer retrieval into TForm1::TPBMaxHeight (kept as it
// is while no retrieval is loaded) and rescales the monitor.
void Open_TPB_Top_Height_Dialog(TForm1& f, int x, int y);
// Binds the press on the monitor (once per main window).
void Wire_TPB_Monitor_Controls(TForm1& f);
