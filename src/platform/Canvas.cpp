#include "platform/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QTransform>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>
#include <span>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/ColumnBlock.h"
#include "platform/QtBridge.h"
#include "platform/QtText.h"

namespace plat {
namespace {

// A box with exclusive right and bottom edges, in image pixels.
struct Box {
    int l = 0, t = 0, r = 0, b = 0;
    bool Empty() const { return l >= r || t >= b; }
    bool In(int x, int y) const { return x >= l && x < r && y >= t && y < b; }
    Box Intersect(const Box& o) const {
        return {std::max(l, o.l), std::max(t, o.t), std::min(r, o.r), std::min(b, o.b)};
    }
};

// Coordinates near the ends of the int range must not overflow when shapes grow by a pen width.
int Sat(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// A box grown by `before` pixels to the left and top and `after` to the right and bottom.
Box Grown(const Box& b, int before, int after) {
    return {Sat(std::int64_t{b.l} - before), Sat(std::int64_t{b.t} - before), Sat(std::int64_t{b.r} + after),
            Sat(std::int64_t{b.b} + after)};
}

// Wider pens than any picture needs are drawn at this width.
constexpr int kMaxPenWidth = 1000;

int PenWidth(const Pen& pen) {
    return std::clamp(pen.Width, 1, kMaxPenWidth);
}

QRgb ToQRgb(Color c) {
    c = ResolveColor(c);
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

// Fills n pixels with one colour. Charts clear tens of thousands of pixels a picture: the row is
// filled eight pixels a store pair instead of one a store.
void Fill_Row(QRgb* row, int n, QRgb c) {
    QRgb block[8];
    std::fill_n(block, 8, c);
    int i = 0;
    for (; i + 8 <= n; i += 8) std::memcpy(row + i, block, sizeof block);
    for (; i < n; ++i) row[i] = c;
}

// Write access to the canvas image, limited to the clip box. Every drawing routine goes through
// here, so a canvas without an image or a clip outside the image draws nothing.
struct Surface {
    QImage* img = nullptr;
    QRgb* bits = nullptr;
    qsizetype stride = 0;  // in pixels
    Box clip;

    bool Ok() const { return bits != nullptr && !clip.Empty(); }
    QRgb& At(int x, int y) { return bits[y * stride + x]; }

    void Put(int x, int y, PenMode mode, QRgb c) {
        if (!clip.In(x, y)) return;
        QRgb& p = At(x, y);
        switch (mode) {
            case PenMode::Copy:
                p = c;
                break;
            case PenMode::Not:
                p = ~p | 0xFF000000u;
                break;
            case PenMode::Xor:
                p = (p ^ c) | 0xFF000000u;
                break;
        }
    }

    void Fill(const Box& area, QRgb c) {
        const Box a = area.Intersect(clip);
        if (a.Empty()) return;
        for (int y = a.t; y < a.b; ++y) Fill_Row(&At(a.l, y), a.r - a.l, c);
    }
};

// A canvas whose pixels are held takes them as they were looked up: asking the image again
// counts a detach in it, which drawing threads side by side must not do.
Surface OpenSurface(Image32* image, bool hasClip, const Rect& clipRect, void* heldImage = nullptr,
                    std::uint32_t* heldBits = nullptr) {
    Surface t;
    if (!heldBits && (!image || image->Empty())) return t;
    t.img = heldBits ? static_cast<QImage*>(heldImage) : static_cast<QImage*>(image->Native());
    t.clip = {0, 0, t.img->width(), t.img->height()};
    if (hasClip) t.clip = t.clip.Intersect({clipRect.Left, clipRect.Top, clipRect.Right, clipRect.Bottom});
    if (t.clip.Empty()) return t;
    t.bits = heldBits ? reinterpret_cast<QRgb*>(heldBits) : reinterpret_cast<QRgb*>(t.img->bits());
    t.stride = t.img->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    return t;
}

// Dash patterns of one-pixel pens, in pixels, starting with a drawn run.
std::span<const int> PatternOf(PenStyle style) {
    static constexpr int kDash[] = {18, 6};
    static constexpr int kDot[] = {3, 3};
    static constexpr int kDashDot[] = {9, 6, 3, 6};
    static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
        case PenStyle::Dash:
            return kDash;
        case PenStyle::Dot:
            return kDot;
        case PenStyle::DashDot:
            return kDashDot;
        case PenStyle::DashDotDot:
            return kDashDotDot;
        default:
            return {};
    }
}

// Whether the pixel at a given distance along a styled one-pixel line is drawn.
class Pattern {
  public:
    explicit Pattern(PenStyle style) : runs_(PatternOf(style)) {
        for (int r : runs_) period_ += r;
    }
    bool On(std::int64_t step) const {
        if (period_ == 0) return true;
        int pos = static_cast<int>(step % period_);
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            if (pos < runs_[i]) return i % 2 == 0;
            pos -= runs_[i];
        }
        return true;
    }
    std::span<const int> Runs() const { return runs_; }

  private:
    std::span<const int> runs_;
    int period_ = 0;
};

// The pixels of a one-pixel line from (x0,y0) towards (x1,y1), the end pixel left out: one
// pixel per step along the major axis, the minor coordinate rounded to the nearest pixel
// (halves towards the start). Only the steps that can land inside the box are visited, so a
// line with far-away ends costs no more than one across the box. plot(x, y, step).
__extension__ using Wide = __int128;

template <class F>
void WalkLine(int x0, int y0, int x1, int y1, const Box& box, F plot) {
    const std::int64_t dx = std::int64_t{x1} - x0, dy = std::int64_t{y1} - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const std::int64_t n = std::max(adx, ady);
    if (n == 0) return;
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const bool xMajor = adx >= ady;
    const std::int64_t major0 = xMajor ? x0 : y0;
    const int majorStep = xMajor ? sx : sy;
    const std::int64_t lo = xMajor ? box.l : box.t, hi = (xMajor ? box.r : box.b) - 1;
    // Steps whose major coordinate lies in [lo, hi].
    std::int64_t first, last;
    if (majorStep > 0) {
        first = lo - major0;
        last = hi - major0;
    } else {
        first = major0 - hi;
        last = major0 - lo;
    }
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, n - 1);
    const std::int64_t minorDelta = xMajor ? ady : adx;
    if (first > last) return;
    // The minor offset of step i is (2 i minorDelta + n - 1) / 2n, rounded down. It is divided
    // out once, for the first step (wider than 64 bits: coordinates may span the whole int range
    // in both axes), and then carried along: each step adds 2 minorDelta <= 2n to the remainder.
    const std::int64_t twoN = 2 * n, twoMinor = 2 * minorDelta;
    std::int64_t offset = 0, remainder = 0;
    if (first < (std::int64_t{1} << 30) && minorDelta < (std::int64_t{1} << 31)) {
        // The usual short line of a chart: the product fits 64 bits, and the division is cheap.
        const std::int64_t start = 2 * first * minorDelta + n - 1;
        offset = start / twoN;
        remainder = start % twoN;
    } else {
        const Wide start = Wide{2} * first * minorDelta + n - 1;
        offset = static_cast<std::int64_t>(start / twoN);
        remainder = static_cast<std::int64_t>(start % twoN);
    }
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t x = xMajor ? x0 + i * sx : x0 + offset * sx;
        const std::int64_t y = xMajor ? y0 + offset * sy : y0 + i * sy;
        if (box.In(Sat(x), Sat(y))) plot(static_cast<int>(x), static_cast<int>(y), i);
        remainder += twoMinor;
        if (remainder >= twoN) {
            remainder -= twoN;
            ++offset;
        }
    }
}

std::int64_t LineSteps(int x0, int y0, int x1, int y1) {
    return std::max(std::abs(std::int64_t{x1} - x0), std::abs(std::int64_t{y1} - y0));
}

