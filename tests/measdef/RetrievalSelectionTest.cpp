// The retrieval lists of the definition window: their refill from the product directories, the
// rows without retrieval files, the attenuation row offered through the TMR retrieval, and the
// text display of the selected file.
#include <algorithm>
#include <string>
#include <vector>

#include "measdef/MeasDefFixtures.h"
#include "platform/Files.h"
#include "retrieval/RetrievalFixtures.h"
#include "retrieval/editor/TMatrixFile.h"

using mdtest::MeasDefTest;

namespace {

class RetrievalLists : public MeasDefTest {
  protected:
    void SetUp() override {
        MeasDefTest::SetUp();
        ASSERT_NE(MatrixFile, nullptr);
        fixtures::Clear_Retrievals();
        m->ViaTmr.SetChecked(false);
        // Every row open, so that the refill looks into every directory.
        for (plat::Control* c : std::vector<plat::Control*>{
                 &m->SPCRetCB, &m->LWPRetCB, &m->IWVRetCB, &m->AttenRetCB, &m->HumidityRetCB,
                 &m->TempTProfRetCB, &m->TempBProfRetCB, &m->TmrRetCB, &m->SPCCB, &m->LWPCB, &m->IWVCB,
                 &m->AttenCB, &m->HumCB, &m->TPTCB, &m->TPBCB, &m->TmrCB})
            c->SetEnabled(true);
    }
    void TearDown() override { MatrixFile->Close(); }
    static std::vector<std::string> Sorted(std::vector<std::string> items) {
        std::sort(items.begin(), items.end());
        return items;
    }
    static void Press_Return(plat::ComboBox& list) {
        char key = 13;
        list.OnKeyPress(key);
    }
};

TEST_F(RetrievalLists, EachListOffersTheRetrievalFilesOfItsProductAndARowWithoutFilesIsClosed) {
    fixtures::Write_Retrieval("LWP/LWP_A.RET", "RT=0\r\n");
    fixtures::Write_Retrieval("LWP/LWP_B.RET", "RT=0\r\n");
    fixtures::Write_Retrieval("LWP/LWP_C.TXT", "RT=0\r\n");
    fixtures::Write_Retrieval("LWP/IWV_D.RET", "RT=0\r\n");  // another product's prefix
    m->TmrCB.SetChecked(true);
    m->Image7.SetVisible(true);
    m->Refill_Retrieval_Lists();
    EXPECT_EQ(Sorted(m->LWPRetCB.Items()), (std::vector<std::string>{"LWP_A.RET", "LWP_B.RET"}));
    EXPECT_TRUE(m->LWPCB.Enabled());
    // No TMR file: the row is closed, its check state stays.
    EXPECT_FALSE(m->TmrRetCB.Enabled());
    EXPECT_FALSE(m->TmrCB.Enabled());
    EXPECT_FALSE(m->Image7.Visible());
    EXPECT_TRUE(m->TmrCB.Checked());
    EXPECT_EQ(m->ATNRetrievalsFound, 0);

    // A closed list is not refilled and keeps its items.
    m->LWPRetCB.SetEnabled(false);
    plat::fs::DeleteFile(fixtures::Retrieval_Dir() + "LWP/LWP_B.RET");
    m->Refill_Retrieval_Lists();
    EXPECT_EQ(m->LWPRetCB.ItemCount(), 2);
}

TEST_F(RetrievalLists, TheAttenuationRowIsOfferedThroughTheTmrRetrievalWithoutFilesOfItsOwn) {
    m->ViaTmr.SetChecked(true);
    m->Refill_Retrieval_Lists();
    EXPECT_TRUE(m->AttenCB.Enabled());
    EXPECT_TRUE(m->AttenRetCB.Enabled());
    m->AttenCB.SetChecked(true);

    m->ViaTmr.SetChecked(false);
    EXPECT_FALSE(m->AttenCB.Enabled());
    EXPECT_FALSE(m->AttenCB.Checked());
    EXPECT_FALSE(m->IntAtten.Enabled());
    EXPECT_FALSE(m->Image3.Visible());

    m->ViaTmr.SetChecked(true);
    EXPECT_TRUE(m->AttenCB.Enabled());
    EXPECT_TRUE(m->IntAtten.Enabled());
    EXPECT_FALSE(m->AttenCB.Checked());

    // With files of its own the row stays open without the TMR retrieval.
    fixtures::Write_Retrieval("ATTENUATION/ATN_A.RET", "RT=0\r\n");
    m->Refill_Retrieval_Lists();
    EXPECT_EQ(m->ATNRetrievalsFound, 1);
    m->ViaTmr.SetChecked(false);
    EXPECT_TRUE(m->AttenCB.Enabled());
}

TEST_F(RetrievalLists, ReturnShowsTheSelectedFileLineByLineAndTheMouseClosesTheViewer) {
    // CR LF, LF CR and doubled line ends, blank lines, and a last line without its end.
    fixtures::Write_Retrieval("TPROFILE_BL/TPB_X.RET", "RT=0\r\n\r\nFR= 22.24\r\n\n\rAG= 90\r\rlast");
    m->Refill_Retrieval_Lists();
    m->TempBProfRetCB.SetItemIndex(0);
    Press_Return(m->TempBProfRetCB);
    EXPECT_EQ(MatrixFile->MatrixEditor.Lines(),
              (std::vector<std::string>{"RT=0", "FR= 22.24", "AG= 90", "last"}));
    EXPECT_EQ(MatrixFile->Caption(), "TPB_X.RET");
    EXPECT_TRUE(MatrixFile->Visible());

    m->LWPRetCB.OnMouseEnter();
    EXPECT_FALSE(MatrixFile->Visible());

    // An empty list has no letters to show; a file gone since the refill shows nothing either.
    Press_Return(m->SPCRetCB);
    EXPECT_FALSE(MatrixFile->Visible());
    plat::fs::DeleteFile(fixtures::Retrieval_Dir() + "TPROFILE_BL/TPB_X.RET");
    Press_Return(m->TempBProfRetCB);
    EXPECT_FALSE(MatrixFile->Visible());
    EXPECT_TRUE(MatrixFile->MatrixEditor.Lines().empty());
}

}  // namespace
