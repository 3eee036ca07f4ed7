// The group "Automatic Calibration Timing" of the status page: for the gain, noise and sky-tipping
// calibrations the settings in force, the new settings to choose and the buttons that send them
// or start the calibration at once, each column under its calibration's name. Every command goes
// to the master and, when a slave is connected, to the slave as well.
#include <memory>

#include "base/TextFormat.h"
#include "commands/PanelCommands.h"
#include "files/Configuration.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"

namespace {

// Utility codes of the calibration commands.
constexpr std::uint8_t kStartGain = 20, kStartNoise = 21, kStartSkyTip = 22;
constexpr std::uint8_t kGainPeriod = 23, kNoisePeriod = 24, kSkyTipPeriod = 25;
constexpr int kFormatSeconds = 14, kFormatMinutes = 15;  // " %d sec", " %d min"

std::int32_t Selected_Number(const plat::ComboBox& list) {
    const std::vector<std::string> items = list.Items();
    const int i = list.ItemIndex();
    return i >= 0 && i < static_cast<int>(items.size()) ? Leading_Integer(items[static_cast<std::size_t>(i)])
                                                        : 0;
}

}  // namespace

panel_commands::Controls::Controls(TForm1& f)
    : GCChange(&f.AutoCalibTiming, "&Change"),
      NCChange(&f.AutoCalibTiming, "&Change"),
      SCChange(&f.AutoCalibTiming, "&Change All"),
      SCChangePer(&f.AutoCalibTiming, "&Change Per."),
      STAInfo(&f.SkewTLegBox, "&Info"),
      ColLegBut(&f.HKDQFGB, "Color Legend") {}

