// The stability run of the Allan window: start, supervision, halt, continue and termination.
//
// The run's definition is sent first and the measurement launched only once the radiometer took
// it, so that a definition that cannot be written or sent never starts whatever the radiometer
// still holds. The recorder takes the live display's staged batches from the launch on; at the
// end it takes the batch still staged and closes under the display's staging lock, before the
// file is moved, so that no later batch can reach a moved or headerless file.
#include <algorithm>
#include <utility>

#include "acquisition/TUtility.h"
#include "base/LayoutWords.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "measdef/TSendMDB.h"
#include "products/radiometric/BRTWindow.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "tcp/EthernetCom.h"
#include "viewers/charts/AllanRun.h"
#include "viewers/charts/TAllan.h"
#include "viewers/sensors/THKDetails.h"

namespace {

constexpr const char* Move_Context = "AllenVariance --> TAllan::Terminate_Measurement";
// Both are indices into Form1->TextTable: the first text goes to the message panel, the second
// into the message box when a run ends.
constexpr int Finished_Text = 280, Finished_Message = 535;
constexpr std::uint8_t Batch_Transfer = 33;

// Every product's temporary file, deleted as it is.
constexpr void (Files::*Temporary_Removers[])() = {
    &Files::remove_IWV_temporary,     &Files::remove_LWP_temporary, &Files::remove_ATN_temporary,
    &Files::remove_ATS_temporary,     &Files::remove_HKD_temporary, &Files::remove_SLHKD_temporary,
    &Files::remove_HPC_temporary,     &Files::remove_RHP_temporary, &Files::remove_TPC_temporary,
    &Files::remove_CMP_TPC_temporary, &Files::remove_TPB_temporary, &Files::remove_MET_temporary,
    &Files::remove_STA_temporary,     &Files::remove_IRT_temporary, &Files::remove_CBH_temporary,
    &Files::remove_BLB_temporary,     &Files::remove_BRT_temporary, &Files::remove_SPC_temporary,
    &Files::remove_LV0_temporary,     &Files::remove_TRK_temporary, &Files::remove_LPR_temporary};

// Folder and name are joined with nothing between them, so TempDir must carry its own trailing
// separator. Without a main form the bare name is left, a path relative to the current directory.
std::string Temp_Path(const std::string& name) {
    return (Form1 ? Form1->TempDir : std::string()) + name;
}

// Callers append the file name directly, as with Temp_Path, so the same rule holds for DataDir's
// trailing separator.
std::string Data_Dir() {
    return Form1 ? Form1->DataDir : std::string();
}

// The count is bounded by both limits because it drives loops over the frequency table and the
// staging arrays. A negative count becomes 0, which AllanStartButClick refuses as a run without
// channels.
int Master_Channels() {
    return std::clamp(RAD.BRT_Channel_Count, 0, std::min(brt::Max_Channels, allan::Most_Channels));
}

// The definition's settings: the window's items and the definition window's calibration items.
allan::Definition_Settings Run_Settings(std::int32_t samples, std::uint8_t target) {
    allan::Definition_Settings s;
    s.Samples = samples;
    s.Target = target;
    s.Code = Form1 ? Form1->MDFFileCode[0] : 830;
    s.Master = RAD.Radiometer_Type[0];
    s.Slave = RAD.Radiometer_Type[1];
    s.Housekeeping_Mask = HKDetails ? HKDetails->HKD_Mask : 0;
    // Without a definition window the calibration fields keep the defaults of Definition_Settings.
    // The periods and the calibration time are passed as list positions, not as the times the
    // lists show; a tip angle whose text is no number becomes 0.
    if (const TMeasDef* m = MeasDef) {
        s.Rel_Cal_Period = m->StCalPerMaster.ItemIndex();
        s.Rel_Cal_Time = m->RelCalIntTime.ItemIndex();
        s.Noise_Cal_Period = m->StCalPerNoise.ItemIndex();
        s.Tip_Period = m->SkyDipPeriodMA.ItemIndex();
        for (const std::string& item : m->MASktLB.Items())
            s.Tip_Angles.push_back(std::strtof(item.c_str(), nullptr));
        s.Tip_Azimuth = static_cast<float>(TMeasDef::get_Edit_Float(m->SKDAzimuth));
        s.TPB_Repetition = TMeasDef::get_ComboBox_Value(m->DefMeasTPBLRep);
    }
    return s;
}

// The ALN header of the master radiometer: its channels' frequencies, the target, its model name.
allan::Aln_Data Run_Header(std::uint8_t target) {
    allan::Aln_Data h;
    for (int j = 0; j < Master_Channels(); ++j) h.Frequencies.push_back(RAD.BRT_Frequencies[j]);
    h.Target = target;
    // A negative type is taken as 0, since the cast alone would turn it into a huge index. A type
    // beyond the model table gives an empty name.
    const std::size_t model = static_cast<std::size_t>(std::max(0, RAD.Radiometer_Type[0]));
    h.Name = model < RAD.Model_Name.size() ? RAD.Model_Name[model] : std::string();
    return h;
}

}  // namespace

