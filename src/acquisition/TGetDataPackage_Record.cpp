// The data package record: the chain of sections of a data-package reply, parsed in order with
// one running position into RAD, the thread's own members and the live chart objects.
#include <algorithm>

#include "acquisition/PayloadReader.h"
#include "acquisition/SampleMoment.h"
#include "acquisition/TGetDataPackage.h"
#include "base/TextFormat.h"
#include "files/DataFileFrame.h"
#include "link/InstrumentState.h"
#include "link/Radiometer.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/radiometric/SLHKDWindow.h"

namespace {

// Contents-mask bits of the data blocks.
constexpr int kHousekeeping = 0x0008;
constexpr int kTracking = 0x0010;
constexpr int kBrightness = 0x0020;
constexpr int kInfrared = 0x0040;
constexpr int kBoundaryLayer = 0x0800;
constexpr int kMeteo = 0x1000;
constexpr int kSkyMap = 0x2000;
constexpr int kAzimuthScan = 0x4000;
constexpr int kLevel0 = 0x8000;
// Level 2 sees the slave's housekeeping under its own bit.
constexpr int kSlaveHousekeeping = 0x10000;

// Table limits of the sample blocks.
constexpr int kMaxDetectorChannels = 20;
constexpr int kMaxBrightness = 100;
constexpr int kMaxScanValues = 2500;

// The time and rain byte of a scan or brightness block. The master's belong to the live object
// whose files record them; a slave's block is paired with the master's sample, and its own time
// written there would date the master's record by the slave's sample (a second early or late,
// so that the files' times could run backwards).
template <class Live>
void Block_Time_And_Rain(PayloadReader& r, int ms, Live& live) {
    const std::int32_t time = r.I32();
    const std::uint8_t rain = r.U8();
    if (ms != 0) return;
    r.Into(live.Sample_Time, time);
    r.Into(live.Rain_Flag, rain);
}

}  // namespace

TGetDataPackage::Package_Kind TGetDataPackage::Parse_Package(int length) {
    const int received = std::clamp(length, 0, static_cast<int>(sizeof Rx_Payload));
    Blocks_Parsed = false;
    New_File_Info = 0;
    // The layout first, with nothing stored: a status block or a sample must end where the reply
    // ends. One that is longer or shorter was sent in a layout this slot does not read it in (a
    // pair-mode status block read without its pair settings, a slave's blocks read with another
    // model's channels): every field after the first that differs would be stored shifted, and
    // its files would receive records of garbage. Whatever comes first may carry more.
    PayloadReader walk(Rx_Payload, received, 0, PayloadReader::Mode::Walk);
    const Package_Kind kind = Read_Package(walk);
    const bool whole = kind != Package_Kind::Status_Block && kind != Package_Kind::Sample;
    if (kind == Package_Kind::Failed || (!whole && walk.Position() != received)) {
        ++Packages_Refused;
        return Package_Kind::Failed;
    }
    PayloadReader r(Rx_Payload, received);
    return Read_Package(r);
}

TGetDataPackage::Package_Kind TGetDataPackage::Read_Package(PayloadReader& r) {
    bool ends = false;
    if (ms == 0) {
        if (!Parse_Request_Word(r, ends)) return Package_Kind::Failed;
        if (ends) return Package_Kind::Request_Word;
    }
    if (!Parse_Positions(r, ends)) return Package_Kind::Failed;
    if (ends) return Package_Kind::Positions;
    if (ms == 0) {
        if (!Parse_Activity(r, ends)) return Package_Kind::Failed;
        if (ends) return Package_Kind::Activity;
        const std::uint8_t flag = r.U8();
        if (!r.Ok()) return Package_Kind::Failed;
        r.Into(Status_Block_Flag, flag);
        if (flag) return Parse_Measurement_Status(r) ? Package_Kind::Status_Block : Package_Kind::Failed;
    }
    std::int32_t mask = 0;
    if (!Parse_Sample_Header(r, mask)) return Package_Kind::Failed;
    if (mask == 0) return Package_Kind::Sample;
    // The sample's blocks and its new-file and new-measurement marks are written only while the
    // slot's level-2 thread is idle: a mark must not reach the sample the thread still hands on.
    // The walk waits too, so that both read the marks level 2 leaves.
    RAD.hSyncLevel2[ms].Wait();
    if (ms == 0 && !Parse_New_Measurement(r)) return Package_Kind::Failed;
    return Parse_Blocks(r, mask) ? Package_Kind::Sample : Package_Kind::Failed;
}

