// The commands of the "24 Hour History" panels: the range edits bounded and kept apart when they
// are left (into the panels' settings), the contour level lists' add and delete, the iso-line
// switches, the humidity switch with its controls and its redraw, and a reset after its question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "commands/HistoryPage.h"
#include "platform/FindNamed.h"
#include "platform/MainThread.h"
#include "platform/TextFit.h"
#include "shell/TForm1.h"
#include "shell/TYesNoDialog.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

std::tuple<int, int, int, int> Bounds(const plat::Control& c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

class HistoryPage : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        f = Form1;
        lists = {f->AHContours.Items(), f->RHContours.Items(), f->TPContours.Items(), f->LPRContours.Items()};
    }
    void TearDown() override {
        if (YesNoDialog && YesNoDialog->Modal()) YesNoDialog->No.Click();
        Profiles24Win.Wait_For_Contour_Threads();
        plat::ComboBox* boxes[] = {&f->AHContours, &f->RHContours, &f->TPContours, &f->LPRContours};
        for (std::size_t i = 0; i < 4; ++i) boxes[i]->SetItems(lists[i]);
        if (Profiles24Win.HumidityMode != 1) f->SwitchARH.Click();
        Profiles24Win.Wait_For_Contour_Threads();
    }
    TForm1* f = nullptr;
    std::vector<std::vector<std::string>> lists;
};

TEST_F(HistoryPage, RangeEditsAreBoundedKeptApartAndTakenIntoThePanels) {
    struct Case {
        plat::Edit TForm1::*Edit;
        plat::Edit TForm1::*Partner;
        const char* Typed;
        const char* PartnerText;
        int Pair, End;
        const char* Written;
    };
    const Case cases[] = {
        {&TForm1::AHAltMax, &TForm1::AHAltMin, "15000", "0", 0, 1, "10000"},
        {&TForm1::AHAltMax, &TForm1::AHAltMin, "100", "0", 0, 1, "200"},
        {&TForm1::AHAltMin, &TForm1::AHAltMax, "-50", "10000", 0, 0, "0"},
        // The gap wins over the bound.
        {&TForm1::TPAltMin, &TForm1::TPAltMax, "0", "100", 1, 0, "-100"},
        {&TForm1::RHCSMax, &TForm1::RHCSMin, "97", "95", 3, 1, " 100%"},
        {&TForm1::RHCSMin, &TForm1::RHCSMax, "-3", "100", 3, 0, " 0%"},
        {&TForm1::AHCSMin, &TForm1::AHCSMax, "10", "10", 4, 0, "9"},
        {&TForm1::AHCSMax, &TForm1::AHCSMin, "5", "5", 4, 1, "6"},
        {&TForm1::LWCSMax, &TForm1::LWCSMin, "0.1", "0.0", 6, 1, " 0.3"},
        {&TForm1::LWCSMax, &TForm1::LWCSMin, "80", "0.0", 6, 1, "50.0"},
        {&TForm1::LPRAltMax, &TForm1::LPRAltMin, "no number", "0", 2, 1, "200"},
    };
    for (const Case& c : cases) {
        (f->*c.Partner).SetText(c.PartnerText);
        (f->*c.Edit).SetText(c.Typed);
        (f->*c.Edit).OnExit();
        EXPECT_EQ((f->*c.Edit).Text(), c.Written) << c.Typed;
    }
    // The last values are the panels' settings.
    EXPECT_EQ(Profiles24Win.HeightMin[1], -100);
    EXPECT_EQ(Profiles24Win.HeightMax[1], 100);
    EXPECT_DOUBLE_EQ(Profiles24Win.ColourMax[3], 50.0);
    EXPECT_DOUBLE_EQ(Profiles24Win.ColourMin[0], 5.0);
    EXPECT_EQ(Profiles24Win.HeightMax[2], 200);
    // Back to the defaults.
    const std::pair<plat::Edit TForm1::*, const char*> defaults[] = {
        {&TForm1::AHAltMin, "0"},    {&TForm1::AHAltMax, "10000"}, {&TForm1::TPAltMin, "0"},
        {&TForm1::TPAltMax, "2000"}, {&TForm1::LPRAltMin, "0"},    {&TForm1::LPRAltMax, "5000"},
        {&TForm1::RHCSMin, "0"},     {&TForm1::RHCSMax, "100"},    {&TForm1::AHCSMin, "0"},
        {&TForm1::AHCSMax, "10"},    {&TForm1::TPCSMin, "240"},    {&TForm1::TPCSMax, "300"},
        {&TForm1::LWCSMin, "0.0"},   {&TForm1::LWCSMax, "0.6"}};
    for (const auto& [edit, text] : defaults) (f->*edit).SetText(text);
    for (const auto& [edit, text] : defaults) (f->*edit).OnExit();
}

