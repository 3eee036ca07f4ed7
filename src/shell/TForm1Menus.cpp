// The main window's menu bar, its context menu, the tool bar with its drop-down menus, and the
// action list that carries the shortcuts. Each entry shows one of the window's actions; an entry
// without a caption of its own shows the action's caption. The handlers are wired elsewhere: an
// action without one stands in the menus and does nothing yet.
#include <iterator>
#include <utility>
#include <vector>

#include "shell/TForm1.h"

namespace {

using ActionMember = plat::Action TForm1::*;

// One entry of a menu: a caption of its own ("" for the action's) and the item's name. A row
// without an action is a separator.
struct Entry {
    // A pointer to member rather than to an object, so the tables can be constants that exist
    // before any window does; Add_Entries binds it to a window with f.*. Null marks a separator.
    ActionMember action;
    // Add_Entries hands this on unchanged, the empty string included; it makes no fallback of its
    // own here.
    const char* caption;
    // The same action carries a different item name in each menu: ConcatFiles is "ConcatFiles1"
    // under "&Files" and "ConcatFiles2" in the context menu.
    const char* name;
};
// Add_Entries looks only at the null action, so the two empty strings of this row are never read.
constexpr Entry Separator{nullptr, "", ""};

struct Menu {
    const char* caption;
    // The name does not follow from the caption: "&Background Processes" goes by "Display1".
    // Changing a caption is therefore no reason to change the name beside it.
    const char* name;
    // A vector because the menus differ in length yet have to sit together in one list; the order
    // of the rows is the order in which the items are added.
    std::vector<Entry> entries;
};

// The viewers of stored files: "&Open File" under "&Files" and its twin, the drop-down of the
// tool bar's open button. Where the two captions differ the drop-down's is the second.
struct OpenEntry {
    // Must not be null: the loop over this table applies the pointer without a test, so a
    // separator row cannot be put among the viewers.
    ActionMember action;
    const char* caption;
    const char* name;
    // Empty when the drop-down uses the first caption too. The test reads the first character, so
    // this has to be a string and not a null pointer. A second caption may differ only in its
    // access key: OpenBTPC has the "&" before "Profile" in the menu bar and before the first "e"
    // of "Temperature" in the drop-down.
    const char* popupCaption;
    // Unlike the caption this has no fallback to its twin, so each row needs a name here as well.
    const char* popupName;
};
// One row yields two items, and Build_Menus walks the table once for both, so the row order sets
// the order of the submenu and of the drop-down alike.
const OpenEntry kOpenEntries[] = {
    {&TForm1::OpenTPC, "&Temperature Profile Chart (Troposphere)", "TemperaturProfileChart1", "", "OpenTPC1"},
    {&TForm1::OpenBTPC, "Temperature &Profile Chart (Boundary Layer)", "TempProfBLayer",
     "T&emperature Profile Chart (Boundary Layer)", "TemperatureProfileChartBoundaryLayer1"},
    {&TForm1::OpenHPC, "&Humidity Profile Chart (Troposphere)", "HumidityProfileChart1", "", "OpenHPC1"},
    {&TForm1::OpenLPR, "&Liquid Water Profile Chart (Troposphere)", "OpenLPR1", "", "OpenLPR3"},
    {&TForm1::OpenO2L, "&Oxygen Line Chart", "OxygenLineChart1", "", "OpenO2L1"},
    {&TForm1::OpenWVL, "&Water Vapour Line Chart", "WaterVapourLineChart1", "", "OpenWVL1"},
    {&TForm1::OpenBRT, "B&rightness Temperature Chart", "OpenBRT1", "", "OpenBRT2"},
    {&TForm1::OpenBLB, "&Boundary Layer Scan BT Chart", "BoundaryLayerScanBTChart1",
     "&Boundary Layer Scan Brightness Temperature Chart", "BoundaryLayerScan1"},
    {&TForm1::OpenLWP, "&Liquid Water Path (LWP)", "LiquidWaterPathLWP1", "", "OpenLWP1"},
    {&TForm1::MapLWP, "2&D LWP Map", "MapLWP1", "", "MapLWP2"},
    {&TForm1::HovLWP, "LWP Hovmoeller Diagram", "LWPHovm", "", "HovLWP1"},
    {&TForm1::OpenIWV, "&Integrated Water Vapour (IWV)", "IntegratedWaterVapourIWV1", "", "OpenIWV1"},
    {&TForm1::MapIWV, "&2D IWV Map", "MapIWV1", "", "MapIWV2"},
    {&TForm1::HovIWV, "IWV Hovmoeller Diagram", "HovIWV1", "", "HovIWV2"},
    {&TForm1::OpenDelay, "A&tmospheric Attenuation", "OpenDelay1", "", "OpenDelay2"},
    {&TForm1::OpenIRT, "I&nfrared Radiometer Data", "InfraredRadiometerData1", "", "OpenIRT1"},
    {&TForm1::MapIRT, "2D IR&T Map", "MapIRT1", "", "MapIRT2"},
    {&TForm1::HovIRT, "IRT Hovmoeller Diagram", "HovIRT1", "", "HovIRT2"},
    {&TForm1::OpenCBH, "&Cloud Base Height", "OpenCBH1", "", "OpenCBH2"},
    {&TForm1::OpenSENS, "&Meteorological Sensors", "MeteorologicalSensors1", "", "OpenSENS1"},
    {&TForm1::OpenSTA, "&Stability Indices", "OpenSTA1", "", "OpenSTA2"},
    {&TForm1::OpenHKD, "&Housekeeping Data", "Housekeeping1", "", "OpenHKD1"},
    {&TForm1::AbsCalHistory, "&Absolute Calibration History", "AbsoluteCalibrationHistory1", "",
     "AbsCalHistory1"}};

// The menus of the menu bar after "&Files" and before the model and language menus.
const std::vector<Menu>& Command_Menus() {
    // Built on the first call and kept until the program ends, since the vectors inside cannot be
    // compile-time constants like the plain rows. Later calls get the same object back.
    static const std::vector<Menu> menus = {
        {"&Communication",
         "Communication1",
         {{&TForm1::SerConf, "", "SerialConfiguration1"},
          {&TForm1::Connect, "&Connect to Radiometer(s)", "ConnectRadiometers"},
          {&TForm1::CutConnection, "&Disconnect Host from Radiometer", "CutConnection1"},
          Separator,
          {&TForm1::DataTrans, "&Transfer Data Files", "TransferDataFiles1"}}},
        {"&Measurement",
         "Measurement1",
         {{&TForm1::MeasureDef, "", "MeasurementDefinition1"},
          {&TForm1::SendCFG, "", "SendConfiguration2"},
          {&TForm1::AutoMDF, "Automatic MDF Processing", "AutoMDF1"},
          Separator,
          {&TForm1::LaunchMeasurement, "&Start Batch Processing", "LaunchMeasurement1"},
          {&TForm1::StopMeasurement, "S&top Batch", "StopMeasurement1"},
          {&TForm1::ContinueMeasurement, "Co&ntinue Halted Batch", "ContinueMeasurement1"},
          {&TForm1::EndMeasurement, "T&erminate Running Batch", "EndMeasurement1"}}},
        {"Co&ntrol",
         "Control1",
         {{&TForm1::ManualControl, "&Diagnostics", "Diagnos"},
          Separator,
          {&TForm1::Online, "", "Online1"},
          {&TForm1::Offline, "", "Offline1"}}},
        {"Ca&libration",
         "Calibration1",
         {{&TForm1::AbsolutCal, "&Absolute Calibration", "AbsoluteCalibration1"},
          {&TForm1::CalHistory, "Automatic Calibration History", "AbsCalHistory4"},
          {&TForm1::AdjustAzimuth, "Adjusting Azimuth Position", "AdjustAzimuth1"}}},
        {"&Background Processes",
         "Display1",
         {{&TForm1::Viewer, "&Activate Automatic Viewer", "Viewer1"},
          {&TForm1::ActualSamples, "&Continuously Generate Files of Current Samples", "ActualSamples1"}}},
    };
    // The reference stays good after the return because the list is static; callers can hold
    // pointers into the entries without copying them.
    return menus;
}

// "&Files" below its "&Open File" submenu.
const Entry kFileCommands[] = {
    {&TForm1::ConcatFiles, "&Concatenate Files", "ConcatFiles1"},
    {&TForm1::SaveConfiguration, "&Save Current Configuration", "SaveConfiguration1"},
    {&TForm1::LocalSettings, "&Local Settings (netCDF / BUFR)", "LocalSettings1"},
    {&TForm1::DataDirectory, "&Define Data Directories", "DefineDataDirectory1"},
    Separator,
    {&TForm1::TransLev2, "&Transform to Atmospheric Data", "TransformtoAtmosphericData1"},
    {&TForm1::ASCII, "T&ransform to ASCII", "ASCII1"},
    {&TForm1::ConvNetCDF, "Tr&ansform to netCDF", "TransformtonetCDF1"},
    {&TForm1::ConvBUFR, "Tra&nsform to BUFR", "ConvBUFR1"},
    {&TForm1::ConvBRT, "&Convert BRT to WVL/OLC", "ConvBRT1"},
    Separator,
    {&TForm1::FreqShift, "&Enter Frequency Shifts", "EnterFrequencyShifts1"},
    Separator,
    {&TForm1::Quit, "", "Quit2"}};

// The instrument models in menu order (the model codes 1, 2, 18, 3, 5, 4, 6, 10, 7, 11, 13, 12,
// 8, 9, 17, 16, 14, 15, 19); each shows its action's caption.
const ActionMember kModels[] = {
    &TForm1::QWVFENDRA,     &TForm1::QWVSUMRIX,         &TForm1::QWVLSUMRIX,    &TForm1::QWVKOLVAR,
    &TForm1::QWVLKOLVAR,    &TForm1::QWV15U90,          &TForm1::QWV150U90,     &TForm1::QWVBRINDO,
    &TForm1::QWV36U90,      &TForm1::QWVVESKKV,         &TForm1::VESK119,       &TForm1::VESK183,
    &TForm1::QWVLWP,        &TForm1::QWVLWPU90,         &TForm1::QWVLWPFENDRA,  &TForm1::QWVLWPU7282,
    &TForm1::QWVTipping225, &TForm1::QWVTipping225_340, &TForm1::QWVLSUM225_340};

// Read twice by Build_Menus: for the Language submenu, which would accept a separator, and for the
// action list, which applies each action pointer without a null test. Every row here therefore
// needs an action.
const Entry kLanguages[] = {
    {&TForm1::Lang_English, "English", "English1"}, {&TForm1::Lang_Chinese, "Chinese", "Chinese1"},
    {&TForm1::Lang_Korean, "Korean", "Korean"},     {&TForm1::Lang_Spanish, "Spanish", "Spanish1"},
    {&TForm1::Lang_French, "French", "French1"},    {&TForm1::Lang_German, "German", "German1"},
    {&TForm1::Lang_Italian, "Italian", "Italian1"}};

// The context menu: the twins of the menu-bar commands with their shorter captions, then the
// window's own tools. The model choice sits between them.
const Entry kContextCommands[] = {
    {&TForm1::ConcatFiles, "Concatenate Files", "ConcatFiles2"},
    {&TForm1::SaveConfiguration, "Save Configuration", "SaveConfiguration2"},
    {&TForm1::DataDirectory, "Data Directory", "DataDirectory1"},
    {&TForm1::ASCII, "ASCII Conversion", "ASCII2"},
    {&TForm1::ConvNetCDF, "netCDF Conversion", "netCDFConv1"},
    {&TForm1::ConvBRT, "BRT to WVL/OLC Conversion", "ConvBRT2"},
    {&TForm1::DataTrans, "Transfer Data Files", "DataTrans1"},
    Separator,
    {&TForm1::MeasureDef, "", "MeasurementDefinition2"},
    {&TForm1::LaunchMeasurement, "Launch Measurement", "LaunchMeasurement2"},
    {&TForm1::StopMeasurement, "Stop Measurement", "StopMeasurement2"},
    {&TForm1::ContinueMeasurement, "Continue Measurement", "ContinueMeasurement2"},
    {&TForm1::EndMeasurement, "Terminate Measurement", "EndMeasurement2"},
    Separator,
    {&TForm1::ManualControl, "Diagnostics", "ManualControl1"},
    {&TForm1::Online, "View Radiometer Status", "Online2"},
    {&TForm1::Offline, "Hide Radiometer Status", "Offline2"},
    {&TForm1::CalHistory, "Auto-Calibration History", "CalHistory1"},
    {&TForm1::AdjustAzimuth, "Adjust Azimuth to North", "AdjustAzimuthtoNorth"},
    {&TForm1::Viewer, "Auto Viewer", "Viewer2"},
    {&TForm1::ActualSamples, "Current Samples", "ActualSamples2"},
    Separator};
// Added straight after kContextCommands, whose last row is a separator; that row is what divides
// the two groups, so it has to stay last there.
const Entry kContextTools[] = {{&TForm1::ScreenSize, "Screen Size", "N7"},
                               {&TForm1::ListEventStatus, "List Event Status", "ListEventStatus1"},
                               {&TForm1::AllenVar, "Allan Variance", "AllenVar1"}};

// The tool bar, left to right (a row without an action separates groups); OpenDataFiles is
// ToolButton20, which drops the viewers down. The designs show a picture on each button and the
// action's hint as its tip; without the pictures a button shows a short caption of its own (the
// actions' captions are the designers' names for them, not words for the user), which the
// translations reach by the button's name.
struct ToolEntry {
    // Null stands for a gap between groups. Build_Menus also compares this with OpenDataFiles,
    // ContinueMeasurement and ChangeInstr to pick out the buttons that need special treatment, so
    // the action and not the name decides how a button is built.
    ActionMember action;
    const char* caption;
    const char* name;  // the translations reach the caption by it
};
// The rows for OpenDataFiles and ContinueMeasurement do more than show a button: Build_Menus sets
// ToolButton20 and ContButton only when it meets them. Taking one out leaves its member unassigned
// by this code, while moving it along the bar does no harm.
const ToolEntry kToolButtons[] = {{&TForm1::LocalSettings, "Local", "ToolLocal"},
                                  {&TForm1::DataDirectory, "Folders", "ToolFolders"},
                                  {&TForm1::TransLev2, "Level 2", "ToolLevel2"},
                                  {&TForm1::SaveConfiguration, "Save", "ToolSave"},
                                  {&TForm1::ConcatFiles, "Concat.", "ToolConcat"},
                                  {&TForm1::OpenDataFiles, "Open", "ToolButton20"},
                                  {nullptr, "", ""},
                                  {&TForm1::ASCII, "ASCII", "ToolASCII"},
                                  {&TForm1::ConvNetCDF, "netCDF", "ToolNetCDF"},
                                  {&TForm1::ConvBUFR, "BUFR", "ToolBUFR"},
                                  {&TForm1::ConvBRT, "WVL/OLC", "ToolSplit"},
                                  {&TForm1::FreqShift, "Shifts", "ToolShifts"},
                                  {nullptr, "", ""},
                                  {&TForm1::CutConnection, "Disconnect", "ToolDisconnect"},
                                  {&TForm1::SerConf, "Serial", "ToolSerial"},
                                  {&TForm1::Connect, "Connect", "ToolConnect"},
                                  {&TForm1::DataTrans, "Transfer", "ToolTransfer"},
                                  {nullptr, "", ""},
                                  {&TForm1::AbsolutCal, "Abs. Cal.", "ToolAbsCal"},
                                  {&TForm1::CalHistory, "Cal. History", "ToolCalHistory"},
                                  {&TForm1::AdjustAzimuth, "Azimuth", "ToolAzimuth"},
                                  {nullptr, "", ""},
                                  {&TForm1::MeasureDef, "Define", "ToolDefine"},
                                  {&TForm1::SendCFG, "Send", "ToolSend"},
                                  {&TForm1::LaunchMeasurement, "Start", "ToolStart"},
                                  {&TForm1::StopMeasurement, "Halt", "ToolHalt"},
                                  {&TForm1::ContinueMeasurement, "Continue", "ContButton"},
                                  {&TForm1::EndMeasurement, "Terminate", "ToolTerminate"},
                                  {nullptr, "", ""},
                                  {&TForm1::Online, "Status", "ToolStatus"},
                                  {&TForm1::Offline, "Hide Status", "ToolHideStatus"},
                                  {&TForm1::ManualControl, "Diagnostics", "ToolDiagnostics"},
                                  {&TForm1::Viewer, "Viewer", "ToolViewer"},
                                  {&TForm1::ActualSamples, "Samples", "ToolSamples"},
                                  {nullptr, "", ""},
                                  {&TForm1::ChangeInstr, "Instrument", "ToolInstrument"},
                                  {&TForm1::InterSite, "Web", "ToolWeb"},
                                  {&TForm1::ScreenSize, "Size", "ToolSize"}};

// Every action of the window with its own caption (an action without one of its own is called
// by its name), its hint and its shortcut. The action list runs the shortcuts, so this is the
// one place a key is bound.
struct ActionFacts {
    // Never null: Build_Menus applies it without a test in two loops, once to fill in the texts
    // and once to enter the action in the list.
    ActionMember action;
    // A default only: it is used when the action has no caption yet at the time the menus are
    // built.
    const char* caption;
    // Also a default that yields to a hint already set; an empty one leaves the action without a
    // hint.
    const char* hint;
    // The key in text form, such as "F7" or "Ctrl+D"; empty for no key. Unlike the caption and the
    // hint it is set without asking whether the action already has one.
    const char* shortcut;
};
// The instrument models and languages have no rows here, as they are entered in the action list
// from their own tables; a row for one of them would enter it twice. The keys in the last column
// are all different, and a new one has to differ from them too.
const ActionFacts kFacts[] = {
    {&TForm1::LocalSettings, "LocalSettings", "Define Local Settings for netCDF", ""},
    {&TForm1::DataDirectory, "DataDirectory", "Define Directories", ""},
    {&TForm1::TransLev2, "TransLevel2", "Transform Brightness Data to Atmospheric Data", "F7"},
    {&TForm1::SaveConfiguration, "SaveConfiguration", "Save Current Configuration", ""},
    {&TForm1::ConcatFiles, "&Concatenate Files", "Concatenate Data Files", ""},
    {&TForm1::ASCII, "ASCII", "Convert Binary to ASCII Format", ""},
    {&TForm1::ConvNetCDF, "ConvNetCDF", "Convert Binary to netCDF Format", ""},
    {&TForm1::ConvBUFR, "ConvBUFR", "Convert Binary to BUFR Format", ""},
    {&TForm1::ConvBRT, "ConvBRT", "Split BRT to WVL and OLC", ""},
    {&TForm1::FreqShift, "FreqShift", "Frequency Shifts (Oxygen Line)", ""},
    {&TForm1::CutConnection, "CutConnection", "Cut Connection to Radiometer", ""},
    {&TForm1::SerConf, "&Serial Configuration", "Define Serial Interface", ""},
    {&TForm1::Connect, "Connect", "Connect to Radiometer", ""},
    {&TForm1::DataTrans, "DataTrans", "Copy Files between Host and Radiometer PC", "F5"},
    {&TForm1::AbsolutCal, "AbsolutCal", "Perform Absolute Calibration", ""},
    {&TForm1::CalHistory, "CalHistory", "Display Automatic Calibration History", ""},
    {&TForm1::AdjustAzimuth, "AdjustAzimuth", "Adjust Azimuth Direction by Sun Scans", ""},
    {&TForm1::MeasureDef, "&Measurement Definition", "Define Measurement Parameter Files (MDF and MBF)", ""},
    {&TForm1::SendCFG, "Send &Configuration", "Send Measurement Definition to Radiometer", "F2"},
    {&TForm1::LaunchMeasurement, "LaunchMeasurement", "Start Measurement Processing", ""},
    {&TForm1::StopMeasurement, "StopMeasurement", "Halt Running Measurement", ""},
    {&TForm1::ContinueMeasurement, "ContinueMeasurement", "Continue Interrupted Measurement", ""},
    {&TForm1::EndMeasurement, "EndMeasurement", "Terminate Running Measurement", ""},
    {&TForm1::Online, "Online", "Acquire Status Data", "Ctrl+D"},
    {&TForm1::Offline, "Offline", "Disable Status Data Display", ""},
    {&TForm1::ManualControl, "ManualControl", "Manual Radiometer Control", ""},
    {&TForm1::Viewer, "Viewer", "Activate Automatic Viewer", ""},
    {&TForm1::ActualSamples, "ActualSamples", "Continuous File Generation of Current Samples ", ""},
    {&TForm1::ChangeInstr, "ChangeInstr", "Change Instrument", ""},
    {&TForm1::InterSite, "Internet Site", "Web Browser", ""},
    {&TForm1::ScreenSize, "Application Size", "Change Application Dimensions", ""},
    {&TForm1::ListEventStatus, "List Event Status", "Event Status Display", "Ctrl+L"},
    {&TForm1::ToggleSubVers, "Toggle Sub-Version Number", "", "F12"},
    {&TForm1::Quit, "Quit", "", ""},
    {&TForm1::AutoMDF, "AutoMDF", "", ""},
    {&TForm1::AllenVar, "AllenVar", "", ""},
    {&TForm1::AbsCalHistory, "&Absolute Calibration History", "", ""},
    {&TForm1::OpenTPC, "OpenTPC", "", ""},
    {&TForm1::OpenBTPC, "OpenBTPC", "", ""},
    {&TForm1::OpenHPC, "OpenHPC", "", ""},
    {&TForm1::OpenLPR, "OpenLPR", "", ""},
    {&TForm1::OpenO2L, "OpenO2L", "", ""},
    {&TForm1::OpenWVL, "OpenWVL", "", ""},
    {&TForm1::OpenBRT, "OpenBRT", "", ""},
    {&TForm1::OpenBLB, "OpenBLB", "", ""},
    {&TForm1::OpenLWP, "OpenLWP", "", ""},
    {&TForm1::MapLWP, "MapLWP", "", ""},
    {&TForm1::HovLWP, "HovLWP", "Display LWP Hovmoeller Diagram", ""},
    {&TForm1::OpenIWV, "OpenIWV", "", ""},
    {&TForm1::MapIWV, "MapIWV", "", ""},
    {&TForm1::HovIWV, "HovIWV", "Display IWV Hovmoeller Diagram", ""},
    {&TForm1::OpenDelay, "OpenDelay", "", ""},
    {&TForm1::OpenIRT, "OpenIRT", "", ""},
    {&TForm1::MapIRT, "MapIRT", "", ""},
    {&TForm1::HovIRT, "HovIRT", "Display IRT Hovmoeller Diagram", ""},
    {&TForm1::OpenCBH, "OpenCBH", "", ""},
    {&TForm1::OpenSENS, "OpenSENS", "", ""},
    {&TForm1::OpenSTA, "OpenSTA", "", ""},
    {&TForm1::OpenBT, "OpenBT", "", ""},
    {&TForm1::OpenHKD, "OpenHKD", "", ""},
    {&TForm1::SelectSkewT, "SelectSkewT", "", ""},
    {&TForm1::SelectTephi, "SelectTephi", "", ""},
    {&TForm1::SelectStueve, "SelectStueve", "", ""},
    {&TForm1::SelectEma, "SelectEma", "", ""},
    {&TForm1::Configuration1, "Configuration", "", ""}};

// Appends the rows from first up to but not including last, below whatever the menu already holds,
// so the order of calls is the order of the groups. The pointer pair serves plain arrays and the
// vectors of Command_Menus alike; with first equal to last nothing is added.
void Add_Entries(TForm1& f, plat::MenuItem& menu, const Entry* first, const Entry* last) {
    for (const Entry* e = first; e != last; ++e) {
        // This test has to come before f.* is applied, because using a null member pointer is
        // undefined behaviour.
        if (e->action)
            menu.Add(f.*(e->action), e->caption, e->name);
        else
            menu.AddSeparator();
    }
}

// Fills three menus from the one table: the model menu of the menu bar, its twin in the context
// menu and the drop-down of the instrument button. A model added to kModels thus turns up in all
// three, and in the action list. The items get neither a caption nor a name of their own, and
// kModels may hold no null pointer.
void Add_Models(TForm1& f, plat::MenuItem& menu) {
    for (ActionMember model : kModels) menu.Add(f.*model);
}

}  // namespace

