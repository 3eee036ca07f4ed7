// What the position watcher shows: its indicator on the main window, each axis position on the
// main window, the diagnostics window and the azimuth adjustment window, and the diagnostics
// window's azimuth buttons once an axis stopped. Runs on the main thread inside the watcher's
// synchronised calls.
#include "acquisition/windows/PositionDisplay.h"

#include <array>
#include <string>

#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "shell/TForm1.h"
#include "shell/WindowInstrumentEvents.h"

namespace {

constexpr int kMovingText = 188, kNotMovingText = 187;

void Show_Watch_Started(int, const View_Values&) {
    if (!Form1) return;
    Form1->PosDispIndicator.SetColor(plat::colors::Yellow);
    Form1->PosDispIndicator.Repaint();
}

// index: slot * 4 + axis (0 the internal elevation, 1 the infrared, 2 the azimuth, 3 the external
// elevation); Text the position; Bits 1 while it moves, 2 when the slot's elevation is external.
void Show_Axis_Position(int index, const View_Values& values) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const int ms = index / 4;
    const std::string text(values.Text);
    const std::string& state = f.TextTable[(values.Bits & 1) ? kMovingText : kNotMovingText];
    auto pick = [ms](plat::Label& master, plat::Label& slave) -> plat::Label& {
        return ms == 0 ? master : slave;
    };
    const bool external = (values.Bits & 2) != 0;
    switch (index % 4) {
        case 0:
            if (!external) {
                pick(f.MElev, f.SElev).SetCaption(text);
                if (ms == 0) f.IElev.SetCaption(text);
                if (AzimuthAdjustment) AzimuthAdjustment->Elev.SetCaption(text);
            }
            if (Diag) {
                pick(Diag->StepPosition_M, Diag->StepPosition_S).SetCaption(text);
                pick(Diag->StepStat_M, Diag->StepStat_S).SetCaption(state);
            }
            break;
        case 3:
            pick(f.MElev, f.SElev).SetCaption(text);
            if (ms == 0) f.IElev.SetCaption(text);
            if (AzimuthAdjustment) AzimuthAdjustment->Elev.SetCaption(text);
            if (Diag) {
                Diag->ExtElevPos.SetCaption(text);
                Diag->ExtElevStatus.SetCaption(state);
            }
            break;
        case 1:
            pick(f.MElevIR, f.SElevIR).SetCaption(text);
            if (Diag) {
                pick(Diag->IRPos_M, Diag->IRPos_S).SetCaption(text);
                pick(Diag->IRStatus_M, Diag->IRStatus_S).SetCaption(state);
            }
            break;
        default:
            pick(f.MAzi, f.SAzi).SetCaption(text);
            if (ms == 0) f.IAzi.SetCaption(text);
            if (AzimuthAdjustment) AzimuthAdjustment->Azi.SetCaption(text);
            if (Diag) {
                pick(Diag->AzPos_M, Diag->AzPos_S).SetCaption(text);
                pick(Diag->AzStatus_M, Diag->AzStatus_S).SetCaption(state);
            }
            break;
    }
}

// The indicator goes dark; a reference run of the elevation stepper, which the diagnostics
// window started, shows its end position.
void Show_Watch_Ended(int ms, const View_Values&) {
    if (Form1) {
        Form1->PosDispIndicator.SetColor(plat::colors::Black);
        Form1->PosDispIndicator.Repaint();
    }
    if (Diag && Diag->Reference_Run) {
        Diag->Reference_Run = 0;
        (ms == 0 ? Diag->StepPosition_M : Diag->StepPosition_S).SetCaption("-90.00°");
    }
}

void Enable_Azimuth_Buttons(int ms, bool enabled) {
    if (Diag) Diag->Enable_Azimuth_Buttons(ms, enabled);
}

}  // namespace

void Register_Position_Views() {
    Register_View(Instrument_View::Position_Watch_Started, Show_Watch_Started);
    Register_View(Instrument_View::Axis_Position, Show_Axis_Position);
    Register_View(Instrument_View::Position_Watch_Ended, Show_Watch_Ended);
    Register_Control(Instrument_Control::Azimuth_Buttons, Enable_Azimuth_Buttons);
}
