// The duration lists that a language's unit words rebuild, by the names the tables use.
// clang-format off
#include "language/WindowTargets.h"

#include "calibration/TAbsCal.h"
#include "diagnostics/TDiag.h"
#include "diagnostics/TSatTrekDetails.h"
#include "measdef/TMeasDef.h"
#include "shell/TForm1.h"

namespace language {

std::span<const Named_Target> Duration_List_Rows() {
    static const Named_Target rows[] = {
        LANGUAGE_MEMBER(AbsCal, ACIntTimeCB),
        LANGUAGE_MEMBER(Diag, DiagDetVoltsTime),
        LANGUAGE_MEMBER(Diag, DiagIntTime),
        LANGUAGE_MEMBER(Form1, GCSetIntTime),
        LANGUAGE_MEMBER(Form1, GCSetPeriod),
        LANGUAGE_MEMBER(Form1, NCSetPeriod),
        LANGUAGE_MEMBER(Form1, SCSetPeriod),
        LANGUAGE_MEMBER(MeasDef, IntAtten),
        LANGUAGE_MEMBER(MeasDef, IntBLB),
        LANGUAGE_MEMBER(MeasDef, IntBRT),
        LANGUAGE_MEMBER(MeasDef, IntHKD),
        LANGUAGE_MEMBER(MeasDef, IntHum),
        LANGUAGE_MEMBER(MeasDef, IntIRR),
        LANGUAGE_MEMBER(MeasDef, IntIWV),
        LANGUAGE_MEMBER(MeasDef, IntLWP),
        LANGUAGE_MEMBER(MeasDef, IntMeteo),
        LANGUAGE_MEMBER(MeasDef, IntSPC),
        LANGUAGE_MEMBER(MeasDef, IntTPB),
        LANGUAGE_MEMBER(MeasDef, IntTPT),
        LANGUAGE_MEMBER(MeasDef, MDefTimeRef),
        LANGUAGE_MEMBER(MeasDef, NewFNCB),
        LANGUAGE_MEMBER(MeasDef, RasterPeriod),
        LANGUAGE_MEMBER(MeasDef, RasterPeriodTerm),
        LANGUAGE_MEMBER(MeasDef, RelCalIntTime),
        LANGUAGE_MEMBER(MeasDef, RepTrigPeriod),
        LANGUAGE_MEMBER(MeasDef, SkyDipPeriodMA),
        LANGUAGE_MEMBER(MeasDef, StCalPerMaster),
        LANGUAGE_MEMBER(MeasDef, StCalPerNoise),
        LANGUAGE_MEMBER(SatTrekDetails, TrackingPeriod),
    };
    return rows;
}

}  // namespace language
