// Retrieval definition and Tmr texts read into a set: every field, the layouts of the sections,
// and the refusal of files that do not fit their header or the tables.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "level2/TAutoTrans.h"
#include "retrieval/RetrievalFiles.h"
#include "retrieval/RetrievalFixtures.h"

using namespace fixtures;

namespace {

// Each test starts from an emptied retrieval directory and a newly made TAutoTrans, so no file and
// no slot content passes from one test to the next. Texts are composed with Ret_Text and read
// either from disk through Load or directly with Parse_Retrieval_Text; the results are then looked
// up in the owner's set.
class RetrievalText : public ::testing::Test {
  protected:
    void SetUp() override {
        Clear_Retrievals();
        owner = std::make_unique<TAutoTrans>(true);
    }

    // The same path is written on each call, so a later text replaces the earlier file. The slot
    // argument, not the directory, decides which product is filled: "T/" belongs to no product.
    // Going through the owner rather than the parser also fills LastRefusal, which the assertions
    // print.
    Retrieval_Load Load(int slot, const Ret_Text& text, const char* eol = "\r\n") {
        return owner->Load_Retrieval_ASCII(slot, Write_Retrieval("T/X.RET", text.Text(eol)));
    }
    // The reference leads into the owner's own set, so one kept across several loads shows the
    // values of the latest load.
    Retrieval_Set& Set() { return *owner->RetrievalSet; }

    std::unique_ptr<TAutoTrans> owner;
};

// Compares a block of a larger table with the rows it should hold. The stride is the number of
// floats from one table row to the next, so value j of row r is at r * stride + j, and what lies
// between the row's end and the next row is not looked at. Exact comparison works because Section
// prints nine significant digits, enough to bring a float back unchanged.
void Expect_Rows(const float* table, int stride, const Rows& rows, const char* what) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t j = 0; j < rows[r].size(); ++j)
            EXPECT_EQ(table[r * static_cast<std::size_t>(stride) + j], rows[r][j])
                << what << " row " << r << " value " << j;
}

