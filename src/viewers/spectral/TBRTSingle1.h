// The "Brightness Temperature Profile" window: the sample picked in the brightness-temperature
// viewer across the channels inside its visible frequency range, with the sister BRT channels of
// a spectrum and the grades of the water-vapour and oxygen lines.
#pragma once

#include <cstdint>

#include "platform/LazyForm.h"
#include "viewers/spectral/SampleProfileForm.h"

class TBRTSingle1 : public viewer::Sample_Profile_Form {
  public:
    TBRTSingle1();

    // This window's names of the shared controls.
    plat::Label& Label7 = LabelElev;
    plat::Label& Label8 = LabelAzi;
    void FormCreate() override { CheckCount = 0; }

    // Grades Files::WVLQualIndex .. + 6 of the file service's work fields into WVLQuality.
    void evaluate_WVL_Quality();

    // 1 when the viewer's last pick also brought the sister BRT record of a spectrum.
    std::uint8_t BRTDataPresent = 0;

  protected:
    bool Read_Sample(viewer::Profile_Sample& sample) override;
    std::int32_t Grade_WVL() override {
        evaluate_WVL_Quality();
        return WVLQuality;
    }
};

extern plat::Lazy_Form<TBRTSingle1> BRTSingle1;
