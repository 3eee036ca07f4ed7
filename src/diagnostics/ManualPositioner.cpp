// The "Elevation / Azimuth" page: the elevation stepper, the external elevation drive and the
// azimuth positioner of either radiometer moved, referenced, reset and queried by hand. The page
// only sends; the link's position reports write the read-outs and enable the move buttons again
// when a movement has ended.
#include <algorithm>
#include <cstdlib>

#include "base/TextFormat.h"
#include "diagnostics/NotOverTcp.h"
#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"
#include "tcp/TAziEtherCombine.h"
#include "tcp/TElevEtherCombine.h"

namespace {

// Index into Form1->TextTable of the notice that Linked_Or_Tell shows.
constexpr int tNotConnected = 328;

// The serial link counts for either radiometer, while TCP/IP is looked up by slot. The mask folds
// ms onto 0 or 1, so it cannot index outside the pair.
bool Linked(int ms) {
    return RAD.Connected != 0 || ETHCOM.Use_TCP[ms & 1];
}

// Returns false even when OKMess or Form1 does not exist yet; the notice is then dropped, but the
// caller still stops before it sends.
bool Linked_Or_Tell(int ms) {
    if (Linked(ms)) return true;
    if (OKMess && Form1) OKMess->PMess(Form1->TextTable[tNotConnected]);
    return false;
}

}  // namespace

// atof skips leading blanks and stops at the first character that is not part of a number, so "
// 10.0°" reads 10 despite its unit. An empty edit or plain text reads 0 without an error;
// Normalise_Entry then applies the range.
float TDiag::Edit_Float(const plat::Edit& e) {
    return static_cast<float>(std::atof(e.Text().c_str()));
}