namespace {

// Places the group's controls under their captions.
void Place_Auto_Calibration(TForm1& f, panel_commands::Controls& k) {
    plat::GroupBox& box = f.AutoCalibTiming;
    // A column takes a calibration time ("23:58:07, 28-12-2026") with room to part it from the next.
    constexpr int captionLeft = 2, captionWidth = 76, left = 80, column = 110, row = 17;
    const auto x = [](int c) { return left + c * (column + 2); };
    // The right column of the status page, beside the surface sensors, is free for it.
    box.SetBounds(822, 8, x(3) + 4, 326);
    const auto caption = [&](const char* text, int l, int y, int w, bool right) {
        k.AutoCalibCaptions.push_back(std::make_unique<plat::Label>(&box, text));
        plat::Label& label = *k.AutoCalibCaptions.back();
        if (right) {
            // A row caption ends where its values start: held to its cell, a longer text counts as
            // cut instead of growing out of the box's left edge.
            label.SetAlignment(plat::Alignment::Right);
            label.SetAutoSize(false);
        }
        label.SetBounds(l, y, w, row);
        return &label;
    };
    // Column heads: the calibration each column's settings and buttons belong to, below the
    // box's frame line.
    const char* heads[3] = {"Gain", "Noise", "Sky Tipping"};
    const char* headNames[3] = {"GroupBox27", "GroupBox30", "GroupBox33"};  // the translations' names
    caption("Calibration:", captionLeft, 19, captionWidth, true);
    for (int c = 0; c < 3; ++c) {
        plat::Label* head = caption(heads[c], x(c), 19, column, false);
        // Held to its column: a longer head counts as cut instead of running into the next one.
        head->SetAutoSize(false);
        head->SetBounds(x(c), 19, column, row);
        head->SetName(headNames[c]);
        plat::Font bold = head->GetFont();
        bold.SetBold(true);
        head->SetFont(bold);
    }
    // The settings in force, one row each.
    struct Setting_Row {
        const char* text;
        const char* name;  // the translations' name of the caption
        std::array<plat::Control*, 3> controls;
    };
    const Setting_Row rows[] = {
        {"Int. Time:", "Label86", {&f.GCIntTime, nullptr, nullptr}},
        {"Period:", "Label87", {&f.GCPeriod, &f.NCPeriod, &f.SCPeriod}},
        {"Last:", "Label82", {&f.GCLastCalibration, &f.NCLastCalibration, &f.SCLastCalibration}},
        {"Next:", "Label84", {&f.GCNextCalibration, &f.NCNextCalibration, &f.SCNextCalibration}},
    };
    int y = 37;
    for (const auto& [text, name, controls] : rows) {
        plat::Label* label = caption(text, captionLeft, y, captionWidth, true);
        if (name) label->SetName(name);
        for (int c = 0; c < 3; ++c)
            if (controls[static_cast<std::size_t>(c)])
                controls[static_cast<std::size_t>(c)]->SetBounds(x(c), y, column, row);
        y += row;
    }
    // The new settings and the buttons that send them.
    y += 4;
    caption("New Int. Time:", captionLeft, y + 3, captionWidth, true);
    f.GCSetIntTime.SetBounds(x(0), y, column, 22);
    y += 25;
    caption("New Period:", captionLeft, y + 3, captionWidth, true);
    f.GCSetPeriod.SetBounds(x(0), y, column, 22);
    f.NCSetPeriod.SetBounds(x(1), y, column, 22);
    f.SCSetPeriod.SetBounds(x(2), y, column, 22);
    for (plat::ComboBox* list : {&f.GCSetIntTime, &f.GCSetPeriod, &f.NCSetPeriod, &f.SCSetPeriod})
        list->Show();
    y += 26;
    k.GCChange.SetBounds(x(0), y, column, 23);
    k.NCChange.SetBounds(x(1), y, column, 23);
    k.SCChange.SetBounds(x(2), y, column, 23);
    y += 26;
    k.SCChangePer.SetBounds(x(2), y, column, 23);
    y += 26;
    f.GCExecute.SetBounds(x(0), y, column, 23);
    f.NCExecute.SetBounds(x(1), y, column, 23);
    f.SCExecute.SetBounds(x(2), y, column, 23);
    f.GCExecute.SetHint("start gain calibration right now");
    f.NCExecute.SetHint("execute noise calibration right now");
    f.SCExecute.SetHint("execute skydip right now");
    // The sky-tipping thresholds: in force above, to send below, and the daytime choice.
    y += 30;
    const int quarter = (x(3) - left) / 4;
    const char* thresholds[4] = {"R1 LC:", "R2 LC:", "R1 Ch2:", "R2 Ch2:"};
    plat::Control* inForce[4] = {&f.R1LinCorCS, &f.R2LinCorCS, &f.R1ChiQCS, &f.R2ChiQCS};
    plat::Control* edits[4] = {&f.R1LinCorEdit, &f.R2LinCorEdit, &f.R1ChiQEdit, &f.R2ChiQEdit};
    caption("Sky Tipping:", captionLeft, y, captionWidth, true)->SetName("GroupBox1");  // the thresholds
    // The heads start where the edits below them show their values, apart from the row's caption.
    for (int i = 0; i < 4; ++i) caption(thresholds[i], left + i * quarter + 4, y, quarter - 8, false);
    y += row;
    caption("In Force:", captionLeft, y, captionWidth, true);
    for (int i = 0; i < 4; ++i) inForce[i]->SetBounds(left + i * quarter, y, quarter - 4, row);
    y += row + 2;
    caption("New:", captionLeft, y + 3, captionWidth, true);
    for (int i = 0; i < 4; ++i) edits[i]->SetBounds(left + i * quarter, y, quarter - 6, 22);
    y += 26;
    caption("In Force:", captionLeft, y, captionWidth, true);
    f.SKDnotAtDaytime.SetBounds(left, y, 2 * quarter - 4, 18);
    caption("New:", left + 2 * quarter - captionWidth + 26, y, captionWidth - 30, true);
    f.SetSKDNotAtDaytime.SetBounds(left + 2 * quarter, y, 2 * quarter - 4, 18);
    for (plat::CheckBox* b : {&f.SKDnotAtDaytime, &f.SetSKDNotAtDaytime}) {
        b->SetHint("select only samples with noise diode turned on");
        b->OnClick = [&f] { f.NDClick(); };
    }
}

}  // namespace

panel_commands::Controls* panel_commands::Panel_Controls() {
    return Form1 ? Form1->PanelControls.get() : nullptr;
}

