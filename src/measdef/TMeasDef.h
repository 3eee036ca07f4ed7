// The "Definition of Measurement and Calibration Parameters" window: for now the controls that
// the connection writes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PageControl.h"
#include "retrieval/MeasDefRetrievals.h"

// Holds the user-interface retrieval set (MeasDef_Retrievals).
class TMeasDef : public plat::Form, public MeasDef_Retrievals {
  public:
    TMeasDef();

    plat::Label ElevStepResLb{this};
    plat::Label SKDELStepResLb{this};
    plat::CheckBox FileBackup{this, "File Backup"};
    plat::CheckBox DetVoltCB{this, "Detector Voltages"};
    plat::CheckBox SPCCB{this, "Spectrum"};
    plat::CheckBox SPCRetCB{this, "Spectrum Retrieval"};
    plat::CheckBox NoDayCal{this, "No daytime calib."};

    // Remembered item indexes of the retrieval lists: [0] SPC, [1] LWP, [2] IWV, [3] attenuation,
    // [4] humidity profile, [5] tropospheric and [6] boundary-layer temperature profile, [7] TMR;
    // [8] and [9] spare.
    std::array<std::int32_t, 10> RetrievalSelection{};
    // Adapts the window to the instrument configuration and refills the retrieval lists.
    void adapt_to_configuration();
    // Sets each retrieval list back to its remembered index when that index is valid.
    void restore_Retrieval_Selection();
    // Copies the item indexes of the retrieval lists into RetrievalSelection (before saving).
    void remember_Retrieval_Selection();

    // ---- Controls that the instrument configuration sets (the window's pages and their other
    // controls arrive with the measurement definition). Master controls first, then the slave's.
    plat::PageControl MeasPages{this};
    plat::TabSheet SkyDip{&MeasPages, "Sky Tipping"};
    plat::CheckBox SkyDipEnaMA{&SkyDip, "&Enable Sky Tipping"};
    plat::GroupBox SKDAvBox{&SkyDip, "Averaging"};
    plat::CheckBox F1MasterCb{&SkyDip}, F1SlaveCb{&SkyDip}, F2MasterCb{&SkyDip}, F2SlaveCb{&SkyDip};
    plat::Label MARec1ID{&SkyDip}, SLRec1ID{&SkyDip}, MARec2ID{&SkyDip}, SLRec2ID{&SkyDip};
    plat::Label SkyMasterID{&SkyDip}, SkyMasterID2{&SkyDip};
    plat::Label CalMasterID{this}, CalMasterID2{this}, InstComb{this}, InstComb2{this};
    plat::RadioButton ConstAngRB{this, "Const. Angles"}, SatTrackRB{this, "Sat. Tracking"};
    plat::RadioButton GeneralScanRB{this, "General Scan"};
    plat::CheckBox EnaIRRCoupling{this, "Enable IRR Elevation Coupling"};
    plat::GroupBox NCalGB{this, "Noise Calibration"};
    plat::CheckBox EnableNoiseCal{&NCalGB, "Enable"};
    // The receiver choice of the noise calibration per radiometer.
    plat::CheckBox HumProfCB_M{&NCalGB, "Receiver 1"}, HumProfCB_S{&NCalGB, "Receiver 1"};
    plat::CheckBox TempProfCB_M{&NCalGB, "Receiver 2"}, TempProfCB_S{&NCalGB, "Receiver 2"};
    plat::GroupBox RCalGB{this, "Relative Calibration"};
    plat::CheckBox EnableRelCal{&RCalGB, "Enable"};
};

extern TMeasDef* MeasDef;
