// The netCDF export of the brightness-temperature, attenuation, spectral-line, scan and
// single-value product files: each layout's file as ncdump shows it (dimensions, variables in
// their order, every attribute) against its reference, the values read back through the library
// against the samples written, the packed angles and rain flags, files of no samples, long
// channel and scan lists, damaged inputs and failing library calls, which leave no netCDF file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <tuple>

#include "base/DefaultTexts.h"
#include "base/ProgramSettings.h"
#include "export/ExportFile.h"
#include "export/NetCDFFixtures.h"
#include "export/NetCDFReferenceHeaders.h"
#include "files/FileTestSupport.h"
#include "platform/NetCDFLibrary.h"
#include "platform/Text1252.h"
#include "support/RecordedNotices.h"
#include "support/SettingsForTest.h"
#include "support/TempDir.h"

namespace {

using namespace netcdf_test;
using testsupport::Bytes;

// ncdump's header without its first line (which names the file), in the program's own text.
std::string Header_Of(const std::string& ncFile) {
    // The exported texts sit in the netCDF file in Windows code page 1252, where the degree sign
    // is the single byte B0. Converting the dump to UTF-8 lets it compare equal with references
    // that are written in UTF-8. Output without a line end is passed on whole, so a failed dump
    // shows up in the comparison's message.
    const std::string header = Ncdump("-h", ncFile);
    const std::size_t newline = header.find('\n');
    return plat::Cp1252ToUtf8(newline == std::string::npos ? header : header.substr(newline + 1));
}

// The log's messages about one file.
std::vector<std::string> Logged_For(const std::string& file) {
    // The head ends with the line break after the file name, so an entry about X.BRT.NC is not
    // taken for one about X.BRT. The message is the text from there to the next line break.
    std::vector<std::string> messages;
    const std::string head = "File: " + file + "\r\n";
    for (const std::string& entry : filetest::LogEntries()) {
        const std::size_t at = entry.find(head);
        if (at == std::string::npos) continue;
        const std::size_t start = at + head.size();
        // If no line break follows, find returns npos and the computed length is huge; substr then
        // cuts it at the end of the entry, so the last line of an entry is still returned whole.
        messages.push_back(entry.substr(start, entry.find("\r\n", start) - start));
    }
    return messages;
}

// The overload with an error code returns false where the other one would throw. The test with the
// over-long partial name needs this, because the system cannot even look up such a name.
bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The expected time axis for n records, built from the same function that gave the written records
// their times. It returns ints because the reader hands back the "time" variable as ints.
std::vector<int> Times(Sample_Time (*time)(int), int n) {
    std::vector<int> t;
    for (int k = 0; k < n; ++k) t.push_back(time(k));
    return t;
}

// Record k of a product file lies k steps after the common start. The plain function signature
// lets Times take it in the same place as datafile_test::TimeOf.
Sample_Time Product_Time(int k) {
    return product_test::T0 + product_test::Step * k;
}

// Fixture for the export tests: a file store of its own, a fresh directory and fixed instrument
// settings, so that the exported attributes can be compared literally. The members are public
// because the layout table's lambdas reach them through a NetCDFExport reference, and C++ refuses
// a derived test class protected access through a reference to its base.
class NetCDFExport : public ::testing::Test {
  public:
    void SetUp() override {
        std::filesystem::create_directories(Temp_Directory());
        dir = testsupport::FreshDir("netcdf");
        // The log is removed before each test, so a test can claim that nothing was logged by
        // checking that the log file does not exist, and Logged_For sees entries of the running
        // test only.
        plat::fs::DeleteFile(filetest::LogPath());
        // The texts keep their leading blank all the way into the attributes: the longitude is
        // expected back as " 85°43'55'' West". They are UTF-8 here and leave the export in the
        // 8-bit code page.
        const char* texts[8] = {" Test Site",       " QWV-KOLVAR",       " R-0042", " 200",
                                " 85°43'55'' West", " 43°22'42'' North", " CF-1.0", " "};
        for (std::size_t k = 0; k < 8; ++k) store.NetCDFTexts[k] = texts[k];
        // The settings object is shared by the whole test program, so the value is kept here and
        // put back in TearDown. 8.42 comes out as "V8.42" in the host software attribute.
        savedHostVersion = Current_Settings().HostVersion;
        Current_Settings().HostVersion = 8.42f;
    }
    void TearDown() override { Current_Settings().HostVersion = savedHostVersion; }

    // Converts and returns the netCDF file's name.
    std::string Convert(const std::string& dataFile) {
        // The outcome is dropped and the name is returned whether or not a file was made; a caller
        // that expects a refusal must check for the file itself. The 0 asks for no confirmation
        // notice.
        store.Transform_to_netCDF(dataFile, 0);
        return export_file::Export_Name(dataFile, "NC");
    }
    // Writes n records of the named table row into the test's current directory and returns the
    // path. The row name selects the layout, so "IWV" and "IWV old" can both be written as X.IWV.
    std::string Product(const char* row, int n, const char* name) {
        return Product_File(store, product_test::RowNamed(row), n, dir + name);
    }
    // No netCDF file, complete or partial, and the log says why.
    void Expect_Refused(const std::string& dataFile, const std::string& message) {
        // Both names are checked, since a conversion that stops halfway could leave its partial
        // file behind. Comparing the whole list also demands exactly one log entry, so a refusal
        // reported twice fails as well.
        const std::string nc = export_file::Export_Name(dataFile, "NC");
        EXPECT_FALSE(Exists(nc));
        EXPECT_FALSE(Exists(export_file::Partial_Name(nc)));
        EXPECT_EQ(Logged_For(dataFile), std::vector<std::string>{message});
    }

