// Moist thermodynamics of the temperature-profile object: saturation vapour pressure and its
// inverse, interpolation in height, the pseudo-potential temperature and the six convective
// indices with the lifting condensation level and the level of free convection.
//
// Intermediate values are kept as 32-bit floats where the stored products were made that way,
// and evaluated in double in between. A floating-point fault (a division by zero, an overflow, an
// invalid operation) shows up as a value that is not finite: the routine then reports it with its
// message and answers with its fallback value. Before every logarithm and power the routine writes
// its place into the instrument's location codes, so the last code tells where a fault happened.
#include <cmath>
#include <cstdio>

#include "base/TextTable.h"
#include "link/InstrumentState.h"
#include "products/profiles/TPCWindow.h"
#include "retrieval/ThreadRetrievals.h"

namespace {

constexpr float Kappa = 0.2861416f;
// Pressure falls to a tenth every 18400 m in this fixed-scale atmosphere, so 500 hPa over a 1000
// hPa surface lies at 18400 * log10(2) = 5539 m. Pressure_At and Height_At are inverses only while
// both use this one scale.
constexpr double Barometric_Scale = 18400.0;
// The texts of the fault messages in the main window's text table.
constexpr int Es_Fault_Text = 403, Dewpoint_Fault_Text = 404, Interpolation_Fault_Text = 402,
              Stability_Fault_Text = 405;

void Mark_Log(int place) {
    Current_Instrument_State().MathLocation = place;
}

void Mark_Pow(int place) {
    Current_Instrument_State().PowLocation = place;
}

void Report_Fault(int text) {
    Post_Message(Program_Text(text));
}

// A routine's value, or its fallback after a fault (reported).
float Checked(double value, int faultText, float fallback) {
    if (std::isfinite(value)) return static_cast<float>(value);
    Report_Fault(faultText);
    return fallback;
}

double Pressure_At(double psfc, double h) {
    return psfc / std::pow(10.0, h / Barometric_Scale);
}

double Height_At(double psfc, double p) {
    return Barometric_Scale * std::log10(psfc / p);
}

struct Magnus {
    float a, b;
};
constexpr Magnus Over_Water{17.27f, 35.85f};
constexpr Magnus Over_Ice{17.5f, 32.46f};

Magnus Constants_For(double T) {
    // Exactly 273.15 K counts as ice. The inverse in T_of_Es picks its constants here too, so both
    // directions switch at the same temperature.
    return T > 273.15 ? Over_Water : Over_Ice;
}

float Magnus_Es(float T) {
    // Keeps the denominator T - b positive for both constant sets (b is at most 35.85). The
    // negated comparison also catches a T that is not a number, which therefore gives 0 and not
    // the fault fallback of Es_of_T.
    if (!(T > 36.0f)) return 0;
    const Magnus m = Constants_For(T);
    float x = static_cast<float>((T - 273.16) * m.a / (T - m.b));
    // Bounds the exponent so exp stays within float range. For ordinary air the limit is far off:
    // 283.15 K gives x = 0.698 and about 12.3 hPa.
    x = std::fmax(-45.0f, std::fmin(45.0f, x));
    return static_cast<float>(6.11 * std::exp(x));
}

// Mass of vapour per mass of dry air; e and p must share one unit, and p must differ from e. With
// e = 12.27 and p = 1000 the result is 0.0077.
double Mixing_Ratio(double e, double p) {
    return 0.622 * e / (p - e);
}

// Temperature change per hPa of a saturated parcel at (Tp, p).
double Moist_Lapse_At(TPCWindow& w, double Tp, double p) {
    const double e = w.Es_of_T(static_cast<float>(Tp));
    const double r = Mixing_Ratio(e, p);
    const double c = (1.0 + 0.84 * r) * 1004.67;
    // Positive for a parcel that cools as the pressure falls, so callers subtract it times the
    // pressure drop. With r = 0 it reduces to the dry rate: 287 * 280 / 1004.67 / 1000 = 0.080 K
    // per hPa at 280 K and 1000 hPa. Vapour raises the numerator by the heat released and the
    // denominator by the MoistFactor term.
    return (287.0 * Tp + 2.5e6 * r) / (w.MoistFactor * r / Tp / Tp + c) / p;
}

// The stability computation: one call's state, so the steps read as the recipe does.
class Stability_Run {
  public:
    // Keeps references and bare pointers to the caller's object, record and arrays, so a run must
    // not outlive the call that made it. Input_Accepted has to pass before Run, whose steps index
    // the arrays without further tests.
    Stability_Run(TPCWindow& w, Stability_Indices& r, float psfc, std::int32_t nT, const std::int32_t* hT,
                  const float* T, std::int32_t nD, const std::int32_t* hD, const float* Td,
                  std::int32_t target)
        : w_(w), r_(r), psfc_(psfc), nT_(nT), hT_(hT), T_(T), nD_(nD), hD_(hD), Td_(Td), target_(target) {}

