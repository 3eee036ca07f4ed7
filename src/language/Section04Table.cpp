// The table of section 4 of a translation file: check box and radio button captions. One row per key, naming
// the targets that the line's text goes to, in order. A window's new control joins by a row here and a member
// of that name (language/WindowTargets.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
// A Target holds a kind, a name and a number. A Caption names its control as "Window.Member" and
// keeps the number at 0; a Text has a null name and carries a number instead, so code that reads
// the name must look at the kind first. The names are plain strings that the compiler does not
// check: after a control is renamed this table still builds, and its string has to be changed by
// hand.
constexpr Target t0[] = {{K::Caption, "Form1.SKDnotAtDaytime", 0}, {K::Caption, "Form1.SetSKDNotAtDaytime", 0}};
// A single target still gets an array of its own, so all rows keep one shape and a second control
// can join later without a change to the row in kEntries.
constexpr Target t1[] = {{K::Caption, "Form1.ND", 0}};
// The text for this key is just "N", while other norm controls get "Normalize" through t4 or
// "Norm." through t11. The three lengths are separate keys, so moving a control from one of these
// arrays to another changes how wide its caption becomes.
constexpr Target t2[] = {{K::Caption, "Form1.IWV24Norm", 0}, {K::Caption, "Form1.LWP24Norm", 0}};
// The caption is the single letter "A". The longer "Auto" for colour scales is a different key,
// served by t10, so a long translation there does not reach these three controls.
constexpr Target t3[] = {{K::Caption, "Form1.HAutoColSca", 0}, {K::Caption, "Form1.TAutoColSca", 0}, {K::Caption, "Form1.LAutoColSca", 0}};
// One line can feed both kinds of target. The text of key 4,0,1,0,5, "Normalize", goes to six
// captions in three windows and then to the text numbered 801, so a translation has to suit all
// seven places.
constexpr Target t4[] = {{K::Caption, "Form1.TSIWVNorm", 0}, {K::Caption, "Form1.TSLWPNorm", 0}, {K::Caption, "Form1.NormIWV_2D", 0}, {K::Caption, "Form1.NormLWP_2D", 0}, {K::Caption, "DispHovIWV.IWVNorm", 0}, {K::Caption, "DispHovLWP.LWPNorm", 0}, {K::Text, nullptr, 801}};
// The button numbers in TPCSingle1 do not follow the key order: Skew-T (t5) belongs to Button2 and
// Tephigram (t6) to Button1, while Emagram and Stüve take Button3 and Button4. Sorting these names
// by number would swap the first two captions.
constexpr Target t5[] = {{K::Caption, "Form1.DTSkewT", 0}, {K::Caption, "TPCSingle1.Button2", 0}};
constexpr Target t6[] = {{K::Caption, "Form1.DTTephi", 0}, {K::Caption, "TPCSingle1.Button1", 0}};
constexpr Target t7[] = {{K::Caption, "Form1.DTEma", 0}, {K::Caption, "TPCSingle1.Button3", 0}};
constexpr Target t8[] = {{K::Caption, "Form1.DTStueve", 0}, {K::Caption, "TPCSingle1.Button4", 0}};
// A bare "Enable" shared by six controls in three windows. Form1.ObstEnable belongs here, but the
// ObstEnable members of the 3D windows take the longer "Enable Obstacle Mode" from t182, so the
// member name alone does not tell which key applies.
constexpr Target t9[] = {{K::Caption, "Form1.ObstEnable", 0}, {K::Caption, "DefDatDir.ArchiveEna", 0}, {K::Caption, "DefDatDir.AutoConcatEnaCB", 0}, {K::Caption, "DefDatDir.QuickEna", 0}, {K::Caption, "MeasDef.SKDAvEnable", 0}, {K::Caption, "MeasDef.Scan3D", 0}};
// Nine targets in three runs of three, each in the order IWV, LWP, IRT: the _2D controls of Form1,
// its _Hv controls, then the same member name in three DispHov windows. The 3D windows have their
// own "Auto" key in t176, so a changed wording has to be made under both keys to stay alike.
constexpr Target t10[] = {{K::Caption, "Form1.AutoColorScaleIWV_2D", 0}, {K::Caption, "Form1.AutoColorScaleLWP_2D", 0}, {K::Caption, "Form1.AutoColorScaleIRT_2D", 0}, {K::Caption, "Form1.AutoColorScaleIWV_Hv", 0}, {K::Caption, "Form1.AutoColorScaleLWP_Hv", 0}, {K::Caption, "Form1.AutoColorScaleIRT_Hv", 0}, {K::Caption, "DispHovIWV.HvAutoColorScale", 0}, {K::Caption, "DispHovLWP.HvAutoColorScale", 0}, {K::Caption, "DispHovIRT.HvAutoColorScale", 0}};
// The text numbered 806 gets the short form "Norm.", whereas 801 in t4 gets "Normalize". The
// number is all that tells two Text targets apart, since both have a null name.
constexpr Target t11[] = {{K::Caption, "Form1.HvIWVNorm", 0}, {K::Caption, "Form1.HvLWPNorm", 0}, {K::Text, nullptr, 806}};
constexpr Target t12[] = {{K::Caption, "EditCFG.ScanForCOM", 0}};
// DefComPorts has a member of the same name, but it is captioned just "Activate" through t45. The
// window prefix is what keeps the two apart.
constexpr Target t13[] = {{K::Caption, "EditCFG.ActivateAzimuth", 0}};
constexpr Target t14[] = {{K::Caption, "YAxis.AutoScaling", 0}};
// Group 2 of the keys starts here, with its last number back at 1. Up to key 143 the array number
// is that last number plus 14: 4,0,2,0,1 uses t15 and 4,0,2,0,45 uses t59.
constexpr Target t15[] = {{K::Caption, "DefDatDir.AutoStoreCB", 0}};
constexpr Target t16[] = {{K::Caption, "DefDatDir.ASCIIGenCB", 0}};
constexpr Target t17[] = {{K::Caption, "DefDatDir.NetCDFCB", 0}};
constexpr Target t18[] = {{K::Caption, "DefDatDir.BUFRCB", 0}};
constexpr Target t19[] = {{K::Caption, "DefDatDir.SupBinCB", 0}};
constexpr Target t20[] = {{K::Caption, "DefDatDir.ArchiveDelayND", 0}};
constexpr Target t21[] = {{K::Caption, "DefDatDir.ArchiveDelayMN", 0}};
constexpr Target t22[] = {{K::Caption, "DefDatDir.ArchiveDelay2d", 0}};
constexpr Target t23[] = {{K::Caption, "DefDatDir.ArchiveMonth", 0}};
constexpr Target t24[] = {{K::Caption, "DefDatDir.ArchiveDay", 0}};
// This window has the short "Del. Hours Files". The control for the same choice in ConcatFil has
// the full "Delete hourly files" under its own key (t158), so the two wordings are translated
// separately.
constexpr Target t25[] = {{K::Caption, "DefDatDir.ConcatDelHCB", 0}};
constexpr Target t26[] = {{K::Caption, "DefDatDir.QLBitmap", 0}};
constexpr Target t27[] = {{K::Caption, "DefDatDir.QLJPG", 0}};
constexpr Target t28[] = {{K::Caption, "DefDatDir.QLNewFn", 0}};
constexpr Target t29[] = {{K::Caption, "DefDatDir.QLOverw", 0}};
// From here to t41 most arrays pair a MeasDef control with its counterpart in TransTBtoAD, so both
// windows show the same product under the same words. Putting a caption right in one of them means
// changing the shared line, which alters the other as well.
constexpr Target t30[] = {{K::Caption, "MeasDef.LWPCB", 0}, {K::Caption, "TransTBtoAD.LWPRB", 0}};
constexpr Target t31[] = {{K::Caption, "MeasDef.IWVCB", 0}, {K::Caption, "TransTBtoAD.IWVRB", 0}};
// The caption is "Attenuation" although the member is called WetDryRB. Find the row by its key or
// array, not by guessing the text from the member name.
constexpr Target t32[] = {{K::Caption, "TransTBtoAD.WetDryRB", 0}};
constexpr Target t33[] = {{K::Caption, "MeasDef.HumCB", 0}, {K::Caption, "TransTBtoAD.HumProfRB", 0}};
constexpr Target t34[] = {{K::Caption, "MeasDef.TPTCB", 0}, {K::Caption, "TransTBtoAD.TempProfTRB", 0}};
constexpr Target t35[] = {{K::Caption, "MeasDef.TPBCB", 0}, {K::Caption, "TransTBtoAD.TempProfBRB", 0}};
// Unlike the humidity and temperature profiles in t33 to t35, the liquid water profile has a
// control in TransTBtoAD only, so there is no MeasDef partner in this list.
constexpr Target t36[] = {{K::Caption, "TransTBtoAD.LWProfRB", 0}};
constexpr Target t37[] = {{K::Caption, "TransTBtoAD.AutoTransInclSubDirs", 0}};
// Both windows use the same member name here and in t39 to t41. Without the prefix before the dot
// the two targets would be identical strings.
constexpr Target t38[] = {{K::Caption, "MeasDef.FlagQuality", 0}, {K::Caption, "TransTBtoAD.FlagQuality", 0}};
constexpr Target t39[] = {{K::Caption, "MeasDef.RemMedLowQual", 0}, {K::Caption, "TransTBtoAD.RemMedLowQual", 0}};
constexpr Target t40[] = {{K::Caption, "MeasDef.RemLowQual", 0}, {K::Caption, "TransTBtoAD.RemLowQual", 0}};
constexpr Target t41[] = {{K::Caption, "MeasDef.RemInterference", 0}, {K::Caption, "TransTBtoAD.RemInterference", 0}};
constexpr Target t42[] = {{K::Caption, "TransTBtoAD.CoupleDirs", 0}};
// Two SelFileList controls differ only by the ending PlusSub: this one converts a directory
// without its subdirectories, the one in t44 includes them. Swapping the names would give each
// control the opposite promise.
constexpr Target t43[] = {{K::Caption, "SelFileList.cbConvDir", 0}};
constexpr Target t44[] = {{K::Caption, "SelFileList.cbConvDirPlusSub", 0}};
// Two captions and the text numbered 802 share the one word "Activate". What is being activated is
// not in the text, so a translation must also work without an object.
constexpr Target t45[] = {{K::Caption, "DefComPorts.ActivateAzimuth", 0}, {K::Caption, "DefComPorts.ConnSlave", 0}, {K::Text, nullptr, 802}};
constexpr Target t46[] = {{K::Caption, "EditCFG.AutoConn", 0}, {K::Caption, "DefComPorts.AutoConn", 0}};
constexpr Target t47[] = {{K::Caption, "DefComPorts.DualTry", 0}};
constexpr Target t48[] = {{K::Caption, "DefComPorts.SyncToRad", 0}};
// Two controls in each of two windows, the plain member and its _S twin. t50 and t51 repeat this
// pattern, so a control added to one window's set would need its name in the matching array of the
// three.
constexpr Target t49[] = {{K::Caption, "EditCFG.AutoDetect", 0}, {K::Caption, "EditCFG.AutoDetect_S", 0}, {K::Caption, "DefComPorts.AutoDetect", 0}, {K::Caption, "DefComPorts.AutoDetect_S", 0}};
// The members speak of wires, the captions of lines: Enforce6Wire shows "6 Line Cable" and
// Enforce2Wire in t51 shows "2 Line Cable".
constexpr Target t50[] = {{K::Caption, "EditCFG.Enforce6Wire", 0}, {K::Caption, "EditCFG.Enforce6Wire_S", 0}, {K::Caption, "DefComPorts.Enforce6Wire", 0}, {K::Caption, "DefComPorts.Enforce6Wire_S", 0}};
constexpr Target t51[] = {{K::Caption, "EditCFG.Enforce2Wire", 0}, {K::Caption, "EditCFG.Enforce2Wire_S", 0}, {K::Caption, "DefComPorts.Enforce2Wire", 0}, {K::Caption, "DefComPorts.Enforce2Wire_S", 0}};
// The arrays follow the keys, not the button numbers: RadioButton2 is the system files choice (key
// 38), RadioButton1 the data files (39) and RadioButton3 the root directory (40). With names that
// say nothing about the choice, a swap here would be hard to notice.
constexpr Target t52[] = {{K::Caption, "TransData.RadioButton2", 0}};
constexpr Target t53[] = {{K::Caption, "TransData.RadioButton1", 0}};
constexpr Target t54[] = {{K::Caption, "TransData.RadioButton3", 0}};
constexpr Target t55[] = {{K::Caption, "MeasDef.MainQuad", 0}, {K::Caption, "AbsCal.FirstQuad", 0}};
constexpr Target t56[] = {{K::Caption, "MeasDef.Quad2", 0}, {K::Caption, "AbsCal.SecondQuad", 0}};
// Receiver 1 gathers controls whose names have little in common: F1 and HumProf members in
// MeasDef, Rec1 members in AbsCal. The matching F2, TempProf and Rec2 members stand under Receiver
// 2 in t58, in the same order, so the two arrays can be compared item by item.
constexpr Target t57[] = {{K::Caption, "MeasDef.F1MasterCb", 0}, {K::Caption, "MeasDef.F1SlaveCb", 0}, {K::Caption, "MeasDef.HumProfCB_M", 0}, {K::Caption, "MeasDef.HumProfCB_S", 0}, {K::Caption, "AbsCal.SLACRec1CB", 0}, {K::Caption, "AbsCal.MAACRec1CB", 0}};
constexpr Target t58[] = {{K::Caption, "MeasDef.F2MasterCb", 0}, {K::Caption, "MeasDef.F2SlaveCb", 0}, {K::Caption, "MeasDef.TempProfCB_M", 0}, {K::Caption, "MeasDef.TempProfCB_S", 0}, {K::Caption, "AbsCal.SLACRec2CB", 0}, {K::Caption, "AbsCal.MAACRec2CB", 0}};
// "Automatic" describes a temperature, a pressure and a window size at once. In languages where an
// adjective takes its ending from the noun, one wording has to fit all three; a control that needs
// a different form needs a key of its own.
constexpr Target t59[] = {{K::Caption, "AbsCal.AutoTemp", 0}, {K::Caption, "AbsCal.AutoPress", 0}, {K::Caption, "AppSize.AppSizeAuto", 0}};
constexpr Target t60[] = {{K::Caption, "AbsCal.ManualPress", 0}};
constexpr Target t61[] = {{K::Caption, "MeasDef.SkyDipEnaMA", 0}};
constexpr Target t62[] = {{K::Caption, "MeasDef.SKDRainContr", 0}};
constexpr Target t63[] = {{K::Caption, "MeasDef.PeriodAbsRB", 0}};
constexpr Target t64[] = {{K::Caption, "MeasDef.PeriodRelRB", 0}, {K::Caption, "SatTrekDetails.Tracking1st", 0}};
constexpr Target t65[] = {{K::Caption, "MeasDef.FirstCalCB", 0}, {K::Caption, "SatTrekDetails.Tracking00", 0}};
constexpr Target t66[] = {{K::Caption, "MeasDef.NoDayCal", 0}};
constexpr Target t67[] = {{K::Caption, "MeasDef.RecordCHICB", 0}};
// The member is named for the zenith, but its caption is "Record 2nd Tip (Bilateral)". The zenith
// wording belongs to MAEnableZenithCB in t73.
constexpr Target t68[] = {{K::Caption, "MeasDef.RecordZenithCB", 0}};
constexpr Target t69[] = {{K::Caption, "MeasDef.RecordCorrCB", 0}};
constexpr Target t70[] = {{K::Caption, "MeasDef.FailedCalibCB", 0}};
constexpr Target t71[] = {{K::Caption, "MeasDef.AppendHistRB", 0}};
constexpr Target t72[] = {{K::Caption, "MeasDef.ReplaceHistRB", 0}};
constexpr Target t73[] = {{K::Caption, "MeasDef.MAEnableZenithCB", 0}};
constexpr Target t74[] = {{K::Caption, "MeasDef.BilateralCB", 0}};
constexpr Target t75[] = {{K::Caption, "MeasDef.MAEnableCHICB", 0}};
constexpr Target t76[] = {{K::Caption, "MeasDef.MAEnableCorrCB", 0}};
constexpr Target t77[] = {{K::Caption, "MeasDef.EnableRelCal", 0}};
// The RelCal and NoiseCal controls share their wording for the measurement start, the 00:00:00
// reference and the log file (t78 to t80). Only the enabling captions differ, so those have
// separate keys in t77 and t81.
constexpr Target t78[] = {{K::Caption, "MeasDef.RelCalTrigStart", 0}, {K::Caption, "MeasDef.NoiseCalTrigStart", 0}};
constexpr Target t79[] = {{K::Caption, "MeasDef.RelCalTrig0", 0}, {K::Caption, "MeasDef.NoiseCalTrig0", 0}};
constexpr Target t80[] = {{K::Caption, "MeasDef.RelCalLog", 0}, {K::Caption, "MeasDef.NoiseCalLog", 0}};
constexpr Target t81[] = {{K::Caption, "MeasDef.EnableNoiseCal", 0}};
constexpr Target t82[] = {{K::Caption, "MeasDef.DetVoltCB", 0}};
constexpr Target t83[] = {{K::Caption, "MeasDef.BRTCB", 0}};
constexpr Target t84[] = {{K::Caption, "MeasDef.BLBCB", 0}};
// The caption here is "Infrared Radiometer Data". EditRetrievalFile has an IRRCB too, captioned
// "Infrared Radiometer" through t163, so a search for the member name alone finds two different
// texts.
constexpr Target t85[] = {{K::Caption, "MeasDef.IRRCB", 0}};
constexpr Target t86[] = {{K::Caption, "MeasDef.SPCCB", 0}};
constexpr Target t87[] = {{K::Caption, "MeasDef.AttenCB", 0}};
constexpr Target t88[] = {{K::Caption, "MeasDef.ViaTmr", 0}};
constexpr Target t89[] = {{K::Caption, "MeasDef.TmrCB", 0}};
constexpr Target t90[] = {{K::Caption, "MeasDef.MeteoCB", 0}};
constexpr Target t91[] = {{K::Caption, "MeasDef.HKDCB", 0}};
constexpr Target t92[] = {{K::Caption, "MeasDef.AverageBilat", 0}};
constexpr Target t93[] = {{K::Caption, "MeasDef.TwoScanBilat", 0}};
constexpr Target t94[] = {{K::Caption, "MeasDef.ConstAngRB", 0}};
constexpr Target t95[] = {{K::Caption, "MeasDef.GeneralScanRB", 0}};
constexpr Target t96[] = {{K::Caption, "MeasDef.SatTrackRB", 0}};
constexpr Target t97[] = {{K::Caption, "MeasDef.AstroTrackRB", 0}};
// This one reads "Enable IRR Elevation Coupling"; the Diag pair in t135 has the shorter "Enable
// IRR Coupling" under another key.
constexpr Target t98[] = {{K::Caption, "MeasDef.EnaIRRCoupling", 0}};
constexpr Target t99[] = {{K::Caption, "MeasDef.NoiseSourceEnable", 0}};
constexpr Target t100[] = {{K::Caption, "MeasDef.Multi90", 0}};
constexpr Target t101[] = {{K::Caption, "MeasDef.RepTrig", 0}, {K::Caption, "MeasDef.StartTimeTriggerRB", 0}};
constexpr Target t102[] = {{K::Caption, "MeasDef.StartByElev", 0}};
constexpr Target t103[] = {{K::Caption, "MeasDef.StopByElev", 0}};
constexpr Target t104[] = {{K::Caption, "MeasDef.OnOffSwitching", 0}};
constexpr Target t105[] = {{K::Caption, "MeasDef.TermLimit", 0}};
constexpr Target t106[] = {{K::Caption, "MeasDef.TermUnlimit", 0}};
constexpr Target t107[] = {{K::Caption, "MeasDef.StopTimeDate", 0}};
constexpr Target t108[] = {{K::Caption, "MeasDef.StopDur", 0}};
// In t109 to t111 the member ending in Term comes first and the plain one second. Both get the
// same text, so the caption does not show which of the two settings a control belongs to.
constexpr Target t109[] = {{K::Caption, "MeasDef.IgnoreDateTerm", 0}, {K::Caption, "MeasDef.IgnoreDate", 0}};
constexpr Target t110[] = {{K::Caption, "MeasDef.IgnoreHourTerm", 0}, {K::Caption, "MeasDef.IgnoreHour", 0}};
constexpr Target t111[] = {{K::Caption, "MeasDef.RasterCBTerm", 0}, {K::Caption, "MeasDef.RasterCB", 0}};
constexpr Target t112[] = {{K::Caption, "MeasDef.StartTimeImmRB", 0}};
constexpr Target t113[] = {{K::Caption, "MeasDef.UTCRB", 0}};
constexpr Target t114[] = {{K::Caption, "MeasDef.LocalTimeRB", 0}};
// The text, "Always turned on ", does not mention the blower, so it makes sense only beside
// whatever else the window shows. A translator who sees just the line needs this name to know what
// is meant.
constexpr Target t115[] = {{K::Caption, "MeasDef.BlowerAlways", 0}};
constexpr Target t116[] = {{K::Caption, "MeasDef.SmoothTS", 0}};
constexpr Target t117[] = {{K::Caption, "MeasDef.SmoothHS", 0}};
constexpr Target t118[] = {{K::Caption, "MeasDef.FileBackup", 0}};
constexpr Target t119[] = {{K::Caption, "MeasDef.RunNoHost", 0}};
constexpr Target t120[] = {{K::Caption, "MeasDef.EnaQualCheck", 0}};
constexpr Target t121[] = {{K::Caption, "MeasDef.AvoidSun", 0}};
constexpr Target t122[] = {{K::Caption, "HKDetails.GPSPosition", 0}};
constexpr Target t123[] = {{K::Caption, "HKDetails.HKSystemTemp", 0}};
constexpr Target t124[] = {{K::Caption, "HKDetails.RecStability", 0}};
constexpr Target t125[] = {{K::Caption, "HKDetails.FlashCap", 0}};
constexpr Target t126[] = {{K::Caption, "HKDetails.ProductQual", 0}};
constexpr Target t127[] = {{K::Caption, "HKDetails.StatusFlags", 0}};
constexpr Target t128[] = {{K::Caption, "SendMDB.AutoGo", 0}};
constexpr Target t129[] = {{K::Caption, "SendMDB.AutoSend", 0}};
// The endings in the Diag window are not regular. Here the names end in _M, _S, nothing and _S,
// while t131 has DirCcw without an ending and t133 pairs Azi180 with Azi180_M. Copy each name as
// it stands in the window; one built by analogy may match no member.
constexpr Target t130[] = {{K::Caption, "Diag.DirCW_M", 0}, {K::Caption, "Diag.DirCW_S", 0}, {K::Caption, "Diag.CWRB", 0}, {K::Caption, "Diag.CWRB_S", 0}};
constexpr Target t131[] = {{K::Caption, "Diag.DirCcw_M", 0}, {K::Caption, "Diag.DirCcw", 0}, {K::Caption, "Diag.CCWRB", 0}, {K::Caption, "Diag.CCWRB_S", 0}};
constexpr Target t132[] = {{K::Caption, "Diag.Azi0_M", 0}, {K::Caption, "Diag.Azi0_S", 0}};
constexpr Target t133[] = {{K::Caption, "Diag.Azi180", 0}, {K::Caption, "Diag.Azi180_M", 0}};
constexpr Target t134[] = {{K::Caption, "Diag.ResPos", 0}};
constexpr Target t135[] = {{K::Caption, "Diag.IRCouplingEna_M", 0}, {K::Caption, "Diag.IRCouplingEna_S", 0}};
constexpr Target t136[] = {{K::Caption, "Diag.PosReach", 0}, {K::Caption, "Diag.PosReach_S", 0}};
constexpr Target t137[] = {{K::Caption, "Diag.PosRef", 0}, {K::Caption, "Diag.PosRef_S", 0}};
constexpr Target t138[] = {{K::Caption, "Diag.Operating", 0}, {K::Caption, "Diag.Operating_S", 0}};
constexpr Target t139[] = {{K::Caption, "Diag.Driver", 0}, {K::Caption, "Diag.Driver_S", 0}};
constexpr Target t140[] = {{K::Caption, "Diag.NegLimSW", 0}, {K::Caption, "Diag.NegLimSW_S", 0}};
constexpr Target t141[] = {{K::Caption, "Diag.PosLimSW", 0}, {K::Caption, "Diag.PosLimSW_S", 0}};
constexpr Target t142[] = {{K::Caption, "Diag.IgnoreAzi", 0}, {K::Caption, "Diag.IgnoreAzi_S", 0}};
// Each of t143 to t146 closes with a Text target after its two captions, numbered 763 to 766 in
// step with the arrays. The run goes on with 767 to 769 in t185 to t187.
constexpr Target t143[] = {{K::Caption, "Diag.MADiagNDRec1", 0}, {K::Caption, "Diag.SLDiagNDRec1", 0}, {K::Text, nullptr, 763}};
constexpr Target t144[] = {{K::Caption, "Diag.MADiagNDRec2", 0}, {K::Caption, "Diag.SLDiagNDRec2", 0}, {K::Text, nullptr, 764}};
// The text names the receiver, "Noise Switching (Rec.1)", and t146 does the same for the second.
// The plain "Noise Switching" is a separate key that feeds only the text numbered 769 (t187).
constexpr Target t145[] = {{K::Caption, "Diag.Dicke1", 0}, {K::Caption, "Diag.Dicke1_S", 0}, {K::Text, nullptr, 765}};
constexpr Target t146[] = {{K::Caption, "Diag.Dicke2", 0}, {K::Caption, "Diag.Dicke2_S", 0}, {K::Text, nullptr, 766}};
// Eighteen controls share "Change": nine members, then the same nine with _S in the same order.
// Keeping the halves parallel makes a missing partner easy to spot when a control is added.
constexpr Target t147[] = {{K::Caption, "Diag.DiagCbR1", 0}, {K::Caption, "Diag.DiagCbR2", 0}, {K::Caption, "Diag.DiagCbTar", 0}, {K::Caption, "Diag.DiagCbTar2", 0}, {K::Caption, "Diag.DiagCbEnv", 0}, {K::Caption, "Diag.DiagCbP", 0}, {K::Caption, "Diag.DiagCbH", 0}, {K::Caption, "Diag.DiagCbIncY", 0}, {K::Caption, "Diag.DiagCbIRR2", 0}, {K::Caption, "Diag.DiagCbR1_S", 0}, {K::Caption, "Diag.DiagCbR2_S", 0}, {K::Caption, "Diag.DiagCbTar_S", 0}, {K::Caption, "Diag.DiagCbTar2_S", 0}, {K::Caption, "Diag.DiagCbEnv_S", 0}, {K::Caption, "Diag.DiagCbP_S", 0}, {K::Caption, "Diag.DiagCbH_S", 0}, {K::Caption, "Diag.DiagCbIncY_S", 0}, {K::Caption, "Diag.DiagCbIRR2_S", 0}};
constexpr Target t148[] = {{K::Caption, "Diag.CapSens", 0}, {K::Caption, "Diag.CapSens_S", 0}};
constexpr Target t149[] = {{K::Caption, "Diag.HUseVoltages", 0}, {K::Caption, "Diag.HUseVoltages_S", 0}};
constexpr Target t150[] = {{K::Caption, "AutoViewer.SpeedOrig", 0}};
constexpr Target t151[] = {{K::Caption, "ContFileGeneration.EnaCurrSamp", 0}};
constexpr Target t152[] = {{K::Caption, "ContFileGeneration.AppendRelH", 0}};
constexpr Target t153[] = {{K::Caption, "ContFileGeneration.OneSampleCB", 0}};
constexpr Target t154[] = {{K::Caption, "ContFileGeneration.FileOverwriteCB", 0}};
constexpr Target t155[] = {{K::Caption, "ContFileGeneration.ArchiveCS", 0}};
constexpr Target t156[] = {{K::Caption, "ContFileGeneration.ConcatArchFiles", 0}};
constexpr Target t157[] = {{K::Caption, "ContFileGeneration.aslUnits", 0}};
// Key 4,0,2,0,144 has no row, so from here the array number is the last key number plus 13: 145
// uses t158 and 154 uses t167. Closing the gap by renumbering keys would attach the later lines of
// a translation file to the wrong controls.
constexpr Target t158[] = {{K::Caption, "ConcatFil.DelHourFiles", 0}};
constexpr Target t159[] = {{K::Caption, "ConcatFil.cbConcDirPlusSub", 0}};
// These sensor captions are single words, "Humidity", "Temperature" and "Pressure". The profile
// controls in t33 to t35 have longer texts under their own keys.
constexpr Target t160[] = {{K::Caption, "EditRetrievalFile.SensHumCB", 0}};
constexpr Target t161[] = {{K::Caption, "EditRetrievalFile.SensTempCB", 0}};
constexpr Target t162[] = {{K::Caption, "EditRetrievalFile.SensPressCB", 0}};
constexpr Target t163[] = {{K::Caption, "EditRetrievalFile.IRRCB", 0}};
constexpr Target t164[] = {{K::Caption, "SatTrekDetails.TrackingSingle", 0}};
constexpr Target t165[] = {{K::Caption, "SatTrekDetails.TrackingAll", 0}};
constexpr Target t166[] = {{K::Caption, "SatTrekDetails.NavFile", 0}};
constexpr Target t167[] = {{K::Caption, "SatTrekDetails.GSV", 0}};
// Group 3 starts here, and the array number is the last key number plus 170: 4,0,3,0,1 uses t171
// and 4,0,3,0,14 uses t184. The array names jump from t167 to t171, which is harmless because they
// are labels local to this file and only kEntries refers to them.
constexpr Target t171[] = {{K::Caption, "Filter.EnableFilter", 0}};
constexpr Target t172[] = {{K::Caption, "Filter.InterpolateRain", 0}};
constexpr Target t173[] = {{K::Caption, "Filter.EnableSpikeClipping", 0}};
constexpr Target t174[] = {{K::Caption, "Filter.EnableAveraging", 0}};
constexpr Target t175[] = {{K::Caption, "RS.Reverse", 0}};
// Two controls in each of three windows, one for the colour scale and one for the azimuth scale,
// all reading "Auto".
constexpr Target t176[] = {{K::Caption, "IWV3D.AutoColorScaleCB", 0}, {K::Caption, "IWV3D.AutoAziScale", 0}, {K::Caption, "IRT3D.AutoColorScaleCB", 0}, {K::Caption, "IRT3D.AutoAziScale", 0}, {K::Caption, "LWP3D.AutoColorScaleCB", 0}, {K::Caption, "LWP3D.AutoAziScale", 0}};
// The 3D windows spell out the quantity, "Normalize IWV" here and "Normalize LWP" in t178, so each
// has a key of its own instead of joining the shared "Normalize" of t4.
constexpr Target t177[] = {{K::Caption, "IWV3D.NormIWV", 0}};
constexpr Target t178[] = {{K::Caption, "LWP3D.NormLWP", 0}};
// From here to t184 each array names one member in the three 3D windows, in the order IWV3D,
// IRT3D, LWP3D. A control added to only one of these windows would need an array without the other
// two names.
constexpr Target t179[] = {{K::Caption, "IWV3D.Type2D", 0}, {K::Caption, "IRT3D.Type2D", 0}, {K::Caption, "LWP3D.Type2D", 0}};
constexpr Target t180[] = {{K::Caption, "IWV3D.TypeAz", 0}, {K::Caption, "IRT3D.TypeAz", 0}, {K::Caption, "LWP3D.TypeAz", 0}};
constexpr Target t181[] = {{K::Caption, "IWV3D.TypeEl", 0}, {K::Caption, "IRT3D.TypeEl", 0}, {K::Caption, "LWP3D.TypeEl", 0}};
constexpr Target t182[] = {{K::Caption, "IWV3D.ObstEnable", 0}, {K::Caption, "IRT3D.ObstEnable", 0}, {K::Caption, "LWP3D.ObstEnable", 0}};
constexpr Target t183[] = {{K::Caption, "IWV3D.AddObst", 0}, {K::Caption, "IRT3D.AddObst", 0}, {K::Caption, "LWP3D.AddObst", 0}};
constexpr Target t184[] = {{K::Caption, "IWV3D.DelObst", 0}, {K::Caption, "IRT3D.DelObst", 0}, {K::Caption, "LWP3D.DelObst", 0}};
// The last three arrays have no control at all, only a numbered text. Their keys are 4,0,2,0,155
// to 157, so their rows stand at the end of group 2, ahead of the rows for t171 to t184.
constexpr Target t185[] = {{K::Text, nullptr, 767}};
constexpr Target t186[] = {{K::Text, nullptr, 768}};
constexpr Target t187[] = {{K::Text, nullptr, 769}};

