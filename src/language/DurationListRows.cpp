// The duration lists that a language's unit words rebuild, by the names the tables use.
// clang-format off
#include "language/WindowTargets.h"

#include "calibration/TAbsCal.h"
#include "diagnostics/TDiag.h"
#include "diagnostics/TSatTrekDetails.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "measdef/TMeasDef.h"
#include "shell/TForm1.h"

namespace language {

// Gives one row for each duration list, made from its window and its control. A list that has no
// row here is not among those this function hands out, so a new duration list needs its own row.
// The rows stand in alphabetical order, by window and then by control, which makes a missing or
// double one easy to spot. ContFileGeneration has two rows for each of its eleven endings, one
// with Rep and one with Shift, so a new ending there normally means two rows.
std::span<const Named_Target> Duration_List_Rows() {
    // Static, because the returned span only points to the rows: a plain local array would be gone
    // when the caller reads them. The rows are built once, at the first call, and later calls
    // return the same ones.
    static const Named_Target rows[] = {
        LANGUAGE_MEMBER(AbsCal, ACIntTimeCB),
        LANGUAGE_MEMBER(ContFileGeneration, RepATN),
        LANGUAGE_MEMBER(ContFileGeneration, RepBLB),
        LANGUAGE_MEMBER(ContFileGeneration, RepBRT),
        LANGUAGE_MEMBER(ContFileGeneration, RepHKD),
        LANGUAGE_MEMBER(ContFileGeneration, RepHPC),
        LANGUAGE_MEMBER(ContFileGeneration, RepIRR),
        LANGUAGE_MEMBER(ContFileGeneration, RepIWV),
        LANGUAGE_MEMBER(ContFileGeneration, RepLWP),
        LANGUAGE_MEMBER(ContFileGeneration, RepMET),
        LANGUAGE_MEMBER(ContFileGeneration, RepTPB),
        LANGUAGE_MEMBER(ContFileGeneration, RepTPC),
        LANGUAGE_MEMBER(ContFileGeneration, ShiftATN),
        LANGUAGE_MEMBER(ContFileGeneration, ShiftBLB),
        LANGUAGE_MEMBER(ContFileGeneration, ShiftBRT),
        LANGUAGE_MEMBER(ContFileGeneration, ShiftHKD),
        LANGUAGE_MEMBER(ContFileGeneration, ShiftHPC),
        LANGUAGE_MEMBER(ContFileGeneration, ShiftIRR),
        LANGUAGE_MEMBER(ContFileGeneration, ShiftIWV),
        LANGUAGE_MEMBER(ContFileGeneration, ShiftLWP),
        LANGUAGE_MEMBER(ContFileGeneration, ShiftMET),
        LANGUAGE_MEMBER(ContFileGeneration, ShiftTPB),
        LANGUAGE_MEMBER(ContFileGeneration, ShiftTPC),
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
    // The span takes its length from the array, so adding a row needs no count to be changed.
    return rows;
}

}  // namespace language
