// The "Satellite Tracking Details" window: the satellite-tracking settings of a measurement
// definition (the definition file takes them from here and puts them back).
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

// Holds the settings in the controls themselves: the members are public, and the radio button
// chosen in a group box is the setting. The edits carry text with blanks and units, so a reader
// has to turn it into a number. Members are built in the order they are declared, which is why
// each group box stands above the controls that take its address as parent.
class TSatTrekDetails : public plat::Form {
  public:
    TSatTrekDetails();

    // The client area keeps its designed size.
    void FormShow();
    void DefOKButClick();
    void BitBtn2Click();

    plat::GroupBox TriggerGB{this, "Scan Trigger"};
    plat::Label PeriodLb{&TriggerGB, "Period:"};
    plat::ComboBox TrackingPeriod{&TriggerGB};  // " Continuous", then minutes
    plat::RadioButton Tracking1st{&TriggerGB, "1st Period beginning at meas. start"};
    plat::RadioButton Tracking00{&TriggerGB, "Period relative to 00:00:00 "};
    plat::GroupBox ObjectsGB{this, "Scan Objects"};
    plat::RadioButton TrackingSingle{&ObjectsGB, "Scan Single Satellite"};
    plat::RadioButton TrackingAll{&ObjectsGB, "Scan All Visible Satellites "};
    plat::Label SatNoLb{&ObjectsGB, "Satellite Number:"};
    plat::Edit SatNo{&ObjectsGB, "  01"};
    plat::GroupBox RangeGB{this, "Scan Angle Ranges"};
    plat::Label LowElLb{&RangeGB, "Lowest Elevation Angle:"};
    // The bytes C2 B0 are the degree sign in UTF-8; the three angle edits start with it.
    plat::Edit TrackingLowEl{&RangeGB, " 9.6\xC2\xB0"};
    plat::Label LowAzLb{&RangeGB, "Lowest Azimuth Angle:"};
    plat::Edit TrackingLowAz{&RangeGB, " 2.0\xC2\xB0"};
    plat::Label HighAzLb{&RangeGB, "Highest Azimuth Angle:"};
    plat::Edit TrackingHighAz{&RangeGB, " 358.0\xC2\xB0"};
    plat::GroupBox AltitudeGB{this, "Radiometer Altitude"};
    plat::Label AltitudeLb{&AltitudeGB, "Altitude:"};
    plat::Edit Altitude{&AltitudeGB, " 100 m"};
    plat::GroupBox NavGB{this, "Navigation Info Source"};
    plat::RadioButton NavFile{&NavGB, "Navigation File"};
    plat::RadioButton GSV{&NavGB, "GPS Clock GSV"};
    plat::Button DefOKBut{this, "&Close"};
    plat::Button BitBtn2{this, "?"};
};

extern plat::Lazy_Form<TSatTrekDetails> SatTrekDetails;
