// The definition window's scan types (constant angles, general scan, satellite and astronomical
// tracking) with the controls each one makes usable, and the right ascension and declination
// entered in decimal degrees or in hours (degrees), minutes and seconds.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/TextFormat.h"
#include "diagnostics/TSatTrekDetails.h"
#include "measdef/TMeasDef.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

#define DEG "\xC2\xB0"

void TMeasDef::enable_Scan_Controls(int mode) {
    using L = std::initializer_list<plat::Control*>;
    const L groups[4] = {L{&Label42, &Label4, &Label63, &EditConstAng, &ConstAziAng, &ConstIRRAng},
                         L{&AddScanBut,     &EditScanBut,       &InsScanBut,      &DelScanBut,
                           &AddFrameBut,    &InsFrameBut,       &EditFrameBut,    &DelFrameBut,
                           &ScanLB,         &FrameLB,           &StartScanLB,     &StopScanLB,
                           &SamplesAtAngle, &NoiseSourceEnable, &ScanStartAng,    &ScanStopAng,
                           &ScanDelAng,     &ScanStartAng2,     &ScanStopAng2,    &ScanDelAng2,
                           &Repetitions,    &RepTrig,           &RepTrigPeriod,   &Scan3D,
                           &Multi90,        &Label36,           &Label49,         &Label2,
                           &Label55,        &Label56,           &Label41,         &Label45,
                           &Label47,        &ElevStepResLb,     &Label57,         &Label58,
                           &Label18,        &Label19,           &Label22,         &Label67,
                           &Label52,        &Label53,           &FrameRepCountLb, &Label34},
                         L{&DefTrackingDetails},
                         L{&ScanObject,     &AstroRA,     &RAh,        &RAm,         &RAs,
                           &DECd,           &DECm,        &DECs,       &AstroDecl,   &LowElevStartAng,
                           &LowElevStopAng, &StartByElev, &StopByElev, &TrackCalInt, &OnOffOffset,
                           &OnOffSwitching, &Label1,      &Label39,    &Label40,     &Label68,
                           &Label71,        &Label72,     &Label73}};
    for (int g = 0; g < 4; ++g)
        for (plat::Control* c : groups[g]) c->SetEnabled(g == mode);
}

void TMeasDef::ConstAngExecute() {
    enable_Scan_Controls(0);
}

// Scans and tracking run for a limited time without a file-name interval.
void TMeasDef::Force_Limited_Termination() {
    if (!TermLimit.Checked()) TermLimit.SetChecked(true);
    TerminationLimitedExecute();
}

void TMeasDef::GeneralScanExecute() {
    enable_Scan_Controls(1);
    Force_Limited_Termination();
}

void TMeasDef::SatTrackingExecute() {
    if (LWPCB.Checked() && IWVCB.Checked() && AttenCB.Checked()) {
        enable_Scan_Controls(2);
    } else if (OKMess && Form1) {
        OKMess->PMess(Form1->TextTable[473]);
    }
}

void TMeasDef::AstroTrackingExecute() {
    enable_Scan_Controls(3);
    Force_Limited_Termination();
}

void TMeasDef::DefTrackingDetailsClick() {
    if (SatTrekDetails) SatTrekDetails->ShowForm();
}

// ---- Right ascension and declination

namespace {

std::string Seconds_Text(double s) {
    return Sprintf("%-.1f\"", s);
}

// Splits a non-negative angle (in hours or degrees) into whole units, whole minutes and seconds,
// counted in tenths of a second so that 100 degrees gives exactly 6 hours and 40 minutes and the
// seconds never read 60.0.
void Split(double v, int& whole, int& minutes, double& seconds) {
    const long long tenths = std::llround(v * 36000.0);
    whole = static_cast<int>(tenths / 36000);
    minutes = static_cast<int>(tenths % 36000 / 600);
    seconds = static_cast<double>(tenths % 600) / 10.0;
}

}  // namespace

