/*
 * Blanks and sizes the hidden chart images and lays out up to 28 channel panels in a group box.
 * Place_Channel_Panels computes a grid from the scale factors and the channel count, then sends
 * each panel through Size_Hidden and Clear_Chart, so a new bitmap starts white and framed.
 */
#include "live/ChartFrame.h"

#include <algorithm>

void Clear_Chart(plat::Image& image) {
    const plat::BitmapPtr picture = image.Picture();
    // An image without a bitmap, or with an empty one as after sizing to 0 by 0, is skipped.
    if (!picture || picture->Image().Empty()) return;
    plat::Canvas& c = picture->Canvas();
    if (!c.TryLock()) return;
    const plat::Rect all{0, 0, picture->Width(), picture->Height()};
    c.Brush.Color = plat::colors::White;
    c.FillRect(all);
    c.Brush.Color = plat::colors::Black;
    c.FrameRect(all);
    c.Unlock();
    image.Invalidate();
}

void Size_Hidden(plat::Image& image, int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    image.Picture()->SetSize(width, height);
    image.SetBounds(image.Left(), image.Top(), width, height);
}

void Place_Channel_Panels(plat::GroupBox& box, float sx, float sy, int channels,
                          std::array<std::unique_ptr<plat::Image>, 28>& hidden,
                          std::array<std::unique_ptr<plat::PaintBox>, 28>& boxes,
                          std::array<std::unique_ptr<plat::Label>, 28>& cursors, plat::PaintBox& rainFlag,
                          plat::Image& rainFlagHidden, plat::Button& up, plat::Button& down) {
    const int n = std::clamp(channels, 0, 28);
    // At most seven panels share a column: 10 channels give 2 columns of 5 rows, 28 give 4 of 7.
    const int columns = std::max(1, (n + 6) / 7);
    const int rows = n > 0 ? (n + columns - 1) / columns : 1;
    // The chart area ends above the cursor read-out panel (its top is 461 x sy + 13).
    constexpr int kLeft = 6, kTop = 16, kAxis = 44, kStrip = 12;
    const int areaWidth = static_cast<int>(897 * sx);
    const int areaHeight = static_cast<int>(461 * sy) - kTop - kStrip - 4;
    const int columnWidth = areaWidth / columns;
    const int panelHeight = areaHeight / rows;
    std::array<bool, 28> used{};
    for (int k = 0; k < n; ++k) {
        const int c = k / rows, r = k % rows;
        // Columns start at multiples of seven whatever the row count, so with 5 rows channel 5
        // uses slot 7 and slots 5 and 6 stay unused.
        const int p = c * 7 + r;
        used[p] = true;
        const int left = kLeft + c * columnWidth + kAxis, top = kTop + r * panelHeight;
        const int width = columnWidth - kAxis - 6, height = panelHeight - 4;
        // The position comes first because Size_Hidden keeps Left and Top and replaces the size.
        hidden[p]->SetBounds(left, top, 0, 0);
        Size_Hidden(*hidden[p], width, height);
        Clear_Chart(*hidden[p]);
        boxes[p]->SetBounds(left, top, width, height);
        boxes[p]->Show();
        cursors[p]->SetBounds(left + width - 70, top + 2, 66, 14);
        cursors[p]->Show();
    }
    for (int p = 0; p < 28; ++p) {
        if (used[p]) continue;
        boxes[p]->Hide();
        cursors[p]->Hide();
        // Shrinking the bitmap to nothing makes Clear_Chart skip this slot.
        Size_Hidden(*hidden[p], 0, 0);
    }
    const int stripTop = kTop + rows * panelHeight + 2;
    rainFlagHidden.SetBounds(kLeft + kAxis, stripTop, 0, 0);
    Size_Hidden(rainFlagHidden, areaWidth - kAxis - 6, kStrip - 2);
    Clear_Chart(rainFlagHidden);
    rainFlag.SetBounds(kLeft + kAxis, stripTop, areaWidth - kAxis - 6, kStrip - 2);
    up.SetBounds(kLeft, stripTop - 6, 20, 18);
    down.SetBounds(kLeft + 21, stripTop - 6, 20, 18);
}
