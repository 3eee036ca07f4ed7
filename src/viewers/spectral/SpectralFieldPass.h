// The spectral chart viewers' pass over the records of a drawing: each record's column of the
// colour field, its channel extremes, its rain-strip column and its segment of the elevation
// line. A day of records is drawn in slices side by side, each on the pixel columns of its own
// records: each thread reads a run of the records, draws the slices of its run and then helps
// with the slices the others have not reached; the picture is the one a single pass draws.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/Canvas.h"
#include "platform/ReadBuffer.h"
#include "viewers/frame/ColourField.h"
#include "viewers/frame/ContourDrawer.h"

namespace spectral_field {

constexpr int Places = 200;  // the viewers' tables: channels and the angle field

// What every slice of one drawing shares: the field's placing and how a record is drawn.
struct Field_Plan {
    viewer::Chart_Geometry G;
    viewer::View Window;
    viewer::Field_Axis Axis;
    viewer::Colour_Scale Scale;
    viewer::Pair_Column Pairs;  // of Axis, made with it
    int Channels = 0;           // values in a record
    int Drawn = 0;              // entries drawn: the channels, or three for a file of one channel
    bool Single_Channel = false;
    bool In_View = false;
    int K0 = 0, K1 = 0;
    bool Elevation_Line = true;
    // The field's black frame (its left column on the value strip's edge), drawn over it as each
    // pass ends: a slice draws the part of it in its columns, whose pixels are still in its cache.
    bool Framed = false;
    double Elevation_Scale = 0;
    std::span<const int> Channel_Y;  // the rows of the channels, for the contour lines
    std::size_t Record_Size = 0;

    int Angle_Y(float angle) const;
    std::span<const float> Entries(const float* values) const {
        return {values, static_cast<std::size_t>(Drawn)};
    }
};

// The records of a run, one after the other, into the field. Contours (when given) need the
// picture drawn straight, so only a single pass has them.
class Field_Columns {
  public:
    // left .. right: the field's pixel columns this pass clears before it draws.
    Field_Columns(const Field_Plan& plan, plat::Canvas& field, plat::Canvas* rain,
                  viewer::Contour_Field* contours, int left, int right);
    Field_Columns(const Field_Columns&) = delete;
    Field_Columns& operator=(const Field_Columns&) = delete;

    // A pass that begins after record r, not at the window's first record.
    void Follow(std::span<const std::uint8_t> r);
    // False once the record at or past the window's end is drawn: the pass ends with it.
    bool Take(std::span<const std::uint8_t> r);
    // Records one after the other (count of them, each plan.Record_Size bytes), as Take draws
    // them, to the last whatever their times.
    void Take_Run(const std::uint8_t* records, std::int64_t count);
    // An elevation segment of a record before the pass (its end on this pass's first column).
    void Earlier_Segment(int x0, int y0, int x1, int y1);
    // Everything into the pictures, the frame last.
    void Finish();

    // The extremes of the drawn pairs' channels.
    std::array<float, Places> Min{}, Max{};

  private:
    void Next_Row();
    // The record's values into the current row.
    void Keep_Values(const std::uint8_t* values);
    void Segment(int x0, int y0, int x1, int y1);
    // The records from r on that only widen the extremes, widened by; how many they are.
    template <int Groups>
    std::int64_t Quiet_Records(const std::uint8_t* r, std::int64_t count);
    const Field_Plan& plan_;
    plat::Canvas& field_;
    viewer::Contour_Field* contours_;
    // Every record's values kept in the rows (the contours join a record's to the one before
    // it); else only a record that draws a column is.
    bool keepRows_;
    viewer::Column_Walk columns_;
    viewer::Field_Painter out_;
    viewer::Rain_Columns rain_;
    // Two rows of values, the record's and the previous one's, taking turns: nothing is copied.
    std::array<std::array<float, Places>, 2> rows_{};
    float* cur_;
    float* prev_;
    std::array<plat::Color, Places> under_{};
    int prevY_ = 0;
    std::int32_t lastTime_ = 0;  // of the record last taken or followed
    float lastAngle_;
    int angleY_ = 0;
};

// Reads records first .. first + count - 1 of the window (0: its first record) into a buffer;
// called from several threads at once, each with a run of its own.
using Record_Reader = std::function<bool(std::int64_t first, std::int64_t count, std::uint8_t* into)>;

// Reads the window's records (count of them) in runs side by side into room and draws them into
// the field and the rain strip, in as many slices as the cores and the records allow, one pass
// when their times go back; widens min and max by their extremes. False when they are too few
// for slices or do not all read: nothing is drawn then. The caller keeps room between drawings,
// so that a redraw reads into pages already mapped.
//
// beside (when given) is the drawing that follows the field's: the value strip and the time strip
// drawn afresh, and pictures of their own. It is drawn on the calling thread while the slices are,
// once the records are read, and the slices then leave those strips to it (the elevation line
// reaches into the time strip's top row, which the time strip covers). It is drawn only when
// slices are; the caller draws it after the field otherwise. beside_drawn tells which.
bool Draw_In_Slices(const Field_Plan& plan, plat::Canvas& field, plat::Canvas* rain, std::int64_t count,
                    const Record_Reader& read, plat::ReadBuffer& room, float* min, float* max,
                    const std::function<void()>& beside = {}, bool* beside_drawn = nullptr);
// The threads of the slices started ahead of the first drawing.
void Warm_Slices();
// The threads of the slices woken ahead of a drawing of count records that suits them (the file's
// checks and its opening then hide their waking up); records < 0: a drawing whose count is not
// known yet.
void Rouse_Slices(std::int64_t records = -1);

// Tests: the threads of every drawing that suits them (0: as the cores and records allow), and
// the runs the slices of the last drawing Draw_In_Slices was given were parted from (three
// slices a run, or one where the columns do not part the records so finely; 1 when it drew
// nothing).
void Force_Slices(int slices);
int Last_Slices();

}  // namespace spectral_field
