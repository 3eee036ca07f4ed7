// The main window's menu bar, its context menu, the tool bar and the action list that carries
// the shortcuts. Each entry shows one of the window's actions; an entry without a caption of its
// own shows the action's caption. Commands whose actions other parts of the program bring get
// their rows here when they arrive.
#include <iterator>
#include <utility>
#include <vector>

#include "shell/TForm1.h"

namespace {

using ActionMember = plat::Action TForm1::*;

// One entry of a menu: a caption of its own ("" for the action's) and the item's name. A row
// without an action is a separator.
struct Entry {
    ActionMember action;
    const char* caption;
    const char* name;
};
constexpr Entry Separator{nullptr, "", ""};

struct Menu {
    const char* caption;
    const char* name;
    std::vector<Entry> entries;
};

// The menus of the menu bar before the model and language menus.
const std::vector<Menu>& Command_Menus() {
    static const std::vector<Menu> menus = {
        {"&Files",
         "Files1",
         {{&TForm1::ConcatFiles, "&Concatenate Files", "ConcatFiles1"},
          {&TForm1::LocalSettings, "&Local Settings (netCDF / BUFR)", "LocalSettings1"}}},
        {"&Communication",
         "Communication1",
         {{&TForm1::SerConf, "", "SerialConfiguration1"},
          {&TForm1::Connect, "&Connect to Radiometer(s)", "ConnectRadiometers"},
          {&TForm1::DataTrans, "&Transfer Data Files", "TransferDataFiles1"}}},
        {"&Measurement",
         "Measurement1",
         {{&TForm1::MeasureDef, "", "MeasurementDefinition1"},
          {&TForm1::SendCFG, "", "SendConfiguration2"},
          Separator,
          {&TForm1::LaunchMeasurement, "&Start Batch Processing", "LaunchMeasurement1"},
          {&TForm1::StopMeasurement, "S&top Batch", "StopMeasurement1"},
          {&TForm1::ContinueMeasurement, "Co&ntinue Halted Batch", "ContinueMeasurement1"},
          {&TForm1::EndMeasurement, "T&erminate Running Batch", "EndMeasurement1"}}},
        {"Co&ntrol",
         "Control1",
         {{&TForm1::ManualControl, "&Diagnostics", "Diagnos"},
          {&TForm1::Online, "", "Online1"},
          {&TForm1::Offline, "", "Offline1"}}},
        {"Ca&libration",
         "Calibration1",
         {{&TForm1::AbsolutCal, "&Absolute Calibration", "AbsoluteCalibration1"},
          {&TForm1::AdjustAzimuth, "Adjusting Azimuth Position", "AdjustAzimuth1"}}},
        {"&Background Processes", "Display1", {{&TForm1::Viewer, "&Activate Automatic Viewer", "Viewer1"}}},
    };
    return menus;
}

// The instrument models in menu order (the model codes 1, 2, 18, 3, 5, 4, 6, 10, 7, 11, 13, 12,
// 8, 9, 17, 16, 14, 15, 19); each shows its action's caption.
const ActionMember kModels[] = {
    &TForm1::QWVFENDRA,     &TForm1::QWVSUMRIX,         &TForm1::QWVLSUMRIX,    &TForm1::QWVKOLVAR,
    &TForm1::QWVLKOLVAR,    &TForm1::QWV15U90,          &TForm1::QWV150U90,     &TForm1::QWVBRINDO,
    &TForm1::QWV36U90,      &TForm1::QWVVESKKV,         &TForm1::VESK119,       &TForm1::VESK183,
    &TForm1::QWVLWP,        &TForm1::QWVLWPU90,         &TForm1::QWVLWPFENDRA,  &TForm1::QWVLWPU7282,
    &TForm1::QWVTipping225, &TForm1::QWVTipping225_340, &TForm1::QWVLSUM225_340};

const Entry kLanguages[] = {
    {&TForm1::Lang_English, "English", "English1"}, {&TForm1::Lang_Chinese, "Chinese", "Chinese1"},
    {&TForm1::Lang_Korean, "Korean", "Korean"},     {&TForm1::Lang_Spanish, "Spanish", "Spanish1"},
    {&TForm1::Lang_French, "French", "French1"},    {&TForm1::Lang_German, "German", "German1"},
    {&TForm1::Lang_Italian, "Italian", "Italian1"}};

// The context menu: the twins of the menu-bar commands with their shorter captions, then the
// window's own tools. The model choice sits between them.
const Entry kContextCommands[] = {
    {&TForm1::ConcatFiles, "Concatenate Files", "ConcatFiles2"},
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
    {&TForm1::AdjustAzimuth, "Adjust Azimuth to North", "AdjustAzimuthtoNorth"},
    {&TForm1::Viewer, "Auto Viewer", "Viewer2"},
    Separator};
const Entry kContextTools[] = {{&TForm1::ScreenSize, "Screen Size", "N7"},
                               {&TForm1::ListEventStatus, "List Event Status", "ListEventStatus1"}};

// The tool bar, left to right (a row without an action separates groups).
const ActionMember kToolButtons[] = {&TForm1::LocalSettings,
                                     &TForm1::ConcatFiles,
                                     nullptr,
                                     &TForm1::SerConf,
                                     &TForm1::Connect,
                                     &TForm1::DataTrans,
                                     nullptr,
                                     &TForm1::AbsolutCal,
                                     &TForm1::AdjustAzimuth,
                                     nullptr,
                                     &TForm1::MeasureDef,
                                     &TForm1::SendCFG,
                                     &TForm1::LaunchMeasurement,
                                     &TForm1::StopMeasurement,
                                     &TForm1::ContinueMeasurement,
                                     &TForm1::EndMeasurement,
                                     nullptr,
                                     &TForm1::Online,
                                     &TForm1::Offline,
                                     &TForm1::ManualControl,
                                     &TForm1::Viewer,
                                     nullptr,
                                     &TForm1::ChangeInstr,
                                     &TForm1::InterSite,
                                     &TForm1::ScreenSize};

// Hints and shortcuts that the menu entries and tool buttons show.
struct ActionFacts {
    ActionMember action;
    const char* hint;
    const char* shortcut;
};
const ActionFacts kFacts[] = {{&TForm1::LocalSettings, "Define Local Settings for netCDF", ""},
                              {&TForm1::SerConf, "Define Serial Interface", ""},
                              {&TForm1::Connect, "Connect to Radiometer", ""},
                              {&TForm1::DataTrans, "Copy Files between Host and Radiometer PC", "F5"},
                              {&TForm1::AbsolutCal, "Perform Absolute Calibration", ""},
                              {&TForm1::AdjustAzimuth, "Adjust Azimuth Direction by Sun Scans", ""},
                              {&TForm1::SendCFG, "Send Measurement Definition to Radiometer", "F2"},
                              {&TForm1::LaunchMeasurement, "Start Measurement Processing", ""},
                              {&TForm1::StopMeasurement, "Halt Running Measurement", ""},
                              {&TForm1::ContinueMeasurement, "Continue Interrupted Measurement", ""},
                              {&TForm1::EndMeasurement, "Terminate Running Measurement", ""},
                              {&TForm1::Online, "Aquire Status Data", ""},
                              {&TForm1::Offline, "Disable Status Data Display", ""},
                              {&TForm1::ManualControl, "Manual Radiometer Control", ""},
                              {&TForm1::Viewer, "Activate Automatic Viewer", ""},
                              {&TForm1::ChangeInstr, "Change Instrument", ""},
                              {&TForm1::InterSite, "Web Browser", ""}};

// Every action of the window, for the shortcuts.
const ActionMember kActions[] = {&TForm1::ConcatFiles,     &TForm1::LocalSettings,
                                 &TForm1::SerConf,         &TForm1::Connect,
                                 &TForm1::DataTrans,       &TForm1::MeasureDef,
                                 &TForm1::SendCFG,         &TForm1::LaunchMeasurement,
                                 &TForm1::StopMeasurement, &TForm1::ContinueMeasurement,
                                 &TForm1::EndMeasurement,  &TForm1::ManualControl,
                                 &TForm1::Online,          &TForm1::Offline,
                                 &TForm1::AbsolutCal,      &TForm1::AdjustAzimuth,
                                 &TForm1::Viewer,          &TForm1::ChangeInstr,
                                 &TForm1::InterSite,       &TForm1::ScreenSize,
                                 &TForm1::ListEventStatus, &TForm1::ToggleSubVers,
                                 &TForm1::SelectSkewT,     &TForm1::SelectTephi,
                                 &TForm1::SelectStueve,    &TForm1::SelectEma};

void Add_Entries(TForm1& f, plat::MenuItem& menu, const Entry* first, const Entry* last) {
    for (const Entry* e = first; e != last; ++e) {
        if (e->action)
            menu.Add(f.*(e->action), e->caption, e->name);
        else
            menu.AddSeparator();
    }
}

void Add_Models(TForm1& f, plat::MenuItem& menu) {
    for (ActionMember model : kModels) menu.Add(f.*model);
}

}  // namespace

