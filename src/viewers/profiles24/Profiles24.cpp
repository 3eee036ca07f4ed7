#include "viewers/profiles24/Profiles24.h"

#include <cmath>

#include "viewers/profiles24/ContourThread.h"
#include "viewers/profiles24/TProfiles.h"

Profiles24 Profiles24Win;

namespace {

// One end of a cell's iso-line before it is rounded to a pixel.
struct Cell_Point {
    float X, Y;
};

bool Between(double a, double b, double level) {
    return (a <= level && level <= b) || (b <= level && level <= a);
}

// Toward zero, then up by one when what is left is more than a half (a half stays down).
int Round_Pixel(float v) {
    const float whole = std::trunc(v);
    return static_cast<int>(whole) + (v - whole > 0.5f ? 1 : 0);
}

// Two ends that meet in a coordinate are moved one pixel apart in it, so that the mark shows.
void Part_Ends(const Cell_Point& p, Cell_Point& q) {
    if (p.X == q.X && p.Y == q.Y)
        q.Y += 1;
    else if (p.X == q.X)
        q.Y += p.Y > q.Y ? -1 : 1;
    else if (p.Y == q.Y)
        q.X += p.X > q.X ? -1 : 1;
}

bool Pixel_Sized(const Cell_Point& p) {
    constexpr float Far = 1.0e8f;  // far beyond any picture, and well inside an int
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::fabs(p.X) < Far && std::fabs(p.Y) < Far;
}

}  // namespace

int Profiles24::Contour_Cell_Lines(double ul, double ur, double lr, double ll, double level, int xLeft,
                                   int xRight, int yLower, int yUpper, std::vector<plat::Point>& ends) {
    const double c[4] = {ul, ur, lr, ll};
    const auto add = [&](Cell_Point p, Cell_Point q) {
        Part_Ends(p, q);
        if (!Pixel_Sized(p) || !Pixel_Sized(q)) return false;
        ends.push_back({Round_Pixel(p.X), Round_Pixel(p.Y)});
        ends.push_back({Round_Pixel(q.X), Round_Pixel(q.Y)});
        return true;
    };
    const auto side = [&](int x0, int y0, int x1, int y1, int result) {
        ends.push_back({x0, y0});
        ends.push_back({x1, y1});
        return result;
    };
    // A side that lies on the level is the line; with more such sides the first one is.
    if (level == c[0] && level == c[1]) return side(xLeft, yUpper, xRight, yUpper, yUpper);
    if (level == c[1] && level == c[2]) return side(xRight, yLower, xRight, yUpper, yLower);
    if (level == c[2] && level == c[3]) return side(xLeft, yLower, xRight, yLower, yLower);
    if (level == c[0] && level == c[3]) return side(xLeft, yLower, xLeft, yUpper, yLower);

    const float dx = static_cast<float>(xRight - xLeft), dy = static_cast<float>(yUpper - yLower);
    // The edges top (0-1), right (1-2), bottom (2-3) and left (3-0), and where the level crosses
    // them. An edge whose ends are equal is crossed only on the level, which the sides above took.
    const bool crossed[4] = {Between(c[0], c[1], level), Between(c[1], c[2], level),
                             Between(c[2], c[3], level), Between(c[3], c[0], level)};
    const auto at = [&](int edge) -> Cell_Point {
        switch (edge) {
            case 0:
                return {static_cast<float>(xLeft + (level - c[0]) * dx / (c[1] - c[0])),
                        static_cast<float>(yUpper)};
            case 1:
                return {static_cast<float>(xRight),
                        static_cast<float>(yLower + (level - c[2]) * dy / (c[1] - c[2]))};
            case 2:
                return {static_cast<float>(xLeft + (level - c[3]) * dx / (c[2] - c[3])),
                        static_cast<float>(yLower)};
            default:
                return {static_cast<float>(xLeft),
                        static_cast<float>(yLower + (level - c[3]) * dy / (c[0] - c[3]))};
        }
    };

    // A saddle (the two diagonals on opposite sides of the level) has two branches; the mean of
    // the corners decides which corners the branches cut off, so that both are drawn and the
    // lines of the neighbouring cells join them.
    const bool saddle = (c[0] > level && c[2] > level && c[1] < level && c[3] < level) ||
                        (c[0] < level && c[2] < level && c[1] > level && c[3] > level);
    if (saddle) {
        const bool centreWithFirst = ((c[0] + c[1] + c[2] + c[3]) / 4 >= level) == (c[0] >= level);
        if (centreWithFirst) {
            add(at(0), at(1));
            add(at(2), at(3));
        } else {
            add(at(0), at(3));
            add(at(1), at(2));
        }
        return yUpper;
    }
    // The crossings in edge order, one per point: where the level runs through a corner, the
    // two edges at that corner cross it in the same point.
    int edges[4], points = 0, crossings = 0, corners = 0;
    int cornerOf[4];
    for (int e = 0; e < 4; ++e) {
        if (!crossed[e]) continue;
        ++crossings;
        const int corner = level == c[e] ? e : (level == c[(e + 1) % 4] ? (e + 1) % 4 : -1);
        bool seen = false;
        for (int i = 0; i < points; ++i) seen = seen || (corner >= 0 && cornerOf[i] == corner);
        if (seen) continue;
        edges[points] = e;
        cornerOf[points++] = corner;
        corners += corner >= 0;
    }
    // Fewer than two crossings (the level beyond the corners, or corners that are no numbers):
    // nothing to draw.
    if (crossings < 2) return yLower;
    Cell_Point p = at(edges[0]), q = p;
    if (points == 1) {
        // The level touches the cell in one corner only: a mark there.
    } else if (points == 3 && corners == 1) {
        // The level touches one corner while it crosses two edges elsewhere: those are the line.
        int mids[2], n = 0;
        for (int i = 0; i < 3; ++i)
            if (cornerOf[i] < 0) mids[n++] = edges[i];
        p = at(mids[0]);
        q = at(mids[1]);
    } else {
        q = at(edges[1]);
    }
    return add(p, q) ? Round_Pixel(p.Y) : yLower;
}

bool Profiles24::Show_Vertical_Cut() {
    if (CutTime == -1 || !Profiles) return false;
    Profiles->ShowForm();
    Profiles->Plot24hProfilesExecute();
    return true;
}

int Profiles24::Draw_Contour_Cell(plat::Canvas& c, double ul, double ur, double lr, double ll, double level,
                                  int xLeft, int xRight, int yLower, int yUpper, int colourChoice) {
    std::vector<plat::Point> ends;
    const int y = Contour_Cell_Lines(ul, ur, lr, ll, level, xLeft, xRight, yLower, yUpper, ends);
    const plat::Color colour = colourChoice == 0 ? plat::colors::Black : plat::colors::White;
    c.Pen.Color = colour;
    c.Pen.Width = 2;
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        c.MoveTo(ends[i].X, ends[i].Y);
        c.LineTo(ends[i + 1].X, ends[i + 1].Y);
        c.SetPixel(ends[i + 1].X, ends[i + 1].Y, colour);
    }
    c.Pen.Width = 1;
    return y;
}
