// The "Radiosonde File Format" window: the column layout of radiosonde text files and their
// import for a profile viewer. The single-profile windows read the imported profiles, the file's
// path and its column numbers from here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Form.h"

// One imported radiosonde ascent, lowest level first; the receiving viewer keeps the level count.
struct RS_Profile {
    static constexpr std::int32_t Max_Levels = 4000;
    float Height[Max_Levels] = {};            // m
    float Temperature[Max_Levels] = {};       // K
    float RelativeHumidity[Max_Levels] = {};  // %
    float AbsHumidity[Max_Levels] = {};       // g/m^3
};

class TRS : public plat::Form {
  public:
    TRS();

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

    // After an import of levels into the target's set: the viewer's level count and overlay
    // switch, and the single-profile windows' "radiosonde loaded" flags.
    void Hand_Over_Import(std::int32_t levels);
};

extern TRS* RS;