// A coverage mask over part of the target: shapes are first rendered here and the covered
// pixels then receive the pen or brush once each, so Not and Xor never hit a pixel twice and
// the clip box holds for shapes drawn by the image library as well.
class Mask {
  public:
    explicit Mask(const Box& area) : area_(area) {
        if (!area.Empty()) {
            img_ = QImage(area.r - area.l, area.b - area.t, QImage::Format_ARGB32_Premultiplied);
            if (!img_.isNull()) img_.fill(0u);
        }
    }
    bool Ok() const { return !img_.isNull(); }
    void Set(int x, int y) {
        if (Ok() && area_.In(x, y))
            reinterpret_cast<QRgb*>(img_.scanLine(y - area_.t))[x - area_.l] = 0xFFFFFFFFu;
    }
    void SetBox(const Box& b) {
        const Box a = b.Intersect(area_);
        for (int y = a.t; y < a.b; ++y)
            for (int x = a.l; x < a.r; ++x) Set(x, y);
    }
    // Paints with the image library, without antialiasing, in image coordinates.
    template <class F>
    void Paint(F draw) {
        if (!Ok()) return;
        QPainter p(&img_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-area_.l, -area_.t);
        draw(p);
    }
    bool Has(int x, int y) const {
        return Ok() && area_.In(x, y) &&
               qAlpha(reinterpret_cast<const QRgb*>(img_.constScanLine(y - area_.t))[x - area_.l]) >= 128;
    }
    // Pixels covered here and not by except.
    void ApplyTo(Surface& t, PenMode mode, QRgb c, const Mask* except = nullptr) const {
        if (!Ok()) return;
        for (int y = area_.t; y < area_.b; ++y)
            for (int x = area_.l; x < area_.r; ++x)
                if (Has(x, y) && !(except && except->Has(x, y))) t.Put(x, y, mode, c);
    }

  private:
    Box area_;
    QImage img_;
};

// The inside of a shape. The pen's mix mode applies to it as to the outline (an inverted
// rectangle drawn twice is gone again); pixels of the outline are left to the pen, so each
// pixel is inverted once.
void FillShape(Surface& t, const Box& area, PenMode mode, QRgb c, const Mask* outline) {
    if (mode == PenMode::Copy && !outline) {
        t.Fill(area, c);
        return;
    }
    const Box a = area.Intersect(t.clip);
    for (int y = a.t; y < a.b; ++y)
        for (int x = a.l; x < a.r; ++x)
            if (!(outline && outline->Has(x, y))) t.Put(x, y, mode, c);
}

// Walks a one-pixel pen along connected segments, each without its end pixel; the dash
// pattern runs on from one segment into the next. plot(x, y) gets the drawn pixels.
template <class F>
void StrokeThin(std::span<const Point> points, const Box& clip, PenStyle style, F plot) {
    const Pattern pattern(style);
    std::int64_t phase = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1], b = points[i];
        WalkLine(a.X, a.Y, b.X, b.Y, clip, [&](int x, int y, std::int64_t step) {
            if (pattern.On(phase + step)) plot(x, y);
        });
        phase += LineSteps(a.X, a.Y, b.X, b.Y);
    }
}

