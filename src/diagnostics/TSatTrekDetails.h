// The "Satellite Tracking Details" window: the satellite-tracking settings of a measurement
// definition (the definition file takes them from here).
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TSatTrekDetails : public plat::Form {
  public:
    TSatTrekDetails();

    plat::Label PeriodLb{this, "Scan Trigger Period:"};
    plat::ComboBox TrackingPeriod{this};  // " Continuous", then minutes
    plat::GroupBox StartGB{this, "First Period"};
    plat::RadioButton Tracking1st{&StartGB, "1st Period beginning at meas. start"};
    plat::RadioButton Tracking00{&StartGB, "Period relative to 00:00:00 "};
    plat::GroupBox SatGB{this, "Satellites"};
    plat::RadioButton TrackingAll{&SatGB, "Scan All Visible Satellites "};
    plat::RadioButton TrackingSingle{&SatGB, "Scan Single Satellite"};
    plat::Edit SatNo{&SatGB, "  01"};
    plat::GroupBox RangeGB{this, "Scan Angle Ranges"};
    plat::Edit TrackingLowEl{&RangeGB, " 9.6\xC2\xB0"};
    plat::Edit TrackingLowAz{&RangeGB, " 2.0\xC2\xB0"};
    plat::Edit TrackingHighAz{&RangeGB, " 358.0\xC2\xB0"};
    plat::Label AltitudeLb{this, "Radiometer Altitude:"};
    plat::Edit Altitude{this, " 100 m"};
    plat::GroupBox NavGB{this, "Navigation Info Source"};
    plat::RadioButton NavFile{&NavGB, "Navigation File"};
    plat::RadioButton GSV{&NavGB, "GPS Clock GSV"};
};

extern TSatTrekDetails* SatTrekDetails;