// Works in a fixed order: texts and keys of the actions, menu bar, context menu, tool bar, action
// list. Nothing is cleared first, so it expects empty menus and is meant to run once for a window;
// a second run would add everything again.
void TForm1::Build_Menus() {
    // Comes before any item is made, so that an entry with an empty caption has a text to show:
    // Quit's row in kFileCommands is empty, and the item relies on the "Quit" given to the action
    // here.
    for (const ActionFacts& a : kFacts) {
        plat::Action& action = this->*a.action;
        // Texts set before this call win. An action that already has a caption keeps it, and the
        // table's text fills in only for an empty one; the hint below follows the same rule.
        if (action.Caption().empty()) action.SetCaption(a.caption);
        if (action.Hint().empty()) action.SetHint(a.hint);
        // An empty string starts with its terminating zero, so rows without a key skip the call
        // and leave the action's shortcut as it is. For TransLev2 the first character is "F" and
        // "F7" is set.
        if (*a.shortcut) action.SetShortCut(a.shortcut);
    }
    // Defaults for language actions, which have no rows in kFacts. The Language submenu does not
    // depend on them, since the rows of kLanguages bring captions such as "German". The pairs hold
    // pointers so that the window's own actions are changed and not copies.
    const std::pair<plat::Action*, const char*> languageCaptions[] = {{&Lang_German, "Lang_German"},
                                                                      {&Lang_French, "Lang_French"},
                                                                      {&Lang_Spanish, "Lang_Spanish"},
                                                                      {&Lang_Italian, "Lang_Italian"},
                                                                      {&Lang_Korean, "Lang_Korean"}};
    for (const auto& [action, caption] : languageCaptions)
        if (action->Caption().empty()) action->SetCaption(caption);

    // The top-level menus stand in the order of the AddSubmenu calls below: files, the five
    // command menus, the models, the languages.
    plat::MenuItem& bar = MainMenu1.Items();
    plat::MenuItem& files = bar.AddSubmenu("&Files", "Files1");
    // Made before the other file commands are added, which puts the submenu at the head of
    // "&Files".
    plat::MenuItem& open = files.AddSubmenu("&Open File", "OpenFile1");
    // Filling both menus in one pass keeps them alike in content and order; each viewer's two
    // items share one action and so one handler.
    for (const OpenEntry& e : kOpenEntries) {
        open.Add(this->*e.action, e.caption, e.name);
        // Picks the second caption if there is one. OpenBLB gets the long "&Boundary Layer Scan
        // Brightness Temperature Chart" here, while OpenLWP, whose second caption is empty, shows
        // "&Liquid Water Path (LWP)" in both places.
        OpenPopUp.Items().Add(this->*e.action, *e.popupCaption ? e.popupCaption : e.caption, e.popupName);
    }
    Add_Entries(*this, files, std::begin(kFileCommands), std::end(kFileCommands));
    for (const Menu& m : Command_Menus()) {
        plat::MenuItem& menu = bar.AddSubmenu(m.caption, m.name);
        // The end pointer lies one past the last entry, as Add_Entries expects. Both pointers stay
        // valid throughout because the vectors are static and constant.
        Add_Entries(*this, menu, m.entries.data(), m.entries.data() + m.entries.size());
    }
    // The model menu takes its caption and enabled state from Configuration1.
    Add_Models(*this, bar.AddSubmenu("", "Configuration1", &Configuration1));
    Add_Entries(*this, bar.AddSubmenu("Language", "Language1"), std::begin(kLanguages), std::end(kLanguages));

    // From top to bottom the context menu holds the model submenu, a separator, the commands and
    // the window's tools.
    plat::MenuItem& context = ContextPU.Items();
    // Tied to ChangeInstr, the action of the tool bar's instrument button, but with a caption
    // given here; the model menu of the menu bar passes an empty one instead.
    Add_Models(*this, context.AddSubmenu("Change Instrument Configuration", "ChangeInstr1", &ChangeInstr));
    context.AddSeparator();
    Add_Entries(*this, context, std::begin(kContextCommands), std::end(kContextCommands));
    Add_Entries(*this, context, std::begin(kContextTools), std::end(kContextTools));

    // The models go directly into this drop-down, with no submenu around them. It is handed to the
    // instrument button in the loop below.
    Add_Models(*this, ChangeInstPopUp.Items());
    // Each row takes one of four ways: a gap, the open button, the continue button, or a plain
    // button. The second and third exist because the window keeps pointers to those two buttons.
    for (const ToolEntry& tool : kToolButtons) {
        // Tested first, since the last branch applies the member pointer and must not meet a null
        // one.
        if (!tool.action) {
            ShortCuts.AddSeparator();
        } else if (tool.action == &TForm1::OpenDataFiles) {
            // The address of the new button is kept while further buttons are still being added,
            // so it relies on the tool bar not moving the buttons it holds. OpenPopUp already has
            // its items from the viewer loop above.
            ToolButton20 = &ShortCuts.Add(OpenDataFiles, &OpenPopUp, tool.name);
            // Set on the button itself, because kFacts has no row that would give OpenDataFiles a
            // hint.
            ToolButton20->SetHint("Open Data Files");
            ToolButton20->SetCaption(tool.caption);
        } else if (tool.action == &TForm1::ContinueMeasurement) {
            // Differs from a plain button only in that its address is kept; the null pointer means
            // it has no drop-down.
            ContButton = &ShortCuts.Add(ContinueMeasurement, nullptr, tool.name);
            ContButton->SetCaption(tool.caption);
        } else {
            // Of the buttons made here only ChangeInstr gets a drop-down, the model list;
            // "ToolSave", for example, gets a null pointer. The returned button is used just for
            // its caption and not kept.
            ShortCuts
                .Add(this->*tool.action, tool.action == &TForm1::ChangeInstr ? &ChangeInstPopUp : nullptr,
                     tool.name)
                .SetCaption(tool.caption);
        }
    }
    // Below the menu bar, left of the clock and transfer indicators of the header strip (the
    // layout widens it to them).
    ShortCuts.SetBounds(4, MainMenu1.Height() + 2, 880, 30);

    // Entering these actions in the list is what makes the keys set at the top take effect, so a
    // shortcut in kFacts needs this loop as well as the first one.
    for (const ActionFacts& a : kFacts) ActionList1.Add(this->*a.action);
    // The models are absent from kFacts and would otherwise not be in the list at all.
    for (ActionMember model : kModels) ActionList1.Add(this->*model);
    // Goes by the menu table and not by languageCaptions, which is shorter: English and Chinese
    // are entered here too.
    for (const Entry& language : kLanguages) ActionList1.Add(this->*language.action);
}