Box Normalized(int l, int t, int r, int b) {
    return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

// Bounding box of points, grown by a margin on every side.
Box BoundsOf(std::span<const Point> pts, int margin) {
    Box b{pts[0].X, pts[0].Y, pts[0].X, pts[0].Y};
    for (const Point& p : pts)
        b = {std::min(b.l, p.X), std::min(b.t, p.Y), std::max(b.r, p.X), std::max(b.b, p.Y)};
    return Grown(b, margin, margin + 1);
}

// A thick pen for the image library: solid, with round ends and joins, as wide pens are.
QPen QtPen(const Pen& pen) {
    QPen p(QColor::fromRgb(0xFFFFFFFFu));
    p.setWidth(PenWidth(pen));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// Inclusive pixel run of one row; empty when first > last.
struct Span {
    std::int64_t first = 1, last = 0;
};

Box SpanBox(const Span& s, int y) {
    return {Sat(s.first), y, Sat(s.last + 1), y + 1};
}

// The pixels of an ellipse touching the sides of a box: those whose centres lie inside it.
// Rows are computed from the upper half and mirrored, and each row is mirrored about the
// centre, so the shape is exactly symmetric as the original ellipses are.
class EllipseShape {
  public:
    explicit EllipseShape(const Box& box)
        : box_(box),
          cx_((std::int64_t{box.l} + box.r) / 2.0),
          cy_((std::int64_t{box.t} + box.b) / 2.0),
          a_((std::int64_t{box.r} - box.l) / 2.0),
          b_((std::int64_t{box.b} - box.t) / 2.0) {}

    Span Row(std::int64_t y) const {
        if (y < box_.t || y >= box_.b) return {};
        const std::int64_t upper = std::min<std::int64_t>(y, std::int64_t{box_.t} + box_.b - 1 - y);
        const double dy = (upper + 0.5 - cy_) / b_;
        const double half = a_ * std::sqrt(std::max(0.0, 1.0 - dy * dy)) + 1e-9;
        const std::int64_t first = static_cast<std::int64_t>(std::ceil(cx_ - half - 0.5));
        return {first, std::int64_t{box_.l} + box_.r - 1 - first};
    }
    // The pixels of a row whose four neighbours are all inside: the rest form the outline.
    Span Interior(std::int64_t y) const {
        const Span s = Row(y), up = Row(y - 1), down = Row(y + 1);
        return {std::max({s.first + 1, up.first, down.first}), std::min({s.last - 1, up.last, down.last})};
    }
    // Calls f(x, y) for the outline pixels of row y from first to last column (inclusive).
    template <class F>
    void OutlineRow(int y, std::int64_t fromX, std::int64_t toX, F f) const {
        const Span s = Row(y), in = Interior(y);
        auto run = [&](std::int64_t a, std::int64_t b) {
            for (std::int64_t x = std::max(a, fromX); x <= std::min(b, toX); ++x) f(static_cast<int>(x), y);
        };
        if (in.first > in.last) {
            run(s.first, s.last);
        } else {
            run(s.first, in.first - 1);
            run(in.last + 1, s.last);
        }
    }
    // Direction of a point seen from the centre, in degrees counter-clockwise from the right.
    double AngleOf(double x, double y) const {
        const double a = std::atan2(cy_ - y, x - cx_) * 180.0 / std::numbers::pi;
        return a < 0 ? a + 360.0 : a;
    }
    const Box& Bounds() const { return box_; }

  private:
    Box box_;
    double cx_, cy_, a_, b_;
};

// The part of an ellipse counter-clockwise from the start direction (degrees).
struct ArcRange {
    double start = 0, sweep = 360;
    // Distance along the arc from its start, in degrees; negative when outside it.
    double Along(double angle) const {
        const double d = std::fmod(angle - start + 720.0, 360.0);
        return d <= sweep + 1e-9 ? d : -1;
    }
};

// A one-pixel outline (or part of it). Styled pens walk the pixels in order of their
// direction so the pattern runs round the curve; for those the whole outline is gathered,
// which very large ellipses do not get.
void DrawEllipseOutline(Surface& t, const Pen& pen, const EllipseShape& shape, const ArcRange* arc) {
    const Box& box = shape.Bounds();
    const QRgb color = ToQRgb(pen.Color);
    const Pattern pattern(pen.Style);
    const bool styled = !pattern.Runs().empty() && std::int64_t{box.r} - box.l <= 1 << 15 &&
                        std::int64_t{box.b} - box.t <= 1 << 15;
    if (!styled) {
        for (int y = std::max(box.t, t.clip.t); y < std::min(box.b, t.clip.b); ++y)
            shape.OutlineRow(y, t.clip.l, t.clip.r - 1, [&](int x, int yy) {
                if (!arc || arc->Along(shape.AngleOf(x + 0.5, yy + 0.5)) >= 0) t.Put(x, yy, pen.Mode, color);
            });
        return;
    }
    std::vector<std::pair<double, Point>> pixels;
    for (int y = box.t; y < box.b; ++y)
        shape.OutlineRow(y, box.l, box.r - 1, [&](int x, int yy) {
            const double angle = shape.AngleOf(x + 0.5, yy + 0.5);
            const double along = arc ? arc->Along(angle) : angle;
            if (along >= 0) pixels.push_back({along, {x, yy}});
        });
    std::sort(pixels.begin(), pixels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if (pattern.On(static_cast<std::int64_t>(i)))
            t.Put(pixels[i].second.X, pixels[i].second.Y, pen.Mode, color);
}

// The path of an ellipse through the centres of its box's outermost pixels.
QRectF PathRect(const Box& box) {
    return QRectF(box.l + 0.5, box.t + 0.5, static_cast<double>(box.r) - box.l - 1,
                  static_cast<double>(box.b) - box.t - 1);
}

QPointF Center(const Point& p) {
    return QPointF(p.X + 0.5, p.Y + 0.5);
}

std::atomic<bool> Texts_Afresh{false};  // tests only

bool HaveFonts() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QRect ToQRect(const Box& b) {
    return QRect(b.l, b.t, b.r - b.l, b.b - b.t);
}

// The pixels a text sets, as offsets from the top-left corner of a picture of it drawn once.
// Text is drawn without smoothing, so each of its pixels either takes the font's colour or keeps
// what it had: a label drawn again (an axis redrawn with every rescale) sets these pixels itself
// instead of making a painter and drawing its layout or its picture. Not usable when the drawing
// left a pixel partly covered or of another colour: such a text is drawn by its layout.
struct Text_Pixels {
    std::vector<QPoint> offsets;
    bool usable = false;
};

// The set pixels of a picture of a text drawn in `ink` on a clear ground, offset by `shift`.
// Most of the picture is the clear room around the text: a row is read pixel by pixel only
// when something in it is set.
Text_Pixels Pixels_Of(const QImage& picture, QRgb ink, QPoint shift) {
    Text_Pixels t;
    t.usable = true;
    const int width = picture.width(), height = picture.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // Clear is 0 in every channel (premultiplied). Four lanes at a time: the loop is short.
        QRgb any[4] = {0, 0, 0, 0};
        int x = 0;
        for (; x + 4 <= width; x += 4)
            for (int k = 0; k < 4; ++k) any[k] |= row[x + k];
        for (; x < width; ++x) any[0] |= row[x];
        if ((any[0] | any[1] | any[2] | any[3]) == 0) continue;
        for (int x = 0; x < width; ++x) {
            const QRgb p = row[x];
            if (p == 0) continue;
            if (p != ink) {
                t.offsets.clear();
                t.usable = false;
                return t;
            }
            t.offsets.push_back({x + shift.x(), y + shift.y()});
        }
    }
    return t;
}

// A text drawn once into a picture of its own, in its colour on a clear ground: the picture, the
// place in it of the corner of the text's cell, and the pixels the text sets.
struct Text_Picture {
    QImage picture;
    QPoint origin;
    Text_Pixels pixels;
};

// Whether a pixel of a drawn text lies on its picture's edge: the picture may have cut it there.
bool Reaches_Edge(const Text_Picture& t) {
    const int right = t.picture.width() - 1, bottom = t.picture.height() - 1;
    return std::any_of(t.pixels.offsets.begin(), t.pixels.offsets.end(), [&](const QPoint& o) {
        const QPoint at = o + t.origin;
        return at.x() <= 0 || at.y() <= 0 || at.x() >= right || at.y() >= bottom;
    });
}

struct Turned_Key {
    Font font;
    QString text;
    bool operator==(const Turned_Key&) const = default;
};

struct Turned_Key_Hash {
    std::size_t operator()(const Turned_Key& k) const {
        const Font& f = k.font;
        return qHashMulti(0, QLatin1String(f.Name.data(), static_cast<qsizetype>(f.Name.size())), f.Height,
                          f.Width, f.Escapement, f.Weight, f.Italic, f.Color, k.text);
    }
};

// A text of an advance turned by the font's escapement about the corner of its cell, drawn with
// the painter turned.
Text_Picture Draw_Turned(const Font& f, const QString& s, int advance, const QFont& font,
                         const QFontMetrics& fm) {
    // The text's cell with room on every side for glyphs that reach out of it, turned.
    const int margin = fm.height();
    QTransform turn;
    turn.rotate(-f.Escapement / 10.0);
    const QRect cell(-margin, -margin, advance + 2 * margin, fm.height() + 2 * margin);
    const QRect bounds = turn.mapRect(cell);
    Text_Picture t{QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied), -bounds.topLeft(), {}};
    t.picture.fill(Qt::transparent);
    QPainter p(&t.picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.translate(t.origin);
    p.rotate(-f.Escapement / 10.0);
    p.setFont(font);
    p.setPen(QColor::fromRgb(ToQRgb(f.Color)));
    p.drawText(QPoint(0, fm.ascent()), s);
    p.end();
    // Laid over a picture, an opaque pixel of the colour replaces what is there and a clear one
    // keeps it: its pixels set on their own draw the same.
    t.pixels = Pixels_Of(t.picture, ToQRgb(f.Color), -t.origin);
    return t;
}

// The picture of a turned text, kept. drawn is set when it was drawn now.
const Text_Picture& Turned(const Font& f, const QString& s, const QFont& font, const QFontMetrics& fm,
                           bool* drawn = nullptr) {
    // Per thread: drawing threads draw their own titles. Pictures hold no font, so they may
    // outlive the font system.
    thread_local std::unordered_map<Turned_Key, Text_Picture, Turned_Key_Hash> pictures;
    Turned_Key key{f, s};
    if (auto it = pictures.find(key); it != pictures.end()) return it->second;
    if (pictures.size() >= 64) pictures.clear();
    if (drawn) *drawn = true;
    // (The advance is the one the chart measured the title by, kept: the same face's.)
    Text_Picture t = Draw_Turned(f, s, TextAdvance(f, s), font, fm);
    return pictures.emplace(std::move(key), std::move(t)).first->second;
}

// Whether a text is drawn from its kept layout (or kept pixels): not when decorated, not when it
// breaks lines, not while the tests lay every text out afresh.
bool Keeps_Layout(const Font& f, const QString& s) {
    const bool plainLine = std::none_of(s.begin(), s.end(), [](QChar ch) {
        return ch.unicode() < 0x20 || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator;
    });
    return !f.Underline && !f.StrikeOut && plainLine && !Texts_Afresh.load(std::memory_order_relaxed);
}

// An upright text of an advance drawn from its layout about a whole pixel, exactly as the text is
// drawn; whole-pixel moves leave glyphs unchanged.
Text_Picture Draw_Upright(const QStaticText& shaped, int advance, const QFont& font, const QFontMetrics& fm) {
    const int margin = fm.height();
    Text_Picture t{
        QImage(advance + 2 * margin, fm.height() + 2 * margin, QImage::Format_ARGB32_Premultiplied),
        QPoint(margin, margin),
        {}};
    t.picture.fill(Qt::transparent);
    {
        QPainter p(&t.picture);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.translate(t.origin);
        p.setFont(font);
        p.setPen(QColor(Qt::black));
        p.drawStaticText(QPointF(0, 0), shaped);
    }
    t.pixels = Pixels_Of(t.picture, qRgb(0, 0, 0), -t.origin);
    return t;
}

// The pixels an upright text sets, from the top-left corner of its cell, kept. drawn is set when
// they were found now.
const Text_Pixels& Upright_Pixels(const Font& f, const QString& s, const QFont& font, const QFontMetrics& fm,
                                  bool* drawn = nullptr) {
    // Per thread, like the layouts they come from; they hold no font.
    thread_local std::unordered_map<Turned_Key, Text_Pixels, Turned_Key_Hash> table;
    Font plain = f;
    plain.Color = 0;  // the pixels are the same in every colour
    Turned_Key key{plain, s};
    if (auto it = table.find(key); it != table.end()) return it->second;
    // Values that keep changing would fill the table: it starts again when full.
    if (table.size() >= 1024) table.clear();
    if (drawn) *drawn = true;
    Text_Picture t = Draw_Upright(ShapedText(f, s), TextAdvance(f, s), font, fm);
    return table.emplace(std::move(key), std::move(t.pixels)).first->second;
}

// Sets the pixels of a text whose cell has its corner at (left, top), within area.
void Set_Pixels(Surface& t, const Box& area, const std::vector<QPoint>& offsets, std::int64_t left,
                std::int64_t top, QRgb ink) {
    for (const QPoint& o : offsets) {
        const std::int64_t px = left + o.x(), py = top + o.y();
        if (px < area.l || px >= area.r || py < area.t || py >= area.b) continue;
        t.At(static_cast<int>(px), static_cast<int>(py)) = ink;
    }
}

// Tick labels, frequencies and times are figures alone. A face that sets each figure the same
// whatever stands beside it, a whole number of pixels after the one before, draws such a text as
// the pixels of its letters, each moved along the baseline by the advances before it, and
// measures it as the sum of their advances: charts write new values with every rescale, and
// shaping each cost more than setting its pixels.
struct Figure_Letters {
    // Finding out whether a face sets its figures so costs about as much as drawing twenty new
    // texts: a face is studied once it has drawn that many new texts of figures (a chart that
    // takes new values), not for the few numbers a window shows when it is built, or when the
    // start's idle warming asks for it.
    static constexpr int Study_After = 20;
    int drawn = 0;  // new texts of figures drawn from their layouts while not studied
    bool studied = false, composes = false;
    QPoint along;  // where a pixel of advance takes the next letter: the turned baseline
    std::array<int, kFigureLetters.size()> advance{};
    std::array<std::vector<QPoint>, kFigureLetters.size()> pixels{};  // from the corner of its cell
    // What follows the figures of a value with a unit ("22.24 [K]"): whether it sets its own
    // pixels after any figure, found out once it comes back (a unit does, a one-off text not).
    struct Tail {
        int seen = 0;
        bool studied = false, composes = false;
    };
    struct Text_Hash {
        std::size_t operator()(const QString& s) const { return qHash(s); }
    };
    std::unordered_map<QString, Tail, Text_Hash> tails;
};

bool Figures_Only(const QString& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar ch) { return Figure_Index(ch) >= 0; });
}

