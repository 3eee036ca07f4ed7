// The "Radiosonde File Format" window: the column layout of radiosonde text files and their
// import for a profile viewer. The single-profile windows read the imported profiles, the file's
// path and its column numbers from here.
//
// A radiosonde text is read as lines of numbers: every line with at least as many numbers as the
// largest column number is one level (height in m, temperature in degrees Celsius, relative
// humidity in %, in the columns the window names); other lines are headers. The matched copies
// the single-profile windows write go back to the same text with the same rule and write degrees
// Celsius into it, so the import stores kelvin = Celsius + 273.15.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"

// One imported radiosonde ascent, lowest level first; the receiving viewer keeps the level count.
// The import takes only heights an atmosphere has (-500 m to 100 km), temperatures from -200 to
// 100 degrees Celsius and relative humidities from 0 to 110 %.
struct RS_Profile {
    static constexpr std::int32_t Max_Levels = 4000;
    float Height[Max_Levels] = {};            // m
    float Temperature[Max_Levels] = {};       // K
    float RelativeHumidity[Max_Levels] = {};  // %
    float AbsHumidity[Max_Levels] = {};       // g/m^3

    // The height of a level in whole metres, for the look-ups that step in metres: held within
    // the band, so that no stored value can make the conversion undefined.
    std::int32_t Whole_Metres(std::int32_t level) const;
};

// The columns (from 1) of height, temperature and humidity in a radiosonde text.
struct RS_Columns {
    std::int32_t Alt = 1, Temp = 2, Hum = 3;
};

// A radiosonde text read whole, or the message ("first|second|caption") that says why it cannot
// be taken.
struct RS_Import {
    std::unique_ptr<RS_Profile> Profile;
    std::int32_t Levels = 0;
    std::string Message;  // empty when Profile holds Levels levels
};

// Reads the levels of a radiosonde text in memory; name only goes into the messages.
RS_Import Parse_Radiosonde_Text(std::string_view text, const RS_Columns& columns, const std::string& name);

class TRS : public plat::Form {
  public:
    TRS();

    plat::Label Label1{this, "Height Column:"};
    plat::Label Label2{this, "Temperature Column:"};
    plat::Label Label3{this, "Humidity Column:"};
    plat::Edit AltEdit{this};
    plat::Edit TempEdit{this};
    plat::Edit HumEdit{this};
    plat::Label Label4{this, "Units: height m, temperature °C, humidity %"};
    plat::Button LoadRS{this, "&Load Radiosonde File"};
    plat::Button CloseBut{this, "&Close"};
    plat::OpenDialog OpenRSFile;

    // Entry of the radiosonde format database selected in CurrentEntry (from 0).
    std::int32_t CurrentEntryIndex = 0;
    // The viewer an import is for: 1 the tropospheric, 2 the boundary-layer temperature viewer,
    // 3 the humidity viewer.
    std::int32_t TargetViewer = 0;
    // The radiosonde file imported last and the columns (from 1) of its format.
    std::string FileName;
    std::int32_t AltColumn = 1, TempColumn = 2, HumColumn = 3;
    // The imported profiles of the three viewers.
    std::unique_ptr<RS_Profile> TPCProfile = std::make_unique<RS_Profile>();
    std::unique_ptr<RS_Profile> TPBProfile = std::make_unique<RS_Profile>();
    std::unique_ptr<RS_Profile> HPCProfile = std::make_unique<RS_Profile>();

    // ---- Handlers (public: the window's events and the tests run them)
    void FormShow();
    // Asks for a radiosonde text and imports it for the target viewer.
    void LoadRSClick();
    // Imports a radiosonde text for the target viewer with the columns of the edits; a file that
    // cannot be taken is reported and leaves every profile, the file name and the columns as
    // they were. True when imported.
    bool Import_File(const std::string& path);

    // After an import of levels into the target's set: the viewer's level count and overlay
    // switch with its button, and the single-profile windows' "radiosonde loaded" flags.
    void Hand_Over_Import(std::int32_t levels);

  private:
    std::optional<RS_Columns> Edited_Columns() const;
    std::unique_ptr<RS_Profile>* Target_Set();
};

extern TRS* RS;