void TMeasDef::check_RA() {
    const double r = std::clamp(static_cast<double>(get_Edit_Float(AstroRA)), 0.0, 359.99);
    AstroRA.SetText(Sprintf("%-.2f" DEG, r));
    int h, m;
    double s;
    Split(r / 15.0, h, m, s);
    RAh.SetText(Sprintf("%dh", h));
    RAm.SetText(Sprintf("%d'", m));
    RAs.SetText(Seconds_Text(s));
}

void TMeasDef::check_Decl() {
    const double d = std::clamp(static_cast<double>(get_Edit_Float(AstroDecl)), -90.0, 90.0);
    AstroDecl.SetText(Sprintf("%-.2f" DEG, d));
    int deg, m;
    double s;
    Split(std::fabs(d), deg, m, s);
    // Between -1 and 0 degrees the degree field alone cannot carry the sign: it shows "-0".
    DECd.SetText(d < 0 ? Sprintf("-%d" DEG, deg) : Sprintf("%d" DEG, deg));
    DECm.SetText(Sprintf("%d'", m));
    DECs.SetText(Seconds_Text(s));
}

namespace {

// The decimal value from the three fields, one of them just clamped.
double RA_From(int h, int m, double s) {
    return (h + m / 60.0 + s / 3600.0) * 15.0;
}

}  // namespace

void TMeasDef::check_RA_Hours() {
    const int h = std::clamp(get_Edit_Int(RAh), 0, 23);
    RAh.SetText(Sprintf("%dh", h));
    AstroRA.SetText(
        Sprintf("%-.2f" DEG, RA_From(h, get_Edit_Int(RAm), static_cast<double>(get_Edit_Float(RAs)))));
}

void TMeasDef::check_RA_Minutes() {
    const int m = std::clamp(get_Edit_Int(RAm), 0, 59);
    RAm.SetText(Sprintf("%d'", m));
    AstroRA.SetText(
        Sprintf("%-.2f" DEG, RA_From(get_Edit_Int(RAh), m, static_cast<double>(get_Edit_Float(RAs)))));
}

void TMeasDef::check_RA_Seconds() {
    const double s = std::clamp(static_cast<double>(get_Edit_Float(RAs)), 0.0, 59.99);
    RAs.SetText(Seconds_Text(s));
    AstroRA.SetText(Sprintf("%-.2f" DEG, RA_From(get_Edit_Int(RAh), get_Edit_Int(RAm), s)));
}

namespace {

// The sign sits in the degree field, also as "-0".
bool Negative_Degrees(const std::string& text) {
    const std::size_t p = text.find_first_not_of(" \t");
    return p != std::string::npos && text[p] == '-';
}

std::string Decl_Text(bool negative, int d, int m, double s) {
    return Sprintf("%-.2f" DEG, (negative ? -1.0 : 1.0) * (std::abs(d) + m / 60.0 + s / 3600.0));
}

}  // namespace

void TMeasDef::check_Decl_Degrees() {
    const int d = std::clamp(get_Edit_Int(DECd), -90, 90);
    const bool negative = Negative_Degrees(DECd.Text());
    DECd.SetText(negative && d == 0 ? std::string("-0" DEG) : Sprintf("%d" DEG, d));
    AstroDecl.SetText(Decl_Text(negative, d, get_Edit_Int(DECm), static_cast<double>(get_Edit_Float(DECs))));
}

void TMeasDef::check_Decl_Minutes() {
    const int m = std::clamp(get_Edit_Int(DECm), 0, 59);
    DECm.SetText(Sprintf("%d'", m));
    AstroDecl.SetText(Decl_Text(Negative_Degrees(DECd.Text()), get_Edit_Int(DECd), m,
                                static_cast<double>(get_Edit_Float(DECs))));
}

void TMeasDef::check_Decl_Seconds() {
    const double s = std::clamp(static_cast<double>(get_Edit_Float(DECs)), 0.0, 59.99);
    DECs.SetText(Seconds_Text(s));
    AstroDecl.SetText(Decl_Text(Negative_Degrees(DECd.Text()), get_Edit_Int(DECd), get_Edit_Int(DECm), s));
}
