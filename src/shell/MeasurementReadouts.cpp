/*
 * Builds the measurement and satellite-tracking read-outs of the main window and gives them fixed
 * pixel positions. The constructor receives two parent controls, one for the status page and one
 * for the tracking page, and attaches each member to one of them or to a group or panel that
 * itself sits on the status page. It then runs Place_Readouts, which feeds tables of coordinates
 * to Place_All, and finally hides the two containers that belong to a running measurement. The
 * code here writes no measured values; it only sets parents, initial captions, bounds and the
 * starting visibility.
 */
#include "shell/MeasurementReadouts.h"

// The parent given to a control decides which origin its coordinates count from, so moving a
// member to another parent here also means changing its entry in Place_Readouts. Members are
// constructed in the order the class declares them, not in the order of this list; AutoCalibTiming
// and InfoPanel therefore have to be declared before the controls that take their address as
// parent.
MeasurementReadouts::MeasurementReadouts(plat::Control* page, plat::Control* tracking)
    : AutoCalibTiming(page, "Automatic Calibration Timing"),
      InfoPanel(page),
      MessagePanel(page),
      RadDate2(page),
      RadTime2(page),
      MeasDate(page),
      MeasTime(page),
      ElAz(page),
      IRF(&InfoPanel),
      IGain(&InfoPanel),
      INoise(&InfoPanel),
      ISKT(&InfoPanel),
      IBL(&InfoPanel),
      SKTRes(page),
      GCExecute(&AutoCalibTiming, "Execute"),
      NCExecute(&AutoCalibTiming, "Execute"),
      SCExecute(&AutoCalibTiming, "Execute"),
      SatInfo(tracking),
      SATNextTrack(tracking),
      TrackPer(tracking),
      CurrSatNo(tracking),
      TrackFile(tracking),
      NavigationFile(tracking),
      MeasDuration(page),
      MeasStartTi(page),
      MeasStopTi(page),
      MeasFn(page),
      CurFile(page),
      HKDLongitude(page),
      HKDLatitude(page),
      Time2D(page),
      Date2D(page),
      TimeHv(page),
      DateHv(page),
      Repetitions(page),
      Reps(page),
      CurMDF(page),
      BatchName(page),
      MDFList(page),
      RetrievalList(page),
      MDFs(page),
      TimeRef(page),
      DetVolts(page),
      FileBackupStatus(page),
      SKDAngles(page),
      QualMan(page),
      RemInt(page),
      BLBAziAng(page),
      AngCB(page),
      GCIntTime(&AutoCalibTiming),
      GCPeriod(&AutoCalibTiming),
      NCPeriod(&AutoCalibTiming),
      SCPeriod(&AutoCalibTiming),
      R1LinCorCS(&AutoCalibTiming),
      R2LinCorCS(&AutoCalibTiming),
      R1ChiQCS(&AutoCalibTiming),
      R2ChiQCS(&AutoCalibTiming),
      SKDnotAtDaytime(&AutoCalibTiming, "not at daytime"),
      GCLastCalibration(&AutoCalibTiming),
      GCNextCalibration(&AutoCalibTiming),
      NCLastCalibration(&AutoCalibTiming),
      NCNextCalibration(&AutoCalibTiming),
      SCLastCalibration(&AutoCalibTiming),
      SCNextCalibration(&AutoCalibTiming),
      R1LinCorEdit(&AutoCalibTiming, " 0.9999"),
      R2LinCorEdit(&AutoCalibTiming, " 0.9999"),
      R1ChiQEdit(&AutoCalibTiming, " 0.1"),
      R2ChiQEdit(&AutoCalibTiming, " 0.1"),
      SetSKDNotAtDaytime(&AutoCalibTiming, "not at daytime") {
    // Runs in the constructor body because the bounds can be set only once all the members exist.
    Place_Readouts();
    // The idle state: no measurement, so no calibration timing and no indicator panel.
    AutoCalibTiming.Hide();
    // MessagePanel has the same rectangle as InfoPanel (414, 558, 396 by 20), so showing both
    // would make one cover the other. The five indicators are built on InfoPanel and get no Hide
    // call of their own.
    InfoPanel.Hide();
}

namespace {

// One row of a layout table. The pointer is borrowed, and left and top are relative to the
// control's parent: IRF at 300, 2 lies inside InfoPanel, not on the page.
struct Place {
    plat::Control* control;
    int left, top, width, height;
};

// Positions are absolute within each parent, so the order of entries has no effect unless a
// control is listed twice, in which case the last entry wins.
void Place_All(std::initializer_list<Place> places) {
    // The pointer is used without a check, so each entry must name an existing control.
    for (const Place& p : places) p.control->SetBounds(p.left, p.top, p.width, p.height);
}

}  // namespace

