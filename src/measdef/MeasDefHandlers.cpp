// The event handlers of the definition window's controls and its actions.
#include "measdef/TMeasDef.h"
#include "platform/DragDrop.h"
#include "retrieval/editor/TMatrixFile.h"

using plat::On_Leave_Or_Return;

// The assignments store closures over this and run none of them, so a handler reads the window's
// state as it is when its event fires. Some controls run a plat::Action instead of calling the
// method, and the free functions On_Leave_Or_Return and those of plat::dragdrop take the control
// as an argument.
void TMeasDef::Connect_Handlers() {
    OnShow = [this] { FormShow(); };
    DefOKBut.OnClick = [this] { DefOKButClick(); };

    // Products and storage
    IntTPB.OnChange = [this] { IntTPBChange(); };
    IntBLB.OnChange = [this] { IntBLBChange(); };
    IntSPC.OnChange = [this] { IntSPCChange(); };
    IntBRT.OnChange = [this] { IntBRTChange(); };
    BLBCB.OnClick = [this] { BLBCBClick(); };
    TPBCB.OnClick = [this] { TPBCBClick(); };
    FileBackup.OnClick = [this] { FileBackupClick(); };
    // AvoidSun has no handler of its own: a click on it applies the FileBackup rules again.
    AvoidSun.OnClick = [this] { FileBackupClick(); };
    RunNoHost.OnClick = [this] { RunNoHostClick(); };
    NewFNCB.OnChange = [this] { NewFNCBChange(); };
    FNConvCB.OnChange = [this] { FNConvCBChange(); };
    On_Leave_Or_Return(MeasFn, [this] { replace_Filename_Underscores(); });
    SpecifyBut.OnClick = [this] { SpecifyButClick(); };

    // Retrieval lists: Return shows the file, the mouse closes the viewer and takes the focus.
    plat::Action* const shows[Row_Count] = {&SPCRetShow, &LWPRetShow, &IWVRetShow, &ATNRetShow,
                                            &HPCRetShow, &TPCRetShow, &TPBRetShow, &TMRRetShow};
    // The position in shows is also the row id, because i indexes both shows and rows_. With i =
    // 2, IWVRetShow displays the file chosen in rows_[2].list, so a new row needs the same place
    // in both.
    for (int i = 0; i < Row_Count; ++i) {
        // Copied out of the local array so that the key handler captures the action itself; a
        // reference to shows would dangle once this function has returned.
        plat::Action* show = shows[i];
        show->OnExecute = [this, i] { Show_Retrieval(i); };
        plat::ComboBox* list = rows_[static_cast<std::size_t>(i)].list;
        list->OnKeyPress = [show](char& key) {
            if (key == 13) show->Execute();
        };
        list->OnMouseEnter = [list] {
            // Asked for when the mouse enters, not while wiring, so a viewer opened later is found
            // too; a null result closes nothing.
            if (TMatrixFile* shown = MatrixFile.existing()) shown->Close();
            // With the focus here, Return reaches this list's key handler, so pointing at a list
            // and pressing Return is enough to show its chosen file.
            list->SetFocus();
        };
    }
    ViaTmrRet.OnExecute = [this] { ViaTmrRetExecute(); };
    ViaTmr.OnClick = [this] { ViaTmrRet.Execute(); };
    DefineRet.OnClick = [this] { DefineRetClick(); };

    // Timing
    LocalTimeRB.OnClick = [this] { TimeRefLocExecute(); };
    UTCRB.OnClick = [this] { TimeRefUTCExecute(); };
    StartTimeImmRB.OnClick = [this] { StartTimeTrigImmExecute(); };
    StartTimeTriggerRB.OnClick = [this] { StartTimeTriggeredExecute(); };
    TermLimit.OnClick = [this] { TerminationLimitedExecute(); };
    TermUnlimit.OnClick = [this] { TerminationUnlimitedExecute(); };
    StopDur.OnClick = [this] { StopByDurationExecute(); };
    StopTimeDate.OnClick = [this] { StopByTimeDateExecute(); };
    Duration.OnExit = [this] { DurationExit(); };
    Duration.OnKeyPress = [this](char& key) { DurationKeyPress(key); };

    // Sky tipping and calibrations
    ButMASktAdd.OnClick = [this] { AddSKTAngleExecute(); };
    ButMASktDel.OnClick = [this] { DelSKTAngleExecute(); };
    MAZenithThrBut.OnClick = [this] { Show_Threshold_Type(0); };
    SKTBilatBut.OnClick = [this] { Show_Threshold_Type(1); };
    MAChiThrBut.OnClick = [this] { Show_Threshold_Type(2); };
    MACorrThrBut.OnClick = [this] { Show_Threshold_Type(3); };
    // The two numbers tell the shared method which value the field holds: the first is 0 for the
    // MAR pair and 1 for the SLR pair, the second is 0 or 1 within the pair. SLR2Thr is therefore
    // stored as (1, 1).
    On_Leave_Or_Return(MAR1Thr, [this] { Store_Threshold(MAR1Thr, 0, 0); });
    On_Leave_Or_Return(MAR2Thr, [this] { Store_Threshold(MAR2Thr, 0, 1); });
    On_Leave_Or_Return(SLR1Thr, [this] { Store_Threshold(SLR1Thr, 1, 0); });
    On_Leave_Or_Return(SLR2Thr, [this] { Store_Threshold(SLR2Thr, 1, 1); });
    On_Leave_Or_Return(SKDAzimuth, [this] { SKDAzimuthExit(); });
    On_Leave_Or_Return(SKDAvDepth, [this] { SKDAvDepthExit(); });
    SkyDipEnaMA.OnClick = [this] { SkyDipEnaMAClick(); };
    SKDDefault.OnClick = [this] { SKDDefaultClick(); };
    StdCalDefault.OnClick = [this] { StdCalDefaultClick(); };

    // Scans, frames and scan types
    AddScanBut.OnClick = [this] { AddScanExecute(); };
    InsScanBut.OnClick = [this] { InsertScanExecute(); };
    EditScanBut.OnClick = [this] { OverwScanExecute(); };
    DelScanBut.OnClick = [this] { DeleteScanExecute(); };
    AddFrameBut.OnClick = [this] { AddFrameExecute(); };
    InsFrameBut.OnClick = [this] { InsertFrameExecute(); };
    EditFrameBut.OnClick = [this] { OverwFrameExecute(); };
    DelFrameBut.OnClick = [this] { DeleteFrameExecute(); };
    ScanLB.OnClick = [this] { ClickScansExecute(); };
    FrameLB.OnClick = [this] { ClickFramesExecute(); };
    for (plat::Edit* e : {&EditConstAng, &ConstAziAng, &ScanStartAng, &ScanStopAng, &ScanDelAng,
                          &ScanStartAng2, &ScanStopAng2, &ScanDelAng2, &SamplesAtAngle, &Repetitions}) {
        // Ten fields share one check, so the closure captures the pointer e by value to know its
        // field. The flag tells the two events apart: false when the field is left, true when
        // Return (13) is pressed in it.
        e->OnExit = [this, e] { Check_Angle_Edit(*e, false); };
        e->OnKeyPress = [this, e](char& key) {
            if (key == 13) Check_Angle_Edit(*e, true);
        };
    }
    // The four scan type buttons act only if they are checked when the event arrives. An event
    // from a button that is being cleared would otherwise enable the controls of the type just
    // left.
    ConstAngRB.OnClick = [this] {
        if (ConstAngRB.Checked()) ConstAngExecute();
    };
    GeneralScanRB.OnClick = [this] {
        if (GeneralScanRB.Checked()) GeneralScanExecute();
    };
    SatTrackRB.OnClick = [this] {
        if (SatTrackRB.Checked()) SatTrackingExecute();
    };
    AstroTrackRB.OnClick = [this] {
        if (AstroTrackRB.Checked()) AstroTrackingExecute();
    };
    DefTrackingDetails.OnClick = [this] { DefTrackingDetailsClick(); };
    // The coordinates are held twice. Leaving a decimal field rewrites its three parts, and
    // leaving a part rewrites the decimal field. Setting a text does not leave a field, so the two
    // directions do not set each other off.
    On_Leave_Or_Return(AstroRA, [this] { check_RA(); });
    On_Leave_Or_Return(AstroDecl, [this] { check_Decl(); });
    On_Leave_Or_Return(RAh, [this] { check_RA_Hours(); });
    On_Leave_Or_Return(RAm, [this] { check_RA_Minutes(); });
    On_Leave_Or_Return(RAs, [this] { check_RA_Seconds(); });
    On_Leave_Or_Return(DECd, [this] { check_Decl_Degrees(); });
    On_Leave_Or_Return(DECm, [this] { check_Decl_Minutes(); });
    On_Leave_Or_Return(DECs, [this] { check_Decl_Seconds(); });

    // Help
    const struct {
        plat::Button* button;
        int caption;
        const char* topic;
    } helps[] = {{&BitBtn1, 603, "Scanning.rtf"},
                 {&BitBtn2, 604, "Satellite_Tracking.rtf"},
                 {&BitBtn8, 605, "Astro_Tracking.rtf"},
                 {&BitBtn3, 606, "Sky_Tipping_Calibration.rtf"},
                 {&BitBtn4, 607, "Automatic_Standard_Calibrations.rtf"},
                 {&BitBtn5, 608, "Products.rtf"},
                 {&BitBtn6, 609, "Measurement_Timing.rtf"},
                 {&BitBtn7, 610, "MDF.rtf"}};
    // Each closure copies its entry h, since helps is a local array that is gone when a click
    // arrives. The copied topic pointer stays valid because it points to a string literal.
    for (const auto& h : helps) h.button->OnClick = [this, h] { Show_Help(h.caption, h.topic); };

    // Definition and batch files
    LoadMDFFile.OnExecute = [this] { LoadMDFFileExecute(); };
    StoreMDFFile.OnExecute = [this] { StoreMDFFileExecute(); };
    StoreMDFASCFile.OnExecute = [this] { StoreMDFASCFileExecute(); };
    LoadMBFFile.OnExecute = [this] { LoadMBFFileExecute(); };
    StoreMBFFile.OnExecute = [this] { StoreMBFFileExecute(); };
    BatchReps.OnExecute = [this] { BatchRepsExecute(); };
    // These buttons run the actions wired above and not the methods, so whatever is assigned to an
    // action's OnExecute also decides what its button does.
    DefLoadBut.OnClick = [this] { LoadMDFFile.Execute(); };
    DefStoreBut.OnClick = [this] { StoreMDFFile.Execute(); };
    Button2.OnClick = [this] { StoreMDFASCFile.Execute(); };
    SaveBatchFileBut.OnClick = [this] { StoreMBFFile.Execute(); };
    LoadBatchFileBut.OnClick = [this] { LoadMBFFile.Execute(); };
    On_Leave_Or_Return(BatchRepFac, [this] { BatchReps.Execute(); });
    BatchDirLB.OnChange = [this] { DirLabel.SetCaption(BatchDirLB.Directory()); };

    namespace dd = plat::dragdrop;
    // Drags start in the two lists; drops are handled by BatchFileLB2 and Trash. Only the drop on
    // BatchFileLB2 passes on the mouse position, the other handlers need just the control the drag
    // came from.
    dd::SetAutomatic(&BatchFileLB, true);
    dd::SetAutomatic(&BatchFileLB2, true);
    dd::OnStartDrag(&BatchFileLB, [this] { StartDragFromSource(); });
    dd::OnStartDrag(&BatchFileLB2, [this] { StartDragMDFList(); });
    dd::OnDragOver(&BatchFileLB, [this](plat::Control* s, int, int) { return DragOverSource(s); });
    dd::OnDragOver(&BatchFileLB2, [this](plat::Control* s, int, int) { return DragOverDestination(s); });
    dd::OnDragDrop(&BatchFileLB2, [this](plat::Control* s, int x, int y) { DropOnDestination(s, x, y); });
    dd::OnDragOver(&Trash, [this](plat::Control* s, int, int) { return DragOverTrash(s); });
    dd::OnDragDrop(&Trash, [this](plat::Control* s, int, int) { DropOnTrash(s); });
}

TMeasDef::~TMeasDef() {
    // Withdraws the registration only if it still names this window; one made since by another
    // window stays in place.
    if (&Definition_Retrievals() == this) Use_Definition_Retrievals(nullptr);
    // The drag and drop closures capture this, so they have to go before the window does. The list
    // names the same three controls that Connect_Handlers registers; a control added there belongs
    // here as well.
    for (plat::Control* c : std::initializer_list<plat::Control*>{&BatchFileLB, &BatchFileLB2, &Trash})
        plat::dragdrop::Forget(c);
}
