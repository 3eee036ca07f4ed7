// The table of section 5 of a translation file: button captions. One row per key, naming the targets
// that the line's text goes to, in order. A window's new control joins by a row here and a
// member of that name (language/WindowTargetRows.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
// The number in an array's name is the position of its row in kEntries, counted from 0: t0 goes
// with the first row and t188 with the last. Rows refer to arrays by name, so an array has to be
// declared above kEntries. A Caption target holds a Window.Member name and 0. One line of text may
// serve several controls, as here, where "&Change" goes to both GCChange and NCChange on Form1.
constexpr Target t0[] = {{K::Caption, "Form1.GCChange", 0}, {K::Caption, "Form1.NCChange", 0}};
// Form1 has two SC change buttons with different wording, "&Change Per." here and "&Change All" in
// t2, so they can't share the "&Change" line of t0. SCExecute has no such split and shares t3 with
// the others.
constexpr Target t1[] = {{K::Caption, "Form1.SCChangePer", 0}};
constexpr Target t2[] = {{K::Caption, "Form1.SCChange", 0}};
constexpr Target t3[] = {{K::Caption, "Form1.GCExecute", 0}, {K::Caption, "Form1.NCExecute", 0}, {K::Caption, "Form1.SCExecute", 0}, {K::Caption, "EnterDateTime.Button2", 0}};
// The EditRetrievalFile window has its three Add buttons here, but its three Delete buttons are in
// t52, whose text is "&Delete" and not "&Del". That is why this list has 15 targets and t5 has 12.
// When a window gains an Add and Delete pair, check which of the two delete texts it should show.
constexpr Target t4[] = {{K::Caption, "Form1.AHConAdd", 0}, {K::Caption, "Form1.RHConAdd", 0}, {K::Caption, "Form1.TPConAdd", 0}, {K::Caption, "Form1.LConAdd", 0}, {K::Caption, "MeasDef.ButMASktAdd", 0}, {K::Caption, "BRTDisp.AddAngBut", 0}, {K::Caption, "HPCDisp.AddAngBut", 0}, {K::Caption, "LWProf.AddAngBut", 0}, {K::Caption, "TempProfB.AddAngBut", 0}, {K::Caption, "TempProf.AddAngBut", 0}, {K::Caption, "EditRetrievalFile.AddAltBut", 0}, {K::Caption, "EditRetrievalFile.AddFreqBut", 0}, {K::Caption, "EditRetrievalFile.AddAngBut", 0}, {K::Caption, "O2LDisp.AddAngBut", 0}, {K::Caption, "WVLDisp.AddAngBut", 0}};
constexpr Target t5[] = {{K::Caption, "Form1.AHConDel", 0}, {K::Caption, "Form1.RHConDel", 0}, {K::Caption, "Form1.TPConDel", 0}, {K::Caption, "Form1.LConDel", 0}, {K::Caption, "MeasDef.ButMASktDel", 0}, {K::Caption, "BRTDisp.DelAngBut", 0}, {K::Caption, "HPCDisp.DelAngBut", 0}, {K::Caption, "LWProf.DelAngBut", 0}, {K::Caption, "TempProfB.DelAngBut", 0}, {K::Caption, "TempProf.DelAngBut", 0}, {K::Caption, "O2LDisp.DelAngBut", 0}, {K::Caption, "WVLDisp.DelAngBut", 0}};
// A Text target has no control: its name is nullptr and the last field carries a number instead.
// Code that walks a target list must therefore look at the kind before it reads the name. In this
// file the last field is nonzero just for Text targets.
constexpr Target t6[] = {{K::Text, nullptr, 30}};
constexpr Target t7[] = {{K::Text, nullptr, 31}};
// The three 3D windows have two redraw buttons each, Button2 and Button8, so each window appears
// twice in this list. Numbered member names like these say nothing about the caption; the pairing
// is fixed here alone.
constexpr Target t8[] = {{K::Caption, "Form1.AHRedraw", 0}, {K::Caption, "Form1.TPRedraw", 0}, {K::Caption, "Form1.LRedraw", 0}, {K::Caption, "Form1.RedrawIWV_2D", 0}, {K::Caption, "Form1.RedrawLWP_2D", 0}, {K::Caption, "Form1.RedrawIRT_2D", 0}, {K::Caption, "IRT3D.Button2", 0}, {K::Caption, "IRT3D.Button8", 0}, {K::Caption, "IWV3D.Button2", 0}, {K::Caption, "IWV3D.Button8", 0}, {K::Caption, "LWP3D.Button2", 0}, {K::Caption, "LWP3D.Button8", 0}};
constexpr Target t9[] = {{K::Caption, "Form1.ResHum24", 0}, {K::Caption, "Form1.ResTemp24", 0}, {K::Caption, "Form1.ResLWR24", 0}, {K::Caption, "IRT3D.BitBtn1", 0}, {K::Caption, "IWV3D.BitBtn1", 0}, {K::Caption, "LWP3D.BitBtn1", 0}};
// With t6, t7 and t11 this starts a run of text numbers, 30 to 52, that rises without a gap down
// the table and uses each number once. "ON" has 30, "OFF" 31, "Rel. Humidity" 32 and "Abs.
// Humidity" 33. Text numbers that stand beside captions in longer lists, such as 785 in t16, lie
// outside this run.
constexpr Target t10[] = {{K::Text, nullptr, 32}};
constexpr Target t11[] = {{K::Text, nullptr, 33}};
constexpr Target t12[] = {{K::Caption, "Form1.STAInfo", 0}, {K::Caption, "BTDisp.Button1", 0}};
constexpr Target t13[] = {{K::Caption, "Form1.LoadObstMapBut_2D", 0}};
// The Title target is the one of its kind here. Its name is a bare window, HKDColor, with no dot
// and member, because the text goes to the window's title and not to a control in it. The buttons
// and the window title thus share the line "Color Legend" and stay worded alike in a translation.
constexpr Target t14[] = {{K::Caption, "Form1.ColLegBut", 0}, {K::Caption, "SLHKDWin.Button1", 0}, {K::Caption, "HKDDisp.Button2", 0}, {K::Title, "HKDColor", 0}};
// Go by the row, not by the member name, when looking for a button's text. AppSize.OKBut shows
// "&Apply" through this list, while DefDatDir.OKBut and DefComPorts.OKBut show "&Close" through
// t16.
constexpr Target t15[] = {{K::Caption, "AppSize.OKBut", 0}, {K::Caption, "DefDatDir.AcceptBut", 0}, {K::Caption, "QLDiagramList.AcceptBut", 0}, {K::Caption, "Filter.Button2", 0}};
constexpr Target t16[] = {{K::Caption, "AppSize.QuitBut", 0}, {K::Caption, "AbsCal.Button1", 0}, {K::Caption, "AzimuthAdjustment.CloseBut", 0}, {K::Caption, "AutoViewer.CloseBut", 0}, {K::Caption, "MatrixFile.Button1", 0}, {K::Caption, "ConcatFil.CloseBut", 0}, {K::Caption, "QLDiagramList.CancelBut", 0}, {K::Caption, "LocSet.Button1", 0}, {K::Caption, "MeasDef.DefOKBut", 0}, {K::Caption, "Diag.ButDiagLeave", 0}, {K::Caption, "SkyDipFit.Button1", 0}, {K::Caption, "EditRetrievalFile.Button1", 0}, {K::Caption, "EnterDateTime.Button1", 0}, {K::Caption, "FrequencyShift.Button3", 0}, {K::Caption, "HelpWin.Button1", 0}, {K::Caption, "HKDColor.Button1", 0}, {K::Caption, "SLHKDWin.Button2", 0}, {K::Caption, "HvDiag.Button1", 0}, {K::Caption, "InspCals.Button7", 0}, {K::Caption, "InternetSite.Button1", 0}, {K::Caption, "ContFileGeneration.Button1", 0}, {K::Caption, "Password.PwCancelBut", 0}, {K::Caption, "Profiles.Button1", 0}, {K::Caption, "SatTrekDetails.DefOKBut", 0}, {K::Caption, "SelFileList.Button2", 0}, {K::Caption, "SendMDB.Button1", 0}, {K::Caption, "DefComPorts.OKBut", 0}, {K::Caption, "TimeSeries.Button1", 0}, {K::Caption, "TransData.QuitBut", 0}, {K::Caption, "TransTBtoAD.Button1", 0}, {K::Caption, "YAxis.Button2", 0}, {K::Caption, "Filter.Button1", 0}, {K::Caption, "DLYDisp.ATNCloseBut", 0}, {K::Caption, "ATNSingle2.Button1", 0}, {K::Caption, "Attention.CloseBut", 0}, {K::Caption, "BLBDisplay.WVLCloseBut", 0}, {K::Caption, "BLBSingle1.Button1", 0}, {K::Caption, "BLBSingle2.Button1", 0}, {K::Caption, "BRTDisp.Button1", 0}, {K::Caption, "BRTSingle1.Button1", 0}, {K::Caption, "BRTSingle2.Button1", 0}, {K::Caption, "DispCBH.IRTCloseBut", 0}, {K::Caption, "IRT3D.Button6", 0}, {K::Caption, "IWV3D.Button6", 0}, {K::Caption, "LWP3D.Button6", 0}, {K::Caption, "HKDDisp.Button1", 0}, {K::Caption, "HPCDisp.Button4", 0}, {K::Caption, "LWProf.Button1", 0}, {K::Caption, "O2LDisp.Button1", 0}, {K::Caption, "TempProfB.Button4", 0}, {K::Caption, "TempProf.Button5", 0}, {K::Caption, "WVLDisp.Button1", 0}, {K::Caption, "HPCSingle1.Button1", 0}, {K::Caption, "HPCSingle2.Button1", 0}, {K::Caption, "IRTDisp.IRTCloseBut", 0}, {K::Caption, "IWVDisp.IWVCloseBut", 0}, {K::Caption, "LPRSingle1.btQuit", 0}, {K::Caption, "LPRSingle2.Button1", 0}, {K::Caption, "LWPDisp.LWPCloseBut", 0}, {K::Caption, "SENSDisp.SENSCloseBut", 0}, {K::Caption, "O2LSingle1.Button1", 0}, {K::Caption, "O2LSingle2.Button1", 0}, {K::Caption, "SkewT.Button1", 0}, {K::Caption, "BTDisp.Button2", 0}, {K::Caption, "TPBSingle1.Button2", 0}, {K::Caption, "TPBSingle2.Button1", 0}, {K::Caption, "TPCSingle1.Button5", 0}, {K::Caption, "TPCSingle2.Button1", 0}, {K::Caption, "WVLSingle1.Button1", 0}, {K::Caption, "WVLSingle2.Button1", 0}, {K::Caption, "AbsCalHis.Button2", 0}, {K::Caption, "DefDatDir.OKBut", 0}, {K::Text, nullptr, 785}};
// From here the third number of the key is 2 and the last number starts again at 1. Up to key 98
// the array number is the last number plus 14, so {5, 0, 2, 0, 3} belongs to t17. The first two
// arrays of this group are t15 and t16.
constexpr Target t17[] = {{K::Caption, "AbsCal.ACStartBut", 0}};
constexpr Target t18[] = {{K::Caption, "AbsCal.ACContBut2", 0}};
constexpr Target t19[] = {{K::Caption, "AbsCal.ACCancelBut", 0}};
// The three archive buttons of AzimuthAdjustment have lines of their own, although "&Add" and
// "&Delete" exist elsewhere, because the wording names the archive or the entry. Moving one of
// them to a shared line would lose that part of the caption.
constexpr Target t20[] = {{K::Caption, "AzimuthAdjustment.AddToArchiveBut", 0}};
constexpr Target t21[] = {{K::Caption, "AzimuthAdjustment.OverwriteEntryBut", 0}};
constexpr Target t22[] = {{K::Caption, "AzimuthAdjustment.DelFromArchiveBut", 0}};
constexpr Target t23[] = {{K::Caption, "AzimuthAdjustment.StartScan", 0}};
constexpr Target t24[] = {{K::Caption, "AutoViewer.StartViewerBut", 0}};
constexpr Target t25[] = {{K::Caption, "AutoViewer.HaltViewerBut", 0}};
constexpr Target t26[] = {{K::Caption, "AutoViewer.ViewerContBut", 0}};
constexpr Target t27[] = {{K::Caption, "AutoViewer.TerminateViewerBut", 0}};
constexpr Target t28[] = {{K::Caption, "YesNoDialog.Yes", 0}};
constexpr Target t29[] = {{K::Caption, "YesNoDialog.No", 0}};
// The OK buttons of the message windows and of the password window share this line, and text
// number 803 gets it too. The password window's other button is not in the matching "&Cancel"
// list, t41, but in t16, so it reads "&Close".
constexpr Target t30[] = {{K::Caption, "Warning.Button1", 0}, {K::Caption, "OKMess2.Button1", 0}, {K::Caption, "OKMess.Button1", 0}, {K::Caption, "Password.PwOKBut", 0}, {K::Text, nullptr, 803}};
constexpr Target t31[] = {{K::Caption, "Warning.OpenLogFileBut", 0}};
constexpr Target t32[] = {{K::Caption, "MatrixFile.DelLogBut", 0}};
// Button1 and Button2 have no meaning in their names, and the two choices are opposites: Button1
// reads "&Go Offline" and Button2, in t34, "&Resume Immediately". Swapping the two arrays would
// compile and leave each button with the other's caption.
constexpr Target t33[] = {{K::Caption, "CommunicationError.Button1", 0}};
constexpr Target t34[] = {{K::Caption, "CommunicationError.Button2", 0}};
// The numbers of the ConcatFil buttons don't follow the order of the rows: Button3 has
// "&Concatenate Daily Files", and Button1 in t36 has "&Generate Concatenated File".
constexpr Target t35[] = {{K::Caption, "ConcatFil.Button3", 0}};
constexpr Target t36[] = {{K::Caption, "ConcatFil.Button1", 0}};
constexpr Target t37[] = {{K::Caption, "ConcatFil.TermConcatBut", 0}};
constexpr Target t38[] = {{K::Caption, "ContFileGeneration.Button2", 0}};
constexpr Target t39[] = {{K::Caption, "DefDatDir.StartArchBut", 0}};
constexpr Target t40[] = {{K::Caption, "DefDatDir.ListBut", 0}};
// DefDatDir is spread over three shared lines: AcceptBut shows "&Apply" (t15), OKBut "&Close"
// (t16) and CancelBut "&Cancel" (here). All three members must stay in separate lists, or two
// buttons of one window would read the same.
constexpr Target t41[] = {{K::Caption, "DefDatDir.CancelBut", 0}, {K::Caption, "DefComPorts.CancBut", 0}, {K::Text, nullptr, 804}};
constexpr Target t42[] = {{K::Caption, "MeasDef.SKDDefault", 0}, {K::Caption, "MeasDef.StdCalDefault", 0}};
constexpr Target t43[] = {{K::Caption, "MeasDef.MAZenithThrBut", 0}};
constexpr Target t44[] = {{K::Caption, "MeasDef.SKTBilatBut", 0}};
constexpr Target t45[] = {{K::Caption, "MeasDef.MAChiThrBut", 0}};
constexpr Target t46[] = {{K::Caption, "MeasDef.MACorrThrBut", 0}};
// A row can name both a control and a text number. The editor button in MeasDef and text 619 then
// get the same translated line, so the two can't drift apart as they could with two lines.
constexpr Target t47[] = {{K::Caption, "MeasDef.DefineRet", 0}, {K::Text, nullptr, 619}};
constexpr Target t48[] = {{K::Caption, "MeasDef.SpecifyBut", 0}};
// The English text is "&Add", the same as for t4, but the key is {5, 0, 2, 0, 35} and not {5, 0,
// 1, 0, 5}. A translation may word the two differently, so a control put in the wrong list looks
// right in English and shows the mistake in another language.
constexpr Target t49[] = {{K::Caption, "MeasDef.AddScanBut", 0}, {K::Caption, "MeasDef.AddFrameBut", 0}};
// This list and its neighbours t49, t51 and t52 pair the scan button with the frame button. The
// caption here is "&Overwrite", although the members are called EditScanBut and EditFrameBut.
constexpr Target t50[] = {{K::Caption, "MeasDef.EditScanBut", 0}, {K::Caption, "MeasDef.EditFrameBut", 0}};
constexpr Target t51[] = {{K::Caption, "MeasDef.InsScanBut", 0}, {K::Caption, "MeasDef.InsFrameBut", 0}};
// This list serves more than the scan and frame buttons of MeasDef: it also holds the three delete
// buttons of EditRetrievalFile and text 823. A change to the wording of this line therefore
// reaches two windows.
constexpr Target t52[] = {{K::Caption, "MeasDef.DelScanBut", 0}, {K::Caption, "MeasDef.DelFrameBut", 0}, {K::Caption, "EditRetrievalFile.DelAltBut", 0}, {K::Caption, "EditRetrievalFile.DelFreqBut", 0}, {K::Caption, "EditRetrievalFile.DelAngBut", 0}, {K::Text, nullptr, 823}};
constexpr Target t53[] = {{K::Caption, "MeasDef.DefTrackingDetails", 0}};
constexpr Target t54[] = {{K::Caption, "MeasDef.DefLoadBut", 0}};
constexpr Target t55[] = {{K::Caption, "MeasDef.DefStoreBut", 0}};
constexpr Target t56[] = {{K::Caption, "MeasDef.Button2", 0}};
constexpr Target t57[] = {{K::Caption, "MeasDef.LoadBatchFileBut", 0}};
constexpr Target t58[] = {{K::Caption, "MeasDef.SaveBatchFileBut", 0}};
// Diag has most of its controls twice, one plain or ending in _M and one ending in _S, and both
// belong in the same list. Where the names don't show the pair, as with the numbered buttons from
// t86 on, take care to add both.
constexpr Target t59[] = {{K::Caption, "Diag.ButStepMove_S", 0}, {K::Caption, "Diag.AziMovBut", 0}, {K::Caption, "Diag.ButStepMove", 0}, {K::Caption, "Diag.AziMovBut_S", 0}};
constexpr Target t60[] = {{K::Caption, "Diag.ButStepGoto", 0}, {K::Caption, "Diag.ButStepGoto_S", 0}, {K::Caption, "Diag.AziGoToBut", 0}, {K::Caption, "Diag.AziGoToBut_S", 0}, {K::Caption, "Diag.Elev2Go", 0}};
constexpr Target t61[] = {{K::Caption, "Diag.ButRef", 0}, {K::Caption, "Diag.ButRef_S", 0}, {K::Caption, "Diag.AziReference", 0}, {K::Caption, "Diag.AziReference_S", 0}};
constexpr Target t62[] = {{K::Caption, "Diag.RandMovBut_M", 0}, {K::Caption, "Diag.RandMovBut_S", 0}};
// Start and stop buttons are shared across windows: this list and t69 both name Diag and the three
// 3D windows. The captions are "&Stop" and "S&tart". By the usual Windows convention the & marks
// the access key, so the two buttons of one window answer to S and T.
constexpr Target t63[] = {{K::Caption, "Diag.StopRandMovBut_M", 0}, {K::Caption, "Diag.StopRandMovBut_S", 0}, {K::Caption, "Diag.ButDiagStop", 0}, {K::Caption, "IRT3D.ButDiagStopMA", 0}, {K::Caption, "IWV3D.ButDiagStopMA", 0}, {K::Caption, "LWP3D.ButDiagStopMA", 0}, {K::Text, nullptr, 784}};
constexpr Target t64[] = {{K::Caption, "Diag.AziGetStat", 0}, {K::Caption, "Diag.AziGetStat_S", 0}};
// The text is "Reset" without an access key mark, while t9 has "&Reset" under another key. The two
// lines are separate for the translator, and Diag's controls belong to this one.
constexpr Target t65[] = {{K::Caption, "Diag.AziReset", 0}, {K::Caption, "Diag.AziReset_S", 0}, {K::Caption, "Diag.ButDiagResWin", 0}};
constexpr Target t66[] = {{K::Text, nullptr, 34}};
// Rows t66 and t67 form a pair with consecutive text numbers, 34 for "See Slave Data" and 35 for
// "See Master Data". The button Diag.ToggleMSData is named in this one alone, so the table gives
// it "See Master Data"; the other wording is reached just by its number. The pairs t148 and t149,
// t171 and t172, and t180 and t181 are built the same way.
constexpr Target t67[] = {{K::Text, nullptr, 35}, {K::Caption, "Diag.ToggleMSData", 0}};
constexpr Target t68[] = {{K::Caption, "Diag.ButDiagZoom", 0}, {K::Caption, "InspCals.GainZoom", 0}, {K::Caption, "InspCals.NoiseZoom", 0}, {K::Caption, "InspCals.TipZoom", 0}, {K::Caption, "DLYDisp.ATNZBackBut", 0}, {K::Caption, "BLBDisplay.WVLZBackBut", 0}, {K::Caption, "BRTDisp.WVLZBackBut", 0}, {K::Caption, "DispCBH.IRTZBackBut", 0}, {K::Caption, "HKDDisp.HKDZBackBut", 0}, {K::Caption, "HPCDisp.HumZBackBut", 0}, {K::Caption, "LWProf.TempBZBackBut", 0}, {K::Caption, "O2LDisp.O2LZBackBut", 0}, {K::Caption, "TempProfB.TempBZBackBut", 0}, {K::Caption, "TempProf.TempZBackBut", 0}, {K::Caption, "WVLDisp.WVLZBackBut", 0}, {K::Caption, "IRTDisp.IRTZBackBut", 0}, {K::Caption, "IWVDisp.IWVZBackBut", 0}, {K::Caption, "LWPDisp.LWPZBackBut", 0}, {K::Caption, "SENSDisp.SENSZBackBut", 0}, {K::Caption, "BTDisp.BTZBackBut", 0}};
constexpr Target t69[] = {{K::Caption, "Diag.ButDiagStart", 0}, {K::Caption, "InternetSite.Button2", 0}, {K::Caption, "IRT3D.ButDiagStartMA", 0}, {K::Caption, "IWV3D.ButDiagStartMA", 0}, {K::Caption, "LWP3D.ButDiagStartMA", 0}, {K::Text, nullptr, 783}};
constexpr Target t70[] = {{K::Caption, "Diag.ButDiagVoltLoad", 0}, {K::Caption, "IRT3D.Button4", 0}, {K::Caption, "IWV3D.Button4", 0}, {K::Caption, "LWP3D.Button4", 0}};
constexpr Target t71[] = {{K::Caption, "Diag.ButDiagVoltSave", 0}, {K::Caption, "IRT3D.Button3", 0}, {K::Caption, "IWV3D.Button3", 0}, {K::Caption, "LWP3D.Button3", 0}};
// The ten odd-numbered buttons, T1 to T9 and the same with _S, all read "&Measure T1"; the
// even-numbered ones are in t73 and read "M&easure T2". So ButAquT7 shows T1 and ButAquT8 shows
// T2. The digit in the caption is not the digit in the member name.
constexpr Target t72[] = {{K::Caption, "Diag.ButAquT1", 0}, {K::Caption, "Diag.ButAquT3", 0}, {K::Caption, "Diag.ButAquT5", 0}, {K::Caption, "Diag.ButAquT7", 0}, {K::Caption, "Diag.ButAquT9", 0}, {K::Caption, "Diag.ButAquT1_S", 0}, {K::Caption, "Diag.ButAquT3_S", 0}, {K::Caption, "Diag.ButAquT5_S", 0}, {K::Caption, "Diag.ButAquT7_S", 0}, {K::Caption, "Diag.ButAquT9_S", 0}};
constexpr Target t73[] = {{K::Caption, "Diag.ButAquT2", 0}, {K::Caption, "Diag.ButAquT4", 0}, {K::Caption, "Diag.ButAquT6", 0}, {K::Caption, "Diag.ButAquT8", 0}, {K::Caption, "Diag.ButAquT10", 0}, {K::Caption, "Diag.ButAquT2_S", 0}, {K::Caption, "Diag.ButAquT4_S", 0}, {K::Caption, "Diag.ButAquT6_S", 0}, {K::Caption, "Diag.ButAquT8_S", 0}, {K::Caption, "Diag.ButAquT10_S", 0}};
constexpr Target t74[] = {{K::Caption, "Diag.ButAquP1", 0}, {K::Caption, "Diag.ButAquP1_S", 0}};
constexpr Target t75[] = {{K::Caption, "Diag.ButAquP2", 0}, {K::Caption, "Diag.ButAquP2_S", 0}};
constexpr Target t76[] = {{K::Caption, "Diag.ButH1", 0}, {K::Caption, "Diag.ButH1_S", 0}};
constexpr Target t77[] = {{K::Caption, "Diag.ButH2", 0}, {K::Caption, "Diag.ButH2_S", 0}};
constexpr Target t78[] = {{K::Caption, "Diag.ButAquY1", 0}, {K::Caption, "Diag.ButAquY1_S", 0}};
// The names of the two IRR buttons follow different patterns: "Aquire &IRR1" goes to ButAquY1 in
// t78 and "Aquire &IRR2" to ButIRT2 here. Look them up by row, since a search for one name pattern
// finds just one of them.
constexpr Target t79[] = {{K::Caption, "Diag.ButIRT2", 0}, {K::Caption, "Diag.ButIRT2_S", 0}};
constexpr Target t80[] = {{K::Caption, "Diag.DiagLoad", 0}};
constexpr Target t81[] = {{K::Caption, "Diag.MADiagSave", 0}};
constexpr Target t82[] = {{K::Caption, "Diag.ReloadCalib", 0}};
constexpr Target t83[] = {{K::Caption, "Diag.LoadCalibRad", 0}};
constexpr Target t84[] = {{K::Caption, "Diag.Button29", 0}};
constexpr Target t85[] = {{K::Caption, "Diag.TerminateMasterBut", 0}, {K::Caption, "Diag.TerminateSlaveBut", 0}};
// Numbered buttons in pairs. From t86 to t89 the second number is the first plus ten, as in
// Button7 and Button17, but the rule ends there: t90 pairs 11 with 23, t91 12 with 24, t96 14 with
// 21 and t97 13 with 22. Don't work out a partner by adding ten.
constexpr Target t86[] = {{K::Caption, "Diag.Button7", 0}, {K::Caption, "Diag.Button17", 0}};
constexpr Target t87[] = {{K::Caption, "Diag.Button8", 0}, {K::Caption, "Diag.Button18", 0}};
constexpr Target t88[] = {{K::Caption, "Diag.Button9", 0}, {K::Caption, "Diag.Button19", 0}};
constexpr Target t89[] = {{K::Caption, "Diag.Button10", 0}, {K::Caption, "Diag.Button20", 0}};
constexpr Target t90[] = {{K::Caption, "Diag.Button11", 0}, {K::Caption, "Diag.Button23", 0}};
constexpr Target t91[] = {{K::Caption, "Diag.Button12", 0}, {K::Caption, "Diag.Button24", 0}};
// The members are called HeaterToggle, but the text of this row is "&Speed Toggle".
constexpr Target t92[] = {{K::Caption, "Diag.MAHeaterToggle", 0}, {K::Caption, "Diag.SLHeaterToggle", 0}};
// Loading back is one button for configuration and shifts together, while storing is split in two,
// t94 for the configuration and t95 for the shifts. In both store lists the first member has a
// telling name and its partner a number: Button1 for the configuration, Button16 for the shifts.
constexpr Target t93[] = {{K::Caption, "Diag.butReloadConfM", 0}, {K::Caption, "Diag.butReloadConfS", 0}};
constexpr Target t94[] = {{K::Caption, "Diag.butStoreConf", 0}, {K::Caption, "Diag.Button1", 0}};
constexpr Target t95[] = {{K::Caption, "Diag.butStoreShifts", 0}, {K::Caption, "Diag.Button16", 0}};
constexpr Target t96[] = {{K::Caption, "Diag.Button14", 0}, {K::Caption, "Diag.Button21", 0}};
constexpr Target t97[] = {{K::Caption, "Diag.Button13", 0}, {K::Caption, "Diag.Button22", 0}};
constexpr Target t98[] = {{K::Caption, "Diag.Button28", 0}, {K::Caption, "Diag.Button27", 0}};
constexpr Target t99[] = {{K::Caption, "EditRetrievalFile.LoadRetFileBut", 0}};
constexpr Target t100[] = {{K::Caption, "EditRetrievalFile.TemplateRet", 0}};
constexpr Target t101[] = {{K::Caption, "EditRetrievalFile.SaveRetFileBut", 0}};
constexpr Target t102[] = {{K::Caption, "EditRetrievalFile.LoadDataMatrixBut", 0}};
constexpr Target t103[] = {{K::Caption, "EditRetrievalFile.PrintTextBut", 0}};
constexpr Target t104[] = {{K::Caption, "FrequencyShift.Button1", 0}};
constexpr Target t105[] = {{K::Caption, "FrequencyShift.Button2", 0}};
// The InspCals buttons are not numbered in the order of their captions: "&Gain" is on Button2 and
// Button4, "&Tsys" on Button1 and Button5 (t107), and "T&noise" on Button3 alone (t108).
constexpr Target t106[] = {{K::Caption, "InspCals.Button2", 0}, {K::Caption, "InspCals.Button4", 0}};
constexpr Target t107[] = {{K::Caption, "InspCals.Button1", 0}, {K::Caption, "InspCals.Button5", 0}};
constexpr Target t108[] = {{K::Caption, "InspCals.Button3", 0}};
constexpr Target t109[] = {{K::Caption, "InspCals.Button6", 0}};
constexpr Target t110[] = {{K::Caption, "InspCals.Button8", 0}};
constexpr Target t111[] = {{K::Caption, "InternetSite.HomeBut", 0}};
constexpr Target t112[] = {{K::Caption, "InternetSite.RadioBut", 0}};
// The keys jump here from 98 to 105, but the array numbers run on without a gap. From this row to
// the end of the group the array number is the last number of the key plus 8: 105 gives t113 and
// 127 gives t135. Before the jump it was plus 14, so 98 gives t112.
constexpr Target t113[] = {{K::Caption, "SelFileList.butConvert", 0}};
constexpr Target t114[] = {{K::Caption, "SendMDB.LoadBatFileBut", 0}};
// There is no t115, because the row with key 107 has {} in place of a target list. The number is
// left out so that the later arrays still match their row positions. The same holds for t128 and
// key 120.
constexpr Target t116[] = {{K::Caption, "DefComPorts.ScanCOMBut", 0}};
constexpr Target t117[] = {{K::Caption, "DefComPorts.ConnectBut", 0}};
constexpr Target t118[] = {{K::Caption, "TransData.Button2", 0}};
constexpr Target t119[] = {{K::Caption, "TransTBtoAD.GenerateBut", 0}};
constexpr Target t120[] = {{K::Caption, "TransTBtoAD.Button2", 0}};
constexpr Target t121[] = {{K::Caption, "TransTBtoAD.AutoTransStartBut", 0}};
constexpr Target t122[] = {{K::Caption, "TransTBtoAD.AutoTransTermBut", 0}};
// Rows t123 to t127 have a text number and no control, so no window member in this table receives
// the "Terminate" captions. The numbers 36 to 40 follow the order of the rows. The "Generate"
// captions t130 to t135 continue the same way with 41 to 46.
constexpr Target t123[] = {{K::Text, nullptr, 36}};
constexpr Target t124[] = {{K::Text, nullptr, 37}};
constexpr Target t125[] = {{K::Text, nullptr, 38}};
constexpr Target t126[] = {{K::Text, nullptr, 39}};
constexpr Target t127[] = {{K::Text, nullptr, 40}};
constexpr Target t129[] = {{K::Caption, "YAxis.Button1", 0}};
constexpr Target t130[] = {{K::Text, nullptr, 41}};
constexpr Target t131[] = {{K::Text, nullptr, 42}};
constexpr Target t132[] = {{K::Text, nullptr, 43}};
constexpr Target t133[] = {{K::Text, nullptr, 44}};
constexpr Target t134[] = {{K::Text, nullptr, 45}};
constexpr Target t135[] = {{K::Text, nullptr, 46}};
// The third number of the key becomes 3 here and the last starts at 1 again. In this group the
// array number is the last number plus 135: {5, 0, 3, 0, 1} belongs to t136 and {5, 0, 3, 0, 53}
// to t188.
constexpr Target t136[] = {{K::Caption, "Filter.SaveFilterFile", 0}};
constexpr Target t137[] = {{K::Caption, "AbsCalHis.Button1", 0}};
constexpr Target t138[] = {{K::Caption, "AbsCalHis.DeleteEntry", 0}};
constexpr Target t139[] = {{K::Caption, "AbsCalHis.ShowCurrCalBut", 0}};
constexpr Target t140[] = {{K::Caption, "AbsCalHis.Button3", 0}};
constexpr Target t141[] = {{K::Caption, "AbsCalHis.GenerateBut", 0}};
constexpr Target t142[] = {{K::Caption, "RS.LoadRS", 0}};
constexpr Target t143[] = {{K::Caption, "RS.AddDB", 0}};
constexpr Target t144[] = {{K::Caption, "RS.DelDB", 0}};
constexpr Target t145[] = {{K::Caption, "DispHovIWV.LoadBut", 0}};
// "&Load IRT File" occurs twice in the table, here for DispHovIRT and in t160 for IRT3D. They have
// different keys, 11 and 25, and are translated separately. The other two 3D windows differ even
// in English: t161 reads "&Load TB / IWV File", while t145 reads "&Load IWV File".
constexpr Target t146[] = {{K::Caption, "DispHovIRT.LoadBut", 0}};
constexpr Target t147[] = {{K::Caption, "DispHovLWP.LoadBut", 0}};
constexpr Target t148[] = {{K::Text, nullptr, 47}};
// The BlankShow buttons get "Show Angle" from this row, and "Blank Angle" in t148 goes to text 47
// alone. Adding BlankShow to t148 as well would give one control two texts from the table.
constexpr Target t149[] = {{K::Text, nullptr, 48}, {K::Caption, "DLYDisp.BlankShow", 0}, {K::Caption, "BRTDisp.BlankShow", 0}, {K::Caption, "O2LDisp.BlankShow", 0}, {K::Caption, "WVLDisp.BlankShow", 0}};
// The profile windows repeat through t150 to t155, but the lists are not the same. BLBDisplay is
// in t150, t152 and t153 and not in t154 or t155, and BTDisp is in t154 alone of these. Member
// names differ between windows too, so copying a list from one row to the next does not work.
constexpr Target t150[] = {{K::Caption, "DLYDisp.Button1", 0}, {K::Caption, "BLBDisplay.ButWVLDispTS", 0}, {K::Caption, "BRTDisp.ButWVLDispTS", 0}, {K::Caption, "HPCDisp.ButHPCDispTS", 0}, {K::Caption, "LWProf.ButTPBDispTS", 0}, {K::Caption, "O2LDisp.ButO2LDispTS", 0}, {K::Caption, "TempProfB.ButTPBDispTS", 0}, {K::Caption, "TempProf.ButTPCDispTS", 0}, {K::Caption, "WVLDisp.ButWVLDispTS", 0}};
constexpr Target t151[] = {{K::Caption, "DLYDisp.ATNLoadBut", 0}};
constexpr Target t152[] = {{K::Caption, "BLBDisplay.WVLSelBut", 0}, {K::Caption, "BRTDisp.WVLSelBut", 0}, {K::Caption, "HPCDisp.HumSelBut", 0}, {K::Caption, "LWProf.TempBSelBut", 0}, {K::Caption, "O2LDisp.O2LSelBut", 0}, {K::Caption, "TempProfB.TempBSelBut", 0}, {K::Caption, "TempProf.TempSelBut", 0}, {K::Caption, "WVLDisp.WVLSelBut", 0}};
constexpr Target t153[] = {{K::Caption, "BLBDisplay.WVLLoadBut", 0}, {K::Caption, "BRTDisp.WVLLoadBut", 0}, {K::Caption, "HPCDisp.HumLoadBut", 0}, {K::Caption, "LWProf.TempBLoadBut", 0}, {K::Caption, "O2LDisp.O2LLoadBut", 0}, {K::Caption, "TempProfB.TempBLoadBut", 0}, {K::Caption, "TempProf.TempLoadBut", 0}, {K::Caption, "WVLDisp.WVLLoadBut", 0}};
constexpr Target t154[] = {{K::Caption, "BRTDisp.WVLFilter", 0}, {K::Caption, "HPCDisp.HumFilter", 0}, {K::Caption, "LWProf.TempBFilter", 0}, {K::Caption, "O2LDisp.O2LFilter", 0}, {K::Caption, "TempProfB.TempBFilter", 0}, {K::Caption, "TempProf.TempFilter", 0}, {K::Caption, "WVLDisp.WVLFilter", 0}, {K::Caption, "BTDisp.BTFilter", 0}};
constexpr Target t155[] = {{K::Caption, "BRTDisp.Button2", 0}, {K::Caption, "HPCDisp.Button2", 0}, {K::Caption, "LWProf.Button2", 0}, {K::Caption, "O2LDisp.Button2", 0}, {K::Caption, "TempProfB.Button2", 0}, {K::Caption, "TempProf.Button2", 0}, {K::Caption, "WVLDisp.Button2", 0}};
constexpr Target t156[] = {{K::Caption, "BRTSingle2.RescaleBut", 0}, {K::Caption, "WVLSingle2.RescaleBut", 0}, {K::Caption, "O2LSingle2.RescaleBut", 0}, {K::Text, nullptr, 791}};
constexpr Target t157[] = {{K::Caption, "DispCBH.IRTLoadBut", 0}};
constexpr Target t158[] = {{K::Caption, "IRT3D.Reverse", 0}, {K::Caption, "IWV3D.Reverse", 0}, {K::Caption, "LWP3D.Reverse", 0}};
constexpr Target t159[] = {{K::Caption, "IRT3D.Button7", 0}, {K::Caption, "IWV3D.Button7", 0}, {K::Caption, "LWP3D.Button7", 0}};
constexpr Target t160[] = {{K::Caption, "IRT3D.Button1", 0}};
constexpr Target t161[] = {{K::Caption, "IWV3D.Button1", 0}};
constexpr Target t162[] = {{K::Caption, "LWP3D.Button1", 0}};
constexpr Target t163[] = {{K::Caption, "HKDDisp.HKDLoadBut", 0}};
// The six HKDDisp captions that begin with "Display" (t164 to t169) put the & before a different
// letter each: D, S, L, I, P and A. A new "Display" button in that window needs a letter not yet
// taken, or two buttons would share an access key.
constexpr Target t164[] = {{K::Caption, "HKDDisp.DispTemps", 0}};
constexpr Target t165[] = {{K::Caption, "HKDDisp.DispStat", 0}};
constexpr Target t166[] = {{K::Caption, "HKDDisp.DispGPS", 0}};
constexpr Target t167[] = {{K::Caption, "HKDDisp.DispStab", 0}};
constexpr Target t168[] = {{K::Caption, "HKDDisp.DispQual", 0}};
constexpr Target t169[] = {{K::Caption, "HKDDisp.DispFlash", 0}};
constexpr Target t170[] = {{K::Caption, "HPCDisp.Button1", 0}, {K::Caption, "TempProfB.Button1", 0}, {K::Caption, "TempProf.Button1", 0}, {K::Text, nullptr, 811}};
constexpr Target t171[] = {{K::Text, nullptr, 49}};
// The captions on the three DispRadDataBut controls come from this row, "Hide RS Data". The
// matching "Display RS Data" in t171 has text number 49 and no control.
constexpr Target t172[] = {{K::Text, nullptr, 50}, {K::Caption, "HPCDisp.DispRadDataBut", 0}, {K::Caption, "TempProfB.DispRadDataBut", 0}, {K::Caption, "TempProf.DispRadDataBut", 0}};
// This list and t174 name the same eight windows in the same order, one with Cursor1 and one with
// Enter1. A window that gets the one button normally needs an entry in both lists.
constexpr Target t173[] = {{K::Caption, "HPCDisp.Cursor1", 0}, {K::Caption, "BRTDisp.Cursor1", 0}, {K::Caption, "BLBDisplay.Cursor1", 0}, {K::Caption, "LWProf.Cursor1", 0}, {K::Caption, "O2LDisp.Cursor1", 0}, {K::Caption, "TempProfB.Cursor1", 0}, {K::Caption, "TempProf.Cursor1", 0}, {K::Caption, "WVLDisp.Cursor1", 0}};
constexpr Target t174[] = {{K::Caption, "HPCDisp.Enter1", 0}, {K::Caption, "BRTDisp.Enter1", 0}, {K::Caption, "BLBDisplay.Enter1", 0}, {K::Caption, "LWProf.Enter1", 0}, {K::Caption, "O2LDisp.Enter1", 0}, {K::Caption, "TempProfB.Enter1", 0}, {K::Caption, "TempProf.Enter1", 0}, {K::Caption, "WVLDisp.Enter1", 0}};
constexpr Target t175[] = {{K::Caption, "TempProf.Button4", 0}};
constexpr Target t176[] = {{K::Caption, "IRTDisp.IRTLoadBut", 0}};
constexpr Target t177[] = {{K::Caption, "IRTDisp.Button1", 0}};
constexpr Target t178[] = {{K::Caption, "IWVDisp.IWVLoadBut", 0}};
constexpr Target t179[] = {{K::Caption, "LWPDisp.LWPLoadBut", 0}};
constexpr Target t180[] = {{K::Text, nullptr, 51}};
constexpr Target t181[] = {{K::Text, nullptr, 52}, {K::Caption, "LWPDisp.ZeroL", 0}};
// t32 names this control as well, under key {5, 0, 2, 0, 18}. Both rows have the same built-in
// text, "Delete LOG File", so a change of wording has to be made in both, and in both lines of a
// translation.
constexpr Target t182[] = {{K::Caption, "MatrixFile.DelLogBut", 0}};
constexpr Target t183[] = {{K::Caption, "SENSDisp.SENSLoadBut", 0}};
constexpr Target t184[] = {{K::Caption, "BTDisp.BTLoadBut", 0}};
// Caption targets are not limited to buttons: four of these members are labels, on TPCSingle1 and
// Form1, and they get the same "&Dewpoint" text as the button on TPBSingle1.
constexpr Target t185[] = {{K::Caption, "TPBSingle1.Button1", 0}, {K::Caption, "TPCSingle1.Label6", 0}, {K::Caption, "Form1.Label236", 0}, {K::Caption, "Form1.Label238", 0}, {K::Caption, "Form1.Label240", 0}, {K::Text, nullptr, 709}};
// Temp2LoadBut is a member of five windows with three different texts: the second IWV chart here,
// the second LWP chart in t187 and the second profile in t188. The window part of the name decides
// which text is right.
constexpr Target t186[] = {{K::Caption, "IWVDisp.Temp2LoadBut", 0}};
constexpr Target t187[] = {{K::Caption, "LWPDisp.Temp2LoadBut", 0}};
constexpr Target t188[] = {{K::Caption, "TempProf.Temp2LoadBut", 0}, {K::Caption, "TempProfB.Temp2LoadBut", 0}, {K::Caption, "HPCDisp.Temp2LoadBut", 0}, {K::Text, nullptr, 810}};

