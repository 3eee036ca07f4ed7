// The display of the humidity profiles HPCMonitor: the absolute-humidity monitor of the
// " Profiles" page with its axes and sample panels, the relative-humidity monitor (RHPWin) beside
// it, the dew-point curves on the temperature monitors and the profiles handed to the
// thermodynamic diagram, drawn from HPCWin's accepted sample. Main thread.
#pragma once

#include <cstdint>

class TForm1;

class HPC_Monitor {
  public:
    // ---- Display ranges of the humidity monitor: heights (m) and the value axis' top (g/m^3).
    std::int32_t HAxisMin = 0, HAxisMax = 10000;
    float AHAxisMax = 10.0f;

    // The display step: display restart, sample panel, both humidity monitors (with the
    // dew-point curves and the thermodynamic diagram) and the stability chart's wake-up.
    void update_Display();
    void draw_Profile();
    // What the drawing computes for other parts, without drawing (the page is hidden): the
    // value axis' top, the dew points and the diagram's profiles.
    void compute_Profile();
    void clear_Profile(int reset);
    void draw_Height_Axis(std::int32_t minimum, std::int32_t maximum);
    void draw_Value_Axis(float minimum, float maximum);

  private:
    void Draw_Dew_Point_Curves();
    // The ranges the drawing uses, fitted to the sample.
    void Fit_Value_Axis();
    void Fit_Height_Axis();
    // The dew points from the newest temperature profile, stored with it for the diagram.
    void Hand_Diagram_Profiles();
    void Show_Panels();
    // The accepted sample into the 24-hour humidity panel's histories.
    void Add_To_24h_Panels();
};

extern HPC_Monitor HPCMonitor;

// Places the humidity monitors' sample panels beside their charts (after the page's layout).
void Place_Humidity_Monitor_Controls(TForm1& f);