bool TGetDataPackage::Parse_Request_Word(PayloadReader& r, bool& ends) {
    const std::int32_t word = r.I32();
    if (!r.Ok()) return false;
    if (r.Storing()) RAD.Host_Request_Word = word;
    if (word == 0) return true;
    if (word & 0x01) {
        const float elevation = static_cast<float>(r.I16()) * 0.02f;
        const float azimuth = static_cast<float>(r.I16()) * 0.02f;
        if (!r.Ok()) return false;
        if (r.Storing()) {
            RAD.Target_Elevation = elevation;
            RAD.TargetAzimuth = azimuth;
            if (RAD.Host_Azimuth_Active && RAD.Slave_Connected == 0) {
                RAD.HostAzimuthRequest = 4;
                RAD.hHostAzimuth.Set();
            }
        }
    }
    if ((word & 0x02) && RAD.Slave_Connected != 0)
        r.Into(RAD.Integration_Request, static_cast<std::uint8_t>((word >> 8) & 0xFF));
    ends = true;
    return true;
}

bool TGetDataPackage::Parse_Positions(PayloadReader& r, bool& ends) {
    const std::uint8_t axes = r.U8();
    r.Into(RAD.Moving_Axes[ms], axes);
    // Wire order: internal elevation, external elevation, infrared elevation, azimuth.
    if (axes & 0x01) r.Into(RAD.Int_Elev_Position[ms], r.I16());
    if (axes & 0x10) r.Into(RAD.Ext_Elev_Position[ms], r.I16());
    if (axes & 0x02) r.Into(RAD.IRR_Elev_Position[ms], r.I16());
    if (axes & 0x04) r.Into(RAD.Azimuth_Position[ms], r.I16());
    ends = axes != 0;
    return r.Ok();
}

bool TGetDataPackage::Parse_Activity(PayloadReader& r, bool& ends) {
    const std::uint8_t kind = r.U8();
    r.Into(Message_Kind, kind);
    if (kind == 4) {
        r.Into(RAD.Next_Activity_Time, r.I32());
        ends = true;
    } else if (kind == 10) {
        const std::uint8_t fetch = r.U8();
        if (fetch) r.Into(RAD.Tracking_Files_Request, 1);
        if (fetch == 0) {
            const int count = r.U8();
            // A list longer than the satellite table is refused before any entry is indexed.
            if (count > Radiometer::MaxSatellites) {
                r.Fail();
                return false;
            }
            r.Into(RAD.GPS_Sat_Count, count);
            for (int i = 0; i < count; ++i) r.Into(RAD.GPS_Sat_Number[i], r.U8());
            for (int i = 0; i < count; ++i) r.Into(RAD.GPS_Sat_Elevation[i], r.I16() * 0.02f);
            for (int i = 0; i < count; ++i) r.Into(RAD.GPS_Sat_Azimuth[i], r.I16() * 0.02f);
            r.Into(RAD.GPS_Sat_Valid, r.U8());
        }
        ends = true;
    }
    return r.Ok();
}

