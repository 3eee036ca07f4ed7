// The binary cache: written after the first parse of a text, read instead of the text while it
// belongs to that very text, and rebuilt when the text changed or the cache is damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "level2/TAutoTrans.h"
#include "retrieval/MeasDefRetrievals.h"
#include "retrieval/RetrievalFiles.h"
#include "retrieval/RetrievalFixtures.h"

using namespace fixtures;

namespace {

// Every test starts from cleared retrievals and builds its own owners, since a second owner is
// what shows whether a value came from the cache file or was still in memory.
class Cache : public ::testing::Test {
  protected:
    void SetUp() override { Clear_Retrievals(); }

    // Loads a file as the processing threads do (cache first, else text and a new cache).
    static Retrieval_Load Load(TAutoTrans& owner, int slot, const std::string& path) {
        // The bare file name is passed beside the path because the cache is named after it. The
        // directory therefore plays no part in the cache name.
        return owner.Load_Retrieval_File(slot, path, Extract_Name(path), "Load_Retrievals");
    }
    static std::string Extract_Name(const std::string& path) {
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
        // returned.
        return path.substr(path.find_last_of('/') + 1);
    }
    static std::string Cache_File(const std::string& name) { return Retrieval_Dir() + "BINARY/" + name; }
    // The measurement definition window's set, which reads caches but never writes them.
    MeasDef_Retrievals interfaceSet;
};

// Texts from this helper differ only in the offset, so Offset[0][0] tells which text or cache a
// loaded set came from.
Ret_Text LWP_Seven_Channels(float offset) {
    Ret_Text t;
    t.Line("RT=0").List("FR=", {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.4f}).List("AG=", {90});
    return t.Section("OS=", {{offset}}).Section("TL=", Coefficients(1, 7, 0.1f));
}

TEST_F(Cache, TheFirstLoadWritesTheCacheAndTheNextReadsIt) {
    const std::string path = Write_Retrieval("LWP/LWP_A.RET", LWP_Seven_Channels(1.5f).Text());
    TAutoTrans first(true);
    ASSERT_EQ(Load(first, PS_LWP, path), Retrieval_Load::Loaded);
    const std::string cache = testsupport::ReadFileBytes(Cache_File("LWP_A.BIN"));
    // Header 43 bytes, one offset, two empty sensor sections, one row of seven coefficients;
    // then the trailer that ties the cache to its text.
    ASSERT_EQ(cache.size(), 75u + 20u);
    // These positions hold for seven frequencies and one angle only. The frequency count is at 8
    // and its list fills 28 bytes, so the angle count is at 9 + 28 = 37 and the level count at 37
    // + 1 + 4 = 42. The data follow from 43: 4 bytes of offset and 28 of coefficients, up to 75.
    EXPECT_EQ(cache[8], 7);   // frequencies
    EXPECT_EQ(cache[37], 1);  // angles
    EXPECT_EQ(cache[42], 0);  // levels
    float offset = 0;
    // Byte 43 is not aligned for a float, so the value is copied out instead of being read through
    // a pointer.
    std::memcpy(&offset, cache.data() + 43, 4);
    EXPECT_EQ(offset, 1.5f);

    // A cache that belongs to the text is read instead of it: one made from a changed set is
    // taken as it stands.
    Retrieval_Set& s = *first.RetrievalSet;
    // The text says 1.5, so 9.25 in the second owner can only come from the cache.
    s.Offset[0][0] = 9.25f;
    // The image carries the fingerprint of the unchanged text, which makes the loader accept it as
    // that text's cache.
    testsupport::WriteFileBytes(
        Cache_File("LWP_A.BIN"),
        Retrieval_Cache_Image(s, PS_LWP, Fingerprint_Of(testsupport::ReadFileBytes(path))));
    TAutoTrans second(true);
    ASSERT_EQ(Load(second, PS_LWP, path), Retrieval_Load::Loaded);
    EXPECT_EQ(second.RetrievalSet->Offset[0][0], 9.25f);
}

// Each layout is loaded from its text by one owner and from the binary file by another. Counts,
// switches and levels are compared first, then the computed results, which also reach coefficients
// that are not compared one by one.
TEST_F(Cache, EveryLayoutComesBackFromItsCacheAsTheTextGaveIt) {
    // Returns the first n of five descending angles. A count above five would be padded with
    // zeros.
    auto angles = [](int n) {
        std::vector<float> a = {90, 42, 30, 19.2f, 10.2f};
        a.resize(static_cast<std::size_t>(n));
        return a;
    };
    struct Fixture {
        const char* name;
        int slot;
        Ret_Text text;
    };
    std::vector<Fixture> fixtures;
    {
        Ret_Text t;  // quadratic column product with every sensor term
        t.Line("RT=1").Line("TS=1").Line("HS=1").Line("PS=1").Line("I1=1").Line("I2=1").Line("DY=1");
        t.List("FR=", {23.84f, 31.4f}).List("AG=", angles(3)).Section("OS=", Coefficients(3, 1, 2));
        // Seven columns: five sensors and the two seasonal terms.
        t.Section("SL=", Coefficients(3, 7, 0.1f)).Section("SQ=", Coefficients(3, 7, 1e-6f, 1e-7f));
        t.Section("TL=", Coefficients(3, 2, 0.3f)).Section("TQ=", Coefficients(3, 2, 1e-4f, 1e-5f));
        fixtures.push_back({"IWV quadratic", PS_IWV, t});
    }
    // Runs the same sizes through both scan layouts, so the cache must also keep the switch that
    // says which one the text used.
    for (const char* nv : {"NV=0", "NV=1"}) {
        Ret_Text t;  // quadratic boundary-layer scan in both section layouts
        // Index 3 is the digit after "NV=".
        const bool byAngle = nv[3] == '1';
        t.Line("RT=1").Line(nv).Line("TS=1").List("FR=", {51.26f, 52.28f, 53.86f}).List("AG=", angles(4));
        t.List("AL=", {0, 100, 300})
            .Section("OS=", Coefficients(3, 1, 280))
            .Section("SL=", Coefficients(3, 1, 0.5f));
        t.Section("SQ=", Coefficients(3, 1, 1e-4f));
        for (const char* key : {"TL=", "TQ="})
            for (int k = 0; k < (byAngle ? 4 : 3); ++k)
                t.Section(key, Coefficients(3, byAngle ? 3 : 4, 0.01f * (k + 1)));
        fixtures.push_back({nv, PS_TPB, t});
    }
    {
        Ret_Text t;  // humidity profile from one angle
        t.Line("RT=0").List("FR=", {22.24f, 23.04f}).List("AG=", angles(1)).List("AL=", {0, 500, 1000, 2000});
        // With a single angle there is one TL= section for all channels, with levels as rows and
        // channels as columns, unlike the scan layouts above.
        t.Section("OS=", Coefficients(4, 1, 5)).Section("TL=", Coefficients(4, 2, 0.02f));
        fixtures.push_back({"HPT single angle", PS_HPT, t});
    }
    {
        Ret_Text t;  // spectrum with two angle blocks
        t.Line("RT=0")
            .Line("DY=1")
            .List("FR=", {51.26f, 52.28f})
            .List("AG=", angles(2))
            .List("AL=", {54.94f, 56.66f, 57.3f});
        // The section group repeats per angle. SL= has two columns because the season alone brings
        // a cosine and a sine term.
        for (int a = 0; a < 2; ++a)
            t.Section("OS=", Coefficients(3, 1, 100.0f * a))
                .Section("SL=", Coefficients(3, 2, 0.1f * a))
                .Section("TL=", Coefficients(3, 2, 0.2f * a));
        fixtures.push_back({"SPC", PS_SPC, t});
    }
    {
        Ret_Text t;  // network of a column product, one block per angle
        t.Line("RT=2")
            .Line("TS=1")
            .List("FR=", {23.84f, 31.4f})
            .List("AG=", angles(2))
            .Line("ND= 3 4")
            .Line("NP= 1.2")
            .Line("NP= 0.7");
        // The inputs are two channels and the temperature, so NS= lists three offsets and W1= has
        // 1 + 3 rows for three hidden nodes. W2= has one output row with 1 + 3 columns.
        for (int b = 0; b < 2; ++b)
            t.Section("NS=", {{200, 150, 280}, {0.01f, 0.02f, 0.05f}, {1}, {2}})
                .Section("W1=", Coefficients(4, 3, 0.1f * b))
                .Section("W2=", Coefficients(1, 4, -0.3f));
        fixtures.push_back({"LWP network", PS_LWP, t});
    }
    {
        Ret_Text t;  // network of a boundary-layer scan: one block over 2 angles x 2 channels
        t.Line("RT=2")
            .List("FR=", {51.26f, 52.28f})
            .List("AG=", angles(2))
            .List("AL=", {0, 200})
            .Line("ND= 2 3")
            .Line("NP= 1");
        // All 2 x 2 channel values enter one network together, so there are four input offsets,
        // five W1= rows with the bias, and a single NP= line although the text lists two angles.
        t.Section("NS=", {{150, 160, 170, 180}, {0.1f, 0.1f, 0.1f, 0.1f}, {280, 270}, {5, 6}})
            .Section("W1=", Coefficients(5, 2, 0.2f))
            .Section("W2=", Coefficients(2, 3, 0.4f));
        fixtures.push_back({"TPB network", PS_TPB, t});
    }

    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        const std::string path =
            Write_Retrieval(Sprintf("X/%s_%s.RET", Slot_Info_Of(f.slot).Code, f.name), f.text.Text());
        TAutoTrans text(true), cached(true);
        ASSERT_EQ(text.Load_Retrieval_ASCII(f.slot, path), Retrieval_Load::Loaded) << text.LastRefusal.Reason;
        // The same file is overwritten for every fixture. It is read back directly by its path, so
        // the choice between text and cache plays no part here.
        const std::string cache = Retrieval_Dir() + "BINARY/ROUND.BIN";
        ASSERT_TRUE(text.Create_Retrieval_Binary(f.slot, cache));
        ASSERT_EQ(cached.Load_Retrieval_Binary(f.slot, cache), Retrieval_Load::Loaded)
            << cached.LastRefusal.Reason;
        const Retrieval_Set &a = *text.RetrievalSet, &b = *cached.RetrievalSet;
        const int p = f.slot;
        EXPECT_EQ(Dims_Of(a, p).Terms, Dims_Of(b, p).Terms);
        // Pointers to members let one loop compare the count arrays at this slot, and a further
        // array of the same type only needs to be added to the list.
        for (auto field : {&Retrieval_Set::NFreq, &Retrieval_Set::NAng, &Retrieval_Set::NAlt,
                           &Retrieval_Set::NNInputs, &Retrieval_Set::NNOutputs})
            EXPECT_EQ((a.*field)[p], (b.*field)[p]);
        EXPECT_EQ(a.RetType[p], b.RetType[p]);
        EXPECT_EQ(a.UseI2[p], b.UseI2[p]);
        EXPECT_EQ(a.ScanCoefByAngle[p], b.ScanCoefByAngle[p]);
        EXPECT_EQ(a.NNActivation[p], b.NNActivation[p]);
        // Compares the whole row of the slot bit by bit, so the elements beyond the used levels
        // must agree as well.
        EXPECT_EQ(0, std::memcmp(a.Alt[p], b.Alt[p], sizeof a.Alt[p]));
        // Same numbers from both for any input.
        for (TAutoTrans* o : {&text, &cached}) {
            o->SensorT = 281;
            o->SensorRH = 70;
            o->SensorP = 990;
            o->SensorIRT1 = -20;
            // 35 degrees lies between the listed angles 42 and 30, so the column product with
            // three angles needs two of its rows.
            o->SampleElevation = 35;
        }
        std::vector<float> ch;
        // Thirty values cover the largest scan here, three channels at four angles, which reads
        // 12.
        for (int i = 0; i < 30; ++i) ch.push_back(120.0f + 6.5f * i);
        float outA[200] = {}, outB[200] = {};
        // Each kind of slot has its own entry point: the spectrum is evaluated at its second angle
        // block, a column product at an elevation, and the others as a profile.
        if (p == PS_SPC) {
            text.Apply_SPC_Retrieval_Angle(outA, ch.data(), 1);
            cached.Apply_SPC_Retrieval_Angle(outB, ch.data(), 1);
        } else if (Group_Of(p) == Slot_Group::Column) {
            outA[0] = text.Column_At(p, 35, ch.data());
            outB[0] = cached.Column_At(p, 35, ch.data());
        } else {
            text.Profile(p, outA, ch.data(), false);
            cached.Profile(p, outB, ch.data(), false);
        }
        // Covers all 200 elements, so besides equal results neither owner may write past its
        // levels where the other does not.
        EXPECT_EQ(0, std::memcmp(outA, outB, sizeof outA));
        // Two empty slots would also agree, with zeros, so the result must differ from zero for
        // the comparison to mean anything.
        EXPECT_NE(outA[0], 0.0f);
    }
}

