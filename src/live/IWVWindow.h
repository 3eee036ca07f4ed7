// The live integrated water vapour object IWVWin: for now the settings that the configuration file keeps;
// the samples, charts and display threads arrive with the live displays.
#pragma once

#include <cstdint>

#include "live/LiveSampleFields.h"
#include "live/TrackingTable.h"
#include "platform/Sync.h"

class IWVWindow : public File_Period_Markers, public Product_Averaging, public Satellite_Tracking {
  public:
    // ---- Satellite tracking (the fields and the thread TDispTRK: TrackingTable.h) reads the
    //      latest IWV hand-over: its time and flag byte.
    std::int32_t CurrentTime = 0;
    std::uint8_t CurrentRain = 0;

  public:
    // Current-sample file: interval in minutes, and whether the file is written.
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 1;
    // 1 = the IWV file viewer shows the wet delay instead of IWV.
    std::int32_t ViewerWetDelay = 0;

    // Request byte of the display thread (0x01 redraw, 0x02 new sample, 0x04 re-layout and
    // redraw) and its wake event.
    std::uint8_t DispFlags = 0;
    plat::Event hStartDispIWV{false, false};
    // The hand-over from the level-2 thread (the value and angle word are in RAD): the display
    // thread keeps its idle gate closed while it stores a sample.
    plat::Event hSyncDispIWV{true, true};
    std::int32_t CurrentTime = 0;
    std::uint8_t CurrentRain = 0;
    // Clears the chart images and draws their frames at the images' current size; flag 0 keeps
    // the time and value ranges.
    void draw_chart(int flag);
    std::uint8_t DispFlags24 = 0;  // the same for the 24-hour monitor thread
    plat::Event hStartDispIWV24{false, false};
    // Clears and redraws the 24-hour monitor strips with their axes.
    void draw_monitor();
};

extern IWVWindow IWVWin;
