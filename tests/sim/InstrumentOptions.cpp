#include "sim/InstrumentOptions.h"

#include <algorithm>

#include "sim/RetrievalWriter.h"

namespace sim {

bool Set_Up_Instrument(Instrument& inst, const Instrument_Options& o, std::string& error) {
    bool radiometerDerivesAttenuation = false;
    bool makesTemperatureProfiles = false, makesLiquidProfiles = false;
    bool makesBoundaryProfiles = false, makesHumidityProfiles = false;
    Column_Set columns{true, true};  // the measurement names both unless retrievals are written
    if (!o.Retrieval_Dir.empty()) {
        const std::string& dir = o.Retrieval_Dir;
        std::vector<double> rec1, rec2;
        ModelChannels(o.Model, rec1, rec2);
        rec1.insert(rec1.end(), rec2.begin(), rec2.end());
        // Fitted to the samples' brightness temperatures: the model's sky with the changing scene.
        const Retrieval_Fit fit = o.Varying ? Retrieval_Fit::Atmosphere : Retrieval_Fit::Ladder;
        // The column retrievals the model's channels allow (none for a temperature profiler, the
        // liquid water path alone for a window radiometer); with them the program derives the
        // attenuation too.
        columns = Column_Retrievals_For(rec1);
        if ((columns.IWV || columns.LWP) && !Write_Column_Retrievals(dir, rec1, error, fit)) return false;
        radiometerDerivesAttenuation = columns.IWV || columns.LWP;
        // A profiler (a model with an oxygen channel) also makes temperature profiles.
        std::string ignored;
        makesTemperatureProfiles = Write_Temperature_Retrieval(dir, rec1, ignored, fit);
        makesBoundaryProfiles = Write_Boundary_Retrieval(dir, rec1, ignored, fit);
        makesLiquidProfiles = makesTemperatureProfiles && Write_Liquid_Retrieval(dir, rec1, ignored);
        makesHumidityProfiles = Write_Humidity_Retrieval(dir, rec1, ignored, fit);
    }
    std::lock_guard<std::recursive_mutex> lock(inst.Mutex);
    if (!o.Customer.empty()) inst.Config.Customer = o.Customer;
    if (o.Gps) {
        inst.Config.GPSStatus = 1;
        inst.Config.GPSFixTime = HostSeconds2001() - 120;
        inst.Config.SyncTime = HostSeconds2001() - 60;
    }
    if (o.Measuring) inst.OperationMode = 1;
    if (!o.File_Disk.empty()) inst.Disk.Use(o.File_Disk);
    inst.Disk.Faults = o.File_Faults;
    if (o.Azimuth_Positioner) inst.Config.AzimuthPositioner = 1;
    if (o.Sun_Azimuth >= 0.0f) inst.SunScan.SunAzimuth = o.Sun_Azimuth;
    inst.Meas.FastSamples = o.Fast;
    inst.Meas.SampleInterval = static_cast<int>(o.Sample_Interval);
    inst.Meas.Unaveraged = o.No_Averaging;
    inst.Meas.FilePeriod = static_cast<std::int32_t>(o.File_Period >= 0 ? o.File_Period : 3600);
    inst.Meas.FilePeriodFromDefinition = o.File_Period < 0;
    inst.Meas.AutoCalibrationSamples = std::max(0, o.Calibrate_Every);
    inst.AbsCalRun.Enabled = true;
    inst.AbsCalRun.ColdLoadFails = o.Cold_Load_Fails;
    inst.Meas.EndAfterSamples = o.End_After;
    if (o.Contents >= 0) inst.Meas.Contents = static_cast<std::uint16_t>(o.Contents & 0xFFFF);
    if (inst.Meas.Contents & 0x0800) {
        // A boundary-layer o.Scan needs its elevation angles, which the status block reports.
        inst.Meas.ProfileAngles = {90.0f, 30.0f, 19.2f, 14.4f, 11.4f, 8.4f, 6.6f, 5.4f, 4.8f, 4.2f};
        inst.Meas.AngleFlags = {1, 1};
    }
    // The configuration names a wavelength for each infrared channel the samples carry.
    if (inst.Meas.Contents & 0x0040) inst.Config.IRWavelengths = {10.5, 9.6};
    inst.Meas.VaryingSensors = o.Varying;
    inst.Meas.Noise = o.Noise;
    inst.Meas.ScanElevations = o.Scan;
    inst.Meas.SkyScan = Sky_Scan_Plan(o.Sky_Scans);
    inst.Meas.ScanFaults = o.Scan_Faults;
    if (o.No_Wind) inst.Meas.MetSensorConfig = 0;
    inst.Meas.Slave = o.Slave;
    if (radiometerDerivesAttenuation) inst.Meas.ProductModes[2] = 3;
    // The column products without a retrieval file are not measured, nor their files named.
    const std::pair<bool, const char*> column_products[] = {{columns.LWP, "LWP_TEST.RET"},
                                                            {columns.IWV, "IWV_TEST.RET"}};
    for (std::size_t product = 0; product < 2; ++product) {
        if (column_products[product].first) continue;
        inst.Meas.ProductModes[product] = 0;
        std::erase(inst.Meas.Retrievals, std::string(column_products[product].second));
    }
    if (makesTemperatureProfiles) {
        inst.Meas.ProductModes[7] = 3;
        inst.Meas.Retrievals.push_back(Temperature_Retrieval_Name);
        // The liquid-water profiles come with the infrared product's windows.
        if (makesLiquidProfiles && (inst.Meas.Contents & 0x0040)) {
            inst.Meas.ProductModes[10] = 3;
            inst.Meas.Retrievals.push_back(Liquid_Retrieval_Name);
        }
    }
    // Its elevation scans give boundary-layer temperature profiles.
    if (makesBoundaryProfiles && (inst.Meas.Contents & 0x0800)) {
        inst.Meas.ProductModes[8] = 3;
        inst.Meas.Retrievals.push_back(Boundary_Retrieval_Name);
    }
    if (makesHumidityProfiles) {
        inst.Meas.ProductModes[6] = 3;
        inst.Meas.Retrievals.push_back(Humidity_Retrieval_Name);
    }
    if (o.No_Products) {
        // Every product a retrieval makes (LWP, IWV, ATN, HPC, TPC, TPB, liquid profiles) off;
        // the brightness temperatures and the surface sensors are stored as before.
        for (const std::size_t product : {0u, 1u, 2u, 6u, 7u, 8u, 10u}) inst.Meas.ProductModes[product] = 0;
        inst.Meas.Retrievals.clear();
    }
    return true;
}

}  // namespace sim