void TAllan::Place_Run_Controls() {
    constexpr int Row = 468;
    SamplesLabel.SetBounds(8, Row + 4, 110, 16);
    AllanMDur.SetBounds(122, Row, 56, 22);
    TargetLabel.SetBounds(186, Row + 4, 40, 16);
    AllanTarget.SetBounds(228, Row, 78, 22);
    AllanTarget.SetItems({"internal", "ext. LN2"});
    AllanTarget.SetItemIndex(0);
    AllenDefFnBut.SetBounds(314, Row - 1, 104, 24);
    AllanStartBut.SetBounds(426, Row - 1, 64, 24);
    AllanStopBut.SetBounds(496, Row - 1, 64, 24);
    // Continue lies exactly on top of Stop. The two are used as one button with two faces, so
    // whatever shows one must hide the other.
    AllanContBut.SetBounds(496, Row - 1, 64, 24);
    AllanTermBut.SetBounds(566, Row - 1, 64, 24);
    CollectedLabel.SetBounds(640, Row + 4, 100, 16);
    AllenCollected.SetBounds(744, Row, 80, 22);
    StatusLabel.SetBounds(8, 497, 40, 16);
    // Start stays disabled until FormShow finds the radiometer ready.
    for (plat::Button* b : {&AllanStartBut, &AllanStopBut, &AllanContBut, &AllanTermBut})
        b->SetEnabled(false);
    AllanContBut.SetVisible(false);
    AllanMDur.OnExit = [this] { AllanMDurExit(); };
    AllenDefFnBut.OnClick = [this] { AllenDefFnButClick(); };
    AllanStartBut.OnClick = [this] { AllanStartButClick(); };
    AllanStopBut.OnClick = [this] { AllanStopButClick(); };
    AllanContBut.OnClick = [this] { AllanContButClick(); };
    AllanTermBut.OnClick = [this] { AllanTermButClick(); };
    SecondPuls.OnTimer = [this] { SecondPulsTimer(); };
    OnShow = [this] { FormShow(); };
    DefineFilename.Filter = "Allan Files (*.ALN)|*.ALN";
    DefineFilename.Title = Program_Text(layout_word::Allan_Save_Data);
    // While a run lasts, the file periods of the measurement are neither moved nor converted: the
    // run's data files are its own and go when it ends.
    FileStore.Links.AllanRunActive = [] { return Allan && Allan->Allan_Running.load() != 0; };
}

// The handlers capture this object, so they are detached before its members go. Clearing the batch
// hook under Period_Lock waits for a Record_Staged in progress and lets no later one begin.
TAllan::~TAllan() {
    SecondPuls.SetEnabled(false);
    {
        plat::Lock hold(BRTWin.Period_Lock);
        BRTWin.Stability_Batch = nullptr;
    }
    FileStore.Links.AllanRunActive = nullptr;
}

// Either link is enough, the direct one or TCP, but the master must also be idle: mode 0 is what
// this code takes as not measuring.
bool TAllan::Radiometer_Ready() const {
    return (RAD.Connected != 0 || ETHCOM.Use_TCP[0] != 0) && RAD.Operation_Mode[0] == 0;
}

// Showing the window only ever enables Start. A radiometer that has since become busy or
// unreachable is caught by the check in AllanStartButClick.
void TAllan::FormShow() {
    if (!Plots_Made()) Draw_Empty_Plots();
    Show_Plotted_Channel();
    SetCaption(Program_Text(layout_word::Allan_Title) + "   <" + Allan_File_Name + ">");
    DefineFilename.InitialDir = Data_Dir();
    if (!Allan_Running && Radiometer_Ready()) AllanStartBut.SetEnabled(true);
}

