// The captions of panels are drawn from layouts kept per text and font, and captions of figures
// alone from the letters of their face. Whatever the face, size, alignment, bevel, panel size (a
// caption wider or higher than its panel is cut at the panel's edges) and however often a caption
// comes back, in this panel or in another, a panel shows the pixels it showed when each caption
// was laid out afresh for every paint.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Snapshot.h"
#include "support/PictureCompare.h"

namespace {

using testsupport::First_Difference;

struct Face {
    const char* name;
    int height, weight;
};

// The read-outs of the channel pages shrink the page's face down to seven pixels to fit.
constexpr Face kFaces[] = {{"Tahoma", -11, 400}, {"Arial", -13, 700}, {"Courier New", -12, 400},
                           {"Arial", 19, 400},   {"Tahoma", -7, 400}, {"Tahoma", -9, 700},
                           {"Tahoma", -10, 400}};
constexpr plat::Alignment kAlignments[] = {plat::Alignment::Left, plat::Alignment::Center,
                                           plat::Alignment::Right};
struct Size {
    int width, height;
};
constexpr Size kSizes[] = {{58, 17}, {57, 16}, {80, 24}, {31, 13}, {20, 9}};

// Read-out values and times as the live pages show them, texts a kept layout leaves to drawText
// (a tab, a line break), accelerators, shaping across letters, and texts wider than the panels.
const std::vector<std::string> kTexts = {"285.23",
                                         "  3.07",
                                         "-12.50",
                                         "20-12-2026  08:45:12",
                                         " 90.0\xB0",
                                         "Wa fi ffl",
                                         "&Start",
                                         "x&&y",
                                         "Tab\tstop",
                                         "two\nlines",
                                         "a caption far wider than any of the panels",
                                         "1",
                                         ""};

class PanelText : public ::testing::Test {
  protected:
    void SetUp() override {
        form_.SetBounds(0, 0, 700, 400);
        int x = 0, y = 0;
        for (const Face& f : kFaces)
            for (const plat::Alignment a : kAlignments)
                for (const Size& s : kSizes) {
                    auto panel = std::make_unique<plat::Panel>(&form_);
                    plat::Font font = panel->GetFont();
                    font.Name = f.name;
                    font.Height = f.height;
                    font.Weight = f.weight;
                    panel->SetFont(font);
                    panel->SetAlignment(a);
                    panel->SetBevel(panels_.size() % 2 == 0);
                    if (panels_.size() % 7 == 3) panel->SetColor(plat::colors::Yellow);
                    if (x + s.width > 690) {
                        x = 0;
                        y += 26;
                    }
                    panel->SetBounds(x, y, s.width, s.height);
                    x += s.width + 3;
                    panels_.push_back(std::move(panel));
                }
        form_.Show();
        plat::Application::Instance().ProcessMessages();
    }
    void TearDown() override { plat::Canvas::LayOutTextsAfresh(false); }

    // Every panel, each showing the text round steps further on in the list.
    std::vector<plat::Image32> Pictures(int round, const std::vector<std::string>& texts = kTexts) {
        std::vector<plat::Image32> pictures;
        for (std::size_t i = 0; i < panels_.size(); ++i) {
            panels_[i]->SetCaption(texts[(i + static_cast<std::size_t>(round)) % texts.size()]);
            plat::Bitmap shot;
            EXPECT_TRUE(plat::GrabToBitmap(*panels_[i], shot));
            pictures.push_back(shot.Image());
        }
        return pictures;
    }

