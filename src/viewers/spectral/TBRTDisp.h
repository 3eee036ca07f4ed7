// The "Brightness Temperature Chart" window: one stored BRT or SPC file in the spectral chart
// family. Its own are the spectrum mode (a picked SPC sample brings the BRT record of the same
// index along) and the drawing of a file of one channel as three equal entries.
#pragma once

#include <array>
#include <cstdint>

#include "platform/LazyForm.h"
#include "viewers/spectral/SpectralChartViewer.h"

class TBRTDisp : public Spectral_Chart_Viewer {
  public:
    TBRTDisp();

    static constexpr int Places = 200;  // the sample tables: n temperatures and the angle field
    static constexpr int Most_Channels = Places - 1;
    static constexpr int Zoom_Capacity = 200;
    static constexpr int Requester_Entry = 8, Requester_Filter = 8, Requester_Axis = 12;

    std::uint8_t SpectrumMode = 0;
    std::int32_t SisterChannelCount = 0;
    std::array<float, Places> SisterFrequencies{};
    std::array<float, Places> SisterBT{};

    // The record at or after t into sample; in spectrum mode the sister BRT record of the same
    // index into sister.
    void get_Bt_Array(std::int32_t t, float* sample, float* sister);

  protected:
    bool Test_File() override;
    bool Open_File(BRT_File_Info& info) override;
    void Channels_Loaded(const BRT_File_Info& info) override;
    void Take_Sample(std::int32_t t) override;
    plat::Form* Sample_Form() const override;
    plat::Form* Channel_Form() const override;

  private:
    void Read_Sister(std::int64_t index, float* sister);
};

extern plat::Lazy_Form<TBRTDisp> BRTDisp;