// The figures a text starts with when other letters follow them, or 0.
qsizetype Figures_Before_Tail(const QString& s) {
    qsizetype n = 0;
    while (n < s.size() && Figure_Index(s[n]) >= 0) ++n;
    return n < s.size() ? n : 0;
}

int Letters_Advance(const Figure_Letters& face, const QString& s) {
    std::int64_t advance = 0;
    for (const QChar ch : s) advance += face.advance[static_cast<std::size_t>(Figure_Index(ch))];
    return Sat(advance);
}

// Sets the pixels of the figures of a text whose cell has its corner at (left, top), within area:
// each letter's moved along the baseline by the advances before it.
void Set_Letters(Surface& t, const Box& area, const Figure_Letters& face, const QString& s, std::int64_t left,
                 std::int64_t top, QRgb ink) {
    std::int64_t advance = 0;
    for (const QChar ch : s) {
        const auto i = static_cast<std::size_t>(Figure_Index(ch));
        Set_Pixels(t, area, face.pixels[i], left + advance * face.along.x(), top + advance * face.along.y(),
                   ink);
        advance += face.advance[i];
    }
}

// The font as the letters are kept for: in any colour, turned as it is.
Turned_Key Letters_Key(const Font& f) {
    Font plain = f;
    plain.Color = 0;
    return {plain, QString()};
}

// The faces of this thread's texts of figures. Their letters hold no font.
std::unordered_map<Turned_Key, Figure_Letters, Turned_Key_Hash>& Thread_Figure_Faces() {
    thread_local std::unordered_map<Turned_Key, Figure_Letters, Turned_Key_Hash> faces;
    return faces;
}

Figure_Letters& Face_Letters(const Font& f) {
    auto& faces = Thread_Figure_Faces();
    Turned_Key key = Letters_Key(f);
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    if (faces.size() >= 16) faces.clear();
    return faces.emplace(std::move(key), Figure_Letters{}).first->second;
}

// A text drawn into a picture of its own as the canvas draws a new one, upright or turned.
Text_Picture Drawn_Afresh(const Font& plain, const QString& s, int advance, const QFont& font,
                          const QFontMetrics& fm) {
    if (plain.Escapement != 0) return Draw_Turned(plain, s, advance, font, fm);
    QStaticText shaped(s);
    shaped.setTextFormat(Qt::PlainText);
    return Draw_Upright(shaped, advance, font, fm);
}

// Pixels set from the corner of a piece of a text, the piece that many pixels of advance along
// the baseline from the text's corner.
struct Piece {
    const std::vector<QPoint>* pixels;
    std::int64_t at;
};

// Whether the pieces moved along the baseline set exactly the pixels of the whole text, which
// reach no edge of its picture.
bool Sets_Exactly(const Text_Picture& whole, const std::vector<Piece>& pieces, QPoint along) {
    if (!whole.pixels.usable || Reaches_Edge(whole)) return false;
    // The pieces' pixels marked on the whole text's picture: they must be the text's, each once.
    const int width = whole.picture.width(), height = whole.picture.height();
    std::vector<std::uint8_t> marked(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const auto cell = [&](std::int64_t x, std::int64_t y) -> std::uint8_t* {
        x += whole.origin.x(), y += whole.origin.y();
        if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
        return &marked[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)];
    };
    std::size_t count = 0;
    for (const Piece& piece : pieces)
        for (const QPoint& o : *piece.pixels) {
            std::uint8_t* m = cell(o.x() + piece.at * along.x(), o.y() + piece.at * along.y());
            if (!m) return false;
            if (!*m) *m = 1, ++count;
        }
    if (count != whole.pixels.offsets.size()) return false;
    return std::all_of(whole.pixels.offsets.begin(), whole.pixels.offsets.end(), [&](const QPoint& o) {
        const std::uint8_t* m = cell(o.x(), o.y());
        return m && *m;
    });
}

// The figures of a text, as pieces.
void Add_Letters(std::vector<Piece>& pieces, const Figure_Letters& face, const QString& s, std::int64_t& at) {
    for (const QChar ch : s) {
        const auto i = static_cast<std::size_t>(Figure_Index(ch));
        pieces.push_back({&face.pixels[i], at});
        at += face.advance[i];
    }
}

// Each figure alone and every figure after every other, after and before a blank, drawn and
// measured as the canvas draws and measures a new text: the face composes when each figure
// advances by whole pixels, no letter reaches its picture's edge (where it could have been cut
// off), and the whole text sets exactly the pixels and measures the advance its letters give.
// (Every figure after every other is laid out as its letters side by side in the faces the
// designs use: a face that shapes a figure after another differently shows it here.)
Figure_Letters Study_Figure_Letters(const Font& plain) {
    Figure_Letters face;
    face.studied = true;
    if (plain.Escapement % 900 != 0 || plain.Underline || plain.StrikeOut) return face;
    const QFont font = ToQFont(plain);
    const QFontMetrics fm(font);
    const QFontMetricsF exact(font);
    QTransform turn;
    turn.rotate(-plain.Escapement / 10.0);
    face.along = turn.map(QPoint(1, 0));
    for (std::size_t i = 0; i < kFigureLetters.size(); ++i) {
        const QString letter{QChar(kFigureLetters[i])};
        // Each letter is placed at the sum of the advances before it, rounded: the same as the
        // sum of the rounded advances only when each is whole.
        const int advance = fm.horizontalAdvance(letter);
        if (exact.horizontalAdvance(letter) != advance) return face;
        Text_Picture alone = Drawn_Afresh(plain, letter, advance, font, fm);
        if (!alone.pixels.usable || Reaches_Edge(alone)) return face;
        face.advance[i] = advance;
        face.pixels[i] = std::move(alone.pixels.offsets);
    }
    const QString all = QChar(u' ') + Every_Figure_Pair() + QChar(u' ');
    const int advance = Letters_Advance(face, all);
    if (fm.horizontalAdvance(all) != advance) return face;
    std::vector<Piece> pieces;
    std::int64_t at = 0;
    Add_Letters(pieces, face, all, at);
    face.composes = Sets_Exactly(Drawn_Afresh(plain, all, advance, font, fm), pieces, face.along);
    return face;
}

// Whether a tail set after the figures of a face that composes sets its own pixels moved by
// their advance, the text measuring their sum: found by drawing it after each figure, and each
// figure after it, as a new text is drawn.
bool Study_Tail(const Figure_Letters& face, const Font& plain, const QString& tail) {
    const QFont font = ToQFont(plain);
    const QFontMetrics fm(font);
    const int tailAdvance = fm.horizontalAdvance(tail);
    const Text_Picture alone = Drawn_Afresh(plain, tail, tailAdvance, font, fm);
    if (!alone.pixels.usable || Reaches_Edge(alone)) return false;
    QString all;
    std::vector<Piece> pieces;
    std::int64_t at = 0;
    for (const char16_t figure : kFigureLetters) {
        const QString letter(QChar{figure});
        all += letter + tail;
        Add_Letters(pieces, face, letter, at);
        pieces.push_back({&alone.pixels.offsets, at});
        at += tailAdvance;
    }
    if (at > INT32_MAX / 2 || fm.horizontalAdvance(all) != at) return false;
    return Sets_Exactly(Drawn_Afresh(plain, all, static_cast<int>(at), font, fm), pieces, face.along);
}