    // The store under test belongs to the fixture, so the station texts set in SetUp do not touch
    // the program's own FileStore.
    Files store;
    std::string dir;
    float savedHostVersion = 0;
    // The instruments as the radiometer object reports them: no slave, no GPS position.
    testsupport::Setting_For_Test<std::atomic<std::int32_t>> slave{Instrument().Slave_Connected, 0};
    // Element 0 is the master's version and element 1 the slave's: with a slave connected the
    // attributes read V5.17 and V4.05.
    testsupport::Setting_For_Test<std::array<float, 2>> versions{Instrument().Firmware_Version,
                                                                 std::array<float, 2>{5.17f, 4.05f}};
    // Latitude and longitude both at zero count as no position, so the station attributes fall
    // back on the texts from SetUp unless a test sets coordinates.
    testsupport::Setting_For_Test<std::array<float, 2>> latitude{Instrument().GPS_Latitude,
                                                                 std::array<float, 2>{}};
    testsupport::Setting_For_Test<std::array<float, 2>> longitude{Instrument().GPS_Longitude,
                                                                  std::array<float, 2>{}};
    // The level-0 export looks instrument codes up in this table of 20 names. Code 2 must give
    // entry 2 as the slave's comment, and code 77 lies outside it and is refused.
    testsupport::Setting_For_Test<std::array<std::string, 20>> models{Instrument().Model_Name,
                                                                      testsupport::Model_Names()};
    // The live products' averaging counts.
    Live_Product_Settings& live = Live_Products();
    // These settings are bound to the reference declared just above. Members are initialised in
    // declaration order, so that reference has to stay in front of them. The six counts all
    // differ, which makes a layout that picks another product's count visible: IWV must report 3,
    // LWP 4, TPC 6 and HPC 8.
    testsupport::Setting_For_Test<std::int32_t> atnAveraging{live.ATN_Avg_Samples, 7};
    testsupport::Setting_For_Test<std::int32_t> iwvAveraging{live.IWV_AveragingCount, 3};
    testsupport::Setting_For_Test<std::int32_t> lwpAveraging{live.LWP_AveragingCount, 4};
    testsupport::Setting_For_Test<std::int32_t> irtAveraging{live.IRT_Avg_Samples, 5};
    testsupport::Setting_For_Test<std::int32_t> tpcAveraging{live.TPC_Avg_Samples, 6};
    testsupport::Setting_For_Test<std::int32_t> hpcAveraging{live.HPC_Avg_Samples, 8};
};

// ---- Each layout, as ncdump shows it and as the library reads it back

struct Layout_Case {
    // One row of the layout table: how to write the input, the header text expected from ncdump,
    // and the values expected from the library. Rows are filled by position, so a new field
    // belongs at its matching place in every row, or at the end with a default.
    const char* name;
    std::string reference;
    // The file is written only when the loop calls this, not when the table is built. That matters
    // because the loop renews the directory before each row.
    std::function<std::string(NetCDFExport&)> write;
    std::vector<int> times;
    const char* dataVar;  // the variable of the records' values, and those of the first record
    std::vector<float> firstValues;
    // Null for a layout without such a scalar, as for the scan file; the loop then skips the count
    // check.
    const char* countVar;  // the scalar with the integrated-sample count, and its value
    int count;
    // Last and with a default, so that rows can leave it out. Only the scan file's row states it,
    // with 0.
    int timeReference = 1;
};

// Each row is checked twice over: the complete header text against its reference, which catches a
// changed name, order or attribute, and then the time axis and first record through the library,
// which catches values stored under a correct header.
TEST_F(NetCDFExport, EachLayoutHoldsItsDimensionsVariablesAttributesAndRecords) {
    using datafile_test::InfraredModel;
    // Asks the sample maker for one record starting at index 0, the same first record that the
    // product writer puts into the file.
    const auto atn = product_test::MakeSamples(product_test::RowNamed("ATN"), 0, 1)[0].values;
    // Two of these channels belong to the water vapour line and 51.26 GHz does not. After the
    // split the WVL row therefore expects 250 and 251 only, while the BRT row expects all three
    // values.
    const std::vector<float> lines = {22.24f, 23.04f, 51.26f};
    const auto first = [](const char* row) {
        return product_test::MakeSamples(product_test::RowNamed(row), 0, 1)[0].values;
    };
    // Several rows use the same file name for a current and an older layout, for example X.IWV, so
    // the layout must be recognised from the file's code and not from its extension.
    const Layout_Case cases[] = {
        {"BRT",
         reference::BRT,
         [&](NetCDFExport& t) { return Brightness_File(t.store, lines, 35, t.dir + "X.BRT"); },
         Times(datafile_test::TimeOf, 35),
         "TBs",
         {250.0f, 251.0f, 252.0f},
         "integration_time_per_sample",
         7},
        {"ATN", reference::ATN, [](NetCDFExport& t) { return t.Product("ATN", 33, "X.ATN"); },
         Times(Product_Time, 33), "TBs", atn, "integration_time_per_sample", 7},
        {"WVL",
         reference::WVL,
         [&](NetCDFExport& t) {
             // TransformBRT writes the split file beside its input, so the spectral-line file is
             // obtained from a brightness file here instead of being composed by hand.
             t.store.TransformBRT(Brightness_File(t.store, lines, 4, t.dir + "X.BRT"));
             return t.dir + "X.WVL";
         },
         Times(datafile_test::TimeOf, 4),
         "TBs",
         {250.0f, 251.0f},
         "number_integrated_samples",
         1},
        {"BLB",
         reference::BLB,
         [](NetCDFExport& t) {
             datafile_test::ScanModel model;
             return Written_By(t.store, model, 5, t.dir + "X.BLB");
         },
         Times(datafile_test::TimeOf, 5),
         "TBs",
         {datafile_test::ScanModel().Tb(0, 0, 0)},
         nullptr,
         0,
         0},
        {"IWV",
         reference::IWV,
         [](NetCDFExport& t) { return t.Product("IWV", 3, "X.IWV"); },
         Times(Product_Time, 3),
         "IWV_data",
         {120.5f, 122.0f},
         "number_integrated_samples",
         3},
        {"IWV older",
         reference::IWV_Older,
         [](NetCDFExport& t) { return t.Product("IWV old", 3, "X.IWV"); },
         Times(Product_Time, 3),
         "IWV_data",
         {120.5f, 122.0f},
         "number_integrated_samples",
         3},
        {"LWP",
         reference::LWP,
         [](NetCDFExport& t) { return t.Product("LWP", 3, "X.LWP"); },
         Times(Product_Time, 3),
         "LWP_data",
         {120.5f},
         "number_integrated_samples",
         4},
        {"LWP older",
         reference::LWP_Older,
         [](NetCDFExport& t) { return t.Product("LWP old", 3, "X.LWP"); },
         Times(Product_Time, 3),
         "LWP_data",
         {120.5f},
         "number_integrated_samples",
         4},
        {"CBH",
         reference::CBH,
         [](NetCDFExport& t) { return t.Product("CBH", 3, "X.CBH"); },
         Times(Product_Time, 3),
         "CBH_data",
         {850.0f},
         "number_integrated_samples",
         5},
        {"IRT",
         reference::IRT,
         [](NetCDFExport& t) {
             // The model has two infrared channels, so the first record carries two expected
             // values, one for each channel.
             InfraredModel model(2);
             return Written_By(t.store, model, 4, t.dir + "X.IRT");
         },
         Times(datafile_test::TimeOf, 4),
         "IRR_data",
         {InfraredModel(2).Channel(0, 0), InfraredModel(2).Channel(0, 1)},
         "number_integrated_samples",
         5},
        {"IRT older",
         reference::IRT_Older,
         [](NetCDFExport& t) {
             // The older infrared layout is composed byte by byte: code, two samples, minimum,
             // maximum and time reference, then for each record its time, flag byte and single
             // temperature. It has no wavelength list.
             Bytes b;
             b.i32(FileCode::IRT_V1).i32(2).f32(-31.5f).f32(-30.0f).i32(1);
             b.i32(Product_Time(0)).u8(0).f32(-31.5f).i32(Product_Time(1)).u8(1).f32(-30.0f);
             testsupport::WriteFileBytes(t.dir + "X.IRT", b.data);
             return t.dir + "X.IRT";
         },
         Times(Product_Time, 2),
         "IRR_data",
         {-31.5f, -30.0f},
         "number_integrated_samples",
         5},
        {"TPC", reference::TPC, [](NetCDFExport& t) { return t.Product("TPC", 3, "X.TPC"); },
         Times(Product_Time, 3), "temperature_profiles", first("TPC"), "number_integrated_samples", 6},
        // The liquid water profiles count the liquid water path's samples.
        {"LPR", reference::LPR, [](NetCDFExport& t) { return t.Product("LPR", 2, "X.LPR"); },
         Times(Product_Time, 2), "liquid_water_profiles", first("LPR"), "number_integrated_samples", 4},
        {"HPC with RH", reference::HPC_RH,
         [](NetCDFExport& t) { return t.Product("HPC with RH", 2, "X.HPC"); }, Times(Product_Time, 2),
         "Absolute_Humidity_Profiles", first("HPC with RH"), "number_integrated_samples", 8},
    };
    for (const Layout_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each row: otherwise the export of the preceding row with the same
        // file name could stand in for one that was never written.
        dir = testsupport::FreshDir("netcdf");
        const std::string nc = Convert(c.write(*this));
        // The global attributes are the same for all rows under the fixture's settings, so they
        // are kept once and appended to each layout's own part.
        EXPECT_EQ(Header_Of(nc), c.reference + reference::Global_Attributes);
        Nc_Reader file(nc);
        ASSERT_TRUE(file.Ok());
        // The classic format is checked because it limits what a file can hold; the export's
        // refusal of a file without channels rests on it.
        EXPECT_EQ(file.Format(), NC_FORMAT_CLASSIC);
        EXPECT_EQ(file.Ints("time"), c.times);
        EXPECT_EQ(file.Ints("time_reference"), std::vector<int>{c.timeReference});
        if (c.countVar) {
            EXPECT_EQ(file.Ints(c.countVar), std::vector<int>{c.count});
        }
        const std::vector<float> values = file.Floats(c.dataVar);
        // Must stop the test when too few values came back, since the next statement steps that
        // many elements from the beginning and would run past the end of a shorter vector.
        ASSERT_GE(values.size(), c.firstValues.size());
        // Only the first record is compared. For BRT, 35 records of 3 channels give 105 values, of
        // which the first three are looked at.
        EXPECT_EQ(
            std::vector<float>(values.begin(), values.begin() + static_cast<long>(c.firstValues.size())),
            c.firstValues);
        EXPECT_FALSE(Exists(export_file::Partial_Name(nc)));
    }
    // Checked once after all rows: the log file must not exist, so a single message from any of
    // the conversions fails the test.
    EXPECT_FALSE(Exists(filetest::LogPath())) << filetest::ReadLog();
}

// The record spacing is uneven, 15 seconds and then 10, so an axis computed from a start time and
// a fixed step would not pass.
TEST_F(NetCDFExport, TheTimeAxisIsTheRecordTimesAsNcdumpShowsThem) {
    const std::string nc = Convert(Brightness_File(store, {22.24f}, 3, dir + "T.BRT"));
    const std::string dump = Ncdump("-v time", nc);
    EXPECT_TRUE(filetest::Contains(dump, "time = UNLIMITED ; // (3 currently)")) << dump;
    EXPECT_TRUE(filetest::Contains(dump, "time = 760000000, 760000015, 760000025 ;")) << dump;
}

// Follows the lists of the header into their variables, and then the order of values inside a scan
// block. The names "minimum TBs" and "maximum TBs" really contain a blank.
TEST_F(NetCDFExport, HeaderVariablesHoldTheHeadersListsAndExtremes) {
    const std::string brt = Brightness_File(store, {22.24f, 183.31f}, 30, dir + "H.BRT");
    Nc_Reader file(Convert(brt));
    EXPECT_EQ(file.Floats("frequencies"), (std::vector<float>{22.24f, 183.31f}));
    // The model's values rise with the record number, so the smallest of each channel stand in
    // record 0 and the largest in record 29, the last of 30.
    EXPECT_EQ(file.Floats("minimum TBs"), (std::vector<float>{Brightness_Of(0, 0), Brightness_Of(0, 1)}));
    EXPECT_EQ(file.Floats("maximum TBs"), (std::vector<float>{Brightness_Of(29, 0), Brightness_Of(29, 1)}));

    // The scan file: the angle list closed by 0 degrees, each record's block channel by channel.
    datafile_test::ScanModel scan;
    Nc_Reader blb(Convert(Written_By(store, scan, 3, dir + "S.BLB")));
    const std::vector<float> angles = blb.Floats("elevation_scan_angles");
    // Three scan angles and the closing 0 make four entries. With 2 channels, one record is 2 * 4
    // = 8 values, and three records are 24.
    ASSERT_EQ(angles.size(), 4u);
    EXPECT_EQ(angles[3], 0.0f);
    const std::vector<float> tbs = blb.Floats("TBs");
    ASSERT_EQ(tbs.size(), 3u * 2 * 4);
    // The flat index is record * 8 + channel * 4 + angle: record 1, channel 1, angle 3 is element
    // 15. If channels and angles changed places, this element would hold another value.
    EXPECT_EQ(tbs[1 * 8 + 1 * 4 + 3], scan.Tb(1, 1, 3));  // TBs[1, 1, 3]
    EXPECT_EQ(tbs[2 * 8 + 0 * 4 + 2], scan.Tb(2, 0, 2));
}

TEST_F(NetCDFExport, PackedAnglesAndFlagBytesAreDecoded) {
    // A packed angle is the azimuth times 1000 plus the elevation, and the sign belongs to the
    // elevation: 270045 is azimuth 270 and elevation 45, while -45030 is azimuth 45 and elevation
    // -30. Of the flag byte only bit 0 means rain: 3 and 0x81 give 1, 2 gives 0.
    const struct {
        float packed;
        float elevation, azimuth;
        std::uint8_t flag;
        int rain;
    } cases[] = {
        {270045.0f, 45.0f, 270.0f, 3, 1}, {-45030.0f, -30.0f, 45.0f, 0x81, 1}, {45090.0f, 90.0f, 45.0f, 2, 0},
        {90.0f, 90.0f, 0.0f, 0, 0},       {180045.5f, 45.5f, 180.0f, 1, 1},
    };
    std::vector<float> pointings;
    std::vector<std::uint8_t> flags;
    for (const auto& c : cases) {
        pointings.push_back(c.packed);
        flags.push_back(c.flag);
    }
    // One more record after the table: an angle that is not a number must stay so in both parts.
    // Its flag 0xFE has every bit set except bit 0, so rain must still read 0.
    pointings.push_back(NAN);
    flags.push_back(0xFE);
    Nc_Reader file(Convert(Brightness_File(store, {22.24f}, static_cast<int>(pointings.size()), dir + "A.BRT",
                                           DataFileType::BRT, pointings, flags)));
    const auto elevation = file.Floats("elevation_angle");
    const auto azimuth = file.Floats("azimuth_angle");
    const auto rain = file.Ints("rain_flag");
    // Guards the indexing below; the vector must have one entry more than the table, for the extra
    // record.
    ASSERT_EQ(elevation.size(), pointings.size());
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].packed);
        EXPECT_FLOAT_EQ(elevation[k], cases[k].elevation);
        EXPECT_FLOAT_EQ(azimuth[k], cases[k].azimuth);
        EXPECT_EQ(rain[k], cases[k].rain);
    }
    // Tested apart from the loop, because a NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(elevation.back()));
    EXPECT_TRUE(std::isnan(azimuth.back()));
    EXPECT_EQ(rain.back(), 0);

    // A scan's direction is the azimuth of the packed angle of its block's first value.
    Bytes blb;
    // The smallest scan file: one sample, one channel and one listed angle. The zenith is added to
    // the list, so the record holds two values after its time and flag.
    blb.i32(FileCode::BLB).i32(1).i32(1).f32(280).f32(290).i32(0).f32(22.24f).i32(1).f32(30.0f);
    blb.i32(760000000).u8(5).f32(2345.6f).f32(281.0f);
    testsupport::WriteFileBytes(dir + "A.BLB", blb.data);
    Nc_Reader scan(Convert(dir + "A.BLB"));
    // The azimuth is resolved to tenths of a degree: 2345.6 splits into 2.3 degrees, taken as
    // 2300, and a remaining elevation of 45.6. Flag 5 has bit 0 set, hence rain.
    EXPECT_FLOAT_EQ(scan.Floats("azimuth_angle").at(0), 2.3f);
    EXPECT_EQ(scan.Ints("rain_flag"), std::vector<int>{1});
}

