// The "Housekeeping Data (Slave)" window: the slave radiometer's housekeeping live, as two time
// charts (temperatures, receiver stabilities), two flag panels (digital status flags, product
// quality flags), value read-outs, the GPS position, the alarm state and the time and number of
// the newest sample. It draws nothing by itself: the slave's display thread TDispSLHKD decides
// what to draw and runs the shared housekeeping drawing on the main thread, into the window's
// hidden images; the paint boxes only copy them. Closing only hides the window, so it shows the
// current state when it is shown again.
#pragma once

#include <array>
#include <cstdint>

#include "live/radiometric/HKDCharts.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TSLHKDWin : public plat::Form {
  public:
    TSLHKDWin();

    plat::GroupBox GroupBox1{this, "Temperatures"};
    plat::GroupBox GroupBox2{this, "Receiver Stability / Flash Disk Capacity"};
    plat::GroupBox GroupBox3{this, "Digital Flags"};
    plat::GroupBox GroupBox4{this, "Quality Flags"};
    plat::GroupBox GroupBox5{this, "GPS Position"};
    plat::GroupBox GroupBox6{this, "Alarm"};
    plat::PaintBox TempsPB{&GroupBox1}, StabPB{&GroupBox2}, DigFlagsPB{&GroupBox3}, QualityPB{&GroupBox4};
    plat::Image TempsHidden{&GroupBox1}, StabHidden{&GroupBox2}, DigFlagsHidden{&GroupBox3},
        QualityHidden{&GroupBox4};
    plat::Label Label1{&GroupBox1, "Ambient 1:"}, Label2{&GroupBox1, "Ambient 2:"},
        Label5{&GroupBox1, "Receiver 1:"}, Label6{&GroupBox1, "Receiver 2:"};
    plat::Panel Amb1{&GroupBox1}, Amb2{&GroupBox1}, Rec1{&GroupBox1}, Rec2{&GroupBox1};
    plat::Label Label10{&GroupBox2, "Stab. Rec.1:"}, Label11{&GroupBox2, "Stab. Rec.2:"},
        Label9{&GroupBox2, "Flash Disk:"};
    plat::Panel Stab1{&GroupBox2}, Stab2{&GroupBox2}, FDCap{&GroupBox2};
    // Digital-flag row names, in the order of their rows.
    plat::Label Label7{&GroupBox3, "Receiver 1:"}, Label14{&GroupBox3, "Receiver 2:"},
        Label12{&GroupBox3, "Rain Flag:"}, Label15{&GroupBox3, "Dew Blower Status:"},
        Label16{&GroupBox3, "BL-Mode:"}, Label13{&GroupBox3, "Sky-Tipping Cal.:"},
        Label17{&GroupBox3, "Gain Cal.:"}, Label18{&GroupBox3, "Noise Cal.:"},
        Label19{&GroupBox3, "Noise Diode Rec.1:"}, Label20{&GroupBox3, "Noise Diode Rec.2:"},
        Label8{&GroupBox3, "Rec.1 Temp. Stability:"}, Label21{&GroupBox3, "Rec.2 Temp. Stability:"},
        Label22{&GroupBox3, "Power Failure:"}, Label23{&GroupBox3, "Ambient Target Stab.:"};
    // Quality-flag row names, in the order of their rows.
    plat::Label Label24{&GroupBox4, "LWP:"}, Label26{&GroupBox4, "IWV:"},
        Label25{&GroupBox4, "Atmos. Attenuation:"}, Label27{&GroupBox4, "Humidity Profile:"},
        Label28{&GroupBox4, "Temperature Profile:"}, Label29{&GroupBox4, "Temp. Profile BL:"},
        Label30{&GroupBox4, "Rel. Hum. Profile:"}, Label31{&GroupBox4, "Liquid Water Profile:"};
    plat::Label Label32{&GroupBox5, "Long:"}, Label33{&GroupBox5, "Lat.:"};
    plat::Panel Longitude{&GroupBox5}, Latitude{&GroupBox5};
    plat::Panel Alarm{&GroupBox6};
    plat::Label Label3{this, "Time / Date:"}, Label4{this, "#:"};
    plat::Panel TimeDate{this}, Samp{this};
    plat::ComboBox TempsCB{this};
    plat::Button Button1{this, "Color Legend"};
    plat::Button Button2{this, "&Close"};

    // The slave's latest alarm byte (low byte); non-zero means alarm.
    std::int32_t AlarmState = 0;

    // The display the slave's thread draws: SlaveHKDWin with this window's images, paint boxes,
    // read-outs and off-screen surfaces.
    hkd_charts::Display Slave_Display();

    // Main thread: initialises all four panels for a history that starts again: the start window
    // from the newest sample, the start value ranges, cleared images and axes.
    void draw_chart();
    void TempsCBChange();

  private:
    void FormCreate();
    void FormShow();
    void Button1Click();
    void Button2Click();
    // Off-screen surfaces of the display thread's full redraws, as large as the hidden images.
    std::array<plat::BitmapPtr, hkd_charts::Chart_Count> surfaces_{};
};

extern plat::Lazy_Form<TSLHKDWin> SLHKDWin;