    bool Input_Accepted() const {
        // A surface pressure of at least 850 hPa puts the 850 hPa level at or above the ground,
        // where the indices need it. The negated form also refuses a value that is not a number.
        if (!(psfc_ >= 850.0f && psfc_ < 1300.0f)) return false;
        return Profile_Accepted(nT_, hT_, T_, 150.0f) && Profile_Accepted(nD_, hD_, Td_, 99.0f);
    }

    // False after a floating-point fault.
    bool Run() {
        // The order of the steps matters: Level_Values supplies the temperatures the indices
        // share, and Surface_Parcel sets the condensation level that Lifted_Index and CAPE_And_LFC
        // start from. When a later step returns false, KI and TTI are already in the record and
        // the index texts still show their former values.
        Prepare_Texts();
        Level_Values();
        // Two of the five temperatures are subtracted, which leaves one Kelvin offset; 273.17
        // removes it. With T850 285, T500 258, Td850 280, T700 273 and Td700 268 the result is 307
        // - 5 - 273.17 = 28.83. In TTI the offsets cancel, and the same values give 565 - 516 =
        // 49.
        r_.KI = static_cast<float>((T850_ - T500_ + Td850_) - (T700_ - Td700_) - 273.17);
        r_.TTI = static_cast<float>((T850_ + Td850_) - 2.0 * T500_);
        if (!Surface_Parcel()) return false;
        Lifted_Index();
        Showalter_Index();
        CAPE_And_LFC();
        KO_Index();
        if (!Finite_Record()) return false;
        Write_Index_Texts();
        return true;
    }

  private:
    static bool Profile_Accepted(std::int32_t n, const std::int32_t* h, const float* v, float lowest) {
        if (n < 4 || n > 100) return false;
        for (std::int32_t i = 0; i < n; ++i) {
            if (h[i] < 0 || h[i] > 15000) return false;
            // Strictly rising heights keep the interpolation step in get_Value_at_Altitude from
            // being zero.
            if (i > 0 && h[i] <= h[i - 1]) return false;
            if (!(v[i] >= lowest && v[i] <= 350.0f)) return false;
        }
        return true;
    }

    // A target other than 1 or 2 computes the indices without touching any texts. The condensation
    // and free-convection values kept in w_ are written for every target.
    Stability_Texts* Texts() { return target_ == 1 || target_ == 2 ? &w_.StabilityTexts[target_] : nullptr; }

    void Prepare_Texts() {
        Stability_Texts* t = Texts();
        if (!t) return;
        if (target_ == 1) t->TppEnabled = true;
        t->LCL.clear();
        t->LFC.clear();
        if (target_ == 2) {
            t->LCL2.clear();
            t->LFC2.clear();
        }
    }

