// The panel re-layout: the drawing surfaces it re-creates, the requests it raises to the display
// threads, and a drawing thread that keeps its surface while a re-layout replaces it.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/products/ATNChart.h"
#include "live/products/IWVChart.h"
#include "live/products/LWPChart.h"
#include "live/radiometric/METChart.h"
#include "platform/Application.h"
#include "platform/Thread.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/CBHWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"
#include "shell/MainWindowTestSupport.h"
#include "support/LinkTestSupport.h"
#include "viewers/maps2d/Map2D.h"
#include "viewers/maps2d/TDispHov.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

struct Request {
    const char* name;
    std::uint8_t* flags;
    plat::Event* wake;
};

std::vector<Request> Requests() {
    return {{"BRT", &BRTWin.DispFlags, &BRTWin.hStartDispBRT},
            {"ATN", &ATNWin.DispFlags, &ATNWin.hStartDispATN},
            {"STA", &STAWin.DispFlags, &STAWin.hStartDispSTA},
            {"IRT", &IRTWin.DispFlags, &IRTWin.hStartDispIRT},
            {"BLB", &BLBWin.DispFlags, &BLBWin.hStartDispBLB},
            {"IWV", &IWVWin.DispFlags, &IWVWin.hStartDispIWV},
            {"IWV24", &IWVWin.DispFlags24, &IWVWin.hStartDispIWV24},
            {"LWP", &LWPWin.DispFlags, &LWPWin.hStartDispLWP},
            {"LWP24", &LWPWin.DispFlags24, &LWPWin.hStartDispLWP24},
            {"CBH", &CBHWin.DispFlags, &CBHWin.hStartDispCBH},
            {"MET", &METWin.DispFlags, &METWin.hStartDispMET},
            {"MET24", &METWin.DispFlags24, &METWin.hStartDispMET24},
            {"HKD", &HKDWin.DispFlags, &HKDWin.hStartDispHKD}};
}

// A page of the main window shown for the block; the one shown before comes back.
class Shown_Page {
  public:
    explicit Shown_Page(plat::TabSheet* page) : before_(Form1->MainRegister.ActivePage()) {
        Form1->MainRegister.SetActivePage(page);
    }
    ~Shown_Page() { Form1->MainRegister.SetActivePage(before_); }
    Shown_Page(const Shown_Page&) = delete;
    Shown_Page& operator=(const Shown_Page&) = delete;

  private:
    plat::TabSheet* before_;
};

class PanelRelayout : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        // The requests are read here, not taken by display threads left running.
        testsupport::Stop_Program_Threads();
        Clear_Requests();
        BRTWin.SampleCount = ATNWin.SampleCount = STAWin.SampleCount = 0;
        savedHumidityMode = Profiles24Win.HumidityMode;
    }
    void TearDown() override {
        BRTWin.SampleCount = ATNWin.SampleCount = STAWin.SampleCount = 0;
        Profiles24Win.HumidityMode = savedHumidityMode;
        Clear_Requests();
    }
    static void Clear_Requests() {
        for (const Request& r : Requests()) {
            *r.flags = 0;
            r.wake->Reset();
        }
        for (plat::Event& e : Map2DWin.hStartHovmoeller) e.Reset();
    }
    static std::vector<plat::BitmapPtr> Surfaces() {
        std::vector<plat::BitmapPtr> all;
        for (int slot = 0; slot < ChannelSurfaces::Slots; ++slot)
            all.push_back(Form1->ChannelBitmaps.Get(slot));
        return all;
    }
    std::int32_t savedHumidityMode = 1;
};

TEST_F(PanelRelayout, EverySurfaceHasTheSizeOfItsImageAndTheUnusedSlotsStayEmpty) {
    Form1->Layout_Panels(1400, 1000);
    EXPECT_EQ(Form1->ChannelBitmaps.Count(), ChannelSurfaces::Used);
    for (int slot = ChannelSurfaces::Used; slot < ChannelSurfaces::Slots; ++slot)
        EXPECT_EQ(Form1->ChannelBitmaps.Get(slot), nullptr);
    // (The brightness-temperature and attenuation strips, slots 54 and 83, have no size before a
    // receiver's channels are known: with no channel their pages show no panel at all.)
    const std::pair<int, const plat::Image*> samples[] = {
        {0, &Form1->AHHidden},   {1, &Form1->RHHidden},       {12, &Form1->LWPMonRFHidden},
        {13, &Form1->IWVHidden}, {23, &Form1->WDHidden},      {24, &Form1->IRTMonHidden},
        {84, &Form1->STAHidden}, {89, &Form1->QualityHidden}, {92, &Form1->IRTHvHidden}};
    for (const auto& [slot, image] : samples) {
        const plat::BitmapPtr s = Form1->ChannelBitmaps.Get(slot);
        ASSERT_NE(s, nullptr) << slot;
        EXPECT_GT(s->Width(), 0) << slot;
        EXPECT_EQ(s->Width(), image->Picture()->Width()) << slot;
        EXPECT_EQ(s->Height(), image->Picture()->Height()) << slot;
        // Prepared for the display threads: black pen, transparent text.
        EXPECT_EQ(s->Canvas().Pen.Color, plat::colors::Black);
        EXPECT_FALSE(s->Canvas().OpaqueText);
    }
    for (std::uint8_t created : Form1->BitmapsCreated) EXPECT_EQ(created, 1);
}