// The advance of a text put together from the figures it starts with and the tail after them,
// kept and found to follow them so; -1 when it is not.
int Head_And_Tail_Advance(const Figure_Letters& face, const Font& f, const QString& s, qsizetype head) {
    const auto it = face.tails.find(s.mid(head));
    if (it == face.tails.end() || !it->second.composes) return -1;
    return Sat(std::int64_t{Letters_Advance(face, s.left(head))} + TextAdvance(f, it->first));
}

// The advance of a text put together from its figures (and a tail after them), or -1.
int Composed_Advance(const Font& f, const QString& s) {
    if (Texts_Afresh.load(std::memory_order_relaxed)) return -1;
    const qsizetype head = Figures_Before_Tail(s);
    if (head == 0 && !Figures_Only(s)) return -1;
    const auto& faces = Thread_Figure_Faces();
    const auto it = faces.find(Letters_Key(f));
    if (it == faces.end() || !it->second.composes) return -1;
    return head == 0 ? Letters_Advance(it->second, s) : Head_And_Tail_Advance(it->second, f, s, head);
}

// The text's cell, turned about its corner (left, top) like the text, filled within area: quarter
// turns keep it a box of whole pixels.
void Fill_Cell(Surface& t, const Box& area, int escapement, std::int64_t left, std::int64_t top, int advance,
               int height, QRgb colour) {
    QTransform turn;
    turn.rotate(-escapement / 10.0);
    const QRect cell = turn.mapRect(QRect(0, 0, advance, height));
    const Box box{Sat(left + cell.left()), Sat(top + cell.top()),
                  Sat(left + cell.left() + std::int64_t{cell.width()}),
                  Sat(top + cell.top() + std::int64_t{cell.height()})};
    t.Fill(box.Intersect(area), colour);
}

// Letters of the East Asian scripts (Hangul, the CJK ideographs and their punctuation, the
// full-width forms). A face narrowed to a Latin letter's width squeezes these, which are as wide
// as the face is high, into unreadable blocks at an axis title's size.
bool Has_Wide_Letters(const QString& s) {
    for (const QChar ch : s) {
        const char16_t u = ch.unicode();
        if ((u >= 0x1100 && u <= 0x11FF) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7AF) ||
            (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

Font Natural_Width(Font f) {
    f.Width = 0;
    return f;
}

// A text with such letters is drawn in the face at its natural width while it is drawn.
class Natural_Width_For_Wide_Letters {
  public:
    Natural_Width_For_Wide_Letters(Font& font, const QString& s) : font_(font) {
        if (font.Width > 0 && Has_Wide_Letters(s)) {
            kept_ = font.Width;
            font.Width = 0;
        }
    }
    ~Natural_Width_For_Wide_Letters() {
        if (kept_) font_.Width = *kept_;
    }
    Natural_Width_For_Wide_Letters(const Natural_Width_For_Wide_Letters&) = delete;
    Natural_Width_For_Wide_Letters& operator=(const Natural_Width_For_Wide_Letters&) = delete;

  private:
    Font& font_;
    std::optional<int> kept_;
};

// Text with the top-left corner of its cell at (x,y), turned about that corner by the font's
// escapement, limited to area. An opaque background fills the whole area when fillArea is set
// (text in a rectangle), otherwise the text cell.
void DrawText(const Canvas& c, Surface& t, const Box& area, bool fillArea, int x, int y, const QString& s) {
    if (area.Empty()) return;
    const QFont font = ToQFont(c.Font);
    const QFontMetrics fm(font);
    const QColor background = QColor::fromRgb(ToQRgb(c.Brush.Color));
    const bool opaque = c.OpaqueText && c.Brush.Style == BrushStyle::Solid;
    // Upright text, and text turned by quarter turns (axis titles), sets its kept pixels.
    if (!fillArea && c.Font.Escapement % 900 == 0 && Keeps_Layout(c.Font, s)) {
        const std::int64_t left = x, top = y;
        const QRgb ink = ToQRgb(c.Font.Color);
        const bool upright = c.Font.Escapement == 0;
        Figure_Letters* figures = Figures_Only(s) ? &Face_Letters(c.Font) : nullptr;
        if (const qsizetype head = figures ? 0 : Figures_Before_Tail(s); head > 0) {
            Figure_Letters& face = Face_Letters(c.Font);
            if (face.composes) {
                const QString tail = s.mid(head);
                if (face.tails.size() >= 32 && !face.tails.contains(tail)) face.tails.clear();
                Figure_Letters::Tail& kept = face.tails[tail];
                if (!kept.studied && ++kept.seen >= 2) {
                    kept.composes = Study_Tail(face, Letters_Key(c.Font).font, tail);
                    kept.studied = true;
                }
                const Text_Pixels* pixels = !kept.composes ? nullptr
                                            : upright      ? &Upright_Pixels(c.Font, tail, font, fm)
                                                           : &Turned(c.Font, tail, font, fm).pixels;
                if (pixels && pixels->usable) {
                    const QString figuresOf = s.left(head);
                    const std::int64_t at = Letters_Advance(face, figuresOf);
                    if (opaque)
                        Fill_Cell(t, area, c.Font.Escapement, left, top, Sat(at + TextAdvance(c.Font, tail)),
                                  fm.height(), background.rgb());
                    Set_Letters(t, area, face, figuresOf, left, top, ink);
                    Set_Pixels(t, area, pixels->offsets, left + at * face.along.x(),
                               top + at * face.along.y(), ink);
                    return;
                }
            }
        }
        if (figures && figures->composes) {
            if (opaque)
                Fill_Cell(t, area, c.Font.Escapement, left, top, Letters_Advance(*figures, s), fm.height(),
                          background.rgb());
            Set_Letters(t, area, *figures, s, left, top, ink);
            return;
        }
        bool drawn = false;
        const Text_Picture* turned = upright ? nullptr : &Turned(c.Font, s, font, fm, &drawn);
        const Text_Pixels& pixels = upright ? Upright_Pixels(c.Font, s, font, fm, &drawn) : turned->pixels;
        // A face that keeps drawing new texts of figures is studied, after this one is drawn.
        const auto study = [&] {
            if (figures && !figures->studied && drawn && ++figures->drawn >= Figure_Letters::Study_After)
                *figures = Study_Figure_Letters(Letters_Key(c.Font).font);
        };
        if (pixels.usable) {
            if (opaque)
                Fill_Cell(t, area, c.Font.Escapement, left, top, TextAdvance(c.Font, s), fm.height(),
                          background.rgb());
            Set_Pixels(t, area, pixels.offsets, left, top, ink);
            study();
            return;
        }
        study();
    }
    QPainter p(t.img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setClipRect(ToQRect(area));
    if (opaque && fillArea) p.fillRect(ToQRect(area), background);
    p.translate(x, y);
    if (c.Font.Escapement != 0) p.rotate(-c.Font.Escapement / 10.0);
    if (opaque && !fillArea) p.fillRect(QRect(0, 0, TextAdvance(c.Font, s), fm.height()), background);
    p.setFont(font);
    p.setPen(QColor::fromRgb(ToQRgb(c.Font.Color)));
    // Upright text is drawn from its kept layout: axes draw the same labels again and again. A
    // kept layout draws turned text a pixel apart from drawText, decorations not at all, and
    // breaks lines where drawText does not.
    const bool keep = Keeps_Layout(c.Font, s);
    if (keep && c.Font.Escapement == 0) {
        p.drawStaticText(QPointF(0, 0), ShapedText(c.Font, s));
    } else if (keep && c.Font.Escapement % 900 == 0) {
        // Text turned by quarter turns (axis titles) sets pixels to its colour and leaves the
        // rest, without smoothing: its picture, drawn once about a whole pixel, is laid over.
        const Text_Picture& turned = Turned(c.Font, s, font, fm);
        p.resetTransform();
        p.drawImage(x - turned.origin.x(), y - turned.origin.y(), turned.picture);
    } else {
        p.drawText(QPoint(0, fm.ascent()), s);
    }
}

}  // namespace

Canvas::Canvas(Image32* image) : image_(image) {}

Canvas::Canvas(const Canvas& other, Pixels_Held) : image_(other.image_) {
    if (!image_ || image_->Empty()) return;
    auto* img = static_cast<QImage*>(image_->Native());
    heldImage_ = img;
    heldBits_ = reinterpret_cast<std::uint32_t*>(img->bits());
}

int Canvas::Width() const {
    return image_ ? image_->Width() : 0;
}

int Canvas::Height() const {
    return image_ ? image_->Height() : 0;
}

void Canvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
}

void Canvas::LineTo(int x, int y) {
    // Charts draw thousands of short lines a sample: the two ends stay on the stack.
    const Point ends[2] = {penPos_, {x, y}};
    Stroke(ends);
    penPos_ = {x, y};
}

void Canvas::Polyline(const std::vector<Point>& points) {
    Stroke(points);
}

void Canvas::Stroke(std::span<const Point> points) {
    if (points.size() < 2 || Pen.Style == PenStyle::Clear) return;
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok()) return;
    const QRgb color = ToQRgb(Pen.Color);
    if (PenWidth(Pen) == 1) {
        StrokeThin(points, t.clip, Pen.Style, [&](int x, int y) { t.Put(x, y, Pen.Mode, color); });
        return;
    }
    Mask mask(BoundsOf(points, PenWidth(Pen)).Intersect(t.clip));
    mask.Paint([&](QPainter& p) {
        p.setPen(QtPen(Pen));
        QPainterPath path(Center(points[0]));
        for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(Center(points[i]));
        p.drawPath(path);
    });
    mask.ApplyTo(t, Pen.Mode, color);
}

void Canvas::Segments(std::span<const Point> ends) {
    if (ends.size() < 2 || Pen.Style == PenStyle::Clear) return;
    const int w = PenWidth(Pen);
    if (w > 3 || (w > 1 && Pen.Style != PenStyle::Solid)) {
        for (std::size_t i = 0; i + 1 < ends.size(); i += 2) Stroke(ends.subspan(i, 2));
        return;
    }
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok()) return;
    const QRgb color = ToQRgb(Pen.Color);
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        const Point pair[2] = {ends[i], ends[i + 1]};
        if (w == 1) {
            StrokeThin(pair, t.clip, Pen.Style, [&](int x, int y) { t.Put(x, y, Pen.Mode, color); });
            continue;
        }
        // The square of the pen around each pixel of the line and, as a wide pen covers its
        // ends, around the end pixel too; the walk reaches as far beyond the clip as the square.
        const int before = (w - 1) / 2, after = w / 2;
        auto stamp = [&](int x, int y) {
            if (Pen.Mode == PenMode::Copy)
                return t.Fill({x - before, y - before, x + after + 1, y + after + 1}, color);
            for (int py = y - before; py <= y + after; ++py)
                for (int px = x - before; px <= x + after; ++px) t.Put(px, py, Pen.Mode, color);
        };
        WalkLine(pair[0].X, pair[0].Y, pair[1].X, pair[1].Y, Grown(t.clip, after, before),
                 [&](int x, int y, std::int64_t) { stamp(x, y); });
        stamp(pair[1].X, pair[1].Y);
    }
}

