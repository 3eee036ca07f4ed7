/*
 * Sets up the live object LWPWin: a constant record describes the product, the constructor feeds
 * it to the Scalar_Chart base and binds two members to the configuration file, and a later
 * initialiser publishes the addresses of two averaging settings. The record, the object and the
 * published pointers depend on each other in that order.
 */
#include "products/retrieved/LWPWindow.h"

#include "base/ProductSettings.h"
#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "files/ProductFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"

namespace {

constexpr Scalar_Product_Kind LWP_Kind{"LWP",
                                       "LWPWindow --> LWPWindow::CS_write",
                                       0x01,
                                       TMP_LWP,
                                       ".LWP",
                                       934501978,
                                       -1000.0f,
                                       10000.0f,
                                       7,
                                       0,
                                       &Files::store_LWP_temporary,
                                       &Radiometer::LWP_Value,
                                       &Radiometer::LWP_Angle,
                                       true,
                                       Product::LWP,
                                       Product::LWP_24h};

}  // namespace

LWPWindow LWPWin;

namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    // The object is a template argument, so the fields belong to the global LWPWin whichever
    // instance runs the constructor; a second LWPWindow would bind LWPWin's members again.
    Bind_Configuration_Fields({
        Config_Member<LWPWin, &LWPWindow::CSInterval>(Config_Id::LWPWin_CSInterval),
        Config_Member<LWPWin, &LWPWindow::CSEnabled>(Config_Id::LWPWin_CSEnabled),
    });
}

}  // namespace
// The exports and the file store read these settings of the window (base/ProductSettings.h).
[[maybe_unused]] const bool LWPWinSettingsPointed = [] {
    // Keep this below the definition of LWPWin: the lambda runs during static initialisation,
    // right after that object is built.
    Live_Product_Settings& s = Live_Products();
    s.LWP_AveragingCount.Point(&LWPWin.AveragingCount);
    s.LWP_MeanLength.Point(&LWPWin.MeanLength);
    return true;
}();

LWPWindow::LWPWindow() : Scalar_Chart(LWP_Kind) {
    Bind_Configuration_Settings();
}

LWPWindow::~LWPWindow() = default;