TEST_F(PanelRelayout, TheSameSizeTwiceReplacesEverySurfaceAndLeavesNoneBehind) {
    Form1->Layout_Panels(1400, 1000);
    std::vector<std::weak_ptr<plat::Bitmap>> before;
    for (const plat::BitmapPtr& s : Surfaces()) before.push_back(s);
    Form1->Layout_Panels(1400, 1000);
    const std::vector<plat::BitmapPtr> after = Surfaces();
    for (int slot = 0; slot < ChannelSurfaces::Used; ++slot) {
        EXPECT_TRUE(before[static_cast<std::size_t>(slot)].expired()) << slot;  // released, not kept
        EXPECT_NE(after[static_cast<std::size_t>(slot)], nullptr);
    }
    EXPECT_EQ(Form1->ChannelBitmaps.Count(), ChannelSurfaces::Used);
}

TEST_F(PanelRelayout, ReCreatingOneGroupLeavesTheOtherGroupsAlone) {
    Form1->Layout_Panels(1400, 1000);
    const std::vector<plat::BitmapPtr> before = Surfaces();
    Form1->Create_STA_Bitmaps();
    const std::vector<plat::BitmapPtr> after = Surfaces();
    for (int slot = 0; slot < ChannelSurfaces::Used; ++slot) {
        const bool sta = slot == ChannelSurfaces::FirstSTA || slot == ChannelSurfaces::FirstSTA + 1;
        EXPECT_EQ(after[static_cast<std::size_t>(slot)] != before[static_cast<std::size_t>(slot)], sta)
            << slot;
    }
}

TEST_F(PanelRelayout, EveryDisplayThreadIsAskedToReLayOutButThoseWithoutSamples) {
    const Shown_Page maps(&Form1->TabSheet6);  // the Hovmoeller diagrams' page
    const std::array<std::int32_t, 3> redraws = Map2DWin.Hv_Redraws;
    Form1->Layout_Panels(1400, 1000);
    for (const Request& r : Requests()) {
        const bool sampled =
            std::string(r.name) != "BRT" && std::string(r.name) != "ATN" && std::string(r.name) != "STA";
        EXPECT_EQ((*r.flags & 0x04) != 0, sampled) << r.name;
        EXPECT_EQ(r.wake->IsSet(), sampled) << r.name;
    }
    // A Hovmoeller plot thread started by an earlier test takes its wake at once: then its redraw
    // shows that it was woken.
    for (std::size_t n = 0; n < 3; ++n)
        EXPECT_TRUE(Map2DWin.hStartHovmoeller[n].IsSet() ||
                    linktest::PumpUntil([&] { return Map2DWin.Hv_Redraws[n] != redraws[n]; }, 5000))
            << n;

    Clear_Requests();
    BRTWin.SampleCount = ATNWin.SampleCount = STAWin.SampleCount = 1;
    BRTWin.DispFlags = 0x02;  // a new sample waiting keeps its bit
    Form1->Layout_Panels(1400, 1000);
    for (const Request& r : Requests()) EXPECT_TRUE(*r.flags & 0x04) << r.name;
    EXPECT_EQ(BRTWin.DispFlags, 0x06);
}

// A re-layout (a new window size, a language chosen) keeps the time windows of the 24-hour
// strips: their display threads draw the samples again in the same day, not in one of 2001.
TEST_F(PanelRelayout, TheTwentyFourHourStripsKeepTheirTimeWindows) {
    constexpr std::int32_t day = 760003200, next = day + 86400;
    IWVChart.WindowStart24 = LWPChart.WindowStart24 = METChart.View24.WinStart = day;
    IWVChart.WindowEnd24 = LWPChart.WindowEnd24 = METChart.View24.WinEnd = next;
    Form1->Layout_Panels(1400, 1000);
    for (const auto& [name, start, end] :
         {std::tuple{"IWV", IWVChart.WindowStart24, IWVChart.WindowEnd24},
          std::tuple{"LWP", LWPChart.WindowStart24, LWPChart.WindowEnd24},
          std::tuple{"MET", METChart.View24.WinStart, METChart.View24.WinEnd}}) {
        EXPECT_EQ(start, day) << name;
        EXPECT_EQ(end, next) << name;
    }
}

