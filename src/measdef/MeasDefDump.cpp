// The readable dump of the definition the window shows (".MDF.ASC"), for the operator's records.
#include <string>

#include "base/TextFormat.h"
#include "diagnostics/TSatTrekDetails.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "measdef/MDFRecord.h"
#include "measdef/TMeasDef.h"
#include "platform/Clock.h"
#include "platform/Text1252.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

// Turns the current state of the definition window into a readable text and writes it to disk.
// StoreMDFASCFileExecute asks for a path and hands it to store_MDF_ASCII, which reads the controls
// directly, with no MDF_Record in between, and appends section after section to one string. The
// file is opened after that string is complete. The text is built as UTF-8, which is why the
// degree sign here has two bytes, and is converted to code page 1252 just before writing.
// Radiometer names come from the shared RAD object, the tracking settings from the separate
// SatTrekDetails window.
#define DEG "\xC2\xB0"

namespace {

const char* const kContext = "DefMeas.cpp --> TMeasDef::store_MDF_ASCII";

// The line end is part of the answer, so callers append nothing after it.
std::string Yes_No(bool yes) {
    return yes ? "YES\r\n" : "NO\r\n";
}
// The enable items: their NO form carries an empty line.
std::string Enabled_Item(bool yes) {
    // A disabled section skips its detail lines, and with them the line that would close the block
    // with an empty one. The NO form supplies that empty line instead.
    return yes ? "YES\r\n" : "NO\r\n\r\n";
}
// A box that is checked but greyed out counts as off. The definition file differs here: it records
// the enabled and the checked state separately.
bool On(const plat::CheckBox& c) {
    return c.Enabled() && c.Checked();
}
std::string Text_Of(const plat::ComboBox& c) {
    return c.Item(c.ItemIndex());
}

// Codes outside the name table fall back to entry 0, so the table needs at least one entry. The
// size is cast to a signed type to keep the comparison signed; a negative code is already caught
// by the first test.
std::string Model_Name(std::int32_t code) {
    return code >= 0 && code < static_cast<std::int32_t>(RAD.Model_Name.size())
               ? RAD.Model_Name[static_cast<std::size_t>(code)]
               : RAD.Model_Name[0];
}

}  // namespace

