// Shared by the measurement definition tests: the program windows, a folder for definition
// files, a known instrument, and the texts of the binary files built field by field.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "link/Radiometer.h"
#include "measdef/MDFRecord.h"
#include "measdef/TMeasDef.h"
#include "measdef/TSendMDB.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace mdtest {

// A stored text: length with the closing zero, the bytes, the zero.
inline testsupport::Bytes& Text(testsupport::Bytes& b, const std::string& s) {
    return b.i32(static_cast<std::int32_t>(s.size()) + 1).raw(s).u8(0);
}

// The last message box text as "first line|second line|caption".
inline std::string Last_Message() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

class MeasDefTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        dir = testsupport::FreshDir("defs");
        Form1->MDFDir = dir;
        RAD.Radiometer_Type = {3, 0};
        RAD.Slave_Connected = 0;
        m = MeasDef;
    }
    // No product offered, constant angles, no calibration, no sky tipping, no averaging.
    void Minimal_Definition() {
        for (plat::CheckBox* c :
             {&m->LWPCB, &m->IWVCB, &m->AttenCB, &m->SPCCB, &m->HumCB, &m->TPTCB, &m->TPBCB, &m->MeteoCB,
              &m->IRRCB, &m->BLBCB, &m->BRTCB, &m->HKDCB, &m->TmrCB}) {
            c->SetChecked(false);
            c->SetEnabled(false);
        }
        m->MeasFn.SetText("");
        // No scan or frame left from an earlier test.
        m->ScanCount = 0;
        m->FrameCount = 0;
        m->Rebuild_Scan_Lists();
        m->Rebuild_Frame_List();
        m->ConstAngRB.SetChecked(true);
        m->Scan3D.SetChecked(false);  // scans in elevation only, their angles as typed
        m->EnableRelCal.SetChecked(false);
        m->EnableNoiseCal.SetChecked(false);
        m->SkyDipEnaMA.SetChecked(false);
        m->F1MasterCb.SetChecked(true);
        m->F2MasterCb.SetChecked(false);
    }
    std::string dir;
    TMeasDef* m = nullptr;
};

}  // namespace mdtest