void panel_commands::Wire_Panel_Commands(TForm1& f) {
    f.PanelControls = std::make_unique<Controls>(f);
    Controls& k = *f.PanelControls;
    Place_Auto_Calibration(f, k);
    f.GCExecute.OnClick = [&f] { f.Start_Calibration_Now(kStartGain); };
    f.NCExecute.OnClick = [&f] { f.Start_Calibration_Now(kStartNoise); };
    f.SCExecute.OnClick = [&f] { f.Start_Calibration_Now(kStartSkyTip); };
    k.GCChange.OnClick = [&f] { GCChangeClick(f); };
    k.NCChange.OnClick = [&f] { NCChangeClick(f); };
    k.SCChange.OnClick = [&f] { SCChangeClick(f); };
    k.SCChangePer.OnClick = [&f] { SCChangePerClick(f); };

    f.MSBut.OnClick = [&f] { MSButClick(f); };
    f.SlaveHKD.OnClick = [] { SlaveHKDClick(); };
    k.STAInfo.OnClick = [&f] { STAInfoClick(f); };
    k.ColLegBut.OnClick = [] { ColLegButClick(); };
    f.NavigationFile.OnDblClick = [&f] { NavigationFileDblClick(f); };
    for (plat::ComboBox* list : {&f.MDFList, &f.RetrievalList}) list->OnChange = [&f] { MDFListChange(f); };
    f.MDFList.SetHint("displays list of running MDFs");
    f.RetrievalList.SetHint("displays list of loaded retrievals");
    const std::pair<plat::Edit*, plat::Edit*> spectrumLimits[] = {
        {&f.LowLimit1, &f.HighLimit1}, {&f.LowLimit2, &f.HighLimit2}, {&f.LowLimit3, &f.HighLimit3}};
    for (int w = 0; w < 3; ++w)
        for (plat::Edit* edit : {spectrumLimits[w].first, spectrumLimits[w].second}) {
            const bool upper = edit == spectrumLimits[w].second;
            edit->OnExit = [edit, w, upper] { Spectrum_Limit_Exit(*edit, w, upper); };
            edit->OnKeyPress = [edit, w, upper](char& key) { Spectrum_Limit_KeyPress(*edit, w, upper, key); };
        }
}

namespace {

// The command to the master, and to the slave when one is connected.
void Post_To_Both(std::uint8_t code) {
    RAD.Post_Utility_Command(code, 0);
    if (RAD.Slave_Connected) RAD.Post_Utility_Command(code, 1);
}

}  // namespace

void panel_commands::GCChangeClick(TForm1& f) {
    RAD.Gain_Cal_Integration = Selected_Number(f.GCSetIntTime);
    RAD.Gain_Cal_Period = Selected_Number(f.GCSetPeriod) * 60;
    f.GCIntTime.SetCaption(Sprintf(f.FormatTexts[kFormatSeconds].c_str(), RAD.Gain_Cal_Integration));
    f.GCPeriod.SetCaption(Sprintf(f.FormatTexts[kFormatMinutes].c_str(), RAD.Gain_Cal_Period / 60));
    Post_To_Both(kGainPeriod);
}

void panel_commands::NCChangeClick(TForm1& f) {
    RAD.Noise_Cal_Period = Selected_Number(f.NCSetPeriod) * 60;
    f.NCPeriod.SetCaption(Sprintf(f.FormatTexts[kFormatMinutes].c_str(), RAD.Noise_Cal_Period / 60));
    Post_To_Both(kNoisePeriod);
}

void panel_commands::SCChangeClick(TForm1& f) {
    f.R1LinCorCS.SetCaption(f.R1LinCorEdit.Text());
    f.R2LinCorCS.SetCaption(f.R2LinCorEdit.Text());
    f.R1ChiQCS.SetCaption(f.R1ChiQEdit.Text());
    f.R2ChiQCS.SetCaption(f.R2ChiQEdit.Text());
    f.SKDnotAtDaytime.SetChecked(f.SetSKDNotAtDaytime.Checked());
    RAD.SkyTip_Period = Selected_Number(f.SCSetPeriod) * 60;
    f.SCPeriod.SetCaption(Sprintf(f.FormatTexts[kFormatMinutes].c_str(), RAD.SkyTip_Period / 60));
    Post_To_Both(kSkyTipPeriod);
}

// The thresholds in force go back into the edits, so that only the period changes. A threshold
// not reported yet (its panel still blank) keeps the edit's text rather than sending 0.
void panel_commands::SCChangePerClick(TForm1& f) {
    const std::pair<plat::Label*, plat::Edit*> thresholds[] = {{&f.R1LinCorCS, &f.R1LinCorEdit},
                                                               {&f.R2LinCorCS, &f.R2LinCorEdit},
                                                               {&f.R1ChiQCS, &f.R1ChiQEdit},
                                                               {&f.R2ChiQCS, &f.R2ChiQEdit}};
    for (const auto& [inForce, edit] : thresholds)
        if (inForce->Caption().find_first_not_of(' ') != std::string::npos) edit->SetText(inForce->Caption());
    f.SetSKDNotAtDaytime.SetChecked(f.SKDnotAtDaytime.Checked());
    RAD.SkyTip_Period = Selected_Number(f.SCSetPeriod) * 60;
    f.SCPeriod.SetCaption(Sprintf(f.FormatTexts[kFormatMinutes].c_str(), RAD.SkyTip_Period / 60));
    Post_To_Both(kSkyTipPeriod);
}
