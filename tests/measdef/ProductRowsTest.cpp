// The definition window as it stands on the screen: the lists beside each product on the
// "Products + Integration" tab are that product's lists, so the time and the retrieval chosen
// beside a product are the ones the definition file stores for it; and every tab fits the window.
#include <string>
#include <vector>

#include "measdef/MeasDefFixtures.h"
#include "measdef/ProductRowsFixture.h"
#include "measdef/TSendMDB.h"
#include "platform/PageControl.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

using mdtest::MeasDefTest;

namespace {

TEST_F(MeasDefTest, TheTimeAndRetrievalChosenBesideEachProductAreStoredForThatProduct) {
    Minimal_Definition();
    m->ViaTmr.SetChecked(false);  // the attenuation through its own retrieval
    const std::vector<mdtest::Product_Row> rows = mdtest::Product_Rows(*m);
    for (const mdtest::Product_Row& row : rows) {
        SCOPED_TRACE(row.product->Caption());
        mdtest::Choose_Beside(*m, row);
        if (row.retrieval) {
            plat::ComboBox* list = mdtest::Retrieval_Beside(*m, *row.product);
            ASSERT_NE(list, nullptr);
            list->SetEnabled(true);
            list->SetItems({row.retrievalName});
            list->SetItemIndex(0);
        }
    }
    m->store_MDF(dir + "ROWS.MDF");
    MDF_Record r;
    ASSERT_EQ(Parse_MDF(testsupport::ReadFileBytes(dir + "ROWS.MDF"), 830, r), MDF_Parse::Ok);
    for (const mdtest::Product_Row& row : rows) {
        SCOPED_TRACE(row.product->Caption());
        ASSERT_TRUE(r.Selected(row.slot));
        // The stored item index means the chosen seconds in the product's own list.
        EXPECT_EQ(
            TMeasDef::get_ComboBox_Item_Value(*row.own, r.Integration[static_cast<std::size_t>(row.slot)]),
            row.seconds);
        if (row.retrieval) {
            const int item = Retrieval_Item_Of(row.slot);
            ASSERT_GE(item, 0);
            EXPECT_EQ(Name_Of_Path(r.RetrievalPath[static_cast<std::size_t>(item)]), row.retrievalName);
        }
    }
}

TEST_F(MeasDefTest, EveryTabCaptionAndEveryGroupFitsTheWindow) {
    m->Show();
    testsupport::Pump(20);
    plat::PageControl& pages = m->Definitions;
    for (int i = 0; i < pages.PageCount(); ++i) {
        SCOPED_TRACE(pages.Page(i)->Caption());
        const plat::Rect tab = pages.TabRect(i);
        EXPECT_GE(tab.Left, 0);
        EXPECT_LE(tab.Right, pages.Width());
    }
    // The groups of a tab lie inside the page and do not overlap; their controls lie inside them.
    const int pageHeight = pages.Page(0)->Height();
    const int pageWidth = pages.Page(0)->Width();
    const std::vector<std::vector<plat::Control*>> tabs = {
        {&m->ProductGB, &m->RetrievalGB, &m->IntegrationGB, &m->BLScanModeGB},
        {&m->ScanTypeGB, &m->ConstAngGB, &m->SatTrackGB, &m->AstroGB, &m->GeneralScanGB},
        {&m->TimeRefGB, &m->StartGB, &m->TerminationGB, &m->SelfSustainGB, &m->QualityGB, &m->SmoothingGB,
         &m->BlowerGB, &m->SunGB}};
    for (const auto& groups : tabs) {
        for (std::size_t a = 0; a < groups.size(); ++a) {
            const plat::Rect ra = groups[a]->BoundsRect();
            EXPECT_LE(ra.Bottom, pageHeight) << groups[a]->Caption();
            EXPECT_LE(ra.Right, pageWidth) << groups[a]->Caption();
            for (std::size_t b = a + 1; b < groups.size(); ++b)
                EXPECT_FALSE(mdtest::Overlap(ra, groups[b]->BoundsRect()))
                    << groups[a]->Caption() << " / " << groups[b]->Caption();
        }
    }
    const std::vector<std::pair<plat::Control*, std::vector<plat::Control*>>> inside = {
        {&m->ScanTypeGB,
         {&m->ConstAngRB, &m->GeneralScanRB, &m->SatTrackRB, &m->AstroTrackRB, &m->EnaIRRCoupling}},
        {&m->GeneralScanGB,
         {&m->ScanLB, &m->FrameLB, &m->StartScanLB, &m->StopScanLB, &m->AddFrameBut, &m->DelFrameBut,
          &m->RepTrigPeriod, &m->Multi90, &m->Scan3D}},
        {&m->AstroGB, {&m->ScanObject, &m->StartByElev, &m->StopByElev, &m->OnOffOffset, &m->BitBtn8}},
        {&m->LimitedGB, {&m->RasterCBTerm, &m->RasterPeriodTerm}},
        {&m->TerminationGB, {&m->LimitedGB}},
        {&m->QualityGB, {&m->RemMedLowQual, &m->RemLowQual, &m->RemInterference}},
        {&m->BLScanModeGB, {&m->MainQuad, &m->Quad2, &m->AverageBilat, &m->TwoScanBilat}}};
    for (const auto& [group, controls] : inside)
        for (plat::Control* c : controls) {
            const plat::Rect r = c->BoundsRect();
            EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= group->Width() && r.Bottom <= group->Height())
                << group->Caption() << ": " << c->Caption();
        }
    // The scan-type buttons and the coupling box do not cover each other.
    const std::vector<plat::Control*> types = {&m->ConstAngRB, &m->GeneralScanRB, &m->SatTrackRB,
                                               &m->AstroTrackRB, &m->EnaIRRCoupling};
    for (std::size_t a = 0; a < types.size(); ++a)
        for (std::size_t b = a + 1; b < types.size(); ++b)
            EXPECT_FALSE(mdtest::Overlap(types[a]->BoundsRect(), types[b]->BoundsRect()))
                << types[a]->Caption() << " / " << types[b]->Caption();
    m->Hide();
}

TEST_F(MeasDefTest, TheDropTargetsShowTheirPictures) {
    for (plat::Image* target : {&m->Trash, &SendMDB->ToRadiometer}) {
        const plat::BitmapPtr picture = target->Picture();
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->Width(), target->Width());
        ASSERT_EQ(picture->Height(), target->Height());
        // Drawn: more than the background colour.
        const plat::Color background = picture->Canvas().Pixel(0, 0);
        int drawn = 0;
        for (int y = 0; y < picture->Height(); ++y)
            for (int x = 0; x < picture->Width(); ++x)
                if (picture->Canvas().Pixel(x, y) != background) ++drawn;
        EXPECT_GT(drawn, picture->Width() * picture->Height() / 5);
    }
}

}  // namespace
