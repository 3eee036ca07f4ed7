// The main window's read-outs of a running measurement: sample time and calibration states of
// the master, the tracking and activity panel, the definition and batch lists, the settings of
// the running definition and the calibration settings. The acquisition threads write them
// through synchronised calls; TForm1 inherits them so that they are reached as members of Form1.
#pragma once

#include <memory>
#include <vector>

#include "platform/Action.h"
#include "platform/Controls.h"

class MeasurementReadouts {
  public:
    // page: the control the read-outs are placed on (below the product list of the status page);
    // tracking: the satellite-tracking page.
    // page: the status page; tracking: the satellite-tracking page; btsParameters: the row of
    // the current sample's parameters on the "BTs" page, which holds the elevation filter.
    MeasurementReadouts(plat::Control* page, plat::Control* tracking, plat::Control* btsParameters);
    MeasurementReadouts(const MeasurementReadouts&) = delete;
    MeasurementReadouts& operator=(const MeasurementReadouts&) = delete;

    // "Automatic Calibration Timing": shown while a measurement runs or is halted; it holds the
    // Execute buttons, the calibration settings and the sky-tipping thresholds below.
    plat::GroupBox AutoCalibTiming;
    // The indicator panel of a running measurement and, in its place while none runs, the
    // message panel.
    plat::Panel InfoPanel, MessagePanel;
    // ---- Sample time and angles of the master
    plat::Label RadDate2, RadTime2, MeasDate, MeasTime;
    plat::Panel ElAz;
    // ---- Indicator panels of the master (inside InfoPanel): rain, gain, noise, sky tipping,
    // boundary-layer scan
    plat::Panel IRF, IGain, INoise, ISKT, IBL;
    // Each indicator's caption, left of it in the indicator row.
    plat::Label IRFLb, IGainLb, INoiseLb, ISKTLb, IBLLb;
    // The measurement state in words (inside InfoPanel, above the indicators).
    plat::Label Status;
    plat::Label SKTRes;
    plat::Button GCExecute, NCExecute, SCExecute;
    // ---- Tracking and activity
    plat::ComboBox SatInfo;
    plat::Label SATNextTrack, TrackPer, CurrSatNo, TrackFile;
    plat::Panel NavigationFile;
    // ---- The measurement file
    plat::Label MeasDuration, MeasStartTi, MeasStopTi, MeasFn, CurFile;
    plat::Label HKDLongitude, HKDLatitude;
    plat::Label Time2D, Date2D, TimeHv, DateHv;
    // ---- The running definition and batch
    plat::Label Repetitions, Reps, CurMDF, BatchName;
    plat::ComboBox MDFList, RetrievalList, MDFs;
    plat::Label TimeRef, DetVolts, FileBackupStatus;
    plat::ComboBox SKDAngles;
    plat::Label QualMan, RemInt, BLBAziAng;
    // The elevation filter of the brightness-temperature charts: " All", then each elevation of
    // the running measurement.
    plat::ComboBox AngCB;
    // ---- Calibration settings of the running definition
    plat::Label GCIntTime, GCPeriod, NCPeriod, SCPeriod;
    plat::Label R1LinCorCS, R2LinCorCS, R1ChiQCS, R2ChiQCS;
    plat::CheckBox SKDnotAtDaytime;
    plat::Label GCLastCalibration, GCNextCalibration, NCLastCalibration, NCNextCalibration, SCLastCalibration,
        SCNextCalibration;
    // ---- The sky-tipping thresholds that the calibration period command sends
    plat::Edit R1LinCorEdit, R2LinCorEdit, R1ChiQEdit, R2ChiQEdit;
    plat::CheckBox SetSKDNotAtDaytime;
    // The captions of the read-outs, each left of its value.
    std::vector<std::unique_ptr<plat::Label>> ReadoutCaptions;

    // Moves the read-outs of the running measurement (from the message panel down to the
    // sky-tipping angles) together, the message panel's top left to (left, top); Design_Left and
    // Design_Top give their place under the host configuration.
    void Place_Readout_Column(int left, int top);
    static constexpr int Design_Left = 414, Design_Top = 558;

  private:
    std::vector<plat::Control*> ReadoutColumn;
    // Every read-out in its place: none may stay at the page's corner, where it would cover the
    // first group of the page.
    void Place_Readouts();
};