TEST_F(Cache, AnEditedTextRebuildsItsCache) {
    const std::string path = Write_Retrieval("LWP/LWP_E.RET", LWP_Seven_Channels(1.5f).Text());
    TAutoTrans a(true);
    ASSERT_EQ(Load(a, PS_LWP, path), Retrieval_Load::Loaded);
    const std::string before = testsupport::ReadFileBytes(Cache_File("LWP_E.BIN"));
    // Same path and same length of data, only another offset. The cache from the first load is
    // still on disk when the second owner starts.
    Write_Retrieval("LWP/LWP_E.RET", LWP_Seven_Channels(2.5f).Text());
    TAutoTrans b(true);
    ASSERT_EQ(Load(b, PS_LWP, path), Retrieval_Load::Loaded);
    EXPECT_EQ(b.RetrievalSet->Offset[0][0], 2.5f);
    // The new value alone could come from parsing the text; the changed bytes show that the cache
    // was written again too.
    EXPECT_NE(testsupport::ReadFileBytes(Cache_File("LWP_E.BIN")), before);
}

TEST_F(Cache, ATruncatedOrDamagedCacheIsRebuiltFromTheText) {
    const std::string path = Write_Retrieval("LWP/LWP_D.RET", LWP_Seven_Channels(1.5f).Text());
    TAutoTrans writer(true);
    ASSERT_EQ(Load(writer, PS_LWP, path), Retrieval_Load::Loaded);
    const std::string good = testsupport::ReadFileBytes(Cache_File("LWP_D.BIN"));
    std::string damaged = good;
    // The first coefficient fills bytes 47 to 50, after the 43 header bytes and the offset.
    // Flipping one of its bits leaves all counts and the file length intact, so only a check of
    // the content can notice it.
    damaged[50] = static_cast<char>(damaged[50] ^ 0x40);  // a coefficient bit
    std::string beyond = good;
    beyond[8] = 31;  // more frequencies than the tables hold
    // The cuts fall inside the header (40 of 43 bytes), inside the coefficients (60) and one byte
    // before the end of the trailer. The last entry is an empty file.
    for (const std::string& bad : {good.substr(0, 40), good.substr(0, 60), good.substr(0, good.size() - 1),
                                   damaged, beyond, std::string()}) {
        testsupport::WriteFileBytes(Cache_File("LWP_D.BIN"), bad);
        TAutoTrans reader(true);
        // A value that neither text nor cache holds, so the 1.5 below proves that the load filled
        // the slot.
        reader.RetrievalSet->Offset[0][0] = -1;
        ASSERT_EQ(Load(reader, PS_LWP, path), Retrieval_Load::Loaded);
        EXPECT_EQ(reader.RetrievalSet->Offset[0][0], 1.5f);
        EXPECT_EQ(reader.RetrievalSet->TBLin[0][0][3], writer.RetrievalSet->TBLin[0][0][3]);
        // The rebuilt file must equal the first one byte for byte.
        EXPECT_EQ(testsupport::ReadFileBytes(Cache_File("LWP_D.BIN")), good);
    }
}

