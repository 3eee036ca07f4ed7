// The controls drawn a shorter way than the toolkit's draw, pixel for pixel, what the toolkit
// draws, on the screen and in a picture of the window: a group box's frame, for boxes large and
// small (down to those with no inside and no frame edges), with and without a title (one longer
// than its box, one with ampersands), in other faces, disabled, on a coloured ground and around opaque
// controls; the outline of shapes of every small size and of a lamp, and of the status bar's panels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/ScrollBox.h"
#include "platform/Shape.h"
#include "platform/Snapshot.h"
#include "platform/StatusBar.h"

namespace {

struct Frames_Window {
    plat::Form form;
    plat::Panel ground{&form, ""};  // a coloured ground under some of the boxes
    std::vector<std::unique_ptr<plat::GroupBox>> boxes;
    std::vector<std::unique_ptr<plat::Shape>> shapes;
    plat::StatusBar status{&form};
    std::vector<std::unique_ptr<plat::Panel>> inner;  // opaque, side by side in the tall box

    Frames_Window() {
        form.SetBounds(0, 0, 620, 640);
        ground.SetBounds(300, 200, 310, 210);
        ground.SetColor(plat::colors::Yellow);
        const struct {
            plat::Control* parent;
            const char* title;
            int left, top, width, height;
        } placed[] = {
            {&form, "Brightness Temperatures", 8, 8, 280, 180},  // as on the page
            {&form, "", 300, 8, 150, 90},                        // no title: the frame rises
            {&form, "&Receiver 1", 460, 8, 150, 60},
            {&form, "Tiny", 8, 200, 20, 30},  // no inside: the edges only
            {&form, "", 40, 200, 12, 12},     // the corners meet
            {&form, "x", 60, 200, 5, 40},     // narrower than the corners
            {&form, "Wide and low", 8, 250, 280, 24},
            {&ground, "On yellow", 10, 10, 200, 100},
            {&ground, "Disabled", 10, 120, 200, 80},
            {&form, "Tall", 8, 282, 280, 331},  // drawn in bands, the last one short
            {&form, "A title far longer than its box", 300, 420, 60, 40},
            {&ground, "&&Both && kept", 220, 10, 80, 60},
        };
        for (const auto& p : placed) {
            boxes.push_back(std::make_unique<plat::GroupBox>(p.parent, p.title));
            boxes.back()->SetBounds(p.left, p.top, p.width, p.height);
        }
        // The tall box's inside is then clipped to several pieces on the same lines.
        for (int i = 0; i < 3; ++i) {
            inner.push_back(std::make_unique<plat::Panel>(boxes[9].get(), ""));
            inner.back()->SetBounds(20 + 85 * i, 40, 60, 250);
            inner.back()->SetColor(plat::colors::Lime);
        }
        plat::Font big;
        big.Name = "Times New Roman";
        big.Height = -17;
        boxes[2]->SetFont(big);
        plat::Font small;
        small.Name = "Arial";
        small.Height = -9;
        boxes[6]->SetFont(small);
        boxes[8]->SetEnabled(false);
        // Shapes of each small size (all outline, or a one-pixel inside) and a lamp.
        int left = 300;
        for (int w = 1; w <= 4; ++w)
            for (int h = 1; h <= 4; ++h) {
                shapes.push_back(std::make_unique<plat::Shape>(&form));
                shapes.back()->SetBounds(left, 110 + 6 * h, w, h);
                shapes.back()->SetPenColor(plat::colors::Red);
                shapes.back()->SetBrushColor(plat::colors::Blue);
                left += 6;
            }
        shapes.push_back(std::make_unique<plat::Shape>(&form));
        shapes.back()->SetBounds(300, 150, 40, 30);
        shapes.back()->SetPenColor(plat::colors::Black);
        shapes.back()->SetBrushColor(plat::colors::Lime);
        status.SetBounds(0, 620, 300, 20);
        status.SetPanelWidths({60, 1, 90, 0});
        status.SetPanelText(0, "Online");
        status.SetPanelText(2, "a text longer than its panel");
        form.Show();
    }
};

void Turn_Loop() {
    for (int i = 0; i < 5; ++i) plat::Application::Instance().ProcessMessages();
}

// The window as the screen shows it after a whole repaint, and as a picture of it.
std::vector<plat::Image32> Pictures(plat::Form& form) {
    form.Invalidate();
    Turn_Loop();
    std::vector<plat::Image32> out;
    plat::Bitmap screen, grab;
    EXPECT_TRUE(plat::GrabScreenToBitmap(form, screen));
    EXPECT_TRUE(plat::GrabToBitmap(form, grab));
    out.push_back(screen.Image());
    out.push_back(grab.Image());
    return out;
}

// The count of differing pixels, and where the first is.
std::string Differing(const plat::Image32& a, const plat::Image32& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "sizes differ";
    int n = 0;
    std::string first;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y) && n++ == 0)
                first = " from (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return n ? std::to_string(n) + first : "";
}

TEST(ShortWayDrawing, DrawsWhatTheToolkitDraws) {
    Frames_Window w;
    plat::DrawControlsTheToolkitsWay(true);
    const std::vector<plat::Image32> style = Pictures(w.form);
    plat::DrawControlsTheToolkitsWay(false);
    const std::vector<plat::Image32> shortWay = Pictures(w.form);
    ASSERT_EQ(style.size(), shortWay.size());
    for (std::size_t i = 0; i < style.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "screen" : "picture");
        EXPECT_EQ(Differing(style[i], shortWay[i]), "");
    }
    // What is compared is there at all: the box's inside is tinted against the window's ground,
    // and the lamp has its outline.
    EXPECT_NE(shortWay[0].Pixel(140, 120), shortWay[0].Pixel(295, 120));
    EXPECT_NE(shortWay[0].Pixel(300, 150), shortWay[0].Pixel(301, 151));
    // The status bar's panels are outlined where they stand, the last one to the bar's end.
    const auto outline = shortWay[0].Pixel(0, 630);
    EXPECT_NE(outline, shortWay[0].Pixel(1, 630));
    int left = 0;
    for (int i = 0; i < w.status.PanelCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shortWay[0].Pixel(left, 630), outline);
        left += w.status.PanelWidth(i);
    }
    EXPECT_EQ(left, 300);
    EXPECT_EQ(shortWay[0].Pixel(299, 630), outline);
    w.form.Hide();
}