// The new pictures of the Hovmoeller diagrams wait on a hidden page: no plot thread draws them,
// and the page shown or a picture read meanwhile (a quicklook) draws them there and then, as
// their plot threads draw them.
TEST_F(PanelRelayout, TheHovmoellerDiagramsOfAHiddenPageWaitForItOrForTheirPicturesRead) {
    const Shown_Page status(&Form1->TabSheet1);
    Form1->Layout_Panels(1400, 1000);
    const std::array<std::int32_t, 3> laidOut = Map2DWin.Hv_Redraws;
    for (std::size_t n = 0; n < 3; ++n) EXPECT_FALSE(Map2DWin.hStartHovmoeller[n].IsSet()) << n;

    hidden_pages::Picture_Wanted(&Form1->LWPHvHidden);
    EXPECT_EQ(Map2DWin.Hv_Redraws[1], laidOut[1] + 1);
    hidden_pages::Picture_Wanted(&Form1->LWPHvHidden);  // drawn already
    EXPECT_EQ(Map2DWin.Hv_Redraws, (std::array<std::int32_t, 3>{laidOut[0], laidOut[1] + 1, laidOut[2]}));
    std::string readNow, threadDrawn;
    Form1->LWPHvHidden.Picture()->EncodeBMP(readNow);

    {
        // The page shown draws the two diagrams still waiting, before it is painted.
        const Shown_Page maps(&Form1->TabSheet6);
        EXPECT_EQ(Map2DWin.Hv_Redraws,
                  (std::array<std::int32_t, 3>{laidOut[0] + 1, laidOut[1] + 1, laidOut[2] + 1}));
        for (std::size_t n = 0; n < 3; ++n) EXPECT_FALSE(Map2DWin.hStartHovmoeller[n].IsSet()) << n;
    }
    // A plot thread draws the picture read at once the same.
    TDispHov plot(2);
    plot.Start();
    const std::int32_t drawnOnce = Map2DWin.Hv_Redraws[1];
    Map2DWin.trigger_hovmoeller(2);
    EXPECT_TRUE(linktest::PumpUntil([&] { return Map2DWin.Hv_Redraws[1] != drawnOnce; }, 5000));
    plot.Terminate();
    // The program's own plot thread may take the wake that ends this one.
    while (!linktest::PumpUntil([&] { return plot.Finished(); }, 50)) Map2DWin.trigger_hovmoeller(2);
    plot.WaitFor();
    Form1->LWPHvHidden.Picture()->EncodeBMP(threadDrawn);
    EXPECT_TRUE(readNow == threadDrawn);
}

// A waiting diagram whose picture is busy when the page is shown keeps waiting, and its plot
// thread draws it again until it can take the picture: nothing else may come to draw it.
TEST_F(PanelRelayout, AWaitingDiagramTooBusyWhenThePageIsShownIsDrawnOnceItIsFree) {
    const Shown_Page status(&Form1->TabSheet1);
    Form1->Layout_Panels(1400, 1000);
    const std::array<std::int32_t, 3> laidOut = Map2DWin.Hv_Redraws;
    Hold_Drawing(Form1->IWVHvHidden, true);
    {
        const Shown_Page maps(&Form1->TabSheet6);
        EXPECT_EQ(Map2DWin.Hv_Redraws,
                  (std::array<std::int32_t, 3>{laidOut[0], laidOut[1] + 1, laidOut[2] + 1}));
        EXPECT_TRUE(Map2DWin.hStartHovmoeller[0].IsSet());  // its plot thread is asked
        TDispHov plot(1);
        plot.Start();
        // The thread takes the wake, and the busy picture refuses what it draws.
        EXPECT_TRUE(linktest::PumpUntil([&] { return !Map2DWin.hStartHovmoeller[0].IsSet(); }, 5000));
        testsupport::Pump(3 * static_cast<int>(TDispHov::Busy_Retry_Ms));
        EXPECT_EQ(Map2DWin.Hv_Redraws[0], laidOut[0]);
        // Nothing new came while it waited: the refused picture is offered again, not drawn again.
        EXPECT_LE(plot.Drawings(), 1);
        Hold_Drawing(Form1->IWVHvHidden, false);
        EXPECT_TRUE(linktest::PumpUntil([&] { return Map2DWin.Hv_Redraws[0] != laidOut[0]; }, 5000));
        plot.Terminate();
        plot.WaitFor();
    }
    // Drawn: the page shown again draws nothing more.
    const std::int32_t drawn = Map2DWin.Hv_Redraws[0];
    Form1->MainRegister.SetActivePage(&Form1->TabSheet1);
    const Shown_Page maps(&Form1->TabSheet6);
    EXPECT_EQ(Map2DWin.Hv_Redraws[0], drawn);
}

