// The measurement-status block of the master's data package: the products of the new
// measurement and how they are made, the running definition, the calibration settings, the
// tracking parameters, the retrieval names and the profile angles; and the decision which
// product files the measurement writes.
#include <array>
#include <cstring>

#include "acquisition/MeasurementServices.h"
#include "acquisition/PayloadReader.h"
#include "acquisition/TGetDataPackage.h"
#include "base/ProgramSettings.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "link/InstrumentState.h"
#include "link/Radiometer.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/radiometric/TrackingTable.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/CBHWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"

namespace {

// Product indexes of the fourteen mode bytes.
enum Product_Index {
    pLWP = 0,
    pIWV,
    pATN,
    pHKD,
    pSPC,
    pUnused,
    pHPC,
    pTPC,
    pTPB,
    pMET,
    pIRT,
    pBLB,
    pBRT,
    pLV0
};

// Whether the product of a mode byte is produced: a retrieval (3) for most, 3 or more for ATN,
// TPB and BLB, any nonzero mode for HKD and LV0.
bool Produced(const std::array<std::uint8_t, 14>& mode, int p) {
    switch (p) {
        case pATN:
        case pTPB:
        case pBLB:
            return mode[static_cast<std::size_t>(p)] >= 3;
        case pHKD:
        case pLV0:
            return mode[static_cast<std::size_t>(p)] != 0;
        default:
            return mode[static_cast<std::size_t>(p)] == 3;
    }
}

}  // namespace

// Decides which product files the new measurement writes and starts their file periods.
void acquisition::Decide_Product_Files() {
    const auto& mode = RAD.ProductMode;
    auto produced = [](int p) { return Produced(RAD.ProductMode, p); };
    Instrument_State& state = Current_Instrument_State();
    auto& active = state.ProductActive;
    active.fill(0);
    FileStore.remove_all_temporaries();
    RAD.Scan_Markers = {-1, -1};
    auto flag = [&active](int type) { active[static_cast<std::size_t>(type)] = 1; };

    if (produced(pLWP)) {
        LWPWin.New_File_Period();
        flag(TMP_LWP);
    }
    if (produced(pIWV)) {
        IWVWin.New_File_Period();
        flag(TMP_IWV);
    }
    if (RAD.Spectrum_Active) flag(TMP_SPC);
    if (produced(pATN)) {
        ATNWin.New_File_Period();
        flag(TMP_ATN);
        if (mode[pSPC] == 3) flag(TMP_ATS);
    }
    if (produced(pHKD)) {
        HKDWin.New_File_Period();
        flag(TMP_HKD);
        if (RAD.Slave_Connected) flag(TMP_SLHKD);
    }
    if (produced(pHPC) && produced(pTPC)) {
        STAWin.New_File_Period();
        flag(TMP_STA);
    }
    if (produced(pHPC)) {
        HPCWin.New_File_Period();
        flag(TMP_HPC);
    }
    TPCWin.TPC_Available = produced(pTPC) ? 1 : 0;
    if (produced(pTPC)) {
        TPCWin.New_File_Period();
        flag(TMP_TPC);
        if (produced(pTPB)) flag(TMP_CMP_TPC);
    }
    if (produced(pTPB)) {
        TPBWin.New_File_Period();
        TPBWin.SampleCount = 0;
        flag(TMP_TPB);
    }
    if (produced(pMET)) {
        METWin.New_File_Period();
        flag(TMP_MET);
    }
    if (produced(pIRT)) {
        IRTWin.New_File_Period();
        IRTWin.Period_Marker2 = {-1, -1};
        flag(TMP_IRT);
        if (produced(pTPB) || produced(pTPC)) {
            CBHWin.New_File_Period();
            flag(TMP_CBH);
        }
    }
    if (produced(pBLB)) {
        BLBWin.New_File_Period();
        BLBWin.SampleCount = 0;
        flag(TMP_BLB);
    }
    if (produced(pBRT)) {
        BRTWin.New_File_Period();
        BRTWin.SampleCount = 0;
        flag(TMP_BRT);
    }
    if (produced(pLV0)) {
        HKDWin.LV0_Period_Marker = {-1, -1};
        flag(TMP_LV0);
        state.DetVoltsRecorded = 1;
    }
    if (RAD.LPR_Active && produced(pIRT) && active[TMP_CBH]) {
        LPRWin.LPRPresent = 1;
        LPRWin.New_File_Period();
        flag(TMP_LPR);
    }
    if (RAD.Scan_Mode == 2) {
        IWVWin.New_Tracking_Period();
        flag(TMP_TRK);
    }
    // The radiosonde-style export of each file period needs the whole profile set (humidity and
    // temperature profiles and the surface sensors) and is written only with ASCII output on.
    FileStore.RAOB_Enabled =
        produced(pHPC) && produced(pTPC) && produced(pMET) && Current_Settings().GenASCII != 0 ? 1 : 0;
}

