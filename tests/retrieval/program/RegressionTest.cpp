// Linear and quadratic regression against values computed here from the formulas: a table of
// retrievals with and without each sensor term and the seasonal terms, for the column products,
// the single-angle profiles and the scan profiles, in the three owners.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "level2/TAutoTrans.h"
#include "level2/TLevel2Process.h"
#include "level2/TTransTBtoAD.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "retrieval/RetrievalFixtures.h"
#include "support/ProgramWindows.h"

using namespace fixtures;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Inputs in the units the owners take: Row uses T and RH as they stand, multiplies P by 100 and
// adds 273.15 to both infrared temperatures.
struct Sensors {
    float T = 283.4f, RH = 63.5f, P = 1001.3f, IRT1 = -12.5f, IRT2 = -30.25f;
    // 1 March 2012, a leap year: day 61.
    std::int32_t Time = TForm1::DateTime_to_Sec2001(12, 3, 1, 12, 0, 0);
    // Day 61 is 31 + 29 + 1. With 366 days in the divisor the angle is exactly a sixth of a turn,
    // so the cosine is 0.5 and the sine about 0.866.
    double Cos() const { return std::cos(61 * 2 * kPi / 366); }
    double Sin() const { return std::sin(61 * 2 * kPi / 366); }
};

struct Case {
    const char* name;
    int slot;
    int type;  // 0 linear, 1 quadratic
    // Each of the first five flags adds one coefficient column, DY adds two (cosine and sine).
    bool TS, HS, PS, I1, I2, DY;
    // Numbers of frequencies, angles and levels. nL is 0 for the column products, and Text then
    // writes no "AL=" list.
    int nF, nA, nL;
    bool byAngle = false;  // "NV=1" layout of the scan sections
};

// A retrieval of a case with its coefficients, and its value computed from the formulas.
struct Retrieval {
    Case c;
    Rows os, sl, sq, tl, tq;         // rows: angles (column) or levels (profiles)
    std::vector<Rows> scanL, scanQ;  // [f] rows = levels, values = angles

    // Terms() reads c, so c has to be initialised before the body runs. The quadratic tables are
    // scaled far below the linear ones because they multiply squares, such as 283.4 * 283.4 =
    // 80316 for the temperature.
    explicit Retrieval(const Case& k) : c(k) {
        const bool column = k.slot <= 2 || k.slot == 7;
        const int rows = column ? k.nA : k.nL, terms = Terms();
        os = Coefficients(rows, 1, 1.5f, 0.3f);
        sl = Coefficients(rows, terms, 0.02f, 0.001f);
        sq = Coefficients(rows, terms, 2e-6f, 1e-7f);
        tl = Coefficients(rows, k.nF, 0.4f, 0.05f);
        tq = Coefficients(rows, k.nF, 2e-4f, 1e-5f);
        // Filled for every case, but Text and Row use these tables only where Scan() is true;
        // otherwise they use tl and tq.
        for (int f = 0; f < k.nF; ++f) {
            scanL.push_back(Coefficients(k.nL, k.nA, 0.1f * (f + 1), 0.01f));
            scanQ.push_back(Coefficients(k.nL, k.nA, 1e-4f * (f + 1), 1e-5f));
        }
    }

    // The bools add as integers: with every flag set this is 5 + 2 = 7 columns, with none it is 0
    // and the file gets neither "SL=" nor "SQ=".
    int Terms() const { return c.TS + c.HS + c.PS + c.I1 + c.I2 + 2 * c.DY; }
    // Slot 5 is a scan whatever its angle count, slots 3 and 6 only with more than one angle, slot
    // 4 never. Text and Row both branch on this, so the file written and the value expected keep
    // the same layout.
    bool Scan() const { return c.slot == 5 || ((c.slot == 3 || c.slot == 6) && c.nA > 1); }