    void Level_Values() {
        // Each pressure is turned into a height and looked up in the profile; the dew points go
        // through the same routine with their own heights. A level above the top of a profile
        // takes the topmost value.
        T500_ = TPCWindow::get_Temp_at_Pressure(psfc_, 500.0f, nT_, hT_, T_);
        T700_ = TPCWindow::get_Temp_at_Pressure(psfc_, 700.0f, nT_, hT_, T_);
        T850_ = TPCWindow::get_Temp_at_Pressure(psfc_, 850.0f, nT_, hT_, T_);
        Td700_ = TPCWindow::get_Temp_at_Pressure(psfc_, 700.0f, nD_, hD_, Td_);
        Td850_ = TPCWindow::get_Temp_at_Pressure(psfc_, 850.0f, nD_, hD_, Td_);
        Tsfc_ = T_[0];
    }

    double P(double h) {
        // The counter goes up before each use, so successive powers of a run leave different
        // codes, the first being 2. How many are used depends on how many layers are searched.
        Mark_Pow(++pow_);
        return Pressure_At(psfc_, h);
    }

    // X of the parcel's saturation temperature S(p) = 5423 / (X - ln p) for mixing ratio w.
    double Saturation_X(double w) {
        // Stands in for the infinite X of air without vapour. At 1000 hPa it gives a saturation
        // temperature of 5423 / (1000 - 6.9) = 5.5 K, which no accepted parcel cools to, so
        // Crossing finds nothing.
        if (w <= 0) return 1000.0;
        Mark_Log(65);
        // From e = w * p / (0.622 + w) and a vapour pressure of EsFactor * exp(-5423 / T): solving
        // for T leaves this pressure-free part in X and the pressure in the ln p of Saturation_T.
        return std::log((0.622 + w) * w_.EsFactor / w);
    }

    static double Saturation_T(double X, double p) { return 5423.0 / (X - std::log(p)); }

    // Temperature change per hPa of a saturated parcel at (Tp, p).
    double Moist_Lapse(double Tp, double p) { return Moist_Lapse_At(w_, Tp, p); }

    double Moist_Ascent_To_500(double p0, double T0) {
        double Tp = T0 > 0 ? T0 : 250.0;
        // The odd remainder is walked first and then n whole steps of 10 hPa, so the ascent ends
        // at 500 hPa. From 873 hPa, n is 37 and the first step 3 hPa: 3 + 370 = 373. Callers pass
        // a p0 above 500. Each step uses the lapse rate at its lower end.
        const int n = static_cast<int>((p0 - 500.0) * 0.1);
        double p = p0;
        double dp = (p0 - 500.0) - 10.0 * n;
        for (int step = 0; step <= n; ++step) {
            Tp -= dp * Moist_Lapse(Tp, p);
            p -= dp;
            dp = 10.0;
        }
        return Tp;
    }

    // The first dew-point level at or above 100 m, or -1.
    std::int32_t Near_Surface_Level() const {
        for (std::int32_t i = 0; i < nD_; ++i)
            if (hD_[i] >= 100) return i;
        return -1;
    }

    // Where the dry adiabat of a parcel crosses its saturation curve between layer ends
    // (hLow, pLow) and (hHigh, pHigh): height of the crossing, or a negative value when this
    // layer holds none.
    struct Layer_End {
        double h, p;
    };
    template <class Dry>
    double Crossing(Layer_End low, Layer_End high, double X, Dry dry) {
        const double D1 = dry(low.p), D2 = dry(high.p);
        const double S1 = Saturation_T(X, low.p), S2 = Saturation_T(X, high.p);
        // The parcel must be unsaturated at the lower end and past saturation at the upper end.
        // This also keeps the divisor below from being zero, since D - S changes sign across the
        // layer.
        if (!(D1 >= S1 && D2 < S2)) return -1.0;
        // Linear zero of D - S. With D1 = 290, S1 = 285, D2 = 281, S2 = 284 between 1000 m and
        // 1200 m, the height is 1000 + (-5) * 200 / (-8) = 1125 m.
        return low.h + (S1 - D1) * (high.h - low.h) / (D2 - D1 - S2 + S1);
    }