TEST_F(NetCDFExport, TheSoftwareVersionsFollowTheSlaveRadiometer) {
    // Has to be set before the conversion, since the attributes are written while the file is
    // made. With a slave the single version attribute is replaced by a pair, and the reader's "<no
    // attribute>" proves that the single one is gone.
    slave.Value() = 1;
    Nc_Reader dual(Convert(Product("IWV", 2, "D.IWV")));
    EXPECT_EQ(dual.Attribute(nullptr, "Master_radiometer_software_version"), "V5.17");
    EXPECT_EQ(dual.Attribute(nullptr, "Slave_radiometer_software_version"), "V4.05");
    EXPECT_EQ(dual.Attribute(nullptr, "radiometer_software_version"), "<no attribute>");
    EXPECT_EQ(dual.Attribute(nullptr, "host_PC_software_version"), "V8.42");
    // The station texts go out in the files' 8-bit code page.
    EXPECT_EQ(dual.Attribute(nullptr, "station_longitude"),
              " 85\xB0"
              "43'55'' West");
}

// The station position is the instrument's where its GPS has reported one; without a fix (0, 0
// or a value off the globe) it is the Local Settings' text.
TEST_F(NetCDFExport, TheStationPositionIsTheGPSPositionWhereOneIsKnown) {
    // One reported position and the two texts expected for it.
    struct Case {
        float latitude, longitude;
        const char *stationLatitude, *stationLongitude;
    };
    // Fractions turn into minutes: 50.5 becomes 50 degrees 30 minutes, and 7.25 becomes 07 degrees
    // 15 minutes with the degrees padded to two digits. The sign becomes the letter S or W. In the
    // last case the longitude alone is usable, yet both texts come from the settings: the position
    // counts only as a pair.
    const Case cases[] = {{50.5f, 7.25f,
                           " 50\xB0"
                           "30'00\" N",
                           " 07\xB0"
                           "15'00\" E"},
                          {-33.25f, -70.5f,
                           " 33\xB0"
                           "15'00\" S",
                           " 70\xB0"
                           "30'00\" W"},
                          {0.0f, 0.0f,
                           " 43\xB0"
                           "22'42'' North",
                           " 85\xB0"
                           "43'55'' West"},
                          {NAN, 7.25f,
                           " 43\xB0"
                           "22'42'' North",
                           " 85\xB0"
                           "43'55'' West"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        // Element 0, the master's receiver, is set on each round. The file name stays the same, so
        // every round also replaces the export of the one before.
        latitude.Value()[0] = c.latitude;
        longitude.Value()[0] = c.longitude;
        Nc_Reader file(Convert(Product("IWV", 2, "P.IWV")));
        EXPECT_EQ(file.Attribute(nullptr, "station_latitude"), c.stationLatitude);
        EXPECT_EQ(file.Attribute(nullptr, "station_longitude"), c.stationLongitude);
    }
}

// Lists well beyond those of the other tests, to show that no channel, angle or value is cut off
// at an inner buffer's size. They stay below the 201 entries that the export refuses.
TEST_F(NetCDFExport, LongChannelAndScanListsAreConvertedWhole) {
    std::vector<float> spectrum;
    for (int j = 0; j < 100; ++j) spectrum.push_back(20.0f + 0.1f * static_cast<float>(j));
    Nc_Reader spc(Convert(Brightness_File(store, spectrum, 3, dir + "L.SPC", DataFileType::SPC)));
    EXPECT_EQ(spc.Dim("number_frequencies"), 100u);
    const auto tbs = spc.Floats("TBs");
    ASSERT_EQ(tbs.size(), 300u);
    // Element 299, the last channel of the last record: it is right only if all 100 channels of
    // each record were stored.
    EXPECT_EQ(tbs[2 * 100 + 99], Brightness_Of(2, 99));

    // 14 channels over 150 scan angles and the zenith: a block of 2,114 values.
    const int n = 14, m = 150, values = n * (m + 1);
    Bytes b;
    b.i32(FileCode::BLB).i32(2).i32(n);
    // The minimum list and the maximum list, one entry per channel each; their values are not
    // checked here.
    for (int j = 0; j < 2 * n; ++j) b.f32(280.0f);
    b.i32(1);
    for (int j = 0; j < n; ++j) b.f32(50.0f + static_cast<float>(j));
    b.i32(m);
    for (int a = 0; a < m; ++a) b.f32(5.0f + 0.5f * static_cast<float>(a));
    for (int k = 0; k < 2; ++k) {
        b.i32(760000000 + 600 * k).u8(0);
        // Each value is its own running number through both records, from 0 to 4227, which a float
        // holds exactly. A dropped or doubled piece of a block would shift the last value.
        for (int v = 0; v < values; ++v) b.f32(static_cast<float>(k * values + v));
    }
    testsupport::WriteFileBytes(dir + "L.BLB", b.data);
    Nc_Reader blb(Convert(dir + "L.BLB"));
    // The header lists 150 angles; the zenith brings the dimension to 151.
    EXPECT_EQ(blb.Dim("number_scan_angles"), 151u);
    const auto scans = blb.Floats("TBs");
    ASSERT_EQ(scans.size(), 2u * values);
    EXPECT_EQ(scans.back(), static_cast<float>(2 * values - 1));
}

TEST_F(NetCDFExport, AFileOfNoSamplesGivesACompleteFileWithItsHeaderVariables) {
    Bytes b;
    // Code, zero samples, time reference, and two channels with their frequencies. The file ends
    // after its extremes, with no record.
    b.i32(FileCode::BRT).i32(0).i32(1).i32(2).f32(22.24f).f32(23.04f);
    // With no sample to set them, the minima lie above the maxima. The export must take such a
    // header without objecting.
    b.f32(100000.0f).f32(100000.0f).f32(0.0f).f32(0.0f);
    testsupport::WriteFileBytes(dir + "Z.BRT", b.data);
    const std::string nc = Convert(dir + "Z.BRT");
    EXPECT_TRUE(filetest::Contains(Ncdump("-h", nc), "time = UNLIMITED ; // (0 currently)"));
    Nc_Reader file(nc);
    EXPECT_EQ(file.Floats("frequencies"), (std::vector<float>{22.24f, 23.04f}));
    EXPECT_TRUE(file.Ints("time").empty());
}

// Only the export's name is put in capitals: x.brt stays as it is and gives X.BRT.NC. The second
// conversion has two records against the first one's three, so a time dimension of 2 shows that
// the file was replaced and not extended.
TEST_F(NetCDFExport, TheExportIsNamedInCapitalsBesideItsFileAndReplacedByANewConversion) {
    const std::string input = Brightness_File(store, {22.24f}, 3, dir + "x.brt");
    EXPECT_EQ(Convert(input), dir + "X.BRT.NC");
    Brightness_File(store, {22.24f}, 2, input);
    Convert(input);
    EXPECT_EQ(Nc_Reader(dir + "X.BRT.NC").Dim("time"), 2u);
}

TEST_F(NetCDFExport, TheConfirmationAskedForIsShownOnlyForAStoredFile) {
    const std::string ats = Product("ATS", 2, "C.ATS");
    const std::string bytes = testsupport::ReadFileBytes(ats);
    // One byte short, the file is refused for its length, so the confirmation that was asked for
    // must not appear.
    testsupport::WriteFileBytes(dir + "D.ATS", bytes.substr(0, bytes.size() - 1));
    testsupport::Recorded_Notices notices;
    Install_Notices(&notices);
    store.Transform_to_netCDF(dir + "D.ATS", 1);
    EXPECT_TRUE(notices.Told.empty());
    // The attenuation spectrum is confirmed with the attenuation word.
    store.Transform_to_netCDF(ats, 1);
    // The notice receiver is a local object. It is unhooked before the ASSERT below, which leaves
    // the function on failure and would otherwise leave the program holding a pointer to a
    // destroyed object.
    Install_Notices(nullptr);
    ASSERT_EQ(notices.Told.size(), 1u);
    EXPECT_EQ(notices.Told[0].Kind, Notice_Kind::Notice);
    // The text is a fixed one for the product type; it does not name the converted file.
    EXPECT_EQ(notices.Told[0].Text, "xxx.ATN.NC successfully stored to disk!| |Save netCDF File");
}

TEST_F(NetCDFExport, ADamagedFileGivesNoNetCDFFileAndItsReasonInTheLog) {
    // 108 bytes: a header of 40 (four integers and three lists of two floats) and 4 records of 17
    // (time, flag, two values and the packed angle). The first two cases are one byte off, hence
    // 107 and 109 in their messages.
    const std::string good =
        testsupport::ReadFileBytes(Brightness_File(store, {22.24f, 51.26f}, 4, dir + "G.BRT"));
    const std::string prefix = "netCDF export: not converted, ";
    // Each case damages one thing only. The files with 201 channels or 201 angles are as long as
    // their headers demand, so the count alone causes the refusal. The 30-byte file breaks off
    // inside the header, but after the sample count, which the message can therefore still quote.
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"CUT.BRT", good.substr(0, good.size() - 1),
         prefix + "its length of 107 bytes is not that of its header and 4 samples"},
        {"LONG.BRT", good + "x", prefix + "its length of 109 bytes is not that of its header and 4 samples"},
        {"HEAD.BRT", good.substr(0, 30),
         prefix + "its length of 30 bytes is not that of its header and 4 samples"},
        {"MANY.BRT", Bytes().i32(FileCode::SPC).i32(0).i32(1).i32(201).data + std::string(201 * 12, '\0'),
         prefix + "a count of its header exceeds what the export takes"},
        {"LESS.IWV", Bytes().i32(FileCode::IWV).i32(-1).f32(0).f32(0).i32(1).i32(0).data,
         prefix + "its sample count -1 is negative"},
        {"ANGLES.BLB",
         Bytes().i32(FileCode::BLB).i32(0).i32(1).f32(0).f32(0).i32(1).f32(22.0f).i32(201).data +
             std::string(201 * 4, '\0'),
         prefix + "a count of its header exceeds what the export takes"},
        {"CODE.BRT", "data file", prefix + "its file code has no netCDF layout"},
        {"EMPTY.BRT", "", prefix + "its file code cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::WriteFileBytes(dir + c.name, c.bytes);
        // Writes the netCDF refusal as an outcome as well as a log entry: callers can tell it from
        // Passed_Over, which is given for a known file type without a layout and leaves the log
        // untouched.
        EXPECT_EQ(store.Transform_to_netCDF(dir + c.name, 0), Export_Outcome::Refused);
        Expect_Refused(dir + c.name, c.message);
    }
    // A data file of a type without a netCDF layout has no netCDF export: passed over, not logged.
    const std::string tracking = dir + "CODE.TRK";
    testsupport::WriteFileBytes(tracking, Bytes().i32(FileCode::TRK).i32(0).i32(0).data);
    EXPECT_EQ(store.Transform_to_netCDF(tracking, 0), Export_Outcome::Passed_Over);
    EXPECT_FALSE(Exists(export_file::Export_Name(tracking, "NC")));
    EXPECT_TRUE(Logged_For(tracking).empty());
}

