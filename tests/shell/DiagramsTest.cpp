/*
 * Checks how the read-outs of the diagrams are computed, worded and placed. The first tests call
 * static functions with plain numbers: temperature texts, then the conversion of a pixel position
 * into axis values. The others use a fixture that points the global DiagramBindings at its own
 * boxes and labels, calls the show methods of DiagramsObj with a pointer position and reads the
 * captions, label positions and cursor slots left behind. Form1, RAD and DiagramBindings are
 * shared with later tests, so the fixture puts them back or resets them after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "link/Radiometer.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

namespace {

// The unit counts from 0 here: kelvin, Celsius, Fahrenheit. 300 K is 26.85°C as a single value but
// 26.84°C in a pair, which print as 26.9 and 26.8. A difference has no zero point, so it is only
// scaled: 300 K stays 300.000°C and becomes 300 * 1.8 = 540.000°F.
TEST(TemperatureText, FormatsKelvinInTheThreeUnits) {
    const struct {
        int unit;
        float t1, t2;
        const char* single;
        const char* pair;
        const char* difference;  // of t1
    } cases[] = {
        {0, 300.0f, 300.0f, "300.0 K", "300.0/300.0 K", "300.000 K"},
        // The single temperature starts the Celsius scale at 273.15, the pair at 273.16.
        {1, 300.0f, 300.0f, "26.9°C", "26.8/26.8°C", "300.000°C"},
        {2, 300.0f, 300.0f, "80.3°F", "80.3/80.3°F", "540.000°F"},
        {0, 1.0f, 2.0f, "1.0 K", "1.0/2.0 K", "1.000 K"},
        {1, 1.0f, 2.0f, "-272.1°C", "-272.2/-271.2°C", "1.000°C"},
        {2, 1.0f, 2.0f, "-457.9°F", "-457.9/-456.1°F", "1.800°F"},
        // A value that rounds to zero has no minus sign.
        {1, 273.15f, 273.16f, "0.0°C", "0.0/0.0°C", "273.150°C"},
        {0, -0.0004f, 0.0f, "0.0 K", "0.0/0.0 K", "0.000 K"},
        {2, 233.15f, 233.16f, "-40.0°F", "-40.0/-40.0°F", "419.670°F"},
    };
    for (const auto& c : cases) {
        std::string single, pair, difference;
        Diagrams::format_Temperature(c.unit, c.t1, single);
        Diagrams::format_Temperature_Pair(c.unit, c.t1, c.t2, pair);
        Diagrams::format_Temperature_Difference(c.unit, c.t1, difference);
        EXPECT_EQ(single, c.single) << c.unit << " " << c.t1;
        EXPECT_EQ(pair, c.pair) << c.unit << " " << c.t1;
        EXPECT_EQ(difference, c.difference) << c.unit << " " << c.t1;
    }
}

// The functions write their last argument only for a unit from 0 to 2, so a caller gets back the
// text it passed in. -1 and 3 are the nearest values outside that range.
TEST(TemperatureText, AnUnknownUnitLeavesTheTextAsItWas) {
    for (int unit : {-1, 3, 100}) {
        std::string a = "old", b = "old", c = "old";
        Diagrams::format_Temperature(unit, 300.0f, a);
        Diagrams::format_Temperature_Pair(unit, 300.0f, 301.0f, b);
        Diagrams::format_Temperature_Difference(unit, 1.0f, c);
        EXPECT_EQ(a + b + c, "oldoldold") << unit;
    }
}

TEST(DiagramGeometry, ConvertsThePointerIntoAxisValuesInsideThePlotArea) {
    const DiagramAxes profile{200, 300, 0, 10000};
    double h = -1, v = -1;
    // The box is 440 x 330 with a left margin of 40 and a bottom margin of 30, which leaves a plot
    // of 400 x 300. Across, (240 - 40) / 400 is half of 200..300, so 250; upward, (300 - 150) /
    // 300 is half of 0..10000, so 5000.
    ASSERT_TRUE(Diagrams::pointer_to_values(240, 150, 440, 330, 40, 30, profile, h, v));
    EXPECT_DOUBLE_EQ(h, 250.0);
    EXPECT_DOUBLE_EQ(v, 5000.0);
    // y = 299 is the lowest plot row and still one pixel above the axis, so it reads 10000 * 1 /
    // 300, not 0.
    ASSERT_TRUE(Diagrams::pointer_to_values(40, 299, 440, 330, 40, 30, profile, h, v));  // corner
    EXPECT_DOUBLE_EQ(h, 200.0);
    EXPECT_DOUBLE_EQ(v, 10000.0 / 300);

    // Each row lies one step past an edge. x may equal the left margin but not the box width; y
    // may be 0 but not the box height less the bottom margin, so x = 440 and y = 300 are already
    // outside.
    const struct {
        int x, y, left, bottom;
    } outside[] = {{39, 150, 40, 30},  {49, 150, 50, 30}, {440, 150, 40, 30},
                   {100, 300, 40, 30}, {100, -1, 40, 30}, {100, 330, 50, 0}};
    for (const auto& o : outside)
        EXPECT_FALSE(Diagrams::pointer_to_values(o.x, o.y, 440, 330, o.left, o.bottom, profile, h, v))
            << o.x << "," << o.y;
    // Without a bottom margin the plot reaches the last row of the box, 329.
    EXPECT_TRUE(Diagrams::pointer_to_values(100, 329, 440, 330, 50, 0, profile, h, v));
    // Equal axis ends give no read-out.
    EXPECT_FALSE(Diagrams::pointer_to_values(240, 150, 440, 330, 40, 30, {250, 250, 0, 10000}, h, v));
    EXPECT_FALSE(Diagrams::pointer_to_values(240, 150, 440, 330, 40, 30, {200, 300, 5, 5}, h, v));
}

TEST(DiagramGeometry, KeepsWholeSecondsOnATimeAxis) {
    // 2023: sample times near 7e8 s, where single precision steps by 64 s.
    const DiagramAxes day{700000000, 700086400, 0, 1000};
    double t, v;
    // The plot is 86450 - 50 = 86400 pixels wide for 86400 seconds, so x = 51 is exactly one
    // second after the start.
    ASSERT_TRUE(Diagrams::pointer_to_values(51, 0, 86450, 130, 50, 30, day, t, v));
    EXPECT_DOUBLE_EQ(t, 700000001.0);
}

// A stand-in for the main window's monitor panels: group boxes holding paint boxes, and the
// read-out labels on the form.
class DiagramReadouts : public ::testing::Test {
  protected:
    void SetUp() override {
        // Form1 is used from the next line on, so the windows must exist first.
        testsupport::EnsureProgramWindows();
        savedStartup = Form1->StartupDone;
        savedChannels = RAD.BRT_Channel_Count;
        // The show methods do nothing while StartupDone is 0.
        Form1->StartupDone = 1;
        Form1->CursorShown.fill(0);
        Form1->CursorCount = 0;
        // A position outside the box, so that the first contour position of a test is not taken
        // for a repeated one.
        Form1->ContourCursor = {-100, -100};
        Form1->ClearCursor.SetEnabled(false);

        form = std::make_unique<plat::Form>();
        // The boxes are nested at different offsets, so a label's place on the form shows whether
        // each level was added: 100 + 10 + 5 across, 200 + 20 + 7 down.
        outer = std::make_unique<plat::GroupBox>(form.get());
        outer->SetBounds(100, 200, 600, 400);
        group = std::make_unique<plat::GroupBox>(outer.get());
        group->SetBounds(10, 20, 500, 360);
        box = std::make_unique<plat::PaintBox>(group.get());
        box->SetBounds(5, 7, 440, 330);
        // The labels sit on the form and not in the group boxes, so their Left and Top count from
        // the form.
        for (auto& l : labels) l = std::make_unique<plat::Label>(form.get());

        // The main window's bindings come back after the test: later tests read its charts.
        savedBindings = DiagramBindings;
        // Starting from empty bindings, a diagram has a box only if the test gives it one.
        DiagramBindings = DiagramReadoutBindings{};
        // The three pairs of bindings share two labels, so First() and Second() hold the result
        // whichever kind of diagram is shown.
        DiagramBindings.ProfCursor = labels[0].get();
        DiagramBindings.ProfCursor2 = labels[1].get();
        DiagramBindings.TBCursor = labels[0].get();
        DiagramBindings.TBCursor2 = labels[1].get();
        DiagramBindings.ACursor = labels[0].get();
        DiagramBindings.ACursor2 = labels[1].get();
    }
    void TearDown() override {
        // The bindings hold raw pointers to this fixture's labels and box, and lambdas that refer
        // to a test's local variables. They must be replaced before anything else uses them.
        DiagramBindings = savedBindings;
        Form1->StartupDone = savedStartup;
        Form1->CursorShown.fill(0);
        Form1->CursorCount = 0;
        Form1->ContourCursor = {-100, -100};
        Form1->ClearCursor.SetEnabled(false);
        RAD.BRT_Channel_Count = savedChannels;
    }
    plat::Label& First() { return *labels[0]; }
    plat::Label& Second() { return *labels[1]; }

    std::uint8_t savedStartup = 0;
    std::int32_t savedChannels = 0;
    DiagramReadoutBindings savedBindings;
    // Parents are declared before their children. Members are destroyed in reverse order, so the
    // labels and the paint box go first and the form last.
    std::unique_ptr<plat::Form> form;
    std::unique_ptr<plat::GroupBox> outer, group;
    std::unique_ptr<plat::PaintBox> box;
    std::array<std::unique_ptr<plat::Label>, 4> labels;
};

TEST_F(DiagramReadouts, ProfileReadOutShowsHeightAndValueLeftOfThePointer) {
    int unit = 2;  // °C
    // This unit counts from 1, one more than the unit format_Temperature takes. The variable is
    // captured by reference, so the loop's change takes effect at the next showing.
    DiagramBindings.ProfileTempUnit = [&] { return unit; };
    DiagramBindings.ProfileAxes = [](int d) {
        return d == 3   ? DiagramAxes{0, 10, 0, 10000}
               : d == 4 ? DiagramAxes{0, 50, 0, 10000}
                        : DiagramAxes{200, 300, 0, 10000};
    };
    // The pointer stays in the middle of the plot, so each row shows half of its axis: 250 K of
    // 200..300, which is -23.15°C or -9.67°F, then 5 of 0..10 and 25 of 0..50.
    const struct {
        int diagram;
        int tempUnit;
        const char* value;
    } cases[] = {
        {1, 1, "250.0 K"}, {0, 2, "-23.1°C"}, {2, 3, "-9.7°F"}, {3, 1, " 5.00 g/m3"}, {4, 1, " 25.0%"}};
    for (const auto& c : cases) {
        // Clearing the array leaves one bound diagram per pass.
        DiagramBindings.ProfileBox = {};
        DiagramBindings.ProfileBox[c.diagram] = box.get();
        unit = c.tempUnit;
        DiagramsObj.show_Profile_Cursor(240, 150, c.diagram);
        EXPECT_EQ(First().Caption(), "5000 m") << c.diagram;
        EXPECT_EQ(Second().Caption(), c.value) << c.diagram;
        // Profile diagrams mark the slots from 20 on, one slot for each diagram.
        EXPECT_EQ(Form1->CursorShown[20 + c.diagram], 1);
    }
    EXPECT_EQ(Form1->CursorCount, 5);
    EXPECT_TRUE(Form1->ClearCursor.Enabled());
    // Outer group + group + paint box + pointer, the label's right edge 3 pixels left of it.
    const int pointerX = 100 + 10 + 5 + 240, pointerY = 200 + 20 + 7 + 150;
    // The right edge is compared because Left alone changes with the width of the caption.
    EXPECT_EQ(First().Left() + First().Width(), pointerX - 3);
    EXPECT_EQ(First().Top(), pointerY + 3);
    EXPECT_EQ(Second().Left(), First().Left());
    EXPECT_EQ(Second().Top(), First().Top() + 15);
    EXPECT_TRUE(First().Visible());
    EXPECT_TRUE(Second().Visible());
}

TEST_F(DiagramReadouts, ASecondShowingOfTheSameDiagramCountsOnce) {
    DiagramBindings.ProfileAxes = [](int) { return DiagramAxes{200, 300, 0, 10000}; };
    DiagramBindings.ProfileBox[5] = box.get();
    DiagramsObj.show_Profile_Cursor(240, 150, 5);
    // This position is also inside the plot; the count stays at 1 because slot 25 is already
    // marked.
    DiagramsObj.show_Profile_Cursor(250, 160, 5);
    EXPECT_EQ(Form1->CursorCount, 1);
}

TEST_F(DiagramReadouts, NothingIsShownOutsideThePlotAreaOrBeforeTheStartUpEnds) {
    DiagramBindings.ProfileAxes = [](int) { return DiagramAxes{200, 300, 0, 10000}; };
    DiagramBindings.LineAxes = [](int) { return DiagramAxes{20, 60, 0, 300}; };
    DiagramBindings.ProfileBox[0] = box.get();
    DiagramBindings.LineBox[0] = box.get();
    First().SetCaption("untouched");
    // x = 39 is one pixel left of the profile's margin of 40, and y = 300 is the first row below
    // its plot. The line diagrams have a left margin of 50, so 49 is outside there.
    DiagramsObj.show_Profile_Cursor(39, 150, 0);
    DiagramsObj.show_Profile_Cursor(100, 330 - 30, 0);
    DiagramsObj.show_Line_Profile_Cursor(49, 150, 0);
    DiagramsObj.show_Profile_Cursor(240, 150, 1);  // unbound diagram
    DiagramsObj.show_Profile_Cursor(240, 150, 6);  // no such diagram
    Form1->StartupDone = 0;
    // The box is bound and the position is inside the plot, so only StartupDone holds this
    // read-out back.
    DiagramsObj.show_Profile_Cursor(240, 150, 0);
    EXPECT_EQ(First().Caption(), "untouched");
    EXPECT_EQ(Form1->CursorCount, 0);
    EXPECT_FALSE(Form1->ClearCursor.Enabled());
}

TEST_F(DiagramReadouts, SpectrumReadOutShowsBrightnessTemperatureAndFrequency) {
    DiagramBindings.LineAxes = [](int w) { return w == 2 ? DiagramAxes{50, 60, 0, 300} : DiagramAxes{}; };
    DiagramBindings.LineBox[2] = box.get();
    // With a margin of 50 the plot is 390 pixels wide, so 195 pixels are half of 50..60, and y =
    // 150 is half of 0..300.
    DiagramsObj.show_Line_Profile_Cursor(50 + 195, 150, 2);
    EXPECT_EQ(First().Caption(), "150.00 K");
    EXPECT_EQ(Second().Caption(), "F: 55.00");
    EXPECT_EQ(Form1->CursorShown[13], 1);
    EXPECT_EQ(First().Left() + First().Width(), 100 + 10 + 5 + 245 - 3);
}

TEST_F(DiagramReadouts, ContourReadOutSitsRightOfThePointerAndSkipsARepeatedPosition) {
    const std::int32_t start = TForm1::DateTime_to_Sec2001(23, 6, 1, 0, 0, 0);
    DiagramBindings.ContourAxes = [start](int) {
        return DiagramAxes{double(start), start + 86400.0, 0, 3300};
    };
    DiagramBindings.ContourBox[1] = box.get();
    // x = 50 + 390 * (13:00:00 / 24 h) = 261.25: pointer at 261 is 12:59:04.6.
    DiagramsObj.show_Contour_Cursor(261, 0, 1);
    // y = 0 is the top row and gives the upper axis end. The fraction of the second is dropped,
    // not rounded: 12:59:04.6 shows as 04.
    EXPECT_EQ(First().Caption(), " 3300 m");
    EXPECT_EQ(Second().Caption(), "12:59:04");
    EXPECT_EQ(First().Left(), 100 + 10 + 5 + 261 + 3);
    EXPECT_EQ(Form1->CursorShown[6], 1);
    EXPECT_EQ(Form1->ContourCursor[0], 261);
    EXPECT_EQ(Form1->ContourCursor[1], 0);
    // The changed caption reveals whether a call writes: the same position must leave it, a move
    // by one pixel must replace it.
    First().SetCaption("kept");
    DiagramsObj.show_Contour_Cursor(261, 0, 1);
    EXPECT_EQ(First().Caption(), "kept");
    DiagramsObj.show_Contour_Cursor(262, 0, 1);
    EXPECT_NE(First().Caption(), "kept");
}

TEST_F(DiagramReadouts, ChannelReadOutUsesTheLastChannelsAxisOnAShortColumnsBottomChart) {
    const std::int32_t start = TForm1::DateTime_to_Sec2001(23, 6, 1, 0, 0, 0);
    // Channel c's value axis is 0..100c; the time axis spans 390 s over the 390 plot pixels.
    DiagramBindings.ChannelAxes = [start](int, int c) {
        return DiagramAxes{double(start), start + 390.0, 0, 100.0 * c};
    };
    for (int kind : {0, 1}) {
        DiagramBindings.ChannelBox[kind][6] = box.get();
        DiagramBindings.ChannelBox[kind][3] = box.get();
        DiagramBindings.ChannelCursor[kind][6] = labels[0].get();
        DiagramBindings.ChannelCursor[kind][3] = labels[0].get();
        DiagramBindings.ChannelTime[kind] = labels[2].get();
    }
    // With 5 channels the last index is 4, so chart 6 takes channel 4's axis and shows half of
    // 0..400. The 125 pixels past the margin are 125 s, shown as 00|02|05.
    RAD.BRT_Channel_Count = 5;
    // Bottom chart: margin 30; y = 150 is half-way up its 300-pixel plot.
    DiagramsObj.show_Channel_Cursor(50 + 125, 150, 6, 1);
    EXPECT_EQ(First().Caption(), "200.0");  // channel 4's axis, 0..400
    EXPECT_EQ(labels[2]->Caption(), "00|02|05");
    // Only the channel count changes, so the new value comes from the choice of axis alone.
    RAD.BRT_Channel_Count = 7;
    DiagramsObj.show_Channel_Cursor(50 + 125, 150, 6, 1);
    EXPECT_EQ(First().Caption(), "300.0");  // its own axis, 0..600
    // A chart above the bottom one has no bottom margin: y = 165 is half-way up its 330 pixels.
    DiagramsObj.show_Channel_Cursor(50, 165, 3, 1);
    EXPECT_EQ(First().Caption(), "150.0");
    EXPECT_EQ(Form1->CursorCount, 0);  // these read-outs set no slot
    EXPECT_FALSE(Form1->ClearCursor.Enabled());
}

TEST_F(DiagramReadouts, AttenuationReadOutShowsDecibelsOrOpticalDepth) {
    double top = 300;
    DiagramBindings.ChannelAxes = [&](int, int) { return DiagramAxes{0, 390, 0, top}; };
    DiagramBindings.ChannelBox[0][3] = box.get();
    DiagramBindings.ChannelCursor[0][3] = labels[0].get();
    DiagramBindings.ChannelTime[0] = labels[2].get();
    bool opticalDepth = true;
    DiagramBindings.ShowOpticalDepth = [&] { return opticalDepth; };
    // Half the axis is the value in decibels. Optical depth divides it by 10 * log10(e) = 4.343,
    // so 150 gives 34.54 and 500 gives 115.1. These values have two decimals below 100 and one
    // above: 99.00, but 120.0.
    const struct {
        double top;
        bool tau;
        const char* shown;
    } cases[] = {{300, true, "34.54"}, {240, false, "120.0"}, {198, false, "99.00"}, {1000, true, "115.1"}};
    for (const auto& c : cases) {
        top = c.top;
        opticalDepth = c.tau;
        DiagramsObj.show_Channel_Cursor(50, 165, 3, 0);  // half-way up: half the axis
        EXPECT_EQ(First().Caption(), c.shown) << c.top;
    }
}

}  // namespace
