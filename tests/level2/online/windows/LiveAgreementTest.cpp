// The stored-file transformation against the live level-2 cycle: one day of samples (one a
// minute, with a daily swing and noise) goes through the master's level-2 cycle sample by sample,
// as the acquisition hands them over, and is stored as the BRT file the transformation then
// reads. Every average the cycle hands to its chart must be the value of the product file's
// record of the same interval, bit for bit: both evaluate one retrieval set's arithmetic, the
// cycle one sample at a time and the transformation in batches.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "export/AsciiFixtures.h"
#include "files/Files.h"
#include "level2/Level1Transformation.h"
#include "level2/TAutoTrans.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

using ascii_fixture::Channel_Sample;
using testsupport::ReadAt;
using testsupport::ReadFileBytes;

namespace {

constexpr int Channels = 14;
const std::vector<float> Frequencies = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                        51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
constexpr int Samples = 1440;  // a day, one sample a minute
constexpr int Average = 10;
constexpr std::int32_t Day_Start = 760000000;

// A quadratic water-vapour retrieval with the seasonal terms, and a linear liquid water path.
std::string IWV_Text() {
    fixtures::Ret_Text t;
    t.Line("RT=1").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=1");
    t.List("FR=", {22.24f, 23.84f, 31.4f}).List("AG=", {90});
    t.Section("OS=", {{-3.25f}}).Section("SL=", {{0.75f, -0.5f}}).Section("SQ=", {{0.125f, 0.0625f}});
    return t.Section("TL=", {{0.31f, -0.17f, 0.093f}}).Section("TQ=", {{1.3e-4f, -2.1e-4f, 7e-5f}}).Text();
}
std::string LWP_Text() {
    fixtures::Ret_Text t;
    t.Line("RT=0").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=0");
    t.List("FR=", {23.84f, 31.4f}).List("AG=", {90});
    return t.Section("OS=", {{-0.05f}}).Section("TL=", {{0.0021f, -0.0009f}}).Text();
}

// The day: water-vapour channels with a daily swing and a little noise, the oxygen line steady.
std::vector<Channel_Sample> Day() {
    const float o2[7] = {110, 150, 220, 255, 270, 275, 276};
    std::vector<Channel_Sample> day;
    std::uint32_t noise = 12345;
    for (int k = 0; k < Samples; ++k) {
        std::vector<float> tb;
        const float swing = 8.0f * static_cast<float>(std::sin(k * 2 * 3.14159265 / Samples));
        for (int c = 0; c < 7; ++c) {
            noise = noise * 1103515245u + 12345u;
            const float d = 31.4f - Frequencies[static_cast<std::size_t>(c)];
            tb.push_back(40.0f + 0.3f * d * d + swing + static_cast<float>(noise >> 16) * 1e-5f);
        }
        for (float v : o2) tb.push_back(v + 0.01f * swing);
        day.push_back({Day_Start + 60 * k, static_cast<std::uint8_t>(k % 97 == 0), tb, 90.0f});
    }
    return day;
}

class LiveAgreement : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        // The hand-overs are read here, not taken by display threads left running.
        testsupport::Stop_Program_Threads();
        dir = Form1->DataDir + "AGREE/";
        fixtures::Clear_Retrievals();
        fixtures::Write_Retrieval("IWV/IWV_L.RET", IWV_Text());
        fixtures::Write_Retrieval("LWP/LWP_L.RET", LWP_Text());
        RAD.Rec1_Channels[0] = RAD.Rec2_Channels[0] = 7;
        RAD.BRT_Channel_Count = Channels;
        for (int c = 0; c < Channels; ++c) {
            RAD.BRT_Frequencies[c] = Frequencies[static_cast<std::size_t>(c)];
            RAD.Channel_Order[c] = c;
        }
        RAD.MeasRetrievalNames[0] = "IWV_L.RET";
        RAD.MeasRetrievalNames[1] = "LWP_L.RET";
        RAD.MeasRetrievalCount = 2;
        RAD.ProductMode.fill(0);
        RAD.ProductMode[0] = RAD.ProductMode[1] = 3;
        RAD.Quality_Mode = -1;
        level2.Load_Retrievals();
        level2.LWPOffsetOn = 0;
        BRTWin.Avg_Samples = 1;
        IWVWin.AveragingCount = LWPWin.AveragingCount = Average;
        level2.Reset_Processing();
    }
    void TearDown() override {
        for (plat::Event* gate : {&BRTWin.hSyncDispBRT, &IWVWin.hSyncDispIWV, &LWPWin.hSyncDispLWP})
            gate->Set();
        BRTWin.DispFlags = IWVWin.DispFlags = LWPWin.DispFlags = 0;
        BRTWin.Avg_Samples = IWVWin.AveragingCount = LWPWin.AveragingCount = 1;
        RAD.MeasRetrievalCount = 0;
        RAD.ProductMode.fill(0);
        RAD.Sample_Contents[0] = 0;
        Form1->RetrievalList.ClearItems();
    }

    struct Delivered {
        std::int32_t Time;
        float Value;
    };

    // The day through the cycle: each sample handed over as the acquisition does, each average
    // taken from the chart's hand-over as its display thread would.
    void Live(const std::vector<Channel_Sample>& day) {
        for (const Channel_Sample& s : day) {
            for (int c = 0; c < Channels; ++c) RAD.BRT_Sample[0][c] = s.Values[static_cast<std::size_t>(c)];
            RAD.BRT_Sample[0][Channels] = s.Angle;
            RAD.Sample_Time[0] = s.Time;
            BRTWin.Rain_Flag = s.Flag;
            BRTWin.Sample_Time = s.Time;
            for (plat::Event* gate : {&BRTWin.hSyncDispBRT, &IWVWin.hSyncDispIWV, &LWPWin.hSyncDispLWP})
                gate->Set();
            RAD.Sample_Contents[0] = 0x20;
            level2.Build_TB_Vector();
            level2.Process_BRT();
            level2.Process_Products();
            if (IWVWin.DispFlags & 0x02) iwv.push_back({IWVWin.CurrentTime, RAD.IWV_Value});
            if (LWPWin.DispFlags & 0x02) lwp.push_back({LWPWin.CurrentTime, RAD.LWP_Value});
            IWVWin.DispFlags = LWPWin.DispFlags = 0;
        }
    }

    // The product file of one slot made from the stored day.
    std::vector<Delivered> Offline(int slot, const std::string& name, const std::string& brt) {
        auto owner = std::make_unique<TAutoTrans>(true);
        const std::string folder = slot == PS_IWV ? "IWV/" : "LWP/";
        EXPECT_EQ(owner->Load_Retrieval_ASCII(slot, fixtures::Retrieval_Dir() + folder + name),
                  Retrieval_Load::Loaded);
        transform::Settings s;
        s.Product_Slot = slot;
        s.Integration = Average;
        const std::string out = dir + (slot == PS_IWV ? "DAYIWV" : "DAYLWP");
        const transform::Result r =
            transform::File_Transformation(*owner, s).Transform({"", "", brt, out, 0});
        EXPECT_EQ(r.What, transform::Outcome::Stored) << r.Message;
        const std::string bytes = ReadFileBytes(r.Product_File);
        std::vector<Delivered> values;
        const std::int32_t n = ReadAt<std::int32_t>(bytes, 4);
        for (std::int32_t i = 0; i < n; ++i) {
            const std::size_t at = 24 + 13 * static_cast<std::size_t>(i);
            values.push_back({ReadAt<std::int32_t>(bytes, at), ReadAt<float>(bytes, at + 5)});
        }
        return values;
    }

    TLevel2Process level2{true, 0};
    std::vector<Delivered> iwv, lwp;
    std::string dir;
};

