// Tick labels of the live charts' axes, kept whole inside their chart: a label of the highest or
// lowest value tick, or of the first or last time tick, moves inwards rather than being cut at the
// picture's edge or written over the chart stacked next to it.
#pragma once

#include <algorithm>
#include <string>

#include "platform/Canvas.h"

namespace axis_labels {

// The top of a value-axis label beside the tick at height y, moved inside the picture where the
// tick lies at its top or bottom edge.
inline int Value_Label_Top(plat::Canvas& c, int y, const std::string& label) {
    return std::clamp(y - 6, 0, std::max(0, c.Height() - c.TextHeight(label)));
}

// A value-axis label whose right edge is at `right`, beside the tick at height y.
inline void Value_Label(plat::Canvas& c, int right, int y, const std::string& label) {
    c.TextOut(right - c.TextWidth(label), Value_Label_Top(c, y, label), label);
}

// A label of an axis at the right of its chart: its left edge at `left`, beside the tick at y.
inline void Right_Axis_Label(plat::Canvas& c, int left, int y, const std::string& label) {
    c.TextOut(left, Value_Label_Top(c, y, label), label);
}

// A time-axis (or other horizontal-axis) label centred under the tick at x, its top at `top`.
inline void Time_Label(plat::Canvas& c, int x, int top, const std::string& label) {
    const int width = c.TextWidth(label);
    c.TextOut(std::clamp(x - width / 2, 0, std::max(0, c.Width() - width)), top, label);
}

// The labels of a horizontal axis, drawn from left to right, each centred under its tick: one
// that would cross the picture's edge (or its frame) moves inside, and one that would then run into the label
// before it, or that is wider than the picture, is left out (its tick stays). A tick may carry a
// second line (a date under a time); both lines stay or go together.
class Label_Row {
  public:
    explicit Label_Row(plat::Canvas& c) : c_(c) {}

    // True when the tick's labels were drawn.
    bool Centred(int x, int top, const std::string& label) { return Centred(x, top, label, top, ""); }
    bool Centred(int x, int top, const std::string& label, int top2, const std::string& label2) {
        const int w1 = c_.TextWidth(label), w2 = label2.empty() ? 0 : c_.TextWidth(label2);
        if (std::max(w1, w2) > c_.Width() - 2 * Frame) return false;
        const int l1 = Inside(x - w1 / 2, w1), l2 = Inside(x - w2 / 2, w2);
        const int left = label2.empty() ? l1 : std::min(l1, l2);
        const int right = label2.empty() ? l1 + w1 : std::max(l1 + w1, l2 + w2);
        if (drawn_ && left < next_) return false;
        c_.TextOut(l1, top, label);
        if (!label2.empty()) c_.TextOut(l2, top2, label2);
        drawn_ = true;
        next_ = right + Gap;
        return true;
    }

  private:
    // Inside the one-pixel frame that the charts' pictures have at their edges, and a pixel clear
    // of it: a label's last letter on the frame line reads as cut.
    int Inside(int left, int width) const {
        return std::clamp(left, Frame, std::max(Frame, c_.Width() - Frame - width));
    }
    static constexpr int Frame = 2;
    static constexpr int Gap = 8;  // between two labels, so that each reads as one
    plat::Canvas& c_;
    bool drawn_ = false;
    int next_ = 0;
};

// The labels of a vertical axis, drawn tick by tick, each beside its tick: one that would cross
// the picture's top or bottom edge (or the frame line there) moves inside, and one that would
// then lie on the label drawn before it, or that is taller than the picture, is left out (its
// tick stays).
class Label_Column {
  public:
    explicit Label_Column(plat::Canvas& c) : c_(c) {}

    // True when the label was drawn: right-aligned at `right`, or starting at `left`.
    bool Left_Of(int right, int y, const std::string& label) {
        return Place(right - c_.TextWidth(label), y, label);
    }
    bool Right_Of(int left, int y, const std::string& label) { return Place(left, y, label); }

  private:
    bool Place(int left, int y, const std::string& label) {
        const int h = c_.TextHeight(label);
        const int lowest = c_.Height() - Frame - h;
        if (lowest < Frame) return false;
        const int top = std::clamp(y - 6, Frame, lowest);
        if (drawn_ && top < lastBottom_ && lastTop_ < top + h) return false;
        c_.TextOut(left, top, label);
        drawn_ = true;
        lastTop_ = top;
        lastBottom_ = top + h;
        return true;
    }
    static constexpr int Frame = 1;  // the text's own leading keeps its letters off the line
    plat::Canvas& c_;
    bool drawn_ = false;
    int lastTop_ = 0, lastBottom_ = 0;
};

}  // namespace axis_labels
