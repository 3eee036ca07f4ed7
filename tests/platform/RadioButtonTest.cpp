// Radio buttons form one group per parent control: checking one, in code or by a click, clears
// the others of that parent and nothing else, whatever is nested inside or hidden.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace {

// A window like the interface settings: a group box holding a panel with a choice of ports and,
// made after it, a choice of its own; a hidden group box beside it with a third choice.
struct NestedChoices {
    plat::Form form;
    plat::GroupBox outer{&form, "Link"};
    plat::Panel ports{&outer};
    plat::RadioButton com1{&ports, "COM1"};
    plat::RadioButton com2{&ports, "COM2"};
    plat::RadioButton com3{&ports, "COM3"};
    plat::RadioButton serial{&outer, "Serial"};
    plat::RadioButton tcp{&outer, "TCP/IP"};
    plat::GroupBox hidden{&form, "Mode"};
    plat::RadioButton twoWire{&hidden, "2-wire"};
    plat::RadioButton sixWire{&hidden, "6-wire"};

    NestedChoices() { hidden.Hide(); }
    std::vector<bool> States() const {
        return {serial.Checked(), tcp.Checked(),     com1.Checked(),   com2.Checked(),
                com3.Checked(),   twoWire.Checked(), sixWire.Checked()};
    }
};

TEST(RadioButtonGroup, CheckingInCodeClearsOnlyTheButtonsOfTheSameParent) {
    NestedChoices w;
    w.com2.SetChecked(true);
    w.serial.SetChecked(true);
    w.sixWire.SetChecked(true);
    EXPECT_EQ(w.States(), (std::vector<bool>{true, false, false, true, false, false, true}));

    w.tcp.SetChecked(true);  // the ports inside the same group box keep their choice
    EXPECT_EQ(w.States(), (std::vector<bool>{false, true, false, true, false, false, true}));
    w.com3.SetChecked(true);  // and the link choice above them keeps its own
    EXPECT_EQ(w.States(), (std::vector<bool>{false, true, false, false, true, false, true}));
    w.twoWire.SetChecked(true);  // a hidden group behaves like a shown one
    EXPECT_EQ(w.States(), (std::vector<bool>{false, true, false, false, true, true, false}));
}

TEST(RadioButtonGroup, AClickChecksTheButtonClearsItsSiblingsAndKeepsACheckedOneChecked) {
    NestedChoices w;
    w.form.ShowForm();
    w.com1.SetChecked(true);
    w.serial.SetChecked(true);
    w.com2.Click();
    EXPECT_EQ(w.States(), (std::vector<bool>{true, false, false, true, false, false, false}));
    w.com2.Click();
    EXPECT_TRUE(w.com2.Checked());
    w.form.Hide();
}

TEST(RadioButtonGroup, OnlyTheButtonThatBecomesCheckedRunsItsHandler) {
    NestedChoices w;
    std::vector<const char*> clicks;
    w.com1.OnClick = [&] { clicks.push_back("com1"); };
    w.com2.OnClick = [&] { clicks.push_back("com2"); };
    w.serial.OnClick = [&] { clicks.push_back("serial"); };
    w.com1.SetChecked(true);
    w.serial.SetChecked(true);
    w.com2.SetChecked(true);
    EXPECT_EQ(clicks, (std::vector<const char*>{"com1", "serial", "com2"}));
    EXPECT_FALSE(w.com1.Checked());
}

TEST(RadioButtonGroup, CodeMayClearTheCheckedButton) {
    NestedChoices w;
    w.com1.SetChecked(true);
    w.com1.SetChecked(false);
    EXPECT_FALSE(w.com1.Checked());
    w.com2.SetChecked(true);
    EXPECT_FALSE(w.com1.Checked());
    EXPECT_TRUE(w.com2.Checked());
}

}  // namespace