    // The parcel takes its moisture from the first dew-point level at or above 100 m but its
    // temperature from the lowest temperature level, lifted from the surface pressure. Without
    // such a dew-point level it returns false and posts no message.
    bool Surface_Parcel() {
        const std::int32_t s = Near_Surface_Level();
        if (s < 0) return false;  // no level to start from: nothing to compute
        const double ps = P(hD_[s]);
        const double e = w_.Es_of_T(Td_[s]);
        const double X = Saturation_X(Mixing_Ratio(e, ps));
        // Stays at -1 when no crossing is found, even though the run then continues with a
        // condensation level at the surface. LCLPressure is left as it was in that case.
        w_.LCLTemperature = -1.0f;
        if (Stability_Texts* t = Texts()) {
            t->LCL.clear();
            if (target_ == 2) t->LCL2.clear();
        }
        const auto dry = [this](double p) {
            Mark_Pow(++pow_);
            return Tsfc_ / std::pow(psfc_ / p, static_cast<double>(Kappa));
        };
        hLCL_ = -1.0;
        for (std::int32_t i = s; i + 1 < nD_ && hLCL_ < 0; ++i)
            hLCL_ = Crossing({double(hD_[i]), P(hD_[i])}, {double(hD_[i + 1]), P(hD_[i + 1])}, X, dry);
        if (hLCL_ >= 0) {
            pLCL_ = P(hLCL_);
            TLCL_ = dry(pLCL_);
            w_.LCLTemperature =
                TPCWindow::get_Temp_at_Pressure(psfc_, static_cast<float>(pLCL_), nT_, hT_, T_);
            w_.LCLPressure = static_cast<float>(pLCL_);
            Write_Level_Texts(pLCL_, hLCL_, true);
        } else {
            // Saturated from the start, or dry through the whole profile: saturated at the surface.
            hLCL_ = 0;
            pLCL_ = psfc_;
            TLCL_ = Tsfc_;
        }
        return std::isfinite(hLCL_) && std::isfinite(TLCL_) ? true : Fault();
    }

    void Lifted_Index() {
        double Tp;
        // A parcel still unsaturated at 500 hPa cools along the dry adiabat the whole way;
        // otherwise it follows the moist ascent from the condensation level. A negative LI means
        // the parcel arrives warmer than the surrounding air.
        if (pLCL_ <= 500.0) {
            Mark_Pow(9);
            Tp = Tsfc_ / std::pow(psfc_ / 500.0, static_cast<double>(Kappa));
        } else {
            Tp = Moist_Ascent_To_500(pLCL_, TLCL_);
        }
        r_.LI = static_cast<float>(T500_ - Tp);
    }

    void Showalter_Index() {
        const double e = w_.Es_of_T(static_cast<float>(Td850_));
        const double X = Saturation_X(Mixing_Ratio(e, 850.0));
        Mark_Log(68);
        const double h850 = Barometric_Scale * std::log10(psfc_ * (1.0 / 850.0));
        std::int32_t k = 0;
        while (k < nD_ && P(hD_[k]) > 850.0) ++k;
        // Steps back to the last level below 850 hPa, whose layer contains the starting point.
        // With levels at 1000, 900 and 800 hPa the scan stops at 800 and returns to 900; the
        // search then replaces that lower end by 850 hPa itself, so no crossing beneath the start
        // is found.
        if (k > 0) --k;
        const auto dry = [this](double p) {
            Mark_Pow(++pow_);
            return T850_ / std::pow(850.0 / p, static_cast<double>(Kappa));
        };
        double hCross = -1.0;
        for (std::int32_t i = k; i + 1 < nD_ && hCross < 0; ++i) {
            const Layer_End low = i == k ? Layer_End{h850, 850.0} : Layer_End{double(hD_[i]), P(hD_[i])};
            hCross = Crossing(low, {double(hD_[i + 1]), P(hD_[i + 1])}, X, dry);
        }
        double Tp;
        const double pCross = hCross >= 0 ? P(hCross) : 0.0;
        if (hCross < 0 || pCross <= 500.0) {
            Mark_Pow(16);
            Tp = T850_ / std::pow(850.0 / 500.0, static_cast<double>(Kappa));
        } else {
            Mark_Log(71);
            // At the crossing the dry adiabat and the saturation curve meet, so the saturation
            // temperature there serves as the parcel's temperature for the moist ascent.
            Tp = Moist_Ascent_To_500(pCross, Saturation_T(X, pCross));
        }
        r_.SI = static_cast<float>(T500_ - Tp);
    }