// Boxes of every size around those where the frame's sides and edges stop being stretched down
// and begin being stretched up, side by side, where a drawing that samples the frame's picture
// other than the stretch does would differ in a column or a line.
TEST(ShortWayDrawing, DrawsWhatTheToolkitDrawsForBoxesOfEverySize) {
    plat::Form form;
    form.SetBounds(0, 0, 640, 640);
    std::vector<std::unique_ptr<plat::GroupBox>> boxes;
    for (int i = 0; i < 40; ++i) {
        boxes.push_back(std::make_unique<plat::GroupBox>(&form, i % 2 ? "" : "t"));
        boxes.back()->SetBounds(4 + (i % 4) * 158, 4 + (i / 4) * 62, 86 + 2 * i, 30 + i);
    }
    for (int i = 0; i < 4; ++i) {
        boxes.push_back(std::make_unique<plat::GroupBox>(&form, "tall"));
        boxes.back()->SetBounds(640 - 8 * (i + 1), 4, 7, 200 + i);
    }
    form.Show();
    plat::DrawControlsTheToolkitsWay(true);
    const std::vector<plat::Image32> style = Pictures(form);
    plat::DrawControlsTheToolkitsWay(false);
    const std::vector<plat::Image32> shortWay = Pictures(form);
    ASSERT_EQ(style.size(), shortWay.size());
    for (std::size_t i = 0; i < style.size(); ++i) EXPECT_EQ(Differing(style[i], shortWay[i]), "") << i;
    form.Hide();
}

// Scroll boxes whose contents are taller than they are, with a bar at the side, of heights below
// and above a band and with a last band of one line.
struct Scrolled_Window {
    plat::Form form;
    std::vector<std::unique_ptr<plat::ScrollBox>> boxes;
    std::vector<std::unique_ptr<plat::Panel>> contents;

    Scrolled_Window() {
        form.SetBounds(0, 0, 640, 600);
        const int heights[] = {60, 80, 81, 161, 575};
        int left = 0;
        for (const int h : heights) {
            boxes.push_back(std::make_unique<plat::ScrollBox>(&form));
            contents.push_back(std::make_unique<plat::Panel>(boxes.back().get(), ""));
            contents.back()->SetBounds(0, 0, 90, 1500);
            contents.back()->SetColor(plat::colors::Yellow);
            boxes.back()->SetBounds(left, 0, 120, h);
            boxes.back()->SetScrollBars(false, true);
            left += 125;
        }
        form.Show();
    }
};

TEST(ShortWayDrawing, ScrollBarsAreDrawnAsTheToolkitDrawsThem) {
    Scrolled_Window w;
    ASSERT_TRUE(w.boxes.back()->VertScrollBarShowing());
    plat::DrawControlsTheToolkitsWay(true);
    const std::vector<plat::Image32> style = Pictures(w.form);
    plat::DrawControlsTheToolkitsWay(false);
    const std::vector<plat::Image32> shortWay = Pictures(w.form);
    ASSERT_EQ(style.size(), shortWay.size());
    for (std::size_t i = 0; i < style.size(); ++i) EXPECT_EQ(Differing(style[i], shortWay[i]), "") << i;
    // The bar is there at all: its groove differs from the contents beside it.
    EXPECT_NE(shortWay[0].Pixel(500 + 118, 300), shortWay[0].Pixel(500 + 60, 300));
    w.form.Hide();
}

// The pool's threads by id, each with the times it went to sleep: a thread given work wakes and
// sleeps again once it is through, even when the work is done before this thread waits for it.
std::map<std::string, long> Pool_Threads_Sleeps() {
    std::map<std::string, long> out;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("Thread (pooled)", 0) != 0) continue;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                out[task.path().filename().string()] = std::stol(line.substr(line.find(':') + 1));
    }
    return out;
}

TEST(ShortWayDrawing, TallScrollBarsArePaintedWithoutHandingWorkToOtherThreads) {
    Scrolled_Window w;
    Turn_Loop();  // the bars shown
    for (int i = 0; i < 3; ++i) {
        const auto before = Pool_Threads_Sleeps();
        w.form.Invalidate();
        Turn_Loop();
        EXPECT_EQ(Pool_Threads_Sleeps(), before);
    }
    w.form.Hide();
}

TEST(ShortWayDrawing, TallBoxesArePaintedWithoutWaitingForOtherThreads) {
    Frames_Window w;
    plat::Bitmap picture;
    ASSERT_TRUE(plat::GrabToBitmap(w.form, picture));  // the faces loaded, the pool's threads made
    // Counted on the pool's threads: this thread may also sleep for reasons of its own (a page
    // read in, a lock of the allocator) on a busy machine.
    for (int i = 0; i < 3; ++i) {
        const auto before = Pool_Threads_Sleeps();
        ASSERT_TRUE(plat::GrabToBitmap(w.form, picture));
        EXPECT_EQ(Pool_Threads_Sleeps(), before);
    }
    w.form.Hide();
}

}  // namespace
