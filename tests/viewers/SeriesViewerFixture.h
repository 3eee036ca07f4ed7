// What the time-series viewer tests share around their fixtures: the files they write into the
// program directory, the message box's text and its clearing, the pixels of a colour over the
// field, a curve passing near a point, a band dragged through a chart's mouse handlers, and the
// fixture of a viewer with one chart, which maps a sample onto the chart as the viewer's window
// does and sees a wrong or damaged file refused.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "platform/Files.h"
#include "shell/TOKMess.h"
#include "support/TempDir.h"
#include "viewers/frame/ViewerFrame.h"

namespace series_test {

// The day the fixtures' samples start: 2025-01-01 00:00:00, in seconds since 2001.
inline constexpr std::int32_t T0 = 757382400;

// The file the program's writer left at temp, moved into the program directory as name (over an
// earlier test's file); its path.
inline std::string Keep_As(const std::string& temp, const std::string& name) {
    const std::string path = testsupport::ProgramDir() + name;
    plat::fs::DeleteFile(path);
    EXPECT_TRUE(plat::fs::MoveFile(temp, path, true));
    return path;
}

// A file laid out by hand, written into the program directory as name; its path.
inline std::string Write_Program_File(const std::string& name, const std::string& bytes) {
    const std::string path = testsupport::ProgramDir() + name;
    testsupport::WriteFileBytes(path, bytes);
    return path;
}

// The message box's two lines and its caption, joined by '|'.
inline std::string Message() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

inline void Clear_Message() {
    OKMess->SetCaption("");
    OKMess->Label1.SetCaption("");
    OKMess->Label2.SetCaption("");
}

// The pixels of a colour in the field: right of the value strip, above the time strip (from the
// row top on).
inline int Count_Colour(plat::Canvas& c, int width, int bottom, plat::Color colour, int top = 0) {
    int n = 0;
    for (int x = 51; x < width; ++x)
        for (int y = top; y < bottom; ++y) n += c.Pixel(x, y) == colour;
    return n;
}

// The curve passes the point: the grid drawn over the curves may take the pixel itself.
inline bool Curve_Near(plat::Canvas& c, int x, int y, plat::Color colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (c.Pixel(x + dx, y + dy) == colour) return true;
    return false;
}

// A band from (x0, y0) to (x1, y1) through a viewer's chart handlers (its own or its frame's):
// press, move with the left button held, release.
template <class Viewer, class Owner>
void Drag(Viewer& v, void (Owner::*down)(int, int), void (Owner::*move)(bool, int, int), void (Owner::*up)(),
          int x0, int y0, int x1, int y1) {
    (v.*down)(x0, y0);
    (v.*move)(true, x1, y1);
    (v.*up)();
}

// The fixture of a viewer with one chart, held as v, whose picture is the member Hidden.
template <class Viewer, auto Hidden>
class Chart_Fixture : public ::testing::Test {
  protected:
    // The viewer shown without a file, the message box cleared; the test ends with it closed.
    void Show_Empty(Viewer* viewer) {
        v = viewer;
        v->FileLoaded = 0;
        v->ShowForm();
        Clear_Message();
    }
    void TearDown() override { v->Close(); }
    // The file through the viewer's open dialog and load button.
    virtual void Load(const std::string& path) = 0;
    // A band through the viewer's chart handlers.
    virtual void Drag(int x0, int y0, int x1, int y1) = 0;

    // After a good file, a refused one: its message, nothing shown, and no zoom on what is left.
    void Expect_Refused(const std::string& good, const std::string& refused, const std::string& message) {
        Load(good);
        ASSERT_EQ(v->FileLoaded, 1);
        OKMess->SetCaption("");
        Load(refused);
        EXPECT_EQ(Message(), message);
        EXPECT_EQ(v->FileLoaded, 0);
        Drag(100, 50, 300, 200);
        EXPECT_EQ(v->ZoomCount(), 0);
    }

    // Zoom Out from the first zoom: the full view again, and the button off.
    void Expect_Zoomed_Out(plat::Button& zoomOut, const viewer::View& full) {
        zoomOut.Click();
        EXPECT_EQ(v->ZoomCount(), 0);
        EXPECT_EQ(v->TimeStart, full.Start);
        EXPECT_EQ(v->TimeEnd, full.End);
        EXPECT_FLOAT_EQ(v->ValMin, full.Low);
        EXPECT_FLOAT_EQ(v->ValMax, full.High);
        EXPECT_FALSE(zoomOut.Enabled());
    }

    plat::Canvas& Chart() const { return (v->*Hidden).Canvas(); }
    int Chart_Width() const { return v->Geometry().W; }
    int Field_Bottom() const { return v->Geometry().Field_Height(); }
    // A sample's pixel over the viewer's window as the frame maps it, in whole pixels from the
    // field's edges; whole: the whole expression truncated, as some viewers draw.
    int X_Of(std::int64_t t, bool whole = false) const {
        const double x = (static_cast<double>(t) - v->TimeStart) * (Chart_Width() - 50) /
                         (static_cast<double>(v->TimeEnd) - v->TimeStart);
        return whole ? static_cast<int>(std::trunc(x + 50)) : static_cast<int>(std::trunc(x)) + 50;
    }
    int Y_Of(double value, bool whole = false) const {
        const int bottom = Field_Bottom();
        const double d = (value - v->ValMin) * bottom / (v->ValMax - v->ValMin);
        return whole ? static_cast<int>(std::trunc(bottom - d)) : bottom - static_cast<int>(std::trunc(d));
    }
    plat::Color Pixel(int x, int y) const { return Chart().Pixel(x, y); }
    bool Curve_Near(int x, int y, plat::Color colour) const {
        return series_test::Curve_Near(Chart(), x, y, colour);
    }
    // The pixels of a colour in the field, or in its rows from top to below bottom.
    int Count(plat::Color colour, int top = 0, int bottom = -1) const {
        return Count_Colour(Chart(), Chart_Width(), bottom < 0 ? Field_Bottom() : bottom, colour, top);
    }

    Viewer* v = nullptr;
};

}  // namespace series_test