// Creates the parts of both radiometers' move groups and ties the buttons to their slot. Has to
// run before Place_Positioner_Controls and the Check_ methods, which dereference the pointers
// stored in Positioner.
void TDiag::Build_Positioner_Controls() {
    for (int ms = 0; ms < 2; ++ms) {
        const bool m = ms == 0;
        plat::GroupBox* elevationRelative = m ? &ElevRelativeGB_M : &ElevRelativeGB_S;
        plat::GroupBox* elevationAbsolute = m ? &ElevAbsoluteGB_M : &ElevAbsoluteGB_S;
        plat::GroupBox* azimuthRelative = m ? &AziRelativeGB_M : &AziRelativeGB_S;
        plat::GroupBox* azimuthAbsolute = m ? &AziAbsoluteGB_M : &AziAbsoluteGB_S;
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
        // owned_ keeps the control alive, so the pointers in Positioner stay valid just as long as
        // owned_ holds its entries.
        auto own = [this](auto control) {
            auto* raw = control.get();
            owned_.push_back(std::move(control));
            return raw;
        };
        // These are plain, non-owning pointers; the handlers below capture ms by value and look
        // them up again through Positioner when they run.
        Positioner_Controls& p = Positioner[ms];
        p.Steps = own(std::make_unique<plat::Edit>(elevationRelative));
        p.DirPanel = own(std::make_unique<plat::Panel>(elevationRelative));
        p.DirCW = own(std::make_unique<plat::RadioButton>(p.DirPanel, "cw"));
        p.DirCCW = own(std::make_unique<plat::RadioButton>(p.DirPanel, "ccw"));
        p.Target = own(std::make_unique<plat::Edit>(elevationAbsolute));
        p.SidePanel = own(std::make_unique<plat::Panel>(elevationAbsolute));
        p.Azi0 = own(std::make_unique<plat::RadioButton>(p.SidePanel, "Azimuth 0"));
        p.Azi180 = own(std::make_unique<plat::RadioButton>(p.SidePanel, "Azimuth 180"));
        p.AziSteps = own(std::make_unique<plat::Edit>(azimuthRelative));
        p.AziDirPanel = own(std::make_unique<plat::Panel>(azimuthRelative));
        p.CWRB = own(std::make_unique<plat::RadioButton>(p.AziDirPanel, "cw"));
        p.CCWRB = own(std::make_unique<plat::RadioButton>(p.AziDirPanel, "ccw"));
        p.AziTarget = own(std::make_unique<plat::Edit>(azimuthAbsolute));
        p.AziReference = own(std::make_unique<plat::Button>(m ? &AzimuthGB_M : &AzimuthGB_S, "Reference"));
        const std::string suffix = ms == 0 ? "" : "_S";
        p.Steps->SetName("StepperSteps" + suffix);
        p.Target->SetName("StepElev" + suffix);
        p.AziSteps->SetName("AziSteps" + suffix);
        p.AziTarget->SetName(ms == 0 ? "MAStepAzi" : "StepAzi_S");
        p.AziReference->SetName("AziReference" + suffix);
        p.Steps->SetText("  10.0°");
        p.Target->SetText("     90.0 °");
        p.AziSteps->SetText("    10 °");
        p.AziTarget->SetText("    90.0 °");
        // Gives each pair of radio buttons a defined start, so that the move methods, which test
        // just one button of a pair, agree with what the page shows.
        for (plat::RadioButton* r : {p.DirCW, p.Azi0, p.CWRB}) r->SetChecked(true);

        // Leaving an edit rewrites its text within the allowed range. The move methods read the
        // edits back as they stand, so this is where an entry gets its limits.
        p.Steps->OnExit = [this, ms] { Check_Elev_Steps(ms); };
        p.Target->OnExit = [this, ms] { Check_Elev_Target(ms); };
        p.AziSteps->OnExit = [this, ms] { Check_Azi_Steps(ms); };
        p.AziTarget->OnExit = [this, ms] { Check_Azi_Target(ms); };
        // Enter validates as leaving does, on both radiometers' edits.
        for (plat::Edit* e : {p.Steps, p.Target, p.AziSteps, p.AziTarget})
            e->OnKeyPress = [e](char& key) {
                if (key == 13 && e->OnExit) e->OnExit();
            };

        (ms == 0 ? ButStepMove : ButStepMove_S).OnClick = [this, ms] { Elev_Move_Relative(ms); };
        (ms == 0 ? ButStepGoto : ButStepGoto_S).OnClick = [this, ms] { Elev_Go_To(ms); };
        (ms == 0 ? ButRef : ButRef_S).OnClick = [this, ms] { Elev_Reference(ms); };
        // Only the operator's tick is sent: the connection display sets the box from the
        // radiometer's own state while the window is hidden.
        (ms == 0 ? IRCouplingEna_M : IRCouplingEna_S).OnClick = [this, ms] {
            if (!Quiet_ && Visible())
                RAD.Set_IRR_Coupling(ms, (ms == 0 ? IRCouplingEna_M : IRCouplingEna_S).Checked() ? 1 : 0);
        };
        (ms == 0 ? AziMovBut : AziMovBut_S).OnClick = [this, ms] { Azi_Move_Relative(ms); };
        (ms == 0 ? AziGoToBut : AziGoToBut_S).OnClick = [this, ms] { Azi_Go_To(ms); };
        (ms == 0 ? AziGetStat : AziGetStat_S).OnClick = [ms] { RAD.Azimuth_Get_Status(ms); };
        (ms == 0 ? AziReset : AziReset_S).OnClick = [ms] { RAD.Azimuth_Reset(ms); };
        p.AziReference->OnClick = [this, ms] { Azi_Reference(ms); };
    }
    for (plat::Button* b : {&ButStepMove, &ButStepMove_S}) b->SetCaption("&Move");
    for (plat::Button* b : {&ButStepGoto, &ButStepGoto_S, &AziGoToBut, &AziGoToBut_S}) b->SetCaption("&Go");
    for (plat::Button* b : {&ButRef, &ButRef_S}) b->SetCaption("&Reference Position");
    for (plat::Button* b : {&AziMovBut, &AziMovBut_S}) b->SetCaption("&Move");
    for (plat::Button* b : {&AziGetStat, &AziGetStat_S}) b->SetCaption("Get Status");
    for (plat::Button* b : {&RandMovBut_M, &RandMovBut_S}) b->SetCaption("&Random Move");
    // There is one external elevation edit for both radiometers; Elev2GoClick picks the slot from
    // Selected_Radiometer when it is pressed.
    Elev2TargetPos.SetText(" 90.0°");
    Elev2TargetPos.OnExit = [this] { Check_Ext_Elev_Target(); };
    Elev2Go.OnClick = [this] { Elev2GoClick(); };
    ElevTest.Hide();
    // Concerns slot 0. The notice appears if there is no link at all; the second condition then
    // restricts the test file to the serial line.
    ElevTest.OnClick = [] {
        if (Linked_Or_Tell(0) && RAD.Connected != 0) RAD.Create_Elevation_Test_File(0);
    };
}