bool TGetDataPackage::Parse_Sample_Header(PayloadReader& r, std::int32_t& mask) {
    const std::int32_t time = r.I32();
    r.Into(RAD.Sample_Time[ms], time);
    if (ms == 0 && r.Storing()) acquisition::Put_Period_Suffix(time, RAD.Sample_Time_Text);
    r.Into(RAD.GPS_Status[ms], r.U8());
    r.Into(RAD.Time_Sync_Time[ms], r.I32());
    const std::int32_t fix = r.I32();
    r.Into(RAD.GPS_Fix_Time[ms], fix);
    if (fix != 0) {
        r.Into(RAD.GPS_Longitude[ms], r.F32());
        r.Into(RAD.GPS_Latitude[ms], r.F32());
    }
    const std::uint8_t sensors = r.U8();
    if (r.Storing()) {
        Receiver_Data_Fresh = 0;
        Met_Data_Fresh = 0;
        RAD.Rain_Flag[ms] = (sensors & 0x04) ? 1 : 0;
        RAD.Azi_Drive_Timeout[ms] = (sensors & 0x08) ? 1 : 0;
    }
    if (sensors & 0x01) {
        r.Into(RAD.Rec1_Temperature[ms], r.U16() * 0.01f);
        r.Into(RAD.Rec2_Temperature[ms], r.U16() * 0.01f);
        r.Into(RAD.Target_Temperature[ms], r.F32());
        const std::uint8_t second = r.U8();
        r.Into(RAD.Second_Target[ms], second);
        if (second) r.Into(RAD.Target2_Temperature[ms], r.F32());
        r.Into(RAD.Rec1_Stability[ms], r.I16() * 0.001f);
        r.Into(RAD.Rec2_Stability[ms], r.I16() * 0.001f);
        r.Into(RAD.HKD_Status[ms], r.I32());
        r.Into(Receiver_Data_Fresh, 1);
    }
    if (sensors & 0x02) {
        r.Into(RAD.Env_Temperature[ms], r.U16() * 0.01f);
        r.Into(RAD.Pressure[ms], r.U16() * 0.02f);
        r.Into(RAD.Rel_Humidity[ms], r.U16() * 0.01f);
        r.Into(RAD.Wind_Speed[ms], r.U16() * 0.01f);
        r.Into(RAD.Wind_Direction[ms], r.U16() * 0.01f);
        r.Into(RAD.Flash_Free[ms], r.I32());
        r.Into(Met_Data_Fresh, 1);
    }
    r.Into(RAD.Elevation[ms], r.I16() * 0.01f);
    r.Into(RAD.IRR_Elevation[ms], r.I16() * 0.01f);
    r.Into(RAD.Azimuth[ms], r.I16() * 0.02f);
    const std::uint8_t cal = r.U8();
    if (r.Storing()) {
        RAD.Gain_Cal_Running[ms] = cal & 0x01;
        RAD.Noise_Cal_Running[ms] = (cal >> 1) & 0x01;
        RAD.SkyTip_State[ms] = ((cal & 0x0C) >> 2) + ((cal & 0x30) << 4);
        RAD.BL_Scan_Running[ms] = (cal >> 6) & 0x01;
    }
    if (ms == 0) {
        const std::uint8_t times = r.U8();
        r.Into(Cal_Times_Flags, times);
        if (times & 0x01) {
            r.Into(Last_Gain_Cal, r.I32());
            r.Into(Next_Gain_Cal, r.I32());
        }
        if (times & 0x02) {
            r.Into(Last_Noise_Cal, r.I32());
            r.Into(Next_Noise_Cal, r.I32());
        }
        if (times & 0x04) {
            r.Into(Last_SkyTip_Cal, r.I32());
            r.Into(Next_SkyTip_Cal, r.I32());
        }
        r.Into(RAD.Measurement_Info, r.I32());  // the trigger time
    }
    r.Into(RAD.Operation_Mode[ms], r.U8());
    // The termination handshake is the master's; a slave's byte is read and not kept.
    const std::uint8_t termination = r.U8();
    if (ms == 0 && r.Storing()) RAD.Termination_Code = termination;
    mask = r.U16();
    r.Into(Contents_Mask, mask);
    return r.Ok();
}

