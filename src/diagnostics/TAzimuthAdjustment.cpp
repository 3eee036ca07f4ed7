#include "diagnostics/TAzimuthAdjustment.h"

#include "link/Radiometer.h"
#include "shell/TForm1.h"

TAzimuthAdjustment* AzimuthAdjustment = nullptr;

TAzimuthAdjustment::TAzimuthAdjustment() {
    SetCaption("Azimuth Adjustment");
    SetClientSize(547, 491);

    GroupBox1.SetBounds(8, 8, 260, 352);
    const struct {
        plat::Label* caption;
        plat::Panel* value;
    } rows[] = {{&SolarLb, &SolarPos},        {&MoonLb, &MoonPos},     {&MercuryLb, &MercuryPos},
                {&VenusLb, &VenusPos},        {&MarsLb, &MarsPos},     {&JupiterLb, &JupiterPos},
                {&SaturnLb, &SaturnPos},      {&UranusLb, &UranusPos}, {&NeptuneLb, &NeptunePos},
                {&FixedStarLb, &FixedStarPos}};
    int top = 20;
    for (const auto& r : rows) {
        r.caption->SetBounds(8, top + 3, 70, 17);
        r.value->SetBounds(80, top, 130, 22);
        r.value->SetBevel(false);
        top += 24;
    }
    AstroRA.SetBounds(80, top, 62, 21);
    AstroDecl.SetBounds(148, top, 62, 21);
    CCWLb1.SetBounds(8, top + 28, 240, 17);
    CCWLb2.SetBounds(8, top + 46, 240, 17);
    CCWLb3.SetBounds(8, top + 64, 240, 17);

    DateLb.SetBounds(280, 16, 70, 17);
    Date.SetBounds(352, 12, 110, 22);
    TimeLb.SetBounds(280, 42, 70, 17);
    Time.SetBounds(352, 38, 110, 22);
    ElevLb.SetBounds(280, 76, 70, 17);
    Elev.SetBounds(352, 72, 110, 22);
    AziLb.SetBounds(280, 102, 70, 17);
    Azi.SetBounds(352, 98, 110, 22);
    RecLb.SetAlignment(plat::Alignment::Right);
    RecLb.SetBounds(280, 132, 70, 17);
    Rec.SetBounds(352, 128, 110, 22);
    for (plat::Panel* p : {&Date, &Time, &Elev, &Azi}) p->SetBevel(false);

    SunPos.OnTimer = [this] { SunPosTimer(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
}

// The utility thread computes and shows all positions, then starts the timer.
void TAzimuthAdjustment::FormShow() {
    if (Form1) {
        TForm1& f = *Form1;
        Held.Hold({&f.SerConf, &f.Connect, &f.CutConnection, &f.DataTrans, &f.AbsolutCal, &f.AdjustAzimuth,
                   &f.SendCFG, &f.LaunchMeasurement, &f.StopMeasurement, &f.ContinueMeasurement,
                   &f.EndMeasurement, &f.ManualControl});
    }
    RAD.Post_Utility_Command(3, Selected_MS);
}

void TAzimuthAdjustment::FormClose() {
    SunPos.SetEnabled(false);
    Held.Release();
}

// Always the master's utility thread; a code still waiting is not queued twice.
void TAzimuthAdjustment::SunPosTimer() {
    RAD.Post_Utility_Command(3, 0);
}