// Writes back the count that the text is taken for, so the field shows the number a run would
// really use.
void TAllan::AllanMDurExit() {
    AllanMDur.SetText(Sprintf("%d", allan::Samples_From_Text(AllanMDur.Text())));
}

void TAllan::AllenDefFnButClick() {
    DefineFilename.Title = Program_Text(layout_word::Allan_Define_File);
    DefineFilename.InitialDir = Data_Dir();
    if (!DefineFilename.Execute()) return;
    const allan::Chosen_File f = allan::Aln_File_For(DefineFilename.FileName);
    if (Form1 && !f.Folder.empty()) Form1->DataDir = f.Folder;
    Allan_File_Name = f.Name;
    SetCaption(Program_Text(layout_word::Allan_Title) + "   <" + Allan_File_Name + ">");
}

// Continue is hidden and Stop shown in both directions, so a run that ends while halted does not
// leave the Continue face up for the next one.
void TAllan::Show_Run_State(bool running) {
    for (plat::Control* c :
         {static_cast<plat::Control*>(&AllanMDur), static_cast<plat::Control*>(&AllanTarget),
          static_cast<plat::Control*>(&AllenLoadBut)})
        c->SetEnabled(!running);
    AllanStartBut.SetEnabled(!running);
    AllanTermBut.SetEnabled(running);
    AllanStopBut.SetEnabled(running);
    AllanStopBut.SetVisible(true);
    AllanContBut.SetEnabled(false);
    AllanContBut.SetVisible(false);
}

void TAllan::AllanStartButClick() {
    // The state may have changed since the window was shown.
    if (Allan_Running || !Radiometer_Ready()) {
        AllanStartBut.SetEnabled(false);
        AllenStatus.SetCaption(Program_Text(layout_word::Allan_No_Radiometer));
        return;
    }
    // No selection (index -1) counts as the internal target, like index 0.
    const std::uint8_t target = AllanTarget.ItemIndex() > 0 ? 1 : 0;
    const allan::Aln_Data header = Run_Header(target);
    if (header.Channels() == 0) return Abandon_Start(Program_Text(layout_word::Allan_No_Channels));
    AllanFreqs.SetItems(allan::Channel_Items(header.Frequencies));
    AllanFreqs.SetItemIndex(0);
    // The count as the edit bounds it when it is left: 0, negative or huge counts make no run.
    AllanMDurExit();
    Samples_Requested = allan::Samples_From_Text(AllanMDur.Text());

    const std::string definition = Temp_Path("ALLAN.MDF");
    if (!allan::Write_Definition(definition, Run_Settings(Samples_Requested, target)))
        return Abandon_Start(Program_Text(layout_word::Allan_Definition_Unwritten));
    if (!SendMDB) return Abandon_Start(Program_Text(layout_word::Allan_Definition_Unsent));
    SendMDB->Current_File = definition;
    SendMDB->check_batch(definition);
    // The batch is the one definition just written, so exactly one valid entry is expected; any
    // other count means it was not accepted.
    if (SendMDB->Valid_Count != 1) return Abandon_Start(Program_Text(layout_word::Allan_Definition_Refused));
    SendMDB->Batch_Loaded = 1;
    RAD.Batch_Repetitions = 1;
    // The recording is opened before the transfer is posted, so a temporary file that cannot be
    // created stops the run before the radiometer is involved. From here on a failure has
    // something to undo, which Transfer_Done does.
    if (!Recorder.Start(Temp_Path("ALN.TMP"), header, Samples_Requested))
        return Abandon_Start(Program_Text(layout_word::Allan_Record_Unwritten));

    // The listing must be taken before the launch: Terminate_Measurement hands it to
    // Delete_Run_Files, so that files already present can be told from those the run added.
    files_before_ = allan::Run_Files_In(Data_Dir());
    seen_measuring_ = false;
    Show_Run_State(true);
    // Nothing has been launched yet that could be halted or ended; Transfer_Done enables both
    // buttons again.
    AllanStopBut.SetEnabled(false);
    AllanTermBut.SetEnabled(false);
    Allan_Running = 1;
    AllenStatus.SetCaption(Program_Text(layout_word::Allan_Sending));
    // The callback is set before the command is posted, otherwise a quick transfer could finish
    // with nobody told and the run would stay in its sending state.
    TUtility::Batch_Done = [this](bool sent) { Transfer_Done(sent); };
    RAD.Post_Utility_Command(Batch_Transfer, 0);
}