bool TGetDataPackage::Parse_Measurement_Status(PayloadReader& r) {
    if (r.Storing()) {
        RAD.A4_Request = 0;
        acquisition::Store_Temporary_Files();
    }
    // The block's own values decide which of its later fields are on the wire: they are kept
    // here as read, whether or not the reader stores them.
    std::array<std::uint8_t, 14> mode{};
    for (auto& m : mode) m = r.U8();
    for (std::size_t i = 0; i < mode.size(); ++i) r.Into(RAD.ProductMode[i], mode[i]);
    const std::uint8_t naming = r.U8();
    if (r.Storing()) Current_Instrument_State().AutoViewerActive = naming;
    if (naming == 0) {
        const std::string name = r.Text();
        if (r.Storing()) RAD.Meas_Name_Text = name;
    }
    r.Into(RAD.Batch_Repetitions, r.I32());
    r.Into(Repetition_No, r.I32());
    r.Into(RAD.Current_MDF_Index, r.U8());
    const std::uint8_t settings = r.U8();
    if (r.Storing()) {
        RAD.Meas_Options = settings & 0x0F;
        RAD.Time_Reference = (settings >> 4) & 1;
        Current_Instrument_State().DetVoltsRecorded = (settings >> 5) & 1;
        RAD.File_Backup = (settings >> 6) & 1;
    }
    const std::uint8_t scanMode = r.U8();
    r.Into(RAD.Scan_Mode, scanMode);
    const int angles = r.U8();
    r.Into(RAD.SkyTip_Angle_Count, angles);
    for (int i = 0; i < angles; ++i) r.Into(RAD.SkyTip_Angles[i], r.F32());
    r.Into(RAD.Quality_Mode, r.I8());
    r.Into(RAD.Interference_Removal, r.U8());
    r.Into(Last_Gain_Cal, r.I32());
    r.Into(Next_Gain_Cal, r.I32());
    r.Into(RAD.Gain_Cal_Integration, r.I32());
    r.Into(RAD.Gain_Cal_Period, r.I32());
    r.Into(Last_Noise_Cal, r.I32());
    r.Into(Next_Noise_Cal, r.I32());
    r.Into(RAD.Noise_Cal_Period, r.I32());
    r.Into(Last_SkyTip_Cal, r.I32());
    r.Into(Next_SkyTip_Cal, r.I32());
    r.Into(RAD.SkyTip_Period, r.I32());
    for (float& t : RAD.SkyTip_Thresholds) r.Into(t, r.F32());
    r.Into(RAD.SkyTip_Not_Daytime, r.U8());
    if (RAD.Slave_Connected) {
        r.Raw(RAD.Slave_Relay_Block, sizeof RAD.Slave_Relay_Block);
        r.Into(RAD.Slave_Relay_B1, r.U8());
        r.Into(RAD.Slave_Relay_B2, r.U8());
        r.Into(RAD.Slave_Relay_I1, r.I32());
        r.Into(RAD.Slave_Relay_B3, r.U8());
        r.Into(RAD.Slave_Relay_B4, r.U8());
        r.Into(RAD.Slave_Relay_I2, r.I32());
        r.Into(RAD.Slave_Relay_B5, r.U8());
    }
    if (scanMode == 2 && r.Ok()) {
        const std::uint8_t flags = r.U8();
        r.Into(RAD.Track_All_Satellites, (flags >> 1) & 1);
        r.Into(RAD.Track_Use_RINEX, (flags >> 2) & 1);
        r.Into(Track_Period, r.U16());
        r.Into(RAD.Track_Satellite_No, r.U8());
        r.Into(RAD.Track_Min_Elevation, r.U16() * 0.01f);
        r.Into(RAD.Track_Azimuth_Min, r.U16() * 0.01f);
        r.Into(RAD.Track_Azimuth_Max, r.U16() * 0.01f);
        r.U16();  // a fourth value the host does not use
        r.Into(RAD.Tracking_Mode, 1);
    } else {
        r.Into(RAD.Tracking_Mode, 0);
    }

    // The retrieval names: level 2 reloads its retrievals, and a liquid-water profile retrieval
    // among them makes the LPR product.
    const int count = r.U8();
    if (count > static_cast<int>(RAD.MeasRetrievalNames.size())) r.Fail();
    if (r.Storing()) {
        RAD.RetrievalReloadRequest = 0;
        RAD.LPR_Active = 0;
        LPRWin.LPRPresent = 0;
        RAD.Level2_Ready_1 = RAD.Level2_Ready_2 = 0;
        RAD.MeasRetrievalCount = count;
    }
    for (int i = 0; i < count && r.Ok(); ++i) {
        const std::string name = r.Text();
        if (!r.Storing()) continue;
        RAD.MeasRetrievalNames[static_cast<std::size_t>(i)] = name;
        if (name.compare(0, 4, "LWM_") == 0) RAD.LPR_Active = 1;
        RAD.RetrievalReloadRequest = 1;
    }
    r.Into(RAD.HPC_Angles_Flag, r.U8());
    r.Into(RAD.TPB_Angles_Flag, r.U8());
    const int profileAngles = r.U8();
    // More angles than the table holds: refused before any entry is indexed.
    if (profileAngles > static_cast<int>(std::size(RAD.Profile_Angles))) return false;
    r.Into(RAD.Profile_Angle_Count, profileAngles);
    for (int i = 0; i < profileAngles; ++i) r.Into(RAD.Profile_Angles[i], r.F32());
    if (!r.Ok()) return false;
    r.Into(RAD.Spectrum_Active,
           ((mode[pSPC] == 3 && mode[pBRT] == 3) || RAD.Spectrum_Available != 0) ? 1 : 0);

    // Averaging counts, each present only for a product that is produced.
    struct Averaging {
        int product;
        bool wide;  // a 16-bit count
        std::int32_t& target;
    };
    const Averaging counts[] = {
        {pLWP, false, LWPWin.AveragingCount}, {pIWV, false, IWVWin.AveragingCount},
        {pATN, true, ATNWin.Avg_Samples},     {pHPC, true, HPCWin.Avg_Samples},
        {pTPC, true, TPCWin.Avg_Samples},     {pTPB, true, TPBWin.Avg_Samples},
        {pMET, false, METWin.Avg_Samples},    {pIRT, false, IRTWin.Avg_Samples},
        {pBRT, false, BRTWin.Avg_Samples},
    };
    for (const Averaging& a : counts)
        if (Produced(mode, a.product)) r.Into(a.target, a.wide ? r.U16() : r.U8());
    if (!r.Storing()) return r.Ok();

    acquisition::Decide_Product_Files();
    return true;
}

void TGetDataPackage::Keep_New_File_Marks_Of_Live_Products() {
    if (ms != 0 || RAD.New_File_Flags != -1) return;
    RAD.New_File_Flags &= brt::Product_Bit | met::Product_Bit | irt::Product_Bit | blb::Product_Bit |
                          atn::Product_Bit | trk::Product_Bit | hkd::Live_Product_Bits |
                          IWVWin.Kind.Product_Bit | LWPWin.Kind.Product_Bit | TPCWin.Kind.Product_Bit |
                          TPBWin.Kind.Product_Bit | LPRWin.Kind.Product_Bit | HPCWin.Kind.Product_Bit;
}
