// The controls of the "2D-Maps" page beside the live sky maps and the live Hovmoeller diagrams:
// per map its colour limits, "Auto", "Normalize", "Redraw" and the elevation, azimuth and
// variation panels; the obstacle pattern group and the scan time; per diagram its colour limits,
// "Auto", "Norm." and the two cut pick buttons; the range buttons, the three obstacle azimuth
// ranges and the base time; and the read-out that floats beside the pointer over any of the six.
// They forward to Map2DWin with the product n (1 IWV, 2 LWP, 3 IRT).
#pragma once

#include <array>

#include "platform/Controls.h"

class MainWindowPanels;

struct Sky_Map_Controls {
    Sky_Map_Controls(plat::Control* box, int n);
    plat::Label MinLB, MaxLB;
    plat::Edit Min, Max;
    plat::CheckBox Auto, Norm;  // the IRT map has no "Normalize" (hidden)
    plat::Button Redraw;
    plat::Label ElLB, AzLB, VarLB;
    plat::Panel El, Az, Var;
};

struct Hovmoeller_Controls {
    Hovmoeller_Controls(plat::Control* box, int n);
    plat::GroupBox ColourGB;  // the colour scale: its limits, "Auto" and "Norm."
    plat::Label MinLB, MaxLB;
    plat::Edit Min, Max;
    plat::CheckBox Auto, Norm;  // the IRT diagram has no "Norm." (hidden)
    plat::Button TimeSeries, AzScan;
};

struct Obstacle_Range_Controls {
    explicit Obstacle_Range_Controls(plat::Control* box);
    plat::Edit Min, Max;
    plat::Panel On;
};

struct Maps_Page_Controls {
    // page: the "2D-Maps" page; maps, diagrams: the group boxes of the three maps and diagrams.
    Maps_Page_Controls(plat::Control* page, plat::Control* skyGroup, plat::Control* hovmGroup,
                       const std::array<plat::Control*, 3>& maps,
                       const std::array<plat::Control*, 3>& diagrams);
    Sky_Map_Controls IWV2D, LWP2D, IRT2D;
    plat::GroupBox ObstGB;
    plat::Button LoadObstMapBut_2D;
    plat::CheckBox ObstEnable;
    plat::Label ObstMatchLB;
    plat::Panel ObstMatch;
    plat::Label Time2DLB;
    plat::Panel Time2D, Date2D;
    Hovmoeller_Controls IWVHv, LWPHv, IRTHv;
    plat::Button HvRange3h, HvRange6h, HvRange12h, HvRange24h;
    plat::GroupBox ObstRangeGB;
    Obstacle_Range_Controls ObstRange1, ObstRange2, ObstRange3;
    plat::Label BaseTDLB;
    plat::Panel TimeHv, DateHv;

    Sky_Map_Controls& Map(int n);
    Hovmoeller_Controls& Diagram(int n);
    Obstacle_Range_Controls& Range(int r);
    plat::Button& Range_Button(int i);  // 0 .. 3: 3, 6, 12, 24 hours

    // Places the controls beside the maps (side: the map's width) and the diagrams, and in the
    // left column of the two groups.
    void Place_Sky(int side);
    void Place_Hovmoeller(int diagramWidth, int groupHeight);
    // Hooks every control to its Map2DWin command.
    void Wire(MainWindowPanels& panels);
};