TEST_F(PanelRelayout, TheHumidityContourThreadFollowsTheHumidityMode) {
    for (int mode : {0, 1}) {
        Profiles24Win.HumidityMode = mode;
        const auto before = Profiles24Win.ContourStarts;
        Form1->Layout_Panels(1400, 1000);
        EXPECT_EQ(Profiles24Win.ContourStarts[0] - before[0], mode == 0 ? 1 : 0);
        EXPECT_EQ(Profiles24Win.ContourStarts[1] - before[1], mode == 0 ? 0 : 1);
        EXPECT_EQ(Profiles24Win.ContourStarts[2] - before[2], 1);
        EXPECT_EQ(Profiles24Win.ContourStarts[3] - before[3], 1);
    }
    EXPECT_EQ(Form1->FormCreated, 1);
}

TEST_F(PanelRelayout, OnlyTheCheckedDiagramTypeIsShownAgain) {
    Form1->DTTephi.SetChecked(true);
    Form1->ThermoDiagramType = 3;
    Form1->Layout_Panels(1400, 1000);
    EXPECT_EQ(Form1->ThermoDiagramType, 1);
    Form1->DTSkewT.SetChecked(true);
}

// A display thread draws into its surface for a while; the re-layout replaces the surfaces
// meanwhile. The thread's surface stays valid until it lets it go (the sanitizer would report
// a use after free), and its next drawing takes the new one.
TEST_F(PanelRelayout, ADrawingThreadKeepsItsSurfaceWhileARelayoutReplacesIt) {
    Form1->Layout_Panels(1400, 1000);
    class Drawer : public plat::Thread {
      public:
        std::atomic<int> drawings{0};
        std::atomic<bool> sawNewSize{false};
        int firstWidth = Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstIRT)->Width();

      protected:
        void Execute() override {
            while (!Terminated()) {
                const plat::BitmapPtr surface = Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstIRT);
                if (!surface) continue;
                for (int k = 0; k < 50; ++k) {
                    surface->Canvas().MoveTo(0, k % std::max(1, surface->Height()));
                    surface->Canvas().LineTo(surface->Width(), k % std::max(1, surface->Height()));
                }
                if (surface->Width() != firstWidth) sawNewSize = true;
                ++drawings;
            }
        }
    } drawer;
    drawer.Start();
    for (int k = 0; k < 5; ++k) Form1->Layout_Panels(k % 2 ? 1400 : 1100, 1000);
    Form1->Layout_Panels(1100, 1000);
    plat::Application::Instance().ProcessUntil([&] { return drawer.sawNewSize.load(); }, 5000);
    drawer.Terminate();
    drawer.WaitFor();
    EXPECT_GT(drawer.drawings.load(), 0);
    EXPECT_TRUE(drawer.sawNewSize.load());
}

// The attenuation page laid out while hidden keeps its panels for the frames it missed; a main
// window made anew (as a fresh start makes it) brings its own panels, and a later layout for
// another channel count draws no missed frame on the panels of the window that went (the
// sanitizer would report a use after free).
TEST_F(PanelRelayout, AMainWindowMadeAnewDrawsNothingOnThePanelsOfTheOneThatWent) {
    Form1->Choose_Instrument_Model(1);
    Form1->Layout_Panels(1400, 1000);
    testsupport::FreshProgramWindows();
    const auto own = [](const plat::PaintBox* box) {
        if (!box) return true;
        for (const auto& b : Form1->ATNChannelPB)
            if (b.get() == box) return true;
        return false;
    };
    for (const plat::PaintBox* box : ATNChart.ChannelPB) EXPECT_TRUE(own(box));
    for (int model : {3, 1, 8}) {
        Form1->Choose_Instrument_Model(model);
        for (const plat::PaintBox* box : ATNChart.ChannelPB) EXPECT_TRUE(own(box)) << model;
    }
    Form1->Choose_Instrument_Model(3);
}

}  // namespace