void TForm1::Build_Menus() {
    for (const ActionFacts& a : kFacts) {
        (this->*a.action).SetHint(a.hint);
        if (*a.shortcut) (this->*a.action).SetShortCut(a.shortcut);
    }
    const std::pair<plat::Action*, const char*> languageCaptions[] = {{&Lang_German, "Lang_German"},
                                                                      {&Lang_French, "Lang_French"},
                                                                      {&Lang_Spanish, "Lang_Spanish"},
                                                                      {&Lang_Italian, "Lang_Italian"},
                                                                      {&Lang_Korean, "Lang_Korean"}};
    for (const auto& [action, caption] : languageCaptions)
        if (action->Caption().empty()) action->SetCaption(caption);

    plat::MenuItem& bar = MainMenu1.Items();
    for (const Menu& m : Command_Menus()) {
        plat::MenuItem& menu = bar.AddSubmenu(m.caption, m.name);
        Add_Entries(*this, menu, m.entries.data(), m.entries.data() + m.entries.size());
    }
    // The model menu takes its caption and enabled state from Configuration1.
    Add_Models(*this, bar.AddSubmenu("", "Configuration1", &Configuration1));
    Add_Entries(*this, bar.AddSubmenu("Language", "Language1"), std::begin(kLanguages), std::end(kLanguages));

    plat::MenuItem& context = ContextPU.Items();
    Add_Entries(*this, context, std::begin(kContextCommands), std::end(kContextCommands));
    Add_Models(*this, context.AddSubmenu("Change Instrument Configuration", "ChangeInstr1", &ChangeInstr));
    context.AddSeparator();
    Add_Entries(*this, context, std::begin(kContextTools), std::end(kContextTools));

    Add_Models(*this, ChangeInstPopUp.Items());
    for (ActionMember button : kToolButtons) {
        if (!button)
            ShortCuts.AddSeparator();
        else
            ShortCuts.Add(this->*button, button == &TForm1::ChangeInstr ? &ChangeInstPopUp : nullptr);
    }
    // Below the menu bar, left of the clock and transfer indicators of the header strip.
    ShortCuts.SetBounds(4, MainMenu1.Height() + 2, 880, 30);

    for (ActionMember a : kActions) ActionList1.Add(this->*a);
    for (ActionMember model : kModels) ActionList1.Add(this->*model);
    for (const Entry& language : kLanguages) ActionList1.Add(this->*language.action);
}
