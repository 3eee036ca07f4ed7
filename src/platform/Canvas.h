// Drawing onto an image. Pixel rules are those of the original platform's drawing interface:
// no antialiasing, LineTo leaves out the end pixel, rectangles leave out their right and bottom
// edges, text is placed by the top-left corner of its cell.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Types.h"

namespace plat {

class Image32;

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
// Copy: the pen colour; Not: inverts the destination; Xor: destination XOR pen colour.
enum class PenMode { Copy, Not, Xor };
enum class BrushStyle { Solid, Clear };
enum class FloodFillType { Border, Surface };

struct Pen {
    plat::Color Color = colors::Black;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
    PenMode Mode = PenMode::Copy;
};

struct Brush {
    plat::Color Color = colors::White;
    BrushStyle Style = BrushStyle::Solid;
};

// The rows of a block written by Canvas::PutRows, asked for from the top one by one.
class RowSource {
  public:
    virtual ~RowSource() = default;
    // The block's colours of row y (0 = its top row), width entries, valid until the next call.
    virtual const Color* Row(int y) = 0;
    // True when every row holds the image's own pixels (Image_Pixel of each colour), none
    // unset: they are copied as they are, with no look at them.
    virtual bool Image_Order() const { return false; }
};

// The image's own pixel of a colour (what Canvas::PutRows copies from a row source in the
// image's order); colors::None has none, it is no colour to give here.
inline std::uint32_t Image_Pixel(Color c) {
    if ((c & 0xFF000000u) != 0) c = ResolveColor(c);
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// A canvas draws into an image it does not own. The image must outlive the canvas's use.
class Canvas {
  public:
    explicit Canvas(Image32* image = nullptr);
    // A canvas on another's image for a drawing thread of its own: the image's pixels are looked
    // up once, here, on the image's thread, so that canvases on parts of one image that do not
    // overlap may fill, put pixels and draw one-pixel lines at the same time. The image is neither
    // resized nor drawn on otherwise while they draw.
    struct Pixels_Held {};
    Canvas(const Canvas& other, Pixels_Held);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void SetTarget(Image32* image) { image_ = image; }
    Image32* Target() const { return image_; }
    int Width() const;
    int Height() const;

    plat::Pen Pen;
    plat::Brush Brush;
    plat::Font Font;
    // When set, text cells are first filled with the brush colour (opaque background).
    bool OpaqueText = true;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);  // draws from the pen position, the end pixel left out
    Point PenPos() const { return penPos_; }
    void Polyline(const std::vector<Point>& points);
    // Separate lines from ends[2i] to ends[2i + 1] (an odd last point is left out), each drawn
    // as Polyline draws it (a one-pixel pen leaves out the end pixel, a wide pen covers both
    // ends), through one access to the image. A solid pen of 2 or 3 pixels stamps its square
    // along each line instead of stroking a path: the many short lines of a contour field cost
    // no more than thin ones.
    void Segments(std::span<const Point> ends);
    void Polygon(const std::vector<Point>& points);            // outline with the pen, filled with the brush
    void Rectangle(int left, int top, int right, int bottom);  // pen outline, brush inside
    void Rectangle(const Rect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const Rect& r);   // brush only
    void FrameRect(const Rect& r);  // one-pixel frame in the brush colour
    void Ellipse(int left, int top, int right, int bottom);
    // Arc of the ellipse in the box, counter-clockwise from the ray to (x3,y3) to the ray to (x4,y4).
    void Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);
    Color Pixel(int x, int y) const;  // colors::None outside the image
    void SetPixel(int x, int y, Color c);
    // Fills from (x,y): Border fills up to the given colour, Surface fills the area of that colour.
    void FloodFill(int x, int y, Color color, FloodFillType type);
    void TextOut(int x, int y, const std::string& text);
    // Text clipped to a rectangle, placed at (x,y).
    void TextRect(const Rect& r, int x, int y, const std::string& text);
    // Tests: upright texts (and the texts of read-out panels) are laid out afresh for each
    // drawing (on), as before their layouts were kept, to give the picture the kept layouts must
    // reproduce.
    static void LayOutTextsAfresh(bool on);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    // Finds out now whether this thread draws and measures texts of figures alone (digits, signs,
    // separators, blanks) in the font, upright or turned by its escapement, by putting them
    // together from its letters, instead of once the font has drawn a few dozen of them: the
    // start's idle warming takes the finding off the first charts. No picture changes by it.
    // True when it does.
    static bool StudyFigures(const plat::Font& font);

