// The "Oxygen Line Chart" window: one stored OLC file in the spectral chart family. Its own: the
// colour scale is always the file's range, the empty chart is drawn on activation (which also
// switches the contours off), each contour level is labelled once, and a double click on the
// form turns on the retrieval check: while the offsets window is open, a sample picked with the
// mouse is shifted by its seven offsets and turned into a temperature profile, which the
// temperature-profile viewer's single-profile window shows.
#pragma once

#include <array>
#include <cstdint>

#include "platform/LazyForm.h"
#include "viewers/spectral/SpectralChartViewer.h"

class TO2LDisp : public Spectral_Chart_Viewer {
  public:
    TO2LDisp();

    static constexpr int Places = 100;  // n temperatures and the angle field
    static constexpr int Zoom_Capacity = 100;
    static constexpr int Requester_Entry = 4, Requester_Filter = 6;

    void FormActivate();
    void FormDblClick();

    // 1 while the offsets window is open and its offsets apply to mouse picks.
    std::int32_t DeltaOLActive = 0;

  protected:
    bool Test_File() override;
    bool Open_File(BRT_File_Info& info) override;
    plat::Form* Sample_Form() const override;
    plat::Form* Channel_Form() const override;
    void Mouse_Sample_Shown() override;
};

extern plat::Lazy_Form<TO2LDisp> O2LDisp;
