// Measurement definition files (".MDF"): any bytes, loaded by the definition window's own load
// function, which parses the file and shows it in the window.
// Seeds: definitions of every scan type, with and without calibrations, stored by the window.
#include "FuzzTarget.h"
#include "measdef/TMeasDef.h"

namespace {

const std::string kFile = "FUZZ.MDF";

void Write_Seeds() {
    TMeasDef& m = *MeasDef;
    plat::RadioButton* const types[] = {&m.ConstAngRB, &m.GeneralScanRB, &m.SatTrackRB, &m.AstroTrackRB};
    m.ScanCount = 2;
    m.FrameCount = 1;
    for (int i = 0; i < 2; ++i) {
        m.ScanElevStart[i] = 90.0f - 30.0f * static_cast<float>(i);
        m.ScanElevStop[i] = 20.0f;
        m.ScanElevIncr[i] = 10.0f;
        m.ScanSamples[i] = 3;
    }
    m.FrameStartScan[0] = 1;
    m.FrameStopScan[0] = 2;
    m.FrameRepetitions[0] = 4;
    int k = 0;
    for (bool calibrations : {false, true}) {
        m.EnableRelCal.SetChecked(calibrations);
        m.EnableNoiseCal.SetChecked(calibrations);
        m.SkyDipEnaMA.SetChecked(calibrations);
        for (plat::RadioButton* type : types) {
            type->SetChecked(true);
            m.store_MDF(fuzz::Program_Dir() + kFile);
            fuzz::Seed("definition-" + std::to_string(k++), fuzz::Read_File(fuzz::Program_Dir() + kFile));
        }
    }
}

void Run(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::Program_Dir() + kFile;
    fuzz::Write_File(path, {reinterpret_cast<const char*>(data), size});
    MeasDef->load_MDF(path);
}

}  // namespace

const fuzz::Registration Registered{{"definitions", fuzz::Windows::Always, Write_Seeds, Run}};