// Lays out the one-line row shared by the elevation and azimuth step groups, with coordinates
// relative to the group. The row ends at 398 (308 + 90), inside both the 474 wide elevation group
// and the 478 wide azimuth group.
void TDiag::Place_Relative_Move(plat::GroupBox& group, const char* caption, plat::Edit& steps,
                                plat::Panel& direction, plat::RadioButton& cw, plat::RadioButton& ccw,
                                plat::Button& move) {
    Caption(&group, caption, 4, 22, 106);
    steps.SetBounds(114, 20, 70, 20);
    direction.SetBounds(190, 18, 110, 24);
    cw.SetBounds(2, 2, 50, 20);
    ccw.SetBounds(56, 2, 52, 20);
    move.SetBounds(308, 18, 90, 25);
}

// Sets names and bounds only; the controls must already exist, since the Positioner pointers are
// dereferenced without a test. Both slots get the same coordinates, so a change made here applies
// to either radiometer.
void TDiag::Place_Positioner_Controls() {
    // The translation tables' names of the positioner groups' parts.
    const std::pair<plat::Control*, const char*> named[] = {
        {&ElevRelativeGB_M, "GroupBox7"},   {&ElevRelativeGB_S, "GroupBox34"},
        {&AziRelativeGB_M, "GroupBox6"},    {&AziRelativeGB_S, "GroupBox50"},
        {&ElevAbsoluteGB_M, "GroupBox8"},   {&ElevAbsoluteGB_S, "GroupBox35"},
        {&AziAbsoluteGB_M, "GroupBox9"},    {&AziAbsoluteGB_S, "GroupBox54"},
        {&ExtElevAbsoluteGB, "GroupBox20"}, {&AziStatusGB_M, "GroupBox4"},
        {&AziStatusGB_S, "GroupBox55"}};
    for (const auto& [control, name] : named) control->SetName(name);
    for (int ms = 0; ms < 2; ++ms) {
        const bool m = ms == 0;
        Positioner_Controls& p = Positioner[ms];
        plat::GroupBox& elevation = m ? ElevationGB_M : ElevationGB_S;
        elevation.SetBounds(4, 4, 490, 300);
        plat::GroupBox& relative = m ? ElevRelativeGB_M : ElevRelativeGB_S;
        relative.SetBounds(8, 110, 474, 50);
        Place_Relative_Move(relative, "Steps:", *p.Steps, *p.DirPanel, *p.DirCW, *p.DirCCW,
                            m ? ButStepMove : ButStepMove_S);
        plat::GroupBox& absolute = m ? ElevAbsoluteGB_M : ElevAbsoluteGB_S;
        absolute.SetBounds(8, 164, 474, 70);
        Caption(&absolute, "Target Angle:", 4, 22, 106);
        p.Target->SetBounds(114, 20, 70, 20);
        p.SidePanel->SetBounds(190, 18, 206, 24);
        p.Azi0->SetBounds(2, 2, 98, 20);
        p.Azi180->SetBounds(104, 2, 100, 20);
        (m ? ButStepGoto : ButStepGoto_S).SetBounds(400, 18, 68, 25);
        Caption(&absolute, "90 DEG: Zenith,   -90 DEG: Ambient Temp. Target", 4, 48, 464,
                plat::Alignment::Left);
        (m ? ButRef : ButRef_S).SetBounds(8, 240, 150, 25);
        (m ? IRCouplingEna_M : IRCouplingEna_S).SetBounds(166, 242, 160, 20);
        // The position result and the elevation test button exist once, for slot 0, and so are
        // placed in the first pass alone.
        if (m) {
            ResPos.SetBounds(330, 242, 150, 20);
            ElevTest.SetBounds(8, 270, 150, 25);
        }

        plat::GroupBox& azimuth = m ? AzimuthGB_M : AzimuthGB_S;
        azimuth.SetBounds(500, 4, 494, 440);
        plat::GroupBox& aziRelative = m ? AziRelativeGB_M : AziRelativeGB_S;
        aziRelative.SetBounds(8, 66, 478, 80);
        Place_Relative_Move(aziRelative, "Azimuth Steps:", *p.AziSteps, *p.AziDirPanel, *p.CWRB, *p.CCWRB,
                            m ? AziMovBut : AziMovBut_S);
        (m ? RandMovBut_M : RandMovBut_S).SetBounds(114, 48, 120, 25);
        plat::GroupBox& aziAbsolute = m ? AziAbsoluteGB_M : AziAbsoluteGB_S;
        aziAbsolute.SetBounds(8, 150, 478, 70);
        Caption(&aziAbsolute, "Target Angle:", 4, 22, 106);
        p.AziTarget->SetBounds(114, 20, 70, 20);
        (m ? AziGoToBut : AziGoToBut_S).SetBounds(308, 18, 90, 25);
        Caption(&aziAbsolute, "Angular resolution: 0.1 DEG", 4, 48, 230, plat::Alignment::Left);
        Caption(&aziAbsolute, "Azimuth:  0° -- 360°", 240, 48, 230, plat::Alignment::Left);
        plat::GroupBox& status = m ? AziStatusGB_M : AziStatusGB_S;
        status.SetBounds(8, 224, 478, 172);
        (m ? AziGetStat : AziGetStat_S).SetBounds(8, 20, 110, 25);
        (m ? AziReset : AziReset_S).SetBounds(126, 20, 90, 25);
        p.AziReference->SetBounds(8, 404, 150, 25);
        (m ? IgnoreAzi : IgnoreAzi_S).SetBounds(166, 406, 170, 20);
    }
    // Sits below the internal elevation group, which ends at 304 (4 + 300). The inner group ends
    // at 154 (66 + 88) and so fits the height of 160; a further caption line would need both
    // heights raised.
    ExtElevGB.SetBounds(4, 310, 490, 160);
    ExtElevAbsoluteGB.SetBounds(8, 66, 474, 88);
    Caption(&ExtElevAbsoluteGB, "Target Angle:", 4, 22, 106);
    Elev2TargetPos.SetBounds(114, 20, 70, 20);
    Elev2Go.SetBounds(190, 18, 60, 25);
    Caption(&ExtElevAbsoluteGB, "Angular resolution: 0.15 DEG", 258, 22, 210, plat::Alignment::Left);
    Caption(&ExtElevAbsoluteGB, "90 DEG: Zenith,", 4, 46, 190, plat::Alignment::Left);
    Caption(&ExtElevAbsoluteGB, "-90 DEG: LN Target", 4, 64, 190, plat::Alignment::Left);
    Caption(&ExtElevAbsoluteGB, "0 DEG: horizontal (Azimuth=0 DEG)", 200, 46, 268, plat::Alignment::Left);
    Caption(&ExtElevAbsoluteGB, "180 DEG: horizontal (Azimuth=180 DEG)", 200, 64, 268, plat::Alignment::Left);
}