// The status page has the product list of the host configuration in its middle column down to
// y 550; the measurement read-outs take the column below it, the calibration timing group the
// bottom of that column. The tracking read-outs stand at the top of their own page.
void MeasurementReadouts::Place_Readouts() {
    // Two columns share these numbers: the left one spans 414 to 604, the right one 612 to 802.
    // Half-width pairs of 94 with a 2 pixel gap fill the same 190 pixels.
    constexpr int x = 414, right = 612, top = 558, row = 16, w = 190;
    // Text row n starts at top + 24 + n * row, so row 7 (MeasFn) covers 694 to 710 and the lists
    // follow at 714. An eighth row would end at 726 and run into them. The calibration group
    // starts at 818, 8 pixels right of the 396 pixel wide panels, and ends at y 736.
    Place_All({{&MessagePanel, x, top, 396, 20},
               {&InfoPanel, x, top, 396, 20},
               {&IRF, 300, 2, 16, 16},
               {&IGain, 318, 2, 16, 16},
               {&INoise, 336, 2, 16, 16},
               {&ISKT, 354, 2, 16, 16},
               {&IBL, 372, 2, 16, 16},
               {&RadDate2, x, top + 24, w, row},
               {&RadTime2, x, top + 24 + row, w, row},
               {&MeasDate, x, top + 24 + 2 * row, w, row},
               {&MeasTime, x, top + 24 + 3 * row, w, row},
               {&MeasDuration, x, top + 24 + 4 * row, w, row},
               {&MeasStartTi, x, top + 24 + 5 * row, w, row},
               {&MeasStopTi, x, top + 24 + 6 * row, w, row},
               {&MeasFn, x, top + 24 + 7 * row, w, row},
               {&CurFile, right, top + 24, w, row},
               {&BatchName, right, top + 24 + row, w, row},
               {&CurMDF, right, top + 24 + 2 * row, w, row},
               {&Repetitions, right, top + 24 + 3 * row, 94, row},
               {&Reps, right + 96, top + 24 + 3 * row, 94, row},
               {&TimeRef, right, top + 24 + 4 * row, 94, row},
               {&DetVolts, right + 96, top + 24 + 4 * row, 94, row},
               {&FileBackupStatus, right, top + 24 + 5 * row, w, row},
               {&QualMan, right, top + 24 + 6 * row, 94, row},
               {&RemInt, right + 96, top + 24 + 6 * row, 94, row},
               {&SKTRes, right, top + 24 + 7 * row, 94, row},
               {&ElAz, right + 96, top + 24 + 7 * row, 94, row},
               {&MDFList, x, top + 156, 130, 22},
               {&RetrievalList, x + 134, top + 156, 130, 22},
               {&MDFs, x + 268, top + 156, 128, 22},
               {&SKDAngles, x, top + 182, 96, 22},
               {&AngCB, x + 100, top + 182, 96, 22},
               {&BLBAziAng, x + 200, top + 184, 196, row},
               {&HKDLongitude, x, top + 208, 130, row},
               {&HKDLatitude, x + 134, top + 208, 130, row},
               {&Time2D, x, top + 224, 96, row},
               {&Date2D, x + 100, top + 224, 96, row},
               {&TimeHv, x + 200, top + 224, 96, row},
               {&DateHv, x + 300, top + 224, 96, row},
               {&AutoCalibTiming, 818, top - 8, 400, 186}});

    // Inside the group: gain, noise and sky-tipping calibration side by side.
    Place_All({{&GCIntTime, 8, 18, 120, row},
               {&GCPeriod, 8, 18 + row, 120, row},
               {&GCLastCalibration, 8, 18 + 2 * row, 120, row},
               {&GCNextCalibration, 8, 18 + 3 * row, 120, row},
               {&GCExecute, 8, 18 + 4 * row + 4, 60, 22},
               {&NCPeriod, 136, 18, 120, row},
               {&NCLastCalibration, 136, 18 + row, 120, row},
               {&NCNextCalibration, 136, 18 + 2 * row, 120, row},
               {&NCExecute, 136, 18 + 4 * row + 4, 60, 22},
               {&SCPeriod, 264, 18, 128, row},
               {&SCLastCalibration, 264, 18 + row, 128, row},
               {&SCNextCalibration, 264, 18 + 2 * row, 128, row},
               {&SCExecute, 264, 18 + 4 * row + 4, 60, 22},
               {&R1LinCorCS, 8, 112, 90, row},
               {&R2LinCorCS, 100, 112, 90, row},
               {&R1ChiQCS, 192, 112, 90, row},
               {&R2ChiQCS, 284, 112, 90, row},
               {&R1LinCorEdit, 8, 132, 88, 22},
               {&R2LinCorEdit, 100, 132, 88, 22},
               {&R1ChiQEdit, 192, 132, 88, 22},
               {&R2ChiQEdit, 284, 132, 88, 22},
               {&SKDnotAtDaytime, 8, 160, 180, 18},
               {&SetSKDNotAtDaytime, 192, 160, 180, 18}});

    // These controls have the tracking page as parent, so the offsets start from its corner and do
    // not use x or top. The text rows end at 36 + 4 * 16 = 100, and NavigationFile follows at 104.
    Place_All({{&SatInfo, 8, 8, 240, 22},
               {&SATNextTrack, 8, 36, 240, row},
               {&TrackPer, 8, 36 + row, 240, row},
               {&CurrSatNo, 8, 36 + 2 * row, 240, row},
               {&TrackFile, 8, 36 + 3 * row, 240, row},
               {&NavigationFile, 8, 36 + 4 * row + 4, 240, 20}});
}