void Canvas::Polygon(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok()) return;
    const Box area = BoundsOf(points, PenWidth(Pen)).Intersect(t.clip);
    Mask outline(area);
    if (Pen.Style != PenStyle::Clear) {
        std::vector<Point> closed = points;
        closed.push_back(points.front());
        if (PenWidth(Pen) == 1) {
            StrokeThin(closed, t.clip, Pen.Style, [&](int x, int y) { outline.Set(x, y); });
        } else {
            outline.Paint([&](QPainter& p) {
                p.setPen(QtPen(Pen));
                QPainterPath path(Center(closed[0]));
                for (std::size_t i = 1; i < closed.size(); ++i) path.lineTo(Center(closed[i]));
                p.drawPath(path);
            });
        }
    }
    if (Brush.Style == BrushStyle::Solid && points.size() >= 3) {
        // Pixel centres inside the outline: the right and bottom edges stay outside, as with
        // rectangles.
        Mask fill(area);
        fill.Paint([&](QPainter& p) {
            QPolygonF poly;
            for (const Point& pt : points) poly << QPointF(pt.X, pt.Y);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgb(0xFFFFFFFFu));
            p.drawPolygon(poly, Qt::OddEvenFill);
        });
        fill.ApplyTo(t, Pen.Mode, ToQRgb(Brush.Color), &outline);
    }
    outline.ApplyTo(t, Pen.Mode, ToQRgb(Pen.Color));
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    const Box box = Normalized(left, top, right, bottom);
    if (box.Empty()) return;
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok()) return;
    const bool filled = Brush.Style == BrushStyle::Solid;
    if (Pen.Style == PenStyle::Clear) {
        // Without a pen the filled area is one pixel smaller to the right and bottom.
        if (filled)
            FillShape(t, {box.l, box.t, box.r - 1, box.b - 1}, Pen.Mode, ToQRgb(Brush.Color), nullptr);
        return;
    }
    const int w = PenWidth(Pen);
    const int lo = w / 2;  // thick outlines are centred on the one-pixel outline
    const int hi = w - 1 - lo;
    Mask mask(Grown(box, lo, hi).Intersect(t.clip));
    if (w == 1 && Pen.Style != PenStyle::Solid) {
        // Walked clockwise so the dash pattern runs round the corners.
        const Point corners[5] = {
            {box.l, box.t}, {box.r - 1, box.t}, {box.r - 1, box.b - 1}, {box.l, box.b - 1}, {box.l, box.t}};
        StrokeThin(corners, t.clip, Pen.Style, [&](int x, int y) { mask.Set(x, y); });
        if (std::int64_t{box.r} - box.l == 1 || std::int64_t{box.b} - box.t == 1) mask.SetBox(box);
    } else {
        // A band of pen width round each one-pixel edge.
        mask.SetBox(Grown({box.l, box.t, box.r, box.t + 1}, lo, hi));
        mask.SetBox(Grown({box.l, box.b - 1, box.r, box.b}, lo, hi));
        mask.SetBox(Grown({box.l, box.t, box.l + 1, box.b}, lo, hi));
        mask.SetBox(Grown({box.r - 1, box.t, box.r, box.b}, lo, hi));
    }
    if (filled)
        FillShape(t, {box.l + 1, box.t + 1, box.r - 1, box.b - 1}, Pen.Mode, ToQRgb(Brush.Color), &mask);
    mask.ApplyTo(t, Pen.Mode, ToQRgb(Pen.Color));
}

void Canvas::FillRect(const Rect& r) {
    if (Brush.Style != BrushStyle::Solid) return;
    // A fill of the whole image leaves one colour: an image not drawn yet keeps only that, so
    // charts cleared at layout take no pixels until something is drawn into them.
    if (image_ && !hasClip_ && r.Left <= 0 && r.Top <= 0 && r.Right >= image_->Width() &&
        r.Bottom >= image_->Height()) {
        image_->Fill(Brush.Color);
        return;
    }
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (t.Ok()) t.Fill({r.Left, r.Top, r.Right, r.Bottom}, ToQRgb(Brush.Color));
}