// ---- Entries

namespace {

// How an entry of the positioner page is brought into its range and written back.
struct Entry_Rule {
    // The low end belongs to the range. The high end does too when the entry is clamped, but not
    // when wrap is set.
    float low, high;
    // printf format for a double. Its unit sign may stay in the edit, as Edit_Float stops reading
    // there.
    const char* format;
    bool wrap;  // outside the range the entry reads 0 (an azimuth past 360), else it is clamped
};

// Used as the index into kEntryRules, so the order here and the order of the table must change
// together.
enum Entry { eElevSteps, eElevTarget, eAziSteps, eAziTarget };

// One rule per Entry, in the order of the enum. The elevation target rule serves two edits, so
// changing its limits changes the internal and the external axis alike.
constexpr Entry_Rule kEntryRules[] = {
    {1.0f, 90.0f, " %4.1f", false},      // elevation steps
    {-90.0f, 180.0f, " %5.1f°", false},  // elevation targets, internal and external axis
    {0.0f, 150.0f, " %5.1f°", false},    // azimuth steps
    {0.0f, 360.0f, " %5.1f°", true},     // azimuth target, 360 itself excluded
};

// Reads the edit, brings the number into the rule's range and writes it back formatted. An
// elevation target of 200 becomes 180.0, and elevation steps left empty read 0 and become 1.0.
void Normalise_Entry(plat::Edit& e, Entry which) {
    const Entry_Rule& r = kEntryRules[which];
    float v = TDiag::Edit_Float(e);
    // The azimuth is set to 0, not reduced by a full turn: 400 gives 0.0 rather than 40.0, and -5
    // gives 0.0 as well.
    if (r.wrap)
        v = v >= r.high || v < r.low ? 0.0f : v;
    else
        v = std::clamp(v, r.low, r.high);
    // For an elevation target of 90 this writes two blanks and "90.0°", which reads back as 90, so
    // leaving the edit again does not alter it.
    e.SetText(Sprintf(r.format, static_cast<double>(v)));
}

}  // namespace