TEST_F(HistoryPage, LevelsAreAddedInTheirListsTextAndDeleted) {
    struct Case {
        int Picture;
        plat::ComboBox TForm1::*List;
        plat::Button TForm1::*Add;
        const char* Typed;
        const char* Item;  // null: nothing added
    };
    const Case cases[] = {
        {0, &TForm1::AHContours, &TForm1::AHConAdd, "5", " 5.0 g/m3"},
        {0, &TForm1::AHContours, &TForm1::AHConAdd, "12.5", " 12.5 g/m3"},
        {1, &TForm1::RHContours, &TForm1::RHConAdd, "65.7", "  65%"},
        {2, &TForm1::TPContours, &TForm1::TPConAdd, "250", " 250.0 K"},
        {3, &TForm1::LPRContours, &TForm1::LConAdd, "0.35", "  0.35 g/m^3"},
        {0, &TForm1::AHContours, &TForm1::AHConAdd, "0", nullptr},
        {2, &TForm1::TPContours, &TForm1::TPConAdd, "-5", nullptr},
    };
    for (const Case& c : cases) {
        plat::ComboBox& list = f->*c.List;
        list.SetItems({});
        list.SetText(c.Typed);
        (f->*c.Add).Click();
        if (c.Item)
            EXPECT_EQ(list.Items(), std::vector<std::string>{c.Item}) << c.Typed;
        else
            EXPECT_EQ(list.ItemCount(), 0) << c.Typed;
    }
    // An added level takes its place by value among levels read back from the configuration,
    // which are written with fewer leading blanks.
    f->RHContours.SetItems({" 10%", " 50%", " 90%"});
    f->RHContours.SetText("65");
    f->RHConAdd.Click();
    EXPECT_EQ(f->RHContours.Items(), (std::vector<std::string>{" 10%", " 50%", "  65%", " 90%"}));
    // A full list takes no more; the selected item goes with Del, and then one more fits.
    std::vector<std::string> full;
    for (int i = 1; i <= 50; ++i) full.push_back(history_page::Level_Text(2, 200 + i));
    f->TPContours.SetItems(full);
    f->TPContours.SetText("300");
    f->TPConAdd.Click();
    EXPECT_EQ(f->TPContours.ItemCount(), 50);
    f->TPContours.SetItemIndex(3);
    const std::string gone = f->TPContours.Item(3);
    f->TPConDel.Click();
    EXPECT_EQ(f->TPContours.ItemCount(), 49);
    for (const std::string& item : f->TPContours.Items()) EXPECT_NE(item, gone);
    f->TPContours.SetText("300");
    f->TPConAdd.Click();
    EXPECT_EQ(f->TPContours.ItemCount(), 50);
}