    std::string Text() const {
        Ret_Text t;
        t.Line("6795005     # Retrieval File ID-Code").Line(Sprintf("RT=%d", c.type));
        t.Line(Sprintf("TS=%d", c.TS)).Line(Sprintf("HS=%d", c.HS)).Line(Sprintf("PS=%d", c.PS));
        t.Line(Sprintf("I1=%d", c.I1)).Line(Sprintf("I2=%d", c.I2)).Line(c.DY ? "DY=1" : "DY=0");
        if (c.byAngle) t.Line("NV=1");
        std::vector<float> f, a, l;
        for (int i = 0; i < c.nF; ++i) f.push_back(22.24f + i);
        for (int i = 0; i < c.nA; ++i) a.push_back(90.0f - 15.0f * i);
        for (int i = 0; i < c.nL; ++i) l.push_back(250.0f * i);
        t.List("FR=", f).List("AG=", a);
        if (c.nL) t.List("AL=", l);
        t.Section("OS=", os);
        if (Terms()) t.Section("SL=", sl);
        if (Terms() && c.type == 1) t.Section("SQ=", sq);
        if (!Scan()) {
            t.Section("TL=", tl);
            if (c.type == 1) t.Section("TQ=", tq);
            return t.Text();
        }
        // Writes one scan table in either layout. By default there is a section per frequency,
        // with levels as rows and angles as values; with byAngle there is a section per angle,
        // with frequencies as values. For 3 frequencies, 4 angles and 3 levels that is 3 sections
        // of 3 x 4 or 4 sections of 3 x 3, holding the same coefficients.
        auto sections = [&](const std::vector<Rows>& table, const char* key) {
            if (!c.byAngle) {
                for (const Rows& r : table) t.Section(key, r);
                return;
            }
            for (int ai = 0; ai < c.nA; ++ai) {
                Rows rows(static_cast<std::size_t>(c.nL));
                for (int li = 0; li < c.nL; ++li)
                    for (int fi = 0; fi < c.nF; ++fi) rows[li].push_back(table[fi][li][ai]);
                t.Section(key, rows);
            }
        };
        sections(scanL, "TL=");
        if (c.type == 1) sections(scanQ, "TQ=");
        return t.Text();
    }

    // Value of one row, and the sum of the magnitudes of its terms (for the tolerance).
    std::pair<double, double> Row(int r, const Sensors& s, const std::vector<float>& ch) const {
        // The order of the pushes is the column order of sl and sq, since one index k runs through
        // all three. A term that is off leaves no gap: with only humidity and pressure on, they
        // use columns 0 and 1.
        std::vector<std::pair<double, double>> x;  // value, square
        if (c.TS) x.push_back({s.T, double(s.T) * s.T});
        if (c.HS) x.push_back({s.RH, double(s.RH) * s.RH});
        // The square is that of the converted pressure: (P * 100)^2 = P^2 * 1e4.
        if (c.PS) x.push_back({s.P * 100.0, double(s.P) * s.P * 1e4});
        if (c.I1) x.push_back({s.IRT1 + 273.15, (s.IRT1 + 273.15) * (s.IRT1 + 273.15)});
        if (c.I2) x.push_back({s.IRT2 + 273.15, (s.IRT2 + 273.15) * (s.IRT2 + 273.15)});
        if (c.DY) {
            x.push_back({s.Cos(), s.Cos() * s.Cos()});
            x.push_back({s.Sin(), s.Sin() * s.Sin()});
        }
        const bool q = c.type == 1;
        double v = os[r][0], size = std::fabs(v);
        // The linear and quadratic parts of one input are passed as a single term, so size grows
        // by the magnitude of their sum.
        auto add = [&](double term) {
            v += term;
            size += std::fabs(term);
        };
        for (std::size_t k = 0; k < x.size(); ++k)
            add(x[k].first * sl[r][k] + (q ? x[k].second * sq[r][k] : 0));
        if (!Scan()) {
            for (int j = 0; j < c.nF; ++j) add(ch[j] * tl[r][j] + (q ? double(ch[j]) * ch[j] * tq[r][j] : 0));
            return {v, size};
        }
        for (int f = 0; f < c.nF; ++f)
            for (int a = 0; a < c.nA; ++a) {
                // The channels come grouped by frequency with the angles running fastest: with 4
                // angles, frequency 2 at angle 1 is element 2 * 4 + 1 = 9.
                const double t = ch[f * c.nA + a];
                add(t * scanL[f][r][a] + (q ? t * t * scanQ[f][r][a] : 0));
            }
        return {v, size};
    }
};