TEST_F(RetrievalText, AnEditorStyleRegressionFileFillsEveryFieldOfItsSlot) {
    // The shapes follow from the header below: two angles give two rows in each section, three
    // frequencies give three values in each TL= and TQ= row. The five sensor values are one each
    // for TS, PS and I2, and two for DY; HS is off and takes no column.
    const Rows os = Coefficients(2, 1, 1.5f), sl = Coefficients(2, 5, 0.2f), sq = Coefficients(2, 5, -0.03f);
    const Rows tl = Coefficients(2, 3, 0.7f), tq = Coefficients(2, 3, 1e-4f, 1e-5f);
    Ret_Text t;
    // Some of these keys, such as RP=, CC= and NK=, have no field checked below; they stand here
    // because their presence must not make the load fail.
    t.Line("6795005     # Retrieval File ID-Code").Line("#").Line("RP=0").Line("RT=1").Line("RB=0");
    t.Line("CC=ABC").Line("DB=      1").Line("VN=1").Line("TS=1").Line("HS=0").Line("PS=1").Line("IS=1");
    t.Line("I2=1").Line("DY=1").Line("NK=4");
    t.List("FR=", {23.84f, 31.4f, 52.28f}).List("AG=", {90, 30}).Line("#");
    t.Section("OS=", os).Section("SL=", sl).Section("SQ=", sq).Section("TL=", tl).Section("TQ=", tq);
    ASSERT_EQ(Load(PS_LWP, t), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;

    const Retrieval_Set& s = Set();
    EXPECT_EQ(s.RetType[0], 1);
    EXPECT_EQ(std::vector<int>({s.UseTS[0], s.UseHS[0], s.UsePS[0], s.UseI1[0], s.UseI2[0], s.UseDY[0]}),
              std::vector<int>({1, 0, 1, 0, 1, 1}));  // "IS=" is the editor's own key
    EXPECT_EQ(s.NFreq[0], 3);
    EXPECT_EQ(s.NAng[0], 2);
    // The text has no "AL=" line, so the slot has no levels and its coefficient rows are counted
    // by angle.
    EXPECT_EQ(s.NAlt[0], 0);
    EXPECT_EQ(std::vector<float>(s.Freq[0], s.Freq[0] + 3), std::vector<float>({23.84f, 31.4f, 52.28f}));
    EXPECT_EQ(std::vector<float>(s.Ang[0], s.Ang[0] + 2), std::vector<float>({90, 30}));
    Expect_Rows(s.Offset[0], 1, os, "offset");
    Expect_Rows(&s.SensLin[0][0][0], rs::SensorTerms, sl, "SL");
    Expect_Rows(&s.SensQuad[0][0][0], rs::SensorTerms, sq, "SQ");
    Expect_Rows(&s.TBLin[0][0][0], rs::TBCoefs, tl, "TL");
    Expect_Rows(&s.TBQuad[0][0][0], rs::TBCoefs, tq, "TQ");
    EXPECT_EQ(s.ScanCoefByAngle[0], 0);
    EXPECT_EQ(s.HPTFromScan, 0);
}

// A lone carriage return ends a line just as a lone line feed or the pair does; were it not split,
// the whole text would be a single line and only its first key could be found.
TEST_F(RetrievalText, LineEndsOfAnyKindReadTheSame) {
    Ret_Text t;
    t.Line("RT=0").List("FR=", {22.24f}).List("AG=", {90}).Section("OS=", {{2}}).Section("TL=", {{0.5f}});
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        ASSERT_EQ(Load(PS_IWV, t, eol), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
        EXPECT_EQ(Set().Offset[1][0], 2);
        EXPECT_EQ(Set().TBLin[1][0][0], 0.5f);
    }
}

TEST_F(RetrievalText, ScanSectionsLandAtTheSameFrequencyLevelAndAngleInBothLayouts) {
    const int nF = 3, nL = 2, nA = 4;
    // The value spells out its own place: frequency 2, level 1, angle 3 gives 213.5. A mix-up of
    // two indices therefore shows in the failed number, and the half is exact in a float.
    auto value = [](int f, int l, int a) { return 100.0f * f + 10.0f * l + a + 0.5f; };
    Ret_Text byFrequency, byAngle;
    for (Ret_Text* t : {&byFrequency, &byAngle})
        t->Line("RT=0")
            .List("FR=", {22.24f, 23.04f, 23.84f})
            .List("AG=", {90, 42, 30, 19.2f})
            .List("AL=", {0, 500})
            .Section("OS=", Coefficients(nL, 1, 280));
    // With "NV=1" the sections run over the angles and the columns over the frequencies: four TL=
    // sections of 2 x 3 values. Without it there is one section per frequency: three of 2 x 4. The
    // counts differ on purpose, so that reading one layout as the other cannot fit.
    byAngle.Line("NV=1");
    for (int f = 0; f < nF; ++f) {
        Rows rows(nL);
        for (int l = 0; l < nL; ++l)
            for (int a = 0; a < nA; ++a) rows[l].push_back(value(f, l, a));
        byFrequency.Section("TL=", rows);
    }
    for (int a = 0; a < nA; ++a) {
        Rows rows(nL);
        for (int l = 0; l < nL; ++l)
            for (int f = 0; f < nF; ++f) rows[l].push_back(value(f, l, a));
        byAngle.Section("TL=", rows);
    }
    for (const Ret_Text* t : {&byFrequency, &byAngle}) {
        // Both texts must give the same table, so the values left by the first would let the
        // second pass even if it wrote nothing. The table is cleared before each load.
        std::memset(Set().ScanLinTPB, 0, sizeof Set().ScanLinTPB);
        ASSERT_EQ(Load(PS_TPB, *t), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
        for (int f = 0; f < nF; ++f)
            for (int l = 0; l < nL; ++l)
                for (int a = 0; a < nA; ++a)
                    EXPECT_EQ(Set().ScanLinTPB[f][l][a], value(f, l, a)) << f << l << a;
    }
}

// In this slot a section key may come again: the first OS=, SL= and TL= belong to the first angle,
// the second ones to the next. Rows run over the three "AL=" entries, and TL= has one column for
// each of the two "FR=" channels.
TEST_F(RetrievalText, SpectrumSectionsRepeatOncePerAngleInAngleOrder) {
    Ret_Text t;
    t.Line("RT=0")
        .Line("TS=1")
        .List("FR=", {51.26f, 52.28f})
        .List("AG=", {90, 30})
        .List("AL=", {51.26f, 52.28f, 53.86f});
    for (int a = 0; a < 2; ++a)
        t.Section("OS=", Coefficients(3, 1, 10.0f * a))
            .Section("SL=", Coefficients(3, 1, a + 0.1f))
            .Section("TL=", Coefficients(3, 2, a + 0.2f));
    ASSERT_EQ(Load(PS_SPC, t), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
    for (int a = 0; a < 2; ++a) {
        Expect_Rows(Set().AngOffset[0][a], 1, Coefficients(3, 1, 10.0f * a), "offset");
        Expect_Rows(&Set().AngSensLin[0][a][0][0], rs::SensorTerms, Coefficients(3, 1, a + 0.1f), "SL");
        Expect_Rows(&Set().AngTBLin[0][a][0][0], rs::AngFreq, Coefficients(3, 2, a + 0.2f), "TL");
    }
}

TEST_F(RetrievalText, ANetworkFileFillsSizesSlopesScalingAndWeights) {
    // A temperature profile from 2 channels and the surface temperature: 3 inputs, 2 hidden
    // nodes, 4 outputs (levels).
    Ret_Text t;
    t.Line("RT=2")
        .Line("TS=1")
        .List("FR=", {51.26f, 52.28f})
        .List("AG=", {90})
        .List("AL=", {0, 100, 250, 500});
    // "ND=" carries two numbers, the hidden nodes (2) and the activation (4). Inputs and outputs
    // are not written in the file but follow from the header: two frequencies plus the surface
    // temperature make 3, the four levels make 4.
    t.Line("ND= 2 4").Line("NP= 0.8");
    // The scaling rows differ in length: the first two have one value per input (3), the last two
    // one per output (4).
    const Rows scale = {{1, 2, 3}, {0.1f, 0.2f, 0.3f}, {4, 5, 6, 7}, {0.5f, 0.6f, 0.7f, 0.8f}};
    // W1= has one row more than there are inputs (3 + 1) and a column per hidden node; W2= has a
    // row per output and one column more than there are hidden nodes (2 + 1).
    t.Section("NS=", scale)
        .Section("W1=", Coefficients(4, 2, 0.3f))
        .Section("W2=", Coefficients(4, 3, -0.2f));
    ASSERT_EQ(Load(PS_TPT, t), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
    const Retrieval_Set& s = Set();
    EXPECT_EQ(s.NNHidden[4], 2);
    EXPECT_EQ(s.NNActivation[4], 4);
    EXPECT_EQ(s.NNInputs[4], 3);
    EXPECT_EQ(s.NNOutputs[4], 4);
    EXPECT_EQ(s.NNSlope[4][0], 0.8f);
    // Each scaling row is compared on its own as a table of one row, so the stride is multiplied
    // by zero and has no effect here.
    for (int r = 0; r < 4; ++r) Expect_Rows(s.NNScale[4][0][r], 200, {scale[r]}, "scale");
    Expect_Rows(&s.NNW1[4][0][0][0], rs::NNHiddenMax, Coefficients(4, 2, 0.3f), "W1");
    Expect_Rows(&s.NNW2[4][0][0][0], rs::NNHiddenMax + 1, Coefficients(4, 3, -0.2f), "W2");
}

TEST_F(RetrievalText, SwitchLinesFollowTheFileFormatsCharacterRules) {
    Ret_Text t;
    // Only the exact key at the start of the line counts: the lower-case "ps=1" and the indented "
    // PS=1" are passed over and leave the pressure off. "DY=2" does not switch on either.
    t.Line("RT=0").Line("TS= 0").Line("TS=1").Line("HS=0").Line("DY=2").Line("ps=1").Line(" PS=1");
    t.List("FR=", {22.24f}).List("AG=", {90});
    // "TS= 0" switches on (the character behind "=" is a blank); repeated it still counts once.
    t.Section("OS=", {{1}}).Section("SL=", {{0.25f}}).Section("TL=", {{0.5f}});
    ASSERT_EQ(Load(PS_IWV, t), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
    EXPECT_EQ(Set().UseTS[1], 1);
    EXPECT_EQ(Set().UseHS[1], 0);
    EXPECT_EQ(Set().UseDY[1], 0);
    EXPECT_EQ(Set().UsePS[1], 0);
    // The single SL= column is the proof that TS was counted once: had the repeated switch added a
    // second sensor term, this row would have been refused for its length.
    EXPECT_EQ(Set().SensLin[1][0][0], 0.25f);
}

TEST_F(RetrievalText, BadFilesAreRefusedAndLeaveTheSlotEmpty) {
    // Gives each case a header that is sound by itself, two frequencies and two angles, so a
    // complete text needs an OS= section of 2 x 1 and a TL= section of 2 x 2 values. The edit
    // appends what the case is about.
    auto lwp = [](auto&& edit) {
        Ret_Text t;
        t.Line("RT=0").List("FR=", {23.84f, 31.4f}).List("AG=", {90, 30});
        edit(t);
        return t;
    };
    // Lists just long enough to overflow: 31 frequencies are already more than the frequency table
    // holds, and 101 angles or levels are more than there are coefficient rows.
    std::vector<float> manyFrequencies(31, 23.0f), manyAngles(101, 10.0f), manyLevels(101, 5.0f);
    // More values than a line can carry at all, whatever the table.
    std::vector<float> tooManyForALine(500, 23.0f);
    const struct {
        const char* what;
        int slot;
        Ret_Text text;
        const char* reason = nullptr;  // the refusal, where the case pins it down
    } cases[] = {
        {"section ends at the end of the file", PS_LWP, lwp([](Ret_Text& t) { t.Section("OS=", {{1}}); })},
        {"a comment in place of a row", PS_LWP, lwp([](Ret_Text& t) {
             // The second angle's row should stand where the comment line is. A section's rows
             // must follow each other directly; a comment between them is not skipped.
             t.Section("OS=", {{1}}).Line("# no row").Section("TL=", Coefficients(2, 2, 1));
         })},
        {"row with too few values", PS_LWP, lwp([](Ret_Text& t) {
             t.Section("OS=", {{1}, {2}}).Section("TL=", {{1, 2}, {3}});
         })},
        {"row with too many values", PS_LWP, lwp([](Ret_Text& t) {
             t.Section("OS=", {{1}, {2, 3}}).Section("TL=", Coefficients(2, 2, 1));
         })},
        {"section missing", PS_LWP, lwp([](Ret_Text& t) {
             t.Section("OS=", {{1}, {2}});
         })},
        {"section given twice", PS_LWP, lwp([](Ret_Text& t) {
             // A repeated section is an error here, unlike in the spectrum slot, where the
             // repetition moves on to the next angle.
             t.Section("OS=", {{1}, {2}}).Section("OS=", {{1}, {2}}).Section("TL=", Coefficients(2, 2, 1));
         })},
        {"a word among the numbers", PS_LWP,
         lwp([](Ret_Text& t) { t.Line("OS= 1.5x").Line(":  2").Section("TL=", Coefficients(2, 2, 1)); })},
        {"a list longer than the table", PS_LWP,
         [&] {
             Ret_Text t;
             t.Line("RT=0").List("FR=", manyFrequencies).List("AG=", {90});
             return t;
         }(),
         "a list with more values than its table holds"},
        {"a list longer than any line holds", PS_LWP,
         [&] {
             // The 500 values take five characters each, about 2500 in all, well below the 9999 a
             // line may have. The refusal must therefore come from counting the values, not from
             // the line length.
             Ret_Text t;
             t.Line("RT=0").List("FR=", tooManyForALine).List("AG=", {90});
             return t;
         }(),
         "a list with more values than its table holds"},
        {"a row longer than any line holds", PS_LWP, lwp([&](Ret_Text& t) {
             t.Section("OS=", {{1}, tooManyForALine}).Section("TL=", Coefficients(2, 2, 1));
         }),
         "wrong number of values on a line"},
        {"more angles than coefficient rows", PS_LWP,
         [&] {
             Ret_Text t;
             t.Line("RT=0")
                 .List("FR=", {23.84f})
                 .List("AG=", manyAngles)
                 .Section("OS=", Coefficients(101, 1, 1));
             return t;
         }()},
        {"more levels than coefficient rows", PS_TPT,
         [&] {
             Ret_Text t;
             t.Line("RT=0")
                 .List("FR=", {51.26f})
                 .List("AL=", manyLevels)
                 .Section("OS=", Coefficients(101, 1, 1));
             return t;
         }()},
        {"unknown retrieval type", PS_LWP, lwp([](Ret_Text& t) {
             t.Line("RT=5").Section("OS=", {{1}, {2}}).Section("TL=", Coefficients(2, 2, 1));
         })},
        {"retrieval type not a number", PS_LWP, lwp([](Ret_Text& t) { t.Line("RT=x"); })},
        {"sensor switched on after its rows", PS_LWP, lwp([](Ret_Text& t) {
             // Switches and lists settle how many rows and columns the sections have, so they must
             // come before them. Here the sections were read for a header without sensors, and the
             // late switch asks for a term they do not have.
             t.Section("OS=", {{1}, {2}}).Section("TL=", Coefficients(2, 2, 1)).Line("TS=1");
         })},
        {"frequencies changed after their rows", PS_LWP, lwp([](Ret_Text& t) {
             // The TL= rows already read have two values each, for two frequencies; a list of one
             // frequency no longer matches them.
             t.Section("OS=", {{1}, {2}}).Section("TL=", Coefficients(2, 2, 1)).List("FR=", {23.84f});
         })},
        {"network weights before its size", PS_IWV, lwp([](Ret_Text& t) {
             // Everything fits two inputs and one output except that no "ND=" line tells the
             // number of hidden nodes. The three W1= rows (two inputs and one more) are therefore
             // empty, and the weights cannot be sized.
             t.Line("RT=2")
                 .Line("NP= 1")
                 .Section("NS=", {{0, 0}, {1, 1}, {0}, {1}})
                 .Section("W1=", {{}, {}, {}});
         })},
        {"network type given after regression sections", PS_LWP, lwp([](Ret_Text& t) {
             t.Section("OS=", {{1}, {2}}).Section("TL=", Coefficients(2, 2, 1)).Line("RT=2");
         })},
        {"a boundary-layer regression with one angle", PS_TPB,
         [] {
             // The text is complete and consistent for one frequency, one level and one angle; it
             // is the slot that refuses it, since this regression works on a scan over several
             // angles.
             Ret_Text t;
             t.Line("RT=0")
                 .List("FR=", {51.26f})
                 .List("AG=", {90})
                 .List("AL=", {0})
                 .Section("OS=", {{1}})
                 .Section("TL=", {{1}});
             return t;
         }()},
        {"a line longer than 9999 characters", PS_LWP,
         lwp([](Ret_Text& t) { t.Line("# " + std::string(10000, '-')); })},
        {"an empty file", PS_LWP, Ret_Text{}},
    };
    // Loaded before each bad text so that there is something to lose. The "AL=" line, which the
    // LWP coefficients do not need, makes the altitude count nonzero too, so that the zero sum
    // checked after the refusal covers all three counts.
    Ret_Text good;
    good.Line("RT=0")
        .List("FR=", {23.84f, 31.4f})
        .List("AG=", {90, 30})
        .Line("AL= 100")
        .Section("OS=", {{1}, {2}})
        .Section("TL=", Coefficients(2, 2, 1));
    for (const auto& c : cases) {
        const Retrieval_Load first = Load(c.slot == PS_LWP ? PS_LWP : c.slot, good);
        // The good text is laid out for LWP, so only there is its loading required; for the other
        // slots the outcome of this first load is left open.
        if (c.slot == PS_LWP) {
            ASSERT_EQ(first, Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
        }
        EXPECT_EQ(Load(c.slot, c.text), Retrieval_Load::Refused) << c.what;
        EXPECT_FALSE(owner->LastRefusal.Reason.empty()) << c.what;
        if (c.reason) {
            EXPECT_EQ(owner->LastRefusal.Reason, c.reason) << c.what;
        }
        // A refusal empties the slot: type -1 and no frequencies, angles or levels, not the
        // retrieval loaded before. A file that does not exist behaves differently and keeps the
        // old one.
        EXPECT_EQ(Set().RetType[c.slot], -1) << c.what;
        EXPECT_EQ(Set().NFreq[c.slot] + Set().NAng[c.slot] + Set().NAlt[c.slot], 0) << c.what;
    }
}

// A refused text says where the reader found the fault: the line it stood on, or the last line
// when only the end of the text shows it (a section cut short, a section the header asks for).
TEST_F(RetrievalText, ARefusalNamesTheLineOfTheFault) {
    const std::string head =
        "6795005     # Retrieval File ID-Code\r\n#\r\nRT=0\r\nFR= 23.84  31.4\r\nAG= 90\r\n";
    const struct {
        const char* what;
        std::string text;
        Text_Failure expected;
    } cases[] = {
        {"a word among the numbers",
         head + "OS= 1.5x\r\nTL= 1 2\r\n",
         {"a value that is not a number", 6, false}},
        {"a row of the wrong length",
         head + "OS= 1\r\n# the coefficients\r\nTL= 1 2 3\r\n",
         {"wrong number of values on a line", 8, false}},
        {"a section cut short",
         head + "OS= 1\r\nRT=0\r\nTL= 1 2\r\n" + "AG= 90 30\r\nOS= 1\r\n",
         {"section ends before its last row", 10, true}},
        {"a section the header asks for", head + "OS= 1\r\n", {"coefficient section missing", 6, true}},
        {"lines longer than the reader takes",
         head + "#" + std::string(10000, '-') + "\r\n",
         {"line longer than 9999 characters", 6, false}},
        {"text without a key line",
         "x7#!\r\n\r\n\x01\x02garbage here\r\nmore of it\n",
         {"no key line in the text", 4, true}},
        {"an empty text", "", {"no key line in the text", 0, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Text_Failure failure;
        // The parser is called without a file or an owner, so the failure is checked exactly as it
        // is first reported.
        EXPECT_FALSE(Parse_Retrieval_Text(Set(), PS_LWP, c.text, failure));
        EXPECT_EQ(failure.Reason, c.expected.Reason);
        EXPECT_EQ(failure.Line, c.expected.Line);
        EXPECT_EQ(failure.AtEnd, c.expected.AtEnd);
    }
    // The Tmr reader counts its lines the same way.
    Text_Failure failure;
    EXPECT_FALSE(Parse_Tmr_Text(Set(), "RT=0\r\nFR= 22.24\r\nAG= 90\r\nOS= 250\r\nTL= 1 2 x\r\n", failure));
    EXPECT_EQ(failure.Reason, "a Tmr coefficient that is not a number");
    EXPECT_EQ(failure.Line, 5);
    EXPECT_FALSE(failure.AtEnd);
    // What the owner keeps of a refused file.
    EXPECT_EQ(owner->Load_Retrieval_ASCII(PS_LWP, Write_Retrieval("T/CUT.RET", head + "OS= 1\r\n")),
              Retrieval_Load::Refused);
    // The text has no TL= section, which shows only at its end. The parser's line and end mark
    // must arrive unchanged in LastRefusal.
    EXPECT_EQ(owner->LastRefusal.Kind, Refusal_Kind::Damaged);
    EXPECT_EQ(owner->LastRefusal.Line, 6);
    EXPECT_TRUE(owner->LastRefusal.AtEnd);
}

// Cut and garbled texts and caches never make the evaluators read past their tables.
// Levels are turned into whole metres when a retrieval is applied: a height no atmosphere has
// (beyond any integer, or merely absurd) refuses the file at its line, as other damage does.
// The spectrum slot lists frequencies under the same key, which stay unbounded.
TEST_F(RetrievalText, AltitudesNoAtmosphereHasRefuseTheFileAtTheirLine) {
    const std::string head =
        "6795005     # Retrieval File ID-Code\r\n#\r\nRT=0\r\nFR= 23.84  31.4\r\nAG= 90\r\n";
    // Beside the absurd heights, -501 and 100001 lie one metre outside the limits at either end.
    // The "AL=" line is the sixth, and the fault must be reported there, not at a later section
    // that does not fit.
    for (const int slot : {PS_HPT, PS_TPT, PS_TPB, PS_RHP})
        for (const char* levels : {"0 500 3e9", "0 500 1e30", "-501 0 500", "0 500 100001", "0 nan 500"}) {
            SCOPED_TRACE(std::to_string(slot) + ": " + levels);
            Text_Failure failure;
            EXPECT_FALSE(
                Parse_Retrieval_Text(Set(), slot, head + "AL= " + levels + "\r\nOS= 1\r\n", failure));
            EXPECT_EQ(failure.Line, 6);
            // For "nan" only the refusal and its line are fixed; the wording is left open, as the
            // text may already fail as a number before the range is looked at.
            if (std::string(levels) != "0 nan 500") {
                EXPECT_EQ(failure.Reason, "an altitude outside what an atmosphere has (-500 m to 100 km)");
            }
            EXPECT_FALSE(Slot_Loaded(Set(), slot));
        }
    std::string reason;
    // The limits themselves are accepted: -500 and 100000 pass. The spectrum entry of 1e30 passes
    // because that slot's list holds frequencies.
    const float heights[] = {-500, 0, 100000}, spectrum[] = {22.24f, 1e30f};
    EXPECT_TRUE(Check_Slot_Altitudes(PS_TPT, heights, 3, reason)) << reason;
    EXPECT_TRUE(Check_Slot_Altitudes(PS_SPC, spectrum, 2, reason)) << reason;
}

TEST_F(RetrievalText, CutOrGarbledFilesAreEitherTakenWholeOrRefused) {
    // Two texts that between them use the network sections, the scan sections, the quadratic terms
    // and the sensor terms, so that damage can strike each kind of size the reader has to work
    // out.
    Ret_Text network, scan;
    network.Line("RT=2")
        .Line("TS=1")
        .Line("DY=1")
        .List("FR=", {23.84f, 31.4f})
        .List("AG=", {90, 30})
        .Line("ND= 3 4");
    network.Line("NP= 1").Line("NP= 2");
    // Two angles mean two networks, each with its own "NP=" line and its own NS=, W1= and W2=. Two
    // frequencies, TS and two terms for DY make five inputs, so W1= has 6 rows of 3 and W2= one
    // row of 4.
    for (int b = 0; b < 2; ++b)
        network.Section("NS=", {{1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}, {0}, {1}})
            .Section("W1=", Coefficients(6, 3, 0.1f))
            .Section("W2=", Coefficients(1, 4, 0.2f));
    scan.Line("RT=1")
        .Line("HS=1")
        .List("FR=", {22.24f, 23.04f})
        .List("AG=", {90, 30, 19.2f})
        .List("AL=", {0, 500});
    scan.Section("OS=", Coefficients(2, 1, 1))
        .Section("SL=", Coefficients(2, 1, 0.1f))
        .Section("SQ=", Coefficients(2, 1, 0.01f));
    // One section per frequency for each key, with two levels as rows and three angles as columns.
    for (const char* key : {"TL=", "TQ="})
        for (int f = 0; f < 2; ++f) scan.Section(key, Coefficients(2, 3, 0.1f));
    const struct {
        int slot;
        std::string text;
    } files[] = {{PS_LWP, network.Text()}, {PS_HPT, scan.Text()}};
    // Sized for the largest frequency and angle counts the tables allow, so that whatever counts a
    // damaged text leaves behind, the input does not run out first.
    std::vector<float> channels(rs::MaxFreq * rs::ScanAngles, 150.0f);
    // No result is compared; the point is that the evaluators come back without leaving their
    // tables. They run on whatever the slots hold, including empty ones: nothing is ever loaded
    // into the boundary-layer slot here. The elevation of 35 lies between the network's angles of
    // 90 and 30.
    auto evaluate_all = [&] {
        float out[rs::AngLevels + 1];
        owner->SampleElevation = 35;
        owner->Apply_LWP_Retrieval(channels.data(), 0);
        owner->Apply_HPT_Retrieval_Scan(out, channels.data());
        owner->Apply_TPB_Retrieval(out, channels.data());
    };
    // A fixed start value makes every run damage the same places, so a failure can be repeated.
    // The generator relies on unsigned arithmetic wrapping around.
    unsigned seed = 12345;
    for (const auto& f : files) {
        std::string reason;
        Text_Failure failure;
        ASSERT_TRUE(Parse_Retrieval_Text(Set(), f.slot, f.text, failure)) << failure.Reason;
        // The cache image must be taken now, while the slot holds the intact retrieval; the loops
        // below overwrite it.
        const std::string image = Retrieval_Cache_Image(Set(), f.slot, Fingerprint_Of(f.text));
        // Begins with the empty text and goes on in steps of seven characters. The parser's answer
        // is not checked, because a cut within the last row's comment loses no value and may well
        // be accepted.
        for (std::size_t cut = 0; cut < f.text.size(); cut += 7) {
            Parse_Retrieval_Text(Set(), f.slot, f.text.substr(0, cut), failure);
            evaluate_all();
        }
        for (int i = 0; i < 300; ++i) {
            std::string text = f.text, bytes = image;
            seed = seed * 1103515245 + 12345;
            text[(seed >> 8) % text.size()] = static_cast<char>(seed >> 3);
            // A changed byte of the content (the trailer's text mark is not checked here).
            bytes[(seed >> 12) % (bytes.size() - 20)] ^= static_cast<char>(1 + (seed >> 5) % 255);
            const bool parsed = Parse_Retrieval_Text(Set(), f.slot, text, failure);
            // The changed character may fall into a comment or happen to equal the old one, so the
            // text can still be valid. Only when it is refused must the slot be empty.
            if (!parsed) {
                EXPECT_EQ(Set().RetType[f.slot], -1);
            }
            evaluate_all();
            // Unlike the text, a damaged cache must be refused each time: the byte is combined
            // with a value from 1 to 255, never 0, so it does change.
            EXPECT_FALSE(Load_Retrieval_Cache_Image(Set(), f.slot, bytes, nullptr, reason));
            evaluate_all();
            // The remainder is smaller than the image size, so at least the last byte is missing,
            // down to an empty image.
            EXPECT_FALSE(Load_Retrieval_Cache_Image(
                Set(), f.slot, image.substr(0, (seed >> 4) % image.size()), nullptr, reason));
        }
    }
}

TEST_F(RetrievalText, AMissingFileKeepsTheSlotAndAProductWithoutStorageIsRefused) {
    Ret_Text t;
    t.Line("RT=0").List("FR=", {22.24f}).List("AG=", {90}).Section("OS=", {{3}}).Section("TL=", {{0.5f}});
    ASSERT_EQ(Load(PS_IWV, t), Retrieval_Load::Loaded);
    // A missing file is no refusal: the slot keeps the retrieval it had, here the offset of 3 and
    // its one frequency.
    EXPECT_EQ(owner->Load_Retrieval_ASCII(PS_IWV, Retrieval_Dir() + "IWV/NONE_SUCH.RET"),
              Retrieval_Load::Missing);
    EXPECT_EQ(Set().Offset[1][0], 3);
    EXPECT_EQ(Set().NFreq[1], 1);
    // The same text has just loaded for IWV, so the refusal is due to the slot, which has no room
    // in the set, and not to the content.
    EXPECT_EQ(Load(PS_RHA, t), Retrieval_Load::Refused);
}

TEST_F(RetrievalText, TheHumidityScanFlagFollowsTheLoadedHumidityRetrievals) {
    // Makes a text that differs only in its number of angles, from 1 to 3: the list is cut to that
    // length and the TL= rows get as many values. One angle makes it a plain retrieval, more make
    // it a scan.
    auto humidity = [](int angles) {
        Ret_Text t;
        std::vector<float> a = {90, 30, 19.2f};
        a.resize(static_cast<std::size_t>(angles));
        t.Line("RT=0")
            .List("FR=", {22.24f})
            .List("AG=", a)
            .List("AL=", {0, 1000})
            .Section("OS=", Coefficients(2, 1, 1));
        t.Section("TL=", Coefficients(2, angles, 1));
        return t;
    };
    Ret_Text tpb = humidity(3);
    ASSERT_EQ(Load(PS_HPT, humidity(3)), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
    EXPECT_EQ(Set().HPTFromScan, 1);
    // Another product loaded after it leaves the installed humidity scan retrieval in force.
    ASSERT_EQ(Load(PS_TPB, tpb), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
    EXPECT_EQ(Set().HPTFromScan, 1);
    ASSERT_EQ(Load(PS_HPT, humidity(1)), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
    EXPECT_EQ(Set().HPTFromScan, 0);
    // The flag is set by either humidity product: the relative humidity scan raises it again
    // although the HPT slot now holds a retrieval with a single angle.
    ASSERT_EQ(Load(PS_RHP, humidity(2)), Retrieval_Load::Loaded) << owner->LastRefusal.Reason;
    EXPECT_EQ(Set().HPTFromScan, 1);
}

TEST_F(RetrievalText, TmrRowsRunOverAnglesOutermostAndAFileChangesOnlyWhatItNames) {
    Ret_Text t;
    t.Line("RT=1").List("FR=", {22.24f, 31.4f}).List("AG=", {90, 30, 19.2f});
    const Rows os = Coefficients(6, 1, 250), tl = Coefficients(6, 3, 0.5f),
               tq = Coefficients(6, 3, 1e-3f, 1e-4f);
    t.Section("OS=", os).Section("TL=", tl).Section("TQ=", tq);
    ASSERT_EQ(owner->Load_Tmr_Retrieval_ASCII(Write_Retrieval("TMR/TMR_A.RET", t.Text())),
              Retrieval_Load::Loaded)
        << owner->LastRefusal.Reason;
    const Retrieval_Set& s = Set();
    EXPECT_EQ(s.TmrRetType, 1);
    EXPECT_EQ(s.TmrNFreq, 2);
    EXPECT_EQ(s.TmrNAng, 3);
    // The row number is angle * frequencies + frequency: with two frequencies, row 3 is 1 * 2 + 1.
    EXPECT_EQ(s.TmrOffset[3], os[3][0]);  // second angle, first frequency
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c) {
            // The table has the coefficient index first and the row second, the reverse of the
            // file, where each row carries its three coefficients.
            EXPECT_EQ(s.TmrLin[c][i], tl[i][c]);
            EXPECT_EQ(s.TmrQuad[c][i], tq[i][c]);
        }
    // Without "FR=" and "AG=" the lists stay and the sections are read with their counts.
    Ret_Text update;
    // Six rows are right only because the two frequencies and three angles of the first file still
    // hold; a table cleared before reading would have no counts to go by.
    update.Line("RT=0").Section("OS=", Coefficients(6, 1, 260)).Section("TL=", Coefficients(6, 3, 0.6f));
    ASSERT_EQ(owner->Load_Tmr_Retrieval_ASCII(Write_Retrieval("TMR/TMR_B.RET", update.Text())),
              Retrieval_Load::Loaded);
    EXPECT_EQ(s.TmrNAng, 3);
    EXPECT_EQ(s.TmrFreq[1], 31.4f);
    EXPECT_EQ(s.TmrOffset[5], Coefficients(6, 1, 260)[5][0]);
}

TEST_F(RetrievalText, BadTmrFilesAreRefusedAndLeaveTheTableAsItWas) {
    std::vector<float> many(101, 30.0f), tooManyForALine(500, 30.0f);
    const struct {
        const char* what;
        Ret_Text text;
        const char* reason = nullptr;  // the refusal, where the case pins it down
    } cases[] = {
        {"quadratic without its block",
         [] {
             Ret_Text t;
             t.Line("RT=1")
                 .List("FR=", {22.24f, 31.4f})
                 .List("AG=", {90})
                 .Section("OS=", Coefficients(2, 1, 1))
                 .Section("TL=", Coefficients(2, 3, 1));
             return t;
         }()},
        {"a row with two coefficients",
         [] {
             Ret_Text t;
             // The fault comes in the last row, after the lists, the offsets and one coefficient
             // row were read without complaint. The old table survives only if nothing is stored
             // before the whole text has been accepted.
             t.Line("RT=0")
                 .List("FR=", {22.24f, 31.4f})
                 .List("AG=", {90})
                 .Section("OS=", Coefficients(2, 1, 1))
                 .Section("TL=", {{1, 2, 3}, {4, 5}});
             return t;
         }()},
        {"more than 100 angles",
         [&] {
             Ret_Text t;
             t.Line("RT=0").List("FR=", {22.24f}).List("AG=", many);
             return t;
         }(),
         "a Tmr list with more values than its table holds"},
        {"more angles than any line holds",
         [&] {
             Ret_Text t;
             t.Line("RT=0").List("FR=", {22.24f}).List("AG=", tooManyForALine);
             return t;
         }(),
         "a Tmr list with more values than its table holds"},
        {"more than 1000 pairs",
         [&] {
             // Neither list is at fault by itself: 20 frequencies and 60 angles are refused for
             // their product, 1200 pairs.
             std::vector<float> f(20, 22.0f), a(60, 10.0f);
             Ret_Text t;
             t.Line("RT=0").List("FR=", f).List("AG=", a);
             return t;
         }()},
    };
    // Set once, before the loop, since no case may change it: each refused text must leave the
    // default of 11 frequencies and one angle for the next. This differs from the product slots,
    // which a refusal empties.
    owner->Set_Default_Tmr();
    for (const auto& c : cases) {
        EXPECT_EQ(owner->Load_Tmr_Retrieval_ASCII(Write_Retrieval("TMR/TMR_X.RET", c.text.Text())),
                  Retrieval_Load::Refused)
            << c.what;
        if (c.reason) {
            EXPECT_EQ(owner->LastRefusal.Reason, c.reason) << c.what;
        }
        EXPECT_EQ(Set().TmrNFreq, 11) << c.what;
        EXPECT_EQ(Set().TmrNAng, 1) << c.what;
        EXPECT_EQ(Set().TmrFreq[1], 22.23f) << c.what;
        EXPECT_EQ(Set().TmrOffset[1], -118.34f) << c.what;
    }
}

}  // namespace
