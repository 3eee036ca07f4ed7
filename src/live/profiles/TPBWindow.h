// The live boundary-layer temperature profile handler TPBWin: one profile per elevation scan. It
// follows the profile handlers' scheme (ProfileHandler.h): the growing TPB.TMP appended every
// three samples, the dated TPB files of each file period and the current-sample file CS.TPB with
// its running mean. Beyond the scheme it keeps the copy of the newest profile that the composite
// profile of TPCWin is joined from (written by the level-2 step under TPCWindow::Profile_CS),
// gives the profile to the infrared object's cloud base height while no tropospheric profile is
// measured, and draws the boundary-layer monitor of the main window with a dew-point curve from
// the latest humidity profile (TPBMonitor.cpp).
#pragma once

#include <cstdint>

#include "products/common/LiveSampleFields.h"
#include "products/profiles/ProfileHandler.h"

class TForm1;

class TPBWindow : public Profile_Handler, public Product_Averaging {
  public:
    TPBWindow();

    std::int32_t SampleCount = 0;  // samples of the current measurement
    // ---- Read by the temperature and humidity handlers: a boundary-layer profile has been shown
    //      (cleared at measurement launch and resume), the flag byte of the last accepted sample,
    //      the dew points at the humidity levels (K) that the last dew-point drawing computed, and
    //      the monitor's display range.
    std::uint8_t NewProfile = 0;
    std::uint8_t AcceptedFlags = 0;
    float DewPointProfile[profile::Room]{};
    std::int32_t TAxisMax = 305, TAxisMin = 245;
    std::int32_t HAxisMin = 0, HAxisMax = 2000;

    // Unit of the boundary-layer monitor (1 K, 2 °C, 3 °F), kept equal to TPCWindow::TempUnit.
    std::int32_t TempUnit = 1;

    // The boundary-layer copy for the composite profile, written under TPCWindow::Profile_CS.
    std::int32_t LockedLevels = 0;
    std::int32_t LockedHeights[profile::Room]{};
    float LockedProfile[profile::Room]{};

    // The profile the monitor shows: the last accepted one (a rejected sample leaves the picture
    // as it was, also when a re-layout redraws it).
    std::int32_t ShownLevels = 0;
    std::int32_t ShownHeights[profile::Max_Levels]{};
    float ShownProfile[profile::Max_Levels]{};

    // ---- Display step and monitor (main thread)
    // After Handle_Files: the display restart, the sample panel's colour, the hand-over to the
    // infrared object while no tropospheric profile is measured, and the monitor.
    void update_Display();
    // The height range from TForm1::TPBMaxHeight (the y-axis dialog); only once a sample was shown.
    void rescale();
    // The monitor with the shown profile, its dew-point curve, read-outs, axes and panels.
    void draw_Profile();
    // The dew points at the humidity levels into DewPointProfile, drawn or not (the caller holds
    // TPCWin.Profile_CS). Answers the level count.
    int compute_Dew_Points();
    // The empty monitor; flag non-zero restores 245..305 K and 0..2000 m.
    void clear_Profile(int flag);
    // The height strip (m) and the temperature strip (K) of the monitor.
    void draw_Height_Axis(std::int32_t minimum, std::int32_t maximum);
    void draw_Value_Axis(std::int32_t minimum, std::int32_t maximum);
    // After TPCWindow::change_Temperature_Unit: the unit button's caption, the temperature strip
    // and the read-outs in the new unit.
    void temperature_Unit_Changed();

  protected:
    void Member_Hand_Overs() override;

  private:
    void Display_Restart();
    void Hand_To_Infrared();
    // The accepted sample into the 24-hour temperature panel, shown there from 0 to this (m).
    void Add_To_24h_Panel();
    static constexpr std::int32_t Boundary_Layer_Top = 2000;
    void Fit_Temperature_Axis();
    void Show_Panels();
    void Set_Caption();
};

extern TPBWindow TPBWin;

// Places the boundary-layer monitor's unit button and panels beside its chart.
void Place_TPB_Monitor_Controls(TForm1& f);
// A press in the monitor's height strip (left of the plot, above the value strip) opens the y-axis
// dialog for the top height of the diagram: "&Set" takes a whole number of metres from 100 up to
// the highest level of the loaded boundary-layer retrieval into TForm1::TPBMaxHeight (kept as it
// is while no retrieval is loaded) and rescales the monitor.
void Open_TPB_Top_Height_Dialog(TForm1& f, int x, int y);
// Binds the press on the monitor (once per main window).
void Wire_TPB_Monitor_Controls(TForm1& f);