// The rows join key, built-in English text and target list. In each key the first number is 5, the
// second and fourth are 0, the third is the group (1 to 3) and the last counts within the group.
// Keys rise down the table; group 2 has none from 99 to 104. To insert a row and keep the array
// numbers equal to the row positions, the later arrays have to be renumbered, while a row at the
// end takes the next number. Existing keys should stay as they are, since translations are matched
// to them.
constexpr Entry kEntries[] = {
    {{5, 0, 1, 0, 1}, "&Change", t0},
    {{5, 0, 1, 0, 2}, "&Change Per.", t1},
    {{5, 0, 1, 0, 3}, "&Change All", t2},
    {{5, 0, 1, 0, 4}, "&Execute", t3},
    {{5, 0, 1, 0, 5}, "&Add", t4},
    {{5, 0, 1, 0, 6}, "&Del", t5},
    {{5, 0, 1, 0, 7}, "ON", t6},
    {{5, 0, 1, 0, 8}, "OFF", t7},
    {{5, 0, 1, 0, 9}, "&Redraw", t8},
    {{5, 0, 1, 0, 10}, "&Reset", t9},
    {{5, 0, 1, 0, 11}, "Rel. Humidity", t10},
    {{5, 0, 1, 0, 12}, "Abs. Humidity", t11},
    {{5, 0, 1, 0, 13}, "&Info", t12},
    {{5, 0, 1, 0, 14}, "Load Map", t13},
    {{5, 0, 1, 0, 15}, "Color Legend", t14},
    {{5, 0, 2, 0, 1}, "&Apply", t15},
    {{5, 0, 2, 0, 2}, "&Close", t16},
    {{5, 0, 2, 0, 3}, "&Start Calibration", t17},
    {{5, 0, 2, 0, 4}, "&Continue", t18},
    {{5, 0, 2, 0, 5}, "Ca&ncel Calibration", t19},
    {{5, 0, 2, 0, 6}, "&Add to Archive", t20},
    {{5, 0, 2, 0, 7}, "&Overwrite Entry", t21},
    {{5, 0, 2, 0, 8}, "&Delete From Archive", t22},
    {{5, 0, 2, 0, 9}, "&Start Scan", t23},
    {{5, 0, 2, 0, 10}, " S&tart Viewer", t24},
    {{5, 0, 2, 0, 11}, "&Halt Viewer", t25},
    {{5, 0, 2, 0, 12}, "&Continue Viewer", t26},
    {{5, 0, 2, 0, 13}, "T&erminate Viewer", t27},
    {{5, 0, 2, 0, 14}, "&Yes", t28},
    {{5, 0, 2, 0, 15}, "&No", t29},
    {{5, 0, 2, 0, 16}, "&OK", t30},
    {{5, 0, 2, 0, 17}, "Open LOG File", t31},
    {{5, 0, 2, 0, 18}, "Delete LOG File", t32},
    {{5, 0, 2, 0, 19}, "&Go Offline", t33},
    {{5, 0, 2, 0, 20}, "&Resume Immediately", t34},
    {{5, 0, 2, 0, 21}, "&Concatenate Daily Files", t35},
    {{5, 0, 2, 0, 22}, "&Generate Concatenated File", t36},
    {{5, 0, 2, 0, 23}, "&Terminate Concatenation", t37},
    {{5, 0, 2, 0, 24}, "Add Settings to CS.CFG", t38},
    {{5, 0, 2, 0, 25}, "&Start Archiving", t39},
    {{5, 0, 2, 0, 26}, "QL &Diagram List", t40},
    {{5, 0, 2, 0, 27}, "&Cancel", t41},
    {{5, 0, 2, 0, 28}, "&Default Settings", t42},
    {{5, 0, 2, 0, 29}, "Define &Zenith Thresh.", t43},
    {{5, 0, 2, 0, 30}, "Bilateral Tip Thresh.", t44},
    {{5, 0, 2, 0, 31}, "Define CHI^2 Thresh.", t45},
    {{5, 0, 2, 0, 32}, "Correlation Thresh.", t46},
    {{5, 0, 2, 0, 33}, "&Retrieval File Editor", t47},
    {{5, 0, 2, 0, 34}, "&Specify", t48},
    {{5, 0, 2, 0, 35}, "&Add", t49},
    {{5, 0, 2, 0, 36}, "&Overwrite", t50},
    {{5, 0, 2, 0, 37}, "&Insert", t51},
    {{5, 0, 2, 0, 38}, "&Delete", t52},
    {{5, 0, 2, 0, 39}, "D&efine Details", t53},
    {{5, 0, 2, 0, 40}, "Load Parameter F&ile (MDF)", t54},
    {{5, 0, 2, 0, 41}, "Store Para&meter File (MDF)", t55},
    {{5, 0, 2, 0, 42}, "Store MDF (ASCII Version)", t56},
    {{5, 0, 2, 0, 43}, "&Load Batch File", t57},
    {{5, 0, 2, 0, 44}, "&Save Batch File", t58},
    {{5, 0, 2, 0, 45}, "&Move", t59},
    {{5, 0, 2, 0, 46}, "&Go", t60},
    {{5, 0, 2, 0, 47}, "&Reference Position", t61},
    {{5, 0, 2, 0, 48}, "&Random Move", t62},
    {{5, 0, 2, 0, 49}, "&Stop", t63},
    {{5, 0, 2, 0, 50}, "Get Status", t64},
    {{5, 0, 2, 0, 51}, "Reset", t65},
    {{5, 0, 2, 0, 52}, "See Slave Data", t66},
    {{5, 0, 2, 0, 53}, "See Master Data", t67},
    {{5, 0, 2, 0, 54}, "&Zoom Out", t68},
    {{5, 0, 2, 0, 55}, "S&tart", t69},
    {{5, 0, 2, 0, 56}, "&Load", t70},
    {{5, 0, 2, 0, 57}, "S&ave", t71},
    {{5, 0, 2, 0, 58}, "&Measure T1", t72},
    {{5, 0, 2, 0, 59}, "M&easure T2", t73},
    {{5, 0, 2, 0, 60}, "Aquire P&1", t74},
    {{5, 0, 2, 0, 61}, "Aquire &P2", t75},
    {{5, 0, 2, 0, 62}, "A&quire H1", t76},
    {{5, 0, 2, 0, 63}, "Aqu&ire H2", t77},
    {{5, 0, 2, 0, 64}, "Aquire &IRR1", t78},
    {{5, 0, 2, 0, 65}, "Aquire &IRR2", t79},
    {{5, 0, 2, 0, 66}, "&Load Calib. File", t80},
    {{5, 0, 2, 0, 67}, "Store &Calib. File", t81},
    {{5, 0, 2, 0, 68}, "Reload Calib. File on Radiometer", t82},
    {{5, 0, 2, 0, 69}, "Load Parameters from Radiometer", t83},
    {{5, 0, 2, 0, 70}, "Send Parameters to Radiometer", t84},
    {{5, 0, 2, 0, 71}, "&Reset Radiometer PC", t85},
    {{5, 0, 2, 0, 72}, "Set Recovery Mode", t86},
    {{5, 0, 2, 0, 73}, "Clear Recovery Mode", t87},
    {{5, 0, 2, 0, 74}, "Read Recovery Mode", t88},
    {{5, 0, 2, 0, 75}, "Remove MDFs", t89},
    {{5, 0, 2, 0, 76}, "Enable File Logging", t90},
    {{5, 0, 2, 0, 77}, "Disable File Logging", t91},
    {{5, 0, 2, 0, 78}, "&Speed Toggle", t92},
    {{5, 0, 2, 0, 79}, "&Reload Configuration + Shifts", t93},
    {{5, 0, 2, 0, 80}, "&Store Config. on Radiometer", t94},
    {{5, 0, 2, 0, 81}, "&Store Shifts on Radiometer", t95},
    {{5, 0, 2, 0, 82}, "Set Radiometer Time / Date", t96},
    {{5, 0, 2, 0, 83}, "Get GPS Time / Date", t97},
    {{5, 0, 2, 0, 84}, "Get GPS Satellite Vectors", t98},
    {{5, 0, 2, 0, 85}, "&Load Retrieval File", t99},
    {{5, 0, 2, 0, 86}, "&Generate Template", t100},
    {{5, 0, 2, 0, 87}, "&Save Retrieval File", t101},
    {{5, 0, 2, 0, 88}, "Load Data &Matrix", t102},
    {{5, 0, 2, 0, 89}, "&Print Text Window", t103},
    {{5, 0, 2, 0, 90}, "&Load Shift File", t104},
    {{5, 0, 2, 0, 91}, "&Store Shift File", t105},
    {{5, 0, 2, 0, 92}, "&Gain", t106},
    {{5, 0, 2, 0, 93}, "&Tsys", t107},
    {{5, 0, 2, 0, 94}, "T&noise", t108},
    {{5, 0, 2, 0, 95}, "&Sync. Diagrams", t109},
    {{5, 0, 2, 0, 96}, "&Reload CAL.LOG", t110},
    {{5, 0, 2, 0, 97}, "Home", t111},
    {{5, 0, 2, 0, 98}, "Radio Soundings", t112},
    {{5, 0, 2, 0, 105}, "C&onvert", t113},
    {{5, 0, 2, 0, 106}, "&Load MDF/MBF File", t114},
    {{5, 0, 2, 0, 107}, "", {}},
    {{5, 0, 2, 0, 108}, "&Scan COM Ports", t116},
    {{5, 0, 2, 0, 109}, "&Connect", t117},
    {{5, 0, 2, 0, 110}, "&Purge Meas. Files", t118},
    {{5, 0, 2, 0, 111}, "Generate Transform of Single LV1 File", t119},
    {{5, 0, 2, 0, 112}, "Generate Transform from All Selected LV1 Files", t120},
    {{5, 0, 2, 0, 113}, "Start Transform Process", t121},
    {{5, 0, 2, 0, 114}, "Term. Transform Process", t122},
    {{5, 0, 2, 0, 115}, "Terminate ASCII Conversion", t123},
    {{5, 0, 2, 0, 116}, "Terminate netCDF Conversion", t124},
    {{5, 0, 2, 0, 117}, "Terminate BUFR Conversion", t125},
    {{5, 0, 2, 0, 118}, "Terminate WVL/OLC Conversion", t126},
    {{5, 0, 2, 0, 119}, "Terminate Archiving", t127},
    {{5, 0, 2, 0, 120}, "", {}},
    {{5, 0, 2, 0, 121}, "&Set", t129},
    {{5, 0, 2, 0, 122}, "Generate LWP File", t130},
    {{5, 0, 2, 0, 123}, "Generate IWV File", t131},
    {{5, 0, 2, 0, 124}, "Generate ATN File", t132},
    {{5, 0, 2, 0, 125}, "Generate Humidity Profile", t133},
    {{5, 0, 2, 0, 126}, "Generate Temperature Profile", t134},
    {{5, 0, 2, 0, 127}, "Generate LW Profile", t135},
    {{5, 0, 3, 0, 1}, "&Save Filtered File", t136},
    {{5, 0, 3, 0, 2}, "&Load History File", t137},
    {{5, 0, 3, 0, 3}, "&Delete Last Entries", t138},
    {{5, 0, 3, 0, 4}, "Show Current Calibration", t139},
    {{5, 0, 3, 0, 5}, "Parameter Time Series", t140},
    {{5, 0, 3, 0, 6}, "&Generate", t141},
    {{5, 0, 3, 0, 7}, "&Load RS File", t142},
    {{5, 0, 3, 0, 8}, "&Add to Database", t143},
    {{5, 0, 3, 0, 9}, "&Del. from Database", t144},
    {{5, 0, 3, 0, 10}, "&Load IWV File", t145},
    {{5, 0, 3, 0, 11}, "&Load IRT File", t146},
    {{5, 0, 3, 0, 12}, "&Load LWP File", t147},
    {{5, 0, 3, 0, 13}, "Blank Angle", t148},
    {{5, 0, 3, 0, 14}, "Show Angle", t149},
    {{5, 0, 3, 0, 15}, "&Time Series", t150},
    {{5, 0, 3, 0, 16}, "&Load Attenuation Chart", t151},
    {{5, 0, 3, 0, 17}, "&Select Profile", t152},
    {{5, 0, 3, 0, 18}, "&Load Profile Chart", t153},
    {{5, 0, 3, 0, 19}, "&Filter", t154},
    {{5, 0, 3, 0, 20}, "&Redr.", t155},
    {{5, 0, 3, 0, 21}, "&Rescale", t156},
    {{5, 0, 3, 0, 22}, "&Load CBH Chart", t157},
    {{5, 0, 3, 0, 23}, "&Reverse", t158},
    {{5, 0, 3, 0, 24}, "Clear Obstacles", t159},
    {{5, 0, 3, 0, 25}, "&Load IRT File", t160},
    {{5, 0, 3, 0, 26}, "&Load TB / IWV File", t161},
    {{5, 0, 3, 0, 27}, "&Load TB / LWP File", t162},
    {{5, 0, 3, 0, 28}, "&Load HKD File", t163},
    {{5, 0, 3, 0, 29}, "&Display Temperatures", t164},
    {{5, 0, 3, 0, 30}, "Di&splay Status Flags", t165},
    {{5, 0, 3, 0, 31}, "Disp&lay GPS Position", t166},
    {{5, 0, 3, 0, 32}, "D&isplay Rec. Stability", t167},
    {{5, 0, 3, 0, 33}, "Dis&play Quality Flags", t168},
    {{5, 0, 3, 0, 34}, "Displ&ay Flash Memory", t169},
    {{5, 0, 3, 0, 35}, "&Import RS Data", t170},
    {{5, 0, 3, 0, 36}, "Display RS Data", t171},
    {{5, 0, 3, 0, 37}, "Hide RS Data", t172},
    {{5, 0, 3, 0, 38}, "Select by Cursor", t173},
    {{5, 0, 3, 0, 39}, "Enter &Date/Time", t174},
    {{5, 0, 3, 0, 40}, "&Generate Composite Temperature Profile Chart", t175},
    {{5, 0, 3, 0, 41}, "&Load IRT Chart", t176},
    {{5, 0, 3, 0, 42}, "&Create CBH (Cloud Base Height) File", t177},
    {{5, 0, 3, 0, 43}, "&Load IWV Chart", t178},
    {{5, 0, 3, 0, 44}, "&Load LWP Chart", t179},
    {{5, 0, 3, 0, 45}, "Zero Line ON", t180},
    {{5, 0, 3, 0, 46}, "Zero Line OFF", t181},
    {{5, 0, 3, 0, 47}, "Delete LOG File", t182},
    {{5, 0, 3, 0, 48}, "&Load Sensor Chart", t183},
    {{5, 0, 3, 0, 49}, "&Load Index Chart", t184},
    {{5, 0, 3, 0, 50}, "&Dewpoint", t185},
    {{5, 0, 3, 0, 51}, "&Load 2nd IWV Chart", t186},
    {{5, 0, 3, 0, 52}, "&Load 2nd LWP Chart", t187},
    {{5, 0, 3, 0, 53}, "&Load 2nd Profile", t188},
};

}  // namespace

// The span is a view and copies nothing. It stays valid because kEntries has static storage, and
// it takes its length from the array, so a new row needs no count to be updated. A const at
// namespace scope is private to its source file unless an earlier declaration makes it extern, so
// the include at the top matters for the name to be visible elsewhere. The arrays themselves stay
// hidden in the unnamed namespace, which lets other sections reuse names such as t0.
const std::span<const Entry> Section_5_Entries{kEntries};

}  // namespace language
