// The "Automatic Calibration Timing" group of the main window against the simulated radiometer:
// each Execute button starts its own calibration, and the Change buttons send the settings chosen
// in the group's lists and edits, as the instrument receives them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "commands/PanelCommands.h"
#include "shell/TForm1.h"

namespace {

using acqtest::AcquisitionTest;

std::int32_t I32(const sim::Bytes& b, std::size_t at) {
    std::int32_t v = 0;
    if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
    return v;
}
float F32(const sim::Bytes& b, std::size_t at) {
    float v = 0;
    if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
    return v;
}

void Select(plat::ComboBox& list, const std::string& entry) {
    const std::vector<std::string> items = list.Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].find(entry) != std::string::npos &&
            items[i].find_first_not_of(' ') == items[i].find(entry))
            list.SetItemIndex(static_cast<int>(i));
}

class AutoCalibrationControlsTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
    }
    // The payload of the n-th command with the letters, once the instrument has it.
    sim::Bytes Sent(const std::string& letters, std::size_t n) {
        EXPECT_TRUE(linktest::PumpUntil([&] { return Inst().Received(letters).size() > n; })) << letters;
        const std::vector<sim::Bytes> all = Inst().Received(letters);
        // A code still pending is not queued again: the next command waits for this one's end.
        EXPECT_TRUE(linktest::PumpUntil([] {
            std::lock_guard<std::mutex> lock(RAD.UtilityLock[0]);
            return RAD.UtilityReadCount[0] == RAD.UtilityWriteCount[0];
        }));
        return all.size() > n ? all[n] : sim::Bytes{};
    }
};

// Each column's Execute starts the calibration its head names, and only that one.
TEST_F(AutoCalibrationControlsTest, EachExecuteButtonStartsItsOwnCalibration) {
    TForm1& f = *Form1;
    const std::pair<plat::Button*, const char*> buttons[] = {
        {&f.GCExecute, "F4"}, {&f.NCExecute, "F5"}, {&f.SCExecute, "F6"}};
    for (const auto& [button, letters] : buttons) {
        for (const auto& [other, unused] : buttons) other->SetEnabled(true);
        button->Click();
        EXPECT_FALSE(f.GCExecute.Enabled());  // all three wait for the calibration's end
        Sent(letters, 0);
    }
    for (const auto& [button, letters] : buttons) EXPECT_EQ(Inst().Received(letters).size(), 1u) << letters;
}

// Change sends the chosen integration time and period (seconds) and shows them as in force;
// Change All sends the edited thresholds and the daytime choice with the period, and shows them
// as in force; Change Per. afterwards puts the thresholds in force back into the edits and sends
// them again with the new period only.
TEST_F(AutoCalibrationControlsTest, TheChangeButtonsSendTheChosenSettings) {
    TForm1& f = *Form1;
    panel_commands::Controls& k = *panel_commands::Panel_Controls();
    Select(f.GCSetIntTime, "10 sec");
    Select(f.GCSetPeriod, "20 min");
    k.GCChange.Click();
    const sim::Bytes gain = Sent("FI", 0);
    ASSERT_GE(gain.size(), 8u);
    const std::size_t g = gain.size() - 8;
    EXPECT_EQ(I32(gain, g), 10);
    EXPECT_EQ(I32(gain, g + 4), 1200);
    EXPECT_EQ(f.GCIntTime.Caption(), " 10 sec");
    EXPECT_EQ(f.GCPeriod.Caption(), " 20 min");

    Select(f.NCSetPeriod, "60 min");
    k.NCChange.Click();
    const sim::Bytes noise = Sent("FG", 0);
    ASSERT_GE(noise.size(), 4u);
    EXPECT_EQ(I32(noise, noise.size() - 4), 3600);
    EXPECT_EQ(f.NCPeriod.Caption(), " 60 min");

    f.R1LinCorEdit.SetText(" 0.95");
    f.R2LinCorEdit.SetText(" 0.96");
    f.R1ChiQEdit.SetText(" 0.2");
    f.R2ChiQEdit.SetText(" 0.3");
    f.SetSKDNotAtDaytime.SetChecked(true);
    Select(f.SCSetPeriod, "120 min");
    k.SCChange.Click();
    const sim::Bytes all = Sent("FH", 0);
    ASSERT_GE(all.size(), 21u);
    std::size_t s = all.size() - 21;
    EXPECT_EQ(I32(all, s), 7200);
    EXPECT_FLOAT_EQ(F32(all, s + 4), 0.95f);
    EXPECT_FLOAT_EQ(F32(all, s + 8), 0.96f);
    EXPECT_FLOAT_EQ(F32(all, s + 12), 0.2f);
    EXPECT_FLOAT_EQ(F32(all, s + 16), 0.3f);
    EXPECT_EQ(all[s + 20], 1);
    EXPECT_EQ(f.R1LinCorCS.Caption(), " 0.95");
    EXPECT_TRUE(f.SKDnotAtDaytime.Checked());
    EXPECT_EQ(f.SCPeriod.Caption(), " 120 min");

    f.R1LinCorEdit.SetText(" 0.5");
    f.SetSKDNotAtDaytime.SetChecked(false);
    Select(f.SCSetPeriod, "30 min");
    k.SCChangePer.Click();
    const sim::Bytes period = Sent("FH", 1);
    ASSERT_GE(period.size(), 21u);
    s = period.size() - 21;
    EXPECT_EQ(I32(period, s), 1800);
    EXPECT_FLOAT_EQ(F32(period, s + 4), 0.95f);
    EXPECT_EQ(period[s + 20], 1);
    EXPECT_EQ(f.R1LinCorEdit.Text(), " 0.95");
    EXPECT_TRUE(f.SetSKDNotAtDaytime.Checked());
}

}  // namespace