TEST_F(Cache, ARefusedCacheLeavesTheSlotAsItWas) {
    const std::string path = Write_Retrieval("LWP/LWP_R.RET", LWP_Seven_Channels(1.5f).Text());
    TAutoTrans owner(true);
    // The slot is filled from the text first, so that there are values a refused cache could
    // disturb.
    ASSERT_EQ(owner.Load_Retrieval_ASCII(PS_LWP, path), Retrieval_Load::Loaded);
    testsupport::WriteFileBytes(Retrieval_Dir() + "BINARY/BAD.BIN", std::string(30, '\x05'));
    EXPECT_EQ(owner.Load_Retrieval_Binary(PS_LWP, Retrieval_Dir() + "BINARY/BAD.BIN"),
              Retrieval_Load::Refused);
    EXPECT_EQ(owner.RetrievalSet->NFreq[0], 7);
    EXPECT_EQ(owner.RetrievalSet->Offset[0][0], 1.5f);
}

// A cache whose levels lie outside any atmosphere is damage even when its trailer belongs to the
// text: it is refused with the reason (the level-2 steps turn levels into whole metres), and the
// level-2 load falls back to the text and writes a sound cache over it.
TEST_F(Cache, ACacheWithAnAltitudeNoAtmosphereHasIsRefusedWithItsReason) {
    Ret_Text t;
    t.Line("RT=0").List("FR=", {22.24f, 23.04f}).List("AG=", {90}).List("AL=", {0, 500, 1000});
    t.Section("OS=", Coefficients(3, 1, 5)).Section("TL=", Coefficients(3, 2, 0.02f));
    const std::string path = Write_Retrieval("HPT/HPT_Z.RET", t.Text());
    TAutoTrans writer(true);
    ASSERT_EQ(Load(writer, PS_HPT, path), Retrieval_Load::Loaded) << writer.LastRefusal.Reason;
    const std::string good = testsupport::ReadFileBytes(Cache_File("HPT_Z.BIN"));
    // The images below carry the fingerprint of the real text, so their altitude is the only thing
    // that can get them refused.
    const Text_Fingerprint source = Fingerprint_Of(testsupport::ReadFileBytes(path));
    Retrieval_Set& s = *writer.RetrievalSet;
    // -501 and 100001 lie one metre outside the limits, 3e9 is beyond a 32-bit integer, and NaN
    // makes every ordered comparison false, so a check for "too low" or "too high" alone would let
    // it pass.
    for (const float bad : {3e9f, 1e30f, -1e30f, -501.0f, 100001.0f, std::nanf("")}) {
        SCOPED_TRACE(bad);
        s.Alt[PS_HPT][2] = bad;
        const std::string image = Retrieval_Cache_Image(s, PS_HPT, source);
        // The level is restored as soon as the image exists. The set then holds the right value,
        // and the check after the refused load can show that the loader did not touch it.
        s.Alt[PS_HPT][2] = 1000;
        std::string reason;
        EXPECT_FALSE(Load_Retrieval_Cache_Image(s, PS_HPT, image, &source, reason));
        EXPECT_EQ(reason, "an altitude outside what an atmosphere has (-500 m to 100 km)");
        EXPECT_EQ(s.Alt[PS_HPT][2], 1000.0f);

        testsupport::WriteFileBytes(Retrieval_Dir() + "BINARY/FAR.BIN", image);
        TAutoTrans reader(true);
        EXPECT_EQ(reader.Load_Retrieval_Binary(PS_HPT, Retrieval_Dir() + "BINARY/FAR.BIN"),
                  Retrieval_Load::Refused);
        EXPECT_EQ(reader.LastRefusal.Reason, "an altitude outside what an atmosphere has (-500 m to 100 km)");
        // This reader had nothing loaded before, so after the refusal its slot must still count as
        // empty.
        EXPECT_FALSE(Slot_Loaded(*reader.RetrievalSet, PS_HPT));

        // The same image now goes under the name the normal load looks for, which takes the path
        // with the text to fall back on.
        testsupport::WriteFileBytes(Cache_File("HPT_Z.BIN"), image);
        ASSERT_EQ(Load(reader, PS_HPT, path), Retrieval_Load::Loaded) << reader.LastRefusal.Reason;
        EXPECT_EQ(reader.RetrievalSet->Alt[PS_HPT][2], 1000.0f);
        EXPECT_EQ(testsupport::ReadFileBytes(Cache_File("HPT_Z.BIN")), good);
    }
}