bool TGetDataPackage::Parse_New_Measurement(PayloadReader& r) {
    const std::uint16_t measMarker = r.U16();
    const std::uint16_t fileMarker = r.U16();
    if (!r.Ok()) return false;
    // The file information follows a new-file mark, also one an earlier package left set. The
    // walk decides it: a display may take the mark meanwhile, and the package is stored in the
    // layout its length was found to fit.
    if (!r.Storing()) File_Info_Follows = fileMarker == 0xFFFF || RAD.New_File_Flags == -1;
    const bool fileInfo = File_Info_Follows;
    if (r.Storing()) {
        if (measMarker == 0xFFFF) {
            RAD.New_Meas_Flags = -1;
            RAD.Level2_Reset_Request = 1;
        }
        if (fileMarker == 0xFFFF) {
            RAD.Period_Start_Time = RAD.Sample_Time[0];
            RAD.New_File_Flags = -1;
        }
    }
    if (!fileInfo) return true;
    r.Into(RAD.Meas_Duration, r.I32());
    r.Into(Meas_Start_Time, r.I32());
    r.Into(RAD.Meas_Stop_Time, r.I32());
    if (!r.Storing()) return r.Ok();
    RAD.Meas_File_Stamp = Current_Instrument_State().AutoViewerActive ? Period_Base_Name(RAD.Sample_Time[0])
                                                                      : RAD.Meas_Name_Text;
    New_File_Info = 1;
    return true;
}