void Canvas::FrameRect(const Rect& r) {
    if (Brush.Style != BrushStyle::Solid || r.Left >= r.Right || r.Top >= r.Bottom) return;
    // The frame of a whole image not drawn yet (an empty chart) stays a note with its fill.
    if (image_ && !hasClip_ && r.Left == 0 && r.Top == 0 && r.Right == image_->Width() &&
        r.Bottom == image_->Height() && image_->Frame_Whole(Brush.Color))
        return;
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok()) return;
    const QRgb c = ToQRgb(Brush.Color);
    t.Fill({r.Left, r.Top, r.Right, r.Top + 1}, c);
    t.Fill({r.Left, r.Bottom - 1, r.Right, r.Bottom}, c);
    t.Fill({r.Left, r.Top, r.Left + 1, r.Bottom}, c);
    t.Fill({r.Right - 1, r.Top, r.Right, r.Bottom}, c);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    const Box box = Normalized(left, top, right, bottom);
    if (box.Empty()) return;
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok()) return;
    const bool thin = PenWidth(Pen) == 1;
    const bool pen = Pen.Style != PenStyle::Clear;
    // Thick outlines are drawn by the image library into a mask first, so the fill can leave
    // their pixels out.
    Mask thick(pen && !thin ? Grown(box, PenWidth(Pen), PenWidth(Pen)).Intersect(t.clip) : Box{});
    thick.Paint([&](QPainter& p) {
        p.setPen(QtPen(Pen));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(PathRect(box));
    });
    if (Brush.Style == BrushStyle::Solid) {
        // Without a pen the filled area is one pixel smaller to the right and bottom.
        const EllipseShape shape(pen ? box : Box{box.l, box.t, box.r - 1, box.b - 1});
        const QRgb brush = ToQRgb(Brush.Color);
        for (int y = std::max(box.t, t.clip.t); y < std::min(box.b, t.clip.b); ++y) {
            const Span s = pen && thin ? shape.Interior(y) : shape.Row(y);
            if (s.first <= s.last)
                FillShape(t, SpanBox(s, y), Pen.Mode, brush, thick.Ok() ? &thick : nullptr);
        }
    }
    if (!pen) return;
    if (thin)
        DrawEllipseOutline(t, Pen, EllipseShape(box), nullptr);
    else
        thick.ApplyTo(t, Pen.Mode, ToQRgb(Pen.Color));
}

void Canvas::Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
    const Box box = Normalized(left, top, right, bottom);
    if (box.Empty() || Pen.Style == PenStyle::Clear) return;
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok()) return;
    const EllipseShape shape(box);
    ArcRange range;
    range.start = shape.AngleOf(x3 + 0.5, y3 + 0.5);
    range.sweep = std::fmod(shape.AngleOf(x4 + 0.5, y4 + 0.5) - range.start + 720.0, 360.0);
    if (range.sweep <= 1e-9) range.sweep = 360.0;  // equal rays draw the whole ellipse
    if (PenWidth(Pen) == 1) {
        DrawEllipseOutline(t, Pen, shape, &range);
        return;
    }
    // The image library wants the ellipse's own parameter angle of the point where each ray
    // meets it.
    const QRectF path = PathRect(box);
    const double rx = std::max(path.width() / 2, 0.5), ry = std::max(path.height() / 2, 0.5);
    auto parameterOf = [&](double degrees) {
        const double r = degrees * std::numbers::pi / 180.0;
        return std::atan2(rx * std::sin(r), ry * std::cos(r)) * 180.0 / std::numbers::pi;
    };
    const double start = parameterOf(range.start);
    double sweep = std::fmod(parameterOf(range.start + range.sweep) - start + 720.0, 360.0);
    if (range.sweep >= 360.0 || sweep <= 1e-9) sweep = 360.0;
    Mask outline(Grown(box, PenWidth(Pen), PenWidth(Pen)).Intersect(t.clip));
    outline.Paint([&](QPainter& p) {
        QPainterPath arc;
        arc.arcMoveTo(path, start);
        arc.arcTo(path, start, sweep);
        p.setPen(QtPen(Pen));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
    });
    outline.ApplyTo(t, Pen.Mode, ToQRgb(Pen.Color));
}

Color Canvas::Pixel(int x, int y) const {
    return image_ ? image_->Pixel(x, y) : colors::None;
}

void Canvas::SetPixel(int x, int y, Color c) {
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (t.Ok()) t.Put(x, y, PenMode::Copy, ToQRgb(c));
}

void Canvas::FloodFill(int x, int y, Color color, FloodFillType type) {
    if (Brush.Style != BrushStyle::Solid) return;
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok() || !t.clip.In(x, y)) return;
    const QRgb key = ToQRgb(color) & 0xFFFFFFu;
    const QRgb fill = ToQRgb(Brush.Color);
    const Box& c = t.clip;
    const int w = c.r - c.l;
    // Tracks the pixels already taken, so a brush of the same colour as the area (or of
    // the border) cannot make the fill run for ever.
    std::vector<std::uint8_t> done(static_cast<std::size_t>(w) * (c.b - c.t), 0);
    auto open = [&](int px, int py) {
        if (done[static_cast<std::size_t>(py - c.t) * w + (px - c.l)]) return false;
        const bool same = (t.At(px, py) & 0xFFFFFFu) == key;
        return type == FloodFillType::Border ? !same : same;
    };
    if (!open(x, y)) return;
    std::vector<Point> seeds{{x, y}};
    while (!seeds.empty()) {
        const Point s = seeds.back();
        seeds.pop_back();
        if (!open(s.X, s.Y)) continue;
        int l = s.X, r = s.X;
        while (l > c.l && open(l - 1, s.Y)) --l;
        while (r + 1 < c.r && open(r + 1, s.Y)) ++r;
        for (int px = l; px <= r; ++px) {
            t.At(px, s.Y) = fill;
            done[static_cast<std::size_t>(s.Y - c.t) * w + (px - c.l)] = 1;
        }
        for (int ny : {s.Y - 1, s.Y + 1}) {
            if (ny < c.t || ny >= c.b) continue;
            bool inRun = false;
            for (int px = l; px <= r; ++px) {
                const bool o = open(px, ny);
                if (o && !inRun) seeds.push_back({px, ny});
                inRun = o;
            }
        }
    }
}

void Canvas::TextOut(int x, int y, const std::string& text) {
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (t.Ok() && HaveFonts()) {
        const QString s = ToQ(text);
        const Natural_Width_For_Wide_Letters natural(Font, s);
        DrawText(*this, t, t.clip, false, x, y, s);
    }
    // The pen moves on past the text, so that text pieces can follow one another.
    penPos_ = {Sat(std::int64_t{x} + TextWidth(text)), y};
}

void Canvas::TextRect(const Rect& r, int x, int y, const std::string& text) {
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok() || !HaveFonts()) return;
    const QString s = ToQ(text);
    const Natural_Width_For_Wide_Letters natural(Font, s);
    DrawText(*this, t, Box{r.Left, r.Top, r.Right, r.Bottom}.Intersect(t.clip), true, x, y, s);
}

void Canvas::LayOutTextsAfresh(bool on) {
    Texts_Afresh = on;
}

bool Texts_Laid_Out_Afresh() {
    return Texts_Afresh.load(std::memory_order_relaxed);
}

int Canvas::TextWidth(const std::string& text) const {
    if (!HaveFonts()) return 0;
    const QString s = ToQ(text);
    const auto advance = [&s](const plat::Font& font) {
        const int composed = Composed_Advance(font, s);
        return composed >= 0 ? composed : TextAdvance(font, s);
    };
    return Font.Width > 0 && Has_Wide_Letters(s) ? advance(Natural_Width(Font)) : advance(Font);
}

bool Canvas::StudyFigures(const plat::Font& font) {
    if (!HaveFonts() || font.Escapement % 900 != 0) return false;
    Figure_Letters& figures = Face_Letters(font);
    if (!figures.studied) figures = Study_Figure_Letters(Letters_Key(font).font);
    return figures.composes;
}

int Canvas::TextHeight(const std::string& text) const {
    if (!HaveFonts()) return 0;
    return QFontMetrics(ToQFont(Font)).height();
}

void Canvas::SetClipRect(const Rect& r) {
    clip_ = r;
    hasClip_ = true;
}

void Canvas::ClearClip() {
    hasClip_ = false;
}