// At least one degree is kept here, so an empty entry cannot turn into a move of no length.
void TDiag::Check_Elev_Steps(int slot) {
    Normalise_Entry(*Positioner[slot & 1].Steps, eElevSteps);
}

void TDiag::Check_Elev_Target(int slot) {
    Normalise_Entry(*Positioner[slot & 1].Target, eElevTarget);
}

// Shares the rule of the internal axis, -90 to 180.
void TDiag::Check_Ext_Elev_Target() {
    Normalise_Entry(Elev2TargetPos, eElevTarget);
}

// Unlike the elevation steps, 0 is accepted here; a negative entry becomes 0 as well, since the
// direction comes from the radio buttons and not from a sign.
void TDiag::Check_Azi_Steps(int slot) {
    Normalise_Entry(*Positioner[slot & 1].AziSteps, eAziSteps);
}

void TDiag::Check_Azi_Target(int slot) {
    Normalise_Entry(*Positioner[slot & 1].AziTarget, eAziTarget);
}

// ---- Elevation

void TDiag::Enable_Elevation_Buttons(int slot, bool on) {
    // Both rows must keep the same three buttons in the same order of slots, as the slot selects
    // the row. The external drive's button is not among them and keeps its state.
    plat::Button* const buttons[2][3] = {{&ButStepMove, &ButStepGoto, &ButRef},
                                         {&ButStepMove_S, &ButStepGoto_S, &ButRef_S}};
    for (plat::Button* b : buttons[slot & 1]) b->SetEnabled(on);
}

namespace {

// Starts the slot's elevation movement to the target: over the network by the slot's move
// sequence, on the serial line through the utility thread.
void Start_Elevation(int ms, float target) {
    // Post_Utility_Command carries just a number and the slot, so the target has to be in place
    // before the command is posted. The variable is shared by both slots and also by the external
    // drive in Elev2GoClick. When a slot uses TCP/IP, that path wins even if the serial line is
    // connected.
    RAD.Manual_Elevation_Target = target;
    if (ETHCOM.Use_TCP[ms])
        TElevEtherCombine::Start_Sequence(ms, TElevEtherCombine::Move_To_Target, target);
    else if (RAD.Connected != 0)
        RAD.Post_Utility_Command(17, ms);
}

}  // namespace

