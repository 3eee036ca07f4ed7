// The "Azimuth Adjustment" window: the positioner's elevation and azimuth, and the positions of
// the Sun, the Moon, the planets and a fixed star, which the master's utility thread refreshes
// once a second while the window is shown (utility code 3).
#pragma once

#include <atomic>
#include <cstdint>

#include "diagnostics/HeldActions.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class TAzimuthAdjustment : public plat::Form {
  public:
    TAzimuthAdjustment();

    // The positioner of the selected radiometer.
    plat::Label ElevLb{this, "Elevation:"};
    plat::Panel Elev{this};
    plat::Label AziLb{this, "Azimuth:"};
    plat::Panel Azi{this};
    plat::Label RecLb{this, "Receiver:"};
    plat::ComboBox Rec{this};  // channel used for the sun and star scans

    // Object positions, elevation / azimuth (counted counter-clockwise from north).
    plat::GroupBox GroupBox1{this, "Object Position (EL/AZ)"};
    plat::Label SolarLb{&GroupBox1, "Sun:"};
    plat::Panel SolarPos{&GroupBox1};
    plat::Label MoonLb{&GroupBox1, "Moon:"};
    plat::Panel MoonPos{&GroupBox1};
    plat::Label MercuryLb{&GroupBox1, "Mercury:"};
    plat::Panel MercuryPos{&GroupBox1};
    plat::Label VenusLb{&GroupBox1, "Venus:"};
    plat::Panel VenusPos{&GroupBox1};
    plat::Label MarsLb{&GroupBox1, "Mars:"};
    plat::Panel MarsPos{&GroupBox1};
    plat::Label JupiterLb{&GroupBox1, "Jupiter:"};
    plat::Panel JupiterPos{&GroupBox1};
    plat::Label SaturnLb{&GroupBox1, "Saturn:"};
    plat::Panel SaturnPos{&GroupBox1};
    plat::Label UranusLb{&GroupBox1, "Uranus:"};
    plat::Panel UranusPos{&GroupBox1};
    plat::Label NeptuneLb{&GroupBox1, "Neptune:"};
    plat::Panel NeptunePos{&GroupBox1};
    plat::Label FixedStarLb{&GroupBox1, "Fixed Star:"};
    plat::Panel FixedStarPos{&GroupBox1};
    plat::Label CCWLb1{&GroupBox1, "Azimuth counted CCW:"};
    plat::Label CCWLb2{&GroupBox1, "0\xC2\xB0: North, 90\xC2\xB0: West"};
    plat::Label CCWLb3{&GroupBox1, "180\xC2\xB0: South, 270\xC2\xB0: East"};
    // The fixed star, degrees.
    plat::Edit AstroRA{&GroupBox1, "100.00\xC2\xB0"};
    plat::Edit AstroDecl{&GroupBox1, "50.00\xC2\xB0"};

    // Moment of the last position computation.
    plat::Label DateLb{this, "GPS Date:"};
    plat::Panel Date{this};
    plat::Label TimeLb{this, "GPS Time:"};
    plat::Panel Time{this};

    // Asks the master's utility thread for fresh positions; started by the first answer.
    plat::Timer SunPos{1000, false};

    // The radiometer slot the window works on (0 master, 1 slave).
    std::int32_t Selected_MS = 0;
    // The Sun's position last computed by the utility thread, which writes it from its own thread.
    std::atomic<float> Sun_Elevation{0.0f}, Sun_Azimuth{0.0f};

    void FormShow();
    void FormClose();
    // The main window's commands disabled while the window is shown.
    Held_Actions Held;
    void SunPosTimer();
};

extern TAzimuthAdjustment* AzimuthAdjustment;