// Only reports the reason. Whatever the caller had already started, it must have undone itself
// before coming here.
void TAllan::Abandon_Start(const std::string& why) {
    const std::string text = With_Value(Program_Text(layout_word::Allan_Not_Started), why);
    AllenStatus.SetCaption(text);
    if (OKMess) OKMess->PMess(text);
}

// Second half of the start, entered when the transfer has ended. On failure it closes the
// recording before deleting its file, then frees the controls; on success it hooks into the
// staging and launches.
void TAllan::Transfer_Done(bool sent) {
    if (!sent) {
        Recorder.Finish();
        FileStore.safe_delete(Move_Context, Temp_Path("ALN.TMP"));
        Allan_Running = 0;
        Show_Run_State(false);
        return Abandon_Start(Program_Text(layout_word::Allan_Definition_Not_Taken));
    }
    {
        // Samples staged before the launch belong to no run.
        plat::Lock hold(BRTWin.Period_Lock);
        // TmpCount is the index of the last staged record, so 4 means that records 0 to 4 are old
        // and the run begins at index 5. The hook is set under the same lock, so no batch can pass
        // between the count and the hook.
        staged_before_ = std::max(0, BRTWin.TmpCount + 1);
        BRTWin.Stability_Batch = [this](std::int32_t last) { Record_Staged(last); };
    }
    if (Form1) {
        Form1->LaunchMeasurement.SetEnabled(true);
        Form1->LaunchMeasurement.Execute();
    }
    AllenStatus.SetCaption(Program_Text(layout_word::Allan_Starting));
    SecondPuls.SetEnabled(true);
    AllanStartBut.SetEnabled(false);
    AllanTermBut.SetEnabled(true);
    AllanStopBut.SetEnabled(true);
}

// On the display thread (or the main thread at a period's end), with the staging lock held.
void TAllan::Record_Staged(std::int32_t last) {
    const BRTWindow& w = BRTWin;
    const int n = Master_Channels();
    allan::Aln_Data block;
    // The zeros only give the block its number of channels; the real frequencies went into the
    // header at Recorder.Start.
    block.Frequencies.assign(static_cast<std::size_t>(n), 0.0f);
    // The old records are skipped once only. With staged_before_ 5 and last 19, this batch gives
    // records 5 to 19, fifteen in all, and the next batch starts at 0 again.
    const std::int32_t first = std::exchange(staged_before_, 0);
    for (std::int32_t k = first; k <= std::min(last, brt::Batch - 1); ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        block.Times.push_back(w.TimeTmp[i]);
        // The staging array holds brt::Batch values for each channel in turn, while the block goes
        // record by record: channel 2 of record 5 is read from 2 * brt::Batch + 5.
        for (int j = 0; j < n; ++j)
            block.Brightness.push_back(w.TBTmp[static_cast<std::size_t>(j) * brt::Batch + i]);
        block.Load.push_back(w.TargetTempTmp[i]);
    }
    Recorder.Append(block);
}

// Adds the records already appended to those still staged: 40 appended and TmpCount 9 give 50,
// while in the first batch with staged_before_ 5 they give 5. The lock keeps a batch on its way to
// the recorder from being counted twice or missed.
std::int32_t TAllan::Collected() const {
    plat::Lock hold(BRTWin.Period_Lock);
    return Recorder.Records() +
           (BRTWin.Stability_Batch ? std::max(0, BRTWin.TmpCount + 1 - staged_before_) : 0);
}

void TAllan::SecondPulsTimer() {
    const std::int32_t c = Collected();
    if (c > 0) AllenCollected.SetCaption(Sprintf("%d", c));
    // The count is tested first, so a run that has all its samples ends as complete even if the
    // radiometer has stopped or the link has gone by this tick.
    if (c >= Samples_Requested) return Terminate_Measurement();
    // After the launch the radiometer may still report mode 0 for some ticks. Only once it has
    // been seen measuring does mode 0 mean that it ended the run.
    if (RAD.Operation_Mode[0] != 0) seen_measuring_ = true;
    if (RAD.Connected == 0 && ETHCOM.Use_TCP[0] == 0)
        return Terminate_Measurement(Program_Text(layout_word::Allan_Disconnected));
    if (seen_measuring_ && RAD.Operation_Mode[0] == 0)
        return Terminate_Measurement(Program_Text(layout_word::Allan_Ended_By_Radiometer));
}