// The second input is one byte too long and is refused. The export of the first must survive byte
// for byte, so a conversion may not remove or open the existing file before it has succeeded.
TEST_F(NetCDFExport, AFailedConversionKeepsTheEarlierExport) {
    const std::string input = Brightness_File(store, {22.24f}, 3, dir + "K.BRT");
    const std::string nc = Convert(input);
    const std::string earlier = testsupport::ReadFileBytes(nc);
    testsupport::WriteFileBytes(input, testsupport::ReadFileBytes(input) + "x");
    Convert(input);
    EXPECT_EQ(testsupport::ReadFileBytes(nc), earlier);
}

TEST_F(NetCDFExport, ALibraryFailureIsLoggedWithTheLibrarysTextAndLeavesNoFile) {
    // The temporary name of this export is one character longer than a file name may be.
    const std::string longName = dir + std::string(248, 'N') + ".BRT";
    // The input's own name has 252 characters and the export's 255, the most a Linux file name may
    // have. Both are therefore possible, and only the partial name fails, inside nc_create.
    const std::string input = Brightness_File(store, {22.24f}, 2, longName);
    Convert(input);
    const std::string partial = export_file::Partial_Name(export_file::Export_Name(input, "NC"));
    Expect_Refused(input,
                   "netCDF export: not converted, nc_create (" + partial + ") failed: File name too long");

    // A spectral-line file without channels cannot be held by a classic file: the dataset
    // created for it is removed again.
    store.TransformBRT(Brightness_File(store, {51.26f}, 2, dir + "O.BRT"));
    Convert(dir + "O.WVL");
    Expect_Refused(dir + "O.WVL",
                   "netCDF export: not converted, the file has no entries along number_frequencies");
}