    void CAPE_And_LFC() {
        r_.CAPE = 0;
        double Tp = TLCL_ > 0 ? TLCL_ : 270.0;
        // Starts negative so that a parcel already buoyant in its first layer gets its level of
        // free convection there.
        double previous = -100.0;
        bool found = false;
        w_.LFCTemperature = -1.0f;
        if (Stability_Texts* t = Texts()) {
            t->LFC.clear();
            if (target_ == 2) t->LFC2.clear();
        }
        const auto layer = [&](double h, double p, double Tv, bool aboveLCL) {
            if (!aboveLCL) return;
            const double pBelow = Pressure_At(psfc_, h - 100.0);
            // The parcel is cooled over the 100 m below h before it is compared, so layer must be
            // called with rising heights in steps of 100 m. With the condensation level at 1125 m
            // the first layer counted is the one ending at 1200 m.
            Tp -= (pBelow - p) * Moist_Lapse(Tp, p);
            // 981 is gravity times the 100 m layer, giving J/kg: a parcel 2 K warmer than air of
            // 270 K adds 2 * 981 / 270 = 7.3. Only positive layers enter the sum; negative ones
            // just update previous for the sign test.
            const double b = (Tp - Tv) * 981.0 / Tv;
            if (b > 0) r_.CAPE = static_cast<float>(r_.CAPE + b);
            if (!found && previous <= 0 && b >= 0) {
                found = true;
                w_.LFCTemperature =
                    TPCWindow::get_Temp_at_Pressure(psfc_, static_cast<float>(p), nT_, hT_, T_);
                w_.LFCPressure = static_cast<float>(p);
                Write_Level_Texts(p, h, false);
            }
            previous = b;
        };
        double lastEnv = 0, beforeLastEnv = 0;
        for (int h = 200; h <= 10100; h += 100) {
            const double p = Pressure_At(psfc_, h);
            double Tenv = w_.get_T(static_cast<float>(h), nT_, hT_, T_);
            if (!(Tenv > 0)) Tenv = 280.0;
            const double Tdenv = w_.get_T(static_cast<float>(h), nD_, hD_, Td_);
            const double e = w_.Es_of_T(static_cast<float>(Tdenv));
            // Virtual temperature of the surroundings: vapour makes air lighter, as if it were
            // warmer. A mixing ratio of 0.010 turns 290 K into 291.8 K.
            const double Tv = (1.0 + 0.61 * Mixing_Ratio(e, p)) * Tenv;
            layer(h, p, Tv, h >= hLCL_);
            beforeLastEnv = lastEnv;
            lastEnv = Tenv;
        }
        // The temperature change from 10000 m to 10100 m is carried on for ten more layers up to
        // 11100 m. The moisture term is left out there.
        const double dT = lastEnv - beforeLastEnv;
        double Tenv = lastEnv;
        for (int h = 10200; h <= 11100; h += 100) {
            Tenv += dT;
            layer(h, Pressure_At(psfc_, h), Tenv, true);
        }
    }