bool TGetDataPackage::Parse_Blocks(PayloadReader& r, std::int32_t mask) {
    const int n = RAD.Rec1_Channels[ms] + RAD.Rec2_Channels[ms];
    const int m = RAD.Profile_Angle_Count;
    bool parsed = false;
    if (n < 0 || m < 0) return false;

    if (mask & kHousekeeping) {
        Housekeeping_Sample& hk = ms == 0 ? static_cast<Housekeeping_Sample&>(HKDWin) : SlaveHKDWin;
        r.Into(hk.Sample_Time, r.I32());
        r.Into(hk.Alarm_Flags, r.U8());
        const std::uint16_t columns = r.U16();
        r.Into(hk.Column_Mask, columns);
        if (columns & 0x01) {
            r.Into(hk.HK_Longitude, r.F32());
            r.Into(hk.HK_Latitude, r.F32());
        }
        if (columns & 0x02) {
            r.Into(hk.HK_Target1_Temp, r.F32());
            r.Into(hk.HK_Target2_Temp, r.F32());
            r.Into(hk.HK_Rec1_Temp, r.U16() * 0.01f);
            r.Into(hk.HK_Rec2_Temp, r.U16() * 0.01f);
        }
        if (columns & 0x04) {
            r.Into(hk.HK_Rec1_Stability, r.I16() * 0.001f);
            r.Into(hk.HK_Rec2_Stability, r.I16() * 0.001f);
        }
        if (columns & 0x08) r.Into(hk.HK_Flash, r.I32());
        if (columns & 0x20) r.Into(hk.HK_Status_Flags, r.I32());
        parsed = true;
    }
    if (mask & kBoundaryLayer) {
        if (n * (m + 1) > kMaxScanValues) return false;
        Block_Time_And_Rain(r, ms, BLBWin);
        for (int c = 0; c < n; ++c)
            for (int a = 0; a <= m; ++a) r.Into(RAD.BLB_Sample[ms][c * (m + 1) + a], r.U16() * 0.01f);
        parsed = true;
    }
    if (mask & kBrightness) {
        if (n + 1 > kMaxBrightness) return false;
        Block_Time_And_Rain(r, ms, BRTWin);
        r.Raw(RAD.BRT_Sample[ms], (n + 1) * 4);
        parsed = true;
    }
    if (mask & kLevel0) {
        if (n > kMaxDetectorChannels) return false;
        r.Into(RAD.LV0_Time[ms], r.I32());
        for (int i = 0; i < n; ++i) r.Into(RAD.Detector_Voltage[ms][i], r.U16() * 0.0001f);
        r.Into(RAD.LV0_Elevation[ms], r.I16() * 0.1f);
        r.Into(RAD.LV0_Azimuth[ms], r.I16() * 0.1f);
        r.Into(RAD.LV0_Ambient_Temp[ms], r.U16() * 0.01f);
        r.Into(RAD.LV0_Digital_Flags[ms], r.I32());
        const std::uint8_t sub = r.U8();
        r.Into(RAD.LV0_Contents[ms], sub);
        if (sub & 0x01)
            for (int i = 0; i < n; ++i) r.Into(RAD.Channel_Gain[ms][i], r.U16() * 2e-7f);
        if (sub & 0x02)
            for (int i = 0; i < n; ++i) r.Into(RAD.System_Noise_Temp[ms][i], r.U16() * 0.05f);
        if (sub & 0x04)
            for (int i = 0; i < n; ++i) r.Into(RAD.Noise_Diode_Temp[ms][i], r.U16() * 0.05f);
        if (ms == 0 && (sub & 0x08)) {
            r.Into(HKDWin.LV0_Env_Temp, r.U16() * 0.01f);
            r.Into(HKDWin.LV0_Pressure, r.U16() * 0.02f);
            r.Into(HKDWin.LV0_Humidity, r.U16() * 0.1f);
        }
        if (ms == 0 && (sub & 0x10)) {
            const int k = std::clamp(RAD.IRR_Count[0], 0, 2);
            for (int i = 0; i < k; ++i)
                r.Into(HKDWin.LV0_IRR_Temp[static_cast<std::size_t>(i)], r.I16() * 0.01f);
        }
        parsed = true;
    }
    if (ms == 0 && (mask & kMeteo)) {
        const std::uint8_t config = r.U8();
        r.Into(METWin.Sensor_Config, config);
        r.Into(METWin.Sample_Time, r.I32());
        r.Into(METWin.Rain_Flag, r.U8());
        r.Into(METWin.MET_Pressure, r.U16() * 0.02f);
        r.Into(METWin.MET_Temperature, r.U16() * 0.01f);
        r.Into(METWin.MET_Humidity, r.U16() * 0.01f);
        if ((config & 0x03) == 0x03) {
            r.Into(METWin.MET_Wind_Speed, r.U16() * 0.01f);
            r.Into(METWin.MET_Wind_Direction, r.U16() * 0.1f);
        }
        parsed = true;
    }
    if (ms == 0 && (mask & kInfrared)) {
        r.Into(IRTWin.Sample_Time, r.I32());
        r.Into(IRTWin.Rain_Flag, r.U8());
        int count = r.U8();
        if (count > 2) count = 1;
        r.Into(RAD.IRR_Count[ms], count);
        for (int i = 0; i < count; ++i)
            r.Into(RAD.IRT_Temperature[static_cast<std::size_t>(i)], r.I16() * 0.01f);
        r.Into(RAD.IRR_Angle_Word, r.I32());
        parsed = true;
    }
    if (ms == 0 && (mask & kSkyMap)) {
        r.Into(RAD.Map_Scan_Time, r.I32());
        for (float& g : RAD.Map_Grid) r.Into(g, r.I16() * 0.1f);
        const std::uint8_t flags = r.U8();
        if (r.Storing()) {
            for (int k = 0; k < 3; ++k) RAD.Map_Has_Sample[static_cast<std::size_t>(k)] = (flags >> k) & 1;
            RAD.Map_Scan_End = (flags >> 3) & 1;
        }
        if (flags & 0x07) r.Into(RAD.Map_Cell_Index, r.I16());
        parsed = true;
    }
    if (ms == 0 && (mask & kAzimuthScan)) {
        r.Into(RAD.Hovm_Scan_Time, r.I32());
        for (float& g : RAD.Hovm_Grid) r.Into(g, r.I16() * 0.1f);
        const std::uint8_t flags = r.U8();
        if (r.Storing())
            for (int k = 0; k < 3; ++k)
                RAD.Azimuth_Diagram_Sample[static_cast<std::size_t>(k)] = (flags >> k) & 1;
        if (flags & 0x07) r.Into(RAD.Hovm_Cell_Index, r.I16());
        parsed = true;
    }
    if (ms == 0 && RAD.Tracking_Mode) {
        if (mask & kTracking) {
            r.Into(RAD.TRK_State, r.U8());
            r.Into(RAD.TRK_Satellite, r.U8());
            r.Into(RAD.TRK_Elevation, r.I16() * 0.01f);
            r.Into(RAD.TRK_Azimuth, r.I16() * 0.02f);
        }
        parsed = true;
    }
    if (!r.Storing()) return r.Ok();
    if (ms == 1 && (mask & kHousekeeping)) Contents_Mask = (mask & ~kHousekeeping) | kSlaveHousekeeping;
    Blocks_Parsed = parsed;
    return true;
}