    plat::Form form_;
    std::vector<std::unique_ptr<plat::Panel>> panels_;
};

TEST_F(PanelText, CaptionsFromKeptLayoutsShowThePixelsOfCaptionsLaidOutAfresh) {
    const int rounds = static_cast<int>(kTexts.size()) + 2;  // every text in every panel, and again
    std::vector<std::vector<plat::Image32>> afresh;
    plat::Canvas::LayOutTextsAfresh(true);
    for (int round = 0; round < rounds; ++round) afresh.push_back(Pictures(round));
    plat::Canvas::LayOutTextsAfresh(false);
    for (int round = 0; round < rounds; ++round) {
        const std::vector<plat::Image32> kept = Pictures(round);
        ASSERT_EQ(kept.size(), afresh[static_cast<std::size_t>(round)].size());
        for (std::size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(First_Difference(afresh[static_cast<std::size_t>(round)][i], kept[i]), "")
                << "round " << round << ", panel " << i << " showing \""
                << kTexts[(i + static_cast<std::size_t>(round)) % kTexts.size()] << "\"";
    }
    // Some captions must have ink for the comparison to mean anything.
    int inked = 0;
    for (const plat::Image32& picture : afresh[0])
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) inked += picture.Pixel(x, y) == plat::colors::Black;
    EXPECT_GT(inked, 500);
}

// Every figure after every other, cut into read-out sized pieces that overlap by a letter: a
// face that shaped a figure differently beside another would show it in one of them.
std::vector<std::string> Figure_Pairs() {
    const std::string figures = "0123456789.,:-+ ";
    const std::size_t k = figures.size();
    // A sequence holding every ordered pair once (a de Bruijn sequence of order two).
    std::string sequence;
    std::vector<std::size_t> a(3, 0);
    const auto walk = [&](auto& self, std::size_t t, std::size_t p) -> void {
        if (t > 2) {
            if (2 % p == 0)
                for (std::size_t j = 1; j <= p; ++j) sequence += figures[a[j]];
            return;
        }
        a[t] = a[t - p];
        self(self, t + 1, p);
        for (std::size_t j = a[t - p] + 1; j < k; ++j) {
            a[t] = j;
            self(self, t + 1, t);
        }
    };
    walk(walk, 1, 1);
    sequence += sequence[0];  // the pair that closes the cycle
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i + 1 < sequence.size(); i += 5) pieces.push_back(sequence.substr(i, 6));
    return pieces;
}

// Pictures of the whole form, one a round, every panel showing every text once over the rounds:
// first with every text laid out afresh, then as the panels draw them.
void Expect_Every_Round_As_Laid_Out_Afresh(plat::Form& form,
                                           std::vector<std::unique_ptr<plat::Panel>>& panels,
                                           const std::vector<std::string>& texts, int least_ink) {
    const auto form_picture = [&](int round) {
        for (std::size_t i = 0; i < panels.size(); ++i)
            panels[i]->SetCaption(texts[(i + static_cast<std::size_t>(round)) % texts.size()]);
        plat::Bitmap shot;
        EXPECT_TRUE(plat::GrabToBitmap(form, shot));
        return shot.Image();
    };
    const int rounds = static_cast<int>(texts.size());
    std::vector<plat::Image32> afresh;
    plat::Canvas::LayOutTextsAfresh(true);
    for (int round = 0; round < rounds; ++round) afresh.push_back(form_picture(round));
    plat::Canvas::LayOutTextsAfresh(false);
    int inked = 0;
    for (int round = 0; round < rounds; ++round) {
        const plat::Image32 composed = form_picture(round);
        EXPECT_EQ(First_Difference(afresh[static_cast<std::size_t>(round)], composed), "")
            << "round " << round;
        for (int y = 0; y < composed.Height(); ++y)
            for (int x = 0; x < composed.Width(); ++x) inked += composed.Pixel(x, y) == plat::colors::Black;
    }
    EXPECT_GT(inked, least_ink);
}

TEST_F(PanelText, FiguresPutTogetherFromTheirLettersShowThePixelsOfFiguresLaidOutAfresh) {
    const std::vector<std::string> texts = Figure_Pairs();
    std::string joined;
    for (const std::string& t : texts) joined += t.substr(0, t.size() - 1);
    ASSERT_EQ(joined.size() + 1, 16u * 16u + 1);
    Expect_Every_Round_As_Laid_Out_Afresh(form_, panels_, texts, 10000);
}

// Figures behind a head of other letters, as a clock shows them (" L.Time: 08:45:12"): the head
// is laid out once and the figures are put together behind it. Every figure follows each head
// once; heads ending in a letter that faces kern before a full stop or a comma ("AV", "r") and a
// head that faces join ("Wf") stand beside plain ones, and a head seen for the first time in a
// face is laid out with its figures until it has been studied.
TEST_F(PanelText, FiguresBehindAHeadShowThePixelsOfTheWholeTextLaidOutAfresh) {
    std::vector<std::string> texts;
    for (const char* head : {" L.Time", "AV", "Wf", "r", "Date"}) {
        for (const char figure : std::string("0123456789.,:-+ "))
            texts.push_back(head + std::string(1, figure) + "7");
        texts.push_back(head + std::string(": 18:49:57"));
        texts.push_back(head + std::string("-12.50"));
    }
    Expect_Every_Round_As_Laid_Out_Afresh(form_, panels_, texts, 10000);
}

}  // namespace
