/*
 * Draws three small pictures, each into a new bitmap that the caller receives as a shared pointer.
 * Every drawing starts from Blank, which paints the background and sets a thin dark pen, and then
 * adds shapes from back to front, so later ones cover earlier ones. Positions are integer
 * fractions of the width and height with a few fixed pixel offsets, so the shapes follow the
 * requested size. The canvas keeps its pen and brush between steps, so a step that changes the pen
 * has to set it back before the next outline.
 */
#include "measdef/MeasDefPictures.h"

#include <memory>
#include <vector>

namespace measdef_pictures {

namespace {

constexpr plat::Color kOutline = 0x404040;
constexpr plat::Color kMetal = 0xB8B8B8;
constexpr plat::Color kMetalLight = 0xE4E4E4;
constexpr plat::Color kHousing = 0xF0F0F0;
constexpr plat::Color kRadome = 0xC08040;  // blue-grey (0x00BBGGRR)
// Green is the middle byte, so unlike kRadome this value reads the same in either byte order.
constexpr plat::Color kArrow = 0x008000;
constexpr plat::Color kSheet = 0xFFFFFF;
constexpr plat::Color kText = 0x808080;

// A picture of the given size filled with the window colour, ready to be drawn on.
plat::BitmapPtr Blank(int width, int height) {
    auto b = std::make_shared<plat::Bitmap>(width, height);
    plat::Canvas& c = b->Canvas();
    // Resolved at drawing time: a finished picture keeps this background even if the system colour
    // changes later.
    c.Brush.Color = plat::ResolveColor(plat::colors::BtnFace);
    c.FillRect({0, 0, width, height});
    c.Pen.Color = kOutline;
    c.Pen.Width = 1;
    return b;
}

// Sets only the brush; the outline uses whatever pen the caller has left on the canvas.
void Fill_Polygon(plat::Canvas& c, plat::Color fill, const std::vector<plat::Point>& points) {
    c.Brush.Color = fill;
    c.Polygon(points);
}

}  // namespace

plat::BitmapPtr Waste_Bin(int width, int height) {
    plat::BitmapPtr b = Blank(width, height);
    plat::Canvas& c = b->Canvas();
    const int w = width, h = height;
    // Body: a trapezoid narrowing to the floor, with vertical ribs.
    const int top = h * 3 / 10, bottom = h - 2;
    const int left = w / 6, right = w - 1 - w / 6;
    // At 32 by 32 left is 5, right 26 and inset 3, so the body spans 5 to 26 at y 9 and 8 to 23 at
    // y 30.
    const int inset = w / 10;
    Fill_Polygon(c, kMetal, {{left, top}, {right, top}, {right - inset, bottom}, {left + inset, bottom}});
    c.Pen.Color = kMetalLight;
    // The ribs divide the top and bottom edges into quarters and so lean with the sides. In the 32
    // pixel example the first runs from x 10 to x 11; k = 0 and k = 4 would fall on the sides
    // themselves.
    for (int k = 1; k <= 3; ++k) {
        const int xt = left + (right - left) * k / 4;
        const int xb = left + inset + (right - left - 2 * inset) * k / 4;
        c.MoveTo(xt, top + 3);
        c.LineTo(xb, bottom - 2);
    }
    c.Pen.Color = kOutline;
    // Lid, lifted and tilted, with its handle.
    const int lidY = h * 3 / 20;
    // At height 32 lidY is 4, so the lid's lower edge rises from y 12 on the left to y 6 on the
    // right. It hides the rim at y 9 on one side and leaves a gap on the other.
    Fill_Polygon(c, kMetal,
                 {{left - 2, lidY + 4}, {right + 1, lidY - 2}, {right + 2, lidY + 2}, {left - 1, lidY + 8}});
    const int mid = (left + right) / 2;
    c.Brush.Color = kMetal;
    c.Rectangle(mid - w / 10, lidY - 4, mid + w / 10, lidY + 2);
    return b;
}

plat::BitmapPtr Radiometer(int width, int height) {
    plat::BitmapPtr b = Blank(width, height);
    plat::Canvas& c = b->Canvas();
    const int w = width, h = height;
    // Stand: two legs and a foot bar.
    const int standTop = h * 3 / 4;
    c.Pen.Width = 2;
    c.MoveTo(w * 3 / 10, standTop);
    c.LineTo(w / 5, h - 2);
    c.MoveTo(w * 7 / 10, standTop);
    c.LineTo(w * 4 / 5, h - 2);
    c.MoveTo(w / 6, h - 2);
    c.LineTo(w * 5 / 6, h - 2);
    c.Pen.Width = 1;
    // Housing with the mirror window on its side.
    const int boxLeft = w / 8, boxRight = w - w / 8, boxTop = h * 2 / 5;
    c.Brush.Color = kHousing;
    c.Rectangle(boxLeft, boxTop, boxRight, standTop + 1);
    // Radome over the mirror: a half disc on top of the housing.
    const int domeLeft = w / 4, domeRight = w - w / 4;
    // Height of the whole ellipse, twice the part that shows, which puts its top at h / 5. At
    // height 32 that is 12, from y 6 to y 18 around boxTop 12.
    const int domeHeight = (boxTop - h / 5) * 2;
    c.Brush.Color = kRadome;
    c.Ellipse(domeLeft, boxTop - domeHeight / 2, domeRight, boxTop + domeHeight / 2);
    // Painting the housing after the ellipse hides its lower half and leaves the half disc.
    c.Brush.Color = kHousing;
    c.Rectangle(boxLeft, boxTop, boxRight, standTop + 1);
    c.Brush.Color = kMetal;
    c.Rectangle(boxLeft + w / 12, boxTop + h / 12, boxLeft + w / 3, standTop - h / 12);
    // Status lamp.
    c.Brush.Color = kArrow;
    // Both diameters come from w, so the lamp stays nearly round when the picture is not square.
    c.Ellipse(boxRight - w / 6, boxTop + h / 12, boxRight - w / 12, boxTop + h / 12 + w / 12);
    // Arrow pointing down into the radome: "drop here".
    const int ax = w / 2, shaftTop = 1, shaftBottom = h / 5 - 2;
    c.Brush.Color = kArrow;
    // With the pen in the fill colour, shaft and head merge without a dark line between them.
    c.Pen.Color = kArrow;
    c.Rectangle(ax - w / 16, shaftTop, ax + w / 16 + 1, shaftBottom);
    // The tip ends h / 10 below the top of the dome: at height 32 the head runs from y 3 to y 9
    // and the dome begins at y 6.
    Fill_Polygon(c, kArrow,
                 {{ax - w / 7, shaftBottom - 1}, {ax + w / 7, shaftBottom - 1}, {ax, h / 5 + h / 10}});
    return b;
}

plat::BitmapPtr Retrieval_Sheet(int width, int height) {
    plat::BitmapPtr b = Blank(width, height);
    plat::Canvas& c = b->Canvas();
    const int left = width / 6, right = width - width / 6, top = 1, bottom = height - 1;
    const int fold = width / 4;
    Fill_Polygon(
        c, kSheet,
        {{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom - 1}, {left, bottom - 1}});
    // The polygon cuts the corner diagonally; these two lines add the flap that is folded over.
    c.MoveTo(right - fold, top);
    c.LineTo(right - fold, top + fold);
    c.LineTo(right, top + fold);
    c.Pen.Color = kText;
    // A line every third pixel below the fold; a 16 by 16 sheet gets two, at y 8 and 11.
    for (int y = top + fold + 3; y < bottom - 2; y += 3) {
        c.MoveTo(left + 3, y);
        c.LineTo(right - 2, y);
    }
    return b;
}

}  // namespace measdef_pictures
