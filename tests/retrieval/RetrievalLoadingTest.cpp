// Loading the retrievals of the owners without an instrument: the interface set slot by slot, and
// the batch selection with its companions and use table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "files/FileTestSupport.h"
#include "level2/TAutoTrans.h"
#include "platform/Files.h"
#include "platform/FreshPages.h"
#include "retrieval/LoadingTexts.h"
#include "retrieval/MeasDefRetrievals.h"

using namespace loading;

namespace {

class Loading : public ::testing::Test {
  protected:
    void SetUp() override {
        Clear_Retrievals();
        plat::fs::DeleteFile(filetest::LogPath());
    }
    // The measurement definition window's set, which reads caches but never writes them.
    MeasDef_Retrievals interfaceSet;
};

TEST_F(Loading, TheInterfaceSetLoadsOneSlotFromAFullPath) {
    const std::string path = Write_Retrieval("IWV/IWV_A.RET", Column({23.84f, 31.4f}, 4).Text());
    EXPECT_EQ(interfaceSet.fill_retrieval_arrays(PS_IWV, path), Retrieval_Load::Loaded);
    EXPECT_EQ(interfaceSet.RetrievalSet->Offset[1][0], 4);
    EXPECT_EQ(interfaceSet.fill_retrieval_arrays(PS_IWV, Retrieval_Dir() + "IWV/IWV_NONE.RET"),
              Retrieval_Load::Missing);
    EXPECT_EQ(interfaceSet.RetrievalSet->Offset[1][0], 4);
    EXPECT_FALSE(plat::fs::DirectoryExists(Retrieval_Dir() + "BINARY"));
    EXPECT_EQ(interfaceSet.fill_Tmr(Write_Retrieval("TMR/TMR_A.RET", Tmr_Text().Text())),
              Retrieval_Load::Loaded);
    EXPECT_EQ(interfaceSet.RetrievalSet->TmrOffset[1], 270);
}

TEST_F(Loading, TheBatchLoadsItsChoicesWithTheirCompanionsAndFillsTheUseTable) {
    Write_Retrieval("LWP/LWP_A.RET", Column({23.84f, 31.4f}, 1).Text());
    Write_Retrieval("LWP/LWM_A.RET", Column({23.84f, 31.4f}, 2, "I2=1").Text());
    Write_Retrieval("HPROFILE/HPT_B.RET", Profile(3, {0, 299.996f, 1000}).Text());
    Write_Retrieval("HPROFILE/RHP_B.RET", Profile(1, {0, 500}).Text());
    Write_Retrieval("TPROFILE_TROP/TPT_C.RET", Profile(1, {0, 250.5f}).Text());
    Write_Retrieval("TMR/TMR_D.RET", Tmr_Text().Text());
    TAutoTrans batch(true);
    batch.AutoRetNames = {"lwp_a.ret", "IWV_MISSING.RET", "none", "NONE",
                          "HPT_B.RET", "TPT_C.RET",       "NONE", "TMR_D.RET"};
    batch.Load_Retrievals();
    EXPECT_EQ(batch.RetrievalNameCount, 7);
    EXPECT_EQ(batch.RetrievalNames[1], "lwM_a.ret");
    EXPECT_EQ(batch.RetrievalNames[4], "RHP_B.RET");
    const Retrieval_Set& s = *batch.RetrievalSet;
    EXPECT_EQ(s.Offset[PS_LWP][0], 1);
    EXPECT_EQ(s.Offset[PS_LWM][0], 2);
    EXPECT_EQ(s.TmrOffset[1], 270);
    const std::vector<std::int32_t> expected[] = {
        {1, 0, 0, 0},      // LWP
        {-1, -1, -1, -1},  // IWV: missing
        {-1, -1, -1, -1},  // ATN: not chosen
        {0, 1, 0, 0},      // HPT from scans
        {1, 0, 0, 0},      // TPT
        {-1, -1, -1, -1},  // TPB
        {1, 0, 0, 0},      // RHP
        {1, 0, 0, 1},      // LWM with the second infrared channel
    };
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(std::vector<std::int32_t>(batch.RetrievalUse[p], batch.RetrievalUse[p] + 4), expected[p])
            << p;
    EXPECT_EQ(std::vector<std::int32_t>(batch.RetrievalUse[15], batch.RetrievalUse[15] + 4),
              (std::vector<std::int32_t>{1, 0, 1, 0}));
    EXPECT_EQ(batch.HPTScanInstalled, 1);
    EXPECT_EQ(batch.RHPInstalled, 1);
    EXPECT_EQ(batch.LWMInstalled, 1);
    EXPECT_EQ(std::vector<std::int32_t>(batch.LV2HPCLevels, batch.LV2HPCLevels + batch.LV2HPCLevelCount),
              (std::vector<std::int32_t>{0, 299, 1000}));
    EXPECT_EQ(std::vector<std::int32_t>(batch.LV2TPCLevels, batch.LV2TPCLevels + batch.LV2TPCLevelCount),
              (std::vector<std::int32_t>{0, 250}));
    // The thread writes caches; the second run reads them.
    EXPECT_TRUE(plat::fs::FileExists(Retrieval_Dir() + "BINARY/LWP_A.BIN"));
    EXPECT_TRUE(plat::fs::FileExists(Retrieval_Dir() + "BINARY/TMR_D.BIN"));
}

// The batch run shows no message, but a chosen file that is there and refused goes to the log; a
// missing one (an LWP choice without its LWM companion) does not.
TEST_F(Loading, TheBatchLogsTheFilesItRefuses) {
    Write_Retrieval("LWP/LWP_A.RET", Column({23.84f, 31.4f}, 1).Text());
    Write_Retrieval("IWV/IWV_CUT.RET", "RT=0\r\nFR= 23.84\r\nAG= 90\r\nOS= 1\r\nTL= 0.5 x\r\n");
    TAutoTrans batch(true);
    batch.AutoRetNames = {"LWP_A.RET", "IWV_CUT.RET", "NONE", "NONE", "NONE", "NONE", "NONE", "NONE"};
    batch.Load_Retrievals();
    EXPECT_EQ(batch.RetrievalUse[PS_IWV][0], -1);
    const std::vector<std::string> entries = filetest::LogEntries();
    ASSERT_EQ(entries.size(), 1u) << filetest::ReadLog();
    EXPECT_TRUE(filetest::Contains(entries[0], "File: " + Retrieval_Dir() + "IWV/IWV_CUT.RET"));
    EXPECT_TRUE(filetest::Contains(
        entries[0], "Retrieval IWV_CUT.RET not loaded: damaged at line 5: a value that is not a number"));
    EXPECT_TRUE(filetest::Contains(entries[0], "Routine: TransToAD --> TAutoTrans::Load_Retrievals"));
}

// A set is plain data of some 16 MB, nearly all of it coefficient room that a retrieval never
// touches: a new set, made after others were filled and freed (as each batch worker's is), is all
// zero and takes memory only for what is written into it.
TEST(RetrievalSets, ANewSetAfterFilledOnesIsZeroAndTakesAlmostNoMemory) {
    for (int k = 0; k < 2; ++k) std::memset(Make_Retrieval_Set().get(), 0x5A, sizeof(Retrieval_Set));
    const RetrievalSetPtr set = Make_Retrieval_Set();
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer's heap is its own
    EXPECT_LT(plat::ResidentBytes(set.get(), sizeof(Retrieval_Set)), sizeof(Retrieval_Set) / 16);
#endif
    for (std::int8_t t : set->RetType) EXPECT_EQ(t, -1);
    const auto* bytes = reinterpret_cast<const unsigned char*>(set.get());
    const std::size_t types =
        static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(set->RetType) - bytes);
    std::size_t nonZero = 0;
    for (std::size_t i = 0; i < sizeof(Retrieval_Set); ++i)
        if (bytes[i] != 0 && (i < types || i >= types + sizeof(set->RetType))) ++nonZero;
    EXPECT_EQ(nonZero, 0u);
}

}  // namespace