    void KO_Index() {
        const double Td500 = TPCWindow::get_Temp_at_Pressure(psfc_, 500.0f, nD_, hD_, Td_);
        const double Tpp500 = w_.Pseudo_Potential_Temperature(T500_, Td500, 500.0f);
        const double Tpp700 = w_.Pseudo_Potential_Temperature(T700_, Td700_, 700.0f);
        const double Tpp850 = w_.Pseudo_Potential_Temperature(T850_, Td850_, 850.0f);
        const std::int32_t s = Near_Surface_Level();
        // Relies on Surface_Parcel having returned true, which rules out an index of -1 here.
        const double ps = Pressure_At(psfc_, hD_[s]);
        const double Ts = TPCWindow::get_Value_at_Altitude(static_cast<float>(hD_[s]), nT_, hT_, T_);
        const double TppS = w_.Pseudo_Potential_Temperature(Ts, Td_[s], ps, 1004.7f);
        // Mean of the two upper levels minus mean of the two lower ones: 320 and 318 K above 322
        // and 324 K give -4. A negative value means the potentially warmer air lies below.
        r_.KOI = static_cast<float>(0.5 * (Tpp500 + Tpp700 - Tpp850 - TppS));
    }

    bool Finite_Record() {
        // Infinities and invalid values from earlier steps are caught here in the results, before
        // any index text is written.
        for (float v : {r_.LI, r_.SI, r_.KI, r_.TTI, r_.KOI, r_.CAPE})
            if (!std::isfinite(v)) return Fault();
        return true;
    }

    void Write_Level_Texts(double p, double h, bool lcl) {
        Stability_Texts* t = Texts();
        if (!t) return;
        char text[64];
        if (target_ == 1) {
            std::snprintf(text, sizeof text, "%5.0f hPa : %5.0f m", p, h);
            (lcl ? t->LCL : t->LFC) = text;
            return;
        }
        std::snprintf(text, sizeof text, "%5.0f hPa", p);
        (lcl ? t->LCL : t->LFC) = text;
        std::snprintf(text, sizeof text, "%5.0f m", h);
        (lcl ? t->LCL2 : t->LFC2) = text;
    }

    void Write_Index_Texts() {
        Stability_Texts* t = Texts();
        if (!t) return;
        const auto kelvin = [](float v) {
            char text[32];
            std::snprintf(text, sizeof text, "%5.1f K", v);
            return std::string(text);
        };
        t->TTI = kelvin(r_.TTI);
        t->KI = kelvin(r_.KI);
        t->KOI = kelvin(r_.KOI);
        t->LI = kelvin(r_.LI);
        t->SI = kelvin(r_.SI);
        char text[32];
        std::snprintf(text, sizeof text, "%4.0f J/kg", r_.CAPE);
        t->CAPE = text;
    }

    bool Fault() {
        Report_Fault(Stability_Fault_Text);
        return false;
    }

    TPCWindow& w_;
    Stability_Indices& r_;
    double psfc_;
    std::int32_t nT_;
    const std::int32_t* hT_;
    const float* T_;
    std::int32_t nD_;
    const std::int32_t* hD_;
    const float* Td_;
    std::int32_t target_;
    // Last power code used in this run; P and the dry adiabats advance it.
    int pow_ = 1;
    double T500_ = 0, T700_ = 0, T850_ = 0, Td700_ = 0, Td850_ = 0, Tsfc_ = 0;
    double hLCL_ = 0, pLCL_ = 0, TLCL_ = 0;
};

}  // namespace

float TPCWindow::Es_of_T(float T) {
    return Checked(Magnus_Es(T), Es_Fault_Text, 10.0f);
}

float TPCWindow::T_of_Es(float e) {
    if (!(e > 0)) return 10.0f;
    float T = 0;
    Magnus m = Over_Water;
    for (int pass = 0; pass < 3; ++pass) {
        // The right constants depend on the temperature sought, so the first pass assumes water
        // and the next two choose by the previous result.
        if (pass > 0) m = Constants_For(T);
        Mark_Log(62 + pass);
        const float y = static_cast<float>(std::log(e * (1.0 / 6.11)) / m.a);
        // Solves y = (T - 273.16) / (T - b) for T. For e = 12.27 hPa over water, y is 0.0404 and T
        // about 283.1 K, which undoes the example in Magnus_Es.
        T = static_cast<float>((273.16 - y * m.b) / (1.0 - y));
    }
    return Checked(T, Dewpoint_Fault_Text, 10.0f);
}

