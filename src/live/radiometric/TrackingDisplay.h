// The display of the satellite tracking samples: the table of the "Sat. Tracking" page, a row for
// each sample TDispTRK stores, with the satellite's number and the file's name beside it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "link/InstrumentEvents.h"

// The text of the table.
namespace trk_table {
// The three head lines for n channels: names with the channel frequencies, units, and the dashed
// line as long as the second (56 + 8n characters).
std::array<std::string, 3> Head(int n, const float* frequencies);
// One row: system letter (a blank for a byte that is no letter), satellite number, time,
// elevation, azimuth, rain bit, wet delay, LWP and n attenuations.
std::string Row(std::uint8_t system, std::int32_t satellite, std::int32_t time, float elevation,
                float azimuth, std::uint8_t rain, float wetDelay, float lwp, int n,
                const float* attenuations);
// Adds a row to a table shown in a box tableHeight pixels high: appended while the rows fit,
// else the rows below the head scroll up and the new one is the last visible line. True when it
// was appended at the end (the lines before it unchanged).
bool Add_Line(std::vector<std::string>& lines, const std::string& line, int tableHeight);
}  // namespace trk_table

// The table as the tracking thread fills it. Its state belongs to the thread that hands the steps
// over: a thread started anew begins an empty table.
class TRK_Table {
  public:
    std::string TableSeparator;
    std::int32_t TableHeight = 0;
    std::vector<std::string> Table;  // the lines of Editor (main thread only)

    // A step TDispTRK hands over, on that thread; requests: the marks the sample came with.
    void Show_Step(Sample_Step step, live::Live_Display_Thread& thread, std::uint8_t requests);

  private:
    void show_table_row(bool newPeriod, bool newMeasurement);
    void add_table_line(const std::string& line);
    std::uint64_t serial_ = 0;  // of the thread the table belongs to
};

extern TRK_Table TRKTable;
