// The regression cases of the retrieval tests: retrievals with and without each sensor term and
// the seasonal terms, their texts, and the values their formulas give.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/SampleTime.h"
#include "retrieval/RetrievalFixtures.h"

namespace regression {

using namespace fixtures;

constexpr double kPi = 3.14159265358979323846;

// One set of readings for all cases. Row() converts P by a factor of 100 and the infrared
// temperatures by adding 273.15, so the values here stay in the units the owner's sensor fields
// take.
struct Sensors {
    float T = 283.4f, RH = 63.5f, P = 1001.3f, IRT1 = -12.5f, IRT2 = -30.25f;
    // 1 March 2012, a leap year: day 61.
    std::int32_t Time = DateTime_to_Sec2001(12, 3, 1, 12, 0, 0);
    // Day 61 of 366 is one sixth of the year, an angle of 60 degrees, so the cosine is 0.5 and the
    // sine 0.866. The 61 and 366 here and in Sin() must change together with Time.
    double Cos() const { return std::cos(61 * 2 * kPi / 366); }
    double Sin() const { return std::sin(61 * 2 * kPi / 366); }
};

// kCases fills this struct by position, so a new field belongs at the end with a default, as
// byAngle has.
struct Case {
    const char* name;
    // By the names in kCases: 0 LWP, 1 IWV, 2 ATN, 3 HPT, 4 TPT, 5 TPB, 6 RHP and 7 LWM.
    int slot;
    int type;  // 0 linear, 1 quadratic
    bool TS, HS, PS, I1, I2, DY;
    int nF, nA, nL;
    bool byAngle = false;  // "NV=1" layout of the scan sections
};

// A retrieval of a case with its coefficients, and its value computed from the formulas.
struct Retrieval {
    Case c;
    Rows os, sl, sq, tl, tq;         // rows: angles (column) or levels (profiles)
    std::vector<Rows> scanL, scanQ;  // [f] rows = levels, values = angles

    // Column products have one row per angle, profiles one per level. All tables are filled
    // whatever the case uses; Text() and Row() pick those that apply, so both work from the same
    // numbers.
    explicit Retrieval(const Case& k) : c(k) {
        const bool column = k.slot <= 2 || k.slot == 7;
        const int rows = column ? k.nA : k.nL, terms = Terms();
        os = Coefficients(rows, 1, 1.5f, 0.3f);
        sl = Coefficients(rows, terms, 0.02f, 0.001f);
        sq = Coefficients(rows, terms, 2e-6f, 1e-7f);
        tl = Coefficients(rows, k.nF, 0.4f, 0.05f);
        tq = Coefficients(rows, k.nF, 2e-4f, 1e-5f);
        for (int f = 0; f < k.nF; ++f) {
            scanL.push_back(Coefficients(k.nL, k.nA, 0.1f * (f + 1), 0.01f));
            scanQ.push_back(Coefficients(k.nL, k.nA, 1e-4f * (f + 1), 1e-5f));
        }
    }

    // The season counts twice, for its cosine and its sine. With every switch on there are 5 + 2 =
    // 7 terms.
    int Terms() const { return c.TS + c.HS + c.PS + c.I1 + c.I2 + 2 * c.DY; }
    // Slot 5 is a scan whatever its angle count, slots 3 and 6 only with more than one angle. The
    // remaining slots use the plain tl and tq tables.
    bool Scan() const { return c.slot == 5 || ((c.slot == 3 || c.slot == 6) && c.nA > 1); }

    std::string Text() const {
        Ret_Text t;
        t.Line("6795005     # Retrieval File ID-Code").Line(Sprintf("RT=%d", c.type));
        t.Line(Sprintf("TS=%d", c.TS)).Line(Sprintf("HS=%d", c.HS)).Line(Sprintf("PS=%d", c.PS));
        t.Line(Sprintf("I1=%d", c.I1)).Line(Sprintf("I2=%d", c.I2)).Line(c.DY ? "DY=1" : "DY=0");
        if (c.byAngle) t.Line("NV=1");
        std::vector<float> f, a, l;
        for (int i = 0; i < c.nF; ++i) f.push_back(22.24f + i);
        // Angles descend from 90 in steps of 15, so four angles are 90, 75, 60 and 45.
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
        // Writes a scan table in one of two layouts. By default there is one section per channel,
        // with levels as rows and angles as columns; by angle there is one section per angle, with
        // channels as columns. Three channels, four angles and three levels give three sections of
        // 3 x 4 or four of 3 x 3.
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
        // The order of these entries must be the column order of SL= and SQ=: temperature,
        // humidity, pressure, the two infrared channels, cosine, sine.
        std::vector<std::pair<double, double>> x;  // value, square
        if (c.TS) x.push_back({s.T, double(s.T) * s.T});
        if (c.HS) x.push_back({s.RH, double(s.RH) * s.RH});
        if (c.PS) x.push_back({s.P * 100.0, double(s.P) * s.P * 1e4});
        if (c.I1) x.push_back({s.IRT1 + 273.15, (s.IRT1 + 273.15) * (s.IRT1 + 273.15)});
        if (c.I2) x.push_back({s.IRT2 + 273.15, (s.IRT2 + 273.15) * (s.IRT2 + 273.15)});
        if (c.DY) {
            x.push_back({s.Cos(), s.Cos() * s.Cos()});
            x.push_back({s.Sin(), s.Sin() * s.Sin()});
        }
        const bool q = c.type == 1;
        // Terms of opposite sign can cancel in v, while the float rounding error follows the size
        // of the single terms. That is why the tolerance is built on size and not on the value.
        double v = os[r][0], size = std::fabs(v);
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
                // The angles of one channel lie side by side: with three angles, channel 1 at
                // angle 2 is element 1 x 3 + 2 = 5.
                const double t = ch[f * c.nA + a];
                add(t * scanL[f][r][a] + (q ? t * t * scanQ[f][r][a] : 0));
            }
        return {v, size};
    }
};

// The values 150, 167.05, 183.6 and so on are unevenly spaced and differ from each other over the
// counts used here, so an exchanged channel changes the result.
inline std::vector<float> Channels(int n) {
    std::vector<float> ch;
    for (int i = 0; i < n; ++i) ch.push_back(150.0f + 17.3f * i - 0.25f * i * i);
    return ch;
}

// Works with any owner that has these six members. The time belongs to them, because the seasonal
// terms are derived from it.
template <class Owner>
void Set_Sensors(Owner& o, const Sensors& s) {
    o.SensorT = s.T;
    o.SensorRH = s.RH;
    o.SensorP = s.P;
    o.SensorIRT1 = s.IRT1;
    o.SensorIRT2 = s.IRT2;
    o.SensorTime = s.Time;
}

// The numbers after the name are slot, type, the six switches TS, HS, PS, I1, I2 and DY, then the
// counts of frequencies, angles and levels. RegressionTest.cpp picks entries 7 and 9 by index, so
// new cases go at the end.
inline const Case kCases[] = {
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

}  // namespace regression