TEST_F(Cache, TextsOfOneNameInTwoDirectoriesKeepTheirOwnValues) {
    const std::string main = Write_Retrieval("LWP/LWP_A.RET", LWP_Seven_Channels(1.5f).Text());
    // Both texts have the same file name, so they share the cache name LWP_A.BIN. Only the
    // fingerprint in the trailer tells whose cache it is.
    const std::string other = Write_Retrieval("ELSEWHERE/LWP_A.RET", LWP_Seven_Channels(3.5f).Text());
    TAutoTrans batch(true);
    ASSERT_EQ(Load(batch, PS_LWP, main), Retrieval_Load::Loaded);
    const std::string cache = testsupport::ReadFileBytes(Cache_File("LWP_A.BIN"));
    // The cache on disk belongs to the first text, so this load has to take its values from the
    // second text itself.
    ASSERT_EQ(interfaceSet.fill_retrieval_arrays(PS_LWP, other), Retrieval_Load::Loaded);
    EXPECT_EQ(interfaceSet.RetrievalSet->Offset[0][0], 3.5f);
    // The interface copy reads caches but never writes them.
    EXPECT_EQ(testsupport::ReadFileBytes(Cache_File("LWP_A.BIN")), cache);
    // Going back to the first text must replace the 3.5 that the slot now holds.
    ASSERT_EQ(interfaceSet.fill_retrieval_arrays(PS_LWP, main), Retrieval_Load::Loaded);
    EXPECT_EQ(interfaceSet.RetrievalSet->Offset[0][0], 1.5f);
}