    // Clipping: drawing is restricted to the rectangle until cleared.
    void SetClipRect(const Rect& r);
    void ClearClip();
    bool HasClip() const { return hasClip_; }

    // Writes a width x height block of colours from memory at (x,y): the colour of block pixel
    // (i, j) is pixels[i * xStride + j * yStride], so a block kept column by column is written as
    // well as one kept row by row. A pixel given as colors::None is written as unset, or keeps
    // the picture's when unset is None.
    void PutPixels(int x, int y, int width, int height, const Color* pixels, std::ptrdiff_t xStride,
                   std::ptrdiff_t yStride, Color unset = colors::None);
    // The same for a block made row by row: each row is asked for in turn, top first (rows the
    // clip leaves out below the last drawn one are not), and written straight into the picture.
    void PutRows(int x, int y, int width, int height, RowSource& rows, Color unset = colors::None);
    // A width x height block kept column by column in the image's own pixels (Image_Pixel of
    // each colour): block pixel (i, j) is columns[i * stride + j]. A pixel 0 (no colour's image
    // pixel is) is no pixel: it is written as unset, or keeps the picture's when unset is None.
    void PutColumns(int x, int y, int width, int height, const std::uint32_t* columns, std::ptrdiff_t stride,
                    Color unset = colors::None);
    // Copies a block of another canvas's image (source rectangle) to (x,y) here.
    void CopyFrom(int x, int y, const Canvas& source, const Rect& sourceRect);
    void CopyFrom(int x, int y, const Image32& source, const Rect& sourceRect);
    // Scales the whole source image into the rectangle.
    void StretchDraw(const Rect& r, const Image32& source);

    // A non-recursive lock: a second TryLock fails until Unlock, even on the same thread.
    bool TryLock();
    void Lock();  // waits
    void Unlock();
    bool Locked() const { return locked_.load(); }

  private:
    void Stroke(std::span<const Point> points);  // Polyline's drawing
    Image32* image_;
    void* heldImage_ = nullptr;  // the native image and its pixels when held
    std::uint32_t* heldBits_ = nullptr;
    Point penPos_;
    Rect clip_;
    bool hasClip_ = false;
    std::atomic<bool> locked_{false};
};

// A 32-bit image (0x00RRGGBB pixels in memory order, as the image library stores them).
// Kept separate from the canvas so drawing threads can share surfaces by pointer.
class Image32 {
  public:
    Image32();
    Image32(int width, int height, Color fill = colors::White);
    ~Image32();
    Image32(const Image32& other);
    Image32& operator=(const Image32& other);

    int Width() const;
    int Height() const;
    // Resizes; the kept area keeps its pixels, new area is filled with fill.
    void SetSize(int width, int height, Color fill = colors::White);
    bool Empty() const { return Width() == 0 || Height() == 0; }
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);
    // Platform use: a frame of one pixel around the whole image in c. An image not made yet keeps
    // it as a note and gives true; otherwise nothing is done and the caller draws the frame.
    bool Frame_Whole(Color c);

    // Platform use: the native image object.
    void* Native() const;

    // The bytes of the pixels that the images hold now: what the program's pictures take. An
    // image not yet drawn or read holds none, and copies sharing pixels hold them once. (Pixels a
    // copy takes of its own when it is written while shared are not counted: the figure is at
    // most what the pictures take.)
    static std::size_t Pixel_Bytes_Held() noexcept;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