// The steps between neighbours are unequal (150, 167.05, 183.6, ...) and the values differ for the
// counts used here, so a channel read from the wrong index changes the result.
std::vector<float> Channels(int n) {
    std::vector<float> ch;
    for (int i = 0; i < n; ++i) ch.push_back(150.0f + 17.3f * i - 0.25f * i * i);
    return ch;
}

template <class Owner>
void Set_Sensors(Owner& o, const Sensors& s) {
    o.SensorT = s.T;
    o.SensorRH = s.RH;
    o.SensorP = s.P;
    o.SensorIRT1 = s.IRT1;
    o.SensorIRT2 = s.IRT2;
    o.SensorTime = s.Time;
}

// The tests below pick entries 5, 7 and 9 by position, so new cases belong at the end. The numbers
// after the name are slot, type, the six term flags, then nF, nA and nL.
const Case kCases[] = {
    {"LWP linear, no sensors", 0, 0, 0, 0, 0, 0, 0, 0, 3, 2, 0},
    {"LWP linear, temperature", 0, 0, 1, 0, 0, 0, 0, 0, 3, 2, 0},
    {"IWV quadratic, humidity and pressure", 1, 1, 0, 1, 1, 0, 0, 0, 2, 3, 0},
    {"ATN linear, both infrared channels", 2, 0, 0, 0, 0, 1, 1, 0, 4, 1, 0},
    {"LWP quadratic, temperature and season", 0, 1, 1, 0, 0, 0, 0, 1, 3, 2, 0},
    {"IWV quadratic, every term", 1, 1, 1, 1, 1, 1, 1, 1, 5, 2, 0},
    {"LWM linear, pressure", 7, 0, 0, 0, 1, 0, 0, 0, 2, 2, 0},
    {"TPT linear profile, temperature, pressure, season", 4, 0, 1, 0, 1, 0, 0, 1, 6, 1, 5},
    {"HPT quadratic single angle, humidity, infrared", 3, 1, 0, 1, 0, 1, 0, 0, 4, 1, 4},
    {"TPB linear scan, temperature", 5, 0, 1, 0, 0, 0, 0, 0, 2, 3, 3},
    {"TPB quadratic scan by angle, every term", 5, 1, 1, 1, 1, 1, 1, 1, 3, 4, 3, true},
    {"RHP quadratic scan, season", 6, 1, 0, 0, 0, 0, 0, 1, 2, 3, 2},
};

class Regression : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Clear_Retrievals();
    }
};

TEST_F(Regression, EveryCaseGivesTheValueOfItsFormula) {
    const Sensors sensors;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Retrieval r(c);
        TAutoTrans owner(true);
        ASSERT_EQ(owner.Load_Retrieval_ASCII(c.slot, Write_Retrieval("X/CASE.RET", r.Text())),
                  Retrieval_Load::Loaded)
            << owner.LastRefusal.Reason;
        Set_Sensors(owner, sensors);
        const bool column = c.slot <= 2 || c.slot == 7;
        // A scan needs a value for each frequency at each angle, the other cases one per
        // frequency.
        const std::vector<float> ch = Channels(r.Scan() ? c.nF * c.nA : c.nF);
        const int outputs = column ? c.nA : c.nL;
        // A column product is evaluated once per angle and gives one value; a profile is evaluated
        // once and gives all its levels.
        for (int i = 0; i < (column ? c.nA : 1); ++i) {
            // The marker value fills room beyond the output. A column product has nL = 0 and so
            // two elements: the result and one that must stay -777.
            std::vector<float> out(static_cast<std::size_t>(c.nL) + 2, -777.0f);
            if (c.type == 0)
                owner.Linear_Regression(c.slot, i, out.data(), ch.data());
            else
                owner.Quadratic_Regression(c.slot, i, out.data(), ch.data());
            for (int k = 0; k < (column ? 1 : outputs); ++k) {
                const auto [value, size] = r.Row(column ? i : k, sensors, ch);
                // The tolerance follows the sum of magnitudes rather than the value, so terms that
                // cancel don't make it too tight for float arithmetic. The added 1e-6 keeps it
                // above zero for tiny sums.
                EXPECT_NEAR(out[k], value, 3e-6 * size + 1e-6) << "row " << (column ? i : k);
            }
            // Elements beyond the output keep their values.
            EXPECT_EQ(out[column ? 1 : outputs], -777.0f);
        }
    }
}

