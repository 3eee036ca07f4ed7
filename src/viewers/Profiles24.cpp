/*
 * Clears the 24-hour panels, traces contour lines through single cells and opens the profile
 * window for a vertical cut. Contour_Cell_Lines only computes line ends and touches no canvas;
 * Draw_Contour_Cell calls it and strokes the result. Show_Vertical_Cut relies on the Cut fields
 * having been filled beforehand.
 */
#include "viewers/Profiles24.h"

#include <cmath>

#include "live/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/TProfiles.h"

Profiles24 Profiles24Win;

void Profiles24::Draw_24h_Charts() {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->AHHidden, &Form1->RHHidden, &Form1->TPHidden, &Form1->LPRHidden,
                           &Form1->HiddenHLegend, &Form1->HiddenTLegend, &Form1->HiddenLLegend})
        Clear_Chart(*i);
}

int Profiles24::Contour_Cell_Lines(double ul, double ur, double lr, double ll, double level, int xLeft,
                                   int xRight, int yLower, int yUpper, std::vector<plat::Point>& ends) {
    struct Corner {
        double v;
        int x, y;
    };
    // Around the cell: top, right, bottom and left edge run from corner i to corner i + 1.
    const Corner corners[4] = {
        {ul, xLeft, yUpper}, {ur, xRight, yUpper}, {lr, xRight, yLower}, {ll, xLeft, yLower}};
    plat::Point crossing[4];
    int found[4], n = 0;
    for (int e = 0; e < 4; ++e) {
        const Corner& a = corners[e];
        const Corner& b = corners[(e + 1) % 4];
        // A corner exactly on the level counts as high, so the number of crossed edges is always
        // 0, 2 or 4. Edges that pass this test have two different values, which keeps the division
        // below from being by zero.
        if ((a.v >= level) == (b.v >= level)) continue;
        // Corners 10 and 20 with level 15 give t = 0.5, so an edge from x = 100 to 108 is crossed
        // at 104.
        const double t = (level - a.v) / (b.v - a.v);
        crossing[e] = {a.x + static_cast<int>(std::lround(t * (b.x - a.x))),
                       a.y + static_cast<int>(std::lround(t * (b.y - a.y)))};
        found[n++] = e;
    }
    auto line = [&](int a, int b) {
        ends.push_back(crossing[a]);
        ends.push_back(crossing[b]);
    };
    if (n == 2) line(found[0], found[1]);
    if (n == 4) {
        // A saddle: the centre decides which corners the high region joins.
        const bool centreHigh = (ul + ur + lr + ll) / 4 >= level;
        // Corners 10, 0, 10, 0 from the upper left have mean 5. At level 4 the centre is high and
        // the lines cut off the two low corners; at level 6 it is low and they cut off the two
        // high ones. With four crossings the edge numbers index crossing directly.
        if (centreHigh == (ul >= level)) {
            line(0, 1);
            line(2, 3);
        } else {
            line(3, 0);
            line(1, 2);
        }
    }
    return n > 0 ? crossing[found[0]].Y : yLower;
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
    // The caller's pen is put back at the end, so its width and colour survive the call.
    const plat::Pen saved = c.Pen;
    c.Pen = plat::Pen{};
    c.Pen.Width = 2;
    c.Pen.Color = colourChoice == 0 ? plat::colors::Black : plat::colors::White;
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        c.MoveTo(ends[i].X, ends[i].Y);
        c.LineTo(ends[i + 1].X, ends[i + 1].Y);
    }
    c.Pen = saved;
    return y;
}
