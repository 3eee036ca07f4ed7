/*
 * Builds the live object IWVWin from a constant product description and ties four of its members
 * to the rest of the program. The constructor hands IWV_Kind to the Scalar_Chart base and
 * registers CSInterval and CSEnabled as configuration fields. A namespace-scope initialiser then
 * passes on the addresses of AveragingCount and MeanLength.
 */
#include "products/retrieved/IWVWindow.h"

#include "base/ProductSettings.h"
#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "files/ProductFiles.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"

namespace {

// Being constexpr, this record is complete before any constructor runs, so building the global
// IWVWin can rely on it.
constexpr Scalar_Product_Kind IWV_Kind{"IWV",
                                       "IWVWindow --> IWVWindow::CS_write",
                                       0x02,
                                       TMP_IWV,
                                       ".IWV",
                                       594811068,
                                       0.0f,
                                       1000.0f,
                                       6,
                                       1,
                                       &Files::store_IWV_temporary,
                                       &Radiometer::IWV_Value,
                                       &Radiometer::IWV_Angle,
                                       false,
                                       Product::IWV,
                                       Product::IWV_24h};

}  // namespace

IWVWindow IWVWin;

namespace {

// The settings this live object keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<IWVWin, &IWVWindow::CSInterval>(Config_Id::IWVWin_CSInterval),
        Config_Member<IWVWin, &IWVWindow::CSEnabled>(Config_Id::IWVWin_CSEnabled),
    });
}

}  // namespace

IWVWindow::IWVWindow() : Scalar_Chart(IWV_Kind) {
    Bind_Configuration_Settings();
}

// The exports and the file store read these settings of the window (base/ProductSettings.h).
[[maybe_unused]] const bool IWVWinSettingsPointed = [] {
    // Initialisation within one file follows definition order, so this must stay below IWVWin for
    // the window to be constructed before its members' addresses are handed out.
    Live_Product_Settings& s = Live_Products();
    s.IWV_AveragingCount.Point(&IWVWin.AveragingCount);
    s.IWV_MeanLength.Point(&IWVWin.MeanLength);
    return true;
}();

IWVWindow::~IWVWindow() = default;