TEST_F(Regression, TheThreeOwnersEvaluateTheirOwnSetWithTheirOwnInputs) {
    const Case c = kCases[5];  // every sensor term, with the season
    const Retrieval r(c);
    const std::string path = Write_Retrieval("IWV/IWV_ALL.RET", r.Text());
    const Sensors s;
    const std::vector<float> ch = Channels(c.nF);
    // Row 1 is the second of the two angles, matching the index 1 passed to both owners below.
    const double expected = r.Row(1, s, ch).first;

    // The set is loaded through MeasDef but evaluated through TransTBtoAD, which gets only the
    // sensor inputs directly.
    ASSERT_EQ(MeasDef->fill_retrieval_arrays(PS_IWV, path), Retrieval_Load::Loaded);
    Set_Sensors(*TransTBtoAD, s);
    float ui = 0;
    TransTBtoAD->Quadratic_Regression(PS_IWV, 1, &ui, ch.data());
    EXPECT_TRUE(Near(ui, expected, 1e-5)) << ui << " " << expected;

    // The online owner takes infrared channel 2 and the master's sample time from RAD.
    TLevel2Process level2(true, 1);
    ASSERT_EQ(level2.Load_Retrieval_ASCII(PS_IWV, path), Retrieval_Load::Loaded);
    Set_Sensors(level2, s);
    // Set_Sensors has just stored the right values here, so these two are spoilt afterwards. The
    // result can then match only if the values come from RAD.
    level2.SensorIRT2 = 99;
    level2.SensorTime = 0;
    RAD.IRT_Temperature[1] = s.IRT2;
    RAD.Sample_Time[0] = s.Time;
    float online = 0;
    level2.Quadratic_Regression(PS_IWV, 1, &online, ch.data());
    // Exact equality: the same coefficients and inputs must give the same float in both owners.
    EXPECT_EQ(online, ui);
    // RAD is shared by the whole program, so the values set here are zeroed for the tests that
    // follow.
    RAD.IRT_Temperature[1] = 0;
    RAD.Sample_Time[0] = 0;
}