TEST_F(HistoryPage, SwitchesTurnTheIsoLinesAndTheHumidityShown) {
    const std::int32_t before = Profiles24Win.ContoursOn[2];
    f->TContOnOff.Click();
    EXPECT_NE(Profiles24Win.ContoursOn[2], before);
    f->TContOnOff.Click();
    EXPECT_EQ(Profiles24Win.ContoursOn[2], before);
    // The switch shows the caption it started with (accelerator kept) for the state it is in.
    EXPECT_EQ(f->TContOnOff.Caption(), before ? "&Off" : "&On");

    ASSERT_EQ(Profiles24Win.HumidityMode, 1);
    const auto starts = Profiles24Win.ContourStarts;
    f->AHRedraw.Click();  // relative humidity shown: its panel is redrawn
    EXPECT_EQ(Profiles24Win.ContourStarts[1], starts[1] + 1);
    f->SwitchARH.Click();
    EXPECT_EQ(Profiles24Win.HumidityMode, 0);
    EXPECT_EQ(f->Hum24Box.Caption(), "Absolute Humidity");
    EXPECT_EQ(f->SwitchARH.Caption(), "&Rel. Hum.");
    EXPECT_TRUE(f->AbsHContGroup.Visible() && f->AHCSMin.Visible());
    EXPECT_FALSE(f->RelHContGroup.Visible() || f->RHCSMin.Visible());
    EXPECT_EQ(Profiles24Win.ContourStarts[0], starts[0] + 1);
    f->AHRedraw.Click();
    EXPECT_EQ(Profiles24Win.ContourStarts[0], starts[0] + 2);
    f->SwitchARH.Click();
    EXPECT_EQ(f->Hum24Box.Caption(), "Relative Humidity");
    EXPECT_TRUE(f->RelHContGroup.Visible() && !f->AbsHContGroup.Visible());
}

// Each panel's controls stand in its column: the level list with its buttons in the picture's
// contour group, the colour edits and the automatic range in the colour-scale group, each range
// edit under its caption. At both window sizes every control of the column, redraw and reset
// included, is seen without scrolling, whole and apart from the others.
TEST_F(HistoryPage, TheColumnsHoldTheirGroupsAndShowEveryControlWithoutScrolling) {
    const int width = f->Width(), height = f->Height();
    struct Column {
        plat::ScrollBox* column;
        plat::GroupBox* contours;
        plat::GroupBox* colours;
        plat::Edit *min, *max, *colour_min;
        plat::Label *min_caption, *max_caption;
        plat::Button* last;  // the column's lowest control
        plat::Button* cut;   // in the row below the column
    };
    const Column columns[] = {{&f->HColumn, &f->AbsHContGroup, &f->HColScaGB, &f->AHAltMin, &f->AHAltMax,
                               &f->AHCSMin, &f->HAltMinLb, &f->HAltMaxLb, &f->ResHum24, &f->CutHVert},
                              {&f->TColumn, &f->TContGroup, &f->TColScaGB, &f->TPAltMin, &f->TPAltMax,
                               &f->TPCSMin, &f->TAltMinLb, &f->TAltMaxLb, &f->ResTemp24, &f->CutTVert},
                              {&f->LColumn, &f->LContGroup, &f->LColScaGB, &f->LPRAltMin, &f->LPRAltMax,
                               &f->LWCSMin, &f->LAltMinLb, &f->LAltMaxLb, &f->ResLWR24, &f->CutLVert}};
    EXPECT_EQ(f->AHContours.Parent(), &f->AbsHContGroup);
    EXPECT_EQ(f->RHConAdd.Parent(), &f->RelHContGroup);
    EXPECT_EQ(f->TAutoColSca.Parent(), &f->TColScaGB);
    EXPECT_EQ(f->RHCSMax.Parent(), &f->HColScaGB);
    EXPECT_EQ(Bounds(f->RelHContGroup), Bounds(f->AbsHContGroup));  // the humidity mode shows one
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        f->Layout_Panels(w, h);
        for (const Column& c : columns) {
            const std::string where =
                std::to_string(w) + "x" + std::to_string(h) + " panel " + std::to_string(&c - columns);
            // The column ends above the cut buttons and within the panel.
            const plat::Control& panel = *c.column->Parent();
            EXPECT_LE(c.column->Top() + c.column->Height(), c.cut->Top()) << where;
            EXPECT_LE(c.column->Left() + c.column->Width(), panel.Width()) << where;
            // Captions above their edits, the edits side by side.
            EXPECT_EQ(c.min_caption->Left(), c.min->Left()) << where;
            EXPECT_EQ(c.max_caption->Left(), c.max->Left()) << where;
            EXPECT_LE(c.min_caption->Top() + c.min_caption->Height(), c.min->Top()) << where;
            EXPECT_LE(c.min->Left() + c.min->Width(), c.max->Left()) << where;
            EXPECT_LE(c.contours->Top() + c.contours->Height(), c.min_caption->Top()) << where;
            EXPECT_FALSE(layout::Overlap(c.max->BoundsRect(), c.colours->BoundsRect())) << where;
            EXPECT_LE(c.colour_min->Left() + c.colour_min->Width(), c.colours->Width()) << where;
            EXPECT_FALSE(c.column->VertScrollBarShowing()) << where;
            std::vector<const plat::Control*> children;
            for (const plat::Control* child : plat::Descendants(*c.column)) {
                if (child->Parent() != c.column || !child->Visible()) continue;
                children.push_back(child);
                layout::Expect_Within(*child, c.column->Width(), c.column->Height());
            }
            EXPECT_TRUE(std::find(children.begin(), children.end(), c.last) != children.end()) << where;
            layout::Expect_Apart(children);
            for (const plat::CutText& cut : plat::CutTexts(*c.column))
                ADD_FAILURE() << where << ": " << cut.Control << " \"" << cut.Text << "\" cut";
        }
    }
    f->Layout_Panels(width, height);
}