// The dump shows the window as it stands now, including changes not yet stored in a definition
// file. Its first line is the path it is written to.
void TMeasDef::store_MDF_ASCII(const std::string& path) {
    std::string t = path + "\r\n\r\n";
    // A second type of 0 or less means there is no slave, and the model name then stands alone.
    // With a slave the two names get the prefixes M: and S: on separate lines.
    if (RAD.Radiometer_Type[1] <= 0) {
        t += Model_Name(RAD.Radiometer_Type[0]) + "\r\n";
    } else {
        t += "M:" + Model_Name(RAD.Radiometer_Type[0]) + "\r\n";
        t += "S:" + Model_Name(RAD.Radiometer_Type[1]) + "\r\n";
    }
    // One reading of the clock supplies date and time together, so they cannot fall on different
    // sides of midnight. It is UTC even when the measurement itself is defined in local time.
    const plat::DateTimeParts now = plat::Clock::UtcNow();
    t += Sprintf("Current Date: %02d|%02d|%04d      Current Time: %02d:%02d:%02d\r\n\r\n", now.Day, now.Month,
                 now.Year, now.Hour, now.Minute, now.Second);
    // Without a main form the version prints as 0.00.
    t += Sprintf("Created by host software version: %4.2f\r\n",
                 Form1 ? static_cast<double>(Form1->HostVersion) : 0.0);

    // Sky tipping
    const bool tipping = On(SkyDipEnaMA);
    t += "Skydip:\r\n";
    t += "Activated: " + Enabled_Item(tipping);
    t += "Controlled by rain flag: " + Enabled_Item(SKDRainContr.Checked() && SkyDipEnaMA.Checked());
    if (tipping) {
        t += "Angles: ";
        // The items are display texts such as " 30.0" followed by a degree sign. strtod skips the
        // leading blank and stops at the sign, giving 30.0, which is then formatted afresh.
        for (const std::string& item : MASktLB.Items())
            t += Sprintf(" %4.1f" DEG ", ", std::strtod(item.c_str(), nullptr));
        t += "\r\n";
        t += Sprintf("Skytip azimuth angle: %5.2f\r\n", static_cast<double>(get_Edit_Float(SKDAzimuth)));
        t += "Period: " + Text_Of(SkyDipPeriodMA) + "\r\n";
        if (PeriodAbsRB.Checked()) t += "Period absolute (0:0:0)\r\n";
        if (PeriodRelRB.Checked()) t += "Period relative to measurement start\r\n";
        if (FirstCalCB.Checked()) t += "First calibration at measurement start\r\n";
        t += "Bilateral Tipping: " + Yes_No(BilateralCB.Checked());
        t += SKDAvEnable.Checked() ? Sprintf("Sky tipping averager: ENABLED,   Averager Depth: %d\r\n",
                                             get_Edit_Int(SKDAvDepth))
                                   : std::string("Sky tipping averager: DISABLED\r\n");
        // The indices of SKT_Thresholds are unit, threshold type and receiver. [0][2][0] is thus
        // the master's chi-square value for the first receiver, and [0][3][0] below is its
        // correlation value. The numbers come from the table, not from the text in the edit
        // fields.
        t += MAEnableCHICB.Checked()
                 ? "Chi^2 Threshold: Activated ,  Threshold: " + Sprintf("%4.2f\r\n", SKT_Thresholds[0][2][0])
                 : std::string("Chi^2 Threshold: Not Activated\r\n");
        t += MAEnableCorrCB.Checked() ? "Linear Correlation Threshold: Activated ,  Threshold: " +
                                            Sprintf("%7.5f\r\n\r\n", SKT_Thresholds[0][3][0])
                                      : std::string("Linear Correlation Threshold: Not Activated\r\n\r\n");
    }

    // Standard calibrations
    t += "Relative (Gain) Calibrations:\r\n";
    t += "Enabled: " + Enabled_Item(On(EnableRelCal));
    if (On(EnableRelCal)) {
        t += "Period: " + Text_Of(StCalPerMaster) + "\r\n";
        t += "Integration Time: " + Text_Of(RelCalIntTime) + "\r\n";
        // The line for the chosen trigger also carries the empty line that ends this block. The
        // noise calibration block below ends the same way.
        if (RelCalTrig0.Checked()) t += "Period absolute (0:0:0)\r\n\r\n";
        if (RelCalTrigStart.Checked()) t += "Period relative to measurement start\r\n\r\n";
    }
    t += "Noise Calibrations:\r\n";
    t += "Enabled: " + Enabled_Item(On(EnableNoiseCal));
    if (On(EnableNoiseCal)) {
        t += "Period: " + Text_Of(StCalPerNoise) + "\r\n";
        t += "Humidity Profiler: " + Yes_No(HumProfCB_M.Checked());
        t += "Temperature Profiler: " + Yes_No(TempProfCB_M.Checked());
        if (NoiseCalTrig0.Checked()) t += "Period absolute (0:0:0)\r\n\r\n";
        if (NoiseCalTrigStart.Checked()) t += "Period relative to measurement start\r\n\r\n";
    }

    // Products
    t += "Products + Integration:\r\n";
    t += "File Backup: " + Enabled_Item(On(FileBackup));
    t += "Selected Products:\r\n";
    // Appends one line for a product that is switched on and nothing for one that is off. A null
    // list pointer leaves its part out: BRT has no retrieval, TMR no integration time. With both
    // lists the line reads "LWP,  Retrieval: ...,  Integration Time: ...".
    auto product = [&](const plat::CheckBox& c, const std::string& name, const plat::ComboBox* ret,
                       const plat::ComboBox* integration) {
        if (!On(c)) return;
        t += name;
        if (ret) t += ",  Retrieval: " + Text_Of(*ret);
        if (integration) t += ",  Integration Time: " + Text_Of(*integration);
        t += "\r\n";
    };
    product(SPCCB, "SPC (Spectrum)", &SPCRetCB, &IntSPC);
    product(LWPCB, "LWP", &LWPRetCB, &IntLWP);
    product(IWVCB, "IWV", &IWVRetCB, &IntIWV);
    product(AttenCB, "Wet/Dry Delay", &AttenRetCB, &IntAtten);
    product(BRTCB, "BRT", nullptr, &IntBRT);
    product(HumCB, "HPC", &HumidityRetCB, &IntHum);
    product(TPTCB, "TPC", &TempTProfRetCB, &IntTPT);
    product(TPBCB, "TPB", &TempBProfRetCB, &IntTPB);
    // Follows the TPB line directly, as the repetition belongs to that product, and is left out
    // together with it.
    if (On(TPBCB)) t += "TP-BL Repetition: " + Text_Of(DefMeasTPBLRep) + "\r\n";
    product(BLBCB, "BLB", nullptr, &IntBLB);
    product(MeteoCB, "MET", nullptr, &IntMeteo);
    product(IRRCB, "IRT", nullptr, &IntIRR);
    product(TmrCB, "TMR", &TmrRetCB, nullptr);

    // Geometry
    t += "\r\nElevation Scanning:\r\n";
    // The geometry blocks from here on each depend on their own radio button, so the settings of a
    // scan type that is not chosen stay out of the dump.
    if (ConstAngRB.Checked())
        t += Sprintf("Elevation: %5.1f" DEG ", Azimuth: %5.1f" DEG ", IRR: %4.1f" DEG "\r\n\r\n",
                     static_cast<double>(get_Edit_Float(EditConstAng)),
                     static_cast<double>(get_Edit_Float(ConstAziAng)),
                     static_cast<double>(get_Edit_Float(ConstIRRAng)));
    if (GeneralScanRB.Checked()) {
        // The counts come from the list boxes, the values from the arrays behind them. The loops
        // therefore stop at MaxScans and MaxFrames too, so that they stay inside the arrays.
        const int n = ScanLB.ItemCount();
        const int m = FrameLB.ItemCount();
        t += "Observation Angles: SCANNING\r\n";
        t += Sprintf("Number of Scans: %d\r\n", n);
        // Six sections with the same layout share one loop. Each line format must take an int and
        // then a double, in that order, because the loop passes the scan number and the angle to
        // whichever format is current.
        const struct {
            const char* heading;
            const char* line;
            const float* values;
        } tables[] = {{"Scan Elevation Start Angle(s):\r\n",
                       "Scan #: %d    Elevation Start Angle: %5.1f" DEG "\r\n", ScanElevStart},
                      {"Scan Elevation Stop Angle(s):\r\n",
                       "Scan #: %d    Elevation Stop Angle: %5.1f" DEG "\r\n", ScanElevStop},
                      {"Scan Elevation Increment Angle(s):\r\n",
                       "Scan #: %d    Elevation Increment Angle: %5.1f" DEG "\r\n", ScanElevIncr},
                      {"Scan Azimuth Start Angle(s):\r\n",
                       "Scan #: %d    Azimuth Start Angle: %5.1f" DEG "\r\n", ScanAziStart},
                      {"Scan Azimuth Stop Angle(s):\r\n",
                       "Scan #: %d    Azimuth Stop Angle: %5.1f" DEG "\r\n", ScanAziStop},
                      {"Scan Azimuth Increment Angle(s):\r\n",
                       "Scan #: %d    Azimuth Increment Angle: %5.1f" DEG "\r\n", ScanAziIncr}};
        for (const auto& table : tables) {
            t += table.heading;
            for (int i = 0; i < n && i < MaxScans; ++i)
                t += Sprintf(table.line, i + 1, static_cast<double>(table.values[i]));
        }
        t += Sprintf("\r\nNumber of Frames: %d\r\n", m);
        t += "Frame Start Scan(s):\r\n";
        // Scan indices are stored from 0 and printed from 1: a stored start scan of 0 appears as
        // "Start Scan: 1". The stop scans below are shifted in the same way.
        for (int i = 0; i < m && i < MaxFrames; ++i)
            t += Sprintf("Frame #: %d    Start Scan: %d\r\n", i + 1, FrameStartScan[i] + 1);
        t += "Frame Stop Scan(s):\r\n";
        for (int i = 0; i < m && i < MaxFrames; ++i)
            t += Sprintf("Frame #: %d    Stop Scan: %d\r\n", i + 1, FrameStopScan[i] + 1);
        t += Sprintf("Frame Repetitions: %d\r\n", get_Edit_Int(Repetitions));
        if (RepTrig.Checked())
            t += "Frame Triggered: YES\r\n" +
                 Sprintf("Trigger Period: %d min.\r\n", get_ComboBox_Value(RepTrigPeriod));
        else
            t += "Frame Triggered: NO\r\n";
    }
    if (AstroTrackRB.Checked()) {
        t += "Object to track: " + Text_Of(ScanObject) + "\r\n";
        // Coordinates, elevations and the offset in this block are copied as they stand in the
        // edit fields, without being parsed or reformatted.
        t += "Right Ascension / Declination: " + AstroRA.Text() + " / " + AstroDecl.Text() + "\r\n";
        t += StartByElev.Checked()
                 ? "Start scan at elevation: YES, elevation angle: " + LowElevStartAng.Text() + "\r\n"
                 : std::string("Start scan at elevation: NO\r\n");
        t += StopByElev.Checked()
                 ? "Stop scan at elevation: YES, elevation angle: " + LowElevStopAng.Text() + "\r\n"
                 : std::string("Stop scan at elevation: NO\r\n");
        t += OnOffSwitching.Checked()
                 ? "ON / OFF switching active: YES, offset angle: " + OnOffOffset.Text() + "\r\n"
                 : std::string("ON / OFF switching active: NO\r\n");
        t += "Calibration Interval: " + Text_Of(TrackCalInt) + "\r\n";
    }
    // The tracking settings live in a window of their own. While that window does not exist, the
    // block is left out even if satellite tracking is chosen.
    if (SatTrackRB.Checked() && SatTrekDetails) {
        const TSatTrekDetails& s = *SatTrekDetails;
        t += Sprintf("Tracking Period: %d min.\r\n", get_ComboBox_Value(s.TrackingPeriod));
        if (s.Tracking1st.Checked()) t += "First track at measurement start\r\n";
        if (s.Tracking00.Checked()) t += "First track relative to 00:00:00\r\n";
        if (s.TrackingAll.Checked()) t += "Tracking of all visible satellites\r\n";
        if (s.TrackingSingle.Checked())
            t += Sprintf("Tracking single satellite #%d\r\n", get_Edit_Int(s.SatNo));
        t += Sprintf("Scan angle ranges: Lowest El.: %4.1f, Lowest Az.: %5.1f, Highest Az.: %5.1f\r\n",
                     static_cast<double>(get_Edit_Float(s.TrackingLowEl)),
                     static_cast<double>(get_Edit_Float(s.TrackingLowAz)),
                     static_cast<double>(get_Edit_Float(s.TrackingHighAz)));
        if (s.NavFile.Checked()) t += "Navigation info source: RINEX file\r\n\r\n";
        if (s.GSV.Checked()) t += "Navigation info source: GPS clock satellite vectors (GSV)\r\n\r\n";
    }

    // Timing
    t += "Timing + ...:\r\n";
    if (UTCRB.Checked()) t += "Time Reference: UTC\r\n";
    if (LocalTimeRB.Checked()) t += "Time Reference: Local, Shift: " + Text_Of(MDefTimeRef) + "\r\n";
    if (StartTimeImmRB.Checked()) t += "Measurement Start Time: Immediately\r\n";
    if (StartTimeTriggerRB.Checked()) {
        t += "Measurement Start Time: Triggered, Start Date: " + EditStartDate.Text() +
             "   Start Time: " + EditStartTime.Text() + "\r\n";
        t += "Ignore Date (Start Trigger): " + Yes_No(IgnoreDate.Checked());
        t += "Ignore Hour (Start Trigger): " + Yes_No(IgnoreHour.Checked());
        t += RasterCB.Checked() ? "Raster Trigger (Start Trigger): YES     Raster Period (Start Trigger): " +
                                      Text_Of(RasterPeriod) + "\r\n"
                                : std::string("Raster Trigger (Start Trigger): NO\r\n");
    }
    // There is no line end here, so the temperature sensor's answer follows on the same line and
    // the humidity sensor's gets the next one.
    t += "Data Smoothing: ";
    t += "Temperature Sensor: " + Yes_No(SmoothTS.Checked());
    t += "Humidity Sensor: " + Yes_No(SmoothHS.Checked());
    t += "Dew Blower Heater Humidity Threshold: " + Text_Of(HumidThresh) + "\r\n";
    // The first operand has to be a std::string, since two plain character pointers cannot be
    // joined with +.
    t += std::string("Heater always on: ") + (BlowerAlways.Checked() ? "YES" : "NO") + "\r\n";
    if (TermLimit.Checked()) t += "Termination Mode: LIMITED\r\n";
    if (TermUnlimit.Checked()) t += "Termination Mode: UNLIMITED\r\n";
    // The stop buttons can stay checked while the termination is unlimited, so both stop blocks
    // also ask for the limited mode.
    if (TermLimit.Checked() && StopDur.Checked()) t += "Stop by Duration: " + Duration.Text() + "\r\n";
    if (TermLimit.Checked() && StopTimeDate.Checked()) {
        t += "Stop by Date/Time: " + MaskStopDate.Text() + "/" + MaskStopTime.Text() + "\r\n";
        t += "Ignore Date (Stop Trigger): " + Yes_No(IgnoreDateTerm.Checked());
        t += "Ignore Hour (Stop Trigger): " + Yes_No(IgnoreHourTerm.Checked());
        t += RasterCBTerm.Checked()
                 ? "Raster Trigger (Stop Trigger): YES     Raster Period (Stop Trigger): " +
                       Text_Of(RasterPeriodTerm) + "\r\n"
                 : std::string("Raster Trigger (Stop Trigger): NO\r\n");
    }
    if (TermUnlimit.Checked()) t += "New File Every: " + Text_Of(NewFNCB) + "\r\n";
    t += std::string("\r\nLevel 2 Data Quality Management: ") +
         (EnaQualCheck.Checked() ? "Enabled" : "Disabled") + "\r\n";
    if (FlagQuality.Checked()) t += "\r\nLevel 2 Data Quality Management: Data flagged\r\n";
    if (RemLowQual.Checked()) t += "\r\nLevel 2 Data Quality Management: Low quality data removed\r\n";
    if (RemMedLowQual.Checked())
        t += "\r\nLevel 2 Data Quality Management: Low and medium quality data removed\r\n";
    t += "Interference Interpolation: " + Yes_No(RemInterference.Checked());

    // Binary mode keeps the \r\n pairs as built; text mode on Windows would add a second \r. An
    // existing file at this path is replaced. A negative handle means the open failed, and there
    // is then nothing to write or close.
    const int h = FileStore.safe_open(kContext, path, "w+b");
    if (h < 0) return;
    // The two-byte degree sign becomes the single byte B0, so the converted text can be shorter
    // than t. The length written must therefore be that of the converted string.
    const std::string bytes = plat::Utf8ToCp1252(t);
    FileStore.safe_write(kContext, bytes.data(), 1, bytes.size(), h);
    FileStore.safe_close(h);
}

// Unlike storing a definition, this leaves Current_MDF_Name, the window title and the
// measurement's name alone, since the dump is a by-product of the definition being edited.
void TMeasDef::StoreMDFASCFileExecute() {
    if (!Form1) return;
    SaveMDF.Title = Form1->TextTable[305];
    SaveMDF.InitialDir = Form1->MDFDir;
    // A cancelled dialog returns before the remembered directory or the caption has changed.
    if (!SaveMDF.Execute()) return;
    const std::string path = With_Extension(SaveMDF.FileName, ".MDF.ASC");
    Form1->MDFDir = Directory_Of(path);
    std::string shortPath;
    // The shortened path serves the caption; the file itself is written to the full path.
    TForm1::Shorten_Path(path, shortPath, 100);
    MDFFile.SetCaption(shortPath);
    MDFFile.Repaint();
    store_MDF_ASCII(path);
    if (OKMess) OKMess->PMess(Form1->TextTable[455]);
}
