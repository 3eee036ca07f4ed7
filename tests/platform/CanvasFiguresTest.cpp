// Texts of figures alone (tick labels, frequencies, times) are put together from the pixels and
// advances of their letters in a face that sets each figure the same whatever stands beside it.
// In the charts' fonts, upright and turned, at any place, cut by the clip or the image's edges,
// opaque or not, such a text draws and measures exactly as the same text laid out afresh.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/Canvas.h"
#include "support/PictureCompare.h"

namespace {

using plat::Canvas;
using plat::Image32;
namespace colors = plat::colors;
using testsupport::First_Difference;

struct Chart_Font {
    const char* what;
    plat::Font font;
};

plat::Font Face(const char* name, int height, int width = 0, int weight = 400) {
    plat::Font f;
    f.Name = name;
    f.Height = height;
    f.Width = width;
    f.Weight = weight;
    return f;
}

// The faces the charts of the start write their numbers in.
const Chart_Font kFonts[] = {
    {"panels' ticks", Face("Tahoma", -11)},
    {"narrow axis titles", Face("Arial Narrow", -10, 5)},
    {"sensor charts", Face("Arial", -11)},
    {"bold", Face("Tahoma", -9, 0, 700)},
};

// Every figure after every other, and values as the charts write them: blanks before, inside and
// after, long numbers, signs, times, units.
std::vector<std::string> Figure_Texts() {
    const std::string figures = "0123456789.,:-+ ";
    std::vector<std::string> texts;
    for (const char a : figures)
        for (const char b : figures) texts.push_back({a, b});
    for (const char* t : {"  3.07", " 22.24", "-12.5", "285.23", "+0.5", "1 2", "12:45:07",
                          "1234567890.0987654321", "-0,001", "7", "   ", "31.40  ", "--++::,,..", "58.80"})
        texts.emplace_back(t);
    // Values with a unit after them: put together from their figures and the unit's own pixels
    // once the unit comes back.
    for (const char* t : {"22.24 [K]", " 3.07 [K]", "-1.5 [K]", "58.80 [K]", "5 min", "10 min", "240 min",
                          "12:00 UTC", "1/2", "3.07K", "31.40 GHz", "0.5 g/m\xB3", "12 Wa", "1 fi ffl"})
        texts.emplace_back(t);
    return texts;
}

// Draws every text once at a place of its own, cells overlapping so that a letter's neighbours
// are also another text's; some are cut by a clip through their middle, some by the image's
// edges, some opaque.
void Draw_All(Image32& on, const plat::Font& font, int escapement, const std::vector<std::string>& texts) {
    on.Fill(colors::White);
    Canvas c(&on);
    c.Font = font;
    c.Font.Escapement = escapement;
    c.Brush.Color = colors::Yellow;
    const bool turned = escapement != 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int k = static_cast<int>(i);
        // A grid of 24 by 12 pixel steps (turned: 12 by 24), with the first row and column over the
        // image's top and left edges and the last over its bottom and right ones.
        const int column = k % 17, row = k / 17;
        int x = column * (turned ? 12 : 24) - 9, y = row * (turned ? 24 : 12) - 5;
        if (turned) y += 20;  // turned text runs upwards from its corner
        c.Font.Color = k % 3 == 0 ? colors::Black : k % 3 == 1 ? colors::Blue : colors::Red;
        c.OpaqueText = k % 4 == 1;
        if (k % 5 == 2)
            c.SetClipRect({x + 3, y - 15, x + 13, y + 6});
        else
            c.ClearClip();
        c.TextOut(x, y, texts[i]);
    }
}

int Inked(const Image32& img) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) n += img.Pixel(x, y) != colors::White;
    return n;
}

class CanvasFigures : public ::testing::Test {
  protected:
    void TearDown() override { Canvas::LayOutTextsAfresh(false); }

