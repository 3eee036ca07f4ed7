// The liquid-water profile handler's file steps: the hand-over into the profile scheme, the raw
// CS buffer and the CS file that the infrared file step asks for.
#include "products/profiles/LPRWindow.h"

#include <algorithm>

#include "base/ProductSettings.h"
#include "base/ProgramSettings.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "products/common/CurrentSampleFile.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/radiometric/IRTWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "retrieval/LiquidWaterShape.h"

namespace {

// clang-format off
const Profile_Kind LPR_Kind{
    "LPR", ".LPR", TMP_LPR, 0x400, 4567,
    /*Pending_Slots*/ 30, /*Append_At*/ 30, /*Shift_Slots*/ profile::Shift_Capacity,
    /*Value_Limit*/ 50.0f, /*Clamp_Negative*/ false,
    "LPRWindow --> LPRWindow::Handle_Files", "LPRWindow --> LPRWindow::CS_write",
    &Files::store_LPR_temporary};
// clang-format on

constexpr std::size_t Buffer_Values = static_cast<std::size_t>(LPRWindow::CS_Samples) * LPRWindow::Max_Levels;

}  // namespace

static_assert(LPRWindow::Max_Levels == Liquid_Profile_Levels,
              "the window holds the profile the routine makes");

LPRWindow LPRWin;

// The exports and the file store read these settings of the window (base/ProductSettings.h).
[[maybe_unused]] const bool LPRWinSettingsPointed = [] {
    Live_Product_Settings& s = Live_Products();
    s.LPR_Present.Point(&LPRWin.LPRPresent);
    return true;
}();

LPRWindow::LPRWindow()
    : Profile_Handler(LPR_Kind),
      CSFlags(live::Zeroed<std::uint8_t>(CS_Samples)),
      CSTimes(live::Zeroed<std::int32_t>(CS_Samples)),
      CSProfiles(live::Zeroed<float>(Buffer_Values)) {
    // The scheme's own CS accumulation stays off: the infrared product's entry decides here.
    CSEnabled = 0;
    Levels = Grid_Levels;
    const auto grid = Height_Grid();
    std::copy(grid.begin(), grid.end(), Heights);
}

void LPRWindow::Handle_Files() {
    {
        plat::Lock lock(Profile_Lock);
        std::copy_n(LPR_Profile.begin(), Max_Levels, Profile);
    }
    RetrievalType = LWPWin.RetrievalType;
    // Only a sample that was tested and accepted is shown; one that arrives while the main window
    // closes the files is not.
    SampleValid = 0;
    Profile_Handler::Handle_Files();
}

void LPRWindow::Member_Hand_Overs() {
    {
        plat::Lock lock(Profile_Lock);
        std::copy_n(Profile, Max_Levels, Shown_Profile.begin());
        Shown_Time = SampleTime;
        Shown_Flags = SampleFlags;
    }
    if (cs_file::Generation_Enabled(IRTWin.CSEnabled)) Buffer_CS_Sample();
}

void LPRWindow::Buffer_CS_Sample() {
    plat::Lock lock(CS_Lock);
    // Profiles beyond the buffer (infrared CS files that could not be written for a long time)
    // are left out of the CS files; the data file still has them.
    if (CSCount >= CS_Samples) {
        ++LPR_CS_Dropped;
        return;
    }
    const auto k = static_cast<std::size_t>(CSCount);
    std::copy_n(Profile, Max_Levels, &CSProfiles[k * Max_Levels]);
    CSTimes[k] = SampleTime;
    CSFlags[k] = SampleFlags;
    ++CSCount;
}

void LPRWindow::Reset_CS_Buffer() {
    plat::Lock lock(CS_Lock);
    CSCount = 0;
}

void LPRWindow::CS_write(const std::string& datedName) {
    plat::Lock lock(CS_Lock);
    // The directories exist once the start has made them: before, there is no place for the file.
    const Program_Settings& dirs = Current_Settings();
    if (CSCount <= 0 || dirs.CSDir.empty()) return;
    const bool overwrite = CSSettings.FileOverwrite != 0;
    const std::int32_t offset = CSSettings.AltitudeASL ? CSSettings.StationAltitude : 0;
    const int n = std::clamp(Levels, 1, Max_Levels);
    const int count = std::min(CSCount, CS_Samples);
    auto value = [this](int k, int level) {
        return CSProfiles[static_cast<std::size_t>(k) * Max_Levels + static_cast<std::size_t>(level)];
    };
    float minimum = 10000.0f, maximum = 0.0f;
    for (int k = 0; k < count; ++k)
        for (int level = 0; level < n; ++level) {
            minimum = std::min(minimum, value(k, level));
            maximum = std::max(maximum, value(k, level));
        }
    // Every level and every buffered profile: no height cut and no single-sample files here.
    cs_file::Bytes b;
    b.i32(Kind.File_Code).i32(count).f32(minimum).f32(maximum);
    b.i32(RAD.Time_Reference).i32(LWPWin.RetrievalType).i32(n);
    for (int level = 0; level < n; ++level) b.i32(Heights[level] + offset);
    for (int k = 0; k < count; ++k) {
        b.i32(CSTimes[static_cast<std::size_t>(k)]).u8(CSFlags[static_cast<std::size_t>(k)]);
        for (int level = 0; level < n; ++level) b.f32(value(k, level));
    }
    const std::string target = dirs.CSDir + (overwrite ? std::string("CS.LPR") : datedName);
    if (!cs_file::Write_And_Move(Kind.CS_Context, dirs.TempDir + "CS.LPR.TMP", target, b)) return;
    cs_file::Queue_Conversions(target, true);
    CSCount = 0;
}
