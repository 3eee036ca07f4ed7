// The "IRT Chart" window: one stored infrared file as the sky temperature over time, one curve per
// infrared channel (two are drawn), the elevation and azimuth of the sample under the pointer for
// scanning files, and the making of a cloud base height file from the loaded file and the
// temperature profile file recorded with it. Nothing of the records is kept: every drawing reads
// the file again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/LazyForm.h"
#include "products/common/ZeroedArray.h"
#include "viewers/sensors/IRTChartForm.h"

class TIRTDisp : public viewer::IRT_Chart_Form {
  public:
    TIRTDisp();

    static constexpr int Angle_Places = 100000;
    static constexpr int Drawn_Channels = 2;
    static constexpr int Wavelength_Places = 3;

    // ---- Controls besides the form's
    plat::Label Label13, Label14;
    plat::Panel IWVEl, IWVAz;
    plat::Panel IRR1WL, IRR2WL;
    plat::GroupBox GroupBox1;
    plat::Button Button1, BitBtn7;

    // ---- Data
    std::string LoadedFileName;  // last file that passed the type test; the CBH button works on it
    std::int32_t IRCount = 1;
    std::array<float, Wavelength_Places> Wavelengths{};
    std::int32_t LoadedFileCode = 0;  // which of the two versions is shown
    // The angle codes of the records read by the last data pass; AngleCount is the index of the
    // last one stored (-1 for none), the last place taking every record beyond the table.
    live::Zeroed_Vector<float> AngleBuffer;
    std::int32_t AngleCount = 0;

    // ---- Handlers
    void IRT_DisplayExecute() override;
    void BitBtn7Click();
    void Button1Click();

    // ---- Drawing
    void draw_Diagram_Frame() override;
    void draw_Value_Axis(float min, float max) override;
    void fill_colorfield() override;

  protected:
    void Show_Readouts(int x, int y) override;

  private:
    void Build_Layout();
    void Store_Angle(float code);
    void Show_Angle_At(int x);
};

extern plat::Lazy_Form<TIRTDisp> IRTDisp;