// Turns a relative step into an absolute target, since Start_Elevation knows only absolute ones.
// The starting point is the position read-out on the page, not a fresh query.
void TDiag::Elev_Move_Relative(int slot) {
    const int ms = slot & 1;
    if (!Linked_Or_Tell(ms)) return;
    const float steps = Edit_Float(*Positioner[ms].Steps);
    // An empty read-out counts as position 0.
    const float base =
        static_cast<float>(std::atof((ms == 0 ? StepPosition_M : StepPosition_S).Caption().c_str()));
    // cw adds and ccw subtracts. From 60 a step of 45 cw goes to 105; from 170 the same step would
    // give 215 and is held at 180.
    const float target =
        std::clamp(Positioner[ms].DirCW->Checked() ? base + steps : base - steps, -90.0f, 180.0f);
    // Comes after the link test on purpose: with no link no movement would end, and nothing would
    // enable the buttons again. Disabling before the start keeps a second click from following at
    // once.
    Enable_Elevation_Buttons(ms, false);
    Start_Elevation(ms, target);
}

// Sends the target edit as an absolute elevation, mirrored first when the side button says so.
void TDiag::Elev_Go_To(int slot) {
    const int ms = slot & 1;
    if (!Linked_Or_Tell(ms)) return;
    // With "Azimuth 180" checked an entry of 30 is sent as 150. An entry of 90 or more is left
    // alone, as the zenith is the same from both sides and larger angles already lie beyond it.
    float target = Edit_Float(*Positioner[ms].Target);
    // The same sky direction seen over the zenith from the other side.
    if (target < 90 && Positioner[ms].Azi180->Checked()) target = 180 - target;
    Enable_Elevation_Buttons(ms, false);
    Start_Elevation(ms, target);
}

void TDiag::Elev_Reference(int slot) {
    const int ms = slot & 1;
    if (!Linked_Or_Tell(ms)) return;
    Enable_Elevation_Buttons(ms, false);
    if (ETHCOM.Use_TCP[ms]) {
        // A reference run has no target; the 0 merely fills the parameter.
        TElevEtherCombine::Start_Sequence(ms, TElevEtherCombine::Reference_Run, 0.0f);
    } else if (RAD.Connected != 0) {
        RAD.Reset_Int_Elevation_Axis(ms);
        // Signalled after the axis reset has been requested, in the same order as in
        // Reset_Elevation_Position.
        RAD.hPositioning[ms].Set();
    }
    // This is the page's own flag, not the enumerator of the same name passed to Start_Sequence
    // above. Slot 0 alone sets it, whichever link was used.
    if (ms == 0) Reference_Run = 1;
}

// Tests in the order link, drive fitted, link type. A radiometer without an external drive is
// passed over silently, while the other two refusals tell the operator why.
void TDiag::Elev2GoClick() {
    const int ms = Selected_Radiometer & 1;
    if (!Linked_Or_Tell(ms)) return;
    if (RAD.External_Elevation[static_cast<std::size_t>(ms)] == 0) return;
    // The drive's command exists on the serial line only: the radiometer PC offers no request
    // that moves it.
    if (diag_tcp::Not_Over_Tcp(ms, "The external elevation drive",
                               "the radiometer PC has no command for it."))
        return;
    // At this point the slot is linked but not over TCP/IP, so the serial line is connected. The
    // target must be stored before command 18 is posted, as with command 17 for the internal axis.
    RAD.Manual_Elevation_Target = Edit_Float(Elev2TargetPos);
    RAD.Post_Utility_Command(18, ms);
}

// Drives the internal axis back to the elevation kept in Elev_Position_At_Show. No notice is given
// without a link, and nothing happens unless Stepper_Status is positive.
void TDiag::Reset_Elevation_Position(int slot) {
    const int ms = slot & 1;
    if (RAD.Stepper_Status[static_cast<std::size_t>(ms)] <= 0) return;
    if (ETHCOM.Use_TCP[ms]) {
        TElevEtherCombine::Start_Sequence(ms, TElevEtherCombine::Move_To_Target, Elev_Position_At_Show);
        return;
    }
    if (RAD.Connected == 0) return;
    // Takes the target as an argument, so Manual_Elevation_Target keeps the operator's last value.
    RAD.Start_Beam_Elevation_Movement(ms, Elev_Position_At_Show);
    RAD.hPositioning[ms].Set();
}