TEST_F(LiveAgreement, TheTransformedDayHoldsTheAveragesTheLiveCycleHandedOver) {
    plat::fs::ForceDirectories(dir);
    const std::vector<Channel_Sample> day = Day();
    ascii_fixture::Write_Brightness(FileStore, DataFileType::BRT, dir + "DAY.BRT", Frequencies, day);
    Live(day);
    ASSERT_EQ(iwv.size(), static_cast<std::size_t>(Samples / Average));
    ASSERT_EQ(lwp.size(), iwv.size());
    const struct {
        const char* product;
        int slot;
        const char* retrieval;
        const std::vector<Delivered>& live;
    } products[] = {{"IWV", PS_IWV, "IWV_L.RET", iwv}, {"LWP", PS_LWP, "LWP_L.RET", lwp}};
    for (const auto& p : products) {
        const std::vector<Delivered> stored = Offline(p.slot, p.retrieval, dir + "DAY.BRT");
        ASSERT_EQ(stored.size(), p.live.size()) << p.product;
        EXPECT_NE(stored.front().Value, stored[stored.size() / 4].Value) << p.product << " follows the day";
        for (std::size_t i = 0; i < stored.size(); ++i) {
            EXPECT_EQ(stored[i].Time, p.live[i].Time) << p.product << " record " << i;
            EXPECT_EQ(stored[i].Value, p.live[i].Value) << p.product << " record " << i;
        }
    }
}

}  // namespace