// The colour edits show the whole of the widest range the automatic colour scale writes into
// them (the liquid water's "0.00 g/m3" among them), at both window sizes.
TEST_F(HistoryPage, TheColourEditsShowTheWholeAutomaticRange) {
    const int width = f->Width(), height = f->Height();
    const std::pair<plat::Edit TForm1::*, plat::Edit TForm1::*> edits[4] = {
        {&TForm1::AHCSMin, &TForm1::AHCSMax},
        {&TForm1::RHCSMin, &TForm1::RHCSMax},
        {&TForm1::TPCSMin, &TForm1::TPCSMax},
        {&TForm1::LWCSMin, &TForm1::LWCSMax}};
    const double ranges[4][2] = {{0, 100}, {0, 100}, {240, 400}, {0, 50}};
    std::vector<std::string> kept;
    for (const auto& [min, max] : edits) kept.insert(kept.end(), {(f->*min).Text(), (f->*max).Text()});
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        f->Layout_Panels(w, h);
        for (int picture = 0; picture < 4; ++picture) {
            history_page::Show_Automatic_Range(*f, picture, ranges[picture][0], ranges[picture][1]);
            for (plat::Edit* e : {&(f->*edits[picture].first), &(f->*edits[picture].second)})
                EXPECT_LE(plat::TextWidth(e->GetFont(), e->Text()), plat::EditTextRoom(*e))
                    << w << "x" << h << " \"" << e->Text() << "\"";
        }
    }
    for (int picture = 0; picture < 4; ++picture) {
        (f->*edits[picture].first).SetText(kept[2 * static_cast<std::size_t>(picture)]);
        (f->*edits[picture].second).SetText(kept[2 * static_cast<std::size_t>(picture) + 1]);
    }
    f->Layout_Panels(width, height);
}

TEST_F(HistoryPage, ResetAsksAndEmptiesTheHistoryOnYesOnly) {
    Profiles24& p = Profiles24Win;
    const std::int32_t heights[3] = {0, 500, 1000};
    p.Source[2] = {heights, 3};
    const float v[3] = {0.1f, 0.2f, 0.3f};
    for (int k = 0; k < 5; ++k) p.Add_LPR_Sample(394727400 + 60 * k, v);
    p.Wait_For_Contour_Threads();
    ASSERT_GT(p.History_LPR.Head(), 0);
    for (bool yes : {false, true}) {
        plat::MainThread::Post([yes] { (yes ? YesNoDialog->Yes : YesNoDialog->No).Click(); });
        f->ResLWR24.Click();
        EXPECT_EQ(p.History_LPR.Head() == 0, yes);
    }
    EXPECT_EQ(YesNoDialog->FirstLine.Caption(), "Do you really want to reset the 24 hour");
    p.Source = {};
}

}  // namespace