// Each row joins a key, an English text and one array. The first key number is 4, the third is the
// group (1 to 3) and the last counts within it; the other two are 0. Rows ascend by key, and a new
// one should keep that order. Equal texts are not duplicates: "Auto" stands under both 4,0,1,0,11
// and 4,0,3,0,6. Some texts end in a space, some hold an ampersand, the usual caption mark for a
// shortcut letter, and "Stüve" and "90°" depend on the encoding the compiler reads this source in.
constexpr Entry kEntries[] = {
    {{4, 0, 1, 0, 1}, "not at daytime", t0},
    {{4, 0, 1, 0, 2}, "ND", t1},
    {{4, 0, 1, 0, 3}, "N", t2},
    {{4, 0, 1, 0, 4}, "A", t3},
    {{4, 0, 1, 0, 5}, "Normalize", t4},
    {{4, 0, 1, 0, 6}, "Skew-T", t5},
    {{4, 0, 1, 0, 7}, "Tephigram", t6},
    {{4, 0, 1, 0, 8}, "Emagram", t7},
    {{4, 0, 1, 0, 9}, "Stüve", t8},
    {{4, 0, 1, 0, 10}, "Enable", t9},
    {{4, 0, 1, 0, 11}, "Auto", t10},
    {{4, 0, 1, 0, 12}, "Norm.", t11},
    {{4, 0, 1, 0, 13}, "Scan for COM ports", t12},
    {{4, 0, 1, 0, 14}, "Activate Azimuth", t13},
    {{4, 0, 1, 0, 15}, "Auto Scaling", t14},
    {{4, 0, 2, 0, 1}, "Automatically store monitored data (Data Directory)", t15},
    {{4, 0, 2, 0, 2}, "Automatic ASCII file generation, *.ASC (Data Directory)", t16},
    {{4, 0, 2, 0, 3}, "Automatic netCDF file generation, *.NC (Data Directory)", t17},
    {{4, 0, 2, 0, 4}, "Automatic BUFR file generation, *.BUF (Data Directory)", t18},
    {{4, 0, 2, 0, 5}, "Suppress binary file generation", t19},
    {{4, 0, 2, 0, 6}, "no delay", t20},
    {{4, 0, 2, 0, 7}, "after midnight", t21},
    {{4, 0, 2, 0, 8}, "2 days delay", t22},
    {{4, 0, 2, 0, 9}, "monthly", t23},
    {{4, 0, 2, 0, 10}, "daily", t24},
    {{4, 0, 2, 0, 11}, "Del. Hours Files", t25},
    {{4, 0, 2, 0, 12}, "Bitmap", t26},
    {{4, 0, 2, 0, 13}, "JPEG", t27},
    {{4, 0, 2, 0, 14}, "new filename", t28},
    {{4, 0, 2, 0, 15}, "overwrite", t29},
    {{4, 0, 2, 0, 16}, "LWP (Liquid Water Path)", t30},
    {{4, 0, 2, 0, 17}, "IWV (Integrated Water Vapour)", t31},
    {{4, 0, 2, 0, 18}, "Attenuation", t32},
    {{4, 0, 2, 0, 19}, "Humidity Profile (full trop.)", t33},
    {{4, 0, 2, 0, 20}, "Temperature Profile (full trop.)", t34},
    {{4, 0, 2, 0, 21}, "Temperature Profile (BL)", t35},
    {{4, 0, 2, 0, 22}, "Liquid Water Profile (Full Trop.)", t36},
    {{4, 0, 2, 0, 23}, "Include Subdirectories", t37},
    {{4, 0, 2, 0, 24}, "Flag Data Quality (Level 2)", t38},
    {{4, 0, 2, 0, 25}, "Remove Medium / Low Q.", t39},
    {{4, 0, 2, 0, 26}, "Remove Low Quality", t40},
    {{4, 0, 2, 0, 27}, "Remove Interferences ", t41},
    {{4, 0, 2, 0, 28}, "Couple Directory Trees", t42},
    {{4, 0, 2, 0, 29}, "Conv. Dir. (no Sub-Dirs)", t43},
    {{4, 0, 2, 0, 30}, "Conv. Dir. (incl. Sub-Dirs)", t44},
    {{4, 0, 2, 0, 31}, "Activate", t45},
    {{4, 0, 2, 0, 32}, "Auto Connect", t46},
    {{4, 0, 2, 0, 33}, "Try again, if no success", t47},
    {{4, 0, 2, 0, 34}, "Sync. to Rad. GPS Clock", t48},
    {{4, 0, 2, 0, 35}, "Auto Detect", t49},
    {{4, 0, 2, 0, 36}, "6 Line Cable", t50},
    {{4, 0, 2, 0, 37}, "2 Line Cable", t51},
    {{4, 0, 2, 0, 38}, "&System Files Dir.", t52},
    {{4, 0, 2, 0, 39}, "&Data Files Dir.", t53},
    {{4, 0, 2, 0, 40}, "&Root Dir.", t54},
    {{4, 0, 2, 0, 41}, "Main Quadrant", t55},
    {{4, 0, 2, 0, 42}, "2nd Quadrant", t56},
    {{4, 0, 2, 0, 43}, "Receiver 1", t57},
    {{4, 0, 2, 0, 44}, "Receiver 2", t58},
    {{4, 0, 2, 0, 45}, "Automatic", t59},
    {{4, 0, 2, 0, 46}, "Use P Value", t60},
    {{4, 0, 2, 0, 47}, "&Enable Sky Tipping", t61},
    {{4, 0, 2, 0, 48}, "&No Tip during rain", t62},
    {{4, 0, 2, 0, 49}, "period ab&sol. (0:0:0)", t63},
    {{4, 0, 2, 0, 50}, "rel. to meas&ur. start", t64},
    {{4, 0, 2, 0, 51}, "first cal. @ mea. start", t65},
    {{4, 0, 2, 0, 52}, "No daytime calib.", t66},
    {{4, 0, 2, 0, 53}, "&Record CHI^&2 results", t67},
    {{4, 0, 2, 0, 54}, "Record 2nd Tip (Bilateral)", t68},
    {{4, 0, 2, 0, 55}, "Record corre&lation factors", t69},
    {{4, 0, 2, 0, 56}, "Include &failed calibrations", t70},
    {{4, 0, 2, 0, 57}, "Appen&d to existing file", t71},
    {{4, 0, 2, 0, 58}, "Repla&ce existing file", t72},
    {{4, 0, 2, 0, 59}, "Enable zenit&h thresholds", t73},
    {{4, 0, 2, 0, 60}, "Bilateral Tipping", t74},
    {{4, 0, 2, 0, 61}, "Enable CHI&^2 thresholds", t75},
    {{4, 0, 2, 0, 62}, "Enable linear correlation thresholds", t76},
    {{4, 0, 2, 0, 63}, "Enable calibration on ambient target", t77},
    {{4, 0, 2, 0, 64}, "Period beginning at measurement start", t78},
    {{4, 0, 2, 0, 65}, "Period relative to 00:00:00 ", t79},
    {{4, 0, 2, 0, 66}, "Append to Calibration Log file (CAL.LOG)", t80},
    {{4, 0, 2, 0, 67}, "Enable ambient target + noise injection calib.", t81},
    {{4, 0, 2, 0, 68}, "Detector Voltages + Cal. Par. + . . .", t82},
    {{4, 0, 2, 0, 69}, "Brightness Temperatures", t83},
    {{4, 0, 2, 0, 70}, "Brightness Temperatures (BL)", t84},
    {{4, 0, 2, 0, 71}, "Infrared Radiometer Data", t85},
    {{4, 0, 2, 0, 72}, "SPC (Spectrum)", t86},
    {{4, 0, 2, 0, 73}, "Atm. Attenuation", t87},
    {{4, 0, 2, 0, 74}, "Via Tmr", t88},
    {{4, 0, 2, 0, 75}, "Tmr Retrieval Overwrite", t89},
    {{4, 0, 2, 0, 76}, "Meteorological Sensors", t90},
    {{4, 0, 2, 0, 77}, "Housekeeping Data", t91},
    {{4, 0, 2, 0, 78}, "Bilateral Average", t92},
    {{4, 0, 2, 0, 79}, "Bilateral (Two Scans)", t93},
    {{4, 0, 2, 0, 80}, "Const. Angles", t94},
    {{4, 0, 2, 0, 81}, "General Scan", t95},
    {{4, 0, 2, 0, 82}, "Sat. Tracking", t96},
    {{4, 0, 2, 0, 83}, "Astro Tracking", t97},
    {{4, 0, 2, 0, 84}, "Enable IRR Elevation Coupling", t98},
    {{4, 0, 2, 0, 85}, "Turn on Noise Source", t99},
    {{4, 0, 2, 0, 86}, "Multiple 90° Samples", t100},
    {{4, 0, 2, 0, 87}, "Triggered", t101},
    {{4, 0, 2, 0, 88}, "Trigger Start by Elevation", t102},
    {{4, 0, 2, 0, 89}, "Trigger Stop by Elevation", t103},
    {{4, 0, 2, 0, 90}, "ON / OFF Switching", t104},
    {{4, 0, 2, 0, 91}, "LIMITED", t105},
    {{4, 0, 2, 0, 92}, "UNLIMITED", t106},
    {{4, 0, 2, 0, 93}, "Stop by Time/Date", t107},
    {{4, 0, 2, 0, 94}, "Stop by Duration", t108},
    {{4, 0, 2, 0, 95}, "Ignore Date", t109},
    {{4, 0, 2, 0, 96}, "Ignore Hour", t110},
    {{4, 0, 2, 0, 97}, "Raster:", t111},
    {{4, 0, 2, 0, 98}, "Immediately", t112},
    {{4, 0, 2, 0, 99}, "UTC", t113},
    {{4, 0, 2, 0, 100}, "Local Time", t114},
    {{4, 0, 2, 0, 101}, "Always turned on ", t115},
    {{4, 0, 2, 0, 102}, "Temperature Sensor", t116},
    {{4, 0, 2, 0, 103}, "Humidity Sensor", t117},
    {{4, 0, 2, 0, 104}, "Enable File Backup", t118},
    {{4, 0, 2, 0, 105}, "Run Rad. Without Host", t119},
    {{4, 0, 2, 0, 106}, "Enable Quality Checking", t120},
    {{4, 0, 2, 0, 107}, "Avoid Sun in Scans", t121},
    {{4, 0, 2, 0, 108}, "GPS Position", t122},
    {{4, 0, 2, 0, 109}, "System Temperatures", t123},
    {{4, 0, 2, 0, 110}, "Thermal Receiver Stability", t124},
    {{4, 0, 2, 0, 111}, "Remaining Flash Memory Capacity", t125},
    {{4, 0, 2, 0, 112}, "Product Quality Flags", t126},
    {{4, 0, 2, 0, 113}, "Status Flags", t127},
    {{4, 0, 2, 0, 114}, "Auto Go", t128},
    {{4, 0, 2, 0, 115}, "Auto Send", t129},
    {{4, 0, 2, 0, 116}, "cw", t130},
    {{4, 0, 2, 0, 117}, "ccw", t131},
    {{4, 0, 2, 0, 118}, "Azimuth 0", t132},
    {{4, 0, 2, 0, 119}, "Azimuth 180", t133},
    {{4, 0, 2, 0, 120}, "Reset Position", t134},
    {{4, 0, 2, 0, 121}, "Enable IRR Coupling", t135},
    {{4, 0, 2, 0, 122}, "position reached", t136},
    {{4, 0, 2, 0, 123}, "position referenced", t137},
    {{4, 0, 2, 0, 124}, "operating", t138},
    {{4, 0, 2, 0, 125}, "driver turned on", t139},
    {{4, 0, 2, 0, 126}, "neg. LS", t140},
    {{4, 0, 2, 0, 127}, "pos. LS", t141},
    {{4, 0, 2, 0, 128}, "Ignore Azim.", t142},
    {{4, 0, 2, 0, 129}, "ND1", t143},
    {{4, 0, 2, 0, 130}, "ND2", t144},
    {{4, 0, 2, 0, 131}, "Noise Switching (Rec.1)", t145},
    {{4, 0, 2, 0, 132}, "Noise Switching (Rec.2)", t146},
    {{4, 0, 2, 0, 133}, "Change", t147},
    {{4, 0, 2, 0, 134}, "Capacitive Sens.", t148},
    {{4, 0, 2, 0, 135}, "Use Voltages", t149},
    {{4, 0, 2, 0, 136}, "original", t150},
    {{4, 0, 2, 0, 137}, "Enable Current Sample File Generation", t151},
    {{4, 0, 2, 0, 138}, "Append Rel. Humidity to HP-File", t152},
    {{4, 0, 2, 0, 139}, "One Sample / File", t153},
    {{4, 0, 2, 0, 140}, "File Overwrite (Name: CS.XXX)", t154},
    {{4, 0, 2, 0, 141}, "Archive", t155},
    {{4, 0, 2, 0, 142}, "Concat. archived files", t156},
    {{4, 0, 2, 0, 143}, "Altitude Axis in asl units", t157},
    {{4, 0, 2, 0, 145}, "Delete hourly files", t158},
    {{4, 0, 2, 0, 146}, "Concat Dir. (incl. Sub-Dirs)", t159},
    {{4, 0, 2, 0, 147}, "Humidity", t160},
    {{4, 0, 2, 0, 148}, "Temperature", t161},
    {{4, 0, 2, 0, 149}, "Pressure", t162},
    {{4, 0, 2, 0, 150}, "Infrared Radiometer", t163},
    {{4, 0, 2, 0, 151}, "Scan Single Satellite", t164},
    {{4, 0, 2, 0, 152}, "Scan All Visible Satellites ", t165},
    {{4, 0, 2, 0, 153}, "Navigation File", t166},
    {{4, 0, 2, 0, 154}, "GPS Clock GSV", t167},
    {{4, 0, 2, 0, 155}, "NDs", t185},
    {{4, 0, 2, 0, 156}, "DSs", t186},
    {{4, 0, 2, 0, 157}, "Noise Switching", t187},
    {{4, 0, 3, 0, 1}, "Enable Filter ", t171},
    {{4, 0, 3, 0, 2}, "Interpolate Rain Samples", t172},
    {{4, 0, 3, 0, 3}, "Spike Clipping", t173},
    {{4, 0, 3, 0, 4}, "Enable Averaging", t174},
    {{4, 0, 3, 0, 5}, "Reverse Order", t175},
    {{4, 0, 3, 0, 6}, "Auto", t176},
    {{4, 0, 3, 0, 7}, "Normalize IWV", t177},
    {{4, 0, 3, 0, 8}, "Normalize LWP", t178},
    {{4, 0, 3, 0, 9}, "2D-Scans", t179},
    {{4, 0, 3, 0, 10}, "Az-Scans", t180},
    {{4, 0, 3, 0, 11}, "El-Scans", t181},
    {{4, 0, 3, 0, 12}, "Enable Obstacle Mode", t182},
    {{4, 0, 3, 0, 13}, "Add Cells", t183},
    {{4, 0, 3, 0, 14}, "Delete Cells", t184},
};

}  // namespace

// The span only points at kEntries and copies nothing; it stays valid for the whole run because
// that array has static storage. Its length comes from the array, so a new row needs no count
// changed. A const object at namespace scope is private to its source file unless an extern
// declaration comes first, so other files can link to this name only if one has been seen by this
// point.
const std::span<const Entry> Section_4_Entries{kEntries};

}  // namespace language