// The library is opened by the first export. A library that is missing, or one without the
// calls, fails each netCDF export with that reason and no file; the other exports go on, and the
// netCDF export works again once the library can be loaded.
TEST_F(NetCDFExport, ALibraryThatCannotBeLoadedIsLoggedForEachFileAndLeavesNoFile) {
    // Puts the library choice back when a failed ASSERT leaves the test early; the choice holds
    // for the whole process, and later tests would otherwise fail to convert.
    struct Restore {
        ~Restore() { plat::UseNetCDFLibrary(""); }
    } restore;
    const std::string input = Brightness_File(store, {22.24f}, 2, dir + "L.BRT");
    // Two different stages of loading: the first name cannot be opened at all, while the second
    // opens but lacks the first call looked up in it.
    const struct {
        const char* library;
        const char* reason;
    } cases[] = {
        {"libnetcdf-not-installed.so.0", "cannot open shared object file"},
        // The C library is always there, and holds no netCDF call.
        {"libc.so.6", "undefined symbol: nc_create"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        // Emptied for each library, because both rounds use the same input and the check below
        // expects exactly one entry about it.
        plat::fs::DeleteFile(filetest::LogPath());
        plat::UseNetCDFLibrary(c.library);
        EXPECT_EQ(store.Transform_to_netCDF(input, 0), Export_Outcome::Refused);
        const std::string nc = export_file::Export_Name(input, "NC");
        EXPECT_FALSE(Exists(nc));
        EXPECT_FALSE(Exists(export_file::Partial_Name(nc)));
        const std::vector<std::string> logged = Logged_For(input);
        ASSERT_EQ(logged.size(), 1u) << filetest::ReadLog();
        const std::string head = std::string("netCDF export: not converted, the netCDF library ") +
                                 c.library + " could not be loaded: ";
        // rfind with position 0 looks at the start of the message only, so this is a test for the
        // beginning. The rest is the system loader's own wording, of which only the characteristic
        // part is searched for.
        EXPECT_EQ(logged[0].rfind(head, 0), 0u) << logged[0];
        EXPECT_NE(logged[0].find(c.reason), std::string::npos) << logged[0];
        // The same file is converted to ASCII while the netCDF library is unusable, which shows
        // that the failure stays within the netCDF export.
        EXPECT_EQ(store.Transform_to_ASCII(input, 0), Export_Outcome::Written);
    }
    plat::UseNetCDFLibrary("");
    // An earlier failure must not be remembered: the same input that was refused twice is written
    // as soon as a usable library is chosen.
    EXPECT_EQ(store.Transform_to_netCDF(input, 0), Export_Outcome::Written);
    EXPECT_NE(Header_Of(export_file::Export_Name(input, "NC")).find("dimensions:"), std::string::npos);
}

TEST_F(NetCDFExport, RadiosondeFilesAreLeftAlone) {
    // The content is a valid brightness file, so it is the extension, here in small letters, that
    // keeps it from being converted. It is passed over without a log entry.
    const std::string raob = Brightness_File(store, {22.24f}, 2, dir + "PROFILE.raob");
    Convert(raob);
    EXPECT_FALSE(Exists(dir + "PROFILE.RAOB.NC"));
    EXPECT_TRUE(Logged_For(raob).empty());
}

// ---- Layouts whose variables follow the header's switches

TEST_F(NetCDFExport, HousekeepingHasTheVariablesOfItsColumnMask) {
    const Sample_Time t = Product_Time(0);
    // Mask 0x21: GPS position and status flags; records of 5 + 8 + 4 bytes.
    Bytes b;
    // Mask 0x21 has bits 0 and 5 set: bit 0 brings the two position floats and bit 5 the status
    // word. The record length follows from the mask, so mask and records must be changed together.
    b.i32(FileCode::HKD).i32(2).i32(1).i32(0x21);
    b.i32(t).u8(0xFF).f32(1130.25f).f32(4807.5f).i32(0x1234);
    b.i32(t + 1).u8(0).f32(1130.5f).f32(4807.75f).i32(7);
    testsupport::WriteFileBytes(dir + "X.HKD", b.data);
    const std::string nc = Convert(dir + "X.HKD");
    EXPECT_EQ(Header_Of(nc), std::string(reference::HKD) + reference::Global_Attributes);
    Nc_Reader file(nc);
    ASSERT_TRUE(file.Ok());
    EXPECT_EQ(file.Ints("enable_flags"), std::vector<int>{33});
    // The alarm byte is stored as a signed value: 0xFF comes back as -1, not 255.
    EXPECT_EQ(file.Ints("alarm_flag"), (std::vector<int>{-1, 0}));
    EXPECT_EQ(file.Floats("latitude"), (std::vector<float>{4807.5f, 4807.75f}));
    EXPECT_EQ(file.Ints("status_flags"), (std::vector<int>{0x1234, 7}));

    // Mask 0: time and alarm only.
    Bytes bare;
    // With an empty mask a record is 5 bytes, its time and its alarm byte.
    bare.i32(FileCode::HKD).i32(1).i32(1).i32(0).i32(t).u8(1);
    testsupport::WriteFileBytes(dir + "BARE.HKD", bare.data);
    Nc_Reader plain(Convert(dir + "BARE.HKD"));
    ASSERT_TRUE(plain.Ok());
    for (const char* name : {"longitude", "receiver1_temperature", "stability_rec1", "free_flash_memory",
                             "quality_flags", "status_flags"})
        EXPECT_FALSE(plain.Has(name)) << name;
    EXPECT_EQ(plain.Ints("alarm_flag"), std::vector<int>{1});
    EXPECT_FALSE(Exists(filetest::LogPath())) << filetest::ReadLog();
}

TEST_F(NetCDFExport, SurfaceSensorsHaveWindOnlyWithBothWindSensors) {
    const Sample_Time t = Product_Time(0);
    // Writes a sensor file of two records and converts it. A negative configuration leaves the
    // configuration byte out altogether, as the older layout has none.
    const auto met = [&](std::int32_t code, int configuration, int quantities, const char* name) {
        Bytes b;
        b.i32(code).i32(2);
        if (configuration >= 0) b.u8(static_cast<std::uint8_t>(configuration));
        // Every number tells its origin: quantity q has the extremes 10q and 10q + 5, and 100q + k
        // in record k. A maximum_P of 5 thus belongs to quantity 0, and a wind direction of 400 to
        // quantity 4 in record 0.
        for (int q = 0; q < quantities; ++q) b.f32(10.0f * q).f32(10.0f * q + 5);  // minimum, maximum
        b.i32(1);
        for (int k = 0; k < 2; ++k) {
            b.i32(t + k).u8(static_cast<std::uint8_t>(k));
            for (int q = 0; q < quantities; ++q) b.f32(100.0f * q + static_cast<float>(k));
        }
        testsupport::WriteFileBytes(dir + name, b.data);
        return Convert(dir + name);
    };
    const std::string wind = met(FileCode::MET, 0x03, 5, "WIND.MET");
    EXPECT_EQ(Header_Of(wind), std::string(reference::MET_Wind) + reference::Global_Attributes);
    Nc_Reader file(wind);
    ASSERT_TRUE(file.Ok());
    EXPECT_EQ(file.Floats("maximum_P"), std::vector<float>{5.0f});
    EXPECT_EQ(file.Floats("minimum_WD"), std::vector<float>{40.0f});
    EXPECT_EQ(file.Floats("env_temperature"), (std::vector<float>{100.0f, 101.0f}));
    EXPECT_EQ(file.Floats("surface_wind_direction"), (std::vector<float>{400.0f, 401.0f}));
    EXPECT_EQ(file.Ints("rain_flag"), (std::vector<int>{0, 1}));

    // Two ways to have no wind: a configuration with only one of its two bits set, and the older
    // code without that byte. Both files hold three quantities, so reading five would misplace
    // every record.
    for (const auto& [code, configuration, name] :
         {std::tuple{FileCode::MET, 0x01, "ONE.MET"}, std::tuple{FileCode::MET_V1, -1, "OLD.MET"}}) {
        SCOPED_TRACE(name);
        Nc_Reader older(met(code, configuration, 3, name));
        ASSERT_TRUE(older.Ok());
        EXPECT_FALSE(older.Has("surface_wind_speed"));
        EXPECT_FALSE(older.Has("minimum_WS"));
        EXPECT_EQ(older.Floats("env_relative_humidity"), (std::vector<float>{200.0f, 201.0f}));
    }
    EXPECT_FALSE(Exists(filetest::LogPath())) << filetest::ReadLog();
}

TEST_F(NetCDFExport, StabilityFilesHaveAVariableForEachEnabledIndex) {
    const Sample_Time t = Product_Time(0);
    // Flags {1, 0, 1, 0, 0, 1}: records of 5 + 12 bytes with LI, TTI and CAPE.
    Bytes b;
    // Code, two samples, one minimum and one maximum for the whole file, six switches and the time
    // reference. Records hold values for the enabled indices only, one after another without gaps.
    b.i32(FileCode::STA).i32(2).f32(-2.5f).f32(812.0f).i32(1).i32(0).i32(1).i32(0).i32(0).i32(1).i32(1);
    b.i32(t).u8(1).f32(-2.5f).f32(44.0f).f32(812.0f);
    b.i32(t + 1).u8(0).f32(3.0f).f32(40.5f).f32(NAN);
    testsupport::WriteFileBytes(dir + "X.STA", b.data);
    const std::string nc = Convert(dir + "X.STA");
    EXPECT_EQ(Header_Of(nc), std::string(reference::STA) + reference::Global_Attributes);
    Nc_Reader file(nc);
    ASSERT_TRUE(file.Ok());
    // The six switches are packed into one number with the first as the lowest bit: 1 + 4 + 32 =
    // 37.
    EXPECT_EQ(file.Ints("enable_flags"), std::vector<int>{37});
    EXPECT_EQ(file.Ints("integrated_samples"), std::vector<int>{6});
    EXPECT_EQ(file.Floats("Lifted_Index"), (std::vector<float>{-2.5f, 3.0f}));
    EXPECT_EQ(file.Floats("TotalTotals_Index"), (std::vector<float>{44.0f, 40.5f}));
    const std::vector<float> cape = file.Floats("CAPE_Index");
    ASSERT_EQ(cape.size(), 2u);
    EXPECT_EQ(cape[0], 812.0f);
    // An index that could not be computed is kept as a NaN, and does not turn into a number or a
    // fill value.
    EXPECT_TRUE(std::isnan(cape[1]));
    EXPECT_FALSE(file.Has("KO_Index"));
    EXPECT_EQ(file.Attribute("CAPE_Index", "units"), "K");
    EXPECT_FALSE(Exists(filetest::LogPath())) << filetest::ReadLog();
}

TEST_F(NetCDFExport, AHumidityFileKeepsItsRelativeHumidityBlock) {
    const Sample_Time t = Product_Time(0);
    Bytes b;
    // Two samples with extremes 1.5 and 9.25, and a layer list of 0 and 250. Each record below
    // then has two humidities, one per layer.
    b.i32(FileCode::HPC).i32(2).f32(1.5f).f32(9.25f).i32(1).i32(2).i32(2).i32(0).i32(250);
    b.i32(t).u8(1).f32(9.25f).f32(4.0f).i32(t + 60).u8(0).f32(1.5f).f32(2.0f);
    testsupport::WriteFileBytes(dir + "ABS.HPC", b.data);
    Nc_Reader absolute(Convert(dir + "ABS.HPC"));
    ASSERT_TRUE(absolute.Ok());
    EXPECT_FALSE(absolute.Has("relative_humidity_profiles"));
    EXPECT_EQ(absolute.Ints("altitude_layers"), (std::vector<int>{0, 250}));
    EXPECT_EQ(absolute.Floats("Absolute_Humidity_Profiles"), (std::vector<float>{9.25f, 4.0f, 1.5f, 2.0f}));

    // The same bytes become the layout with relative humidity: the code in the first four bytes is
    // exchanged, and a second block is appended with its own extremes and its own two records.
    b.data.replace(0, 4, Bytes().i32(FileCode::HPC_RH).data);
    b.f32(40.0f).f32(95.5f);
    b.i32(t).u8(1).f32(95.5f).f32(60.0f).i32(t + 60).u8(0).f32(40.0f).f32(50.25f);
    testsupport::WriteFileBytes(dir + "RH.HPC", b.data);
    Nc_Reader both(Convert(dir + "RH.HPC"));
    ASSERT_TRUE(both.Ok());
    EXPECT_EQ(both.Floats("Absolute_Humidity_Profiles"), (std::vector<float>{9.25f, 4.0f, 1.5f, 2.0f}));
    EXPECT_EQ(both.Floats("relative_humidity_profiles"), (std::vector<float>{95.5f, 60.0f, 40.0f, 50.25f}));
    EXPECT_EQ(both.Floats("maximum_rel_humidity"), std::vector<float>{95.5f});
    // The second block repeats the record times. The time axis must still have two entries, not
    // four.
    EXPECT_EQ(both.Ints("time"), (std::vector<int>{t, t + 60}));
    EXPECT_FALSE(Exists(filetest::LogPath())) << filetest::ReadLog();
}

// ---- Level-0 files

TEST_F(NetCDFExport, Level0FilesHoldEveryCalibrationQuantityOfOneOrTwoRadiometers) {
    using datafile_test::Level0Model;
    // Slave code 0 stands for a single radiometer: the file has one blackbody and one status word,
    // and its Slave_ID is commented "NO INSTRUMENT".
    Level0Model single(0);
    const std::string nc = Convert(Written_By(store, single, 3, dir + "X.LV0"));
    EXPECT_EQ(Header_Of(nc), std::string(reference::LV0) + reference::Global_Attributes);
    Nc_Reader file(nc);
    ASSERT_TRUE(file.Ok());
    EXPECT_EQ(file.Ints("Master_ID"), std::vector<int>{3});
    EXPECT_EQ(file.Attribute("Slave_ID", "comment"), "NO INSTRUMENT");
    EXPECT_EQ(file.Ints("status_flags"), (std::vector<int>{0x10, 0x11, 0x12}));
    EXPECT_EQ(file.Floats("elevation_angle"), (std::vector<float>{30.0f, 31.0f, 32.0f}));
    EXPECT_EQ(file.Floats("IR_temperatures"), (std::vector<float>{-25.0f, -26.0f, -27.0f}));
    // Record 1, channel 13: the index is one full record of n channels plus 13.
    EXPECT_EQ(file.Floats("noise_diode_temperature")[Level0Model::n + 13], 163.0f);
    // The altitude is defined but not given a value, so reading it returns the netCDF library's
    // fill value.
    EXPECT_EQ(file.Floats("alt"), std::vector<float>{NC_FILL_FLOAT});
    EXPECT_EQ(file.Attribute(nullptr, "radiometer_software_version").empty(), false);

    // A master and a slave: both blackbodies and status words, 8 more bytes per record.
    slave.Value() = 0;
    // The live setting reports no slave, but the file names instrument 2 as one. The file decides:
    // the slave's variables and its software version are written all the same.
    Level0Model dual(2);
    Nc_Reader pair(Convert(Written_By(store, dual, 2, dir + "D.LV0")));
    ASSERT_TRUE(pair.Ok());
    EXPECT_FALSE(pair.Has("bb_temperature"));
    EXPECT_EQ(pair.Ints("Slave_status_flags"), (std::vector<int>{0x20, 0x21}));
    EXPECT_EQ(pair.Floats("Slave_bb_temperature"), (std::vector<float>{291.5f, 291.5f}));
    EXPECT_EQ(pair.Floats("env_relative_humidity"), (std::vector<float>{55.5f, 55.5f}));
    EXPECT_EQ(pair.Attribute(nullptr, "Slave_radiometer_software_version"), "V4.05");
    EXPECT_EQ(pair.Attribute("Slave_ID", "comment"), Instrument().Model_Name()[2]);

    // The older version: one infrared channel at 11.7 µm.
    Bytes older;
    // The instrument code 3 is the third integer, at byte 8, followed by the slave code 0. One
    // channel at 22.24 GHz comes after the time reference.
    older.i32(FileCode::LV0_V1).i32(1).i32(3).i32(0).i32(1).i32(1).f32(22.24f).f32(7.25f).f32(50.5f);
    older.f32(0.5f).f32(-1.0f);
    older.i32(Product_Time(0)).f32(1.5f).f32(90.0f).f32(0.0f).f32(290.0f).i32(4);
    older.f32(5.0f).f32(400.0f).f32(150.0f).f32(288.0f).f32(1000.0f).f32(50.0f).f32(-30.5f);
    testsupport::WriteFileBytes(dir + "OLD.LV0", older.data);
    Nc_Reader old(Convert(dir + "OLD.LV0"));
    ASSERT_TRUE(old.Ok());
    EXPECT_EQ(old.Dim("IR_radiometers"), 1u);
    // The older file does not store a wavelength; the export supplies the 11.7 itself.
    EXPECT_EQ(old.Floats("IR_wavelengths"), std::vector<float>{11.7f});
    EXPECT_EQ(old.Floats("IR_temperatures"), std::vector<float>{-30.5f});
    EXPECT_EQ(old.Floats("detector_voltages"), std::vector<float>{1.5f});

    // An instrument code outside the model table names no instrument: refused.
    older.data.replace(8, 4, Bytes().i32(77).data);
    testsupport::WriteFileBytes(dir + "BAD.LV0", older.data);
    Convert(dir + "BAD.LV0");
    Expect_Refused(dir + "BAD.LV0",
                   "netCDF export: not converted, its instrument code 77 is not in the model table");
}

}  // namespace