    // The texts drawn and measured afresh in the font, on a picture the size the grid needs.
    struct Afresh {
        Image32 picture;
        std::vector<int> widths;
    };
    static Afresh Laid_Out_Afresh(const plat::Font& font, int escapement,
                                  const std::vector<std::string>& texts) {
        Canvas::LayOutTextsAfresh(true);
        // The last column reaches over the right edge, the last row (upright) over the bottom.
        const int rows = static_cast<int>(texts.size() + 16) / 17;
        Afresh a{escapement ? Image32(17 * 12 - 20, rows * 24 - 8) : Image32(17 * 24 - 20, rows * 12 - 8),
                 {}};
        Draw_All(a.picture, font, escapement, texts);
        Canvas measure;
        measure.Font = font;
        measure.Font.Escapement = escapement;
        for (const std::string& t : texts) a.widths.push_back(measure.TextWidth(t));
        Canvas::LayOutTextsAfresh(false);
        return a;
    }
};

TEST_F(CanvasFigures, PutTogetherFromTheirLettersTheyDrawAndMeasureAsLaidOutAfresh) {
    const std::vector<std::string> texts = Figure_Texts();
    for (const Chart_Font& f : kFonts)
        for (const int escapement : {0, 900}) {
            SCOPED_TRACE(std::string(f.what) + (escapement ? " turned" : " upright"));
            const Afresh afresh = Laid_Out_Afresh(f.font, escapement, texts);
            ASSERT_GT(Inked(afresh.picture), 4000);
            plat::Font font = f.font;
            font.Escapement = escapement;
            font.Color = colors::Green;  // the letters are found in any colour
            // The charts' faces set their figures one by one: their texts are put together.
            ASSERT_TRUE(Canvas::StudyFigures(font));
            Image32 composed(afresh.picture.Width(), afresh.picture.Height());
            for (int again = 0; again < 3; ++again) {
                Draw_All(composed, f.font, escapement, texts);
                EXPECT_EQ(First_Difference(composed, afresh.picture), "") << "drawing " << again;
            }
            Canvas measure;
            measure.Font = font;
            for (std::size_t i = 0; i < texts.size(); ++i)
                EXPECT_EQ(measure.TextWidth(texts[i]), afresh.widths[i]) << '"' << texts[i] << '"';
            // The pen moves on by the text's advance.
            measure.TextOut(3, 40, texts.back());
            EXPECT_EQ(measure.PenPos().X, 3 + afresh.widths.back());
        }
}

// A drawing thread has faces of its own, not studied ahead: once it has drawn enough new texts of
// figures in a face it puts the rest together, and its pictures do not change from one to the
// other.
TEST_F(CanvasFigures, ADrawingThreadStudiesAFaceOnItsOwnAndDrawsTheSame) {
    const std::vector<std::string> texts = Figure_Texts();
    const plat::Font font = Face("Arial", -13, 0, 700);
    const Afresh afresh = Laid_Out_Afresh(font, 0, texts);
    Image32 first(afresh.picture.Width(), afresh.picture.Height()), again = first;
    bool composes = false;
    std::thread drawing([&] {
        Draw_All(first, font, 0, texts);  // the first texts shaped, the rest put together
        Draw_All(again, font, 0, texts);
        composes = Canvas::StudyFigures(font);
    });
    drawing.join();
    EXPECT_TRUE(composes);
    EXPECT_EQ(First_Difference(first, afresh.picture), "");
    EXPECT_EQ(First_Difference(again, afresh.picture), "");
}

// Texts that do not start with figures keep their own layouts.
TEST_F(CanvasFigures, TextsOfOtherLettersFirstKeepTheirLayouts) {
    const std::vector<std::string> texts = {"TB 1.5", "Wa 11", "K 3.07", "[K] 22", "\xB0 12", "x 1"};
    const plat::Font font = Face("Tahoma", -11);
    for (const int escapement : {0, 900}) {
        const Afresh afresh = Laid_Out_Afresh(font, escapement, texts);
        plat::Font turned = font;
        turned.Escapement = escapement;
        ASSERT_TRUE(Canvas::StudyFigures(turned));
        Image32 kept(afresh.picture.Width(), afresh.picture.Height());
        Draw_All(kept, font, escapement, texts);
        EXPECT_EQ(First_Difference(kept, afresh.picture), "") << escapement;
        ASSERT_GT(Inked(kept), 150);
    }
}

}  // namespace
