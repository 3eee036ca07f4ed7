// The definition window's timing group: which controls of the start, stop and time-reference
// alternatives can be used, and the limit of the duration.
#include <algorithm>
#include <initializer_list>

#include "base/TextFormat.h"
#include "measdef/TMeasDef.h"

namespace {

// Takes base class pointers so that labels, edits and buttons can share one list; none may be
// null.
void Enable(std::initializer_list<plat::Control*> controls, bool on) {
    for (plat::Control* c : controls) c->SetEnabled(on);
}

}  // namespace

// This handler and the next govern the same two controls, each judging by its own radio button.
void TMeasDef::TimeRefLocExecute() {
    Enable({&MDefTimeRef, &LocalTimeShift}, LocalTimeRB.Checked());
}
void TMeasDef::TimeRefUTCExecute() {
    Enable({&MDefTimeRef, &LocalTimeShift}, !UTCRB.Checked());
}

void TMeasDef::StartTimeTrigImmExecute() {
    Enable({&StartDate, &StartTime, &IgnoreDate, &IgnoreHour, &RasterCB, &RasterPeriod, &StartDateMask,
            &StartTimeMask, &EditStartDate, &EditStartTime},
           !StartTimeImmRB.Checked());
}

void TMeasDef::StartTimeTriggeredExecute() {
    Enable({&StartDate, &StartTime, &IgnoreDate, &IgnoreHour, &RasterCB, &RasterPeriod, &StartDateMask,
            &StartTimeMask, &EditStartDate, &EditStartTime},
           StartTimeTriggerRB.Checked());
}

void TMeasDef::TerminationLimitedExecute() {
    const bool limited = TermLimit.Checked();
    // File splitting belongs to the unlimited case, the stop condition to the limited one. When
    // limited, StopByDurationExecute decides between duration and date; otherwise the controls of
    // both are disabled.
    Enable({&NewFNLB, &NewFNCB, &FNConvLB, &FNConvCB}, !limited);
    Enable({&StopDur, &StopTimeDate, &Label16, &MeasFn}, limited);
    if (limited) {
        StopByDurationExecute();
    } else {
        Enable({&StopDateLB, &StopTimeLB, &StopDateMask, &StopTimeMask, &MaskStopDate, &MaskStopTime,
                &IgnoreDateTerm, &IgnoreHourTerm, &RasterCBTerm, &RasterPeriodTerm, &DurSecLB2, &Duration},
               false);
    }
}

void TMeasDef::TerminationUnlimitedExecute() {
    TerminationLimitedExecute();
}

void TMeasDef::StopByDurationExecute() {
    // Without this check, a click on a stop alternative would enable controls that the unlimited
    // case has disabled.
    if (!TermLimit.Checked()) return;
    const bool byDuration = StopDur.Checked();
    Enable({&StopDateLB, &StopTimeLB, &StopDateMask, &StopTimeMask, &MaskStopDate, &MaskStopTime,
            &IgnoreDateTerm, &IgnoreHourTerm, &RasterCBTerm, &RasterPeriodTerm},
           !byDuration);
    Enable({&DurSecLB2, &Duration}, byDuration);
}

void TMeasDef::StopByTimeDateExecute() {
    StopByDurationExecute();
}

void TMeasDef::DurationExit() {
    // The smaller limit wins: 30000 becomes 20000, and 3600 with FileBackup checked.
    int d = std::min(get_Edit_Int(Duration), 20000);
    if (FileBackup.Checked()) d = std::min(d, 3600);
    Duration.SetText(Sprintf("%d", d));
}

void TMeasDef::DurationKeyPress(char& key) {
    // 13 is the carriage return. Other keys pass through untouched; here the limit is 20000
    // regardless of FileBackup, whose limit DurationExit applies.
    if (key != 13) return;
    Duration.SetText(Sprintf(" %d", std::min(get_Edit_Int(Duration), 20000)));
}