float TPCWindow::get_Value_at_Altitude(float z, std::int32_t n, const std::int32_t* heights,
                                       const float* values) {
    if (n <= 0) return 0;
    // A height that is not a number lies at no level: the lowest value, and no look past the end.
    if (n == 1 || std::isnan(z)) return values[0];
    // Outside the profile the end values are held; nothing is extrapolated. The heights must be in
    // rising order.
    if (heights[0] >= z) return values[0];
    if (heights[n - 1] <= z) return values[n - 1];
    std::int32_t i = 0;
    while (i < n - 1 && heights[i] < z) ++i;
    // z lies above heights[0] here, so the scan has moved at least once and this gives the level
    // beneath z. For heights 0, 100, 250 with values 290, 289, 287.5 and z = 175, it is level 1
    // and the result 289 - 1.5 * 75 / 150 = 288.25.
    if (i > 0) --i;
    // In double: the heights of a damaged profile may lie more than 2^31 m apart.
    const double step = static_cast<double>(heights[i + 1]) - heights[i];
    return static_cast<float>(values[i] + (static_cast<double>(z) - heights[i]) *
                                              static_cast<double>(values[i + 1] - values[i]) / step);
}

float TPCWindow::get_T(float h, std::int32_t n, const std::int32_t* heights, const float* values) {
    return Checked(get_Value_at_Altitude(h, n, heights, values), Interpolation_Fault_Text, 10.0f);
}

float TPCWindow::get_Temp_at_Pressure(float p0, float p, std::int32_t n, const std::int32_t* heights,
                                      const float* values) {
    // Keeps the logarithm's argument positive; the fallback of 100 is returned without a message.
    // A p above p0 gives a negative height and, with heights from the ground up, the lowest value.
    if (!(p > 0) || !(p0 > 0)) return 100.0f;
    return get_Value_at_Altitude(static_cast<float>(Height_At(p0, p)), n, heights, values);
}

float TPCWindow::Moist_Lapse_Rate(float T, float p) {
    return static_cast<float>(Moist_Lapse_At(*this, T, p));
}

float TPCWindow::Pseudo_Potential_Temperature(float T, float Td, float p, float specificHeat) {
    const double e = Es_of_T(Td);
    const double w = Mixing_Ratio(e, p);
    // Latent heat in J/kg, falling with temperature: 2.5008e6 at 273.16 K.
    const double L = (2500.8 - 2.372 * (T - 273.16)) * 1000.0;
    const double c = (1.0 + 0.84 * w) * specificHeat;
    const double x = std::fmax(-45.0, std::fmin(45.0, w * L / c / T));
    // Brings the air dry to 1000 hPa and then adds the heat of its condensed vapour through the
    // exponential. With no vapour, 270 K at 700 hPa becomes about 299 K.
    return static_cast<float>(T * std::pow(1000.0 / p, static_cast<double>(Kappa)) * std::exp(x));
}

bool TPCWindow::Calculate_Stability_Indices(Stability_Indices* result, float psfc, std::int32_t nT,
                                            const std::int32_t* heightsT, const float* T, std::int32_t nD,
                                            const std::int32_t* heightsD, const float* Td,
                                            std::int32_t target) {
    if (!result || !heightsT || !T || !heightsD || !Td) return false;
    Stability_Run run(*this, *result, psfc, nT, heightsT, T, nD, heightsD, Td, target);
    // Refused input returns here with the record, the texts and the stored levels unchanged, and
    // without a message.
    if (!run.Input_Accepted()) return false;
    return run.Run();
}