TEST_F(Cache, TheCacheIsNamedAfterTheTextInUpperCase) {
    // The directory is dropped, the extension becomes BIN and the name is put in upper case:
    // lwp_b.ret gives LWP_B.BIN.
    EXPECT_EQ(Retrieval_Owner::Cache_Path("lwp_b.ret"), Retrieval_Dir() + "BINARY/LWP_B.BIN");
    EXPECT_EQ(Retrieval_Owner::Cache_Path("RETRIEVALS/IWV/IWV_C.RET"), Retrieval_Dir() + "BINARY/IWV_C.BIN");
    const std::string path = Write_Retrieval("LWP/lwp_b.ret", LWP_Seven_Channels(1.5f).Text());
    TAutoTrans owner(true);
    ASSERT_EQ(Load(owner, PS_LWP, path), Retrieval_Load::Loaded);
    // On a file system that distinguishes case, a cache written under the lower-case name would
    // not be found here.
    EXPECT_TRUE(plat::fs::FileExists(Cache_File("LWP_B.BIN")));
}

TEST_F(Cache, ATmrCacheKeepsFrequenciesAndAnglesExactly) {
    Ret_Text t;
    t.Line("RT=0").List("FR=", {22.24f, 31.4f, 90}).List("AG=", {90, 19.2f});
    // Three frequencies at two angles give six rows, each with one offset and three linear
    // coefficients.
    t.Section("OS=", Coefficients(6, 1, 250)).Section("TL=", Coefficients(6, 3, 0.5f));
    const std::string path = Write_Retrieval("TMR/TMR_C.RET", t.Text());
    TAutoTrans writer(true), reader(true);
    ASSERT_EQ(writer.Load_Retrieval_File(PS_TMR, path, "TMR_C.RET", "Load_Retrievals"),
              Retrieval_Load::Loaded);
    const std::string cache = Cache_File("TMR_C.BIN");
    // Type, counts and lists, then offsets and the three linear blocks; no quadratic blocks.
    EXPECT_EQ(testsupport::ReadFileBytes(cache).size(), 3u + 4 * 3 + 4 * 2 + 16 * 6 + 20);
    // This table has a binary loader of its own and its own Tmr fields in the set, instead of a
    // slot index into the common arrays.
    ASSERT_EQ(reader.Load_Tmr_Retrieval_Binary(cache), Retrieval_Load::Loaded) << reader.LastRefusal.Reason;
    const Retrieval_Set &a = *writer.RetrievalSet, &b = *reader.RetrievalSet;
    EXPECT_EQ(b.TmrNFreq, 3);
    EXPECT_EQ(b.TmrNAng, 2);
    EXPECT_EQ(b.TmrFreq[0], 22.24f);
    EXPECT_EQ(b.TmrFreq[1], 31.4f);
    EXPECT_EQ(b.TmrAng[1], 19.2f);
    EXPECT_EQ(0, std::memcmp(a.TmrOffset, b.TmrOffset, 6 * sizeof(float)));
    // Compares the whole array, so the elements beyond the six rows in use must agree too.
    EXPECT_EQ(0, std::memcmp(a.TmrLin, b.TmrLin, sizeof a.TmrLin));
}

}  // namespace
