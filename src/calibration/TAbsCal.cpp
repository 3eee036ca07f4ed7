// Layout of the absolute-calibration window and its switch between master and slave.
#include "calibration/TAbsCal.h"

#include "calibration/CalibrationWindow.h"
#include "files/ConfigurationFields.h"
#include "link/Radiometer.h"

// Null while there is no window; Fill_AbsCal_Parameters tests it before reading any control.
TAbsCal* AbsCal = nullptr;

namespace {

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    // The member is reached through the global AbsCal pointer, not through the object under
    // construction.
    Bind_Configuration_Fields({
        Config_Member<AbsCal, &TAbsCal::AbsCal_Quadrant>(Config_Id::AbsCal_AbsCal_Quadrant),
    });
}

}  // namespace

TAbsCal::TAbsCal() {
    Bind_Configuration_Settings();
    SetCaption("Absolute Calibration");
    SetClientSize(492, 465);
    Build_Layout();
    Build_Procedure_Controls();
}

// Places the master and slave versions of the controls on top of each other and hides the slave
// ones, so the window starts on the master. Switch_To later shows one set and hides the other, and
// relies on the matching bounds given here.
void TAbsCal::Build_Layout() {
    IDLabel.SetBounds(8, 11, 20, 16);
    for (plat::Label* id : {&MAAbsCalID, &SLAbsCalID}) {
        id->SetAutoSize(false);
        id->SetBounds(30, 11, 300, 16);
    }
    SLAbsCalID.Hide();
    MSBut.SetBounds(404, 6, 80, 24);
    // Stays hidden after the layout; Switch_To changes its caption but not its visibility.
    MSBut.Hide();
    for (plat::GroupBox* g : {&MReceiverGB, &SReceiverGB}) g->SetBounds(8, 36, 120, 70);
    for (plat::CheckBox* b : {&MAACRec1CB, &SLACRec1CB}) b->SetBounds(10, 20, 104, 20);
    for (plat::CheckBox* b : {&MAACRec2CB, &SLACRec2CB}) b->SetBounds(10, 44, 104, 20);
    for (plat::CheckBox* b : {&MAACRec1CB, &MAACRec2CB, &SLACRec1CB, &SLACRec2CB}) b->SetChecked(true);
    SReceiverGB.Hide();
    for (plat::GroupBox* g : {&RecFrqGB_M, &RecFrqGB_S}) g->SetBounds(136, 36, 200, 110);
    for (plat::ListBox* l : {&ACRec1FrqLB_M, &ACRec1FrqLB_S}) l->SetBounds(8, 18, 89, 84);
    for (plat::ListBox* l : {&ACRec2FrqLB_M, &ACRec2FrqLB_S}) l->SetBounds(103, 18, 89, 84);
    for (plat::ListBox* l : {&ACRec1FrqLB_M, &ACRec2FrqLB_M, &ACRec1FrqLB_S, &ACRec2FrqLB_S})
        l->SetMultiSelect(true);
    RecFrqGB_S.Hide();

    IntTimeLabel.SetBounds(344, 36, 140, 16);
    ACIntTimeCB.SetBounds(344, 54, 140, 22);
    LNTargetGB.SetBounds(344, 82, 140, 64);
    FirstQuad.SetBounds(10, 18, 120, 20);
    SecondQuad.SetBounds(10, 40, 120, 20);
    PressureGB.SetBounds(8, 152, 226, 66);
    AutoPress.SetBounds(10, 18, 110, 20);
    UsePValue.SetBounds(10, 40, 110, 20);
    PressureValue.SetBounds(124, 38, 94, 22);
    AmbTarTemp.SetBounds(242, 152, 180, 66);
    AmbTempTarget.SetBounds(10, 38, 94, 22);
    AutoTemp.SetBounds(10, 16, 110, 20);

    MessLabel.SetBounds(8, 230, 40, 16);
    ACMess.SetBounds(48, 226, 436, 22);
    // Each read-out is a label with its panel directly to the right: the first row has its label
    // at x = 8, 76 wide, so its panel starts at 84. The label sits 3 pixels lower to line up with
    // the panel's text.
    struct Value_Row {
        plat::Label* label;
        plat::Panel* panel;
        int x, y, labelWidth;
    };
    const Value_Row rows[] = {{&ElAngLabel, &ACElAng, 8, 256, 76},
                              {&LNTempLabel, &ACLNTemp, 172, 256, 60},
                              {&AmbTempLabel, &ACAmbTemp, 320, 256, 80},
                              {&TimeOnLoadLabel, &ACTimeOnLoad, 8, 282, 76},
                              {&CycleLabel, &CalCycle, 172, 282, 118}};
    for (const Value_Row& r : rows) {
        r.label->SetBounds(r.x, r.y + 3, r.labelWidth, 16);
        r.panel->SetBounds(r.x + r.labelWidth, r.y, 80, 22);
        r.panel->SetBevel(false);
    }
    ChannelInfoGB.SetBounds(8, 310, 476, 96);
    // The receivers' titles below the outer box's frame line.
    Rec1VoltsBox.SetBounds(8, 19, 226, 72);
    Rec2VoltsBox.SetBounds(242, 19, 226, 72);
    const char* const rowNames[] = {"Frequency:", "Hot Load:", "Cold Load:"};
    // The translation tables' names of the load rows' captions, per receiver.
    const char* const tableNames[2][3] = {{"", "Label11", "Label6"}, {"", "Label12", "Label13"}};
    for (plat::GroupBox* g : {&Rec1VoltsBox, &Rec2VoltsBox}) {
        const bool first = g == &Rec1VoltsBox;
        // The three panels follow the order of rowNames, so i picks a caption and its panel
        // together.
        plat::Panel* panels[3] = {first ? &ACFrqRec1 : &ACFrqRec2, first ? &ACRec1Volts : &ACRec2Volts,
                                  first ? &ACRec1VoltsC : &ACRec2VoltsC};
        for (int i = 0; i < 3; ++i) {
            // The row captions have no member of their own; captions_ owns them and keeps them
            // alive with the window.
            captions_.push_back(std::make_unique<plat::Label>(g, rowNames[i]));
            // The frequency row has an empty name, and only the two load rows carry a name for the
            // translation tables.
            captions_.back()->SetName(tableNames[first ? 0 : 1][i]);
            captions_.back()->SetBounds(8, 19 + 18 * i, 80, 16);
            // Rows are 18 pixels apart: the third panel runs from 52 to 70, just inside the box's
            // height of 72.
            panels[i]->SetBounds(92, 16 + 18 * i, 126, 18);
            panels[i]->SetBevel(false);
        }
    }
    ACStartBut.SetBounds(8, 420, 130, 26);
    ACContBut2.SetBounds(144, 420, 90, 26);
    ACCancelBut.SetBounds(240, 420, 140, 26);
    Button1.SetBounds(386, 420, 70, 26);
    Place_Help_Button(BitBtn7, 462, 420, 22, 26);
}