// ---- Azimuth

void TDiag::Enable_Azimuth_Buttons(int slot, bool on) {
    // The "Reference" button is not in the table, so it stays usable while these five are
    // disabled.
    plat::Button* const buttons[2][5] = {
        {&AziMovBut, &AziGoToBut, &AziGetStat, &AziReset, &RandMovBut_M},
        {&AziMovBut_S, &AziGoToBut_S, &AziGetStat_S, &AziReset_S, &RandMovBut_S}};
    for (plat::Button* b : buttons[slot & 1]) b->SetEnabled(on);
}

namespace {

// The positioner's operation; over TCP/IP the slot's azimuth thread moves the internal
// positioner and polls its arrival (one move at a time). Nothing without a link.
void Dispatch_Azimuth(int ms, float target) {
    // Only positioner type 1 on a TCP/IP slot takes the threaded path; other types, and the serial
    // line, fall through to Azimuth_Go_To.
    if (ETHCOM.Use_TCP[ms] && RAD.Azimuth_Positioner_Type[ms] == 1) {
        // Written before the sequence starts, because Start_Sequence is given the slot and the
        // action but no angle.
        ETHCOM.Combined_Azimuth_Target[ms] = target;
        // Testing and claiming the flag is one step, so two callers cannot both start a move. The
        // old value 0 means a move is still under way, and no second sequence is started.
        if (!ETHCOM.Azi_Move_Done[ms].exchange(0)) return;
        TAziEtherCombine::Start_Sequence(ms, TAziEtherCombine::Go_To_Target);
        // If the thread did not start, nobody would report the end of the move; the flag is handed
        // back here, or later moves would be turned away at the exchange.
        if (!ETHCOM.Started(ms)) ETHCOM.Azi_Move_Done[ms] = 1;
        return;
    }
    if (Linked(ms)) RAD.Azimuth_Go_To(ms, target);
}

}  // namespace

// Frees the elevation buttons too. The azimuth buttons stay disabled while the slot's RandomMove
// is enabled, so a manual move cannot cut into a random series between two of its moves.
void TDiag::Azimuth_Sequence_Ended(int slot) {
    const int ms = slot & 1;
    Enable_Elevation_Buttons(ms, true);
    Enable_Azimuth_Buttons(ms, !System[ms].RandomMove->Enabled());
}

// Here cw lowers the angle and ccw raises it, the reverse of the elevation axis. From 350 a step
// of 20 ccw gives 370 and is sent as 0; from 10 the same step cw gives -10 and is also sent as 0.
void TDiag::Azi_Move_Relative(int slot) {
    const int ms = slot & 1;
    const float steps = Edit_Float(*Positioner[ms].AziSteps);
    const float base = static_cast<float>(std::atof((ms == 0 ? AzPos_M : AzPos_S).Caption().c_str()));
    float target = Positioner[ms].CWRB->Checked() ? base - steps : base + steps;
    // No wrap-around: the positioner is driven to 0 rather than across it.
    if (target < 0 || target >= 360) target = 0;
    Enable_Azimuth_Buttons(ms, false);
    // Shows the computed angle in the target edit, from which "Go" would send the same position
    // again.
    Positioner[ms].AziTarget->SetText(Sprintf("   %-.1f°", static_cast<double>(target)));
    Dispatch_Azimuth(ms, target);
}

void TDiag::Azi_Go_To(int slot) {
    const int ms = slot & 1;
    Enable_Azimuth_Buttons(ms, false);
    // Sent as it stands in the edit; the range was applied by Check_Azi_Target when the edit was
    // left.
    Dispatch_Azimuth(ms, Edit_Float(*Positioner[ms].AziTarget));
}

void TDiag::Azi_Reference(int slot) {
    const int ms = slot & 1;
    Enable_Azimuth_Buttons(ms, false);
    // Goes straight to the radiometer object and does not pass through Dispatch_Azimuth, so
    // Azi_Move_Done is not claimed for it here.
    RAD.Azimuth_Reference_Run(ms);
}