TEST_F(Regression, TheSeasonalTermsFollowTheDayOfTheYear) {
    // Years count from 2000, so 4 is 2004 and -1 is 1999.
    const struct {
        int year, month, day;
        float cos, sin;
    } cases[] = {
        {1, 1, 1, 0.9998518f, 0.017213358f},  // day 1 of a common year
        {1, 12, 31, 1.0f, 1.7484555e-07f},    // day 365 of 365
        {4, 12, 31, 1.0f, 1.7484555e-07f},    // day 366 of a leap year
        {4, 3, 1, static_cast<float>(std::cos(61 * 2 * kPi / 366)),
         static_cast<float>(std::sin(61 * 2 * kPi / 366))},
        {5, 3, 1, static_cast<float>(std::cos(60 * 2 * kPi / 365)),
         static_cast<float>(std::sin(60 * 2 * kPi / 365))},
        // Before 2001: 2000 is a leap year, 1999 is not.
        {0, 12, 31, 1.0f, 1.7484555e-07f},
        {0, 3, 1, static_cast<float>(std::cos(61 * 2 * kPi / 366)),
         static_cast<float>(std::sin(61 * 2 * kPi / 366))},
        {-1, 3, 1, static_cast<float>(std::cos(60 * 2 * kPi / 365)),
         static_cast<float>(std::sin(60 * 2 * kPi / 365))},
    };
    // The last second of each day is used, so a day number that rounds up to the next day would
    // fail.
    for (const auto& c : cases) {
        float terms[2];
        Retrieval_Evaluator::Day_Of_Year_Terms(
            TForm1::DateTime_to_Sec2001(c.year, c.month, c.day, 23, 59, 59), terms);
        // The sine expected at the year's end, 1.7484555e-07, is smaller than the tolerance, so an
        // exact zero passes as well.
        EXPECT_NEAR(terms[0], c.cos, 2e-7) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_NEAR(terms[1], c.sin, 2e-7) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(Regression, AScanHumidityProfileTakesChannelFAtAngleAFromIndexFTimesAnglesPlusA) {
    // 3 channels at 4 angles; only the coefficient of channel 2 at angle 1 is set.
    Ret_Text t;
    // No sensor term is switched on, leaving the offset plus the channel terms.
    t.Line("RT=0")
        .List("FR=", {22.24f, 23.04f, 23.84f})
        .List("AG=", {90, 42, 30, 19.2f})
        .List("AL=", {0, 500});
    t.Section("OS=", {{10}, {20}});
    for (int f = 0; f < 3; ++f) t.Section("TL=", {{0, f == 2 ? 1.0f : 0, 0, 0}, {0, 0, 0, 0}});
    TAutoTrans owner(true);
    ASSERT_EQ(owner.Load_Retrieval_ASCII(PS_HPT, Write_Retrieval("HPROFILE/HPT_S.RET", t.Text())),
              Retrieval_Load::Loaded);
    const std::vector<float> ch = Channels(12);
    float out[2] = {};
    owner.Linear_Regression(PS_HPT, 7, out, ch.data());  // the angle index has no effect on profiles
    // Element 9 is 2 * 4 + 1, with the value 285.45. Grouping by angle instead would read 1 * 3 +
    // 2 = 5, which is 230.25. The second level has zero coefficients throughout and gives its
    // offset alone.
    EXPECT_EQ(out[0], 10 + ch[9]);
    EXPECT_EQ(out[1], 20);
}

TEST_F(Regression, CombinationsWithoutAComputingPathLeaveTheOutputUntouched) {
    const Retrieval tpt(kCases[7]), tpb(kCases[9]);
    TAutoTrans owner(true);
    ASSERT_EQ(owner.Load_Retrieval_ASCII(PS_TPT, Write_Retrieval("A/TPT.RET", tpt.Text())),
              Retrieval_Load::Loaded);
    ASSERT_EQ(owner.Load_Retrieval_ASCII(PS_TPB, Write_Retrieval("A/TPB.RET", tpb.Text())),
              Retrieval_Load::Loaded);
    // Twelve values cover the 6 frequencies at 2 angles that the altered temperature profile below
    // claims.
    const std::vector<float> ch = Channels(12);
    // True if the call wrote nothing: all 8 elements, more than either profile has levels, must
    // still be -5.
    const auto untouched = [&](int slot) {
        std::vector<float> out(8, -5.0f);
        owner.Linear_Regression(slot, 0, out.data(), ch.data());
        return out == std::vector<float>(8, -5.0f);
    };
    // The angle count is changed in the loaded set, after a file with a valid count has been
    // accepted.
    owner.RetrievalSet->NAng[PS_TPT] = 2;  // a temperature profile with several angles
    EXPECT_TRUE(untouched(PS_TPT));
    owner.RetrievalSet->NAng[PS_TPB] = 1;  // a boundary-layer profile with one angle
    EXPECT_TRUE(untouched(PS_TPB));
    // These two slots have had nothing loaded into this owner.
    EXPECT_TRUE(untouched(PS_SPC));
    EXPECT_TRUE(untouched(PS_RHA));
}

}  // namespace