// The supervising timer keeps running during a halt, so a lost link still ends the run.
void TAllan::AllanStopButClick() {
    AllanContBut.SetVisible(true);
    AllanContBut.SetEnabled(true);
    AllanStopBut.SetVisible(false);
    AllenStatus.SetCaption(Program_Text(layout_word::Allan_Halted));
    if (Form1) Form1->StopMeasurementNP.Execute();
}

void TAllan::AllanContButClick() {
    AllanContBut.SetVisible(false);
    AllanContBut.SetEnabled(false);
    AllanStopBut.SetVisible(true);
    AllanStopBut.SetEnabled(true);
    AllenStatus.SetCaption(Program_Text(layout_word::Allan_Running));
    if (Form1) Form1->ContinueMeasurement.Execute();
}

// The run may end by itself while the question is open; Terminate_Measurement then finds
// Allan_Running at 0 and does nothing.
void TAllan::AllanTermButClick() {
    if (YesNoDialog && YesNoDialog->decide(Program_Text(layout_word::Allan_Terminate_Question)))
        Terminate_Measurement();
}

void TAllan::Terminate_Measurement(const std::string& why) {
    if (!Allan_Running) return;
    // Allan_Running stays set until near the end of this method, so the check above would not hold
    // off a second entry. The timer is stopped first so that no tick during the message box can
    // cause one.
    SecondPuls.SetEnabled(false);
    {
        // The batch still staged belongs to the run; later ones do not.
        plat::Lock hold(BRTWin.Period_Lock);
        // TmpCount below 0 means that nothing is staged. Record_Staged expects the lock to be
        // held, as it is here.
        if (BRTWin.Stability_Batch && BRTWin.TmpCount >= 0) Record_Staged(BRTWin.TmpCount);
        BRTWin.Stability_Batch = nullptr;
        Recorder.Finish();
    }
    // The folder is read once, so the move, the deletion of the run's files and the final display
    // all work on the same one.
    const std::string dir = Data_Dir();
    const std::string name = allan::Free_Result_Name(dir, Allan_File_Name);
    // A failed move does not cut the ending short: the radiometer, the temporary files and the
    // controls are dealt with first, and the failure is reported afterwards.
    const bool stored = FileStore.safe_move(Temp_Path("ALN.TMP"), dir + name, Move_Context, 0);

    const bool measuring = RAD.Operation_Mode[0] != 0;
    if (Form1) {
        Form1->MessagePanel.SetCaption(Form1->TextTable[Finished_Text]);
        if (OKMess) OKMess->PMess(Form1->TextTable[Finished_Message]);
        Form1->Reset_Measurement_Controls();
        if (measuring) {
            Form1->SkipEndQuery = 1;
            Form1->MeasFinished = 1;
            Form1->SkipEndCommand = 0;
            Form1->EndMeasurement.SetEnabled(true);
            Form1->EndMeasurement.Execute();
            Form1->SkipEndCommand = 0;
        }
    }
    // What the run's file periods left in the temporary folder was never moved: it goes now,
    // without being completed into data files.
    for (void (Files::*remove)() : Temporary_Removers) (FileStore.*remove)();
    // Cleared only after the temporary files are gone, because from here AllanRunActive answers no
    // and file periods are treated as usual again.
    Allan_Running = 0;
    AllenCollected.SetCaption(" ");
    Show_Run_State(false);
    allan::Delete_Run_Files(dir, files_before_);
    if (!stored) {
        AllenStatus.SetCaption(With_Value(Program_Text(layout_word::Allan_Not_Stored), dir + name));
        return;
    }
    Show_File_Name(name);
    AllenStatus.SetCaption(why.empty() ? Program_Text(layout_word::Allan_Terminated)
                                       : With_Value(Program_Text(layout_word::Allan_Terminated_Why), why));
    Display_Allan_Variance_From_File(dir + name);
}