namespace {

QRgb Plain_To_QRgb(Color c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// A row's pixels are looked at and converted several at a time, in fixed-count loops and
// vector types the compiler keeps in vector registers (a loop over a count known only at run
// time stays scalar at -O2); the rest one by one.
constexpr int Row_Chunk = 8;
using Four_Pixels = std::uint32_t __attribute__((vector_size(16)));

// True when a colour of the row is a system colour or None, which Put_Pixel must resolve.
bool Any_Marked(const Color* from, int n) {
    Color marks = 0;
    int i = 0;
    for (; i + Row_Chunk <= n; i += Row_Chunk)
        for (int k = 0; k < Row_Chunk; ++k) marks |= from[i + k] & 0xFF000000u;
    for (; i < n; ++i) marks |= from[i] & 0xFF000000u;
    return marks != 0;
}

// Plain_To_QRgb of a row.
void Put_Plain_Row(QRgb* to, const Color* from, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        Four_Pixels c;
        std::memcpy(&c, from + i, sizeof c);
        const Four_Pixels q = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        std::memcpy(to + i, &q, sizeof q);
    }
    for (; i < n; ++i) to[i] = Plain_To_QRgb(from[i]);
}

// One pixel of a block: a plain colour (no system colour, not None) only changes its byte order.
void Put_Pixel(QRgb& to, Color c, Color unset) {
    if (c == colors::None) c = unset;
    if ((c & 0xFF000000u) == 0)
        to = Plain_To_QRgb(c);
    else if (c != colors::None)
        to = ToQRgb(c);
}

// The block's pixels dst.l .. dst.r x dst.t .. dst.b, pixel (x, y) at
// pixels[(x - x0) * xStride + (y - y0) * yStride]. The picture keeps its rows whole in memory,
// the block may keep its columns: it is read in small tiles, each column of a tile a short run
// of memory, and a tile of plain colours is written row by row in one go.
template <class Y_Stride>
void Put_Block(Surface& t, const Box& dst, const Color* pixels, int x0, int y0, std::ptrdiff_t xStride,
               Y_Stride yStride, Color unset) {
    const auto at = [&](int x, int y) {
        return pixels[static_cast<std::ptrdiff_t>(x - x0) * xStride +
                      static_cast<std::ptrdiff_t>(y - y0) * yStride];
    };
    constexpr int Rows = 4, Columns = 8;
    for (int ty = dst.t; ty < dst.b; ty += Rows) {
        const int rows = std::min(Rows, dst.b - ty);
        int tx = dst.l;
        for (; rows == Rows && tx + Columns <= dst.r; tx += Columns) {
            Color tile[Rows][Columns];
            Color marks = 0;
            for (int i = 0; i < Columns; ++i)
                for (int j = 0; j < Rows; ++j) {
                    tile[j][i] = at(tx + i, ty + j);
                    marks |= tile[j][i] & 0xFF000000u;
                }
            for (int j = 0; j < Rows; ++j) {
                QRgb* to = &t.At(tx, ty + j);
                if (marks == 0)
                    for (int i = 0; i < Columns; ++i) to[i] = Plain_To_QRgb(tile[j][i]);
                else
                    for (int i = 0; i < Columns; ++i) Put_Pixel(to[i], tile[j][i], unset);
            }
        }
        for (; tx < dst.r; ++tx)
            for (int j = 0; j < rows; ++j) Put_Pixel(t.At(tx, ty + j), at(tx, ty + j), unset);
    }
}

}  // namespace

void Canvas::PutPixels(int x, int y, int width, int height, const Color* pixels, std::ptrdiff_t xStride,
                       std::ptrdiff_t yStride, Color unset) {
    if (!pixels || width <= 0 || height <= 0) return;
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok()) return;
    const Box dst = Box{x, y, Sat(std::int64_t{x} + width), Sat(std::int64_t{y} + height)}.Intersect(t.clip);
    if (dst.Empty()) return;
    // A block kept column by column (the colour field's strips) is read with its step known.
    if (yStride == 1)
        Put_Block(t, dst, pixels, x, y, xStride, std::integral_constant<std::ptrdiff_t, 1>{}, unset);
    else
        Put_Block(t, dst, pixels, x, y, xStride, yStride, unset);
}

void Canvas::PutRows(int x, int y, int width, int height, RowSource& rows, Color unset) {
    if (width <= 0 || height <= 0) return;
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok()) return;
    const Box dst = Box{x, y, Sat(std::int64_t{x} + width), Sat(std::int64_t{y} + height)}.Intersect(t.clip);
    if (dst.Empty()) return;
    const int n = dst.r - dst.l;
    const bool imageOrder = rows.Image_Order();
    // The rows above the clip are still asked for: a source may make each row from the one before.
    // A narrow block's rows lie a row of the image apart, each on a page of its own, where the
    // processor does not see the next one coming: the rows a few ahead are asked for in time.
    constexpr int Ahead = 6;
    const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(QRgb);
    for (int yy = y; yy < dst.b; ++yy) {
        const Color* row = rows.Row(yy - y);
        if (yy < dst.t) continue;
        if (yy + Ahead < dst.b) {
            const char* next = reinterpret_cast<const char*>(&t.At(dst.l, yy + Ahead));
            for (std::size_t b = 0; b < bytes; b += 64) __builtin_prefetch(next + b, 1);
            __builtin_prefetch(next + bytes - 1, 1);
        }
        const Color* from = row + (dst.l - x);
        QRgb* to = &t.At(dst.l, yy);
        if (imageOrder)
            std::memcpy(to, from, static_cast<std::size_t>(n) * sizeof(QRgb));
        else if (!Any_Marked(from, n))
            Put_Plain_Row(to, from, n);
        else
            for (int i = 0; i < n; ++i) Put_Pixel(to[i], from[i], unset);
    }
}

void Canvas::PutColumns(int x, int y, int width, int height, const std::uint32_t* columns,
                        std::ptrdiff_t stride, Color unset) {
    if (!columns || width <= 0 || height <= 0) return;
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok()) return;
    const Box dst = Box{x, y, Sat(std::int64_t{x} + width), Sat(std::int64_t{y} + height)}.Intersect(t.clip);
    if (dst.Empty()) return;
    const column_block::Unset rule =
        unset == colors::None ? column_block::Unset{} : column_block::Unset{false, Image_Pixel(unset)};
    column_block::Put(column_block::Best(), {t.bits, t.stride, dst.l, dst.t, dst.r, dst.b},
                      {columns, x, y, stride}, rule);
}

void Canvas::CopyFrom(int x, int y, const Canvas& source, const Rect& sourceRect) {
    if (source.image_) CopyFrom(x, y, *source.image_, sourceRect);
}

void Canvas::CopyFrom(int x, int y, const Image32& source, const Rect& sourceRect) {
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok() || source.Empty()) return;
    // The source rectangle, limited to the source image, then the destination, limited to
    // the clip, with the source moved along.
    Box src = Box{sourceRect.Left, sourceRect.Top, sourceRect.Right, sourceRect.Bottom}.Intersect(
        {0, 0, source.Width(), source.Height()});
    if (src.Empty()) return;
    const std::int64_t ox = std::int64_t{x} - sourceRect.Left, oy = std::int64_t{y} - sourceRect.Top;
    const Box dst = Box{Sat(src.l + ox), Sat(src.t + oy), Sat(src.r + ox), Sat(src.b + oy)}.Intersect(t.clip);
    if (dst.Empty()) return;
    // A copy within one image may overlap itself: read from a snapshot.
    const QImage* from = static_cast<const QImage*>(source.Native());
    QImage snapshot;
    if (from == t.img || from->constBits() == t.img->constBits()) {
        snapshot = from->copy();
        from = &snapshot;
    }
    for (int yy = dst.t; yy < dst.b; ++yy) {
        const QRgb* row = reinterpret_cast<const QRgb*>(from->constScanLine(static_cast<int>(yy - oy)));
        std::copy_n(row + (dst.l - ox), dst.r - dst.l, &t.At(dst.l, yy));
    }
}

void Canvas::StretchDraw(const Rect& r, const Image32& source) {
    const double w = static_cast<double>(r.Right) - r.Left, h = static_cast<double>(r.Bottom) - r.Top;
    if (w <= 0 || h <= 0 || source.Empty()) return;
    Surface t = OpenSurface(image_, hasClip_, clip_, heldImage_, heldBits_);
    if (!t.Ok()) return;
    QImage from = *static_cast<const QImage*>(source.Native());
    if (from.constBits() == t.img->constBits()) from = from.copy();
    QPainter p(t.img);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setClipRect(ToQRect(t.clip));
    p.drawImage(QRectF(r.Left, r.Top, w, h), from);
}

bool Canvas::TryLock() {
    bool expected = false;
    return locked_.compare_exchange_strong(expected, true);
}

void Canvas::Lock() {
    for (int spins = 0; !TryLock(); ++spins) {
        if (spins < 64)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Canvas::Unlock() {
    locked_.store(false);
}

}  // namespace plat
