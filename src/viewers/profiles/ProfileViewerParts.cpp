/*
 * Connects a chart's paint and mouse events to a viewer's handlers, fills an altitude list, and
 * reads one profile's values at a time from an open-and-close pass over the file. The three
 * functions keep no state; what they produce goes into the caller's controls and arrays.
 */
#include "viewers/profiles/ProfileViewerParts.h"

#include <algorithm>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "files/ProfileValueBounds.h"
#include "viewers/profiles/ProfileRecords.h"

namespace viewer {

void Bind_Band_Chart(plat::PaintBox& chart, plat::Image& hidden, const Rubber_Band& band,
                     Band_Chart_Mouse mouse) {
    // The handler holds references, so chart, hidden and band must live as long as it can be
    // called.
    chart.OnPaint = [&chart, &hidden, &band] {
        chart.Canvas().CopyFrom(0, 0, hidden.Canvas(), {0, 0, chart.Width(), chart.Height()});
        band.Draw(chart.Canvas());
    };
    chart.OnMouseDown = [down = std::move(mouse.Down)](plat::MouseButton b, plat::ShiftState, int x, int y) {
        down(b, x, y);
    };
    chart.OnMouseMove = [move = std::move(mouse.Move)](plat::ShiftState s, int x, int y) {
        move(s.Left, x, y);
    };
    chart.OnMouseUp = [up = std::move(mouse.Up)](plat::MouseButton, plat::ShiftState, int, int) { up(); };
}

void List_Levels(std::span<const std::int32_t> altitudes, plat::ComboBox& list, std::int32_t* table,
                 std::int32_t& low, std::int32_t& high) {
    // Starting values beyond the expected altitudes; an empty list leaves them as they are, low
    // above high. The table needs room for every altitude.
    low = 1000000;
    high = 0;
    list.ClearItems();
    for (std::size_t i = 0; i < altitudes.size(); ++i) {
        const std::int32_t a = altitudes[i];
        low = std::min(low, a);
        high = std::max(high, a);
        table[i] = a;
        list.AddItem(Sprintf("%d m", a));
    }
    list.SetItemIndex(0);
}

bool Read_Values_At(const std::string& context, const std::string& file, const FrameGeometry& g,
                    std::int64_t count, std::int32_t time, int k, float* out) {
    if (k < 1 || k > Max_Profile_Levels || count < 1) return false;
    const int handle = FileStore.safe_open(context, file, "rb");
    if (handle < 0) return false;
    std::int64_t index = 0;
    float values[Max_Profile_Levels];
    // The record must hold the time, one byte and k floats, or the read below would run into the
    // next record.
    bool ok = g.RecordSize >= 5 + 4 * std::int64_t{k} &&
              Scan_To_Time(FileStore, context, handle, g, count, time, index);
    index = std::min<std::int64_t>(index, count - 1);
    ok = ok && FileStore.safe_seek(handle, g.HeaderSize + index * g.RecordSize + 5, 0) >= 0 &&
         FileStore.safe_read(context, values, 4, static_cast<std::size_t>(k), handle);
    FileStore.safe_close(handle);
    // The values pass through a local buffer so that out changes only after a complete read.
    if (ok) std::transform(values, values + k, out, profile_value::Bounded);
    return ok;
}

}  // namespace viewer
