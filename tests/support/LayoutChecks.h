// Checks of what a person sees on a window: every text whole, every control inside its parent and
// none lying on another.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Controls.h"

namespace layout {

// The width a label needs for its whole text in its own font: what a fresh label of the same
// font and text takes.
inline int Text_Width(const plat::Label& label) {
    plat::Label probe(label.Parent(), "");
    probe.Hide();
    probe.SetFont(label.GetFont());
    probe.SetCaption(label.Caption());
    return probe.Width();
}

inline std::string Describe(const plat::Control& c) {
    const std::string caption = c.Caption();
    return (c.Name().empty() ? std::string("control") : c.Name()) + " \"" + caption + "\"";
}

// The label shows its whole text.
inline void Expect_Whole_Text(const plat::Label& label) {
    EXPECT_GE(label.Width(), Text_Width(label)) << Describe(label);
}

// The control lies inside a parent area of the given size.
inline void Expect_Within(const plat::Control& c, int width, int height) {
    const plat::Rect r = c.BoundsRect();
    EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= width && r.Bottom <= height)
        << Describe(c) << " at " << r.Left << "," << r.Top << "-" << r.Right << "," << r.Bottom << " outside "
        << width << "x" << height;
}

inline bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// No two of the controls (children of one parent) lie on each other.
inline void Expect_Apart(const std::vector<const plat::Control*>& controls) {
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t k = i + 1; k < controls.size(); ++k)
            EXPECT_FALSE(Overlap(controls[i]->BoundsRect(), controls[k]->BoundsRect()))
                << Describe(*controls[i]) << " overlaps " << Describe(*controls[k]);
}

// A caption of the list stands just left of the value, on its line, and shows its whole text.
inline void Expect_Captioned(const plat::Control& value, const std::vector<const plat::Label*>& captions) {
    for (const plat::Label* c : captions) {
        const plat::Rect r = c->BoundsRect();
        const bool onTheLine = r.Top >= value.Top() - 2 && r.Top <= value.Top() + value.Height() / 2;
        if (c->Parent() != value.Parent() || !onTheLine || r.Right > value.Left() ||
            r.Right < value.Left() - 16)
            continue;
        EXPECT_FALSE(c->Caption().empty()) << Describe(value);
        Expect_Whole_Text(*c);
        return;
    }
    ADD_FAILURE() << Describe(value) << " has no caption";
}

// A value under a heading: a caption of the same parent just above it that starts over it.
inline void Expect_Headed(const plat::Control& value, const std::vector<const plat::Label*>& captions) {
    for (const plat::Label* c : captions) {
        const plat::Rect r = c->BoundsRect();
        if (c->Parent() != value.Parent() || r.Bottom > value.Top() || r.Bottom < value.Top() - 4 ||
            r.Left < value.Left() - 4 || r.Left > value.Left() + value.Width() / 2)
            continue;
        EXPECT_FALSE(c->Caption().empty()) << Describe(value);
        Expect_Whole_Text(*c);
        return;
    }
    ADD_FAILURE() << Describe(value) << " has no heading";
}

}  // namespace layout