// Shows the radiometer of the given slot, 0 for master and 1 for slave. The receivers' presence
// and band labels are read from RAD at each call, so it has to be called again after they change.
void TAbsCal::Switch_To(int slot) {
    // Only the lowest bit counts, which keeps the index within the two-element arrays.
    AbsCal_Slot = slot & 1;
    const int s = AbsCal_Slot;
    AmbTarTemp.SetVisible(RAD.Ambient_Temp_Entry[static_cast<std::size_t>(s)] != 0);
    plat::CheckBox* const boxes[2][2] = {{&MAACRec1CB, &MAACRec2CB}, {&SLACRec1CB, &SLACRec2CB}};
    const std::int32_t present[2] = {RAD.Rec1_Present[static_cast<std::size_t>(s)],
                                     RAD.Rec2_Present[static_cast<std::size_t>(s)]};
    const std::string bands[2] = {RAD.Rec1_Band_Label[static_cast<std::size_t>(s)],
                                  RAD.Rec2_Band_Label[static_cast<std::size_t>(s)]};
    // Raised while the code itself sets the boxes, so that a change can be told from a user's
    // click. Leaving between here and the reset below would keep it raised.
    switching_ = true;
    for (int r = 0; r < 2; ++r) {
        plat::CheckBox& b = *boxes[s][r];
        // An absent receiver is unchecked as well as disabled, so it cannot stay selected from an
        // earlier state.
        if (present[r] == 0) {
            b.SetCaption("---");
            b.SetChecked(false);
            b.SetEnabled(false);
        } else {
            // A receiver that is present but has no band label gets a plain numbered name.
            b.SetCaption(bands[r].empty() ? (r == 0 ? "Receiver 1" : "Receiver 2") : bands[r]);
            b.SetEnabled(true);
            // Each switch checks the present receivers again, so a box the user had cleared on
            // this slot does not stay cleared.
            b.SetChecked(true);
        }
    }
    switching_ = false;
    // The voltage boxes are shared by both slots, so they follow the presence of the slot now
    // shown.
    Rec1VoltsBox.SetVisible(present[0] != 0);
    Rec2VoltsBox.SetVisible(present[1] != 0);
    const bool slave = s == 1;
    MAAbsCalID.SetVisible(!slave);
    MReceiverGB.SetVisible(!slave);
    RecFrqGB_M.SetVisible(!slave);
    SLAbsCalID.SetVisible(slave);
    SReceiverGB.SetVisible(slave);
    RecFrqGB_S.SetVisible(slave);
    // The button names the other radiometer: with the slave shown (s = 1) it reads as the master's
    // caption.
    MSBut.SetCaption(Switch_Caption(s));
}
