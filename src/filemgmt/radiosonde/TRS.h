// The "Radiosonde File Format" window: the layout of radiosonde text files (columns, units,
// header lines, order, station and radiometer altitude), the database of named layouts
// ("RS.FMT") and the import for a profile viewer. The single-profile windows read the imported
// profiles, the file's path and its column numbers from here.
//
// A radiosonde text is read as lines of numbers: every line with at least as many numbers as the
// largest column number is one level; other lines are headers. The import stores heights above
// the radiometer in m, kelvin, relative humidity in % and absolute humidity in g/m^3.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filemgmt/radiosonde/RSFormatDatabase.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/OpenDialog.h"
#include "viewers/profiles/ProfileRecords.h"

// One imported radiosonde ascent, lowest level first; the receiving viewer keeps the level count.
// The import takes only heights an atmosphere has (-500 m to 100 km), temperatures from -200 to
// 100 degrees Celsius and relative humidities from 0 to 110 %.
struct RS_Profile {
    static constexpr std::int32_t Max_Levels = viewer::Max_Sonde_Levels;
    float Height[Max_Levels] = {};            // m
    float Temperature[Max_Levels] = {};       // K
    float RelativeHumidity[Max_Levels] = {};  // %
    float AbsHumidity[Max_Levels] = {};       // g/m^3

    // The height of a level in whole metres, for the look-ups that step in metres: held within
    // the band, so that no stored value can make the conversion undefined.
    std::int32_t Whole_Metres(std::int32_t level) const;
};

// A radiosonde text read, or the message ("first|second|caption") that says why it cannot be
// taken. An ascent of more data lines than a profile holds gives its first Max_Levels lines and
// a message that says so.
struct RS_Import {
    std::unique_ptr<RS_Profile> Profile;
    std::int32_t Levels = 0;
    std::string Message;  // empty when Profile holds Levels levels and nothing was left out
};

// Reads the levels of a radiosonde text in memory by a layout: its columns and units, header
// lines and order, heights above the radiometer (from pressure: above the station, counted from
// the lowest level); a level with a missing-value mark is left out. name only goes into the
// messages.
RS_Import Parse_Radiosonde_Text(std::string_view text, const RS_Format& format, const std::string& name);

class TRS : public plat::Form {
  public:
    TRS();

    plat::Label Label11{this, "Numerical header lines to be ignored:"};
    plat::Edit Ignore{this, " 0 "};
    plat::Button BitBtn7{this, "?"};
    plat::GroupBox GroupBox1{this, "Altitude"};
    plat::Label Label1{&GroupBox1, "Column:"};
    plat::Edit AltEdit{&GroupBox1};
    plat::Label Label2{&GroupBox1, "Unit:"};
    plat::ComboBox AltUnit{&GroupBox1};
    plat::CheckBox Reverse{&GroupBox1, "Reverse Order"};
    plat::Label Label9{&GroupBox1, "Station Alt.:"};
    plat::Edit StationAlt{&GroupBox1};
    plat::Label Label10{&GroupBox1, "Radio. Alt.:"};
    plat::Edit RadiometerAlt{&GroupBox1};
    plat::GroupBox GroupBox2{this, "Temperature"};
    plat::Label Label3{&GroupBox2, "Column:"};
    plat::Edit TempEdit{&GroupBox2};
    plat::Label Label4{&GroupBox2, "Unit:"};
    plat::ComboBox TempUnit{&GroupBox2};
    plat::GroupBox GroupBox3{this, "Rel. Humidity"};
    plat::Label Label5{&GroupBox3, "Column:"};
    plat::Edit HumEdit{&GroupBox3};
    plat::Label Label6{&GroupBox3, "Unit:"};
    plat::ComboBox HumUnit{&GroupBox3};
    plat::GroupBox GroupBox4{this, "Database"};
    plat::Label Label8{&GroupBox4, "Current Entry:"};
    plat::ComboBox CurrentEntry{&GroupBox4};
    plat::Label Label7{&GroupBox4, "Entry Name:"};
    plat::Edit EntryName{&GroupBox4};
    plat::Button AddDB{&GroupBox4, "&Add to Database"};
    plat::Button DelDB{&GroupBox4, "&Del. from Database"};
    plat::Button LoadRS{this, "&Load RS File"};
    plat::Button CloseBut{this, "&Close"};
    plat::OpenDialog OpenRSFile;

    // Entry of the radiosonde format database selected in CurrentEntry (from 0).
    std::int32_t CurrentEntryIndex = 0;
    // The viewer an import is for: 1 the tropospheric, 2 the boundary-layer temperature viewer,
    // 3 the humidity viewer.
    std::int32_t TargetViewer = 0;
    // The radiosonde file imported last and the columns (from 1) of its format.
    std::string FileName;
    std::int32_t AltColumn = 2, TempColumn = 3, HumColumn = 5;
    // The imported profiles of the three viewers.
    std::unique_ptr<RS_Profile> TPCProfile = std::make_unique<RS_Profile>();
    std::unique_ptr<RS_Profile> TPBProfile = std::make_unique<RS_Profile>();
    std::unique_ptr<RS_Profile> HPCProfile = std::make_unique<RS_Profile>();

    // The layout the fields show (the working copy of an entry; the import reads it).
    RS_Format Shown_Format() const;
    // The database file in the program directory.
    static std::string Database_Path();

    // ---- Handlers (public: the window's events and the tests run them)
    // Each showing loads the current entry from the database: what was typed and not added as
    // an entry is gone.
    void FormShow();
    // Shows the entry chosen in CurrentEntry in the fields.
    void CurrentEntryChange();
    // Stores the fields under the typed name as a new entry.
    void AddDBClick();
    // Deletes the entry chosen in CurrentEntry (never the first).
    void DelDBClick();
    // Asks for a radiosonde text and imports it for the target viewer.
    void LoadRSClick();
    // Imports a radiosonde text for the target viewer with the layout the fields show; a file
    // that cannot be taken is reported and leaves every profile, the file name and the columns
    // as they were. True when imported.
    bool Import_File(const std::string& path);

    // After an import of levels into the target's set: the viewer's file-name panel, level count
    // and overlay switch with its button, and the single-profile windows' "radiosonde loaded"
    // flags.
    void Hand_Over_Import(std::int32_t levels, const std::string& path);

  private:
    void Place_Controls();
    // Reads the database into CurrentEntry; false (with a message) when it cannot be read.
    bool Load_Database();
    void Show_Format(const RS_Format& format);
    std::vector<RS_Format> entries_;
    RS_Format working_;
    std::optional<RS_Format> Edited_Format() const;
    std::unique_ptr<RS_Profile>* Target_Set();
};

extern plat::Lazy_Form<TRS> RS;
