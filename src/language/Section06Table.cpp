// The table of section 6 of a translation file: label and panel captions. One row per key, naming the targets
// that the line's text goes to, in order. A window's new control joins by a row here and a
// member of that name (language/WindowTargetRows.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
// Each tN array lists the destinations of one row in kEntries, and the row picks it up by name, so
// the arrays must be declared before that table. A target has three parts: a kind, a
// "Window.Control" name or nullptr, and a number. Caption targets use the name and leave the
// number at 0 in nearly every case. To the compiler the name is just a string, so a misspelt
// window or control still compiles here.
constexpr Target t0[] = {{K::Caption, "Form1.Label50", 0}};
constexpr Target t1[] = {{K::Caption, "Form1.Label23", 0}};
constexpr Target t2[] = {{K::Caption, "Form1.Label29", 0}};
constexpr Target t3[] = {{K::Caption, "Form1.Label302", 0}};
constexpr Target t4[] = {{K::Caption, "Form1.Label59", 0}};
constexpr Target t5[] = {{K::Caption, "Form1.Label24", 0}};
constexpr Target t6[] = {{K::Caption, "Form1.Label25", 0}};
// The first targets without a control. A Text target passes nullptr for the name and is identified
// by its number alone, so that number must match what the code using it expects. Four consecutive
// rows, "NO", "YES", "MONTHLY" and "DAILY", go to texts 53 to 56: key {6, 0, 1, 1, 8} gives 53 and
// key {6, 0, 1, 1, 11} gives 56.
constexpr Target t7[] = {{K::Text, nullptr, 53}};
constexpr Target t8[] = {{K::Text, nullptr, 54}};
constexpr Target t9[] = {{K::Text, nullptr, 55}};
constexpr Target t10[] = {{K::Text, nullptr, 56}};
// One text fills three labels, and t12 lists their "Next Calib.:" partners in the same order:
// Label82 with Label84, Label90 with Label92, Label98 with Label100. When a calibration display
// gains or loses such a pair, both arrays have to change, or one of the two labels stops following
// the chosen language.
constexpr Target t11[] = {{K::Caption, "Form1.Label82", 0}, {K::Caption, "Form1.Label90", 0}, {K::Caption, "Form1.Label98", 0}};
constexpr Target t12[] = {{K::Caption, "Form1.Label84", 0}, {K::Caption, "Form1.Label92", 0}, {K::Caption, "Form1.Label100", 0}};
constexpr Target t13[] = {{K::Caption, "Form1.Label86", 0}, {K::Caption, "Form1.Label89", 0}, {K::Caption, "MeasDef.Label3", 0}, {K::Caption, "Diag.Label25", 0}};
// Nine captions share the single word "Period:", five on Form1, three on MeasDef and one on
// SatTrekDetails. A translation has to fit all nine places, since the row offers no way to word
// one of them differently. A label that needs its own wording needs a row and a key of its own.
constexpr Target t14[] = {{K::Caption, "Form1.Label87", 0}, {K::Caption, "Form1.Label88", 0}, {K::Caption, "Form1.Label95", 0}, {K::Caption, "Form1.Label103", 0}, {K::Caption, "Form1.Label104", 0}, {K::Caption, "MeasDef.Label11", 0}, {K::Caption, "MeasDef.Label25", 0}, {K::Caption, "MeasDef.Label26", 0}, {K::Caption, "SatTrekDetails.Label25", 0}};
// The label numbers run downwards here, Label102 before Label94, and t16 to t18 do the same. The
// order within an array is the order in which the targets are named for delivery, so it is not a
// sorted list and should not be tidied into one without checking what depends on it.
constexpr Target t15[] = {{K::Caption, "Form1.Label102", 0}, {K::Caption, "Form1.Label94", 0}};
constexpr Target t16[] = {{K::Caption, "Form1.Label157", 0}, {K::Caption, "Form1.Label96", 0}};
constexpr Target t17[] = {{K::Caption, "Form1.Label154", 0}, {K::Caption, "Form1.Label99", 0}};
constexpr Target t18[] = {{K::Caption, "Form1.Label167", 0}, {K::Caption, "Form1.Label101", 0}};
constexpr Target t19[] = {{K::Caption, "Form1.Label51", 0}, {K::Caption, "BLBSingle2.Label2", 0}};
constexpr Target t20[] = {{K::Caption, "Form1.Label11", 0}, {K::Caption, "Form1.Label12", 0}};
constexpr Target t21[] = {{K::Caption, "Form1.Label14", 0}, {K::Caption, "Form1.Label15", 0}};
// t22 and t23 are twins for "R1:" and "R2:", with seven captions each in matching order: Label74
// pairs with Label76, Label97 with Label168, Label317 with Label318. On InspCals the first three
// pairs are neighbours (3 and 4, 9 and 10, 15 and 16), but the last is Label2 with Label26, so a
// partner's number can't be worked out by adding one.
constexpr Target t22[] = {{K::Caption, "Form1.Label74", 0}, {K::Caption, "Form1.Label97", 0}, {K::Caption, "Form1.Label317", 0}, {K::Caption, "InspCals.Label3", 0}, {K::Caption, "InspCals.Label9", 0}, {K::Caption, "InspCals.Label15", 0}, {K::Caption, "InspCals.Label2", 0}};
constexpr Target t23[] = {{K::Caption, "Form1.Label76", 0}, {K::Caption, "Form1.Label168", 0}, {K::Caption, "Form1.Label318", 0}, {K::Caption, "InspCals.Label4", 0}, {K::Caption, "InspCals.Label10", 0}, {K::Caption, "InspCals.Label16", 0}, {K::Caption, "InspCals.Label26", 0}};
constexpr Target t24[] = {{K::Caption, "Form1.Label44", 0}, {K::Caption, "Form1.Label110", 0}};
constexpr Target t25[] = {{K::Caption, "Form1.Label45", 0}, {K::Caption, "Form1.Label111", 0}};
// A row can mix kinds. The translation of "Radiometer Time:" goes to two Diag captions and also to
// text 807, so changing its wording reaches wherever that numbered text is used as well as the two
// labels. The date row in t27 has captions only.
constexpr Target t26[] = {{K::Caption, "Diag.Label47", 0}, {K::Caption, "Diag.Label115", 0}, {K::Text, nullptr, 807}};
constexpr Target t27[] = {{K::Caption, "Diag.Label49", 0}, {K::Caption, "Diag.Label114", 0}};
constexpr Target t28[] = {{K::Caption, "Form1.Label80", 0}, {K::Caption, "Form1.Label81", 0}};
constexpr Target t29[] = {{K::Caption, "Form1.Label9", 0}, {K::Caption, "Form1.Label56", 0}, {K::Text, nullptr, 795}};
// From here several rows feed two Form1 controls whose names differ only in the ending _M or _S:
// t30, t33, t34, t40 and t47 to t50. The two controls take the same text, so a control added under
// one ending needs its partner in the same array to keep the two displays in step.
constexpr Target t30[] = {{K::Caption, "Form1.AmbTarLB_M", 0}, {K::Caption, "Form1.AmbTarLB_S", 0}};
// "Receiver 1:" reaches four windows and text 812, and t32 repeats the pattern for "Receiver 2:"
// with text 813. The control HKDDisp.HKDT3 gets its text here and HKDT4 in t32, while HKDT1 and
// HKDT2 are filled by t151 and t152 under a different key group. Changes to that set of four
// therefore touch two separate parts of the table.
constexpr Target t31[] = {{K::Caption, "Form1.TRec1LB_M", 0}, {K::Caption, "Form1.TRec1LB_S", 0}, {K::Caption, "Form1.Label178", 0}, {K::Caption, "AbsCal.Label2", 0}, {K::Caption, "SLHKDWin.Label5", 0}, {K::Caption, "HKDDisp.HKDT3", 0}, {K::Text, nullptr, 812}};
constexpr Target t32[] = {{K::Caption, "Form1.TRec2LB_M", 0}, {K::Caption, "Form1.TRec2LB_S", 0}, {K::Caption, "Form1.Label179", 0}, {K::Caption, "AbsCal.Label8", 0}, {K::Caption, "SLHKDWin.Label6", 0}, {K::Caption, "HKDDisp.HKDT4", 0}, {K::Text, nullptr, 813}};
constexpr Target t33[] = {{K::Caption, "Form1.Rec1StabLB_M", 0}, {K::Caption, "Form1.Rec1StabLB_S", 0}};
constexpr Target t34[] = {{K::Caption, "Form1.Rec2StabLB_M", 0}, {K::Caption, "Form1.Rec2StabLB_S", 0}};
constexpr Target t35[] = {{K::Caption, "Form1.Label35", 0}};
constexpr Target t36[] = {{K::Caption, "Form1.Label18", 0}, {K::Caption, "Form1.Label77", 0}};
constexpr Target t37[] = {{K::Caption, "Form1.Label19", 0}, {K::Caption, "Form1.Label78", 0}};
constexpr Target t38[] = {{K::Caption, "Form1.Label20", 0}, {K::Caption, "Form1.Label79", 0}};
constexpr Target t39[] = {{K::Caption, "Form1.Label3", 0}, {K::Caption, "Form1.Label118", 0}};
constexpr Target t40[] = {{K::Caption, "Form1.ElevStepLB_M", 0}, {K::Caption, "Form1.ElevStepLB_S", 0}};
// These two captions and text 67 in t72 both start from the English "Cal. Stepper:", but under
// separate keys, {6, 0, 1, 1, 42} and {6, 0, 1, 1, 73}. A translator can word them differently,
// and changing one does not change the other.
constexpr Target t41[] = {{K::Caption, "Form1.MCalStepLb", 0}, {K::Caption, "Form1.SCalStepLb", 0}};
constexpr Target t42[] = {{K::Caption, "Form1.Label55", 0}, {K::Caption, "Form1.Label58", 0}};
constexpr Target t43[] = {{K::Caption, "Form1.Label257", 0}, {K::Caption, "Form1.Label258", 0}};
constexpr Target t44[] = {{K::Caption, "Form1.Label210", 0}, {K::Caption, "Form1.Label211", 0}};
constexpr Target t45[] = {{K::Caption, "Form1.Label48", 0}, {K::Caption, "Form1.Label128", 0}};
constexpr Target t46[] = {{K::Caption, "Form1.Label13", 0}, {K::Caption, "Form1.Label67", 0}};
constexpr Target t47[] = {{K::Caption, "Form1.RelHumLB_M", 0}, {K::Caption, "Form1.RelHumLB_S", 0}};
// The row's text is " Wind Speed:" with a leading space, and t49 has one too. The space is part of
// the string and not a slip in layout of the table, so trimming it would move the caption's first
// letter to the left. The shorter " W.-Speed:" and " W.-Dir.:" behind t499 and t500 follow the
// same form.
constexpr Target t48[] = {{K::Caption, "Form1.WindSpLB_M", 0}, {K::Caption, "Form1.WindSpLB_S", 0}};
constexpr Target t49[] = {{K::Caption, "Form1.WindDirLB_M", 0}, {K::Caption, "Form1.WindDirLB_S", 0}};
constexpr Target t50[] = {{K::Caption, "Form1.RainFLB_M", 0}, {K::Caption, "Form1.RainFLB_S", 0}};
constexpr Target t51[] = {{K::Caption, "Form1.Label21", 0}, {K::Caption, "Form1.Label122", 0}};
constexpr Target t52[] = {{K::Caption, "Form1.Label22", 0}, {K::Caption, "Form1.Label123", 0}};
constexpr Target t53[] = {{K::Caption, "Form1.Label54", 0}, {K::Caption, "Form1.Label126", 0}};
constexpr Target t54[] = {{K::Caption, "Form1.Label38", 0}};
// "Date:" has 23 targets, and t56 gives "Time:" the same 23 windows in the same order. A new
// single-value window that shows both has to be added to both arrays. The date label can't be
// guessed from a neighbour: it is Label4 on HPCSingle2 but Label5 on HPCSingle1, and Label2 on
// BLBSingle1.
constexpr Target t55[] = {{K::Caption, "Form1.Label39", 0}, {K::Caption, "Profiles.Label5", 0}, {K::Caption, "IRTDisp.Label11", 0}, {K::Caption, "DLYDisp.Label13", 0}, {K::Caption, "DispCBH.Label11", 0}, {K::Caption, "SENSDisp.Label14", 0}, {K::Caption, "ATNSingle2.Label4", 0}, {K::Caption, "BRTSingle1.Label4", 0}, {K::Caption, "BRTSingle2.Label4", 0}, {K::Caption, "BLBSingle1.Label2", 0}, {K::Caption, "BLBSingle2.Label4", 0}, {K::Caption, "HPCSingle1.Label5", 0}, {K::Caption, "HPCSingle2.Label4", 0}, {K::Caption, "LPRSingle1.Label5", 0}, {K::Caption, "LPRSingle2.Label4", 0}, {K::Caption, "O2LSingle1.Label4", 0}, {K::Caption, "O2LSingle2.Label4", 0}, {K::Caption, "WVLSingle1.Label4", 0}, {K::Caption, "WVLSingle2.Label4", 0}, {K::Caption, "TPCSingle1.Label5", 0}, {K::Caption, "TPBSingle1.Label5", 0}, {K::Caption, "TPBSingle2.Label4", 0}, {K::Caption, "TPCSingle2.Label4", 0}};
// The time label is Label1 on every window here whose name contains "Single", and on Profiles. The
// display windows differ: IRTDisp and DispCBH use Label12, DLYDisp uses Label14 and SENSDisp uses
// Label13. Label12 on many other display windows is the "RF:" caption listed in t97, so copying a
// name across windows can put the wrong word on a control.
constexpr Target t56[] = {{K::Caption, "Form1.Label40", 0}, {K::Caption, "Profiles.Label1", 0}, {K::Caption, "IRTDisp.Label12", 0}, {K::Caption, "DLYDisp.Label14", 0}, {K::Caption, "DispCBH.Label12", 0}, {K::Caption, "SENSDisp.Label13", 0}, {K::Caption, "ATNSingle2.Label1", 0}, {K::Caption, "BRTSingle1.Label1", 0}, {K::Caption, "BRTSingle2.Label1", 0}, {K::Caption, "BLBSingle1.Label1", 0}, {K::Caption, "BLBSingle2.Label1", 0}, {K::Caption, "HPCSingle1.Label1", 0}, {K::Caption, "HPCSingle2.Label1", 0}, {K::Caption, "LPRSingle1.Label1", 0}, {K::Caption, "LPRSingle2.Label1", 0}, {K::Caption, "O2LSingle1.Label1", 0}, {K::Caption, "O2LSingle2.Label1", 0}, {K::Caption, "WVLSingle1.Label1", 0}, {K::Caption, "WVLSingle2.Label1", 0}, {K::Caption, "TPCSingle1.Label1", 0}, {K::Caption, "TPBSingle1.Label1", 0}, {K::Caption, "TPBSingle2.Label1", 0}, {K::Caption, "TPCSingle2.Label1", 0}};
constexpr Target t57[] = {{K::Caption, "Form1.Label32", 0}};
constexpr Target t58[] = {{K::Caption, "Form1.Label53", 0}};
constexpr Target t59[] = {{K::Caption, "Form1.Label121", 0}};
constexpr Target t60[] = {{K::Caption, "Form1.Label28", 0}};
constexpr Target t61[] = {{K::Caption, "Form1.Label27", 0}};
constexpr Target t62[] = {{K::Caption, "Form1.Label41", 0}};
constexpr Target t63[] = {{K::Caption, "Form1.Label52", 0}};
constexpr Target t64[] = {{K::Caption, "Form1.Label31", 0}};
// "Filename:" appears twice in the table. This row, key {6, 0, 1, 1, 66}, serves Form1 and
// EditRetrievalFile, while t334 serves MeasDef.Label16 under {6, 0, 2, 0, 131}. The key identifies
// a row, not its English text, so a search by text alone can land on the wrong one.
constexpr Target t65[] = {{K::Caption, "Form1.Label42", 0}, {K::Caption, "EditRetrievalFile.Label1", 0}};
constexpr Target t66[] = {{K::Caption, "Form1.Label30", 0}};
// Text numbers follow the keys only in stretches. In t67 to t70 the number is the key's last part
// less 10, so 68 gives 58 and 71 gives 61. The next row, "Internal", goes to 63, which breaks the
// pattern, so the number for a new row has to be looked up and not continued from the row above.
constexpr Target t67[] = {{K::Text, nullptr, 58}};
constexpr Target t68[] = {{K::Text, nullptr, 59}};
constexpr Target t69[] = {{K::Text, nullptr, 60}};
constexpr Target t70[] = {{K::Text, nullptr, 61}};
constexpr Target t71[] = {{K::Text, nullptr, 63}};
// A new stretch starts here and runs to t86, where the text number is the key's last part less 6:
// key 73 gives 67 and key 87 gives 81. Numbers 64 to 66 are not targets in this table, which is
// why the count jumps from 63 to 67.
constexpr Target t72[] = {{K::Text, nullptr, 67}};
constexpr Target t73[] = {{K::Text, nullptr, 68}};
constexpr Target t74[] = {{K::Text, nullptr, 69}};
constexpr Target t75[] = {{K::Text, nullptr, 70}};
constexpr Target t76[] = {{K::Text, nullptr, 71}};
constexpr Target t77[] = {{K::Text, nullptr, 72}};
// "CALIBRATING..." exists twice with the same English wording, here for text 73 and in t84 for
// text 79. The first sits after "INACTIVE" and "RUNNING", the second among "STANDBY", "MEAS.
// RUNNING" and "MEAS. HALTED". They belong to separate groups of states, so merging the two rows
// would leave one of the numbers without a translation.
constexpr Target t78[] = {{K::Text, nullptr, 73}};
constexpr Target t79[] = {{K::Text, nullptr, 74}};
constexpr Target t80[] = {{K::Text, nullptr, 75}};
constexpr Target t81[] = {{K::Text, nullptr, 76}};
constexpr Target t82[] = {{K::Text, nullptr, 77}};
constexpr Target t83[] = {{K::Text, nullptr, 78}};
constexpr Target t84[] = {{K::Text, nullptr, 79}};
constexpr Target t85[] = {{K::Text, nullptr, 80}};
constexpr Target t86[] = {{K::Text, nullptr, 81}};
// From here to t101 most texts are short forms for Form1, such as "Rad. Time:" beside the full
// "Radiometer Time:" of t26. The two forms have their own keys and do not follow one another, so a
// change in terminology has to be made in both rows of the translation.
constexpr Target t87[] = {{K::Caption, "Form1.Label305", 0}};
constexpr Target t88[] = {{K::Caption, "Form1.Label93", 0}};
constexpr Target t89[] = {{K::Caption, "Form1.Label276", 0}};
constexpr Target t90[] = {{K::Caption, "Form1.Label277", 0}};
constexpr Target t91[] = {{K::Caption, "Form1.Label278", 0}, {K::Caption, "Form1.Label280", 0}};
constexpr Target t92[] = {{K::Caption, "Form1.Label279", 0}};
// "Elev.:" has 21 targets and its partner t94, "Azi.:", has 16. The first twelve run in parallel,
// eight on Form1 and one each on AzimuthAdjustment, IRT3D, IWV3D and LWP3D. After that O2LDisp,
// WVLDisp, BRTDisp, DLYDisp and BLBSingle1 appear only for the elevation, which accounts for the
// difference of five.
constexpr Target t93[] = {{K::Caption, "Form1.Label281", 0}, {K::Caption, "Form1.Label72", 0}, {K::Caption, "Form1.Label212", 0}, {K::Caption, "Form1.Label159", 0}, {K::Caption, "Form1.Label164", 0}, {K::Caption, "Form1.Label242", 0}, {K::Caption, "Form1.Label245", 0}, {K::Caption, "Form1.Label252", 0}, {K::Caption, "AzimuthAdjustment.Label6", 0}, {K::Caption, "IRT3D.Label4", 0}, {K::Caption, "IWV3D.Label4", 0}, {K::Caption, "LWP3D.Label4", 0}, {K::Caption, "O2LDisp.Label11", 0}, {K::Caption, "WVLDisp.Label11", 0}, {K::Caption, "BRTDisp.Label11", 0}, {K::Caption, "BLBDisplay.Label15", 0}, {K::Caption, "DLYDisp.Label16", 0}, {K::Caption, "BRTSingle1.Label7", 0}, {K::Caption, "BLBSingle1.Label8", 0}, {K::Caption, "O2LSingle1.Label5", 0}, {K::Caption, "WVLSingle1.Label20", 0}};
// On Form1 the azimuth label is not always the one after its elevation label. Label281, 72, 212,
// 159 and 164 in t93 pair with 282, 73, 213, 160 and 165, but Label242, 245 and 252 pair with 241,
// 244 and 251. Assuming "plus one" for the last three would swap the captions of unrelated
// controls.
constexpr Target t94[] = {{K::Caption, "Form1.Label282", 0}, {K::Caption, "Form1.Label73", 0}, {K::Caption, "Form1.Label213", 0}, {K::Caption, "Form1.Label160", 0}, {K::Caption, "Form1.Label165", 0}, {K::Caption, "Form1.Label241", 0}, {K::Caption, "Form1.Label244", 0}, {K::Caption, "Form1.Label251", 0}, {K::Caption, "AzimuthAdjustment.Label7", 0}, {K::Caption, "IRT3D.Label5", 0}, {K::Caption, "IWV3D.Label5", 0}, {K::Caption, "LWP3D.Label5", 0}, {K::Caption, "BLBDisplay.Label14", 0}, {K::Caption, "BRTSingle1.Label8", 0}, {K::Caption, "O2LSingle1.Label6", 0}, {K::Caption, "WVLSingle1.Label21", 0}};
constexpr Target t95[] = {{K::Caption, "Form1.Label316", 0}, {K::Caption, "Diag.Label55", 0}, {K::Caption, "TransTBtoAD.Label5", 0}, {K::Caption, "TransTBtoAD.Label4", 0}, {K::Caption, "TransTBtoAD.Label9", 0}};
constexpr Target t96[] = {{K::Caption, "Form1.Label285", 0}, {K::Caption, "SendMDB.Label3", 0}};
// Ten Form1 controls and twelve display windows show "RF:". The display windows all use Label12,
// which makes the list look regular, but IRTDisp, DispCBH and SENSDisp are left out because their
// Label12 holds other text: "Time:" for the first two through t56 and "Humidity:" for the third
// through t498.
constexpr Target t97[] = {{K::Caption, "Form1.Label315", 0}, {K::Caption, "Form1.TiSeRFLB", 0}, {K::Caption, "Form1.IRTRFLB", 0}, {K::Caption, "Form1.IWVTSRFLB", 0}, {K::Caption, "Form1.LWPTSRFLB", 0}, {K::Caption, "Form1.IWVRFLB", 0}, {K::Caption, "Form1.LWPRFLB", 0}, {K::Caption, "Form1.CBHRFLB", 0}, {K::Caption, "Form1.STARFLB", 0}, {K::Caption, "Form1.ATNTiSeRFLB", 0}, {K::Caption, "HPCDisp.Label12", 0}, {K::Caption, "TempProf.Label12", 0}, {K::Caption, "TempProfB.Label12", 0}, {K::Caption, "LWPDisp.Label12", 0}, {K::Caption, "LWProf.Label12", 0}, {K::Caption, "IWVDisp.Label12", 0}, {K::Caption, "O2LDisp.Label12", 0}, {K::Caption, "WVLDisp.Label12", 0}, {K::Caption, "BRTDisp.Label12", 0}, {K::Caption, "BLBDisplay.Label12", 0}, {K::Caption, "DLYDisp.Label12", 0}, {K::Caption, "BTDisp.Label12", 0}};
constexpr Target t98[] = {{K::Caption, "Form1.Label301", 0}, {K::Caption, "AbsCal.Label4", 0}};
constexpr Target t99[] = {{K::Caption, "Form1.Label304", 0}};
constexpr Target t100[] = {{K::Caption, "Form1.Label287", 0}};
constexpr Target t101[] = {{K::Caption, "Form1.Label303", 0}};
// Here the text number is the key's last part less 20: "FAILED" at key 103 is text 83, and
// "UNKNOWN" at key 108 is text 88. These are bare words with no control of their own. The
// calibration messages in t442 and t443 spell out their own SUCCESS and FAILED, so translating
// this pair does not alter them.
constexpr Target t102[] = {{K::Text, nullptr, 83}};
constexpr Target t103[] = {{K::Text, nullptr, 84}};
constexpr Target t104[] = {{K::Text, nullptr, 85}};
constexpr Target t105[] = {{K::Text, nullptr, 86}};
constexpr Target t106[] = {{K::Text, nullptr, 87}};
constexpr Target t107[] = {{K::Text, nullptr, 88}};
// The first Format target. Like Text it has no name, but its number counts separately: formats run
// from 1 to 13 in table order. The text is a printf-style pattern, so a translation must keep the
// same conversions in the same order. With 9, 5 and 7, " L.Time: %02d:%02d:%02d" gives " L.Time:
// 09:05:07", because %02d pads to two digits with a zero.
constexpr Target t108[] = {{K::Format, nullptr, 1}};
// The pattern " Date: %02d-%02d-%04d" takes three integers, the last padded to four digits, so 7,
// 4 and 985 give " Date: 07-04-0985". The first two conversions are identical, and nothing in the
// text tells day from month. Rearranging the fields in a translation would change only the look of
// the line and not the order in which the values arrive.
constexpr Target t109[] = {{K::Format, nullptr, 2}};
constexpr Target t110[] = {{K::Caption, "Form1.Label34", 0}, {K::Caption, "Form1.Label16", 0}, {K::Caption, "Form1.Label26", 0}, {K::Caption, "Form1.Label115", 0}};
// The key group {6, 0, 1, 2, n} begins here and the last part starts again at 1, so the array
// number is now 110 plus n: n = 1 gives t111 and n = 69 gives t179. The text "T/D:" is unrelated
// to the "D/T:" of t432, which has its own key and other windows.
constexpr Target t111[] = {{K::Caption, "Form1.Label62", 0}, {K::Caption, "Form1.Label208", 0}, {K::Caption, "LWPDisp.Label13", 0}, {K::Caption, "IWVDisp.Label13", 0}, {K::Text, nullptr, 761}};
constexpr Target t112[] = {{K::Caption, "Form1.Label75", 0}};
// Seventeen captions show "Time / Date:", all on Form1 except SLHKDWin.Label3. That one stands
// between Form1 entries, so the list is not grouped by window. When checking whether a window is
// covered, read the array to its end and don't stop where the window name changes.
constexpr Target t113[] = {{K::Caption, "Form1.Label107", 0}, {K::Caption, "Form1.Label105", 0}, {K::Caption, "Form1.Label155", 0}, {K::Caption, "Form1.Label161", 0}, {K::Caption, "Form1.Label171", 0}, {K::Caption, "Form1.Label172", 0}, {K::Caption, "Form1.Label130", 0}, {K::Caption, "Form1.Label120", 0}, {K::Caption, "Form1.Label214", 0}, {K::Caption, "Form1.Label136", 0}, {K::Caption, "Form1.Label142", 0}, {K::Caption, "Form1.Label148", 0}, {K::Caption, "Form1.Label254", 0}, {K::Caption, "Form1.HKDTiDaLB", 0}, {K::Caption, "SLHKDWin.Label3", 0}, {K::Caption, "Form1.Label49", 0}, {K::Caption, "Form1.Label117", 0}};
// "Frequency:" is split over two rows. This one, {6, 0, 1, 2, 4}, covers Form1, AbsCal and three
// single-value windows, and t496, {6, 0, 3, 0, 11}, covers ten other captions and text 792.
// Related windows fall on different sides: BRTSingle1 is here and BRTSingle2 is there, so both
// rows must be translated alike for the two to agree.
constexpr Target t114[] = {{K::Caption, "Form1.Label114", 0}, {K::Caption, "AbsCal.Label20", 0}, {K::Caption, "AbsCal.Label7", 0}, {K::Caption, "ATNSingle2.Label2", 0}, {K::Caption, "BRTSingle1.Label11", 0}, {K::Caption, "BLBSingle2.Label7", 0}};
constexpr Target t115[] = {{K::Caption, "Form1.Label113", 0}, {K::Caption, "Form1.Label133", 0}, {K::Caption, "Form1.Label125", 0}, {K::Caption, "Form1.Label218", 0}, {K::Caption, "Form1.Label140", 0}, {K::Caption, "Form1.Label146", 0}, {K::Caption, "Form1.Label152", 0}};
constexpr Target t116[] = {{K::Caption, "Form1.Label116", 0}};
// The four controls for "Fmin:" have exact counterparts in t118 for "Fmax:", with LowLimit
// replaced by HighLimit and the same order: 1, 2, 3, then the one starting with ATN. Keeping the
// arrays aligned makes a missing partner easy to spot.
constexpr Target t117[] = {{K::Caption, "Form1.LowLimit1LB", 0}, {K::Caption, "Form1.LowLimit2LB", 0}, {K::Caption, "Form1.LowLimit3LB", 0}, {K::Caption, "Form1.ATNLowLimitLB", 0}};
constexpr Target t118[] = {{K::Caption, "Form1.HighLimit1LB", 0}, {K::Caption, "Form1.HighLimit2LB", 0}, {K::Caption, "Form1.HighLimit3LB", 0}, {K::Caption, "Form1.ATNHighLimitLB", 0}};
constexpr Target t119[] = {{K::Caption, "Form1.Label158", 0}, {K::Caption, "Form1.Label166", 0}, {K::Caption, "Form1.Label132", 0}, {K::Caption, "Form1.Label129", 0}, {K::Caption, "Form1.Label220", 0}, {K::Caption, "Form1.Label141", 0}, {K::Caption, "Form1.Label147", 0}, {K::Caption, "Form1.Label153", 0}, {K::Caption, "Form1.Label215", 0}};
// "Min:" and "Max:" share twelve Form1 labels by turns. The odd numbers 261 to 271 are minimums
// and are listed here; the even numbers 262 to 272 are maximums and are listed in t121. Label265,
// for instance, is a minimum and its maximum is Label266.
constexpr Target t120[] = {{K::Caption, "Form1.Label261", 0}, {K::Caption, "Form1.Label263", 0}, {K::Caption, "Form1.Label265", 0}, {K::Caption, "Form1.Label267", 0}, {K::Caption, "Form1.Label269", 0}, {K::Caption, "Form1.Label271", 0}};
constexpr Target t121[] = {{K::Caption, "Form1.Label262", 0}, {K::Caption, "Form1.Label264", 0}, {K::Caption, "Form1.Label266", 0}, {K::Caption, "Form1.Label268", 0}, {K::Caption, "Form1.Label270", 0}, {K::Caption, "Form1.Label272", 0}};
constexpr Target t122[] = {{K::Caption, "Form1.Label4", 0}};
constexpr Target t123[] = {{K::Caption, "Form1.Label169", 0}, {K::Text, nullptr, 808}};
// Fifteen targets for "Quality:", matched one by one by "Reason:" in t125. The Form1 names differ
// only in Qual and Reas, the numbered labels are one apart (BRTSingle1.Label5 with Label6, Label9
// with Label10), and the closing texts are 787 and 788. The ATN control comes after the
// single-value windows in both arrays, so a check of one against the other stays a straight
// comparison.
constexpr Target t124[] = {{K::Caption, "Form1.IWVQualLB", 0}, {K::Caption, "Form1.LWPQualLB", 0}, {K::Caption, "Form1.CBHQualLB", 0}, {K::Caption, "Form1.TPBQualLB", 0}, {K::Caption, "Form1.TPCQualLB", 0}, {K::Caption, "Form1.CompQualLB", 0}, {K::Caption, "Form1.HPCQualLB", 0}, {K::Caption, "Form1.RHPQualLB", 0}, {K::Caption, "Form1.LPRQualLB", 0}, {K::Caption, "BRTSingle1.Label5", 0}, {K::Caption, "BRTSingle1.Label9", 0}, {K::Caption, "O2LSingle1.Label9", 0}, {K::Caption, "WVLSingle1.Label5", 0}, {K::Caption, "Form1.ATNQualLB", 0}, {K::Text, nullptr, 787}};
constexpr Target t125[] = {{K::Caption, "Form1.IWVReasLB", 0}, {K::Caption, "Form1.LWPReasLB", 0}, {K::Caption, "Form1.CBHReasLB", 0}, {K::Caption, "Form1.TPBReasLB", 0}, {K::Caption, "Form1.TPCReasLB", 0}, {K::Caption, "Form1.CompReasLB", 0}, {K::Caption, "Form1.HPCReasLB", 0}, {K::Caption, "Form1.RHPReasLB", 0}, {K::Caption, "Form1.LPRReasLB", 0}, {K::Caption, "BRTSingle1.Label6", 0}, {K::Caption, "BRTSingle1.Label10", 0}, {K::Caption, "O2LSingle1.Label10", 0}, {K::Caption, "WVLSingle1.Label6", 0}, {K::Caption, "Form1.ATNReasLB", 0}, {K::Text, nullptr, 788}};
constexpr Target t126[] = {{K::Caption, "Form1.Label296", 0}, {K::Caption, "Form1.Label294", 0}, {K::Caption, "Form1.Label293", 0}, {K::Caption, "Form1.Label295", 0}};
// The five legend lines of t127 to t131 are shown on Form1 and on SkewT, and here the two windows
// use the same label numbers, 288 to 292. That holds only for these five rows. The three colour
// lines that follow in t137 to t139 have different control names in each window.
constexpr Target t127[] = {{K::Caption, "Form1.Label288", 0}, {K::Caption, "SkewT.Label288", 0}};
// This row's text contains a degree sign, as do several further down. It is not an ASCII
// character, so the bytes that end up in the string depend on the encoding in which the file is
// saved and compiled. Saving the file in another encoding could change these captions without any
// compile error.
constexpr Target t128[] = {{K::Caption, "Form1.Label289", 0}, {K::Caption, "SkewT.Label289", 0}};
constexpr Target t129[] = {{K::Caption, "Form1.Label290", 0}, {K::Caption, "SkewT.Label290", 0}};
constexpr Target t130[] = {{K::Caption, "Form1.Label291", 0}, {K::Caption, "SkewT.Label291", 0}};
constexpr Target t131[] = {{K::Caption, "Form1.Label292", 0}, {K::Caption, "SkewT.Label292", 0}};
constexpr Target t132[] = {{K::Caption, "Form1.Label65", 0}};
constexpr Target t133[] = {{K::Caption, "Form1.Label66", 0}};
constexpr Target t134[] = {{K::Caption, "Form1.Label298", 0}, {K::Caption, "Diag.Label66", 0}, {K::Caption, "Diag.Label258", 0}, {K::Caption, "SENSDisp.Label11", 0}};
constexpr Target t135[] = {{K::Caption, "Form1.Label299", 0}, {K::Caption, "SENSDisp.Label9", 0}, {K::Text, nullptr, 796}};
// "Altitude:" goes to 16 captions in twelve and more windows of different kinds, among them
// HvDiag.CutValLB and SatTrekDetails.Label5, whose names give no hint of the word. HPCDisp,
// TempProf, TempProfB and LWProf take it on Label15, whereas Label15 on O2LDisp and WVLDisp is
// "Frequency:" through t496.
constexpr Target t136[] = {{K::Caption, "Form1.Label300", 0}, {K::Caption, "TimeSeries.Label2", 0}, {K::Caption, "HPCDisp.Label15", 0}, {K::Caption, "TempProf.Label15", 0}, {K::Caption, "TempProfB.Label15", 0}, {K::Caption, "LWProf.Label15", 0}, {K::Caption, "HPCSingle1.Label2", 0}, {K::Caption, "HPCSingle2.Label2", 0}, {K::Caption, "LPRSingle1.Label2", 0}, {K::Caption, "LPRSingle2.Label2", 0}, {K::Caption, "HvDiag.CutValLB", 0}, {K::Caption, "SatTrekDetails.Label5", 0}, {K::Caption, "TPCSingle1.Label2", 0}, {K::Caption, "TPBSingle1.Label2", 0}, {K::Caption, "TPCSingle2.Label2", 0}, {K::Caption, "TPBSingle2.Label2", 0}};
// The Caption kind is not limited to controls called Label: this row pairs Form1.Desc1 with
// SkewT.Panel1, and t138 pairs Desc2 with Panel2. The third line breaks the numbering, since Desc3
// goes with SkewT.TPPLabel. The English texts name the colours "Blue", "Green" and "Red", so they
// are right only as long as the curves are drawn in those colours.
constexpr Target t137[] = {{K::Caption, "Form1.Desc1", 0}, {K::Caption, "SkewT.Panel1", 0}};
constexpr Target t138[] = {{K::Caption, "Form1.Desc2", 0}, {K::Caption, "SkewT.Panel2", 0}};
constexpr Target t139[] = {{K::Caption, "Form1.Desc3", 0}, {K::Caption, "SkewT.TPPLabel", 0}};
constexpr Target t140[] = {{K::Caption, "Form1.Label243", 0}, {K::Caption, "Form1.Label246", 0}, {K::Caption, "Form1.Label253", 0}};
constexpr Target t141[] = {{K::Caption, "Form1.Label174", 0}};
constexpr Target t142[] = {{K::Caption, "Form1.Label247", 0}};
constexpr Target t143[] = {{K::Caption, "Form1.Label232", 0}};
constexpr Target t144[] = {{K::Caption, "Form1.Label229", 0}};
constexpr Target t145[] = {{K::Caption, "Form1.Label230", 0}};
constexpr Target t146[] = {{K::Caption, "Form1.ActivityLb", 0}};
constexpr Target t147[] = {{K::Caption, "Form1.Label233", 0}};
constexpr Target t148[] = {{K::Caption, "Form1.Label234", 0}};
constexpr Target t149[] = {{K::Caption, "Form1.Label5", 0}};
constexpr Target t150[] = {{K::Caption, "Form1.Label10", 0}};
// t151 and t152 fill the first two of the four HKDT captions on HKDDisp; the other two come from
// t31 and t32. On SLHKDWin the matching labels are Label1, 2, 5 and 6, with Label3 taken by the
// "Time / Date:" row, so the numbering there has gaps in this group.
constexpr Target t151[] = {{K::Caption, "Form1.Label176", 0}, {K::Caption, "SLHKDWin.Label1", 0}, {K::Caption, "HKDDisp.HKDT1", 0}};
constexpr Target t152[] = {{K::Caption, "Form1.Label177", 0}, {K::Caption, "SLHKDWin.Label2", 0}, {K::Caption, "HKDDisp.HKDT2", 0}};
// Stability of the two receivers has three wordings in the table: "Rec.1 Stability:" in t33,
// "Stab. Rec.1:" here and "Rec.1 Temp. Stability:" in t166. This one also feeds text 745, and t154
// feeds 746 for the second receiver. They are independent rows, so the right one has to be found
// by its targets.
constexpr Target t153[] = {{K::Caption, "Form1.Label181", 0}, {K::Caption, "SLHKDWin.Label10", 0}, {K::Text, nullptr, 745}};
constexpr Target t154[] = {{K::Caption, "Form1.Label182", 0}, {K::Caption, "SLHKDWin.Label11", 0}, {K::Text, nullptr, 746}};
constexpr Target t155[] = {{K::Caption, "Form1.Label180", 0}, {K::Caption, "SLHKDWin.Label9", 0}};
// From this row to t169 each row has a text in the 720s or 730s whose number is the key's last
// part plus 675: key 46 gives 721 and key 59 gives 734. From t170 on the offset is 676, so key 60
// gives 736 and key 65 gives 741. Number 735 is not a target here, and continuing the first rule
// past t169 would be off by one.
constexpr Target t156[] = {{K::Caption, "Form1.Label183", 0}, {K::Text, nullptr, 721}};
// The caption numbers are crossed at this point. "Receiver 2 Channels:" goes to Label185 and the
// next row, "Rain Flag:", to Label184, although the rows around them rise in step. Sorting the
// labels into order would put each text on the other control.
constexpr Target t157[] = {{K::Caption, "Form1.Label185", 0}, {K::Text, nullptr, 722}};
constexpr Target t158[] = {{K::Caption, "Form1.Label184", 0}, {K::Text, nullptr, 723}};
// Seven rows in this group carry a second text number: t159, t161, t164 to t167 and t169, with 814
// to 820 in that order. "Dew Blower Status:" thus reaches Form1.Label186 and both text 724 and
// text 814. If only one of the two numbers were kept, the other use would no longer follow the
// translation.
constexpr Target t159[] = {{K::Caption, "Form1.Label186", 0}, {K::Text, nullptr, 724}, {K::Text, nullptr, 814}};
constexpr Target t160[] = {{K::Caption, "Form1.Label187", 0}, {K::Text, nullptr, 725}};
constexpr Target t161[] = {{K::Caption, "Form1.Label188", 0}, {K::Text, nullptr, 726}, {K::Text, nullptr, 815}};
constexpr Target t162[] = {{K::Caption, "Form1.Label189", 0}, {K::Text, nullptr, 727}};
constexpr Target t163[] = {{K::Caption, "Form1.Label190", 0}, {K::Text, nullptr, 728}};
constexpr Target t164[] = {{K::Caption, "Form1.Label191", 0}, {K::Text, nullptr, 729}, {K::Text, nullptr, 816}};
constexpr Target t165[] = {{K::Caption, "Form1.Label192", 0}, {K::Text, nullptr, 730}, {K::Text, nullptr, 817}};
constexpr Target t166[] = {{K::Caption, "Form1.Label193", 0}, {K::Text, nullptr, 731}, {K::Text, nullptr, 818}};
constexpr Target t167[] = {{K::Caption, "Form1.Label194", 0}, {K::Text, nullptr, 732}, {K::Text, nullptr, 819}};
constexpr Target t168[] = {{K::Caption, "Form1.Label195", 0}, {K::Text, nullptr, 733}};
constexpr Target t169[] = {{K::Caption, "Form1.Label196", 0}, {K::Text, nullptr, 734}, {K::Text, nullptr, 820}};
// From here SLHKDWin joins again, and its label number is the Form1 number less 173: Label198 goes
// with Label25, Label204 with Label31, and in t178 and t179 Label205 and 206 go with 32 and 33.
// The offset is different for the earlier rows t153 to t155, where Label181 goes with Label10, a
// difference of 171.
constexpr Target t170[] = {{K::Caption, "Form1.Label198", 0}, {K::Caption, "SLHKDWin.Label25", 0}, {K::Text, nullptr, 736}};
constexpr Target t171[] = {{K::Caption, "Form1.Label200", 0}, {K::Caption, "SLHKDWin.Label27", 0}, {K::Text, nullptr, 737}};
constexpr Target t172[] = {{K::Caption, "Form1.Label201", 0}, {K::Caption, "SLHKDWin.Label28", 0}, {K::Text, nullptr, 738}};
constexpr Target t173[] = {{K::Caption, "Form1.Label202", 0}, {K::Caption, "SLHKDWin.Label29", 0}, {K::Text, nullptr, 739}};
constexpr Target t174[] = {{K::Caption, "Form1.Label203", 0}, {K::Caption, "SLHKDWin.Label30", 0}, {K::Text, nullptr, 740}};
constexpr Target t175[] = {{K::Caption, "Form1.Label204", 0}, {K::Caption, "SLHKDWin.Label31", 0}, {K::Text, nullptr, 741}};
// This row and the next reach Form1 only. They stand between rows that also name SLHKDWin, so that
// window gets no translation for "Quality Management:" or "Remove Interferences:" from this table.
// A control for them there would need its name added here.
constexpr Target t176[] = {{K::Caption, "Form1.Label273", 0}};
constexpr Target t177[] = {{K::Caption, "Form1.Label274", 0}};
constexpr Target t178[] = {{K::Caption, "Form1.Label205", 0}, {K::Caption, "SLHKDWin.Label32", 0}};
constexpr Target t179[] = {{K::Caption, "Form1.Label206", 0}, {K::Caption, "SLHKDWin.Label33", 0}};
// Key group {6, 0, 1, 3, n} holds the legend of the HKDColor window, and n = 1 gives t180. The
// texts begin with "= " because they stand as explanations, and a translation should keep that
// form. Up to n = 12 the label number equals n, so "= BL scan active" at 12 is Label12; after that
// the rows share labels and the rule ends.
constexpr Target t180[] = {{K::Caption, "HKDColor.Label1", 0}};
constexpr Target t181[] = {{K::Caption, "HKDColor.Label2", 0}};
constexpr Target t182[] = {{K::Caption, "HKDColor.Label3", 0}};
constexpr Target t183[] = {{K::Caption, "HKDColor.Label4", 0}};
constexpr Target t184[] = {{K::Caption, "HKDColor.Label5", 0}};
constexpr Target t185[] = {{K::Caption, "HKDColor.Label6", 0}};
constexpr Target t186[] = {{K::Caption, "HKDColor.Label7", 0}};
constexpr Target t187[] = {{K::Caption, "HKDColor.Label8", 0}};
constexpr Target t188[] = {{K::Caption, "HKDColor.Label9", 0}};
constexpr Target t189[] = {{K::Caption, "HKDColor.Label10", 0}};
constexpr Target t190[] = {{K::Caption, "HKDColor.Label11", 0}};
constexpr Target t191[] = {{K::Caption, "HKDColor.Label12", 0}};
// Three pairs of lines start at Label13. The first of each pair is "= not running ", on Label13,
// 15 and 17, with a trailing space in the text. The second differs: Label14 reads "= skydip in
// progress" through t193, while Label16 and Label18 read "= cal. in progress" through t194.
constexpr Target t192[] = {{K::Caption, "HKDColor.Label13", 0}, {K::Caption, "HKDColor.Label15", 0}, {K::Caption, "HKDColor.Label17", 0}};
constexpr Target t193[] = {{K::Caption, "HKDColor.Label14", 0}};
constexpr Target t194[] = {{K::Caption, "HKDColor.Label16", 0}, {K::Caption, "HKDColor.Label18", 0}};
constexpr Target t195[] = {{K::Caption, "HKDColor.Label19", 0}, {K::Caption, "HKDColor.Label21", 0}};
constexpr Target t196[] = {{K::Caption, "HKDColor.Label20", 0}, {K::Caption, "HKDColor.Label22", 0}};
// Six labels in two blocks of three: 23 to 25 and 26 to 28. The states "= stabilized", "= not
// stabilized" and "= not enough data available" take the first, second and third label of each
// block, so the two numbers in an array are three apart. From t200 on each row has one label
// again, with the number equal to the key's last part plus 8.
constexpr Target t197[] = {{K::Caption, "HKDColor.Label23", 0}, {K::Caption, "HKDColor.Label26", 0}};
constexpr Target t198[] = {{K::Caption, "HKDColor.Label24", 0}, {K::Caption, "HKDColor.Label27", 0}};
constexpr Target t199[] = {{K::Caption, "HKDColor.Label25", 0}, {K::Caption, "HKDColor.Label28", 0}};
constexpr Target t200[] = {{K::Caption, "HKDColor.Label29", 0}};
constexpr Target t201[] = {{K::Caption, "HKDColor.Label30", 0}};
constexpr Target t202[] = {{K::Caption, "HKDColor.Label31", 0}};
constexpr Target t203[] = {{K::Caption, "HKDColor.Label32", 0}};
// Key group {6, 0, 2, 0, n} starts here and the array number becomes 203 plus n, so n = 1 is t204
// and n = 148 is t351. The short text "ID:" serves AbsCal, AbsCalHis, two MeasDef labels and text
// 781, which leaves little room for a longer translation that suits only one of them.
constexpr Target t204[] = {{K::Caption, "AbsCal.Label3", 0}, {K::Caption, "AbsCalHis.Label4", 0}, {K::Caption, "MeasDef.Label7", 0}, {K::Caption, "MeasDef.Label6", 0}, {K::Text, nullptr, 781}};
// AbsCal shows the hot and cold voltages twice. The hot labels are 11 and 12, the cold ones in
// t206 are 6 and 13. The first pair is therefore Label11 with Label6 and not two neighbouring
// numbers, so the second row should be read and not inferred from this one.
constexpr Target t205[] = {{K::Caption, "AbsCal.Label11", 0}, {K::Caption, "AbsCal.Label12", 0}};
constexpr Target t206[] = {{K::Caption, "AbsCal.Label6", 0}, {K::Caption, "AbsCal.Label13", 0}};
constexpr Target t207[] = {{K::Caption, "AbsCal.Label14", 0}};
constexpr Target t208[] = {{K::Caption, "AbsCal.Label5", 0}};
// Longitude and latitude of the GPS, the location and its archive occupy Label23 to Label26 in key
// order. After them the numbers jump, to Label4 and 5 for date and time and Label49 for the scan
// span. The labels 6 and 7 of the same window are filled from t93 and t94 with the short elevation
// and azimuth captions.
constexpr Target t209[] = {{K::Caption, "AzimuthAdjustment.Label23", 0}};
constexpr Target t210[] = {{K::Caption, "AzimuthAdjustment.Label24", 0}};
constexpr Target t211[] = {{K::Caption, "AzimuthAdjustment.Label25", 0}};
constexpr Target t212[] = {{K::Caption, "AzimuthAdjustment.Label26", 0}};
constexpr Target t213[] = {{K::Caption, "AzimuthAdjustment.Label4", 0}};
constexpr Target t214[] = {{K::Caption, "AzimuthAdjustment.Label5", 0}};
constexpr Target t215[] = {{K::Caption, "AzimuthAdjustment.Label49", 0}};
constexpr Target t216[] = {{K::Caption, "AzimuthAdjustment.Label8", 0}};
constexpr Target t217[] = {{K::Caption, "AzimuthAdjustment.Label9", 0}};
// The object names "Sun" to "Fixed Star" are stored without a colon because one row serves two
// uses. Text 122 takes the bare word, and the label is marked Caption_With_Colon where other
// captions have 0. For a caption the third field is thus a flag and not an index. A translation
// should supply the word alone. The text number is the key's last part plus 107, so key 15 gives
// 122.
constexpr Target t218[] = {{K::Text, nullptr, 122}, {K::Caption, "AzimuthAdjustment.Label12", Caption_With_Colon}};
constexpr Target t219[] = {{K::Text, nullptr, 123}, {K::Caption, "AzimuthAdjustment.Label13", Caption_With_Colon}};
constexpr Target t220[] = {{K::Text, nullptr, 124}, {K::Caption, "AzimuthAdjustment.Label14", Caption_With_Colon}};
constexpr Target t221[] = {{K::Text, nullptr, 125}, {K::Caption, "AzimuthAdjustment.Label15", Caption_With_Colon}};
constexpr Target t222[] = {{K::Text, nullptr, 126}, {K::Caption, "AzimuthAdjustment.Label16", Caption_With_Colon}};
constexpr Target t223[] = {{K::Text, nullptr, 127}, {K::Caption, "AzimuthAdjustment.Label17", Caption_With_Colon}};
constexpr Target t224[] = {{K::Text, nullptr, 128}, {K::Caption, "AzimuthAdjustment.Label18", Caption_With_Colon}};
constexpr Target t225[] = {{K::Text, nullptr, 129}, {K::Caption, "AzimuthAdjustment.Label19", Caption_With_Colon}};
constexpr Target t226[] = {{K::Text, nullptr, 130}, {K::Caption, "AzimuthAdjustment.Label20", Caption_With_Colon}};
// The last object needs both caption forms at once. AzimuthAdjustment.Label2 has the colon flag,
// MeasDef.ScanObject has 0 and so receives the row's text as an ordinary caption, and text 131
// takes the word as well. The label number also leaves the sequence: the nine rows before use
// Label12 to Label20.
constexpr Target t227[] = {{K::Text, nullptr, 131}, {K::Caption, "AzimuthAdjustment.Label2", Caption_With_Colon}, {K::Caption, "MeasDef.ScanObject", 0}};
// In t228 and t229 the two windows share label numbers, 39 for the right ascension and 40 for the
// declination. It is the same two fields shown in both places, so a control renamed in one window
// must be renamed in its own entry only, and the other entry stays.
constexpr Target t228[] = {{K::Caption, "AzimuthAdjustment.Label39", 0}, {K::Caption, "MeasDef.Label39", 0}};
constexpr Target t229[] = {{K::Caption, "AzimuthAdjustment.Label40", 0}, {K::Caption, "MeasDef.Label40", 0}};
// This caption and the next two form one statement on the direction of counting. Counter-clockwise
// from north means 0° north, 90° west, 180° south and 270° east, which is what t231 and t232 spell
// out. A translation that exchanged west and east would contradict the "CCW" in the first line.
constexpr Target t230[] = {{K::Caption, "AzimuthAdjustment.Label1", 0}};
constexpr Target t231[] = {{K::Caption, "AzimuthAdjustment.Label21", 0}};
constexpr Target t232[] = {{K::Caption, "AzimuthAdjustment.Label22", 0}};
// The text names a key combination, "<CTRL+C>: CANCEL", and goes to two windows and text 805. The
// part in angle brackets describes input that is handled outside this table, so only the word
// after the colon is a matter of language.
constexpr Target t233[] = {{K::Caption, "AzimuthAdjustment.Label3", 0}, {K::Caption, "TransData.Label12", 0}, {K::Text, nullptr, 805}};
constexpr Target t234[] = {{K::Caption, "AzimuthAdjustment.Label10", 0}};
constexpr Target t235[] = {{K::Caption, "AzimuthAdjustment.Label11", 0}};
constexpr Target t236[] = {{K::Caption, "AutoViewer.Label1", 0}};
constexpr Target t237[] = {{K::Caption, "AutoViewer.Label2", 0}};
constexpr Target t238[] = {{K::Caption, "AbsCalHis.Label5", 0}};
constexpr Target t239[] = {{K::Caption, "AbsCalHis.Label6", 0}};
constexpr Target t240[] = {{K::Caption, "AbsCalHis.Label3", 0}};
// CalRes shows its header fields four times, so t241 to t245 have four labels each, and the
// channel values in t246 to t249 appear twice. The positions in the arrays correspond, but the
// numbers do not follow a fixed step: the calibration type is on Label5, 1, 22 and 37, the
// temperatures on Label15, 16, 24 and 38.
constexpr Target t241[] = {{K::Caption, "CalRes.Label5", 0}, {K::Caption, "CalRes.Label1", 0}, {K::Caption, "CalRes.Label22", 0}, {K::Caption, "CalRes.Label37", 0}};
constexpr Target t242[] = {{K::Caption, "CalRes.Label15", 0}, {K::Caption, "CalRes.Label16", 0}, {K::Caption, "CalRes.Label24", 0}, {K::Caption, "CalRes.Label38", 0}};
constexpr Target t243[] = {{K::Caption, "CalRes.Label6", 0}, {K::Caption, "CalRes.Label2", 0}, {K::Caption, "CalRes.Label29", 0}, {K::Caption, "CalRes.Label44", 0}};
constexpr Target t244[] = {{K::Caption, "CalRes.Label18", 0}, {K::Caption, "CalRes.Label19", 0}, {K::Caption, "CalRes.Label28", 0}, {K::Caption, "CalRes.Label43", 0}};
constexpr Target t245[] = {{K::Caption, "CalRes.Label13", 0}, {K::Caption, "CalRes.Label14", 0}, {K::Caption, "CalRes.Label34", 0}, {K::Caption, "CalRes.Label49", 0}};
constexpr Target t246[] = {{K::Caption, "CalRes.Label3", 0}, {K::Caption, "CalRes.Label26", 0}};
constexpr Target t247[] = {{K::Caption, "CalRes.Label4", 0}, {K::Caption, "CalRes.Label27", 0}};
constexpr Target t248[] = {{K::Caption, "CalRes.Label7", 0}, {K::Caption, "CalRes.Label32", 0}};
constexpr Target t249[] = {{K::Caption, "CalRes.Label8", 0}, {K::Caption, "CalRes.Label33", 0}};
// Texts 89 to 94 hold the words and headings for calibration results. The number is the key's last
// part plus 42, so "NO CAL." at key 47 is 89 and "Results" at key 52 is 94. The words name the
// type of a calibration, while the captions beside them come from t241 on.
constexpr Target t250[] = {{K::Text, nullptr, 89}};
constexpr Target t251[] = {{K::Text, nullptr, 90}};
constexpr Target t252[] = {{K::Text, nullptr, 91}};
constexpr Target t253[] = {{K::Text, nullptr, 92}};
constexpr Target t254[] = {{K::Text, nullptr, 93}};
constexpr Target t255[] = {{K::Text, nullptr, 94}};
constexpr Target t256[] = {{K::Caption, "CommunicationError.Label1", 0}};
// The labels of this window are not in reading order by number. The text on the break goes to
// Label3 and the following one, "Resuming new connection in ", to Label2. That second text ends in
// a space, as do "Max. Alt.: " and "Station Alt.: " further down, and a translation that drops it
// changes the string's length and spacing.
constexpr Target t257[] = {{K::Caption, "CommunicationError.Label3", 0}};
constexpr Target t258[] = {{K::Caption, "CommunicationError.Label2", 0}};
constexpr Target t259[] = {{K::Caption, "ConcatFil.Label1", 0}};
// Connection messages start at text 95, and the number is the key's last part plus 38: key 57
// gives 95 and key 61 gives 99. The rule holds again from key 63, which gives 101, to key 70,
// which gives 108. The row between them is the exception.
constexpr Target t260[] = {{K::Text, nullptr, 95}};
constexpr Target t261[] = {{K::Text, nullptr, 96}};
constexpr Target t262[] = {{K::Text, nullptr, 97}};
constexpr Target t263[] = {{K::Text, nullptr, 98}};
constexpr Target t264[] = {{K::Text, nullptr, 99}};
// "Scanning" goes to text 603 although its neighbours go to 99 and 101. Filling in 100 to make the
// run look complete would send the word to a different number, and text 603 would keep whatever it
// held before.
constexpr Target t265[] = {{K::Text, nullptr, 603}};
constexpr Target t266[] = {{K::Text, nullptr, 101}};
constexpr Target t267[] = {{K::Text, nullptr, 102}};
constexpr Target t268[] = {{K::Text, nullptr, 103}};
constexpr Target t269[] = {{K::Text, nullptr, 104}};
constexpr Target t270[] = {{K::Text, nullptr, 105}};
constexpr Target t271[] = {{K::Text, nullptr, 106}};
constexpr Target t272[] = {{K::Text, nullptr, 107}};
constexpr Target t273[] = {{K::Text, nullptr, 108}};
// One integer goes into the middle of the sentence: with 3, the pattern gives "Scanning Azimuth
// Controller COM3 for Baudrate.". The placeholder follows COM without a space, so that the two
// read as a port name, and a translation should keep them together. t275 takes one integer too,
// for example 9600 in "Trying 9600...".
constexpr Target t274[] = {{K::Format, nullptr, 3}};
constexpr Target t275[] = {{K::Format, nullptr, 4}};
constexpr Target t276[] = {{K::Caption, "ContFileGeneration.Label12", 0}};
constexpr Target t277[] = {{K::Caption, "ContFileGeneration.Label16", 0}, {K::Caption, "RS.Label9", 0}};
constexpr Target t278[] = {{K::Caption, "ContFileGeneration.Label14", 0}};
constexpr Target t279[] = {{K::Caption, "ContFileGeneration.Label15", 0}};
constexpr Target t280[] = {{K::Caption, "DefDatDir.Label3", 0}};
constexpr Target t281[] = {{K::Caption, "DefDatDir.Label1", 0}};
constexpr Target t282[] = {{K::Caption, "DefDatDir.Label2", 0}};
constexpr Target t283[] = {{K::Caption, "LocSet.Label1", 0}};
constexpr Target t284[] = {{K::Caption, "LocSet.Label2", 0}};
constexpr Target t285[] = {{K::Caption, "LocSet.Label3", 0}};
constexpr Target t286[] = {{K::Caption, "LocSet.Label4", 0}};
// The station's longitude and latitude captions on LocSet also go to texts 747 and 748, unlike the
// other six fields of this window. The word used on the form is thereby the same as in the other
// place. Shorter forms for other windows, "Long.:" and "Lat.:", are rows of their own at t178 and
// t179.
constexpr Target t287[] = {{K::Caption, "LocSet.Label5", 0}, {K::Text, nullptr, 747}};
constexpr Target t288[] = {{K::Caption, "LocSet.Label6", 0}, {K::Text, nullptr, 748}};
constexpr Target t289[] = {{K::Caption, "LocSet.Label7", 0}};
constexpr Target t290[] = {{K::Caption, "LocSet.Label8", 0}};
constexpr Target t291[] = {{K::Caption, "MeasDef.Label14", 0}};
// A fixed caption with its figure written into the text, "step resolution: 0.1°". The format
// behind t298 says the same with a computed value. The two can differ in look, since %4.2f prints
// two decimals and gives "0.10°" for 0.1. If the resolution itself changes, this caption does not
// follow by itself.
constexpr Target t292[] = {{K::Caption, "MeasDef.Label10", 0}};
constexpr Target t293[] = {{K::Caption, "MeasDef.Label28", 0}, {K::Caption, "MeasDef.Label64", 0}};
constexpr Target t294[] = {{K::Caption, "MeasDef.MAThr1", 0}, {K::Caption, "MeasDef.MAThr2", 0}};
constexpr Target t295[] = {{K::Caption, "MeasDef.Label61", 0}, {K::Caption, "MeasDef.Label62", 0}};
// Formats 5 to 7 print an angle with %4.2f, which means at least four characters and two decimals:
// 0.1 gives "Angular resolution: 0.10°" and 12.5 gives "12.50". The conversion expects a
// floating-point value, so replacing it with %d in a translation would not match the argument that
// is passed.
constexpr Target t296[] = {{K::Format, nullptr, 5}};
constexpr Target t297[] = {{K::Format, nullptr, 6}};
constexpr Target t298[] = {{K::Format, nullptr, 7}};
// "Zenith", "Bilateral", "CHI^2" and "Correlation" go to texts 109 to 112, the key's last part
// plus 13. Only the last of the four also sets captions: see t302, which names two MeasDef
// controls, so those two show "Correlation" after a language is applied while "CHI^2" stays
// available only as a text.
constexpr Target t299[] = {{K::Text, nullptr, 109}};
constexpr Target t300[] = {{K::Text, nullptr, 110}};
constexpr Target t301[] = {{K::Text, nullptr, 111}};
constexpr Target t302[] = {{K::Text, nullptr, 112}, {K::Caption, "MeasDef.MAR1ThrType", 0}, {K::Caption, "MeasDef.MAR2ThrType", 0}};
constexpr Target t303[] = {{K::Caption, "MeasDef.Label32", 0}};
// Five MeasDef labels show the same remark, listed from Label70 down to Label24. They are
// placeholders for the same statement in different parts of the form, so the text must make sense
// without naming the product it stands beside.
constexpr Target t304[] = {{K::Caption, "MeasDef.Label70", 0}, {K::Caption, "MeasDef.Label60", 0}, {K::Caption, "MeasDef.Label38", 0}, {K::Caption, "MeasDef.Label37", 0}, {K::Caption, "MeasDef.Label24", 0}};
constexpr Target t305[] = {{K::Caption, "MeasDef.Label21", 0}};
constexpr Target t306[] = {{K::Caption, "MeasDef.Label59", 0}};
constexpr Target t307[] = {{K::Caption, "MeasDef.Label51", 0}};
constexpr Target t308[] = {{K::Caption, "MeasDef.Label30", 0}};
constexpr Target t309[] = {{K::Caption, "MeasDef.Label42", 0}};
constexpr Target t310[] = {{K::Caption, "MeasDef.Label4", 0}};
constexpr Target t311[] = {{K::Caption, "MeasDef.Label63", 0}};
constexpr Target t312[] = {{K::Caption, "MeasDef.Label2", 0}};
// "0°-90°: main quadrant" and, in t314, "90°-180°: second quadrant" meet at 90°, the zenith. The
// figures are part of the translated text. They describe the range to the user and do not set it,
// so a change to the allowed angles has to be repeated here and in each translation.
constexpr Target t313[] = {{K::Caption, "MeasDef.Label55", 0}};
constexpr Target t314[] = {{K::Caption, "MeasDef.Label56", 0}};
constexpr Target t315[] = {{K::Caption, "MeasDef.Label57", 0}};
constexpr Target t316[] = {{K::Caption, "MeasDef.Label58", 0}};
// Start, stop and increment each have two labels on MeasDef: 41 and 18, 45 and 19, 47 and 22.
// Position in the array pairs them across t317 to t319, so Label41, 45 and 47 form one set and
// Label18, 19 and 22 the other. The second set skips 20 and 21, which belong to t331 and t305.
constexpr Target t317[] = {{K::Caption, "MeasDef.Label41", 0}, {K::Caption, "MeasDef.Label18", 0}};
constexpr Target t318[] = {{K::Caption, "MeasDef.Label45", 0}, {K::Caption, "MeasDef.Label19", 0}};
constexpr Target t319[] = {{K::Caption, "MeasDef.Label47", 0}, {K::Caption, "MeasDef.Label22", 0}};
constexpr Target t320[] = {{K::Caption, "MeasDef.Label67", 0}};
constexpr Target t321[] = {{K::Caption, "MeasDef.Label49", 0}};
constexpr Target t322[] = {{K::Caption, "MeasDef.Label36", 0}};
constexpr Target t323[] = {{K::Caption, "MeasDef.Label52", 0}};
constexpr Target t324[] = {{K::Caption, "MeasDef.Label53", 0}};
constexpr Target t325[] = {{K::Caption, "MeasDef.Label34", 0}};
constexpr Target t326[] = {{K::Caption, "MeasDef.Label1", 0}};
constexpr Target t327[] = {{K::Caption, "MeasDef.Label68", 0}};
constexpr Target t328[] = {{K::Caption, "MeasDef.Label71", 0}};
constexpr Target t329[] = {{K::Caption, "MeasDef.Label73", 0}};
constexpr Target t330[] = {{K::Caption, "MeasDef.Label72", 0}};
constexpr Target t331[] = {{K::Caption, "MeasDef.Label20", 0}};
constexpr Target t332[] = {{K::Caption, "MeasDef.NewFNLB", 0}};
constexpr Target t333[] = {{K::Caption, "MeasDef.FNConvLB", 0}};
constexpr Target t334[] = {{K::Caption, "MeasDef.Label16", 0}};
constexpr Target t335[] = {{K::Caption, "MeasDef.DurSecLB2", 0}};
// The limit "(20000 max.)" is literal text, and so is the 100 in "MDF List (100 MDFs max.):"
// behind t348. Nothing in this table ties these figures to the limits that are applied, so raising
// a limit elsewhere would leave the old number on the form until the row and the translations are
// changed.
constexpr Target t336[] = {{K::Caption, "MeasDef.Label5", 0}};
constexpr Target t337[] = {{K::Caption, "MeasDef.StopDateLB", 0}};
constexpr Target t338[] = {{K::Caption, "MeasDef.StopTimeLB", 0}};
// One sentence is spread over two labels: Label65 shows "For scanning, 'Number of Seconds' and "
// and Label66 in t340 continues with "'Stop Date/Time' are ignored!". A translator may break it
// elsewhere, but both rows have to be filled so that they read on. The pair t343 and t344 is split
// in the same way.
constexpr Target t339[] = {{K::Caption, "MeasDef.Label65", 0}};
constexpr Target t340[] = {{K::Caption, "MeasDef.Label66", 0}};
constexpr Target t341[] = {{K::Caption, "MeasDef.LocalTimeShift", 0}};
constexpr Target t342[] = {{K::Caption, "MeasDef.Label77", 0}};
constexpr Target t343[] = {{K::Caption, "MeasDef.Label33", 0}};
constexpr Target t344[] = {{K::Caption, "MeasDef.Label35", 0}};
constexpr Target t345[] = {{K::Caption, "MeasDef.Label8", 0}};
constexpr Target t346[] = {{K::Caption, "MeasDef.Label44", 0}};
constexpr Target t347[] = {{K::Caption, "MeasDef.Label50", 0}};
constexpr Target t348[] = {{K::Caption, "MeasDef.Label46", 0}};
constexpr Target t349[] = {{K::Caption, "MeasDef.Label15", 0}};
constexpr Target t350[] = {{K::Caption, "MeasDef.StartDate", 0}};
constexpr Target t351[] = {{K::Caption, "MeasDef.StartTime", 0}};
// Key group {6, 0, 2, 1, n} starts here, and the array number is 351 plus n up to n = 130. For the
// seven channel rows the label number equals n in both windows: "Channel 7:" at n = 7 is Label7 on
// DeltaOL and on FrequencyShift. An eighth channel would push against the next row, whose key
// already ends in 8.
constexpr Target t352[] = {{K::Caption, "DeltaOL.Label1", 0}, {K::Caption, "FrequencyShift.Label1", 0}};
constexpr Target t353[] = {{K::Caption, "DeltaOL.Label2", 0}, {K::Caption, "FrequencyShift.Label2", 0}};
constexpr Target t354[] = {{K::Caption, "DeltaOL.Label3", 0}, {K::Caption, "FrequencyShift.Label3", 0}};
constexpr Target t355[] = {{K::Caption, "DeltaOL.Label4", 0}, {K::Caption, "FrequencyShift.Label4", 0}};
constexpr Target t356[] = {{K::Caption, "DeltaOL.Label5", 0}, {K::Caption, "FrequencyShift.Label5", 0}};
constexpr Target t357[] = {{K::Caption, "DeltaOL.Label6", 0}, {K::Caption, "FrequencyShift.Label6", 0}};
constexpr Target t358[] = {{K::Caption, "DeltaOL.Label7", 0}, {K::Caption, "FrequencyShift.Label7", 0}};
constexpr Target t359[] = {{K::Caption, "Diag.Label14", 0}, {K::Caption, "Diag.Label18", 0}};
// Seven labels of the Diag window share "Motion Status:", one for each drive display that has such
// a line. The rows around it mostly have two, so the numbers cannot be matched by position with
// t359 or t361. They are in no numeric order: 11, 27, 234, 144, 97, 150, 221.
constexpr Target t360[] = {{K::Caption, "Diag.Label11", 0}, {K::Caption, "Diag.Label27", 0}, {K::Caption, "Diag.Label234", 0}, {K::Caption, "Diag.Label144", 0}, {K::Caption, "Diag.Label97", 0}, {K::Caption, "Diag.Label150", 0}, {K::Caption, "Diag.Label221", 0}};
constexpr Target t361[] = {{K::Caption, "Diag.Label142", 0}, {K::Caption, "Diag.Label143", 0}};
constexpr Target t362[] = {{K::Caption, "Diag.Label16", 0}, {K::Caption, "Diag.Label145", 0}};
constexpr Target t363[] = {{K::Caption, "Diag.Label17", 0}, {K::Caption, "Diag.Label113", 0}, {K::Caption, "Diag.Label105", 0}, {K::Caption, "Diag.Label43", 0}, {K::Caption, "Diag.Label232", 0}};
constexpr Target t364[] = {{K::Caption, "Diag.Label23", 0}, {K::Caption, "Diag.Label230", 0}};
// "Position:" under this key belongs to Diag.Label96 and text 794. The same English word in t25
// belongs to two Form1 labels beside the GPS status. The two meanings, a drive's position and a
// place, may need different words in another language, which the separate keys allow.
constexpr Target t365[] = {{K::Caption, "Diag.Label96", 0}, {K::Text, nullptr, 794}};
// Angles in this group are written with "DEG" in some rows and with a degree sign in others, such
// as t367. The text here has three spaces after the comma to set the two statements apart on one
// line. They are inside the string, so they reach the caption as they stand.
constexpr Target t366[] = {{K::Caption, "Diag.Label147", 0}, {K::Caption, "Diag.Label15", 0}};
constexpr Target t367[] = {{K::Caption, "Diag.Label44", 0}, {K::Caption, "Diag.Label233", 0}};
constexpr Target t368[] = {{K::Caption, "Diag.Label42", 0}, {K::Caption, "Diag.Label231", 0}};
// t369 to t371 describe one elevation scale in three labels: 180 DEG is horizontal at azimuth 180,
// 90 DEG is the zenith and 0 DEG is horizontal at azimuth 0. The scale thus runs over the top from
// one horizon to the other, and the three translations must agree on the words for horizontal and
// zenith.
constexpr Target t369[] = {{K::Caption, "Diag.Label111", 0}};
constexpr Target t370[] = {{K::Caption, "Diag.Label106", 0}};
constexpr Target t371[] = {{K::Caption, "Diag.Label108", 0}};
constexpr Target t372[] = {{K::Caption, "Diag.Label107", 0}};
// "Samples:" goes to Diag.Label26, to Label7 of 16 display windows and to text 800. These are the
// same 16 windows that t486 to t491 fill with their recording captions, though this row sits in
// another key group. A new display window of that kind needs an entry here besides those later
// rows. InspCals has its own "Samples:" in t454.
constexpr Target t373[] = {{K::Caption, "Diag.Label26", 0}, {K::Caption, "HKDDisp.Label7", 0}, {K::Caption, "HPCDisp.Label7", 0}, {K::Caption, "TempProf.Label7", 0}, {K::Caption, "TempProfB.Label7", 0}, {K::Caption, "LWPDisp.Label7", 0}, {K::Caption, "LWProf.Label7", 0}, {K::Caption, "IWVDisp.Label7", 0}, {K::Caption, "O2LDisp.Label7", 0}, {K::Caption, "WVLDisp.Label7", 0}, {K::Caption, "BRTDisp.Label7", 0}, {K::Caption, "BLBDisplay.Label7", 0}, {K::Caption, "IRTDisp.Label7", 0}, {K::Caption, "DLYDisp.Label7", 0}, {K::Caption, "DispCBH.Label7", 0}, {K::Caption, "SENSDisp.Label7", 0}, {K::Caption, "BTDisp.Label7", 0}, {K::Text, nullptr, 800}};
constexpr Target t374[] = {{K::Caption, "Diag.Label37", 0}, {K::Caption, "Diag.Label93", 0}};
constexpr Target t375[] = {{K::Caption, "Diag.Label36", 0}, {K::Caption, "Diag.Label92", 0}};
// The channel captions "Ch.1:" to "Ch.4:" in t376 to t379 have three Diag labels each. The
// position in the array marks the set: the third entries are Label99, 101, 103 and 104, so the
// step between channels is not constant and the last one is easy to get wrong.
constexpr Target t376[] = {{K::Caption, "Diag.Label31", 0}, {K::Caption, "Diag.Label38", 0}, {K::Caption, "Diag.Label99", 0}};
constexpr Target t377[] = {{K::Caption, "Diag.Label33", 0}, {K::Caption, "Diag.Label39", 0}, {K::Caption, "Diag.Label101", 0}};
constexpr Target t378[] = {{K::Caption, "Diag.Label35", 0}, {K::Caption, "Diag.Label28", 0}, {K::Caption, "Diag.Label103", 0}};
constexpr Target t379[] = {{K::Caption, "Diag.Label41", 0}, {K::Caption, "Diag.Label30", 0}, {K::Caption, "Diag.Label104", 0}};
constexpr Target t380[] = {{K::Caption, "Diag.Label32", 0}};
constexpr Target t381[] = {{K::Caption, "Diag.Label34", 0}};
constexpr Target t382[] = {{K::Caption, "Diag.Label158", 0}};
constexpr Target t383[] = {{K::Caption, "Diag.Label29", 0}};
constexpr Target t384[] = {{K::Caption, "Diag.Label9", 0}, {K::Caption, "Diag.Label261", 0}};
constexpr Target t385[] = {{K::Caption, "Diag.Label10", 0}, {K::Caption, "Diag.Label262", 0}};
constexpr Target t386[] = {{K::Caption, "Diag.Label264", 0}, {K::Caption, "Diag.Label134", 0}, {K::Caption, "Diag.Label21", 0}, {K::Caption, "Diag.Label266", 0}};
constexpr Target t387[] = {{K::Caption, "Diag.Label58", 0}};
constexpr Target t388[] = {{K::Caption, "Diag.Label77", 0}, {K::Caption, "Diag.Label91", 0}, {K::Text, nullptr, 782}};
// Two sets of settings on Diag run side by side. In t389 to t394 the second label is the first
// plus 82: Label2 with Label84, up to Label7 with Label89. "Elev.  Resolution:" in t395 interrupts
// this with Label294 and Label20, and t396 resumes it with Label8 and Label90.
constexpr Target t389[] = {{K::Caption, "Diag.Label2", 0}, {K::Caption, "Diag.Label84", 0}};
constexpr Target t390[] = {{K::Caption, "Diag.Label3", 0}, {K::Caption, "Diag.Label85", 0}};
constexpr Target t391[] = {{K::Caption, "Diag.Label4", 0}, {K::Caption, "Diag.Label86", 0}};
constexpr Target t392[] = {{K::Caption, "Diag.Label5", 0}, {K::Caption, "Diag.Label87", 0}};
constexpr Target t393[] = {{K::Caption, "Diag.Label6", 0}, {K::Caption, "Diag.Label88", 0}};
constexpr Target t394[] = {{K::Caption, "Diag.Label7", 0}, {K::Caption, "Diag.Label89", 0}};
constexpr Target t395[] = {{K::Caption, "Diag.Label294", 0}, {K::Caption, "Diag.Label20", 0}};
constexpr Target t396[] = {{K::Caption, "Diag.Label8", 0}, {K::Caption, "Diag.Label90", 0}};
constexpr Target t397[] = {{K::Caption, "Diag.Label22", 0}, {K::Caption, "Diag.Label95", 0}};
constexpr Target t398[] = {{K::Caption, "Diag.Label51", 0}, {K::Caption, "Diag.Label100", 0}};
constexpr Target t399[] = {{K::Caption, "Diag.Label46", 0}, {K::Caption, "Diag.Label102", 0}};
constexpr Target t400[] = {{K::Caption, "Diag.Label94", 0}, {K::Caption, "Diag.Label110", 0}};
constexpr Target t401[] = {{K::Caption, "Diag.Label135", 0}, {K::Caption, "Diag.Label112", 0}};
constexpr Target t402[] = {{K::Caption, "Diag.Label137", 0}, {K::Caption, "Diag.Label136", 0}};
constexpr Target t403[] = {{K::Caption, "Diag.Label138", 0}, {K::Caption, "Diag.Label139", 0}};
constexpr Target t404[] = {{K::Caption, "Diag.Label141", 0}, {K::Caption, "Diag.Label152", 0}};
constexpr Target t405[] = {{K::Caption, "Diag.Label140", 0}, {K::Caption, "Diag.Label153", 0}};
constexpr Target t406[] = {{K::Caption, "Diag.Label149", 0}, {K::Caption, "Diag.Label154", 0}};
constexpr Target t407[] = {{K::Caption, "Diag.Label151", 0}, {K::Caption, "Diag.Label155", 0}};
constexpr Target t408[] = {{K::Caption, "Diag.Label157", 0}, {K::Caption, "Diag.Label156", 0}};
constexpr Target t409[] = {{K::Caption, "Diag.Label219", 0}, {K::Caption, "Diag.Label220", 0}};
constexpr Target t410[] = {{K::Caption, "Diag.Label48", 0}, {K::Caption, "Diag.Label119", 0}};
constexpr Target t411[] = {{K::Caption, "Diag.Label50", 0}, {K::Caption, "Diag.Label118", 0}};
constexpr Target t412[] = {{K::Caption, "Diag.Label72", 0}, {K::Caption, "Diag.Label127", 0}};
constexpr Target t413[] = {{K::Caption, "Diag.Label71", 0}, {K::Caption, "Diag.Label126", 0}};
// Four groups of date and time fields share the words "Hour" to "Day" in t414 to t419. For hour,
// minute and second the labels of a group are consecutive, for example 52, 53, 54 and 81, 82, 83.
// The year, month and day labels run on separately. These words have no colon; the forms with a
// colon for EnterDateTime are t473 to t478.
constexpr Target t414[] = {{K::Caption, "Diag.Label52", 0}, {K::Caption, "Diag.Label81", 0}, {K::Caption, "Diag.Label123", 0}, {K::Caption, "Diag.Label131", 0}};
constexpr Target t415[] = {{K::Caption, "Diag.Label53", 0}, {K::Caption, "Diag.Label82", 0}, {K::Caption, "Diag.Label124", 0}, {K::Caption, "Diag.Label132", 0}};
constexpr Target t416[] = {{K::Caption, "Diag.Label54", 0}, {K::Caption, "Diag.Label83", 0}, {K::Caption, "Diag.Label125", 0}, {K::Caption, "Diag.Label133", 0}};
constexpr Target t417[] = {{K::Caption, "Diag.Label65", 0}, {K::Caption, "Diag.Label79", 0}, {K::Caption, "Diag.Label122", 0}, {K::Caption, "Diag.Label130", 0}};
constexpr Target t418[] = {{K::Caption, "Diag.Label67", 0}, {K::Caption, "Diag.Label78", 0}, {K::Caption, "Diag.Label121", 0}, {K::Caption, "Diag.Label129", 0}};
constexpr Target t419[] = {{K::Caption, "Diag.Label70", 0}, {K::Caption, "Diag.Label73", 0}, {K::Caption, "Diag.Label120", 0}, {K::Caption, "Diag.Label128", 0}};
// Six rows give the minimum and maximum captions for IRT, IWV and LWP. Each names two labels on
// the 3D window, two on Form1 and one on the matching DispHov window, where Label308 is the
// minimum and Label310 the maximum. The pattern on the 3D windows is Label2 and 8 for the minimum,
// Label3 and 9 for the maximum.
constexpr Target t420[] = {{K::Caption, "IRT3D.Label2", 0}, {K::Caption, "IRT3D.Label8", 0}, {K::Caption, "Form1.Label255", 0}, {K::Caption, "Form1.Label297", 0}, {K::Caption, "DispHovIRT.Label308", 0}};
constexpr Target t421[] = {{K::Caption, "IRT3D.Label3", 0}, {K::Caption, "IRT3D.Label9", 0}, {K::Caption, "Form1.Label256", 0}, {K::Caption, "Form1.Label313", 0}, {K::Caption, "DispHovIRT.Label310", 0}};
constexpr Target t422[] = {{K::Caption, "IWV3D.Label2", 0}, {K::Caption, "IWV3D.Label8", 0}, {K::Caption, "Form1.Label207", 0}, {K::Caption, "Form1.Label308", 0}, {K::Caption, "DispHovIWV.Label308", 0}};
constexpr Target t423[] = {{K::Caption, "IWV3D.Label3", 0}, {K::Caption, "IWV3D.Label9", 0}, {K::Caption, "Form1.Label222", 0}, {K::Caption, "Form1.Label310", 0}, {K::Caption, "DispHovIWV.Label310", 0}};
constexpr Target t424[] = {{K::Caption, "LWP3D.Label2", 0}, {K::Caption, "LWP3D.Label8", 0}, {K::Caption, "Form1.Label248", 0}, {K::Caption, "Form1.Label259", 0}, {K::Caption, "DispHovLWP.Label308", 0}};
constexpr Target t425[] = {{K::Caption, "LWP3D.Label3", 0}, {K::Caption, "LWP3D.Label9", 0}, {K::Caption, "Form1.Label249", 0}, {K::Caption, "Form1.Label275", 0}, {K::Caption, "DispHovLWP.Label310", 0}};
constexpr Target t426[] = {{K::Caption, "IRT3D.LbFixedEl", 0}, {K::Caption, "IWV3D.LbFixedEl", 0}, {K::Caption, "LWP3D.LbFixedEl", 0}};
constexpr Target t427[] = {{K::Caption, "IRT3D.LbFixedAz", 0}, {K::Caption, "IWV3D.LbFixedAz", 0}, {K::Caption, "LWP3D.LbFixedAz", 0}};
// Label7 exists on all three 3D windows, but the texts differ: "IRT Variation:", "IWV Variation:"
// and, for LWP, "Cloud Coverage:". That is why three rows with one target each stand here, while
// the rows for the speed, time and map captions that follow name all three windows in one array.
constexpr Target t428[] = {{K::Caption, "IRT3D.Label7", 0}};
constexpr Target t429[] = {{K::Caption, "IWV3D.Label7", 0}};
constexpr Target t430[] = {{K::Caption, "LWP3D.Label7", 0}};
constexpr Target t431[] = {{K::Caption, "IRT3D.Label12", 0}, {K::Caption, "IWV3D.Label12", 0}, {K::Caption, "LWP3D.Label12", 0}};
constexpr Target t432[] = {{K::Caption, "IRT3D.Label11", 0}, {K::Caption, "IWV3D.Label11", 0}, {K::Caption, "LWP3D.Label11", 0}};
constexpr Target t433[] = {{K::Caption, "IRT3D.Label10", 0}, {K::Caption, "IWV3D.Label10", 0}, {K::Caption, "LWP3D.Label10", 0}};
// "Retrieval:" covers ten captions and text 809. On six display windows it is Label11, but DLYDisp
// uses Label9, because its Label11 is "Frequency:" in t496. O2LDisp, WVLDisp and BRTDisp are
// absent since their Label11 is the "Elev.:" caption of t93. IRT3D, unlike the other two 3D
// windows, is not in the list either.
constexpr Target t434[] = {{K::Caption, "IWV3D.Label1", 0}, {K::Caption, "LWP3D.Label1", 0}, {K::Caption, "HPCDisp.Label11", 0}, {K::Caption, "TempProf.Label11", 0}, {K::Caption, "TempProfB.Label11", 0}, {K::Caption, "LWPDisp.Label11", 0}, {K::Caption, "LWProf.Label11", 0}, {K::Caption, "IWVDisp.Label11", 0}, {K::Caption, "DLYDisp.Label9", 0}, {K::Caption, "HPCSingle1.Label7", 0}, {K::Text, nullptr, 809}};
// In the six SkyDipFit captions key order and label order differ once: the calibration status at
// key 85 is Label3 and the date at key 86 is Label2. The remaining ones follow the keys, with
// "Linear Correlation:" on Label4 up to "Tau:" on Label6.
constexpr Target t435[] = {{K::Caption, "SkyDipFit.Label1", 0}};
constexpr Target t436[] = {{K::Caption, "SkyDipFit.Label3", 0}};
constexpr Target t437[] = {{K::Caption, "SkyDipFit.Label2", 0}};
constexpr Target t438[] = {{K::Caption, "SkyDipFit.Label4", 0}};
constexpr Target t439[] = {{K::Caption, "SkyDipFit.Label5", 0}};
constexpr Target t440[] = {{K::Caption, "SkyDipFit.Label6", 0}};
// Texts 113 to 117, the key's last part plus 23, are whole lines and not building blocks.
// "Calibration Status: SUCCESS" and "Calibration Status: FAILED" each repeat the words of the
// caption in t436, so a change in that term has to be made in three rows to stay consistent.
constexpr Target t441[] = {{K::Text, nullptr, 113}};
constexpr Target t442[] = {{K::Text, nullptr, 114}};
constexpr Target t443[] = {{K::Text, nullptr, 115}};
constexpr Target t444[] = {{K::Text, nullptr, 116}};
constexpr Target t445[] = {{K::Text, nullptr, 117}};
// Six integers fill this pattern, three for the date and three for the time, with four spaces
// between the two parts. The separators are bars and colons, and the zero padding keeps the
// columns at a constant width: 9, 5 and 0 appear as "Time: 09:05:00". A translation may change the
// two words but not the number or order of the conversions.
constexpr Target t446[] = {{K::Format, nullptr, 8}};
constexpr Target t447[] = {{K::Format, nullptr, 9}};
constexpr Target t448[] = {{K::Format, nullptr, 10}};
// The correlation line prints its second value with six decimals, so 0.9987 becomes "0.998700",
// exactly the eight characters of %8.6f. It has no result word at the end, unlike formats 9 and
// 10, although its first part is the same as theirs.
constexpr Target t449[] = {{K::Format, nullptr, 11}};
// InspCals repeats a block of six labels three times: 3 to 8, 9 to 14 and 15 to 20. Hence the
// numbers in t450 to t453 are six apart, for example Label7, 13 and 19 here. The first two labels
// of each block are "R1:" and "R2:" and come from t22 and t23, and the sample captions in t454 lie
// outside the blocks at Label23 to 25.
constexpr Target t450[] = {{K::Caption, "InspCals.Label7", 0}, {K::Caption, "InspCals.Label13", 0}, {K::Caption, "InspCals.Label19", 0}};
constexpr Target t451[] = {{K::Caption, "InspCals.Label5", 0}, {K::Caption, "InspCals.Label11", 0}, {K::Caption, "InspCals.Label17", 0}};
constexpr Target t452[] = {{K::Caption, "InspCals.Label6", 0}, {K::Caption, "InspCals.Label12", 0}, {K::Caption, "InspCals.Label18", 0}};
constexpr Target t453[] = {{K::Caption, "InspCals.Label8", 0}, {K::Caption, "InspCals.Label14", 0}, {K::Caption, "InspCals.Label20", 0}};
constexpr Target t454[] = {{K::Caption, "InspCals.Label23", 0}, {K::Caption, "InspCals.Label24", 0}, {K::Caption, "InspCals.Label25", 0}};
constexpr Target t455[] = {{K::Caption, "InspCals.Label1", 0}};
// The captions of EditRetrievalFile run from here to t468, apart from its Label1, which takes
// "Filename:" from t65. Key order and label order differ in several places, such as Label10 before
// Label9 and Label18 before Label12. "Customer Code:" in t458 is the only one of this run that
// also goes to a numbered text, 799.
constexpr Target t456[] = {{K::Caption, "EditRetrievalFile.Label6", 0}};
constexpr Target t457[] = {{K::Caption, "EditRetrievalFile.Label7", 0}};
constexpr Target t458[] = {{K::Caption, "EditRetrievalFile.Label8", 0}, {K::Text, nullptr, 799}};
constexpr Target t459[] = {{K::Caption, "EditRetrievalFile.Label10", 0}};
constexpr Target t460[] = {{K::Caption, "EditRetrievalFile.Label9", 0}};
constexpr Target t461[] = {{K::Caption, "EditRetrievalFile.Label18", 0}};
constexpr Target t462[] = {{K::Caption, "EditRetrievalFile.Label12", 0}};
constexpr Target t463[] = {{K::Caption, "EditRetrievalFile.Label13", 0}};
constexpr Target t464[] = {{K::Caption, "EditRetrievalFile.Label16", 0}};
constexpr Target t465[] = {{K::Caption, "EditRetrievalFile.Label17", 0}};
constexpr Target t466[] = {{K::Caption, "EditRetrievalFile.Label19", 0}};
// A single word is broken across two labels: "number of inter-" on Label15 and "mediate knots:" on
// Label14 in t468. The hyphen belongs to the English division only. A translation needs two parts
// that read on from the first row to the second, and the upper part is the label with the higher
// number.
constexpr Target t467[] = {{K::Caption, "EditRetrievalFile.Label15", 0}};
constexpr Target t468[] = {{K::Caption, "EditRetrievalFile.Label14", 0}};
// These two captions hold a complete result each, failure on Label21 and success on Label22. They
// are fixed captions and not texts chosen by number, which sets them apart from "FAILED" and
// "SUCCESS" in t102 and t103.
constexpr Target t469[] = {{K::Caption, "InspCals.Label21", 0}};
constexpr Target t470[] = {{K::Caption, "InspCals.Label22", 0}};
// For EnterDateTime the label number is the key's last part less 119, so the start caption at key
// 120 is Label1 and "Hour:" at key 127 is Label8. The fields are in the order day, month, year,
// second, minute, hour, with the time counted from the smallest unit upwards.
constexpr Target t471[] = {{K::Caption, "EnterDateTime.Label1", 0}};
constexpr Target t472[] = {{K::Caption, "EnterDateTime.Label2", 0}};
constexpr Target t473[] = {{K::Caption, "EnterDateTime.Label3", 0}};
constexpr Target t474[] = {{K::Caption, "EnterDateTime.Label4", 0}};
constexpr Target t475[] = {{K::Caption, "EnterDateTime.Label5", 0}};
constexpr Target t476[] = {{K::Caption, "EnterDateTime.Label6", 0}};
constexpr Target t477[] = {{K::Caption, "EnterDateTime.Label7", 0}};
constexpr Target t478[] = {{K::Caption, "EnterDateTime.Label8", 0}};
// The first two captions of the Filter window are exchanged against their numbers: the averaging
// samples are on Label2 and the clipping threshold on Label1. The spike length in t481 is on
// Label3, and its unit, samples, is named inside the text.
constexpr Target t479[] = {{K::Caption, "Filter.Label2", 0}};
constexpr Target t480[] = {{K::Caption, "Filter.Label1", 0}};
constexpr Target t481[] = {{K::Caption, "Filter.Label3", 0}};
// The keys jump here from {6, 0, 2, 1, 130} to {6, 0, 2, 1, 137}, while the array numbers simply
// continue. From this row to t485 the array number is therefore 345 plus the last key part, not
// 351. The warning itself is one sentence over two rows, on Label1 and Label3, and the prompt in
// t484 is on Label2.
constexpr Target t482[] = {{K::Caption, "Password.Label1", 0}};
constexpr Target t483[] = {{K::Caption, "Password.Label3", 0}};
constexpr Target t484[] = {{K::Caption, "Password.Label2", 0}};
constexpr Target t485[] = {{K::Caption, "MeasDef.Label69", 0}};
// The last key group, {6, 0, 3, 0, n}, starts here, with array number 485 plus n. Sixteen display
// windows share one frame, and t486 to t491 fill it: Label1 and Label2 are the start and end
// headings, Label10 the time reference and Label8 the duration. A new window built on the same
// frame has to be added to all six arrays, and to t373 for its sample count.
constexpr Target t486[] = {{K::Caption, "HKDDisp.Label1", 0}, {K::Caption, "HPCDisp.Label1", 0}, {K::Caption, "TempProf.Label1", 0}, {K::Caption, "TempProfB.Label1", 0}, {K::Caption, "LWPDisp.Label1", 0}, {K::Caption, "LWProf.Label1", 0}, {K::Caption, "IWVDisp.Label1", 0}, {K::Caption, "O2LDisp.Label1", 0}, {K::Caption, "WVLDisp.Label1", 0}, {K::Caption, "BRTDisp.Label1", 0}, {K::Caption, "BLBDisplay.Label1", 0}, {K::Caption, "IRTDisp.Label1", 0}, {K::Caption, "DLYDisp.Label1", 0}, {K::Caption, "DispCBH.Label1", 0}, {K::Caption, "SENSDisp.Label1", 0}, {K::Caption, "BTDisp.Label1", 0}};
constexpr Target t487[] = {{K::Caption, "HKDDisp.Label2", 0}, {K::Caption, "HPCDisp.Label2", 0}, {K::Caption, "TempProf.Label2", 0}, {K::Caption, "TempProfB.Label2", 0}, {K::Caption, "LWPDisp.Label2", 0}, {K::Caption, "LWProf.Label2", 0}, {K::Caption, "IWVDisp.Label2", 0}, {K::Caption, "O2LDisp.Label2", 0}, {K::Caption, "WVLDisp.Label2", 0}, {K::Caption, "BRTDisp.Label2", 0}, {K::Caption, "BLBDisplay.Label2", 0}, {K::Caption, "IRTDisp.Label2", 0}, {K::Caption, "DLYDisp.Label2", 0}, {K::Caption, "DispCBH.Label2", 0}, {K::Caption, "SENSDisp.Label2", 0}, {K::Caption, "BTDisp.Label2", 0}};
constexpr Target t488[] = {{K::Caption, "HKDDisp.Label10", 0}, {K::Caption, "HPCDisp.Label10", 0}, {K::Caption, "TempProf.Label10", 0}, {K::Caption, "TempProfB.Label10", 0}, {K::Caption, "LWPDisp.Label10", 0}, {K::Caption, "LWProf.Label10", 0}, {K::Caption, "IWVDisp.Label10", 0}, {K::Caption, "O2LDisp.Label10", 0}, {K::Caption, "WVLDisp.Label10", 0}, {K::Caption, "BRTDisp.Label10", 0}, {K::Caption, "BLBDisplay.Label10", 0}, {K::Caption, "IRTDisp.Label10", 0}, {K::Caption, "DLYDisp.Label10", 0}, {K::Caption, "DispCBH.Label10", 0}, {K::Caption, "SENSDisp.Label10", 0}, {K::Caption, "BTDisp.Label10", 0}};
// Two labels for each of the 16 windows, 32 targets in all: Label3 and Label5 are date captions,
// and in t490 Label4 and Label6 are time captions. One of each belongs to the start and one to the
// end of a recording. The letters in "(D:M:Y)" and "(H:M:S)" tell the user the order of the
// fields, so a translation may change the letters but must keep the order.
constexpr Target t489[] = {{K::Caption, "HKDDisp.Label3", 0}, {K::Caption, "HKDDisp.Label5", 0}, {K::Caption, "HPCDisp.Label3", 0}, {K::Caption, "HPCDisp.Label5", 0}, {K::Caption, "TempProf.Label3", 0}, {K::Caption, "TempProf.Label5", 0}, {K::Caption, "TempProfB.Label3", 0}, {K::Caption, "TempProfB.Label5", 0}, {K::Caption, "LWPDisp.Label3", 0}, {K::Caption, "LWPDisp.Label5", 0}, {K::Caption, "LWProf.Label3", 0}, {K::Caption, "LWProf.Label5", 0}, {K::Caption, "IWVDisp.Label3", 0}, {K::Caption, "IWVDisp.Label5", 0}, {K::Caption, "O2LDisp.Label3", 0}, {K::Caption, "O2LDisp.Label5", 0}, {K::Caption, "WVLDisp.Label3", 0}, {K::Caption, "WVLDisp.Label5", 0}, {K::Caption, "BRTDisp.Label3", 0}, {K::Caption, "BRTDisp.Label5", 0}, {K::Caption, "BLBDisplay.Label3", 0}, {K::Caption, "BLBDisplay.Label5", 0}, {K::Caption, "IRTDisp.Label3", 0}, {K::Caption, "IRTDisp.Label5", 0}, {K::Caption, "DLYDisp.Label3", 0}, {K::Caption, "DLYDisp.Label5", 0}, {K::Caption, "DispCBH.Label3", 0}, {K::Caption, "DispCBH.Label5", 0}, {K::Caption, "SENSDisp.Label3", 0}, {K::Caption, "SENSDisp.Label5", 0}, {K::Caption, "BTDisp.Label3", 0}, {K::Caption, "BTDisp.Label5", 0}};
constexpr Target t490[] = {{K::Caption, "HKDDisp.Label4", 0}, {K::Caption, "HKDDisp.Label6", 0}, {K::Caption, "HPCDisp.Label4", 0}, {K::Caption, "HPCDisp.Label6", 0}, {K::Caption, "TempProf.Label4", 0}, {K::Caption, "TempProf.Label6", 0}, {K::Caption, "TempProfB.Label4", 0}, {K::Caption, "TempProfB.Label6", 0}, {K::Caption, "LWPDisp.Label4", 0}, {K::Caption, "LWPDisp.Label6", 0}, {K::Caption, "LWProf.Label4", 0}, {K::Caption, "LWProf.Label6", 0}, {K::Caption, "IWVDisp.Label4", 0}, {K::Caption, "IWVDisp.Label6", 0}, {K::Caption, "O2LDisp.Label4", 0}, {K::Caption, "O2LDisp.Label6", 0}, {K::Caption, "WVLDisp.Label4", 0}, {K::Caption, "WVLDisp.Label6", 0}, {K::Caption, "BRTDisp.Label4", 0}, {K::Caption, "BRTDisp.Label6", 0}, {K::Caption, "BLBDisplay.Label4", 0}, {K::Caption, "BLBDisplay.Label6", 0}, {K::Caption, "IRTDisp.Label4", 0}, {K::Caption, "IRTDisp.Label6", 0}, {K::Caption, "DLYDisp.Label4", 0}, {K::Caption, "DLYDisp.Label6", 0}, {K::Caption, "DispCBH.Label4", 0}, {K::Caption, "DispCBH.Label6", 0}, {K::Caption, "SENSDisp.Label4", 0}, {K::Caption, "SENSDisp.Label6", 0}, {K::Caption, "BTDisp.Label4", 0}, {K::Caption, "BTDisp.Label6", 0}};
constexpr Target t491[] = {{K::Caption, "HKDDisp.Label8", 0}, {K::Caption, "HPCDisp.Label8", 0}, {K::Caption, "TempProf.Label8", 0}, {K::Caption, "TempProfB.Label8", 0}, {K::Caption, "LWPDisp.Label8", 0}, {K::Caption, "LWProf.Label8", 0}, {K::Caption, "IWVDisp.Label8", 0}, {K::Caption, "O2LDisp.Label8", 0}, {K::Caption, "WVLDisp.Label8", 0}, {K::Caption, "BRTDisp.Label8", 0}, {K::Caption, "BLBDisplay.Label8", 0}, {K::Caption, "IRTDisp.Label8", 0}, {K::Caption, "DLYDisp.Label8", 0}, {K::Caption, "DispCBH.Label8", 0}, {K::Caption, "SENSDisp.Label8", 0}, {K::Caption, "BTDisp.Label8", 0}};
// Only the four profile windows have altitude layers, so t492 and t493 name HPCDisp, TempProf,
// TempProfB and LWProf and no others. The same label numbers mean something else on other
// displays: Label9 on O2LDisp is "Number of Frequencies:" and Label13 there is "Freq. List:".
constexpr Target t492[] = {{K::Caption, "HPCDisp.Label9", 0}, {K::Caption, "TempProf.Label9", 0}, {K::Caption, "TempProfB.Label9", 0}, {K::Caption, "LWProf.Label9", 0}};
constexpr Target t493[] = {{K::Caption, "HPCDisp.Label13", 0}, {K::Caption, "TempProf.Label13", 0}, {K::Caption, "TempProfB.Label13", 0}, {K::Caption, "LWProf.Label13", 0}};
constexpr Target t494[] = {{K::Caption, "O2LDisp.Label9", 0}, {K::Caption, "WVLDisp.Label9", 0}, {K::Caption, "BRTDisp.Label9", 0}, {K::Caption, "BLBDisplay.Label9", 0}};
// DLYDisp departs from the other three windows in this row and the next. Its frequency list is
// Label15 and its frequency is Label11, where O2LDisp, WVLDisp and BRTDisp use Label13 and
// Label15. Label13 on DLYDisp is already the "Date:" caption of t55, so writing Label13 for all
// four would give that control two texts.
constexpr Target t495[] = {{K::Caption, "O2LDisp.Label13", 0}, {K::Caption, "WVLDisp.Label13", 0}, {K::Caption, "BRTDisp.Label13", 0}, {K::Caption, "DLYDisp.Label15", 0}};
constexpr Target t496[] = {{K::Caption, "O2LDisp.Label15", 0}, {K::Caption, "WVLDisp.Label15", 0}, {K::Caption, "BRTDisp.Label15", 0}, {K::Caption, "DLYDisp.Label11", 0}, {K::Caption, "BRTSingle2.Label2", 0}, {K::Caption, "BLBSingle1.Label4", 0}, {K::Caption, "O2LSingle1.Label7", 0}, {K::Caption, "O2LSingle2.Label2", 0}, {K::Caption, "WVLSingle1.Label22", 0}, {K::Caption, "WVLSingle2.Label2", 0}, {K::Text, nullptr, 792}};
constexpr Target t497[] = {{K::Caption, "BLBDisplay.Label11", 0}};
constexpr Target t498[] = {{K::Caption, "SENSDisp.Label12", 0}, {K::Caption, "HPCSingle1.Label3", 0}, {K::Caption, "HPCSingle2.Label3", 0}, {K::Text, nullptr, 797}};
constexpr Target t499[] = {{K::Caption, "SENSDisp.Label15", 0}};
constexpr Target t500[] = {{K::Caption, "SENSDisp.Label16", 0}};
constexpr Target t501[] = {{K::Caption, "BTDisp.Label11", 0}};
constexpr Target t502[] = {{K::Caption, "BTDisp.Label13", 0}};
// The six index captions have no colon, unlike the two axis captions before them. Their labels
// close in from both ends, 15, 21, 16, 20, 17, 19, so a row moved by number instead of by its text
// would name the wrong index beside a curve or field.
constexpr Target t503[] = {{K::Caption, "BTDisp.Label15", 0}};
constexpr Target t504[] = {{K::Caption, "BTDisp.Label21", 0}};
constexpr Target t505[] = {{K::Caption, "BTDisp.Label16", 0}};
constexpr Target t506[] = {{K::Caption, "BTDisp.Label20", 0}};
constexpr Target t507[] = {{K::Caption, "BTDisp.Label17", 0}};
constexpr Target t508[] = {{K::Caption, "BTDisp.Label19", 0}};
constexpr Target t509[] = {{K::Caption, "ATNSingle2.Label3", 0}};
constexpr Target t510[] = {{K::Caption, "BRTSingle1.Label3", 0}, {K::Caption, "BRTSingle2.Label3", 0}, {K::Caption, "BLBSingle1.Label3", 0}, {K::Caption, "BLBSingle2.Label3", 0}, {K::Caption, "O2LSingle1.Label3", 0}, {K::Caption, "O2LSingle2.Label3", 0}, {K::Caption, "WVLSingle1.Label3", 0}, {K::Caption, "WVLSingle2.Label3", 0}};
// "BTs:" goes to three of the single-value windows and to text 790, while the longer "Brightness
// T.:" in t510 goes to Label3 of eight. BRTSingle1, O2LSingle1 and WVLSingle1 show both forms, so
// the two rows should be translated in a way that keeps them distinguishable on one window.
constexpr Target t511[] = {{K::Caption, "BRTSingle1.Label2", 0}, {K::Caption, "O2LSingle1.Label2", 0}, {K::Caption, "WVLSingle1.Label2", 0}, {K::Text, nullptr, 790}};
constexpr Target t512[] = {{K::Caption, "BLBSingle1.Label7", 0}};
constexpr Target t513[] = {{K::Caption, "HPCSingle1.Label4", 0}, {K::Text, nullptr, 821}};
constexpr Target t514[] = {{K::Caption, "LPRSingle1.Label3", 0}, {K::Caption, "LPRSingle2.Label3", 0}};
constexpr Target t515[] = {{K::Caption, "RS.Label11", 0}};
constexpr Target t516[] = {{K::Caption, "RS.Label1", 0}, {K::Caption, "RS.Label3", 0}, {K::Caption, "RS.Label5", 0}};
constexpr Target t517[] = {{K::Caption, "RS.Label10", 0}};
constexpr Target t518[] = {{K::Caption, "RS.Label8", 0}};
constexpr Target t519[] = {{K::Caption, "RS.Label7", 0}};
constexpr Target t520[] = {{K::Caption, "RS.Label2", 0}, {K::Caption, "RS.Label4", 0}, {K::Caption, "RS.Label6", 0}};
// The four limits for satellite tracking use Label1 to Label4, the key's last part less 35. Two
// more captions of this window come from shared rows: Label5 shows "Altitude:" through t136 and
// Label25 shows "Period:" through t14. Looking only at this group would make the window seem
// incomplete.
constexpr Target t521[] = {{K::Caption, "SatTrekDetails.Label1", 0}};
constexpr Target t522[] = {{K::Caption, "SatTrekDetails.Label2", 0}};
constexpr Target t523[] = {{K::Caption, "SatTrekDetails.Label3", 0}};
constexpr Target t524[] = {{K::Caption, "SatTrekDetails.Label4", 0}};
// SendMDB gets four captions here in the label order 4, 5, 1, 6, and its Label3 gets "Rep:" from
// t96 together with a Form1 label. "(drag and drop)" on Label6 is a hint for the user, written in
// lower case and in brackets like the other hints of this table.
constexpr Target t525[] = {{K::Caption, "SendMDB.Label4", 0}};
constexpr Target t526[] = {{K::Caption, "SendMDB.Label5", 0}};
constexpr Target t527[] = {{K::Caption, "SendMDB.Label1", 0}};
constexpr Target t528[] = {{K::Caption, "SendMDB.Label6", 0}};
constexpr Target t529[] = {{K::Caption, "DefComPorts.Label12", 0}, {K::Caption, "DefComPorts.Label1", 0}, {K::Caption, "DefComPorts.Label5", 0}};
// The word "Size:" stands at three places of the transfer window. The captions after it name
// different byte counts, one for the file on Label4 and one in total on Label6, so translations of
// t532 and t533 have to keep the two apart.
constexpr Target t530[] = {{K::Caption, "TransData.Label1", 0}, {K::Caption, "TransData.Label7", 0}, {K::Caption, "TransData.Label10", 0}};
constexpr Target t531[] = {{K::Caption, "TransData.Label3", 0}};
constexpr Target t532[] = {{K::Caption, "TransData.Label4", 0}};
constexpr Target t533[] = {{K::Caption, "TransData.Label6", 0}};
constexpr Target t534[] = {{K::Caption, "TransData.Label14", 0}};
constexpr Target t535[] = {{K::Caption, "TransData.Label13", 0}};
constexpr Target t536[] = {{K::Caption, "TransData.Label15", 0}};
constexpr Target t537[] = {{K::Caption, "TransData.Label16", 0}};
// Format 12 prints a transfer rate from one integer: 1200 gives "1200 Bytes / sec.". The unit is
// part of the pattern and the value is not converted by it, so a translation that writes kBytes
// would show a figure wrong by a factor of about a thousand.
constexpr Target t538[] = {{K::Format, nullptr, 12}};
constexpr Target t539[] = {{K::Format, nullptr, 13}};
constexpr Target t540[] = {{K::Caption, "TransTBtoAD.Label6", 0}};
constexpr Target t541[] = {{K::Caption, "TransTBtoAD.Label3", 0}};
constexpr Target t542[] = {{K::Caption, "TransTBtoAD.Label24", 0}};
constexpr Target t543[] = {{K::Caption, "TransTBtoAD.Label26", 0}};
constexpr Target t544[] = {{K::Caption, "TransTBtoAD.Label13", 0}};
// This hint quotes the heading of a box, 'Brightness Temperature Data File', and the one in t546
// quotes a 'Products' menu. Neither name has a row in this table, so they are translated somewhere
// else, and the quoted words must be kept equal to what the user then sees there.
constexpr Target t545[] = {{K::Caption, "TransTBtoAD.Label14", 0}};
constexpr Target t546[] = {{K::Caption, "TransTBtoAD.Label25", 0}};
// The last two rows set the limits' captions on the YAxis window, minimum on Label3 and maximum on
// Label4. A row added after them needs a key ending in 64 or more in this group, a new array
// before kEntries and an entry in the table itself; an array alone has no effect.
constexpr Target t547[] = {{K::Caption, "YAxis.Label3", 0}};
constexpr Target t548[] = {{K::Caption, "YAxis.Label4", 0}};

// A row joins a five-part key, the English text and a target array. The 549 rows stand in
// ascending key order and use t0 to t548 in turn. The last key part starts again at 1 in each
// group, so only the full key is unique: {6, 0, 1, 2, 1} is t111 and {6, 0, 2, 0, 1} is t204.
// Arrays are bound by name, so a row inserted midway needs a free name and no renumbering.
constexpr Entry kEntries[] = {
    {{6, 0, 1, 1, 1}, "Data Directory:", t0},
    {{6, 0, 1, 1, 2}, "Automatic ASCII file generation:", t1},
    {{6, 0, 1, 1, 3}, "Autom. netCDF file generation:", t2},
    {{6, 0, 1, 1, 4}, "Autom. BUFR file generation:", t3},
    {{6, 0, 1, 1, 5}, "Suppress binary file generation:", t4},
    {{6, 0, 1, 1, 6}, "Data File Archiving: ", t5},
    {{6, 0, 1, 1, 7}, "Archive Period: ", t6},
    {{6, 0, 1, 1, 8}, "NO", t7},
    {{6, 0, 1, 1, 9}, "YES", t8},
    {{6, 0, 1, 1, 10}, "MONTHLY", t9},
    {{6, 0, 1, 1, 11}, "DAILY", t10},
    {{6, 0, 1, 1, 12}, "Last Calib.:", t11},
    {{6, 0, 1, 1, 13}, "Next Calib.:", t12},
    {{6, 0, 1, 1, 14}, "Integration Time:", t13},
    {{6, 0, 1, 1, 15}, "Period:", t14},
    {{6, 0, 1, 1, 16}, "R1 LC:", t15},
    {{6, 0, 1, 1, 17}, "R2 LC:", t16},
    {{6, 0, 1, 1, 18}, "R1 Ch2:", t17},
    {{6, 0, 1, 1, 19}, "R2 Ch2:", t18},
    {{6, 0, 1, 1, 20}, "Angles:", t19},
    {{6, 0, 1, 1, 21}, "Software Version:", t20},
    {{6, 0, 1, 1, 22}, "Cable:", t21},
    {{6, 0, 1, 1, 23}, "R1:", t22},
    {{6, 0, 1, 1, 24}, "R2:", t23},
    {{6, 0, 1, 1, 25}, "GPS Status:", t24},
    {{6, 0, 1, 1, 26}, "Position:", t25},
    {{6, 0, 1, 1, 27}, "Radiometer Time:", t26},
    {{6, 0, 1, 1, 28}, "Radiometer Date:", t27},
    {{6, 0, 1, 1, 29}, "RTC Status:", t28},
    {{6, 0, 1, 1, 30}, "Environment:", t29},
    {{6, 0, 1, 1, 31}, "Ambient Target:", t30},
    {{6, 0, 1, 1, 32}, "Receiver 1:", t31},
    {{6, 0, 1, 1, 33}, "Receiver 2:", t32},
    {{6, 0, 1, 1, 34}, "Rec.1 Stability:", t33},
    {{6, 0, 1, 1, 35}, "Rec.2 Stability:", t34},
    {{6, 0, 1, 1, 36}, "Unit:", t35},
    {{6, 0, 1, 1, 37}, "Gain Calibration:", t36},
    {{6, 0, 1, 1, 38}, "Noise Calibration:", t37},
    {{6, 0, 1, 1, 39}, "Sky Tipping:", t38},
    {{6, 0, 1, 1, 40}, "Main Contr.:", t39},
    {{6, 0, 1, 1, 41}, "Elev. Stepper:", t40},
    {{6, 0, 1, 1, 42}, "Cal. Stepper:", t41},
    {{6, 0, 1, 1, 43}, "Rad. Azimuth:", t42},
    {{6, 0, 1, 1, 44}, "Met. Station:", t43},
    {{6, 0, 1, 1, 45}, "Receivers:", t44},
    {{6, 0, 1, 1, 46}, "Capacity [kBytes]:", t45},
    {{6, 0, 1, 1, 47}, "Barometric Pressure:", t46},
    {{6, 0, 1, 1, 48}, "Relative Humidity:", t47},
    {{6, 0, 1, 1, 49}, " Wind Speed:", t48},
    {{6, 0, 1, 1, 50}, " Wind Direction:", t49},
    {{6, 0, 1, 1, 51}, "Rain Flag:", t50},
    {{6, 0, 1, 1, 52}, "Elevation MW / IR:", t51},
    {{6, 0, 1, 1, 53}, "Azimuth Angle:", t52},
    {{6, 0, 1, 1, 54}, "Bound. Lay.-Scan:", t53},
    {{6, 0, 1, 1, 55}, "Time Reference:", t54},
    {{6, 0, 1, 1, 56}, "Date:", t55},
    {{6, 0, 1, 1, 57}, "Time:", t56},
    {{6, 0, 1, 1, 58}, "File Backup:", t57},
    {{6, 0, 1, 1, 59}, "Batch Repetition:", t58},
    {{6, 0, 1, 1, 60}, "Batch File:", t59},
    {{6, 0, 1, 1, 61}, "MDF List:", t60},
    {{6, 0, 1, 1, 62}, "Retrievals:", t61},
    {{6, 0, 1, 1, 63}, "MDF Duration:", t62},
    {{6, 0, 1, 1, 64}, "MDF Start:", t63},
    {{6, 0, 1, 1, 65}, "MDF Stop:", t64},
    {{6, 0, 1, 1, 66}, "Filename:", t65},
    {{6, 0, 1, 1, 67}, "LV0 File:", t66},
    {{6, 0, 1, 1, 68}, "2 Lines", t67},
    {{6, 0, 1, 1, 69}, "6 Lines", t68},
    {{6, 0, 1, 1, 70}, "not responding", t69},
    {{6, 0, 1, 1, 71}, "responding", t70},
    {{6, 0, 1, 1, 72}, "Internal", t71},
    {{6, 0, 1, 1, 73}, "Cal. Stepper:", t72},
    {{6, 0, 1, 1, 74}, "IRR Stepper:", t73},
    {{6, 0, 1, 1, 75}, "NO RAIN", t74},
    {{6, 0, 1, 1, 76}, "RAINING", t75},
    {{6, 0, 1, 1, 77}, "INACTIVE", t76},
    {{6, 0, 1, 1, 78}, "RUNNING", t77},
    {{6, 0, 1, 1, 79}, "CALIBRATING...", t78},
    {{6, 0, 1, 1, 80}, "No GPS-Receiver!", t79},
    {{6, 0, 1, 1, 81}, "GPS-Rec. active!", t80},
    {{6, 0, 1, 1, 82}, "Positioning...", t81},
    {{6, 0, 1, 1, 83}, "STANDBY", t82},
    {{6, 0, 1, 1, 84}, "MEAS. RUNNING", t83},
    {{6, 0, 1, 1, 85}, "CALIBRATING...", t84},
    {{6, 0, 1, 1, 86}, "MEAS. HALTED", t85},
    {{6, 0, 1, 1, 87}, "WAITING OBJECT", t86},
    {{6, 0, 1, 1, 88}, "Rad. Time:", t87},
    {{6, 0, 1, 1, 89}, "Rad. Date:", t88},
    {{6, 0, 1, 1, 90}, "Gain:", t89},
    {{6, 0, 1, 1, 91}, "Noise:", t90},
    {{6, 0, 1, 1, 92}, "Sky Tip:", t91},
    {{6, 0, 1, 1, 93}, "BL-S:", t92},
    {{6, 0, 1, 1, 94}, "Elev.:", t93},
    {{6, 0, 1, 1, 95}, "Azi.:", t94},
    {{6, 0, 1, 1, 96}, "File:", t95},
    {{6, 0, 1, 1, 97}, "Rep:", t96},
    {{6, 0, 1, 1, 98}, "RF:", t97},
    {{6, 0, 1, 1, 99}, "P:", t98},
    {{6, 0, 1, 1, 100}, "RH:", t99},
    {{6, 0, 1, 1, 101}, "Tar. T:", t100},
    {{6, 0, 1, 1, 102}, "Env. T:", t101},
    {{6, 0, 1, 1, 103}, "FAILED", t102},
    {{6, 0, 1, 1, 104}, "SUCCESS", t103},
    {{6, 0, 1, 1, 105}, "LOCAL", t104},
    {{6, 0, 1, 1, 106}, "UTC", t105},
    {{6, 0, 1, 1, 107}, "UNLIMITED", t106},
    {{6, 0, 1, 1, 108}, "UNKNOWN", t107},
    {{6, 0, 1, 1, 109}, " L.Time: %02d:%02d:%02d", t108},
    {{6, 0, 1, 1, 110}, " Date: %02d-%02d-%04d", t109},
    {{6, 0, 1, 1, 111}, "Update:", t110},
    {{6, 0, 1, 2, 1}, "T/D:", t111},
    {{6, 0, 1, 2, 2}, "Elev. Angles:", t112},
    {{6, 0, 1, 2, 3}, "Time / Date:", t113},
    {{6, 0, 1, 2, 4}, "Frequency:", t114},
    {{6, 0, 1, 2, 5}, "Rain:", t115},
    {{6, 0, 1, 2, 6}, "Az:", t116},
    {{6, 0, 1, 2, 7}, "Fmin:", t117},
    {{6, 0, 1, 2, 8}, "Fmax:", t118},
    {{6, 0, 1, 2, 9}, "Ret.:", t119},
    {{6, 0, 1, 2, 10}, "Min:", t120},
    {{6, 0, 1, 2, 11}, "Max:", t121},
    {{6, 0, 1, 2, 12}, "Offs:", t122},
    {{6, 0, 1, 2, 13}, "CB Height:", t123},
    {{6, 0, 1, 2, 14}, "Quality:", t124},
    {{6, 0, 1, 2, 15}, "Reason:", t125},
    {{6, 0, 1, 2, 16}, "Freez. Level", t126},
    {{6, 0, 1, 2, 17}, "Solid: Isobars [mbar]", t127},
    {{6, 0, 1, 2, 18}, "Solid: Isotherms [°C]", t128},
    {{6, 0, 1, 2, 19}, "Solid: Dry Adiabats [°C]", t129},
    {{6, 0, 1, 2, 20}, "Dashed: Saturated Adiabats [°C]", t130},
    {{6, 0, 1, 2, 21}, "Dashed: Sat. mixing ratio [g/kg]", t131},
    {{6, 0, 1, 2, 22}, "LCL : Lifted Condensation Level", t132},
    {{6, 0, 1, 2, 23}, "LFC : Level of Free Convection", t133},
    {{6, 0, 1, 2, 24}, "Temp:", t134},
    {{6, 0, 1, 2, 25}, "Pressure:", t135},
    {{6, 0, 1, 2, 26}, "Altitude:", t136},
    {{6, 0, 1, 2, 27}, "Blue : Env. Temperature", t137},
    {{6, 0, 1, 2, 28}, "Green : Dewpoint", t138},
    {{6, 0, 1, 2, 29}, "Red : Pseudo-Potential Temperature Tpp-60°C", t139},
    {{6, 0, 1, 2, 30}, "Variation:", t140},
    {{6, 0, 1, 2, 31}, "Prev.Samples", t141},
    {{6, 0, 1, 2, 32}, "Match:", t142},
    {{6, 0, 1, 2, 33}, "El / Az:", t143},
    {{6, 0, 1, 2, 34}, "Track Period:", t144},
    {{6, 0, 1, 2, 35}, "Next Track:", t145},
    {{6, 0, 1, 2, 36}, "Activity:", t146},
    {{6, 0, 1, 2, 37}, "Navig. File:", t147},
    {{6, 0, 1, 2, 38}, "Data File:", t148},
    {{6, 0, 1, 2, 39}, "Current Sat.#", t149},
    {{6, 0, 1, 2, 40}, "Sats:", t150},
    {{6, 0, 1, 2, 41}, "Ambient 1:", t151},
    {{6, 0, 1, 2, 42}, "Ambient 2:", t152},
    {{6, 0, 1, 2, 43}, "Stab. Rec.1:", t153},
    {{6, 0, 1, 2, 44}, "Stab. Rec.2:", t154},
    {{6, 0, 1, 2, 45}, "Flash Disk:", t155},
    {{6, 0, 1, 2, 46}, "Receiver 1 Channels:", t156},
    {{6, 0, 1, 2, 47}, "Receiver 2 Channels:", t157},
    {{6, 0, 1, 2, 48}, "Rain Flag:", t158},
    {{6, 0, 1, 2, 49}, "Dew Blower Status:", t159},
    {{6, 0, 1, 2, 50}, "BL-Mode:", t160},
    {{6, 0, 1, 2, 51}, "Sky-Tipping Cal.:", t161},
    {{6, 0, 1, 2, 52}, "Gain Cal.:", t162},
    {{6, 0, 1, 2, 53}, "Noise Cal.:", t163},
    {{6, 0, 1, 2, 54}, "Noise Diode Rec.1:", t164},
    {{6, 0, 1, 2, 55}, "Noise Diode Rec.2:", t165},
    {{6, 0, 1, 2, 56}, "Rec.1 Temp. Stability:", t166},
    {{6, 0, 1, 2, 57}, "Rec.2 Temp. Stability:", t167},
    {{6, 0, 1, 2, 58}, "Power Failure:", t168},
    {{6, 0, 1, 2, 59}, "Ambient Target Stab.:", t169},
    {{6, 0, 1, 2, 60}, "Atmos. Attenuation:", t170},
    {{6, 0, 1, 2, 61}, "Humidity Profile:", t171},
    {{6, 0, 1, 2, 62}, "Temperature Profile:", t172},
    {{6, 0, 1, 2, 63}, "Temp. Profile BL:", t173},
    {{6, 0, 1, 2, 64}, "Rel. Hum. Profile:", t174},
    {{6, 0, 1, 2, 65}, "Liquid Water Profile:", t175},
    {{6, 0, 1, 2, 66}, "Quality Management:", t176},
    {{6, 0, 1, 2, 67}, "Remove Interferences:", t177},
    {{6, 0, 1, 2, 68}, "Long.:", t178},
    {{6, 0, 1, 2, 69}, "Lat.:", t179},
    {{6, 0, 1, 3, 1}, "= not evaluated", t180},
    {{6, 0, 1, 3, 2}, "= highest quality", t181},
    {{6, 0, 1, 3, 3}, "= reduced quality", t182},
    {{6, 0, 1, 3, 4}, "= low data quality", t183},
    {{6, 0, 1, 3, 5}, "= channel ok", t184},
    {{6, 0, 1, 3, 6}, "= channel malfunction", t185},
    {{6, 0, 1, 3, 7}, "= no rain", t186},
    {{6, 0, 1, 3, 8}, "= raining", t187},
    {{6, 0, 1, 3, 9}, "= low speed", t188},
    {{6, 0, 1, 3, 10}, "= high speed", t189},
    {{6, 0, 1, 3, 11}, "= BL scan not active", t190},
    {{6, 0, 1, 3, 12}, "= BL scan active", t191},
    {{6, 0, 1, 3, 13}, "= not running ", t192},
    {{6, 0, 1, 3, 14}, "= skydip in progress", t193},
    {{6, 0, 1, 3, 15}, "= cal. in progress", t194},
    {{6, 0, 1, 3, 16}, "= diode working", t195},
    {{6, 0, 1, 3, 17}, "= diode malfunction", t196},
    {{6, 0, 1, 3, 18}, "= stabilized", t197},
    {{6, 0, 1, 3, 19}, "= not stabilized", t198},
    {{6, 0, 1, 3, 20}, "= not enough data available", t199},
    {{6, 0, 1, 3, 21}, "= no failure", t200},
    {{6, 0, 1, 3, 22}, "= recent failure", t201},
    {{6, 0, 1, 3, 23}, "= stable", t202},
    {{6, 0, 1, 3, 24}, "= not stable", t203},
    {{6, 0, 2, 0, 1}, "ID:", t204},
    {{6, 0, 2, 0, 2}, "Volts (Hot):", t205},
    {{6, 0, 2, 0, 3}, "Volts (Cold):", t206},
    {{6, 0, 2, 0, 4}, "Calibration Cycle:", t207},
    {{6, 0, 2, 0, 5}, "Msg.:", t208},
    {{6, 0, 2, 0, 6}, "GPS Long.:", t209},
    {{6, 0, 2, 0, 7}, "GPS Lat.:", t210},
    {{6, 0, 2, 0, 8}, "Location:", t211},
    {{6, 0, 2, 0, 9}, "Location Archive:", t212},
    {{6, 0, 2, 0, 10}, "GPS Date:", t213},
    {{6, 0, 2, 0, 11}, "GPS Time:", t214},
    {{6, 0, 2, 0, 12}, "Azi. Scan Span:", t215},
    {{6, 0, 2, 0, 13}, "Misalignm.:", t216},
    {{6, 0, 2, 0, 14}, "(Real Azimuth -- Pos. Azimuth)", t217},
    {{6, 0, 2, 0, 15}, "Sun", t218},
    {{6, 0, 2, 0, 16}, "Moon", t219},
    {{6, 0, 2, 0, 17}, "Mercury", t220},
    {{6, 0, 2, 0, 18}, "Venus", t221},
    {{6, 0, 2, 0, 19}, "Mars", t222},
    {{6, 0, 2, 0, 20}, "Jupiter", t223},
    {{6, 0, 2, 0, 21}, "Saturn", t224},
    {{6, 0, 2, 0, 22}, "Uranus", t225},
    {{6, 0, 2, 0, 23}, "Neptune", t226},
    {{6, 0, 2, 0, 24}, "Fixed Star", t227},
    {{6, 0, 2, 0, 25}, "Right Ascension:", t228},
    {{6, 0, 2, 0, 26}, "Declination:", t229},
    {{6, 0, 2, 0, 27}, "Azimuth counted CCW:", t230},
    {{6, 0, 2, 0, 28}, "0°: North, 90°: West", t231},
    {{6, 0, 2, 0, 29}, "180°: South, 270°: East", t232},
    {{6, 0, 2, 0, 30}, "<CTRL+C>: CANCEL", t233},
    {{6, 0, 2, 0, 31}, "(full range)", t234},
    {{6, 0, 2, 0, 32}, "Receiver:", t235},
    {{6, 0, 2, 0, 33}, "Source Directory:", t236},
    {{6, 0, 2, 0, 34}, "Target Directory:", t237},
    {{6, 0, 2, 0, 35}, "Receiver 1 #", t238},
    {{6, 0, 2, 0, 36}, "Receiver 2 #", t239},
    {{6, 0, 2, 0, 37}, "Calibration List:", t240},
    {{6, 0, 2, 0, 38}, "Calibration Type:", t241},
    {{6, 0, 2, 0, 39}, "Hot/Cold Temp.:", t242},
    {{6, 0, 2, 0, 40}, "Date/Time:", t243},
    {{6, 0, 2, 0, 41}, "Atm. Press.:", t244},
    {{6, 0, 2, 0, 42}, "Env. Temp.:", t245},
    {{6, 0, 2, 0, 43}, "Gain:", t246},
    {{6, 0, 2, 0, 44}, "System Noise:", t247},
    {{6, 0, 2, 0, 45}, "Noise Diode:", t248},
    {{6, 0, 2, 0, 46}, "Alpha:", t249},
    {{6, 0, 2, 0, 47}, "NO CAL.", t250},
    {{6, 0, 2, 0, 48}, "ABSOLUTE", t251},
    {{6, 0, 2, 0, 49}, "SKY-TIPPING", t252},
    {{6, 0, 2, 0, 50}, "Previous Calibration", t253},
    {{6, 0, 2, 0, 51}, "Current Calibration", t254},
    {{6, 0, 2, 0, 52}, "Results", t255},
    {{6, 0, 2, 0, 53}, "Communication problem with radiometer detected!", t256},
    {{6, 0, 2, 0, 54}, "Break occurred in communication routine:", t257},
    {{6, 0, 2, 0, 55}, "Resuming new connection in ", t258},
    {{6, 0, 2, 0, 56}, "Select Files from List:", t259},
    {{6, 0, 2, 0, 57}, "<<SUCCESS>>", t260},
    {{6, 0, 2, 0, 58}, "No Slave present", t261},
    {{6, 0, 2, 0, 59}, "No Host controlled azimuth axis selected", t262},
    {{6, 0, 2, 0, 60}, "No connection required", t263},
    {{6, 0, 2, 0, 61}, "Scanning COM ports for radiometer(s)", t264},
    {{6, 0, 2, 0, 62}, "Scanning", t265},
    {{6, 0, 2, 0, 63}, "Connecting to radiometer in progress...", t266},
    {{6, 0, 2, 0, 64}, "Baudrate programming failed! Connection not established.", t267},
    {{6, 0, 2, 0, 65}, "Radiometer does not respond! Connection not established.", t268},
    {{6, 0, 2, 0, 66}, "Connection successfully established. Baudrate adjusted.", t269},
    {{6, 0, 2, 0, 67}, "Connection successfully established.", t270},
    {{6, 0, 2, 0, 68}, "Driving azimuth to reference position...", t271},
    {{6, 0, 2, 0, 69}, "Correct baudrate detected!", t272},
    {{6, 0, 2, 0, 70}, "Azimuth controller does not respond!", t273},
    {{6, 0, 2, 0, 71}, "Scanning Azimuth Controller COM%d for Baudrate.", t274},
    {{6, 0, 2, 0, 72}, "Trying %d...", t275},
    {{6, 0, 2, 0, 73}, "Max. Alt.: ", t276},
    {{6, 0, 2, 0, 74}, "Station Alt.: ", t277},
    {{6, 0, 2, 0, 75}, "CMP.TPC Cubic Spline Lower Limit:", t278},
    {{6, 0, 2, 0, 76}, "Station:", t279},
    {{6, 0, 2, 0, 77}, "Selected Data Directory:", t280},
    {{6, 0, 2, 0, 78}, "Quicklooks Directory:", t281},
    {{6, 0, 2, 0, 79}, "QL Period:", t282},
    {{6, 0, 2, 0, 80}, "Station Name:", t283},
    {{6, 0, 2, 0, 81}, "Radiometer System:", t284},
    {{6, 0, 2, 0, 82}, "Rad. Serial Number:", t285},
    {{6, 0, 2, 0, 83}, "Station Altitude [m]:", t286},
    {{6, 0, 2, 0, 84}, "Station Longitude:", t287},
    {{6, 0, 2, 0, 85}, "Station Latitude:", t288},
    {{6, 0, 2, 0, 86}, "netCDF Convention:", t289},
    {{6, 0, 2, 0, 87}, "Comments:", t290},
    {{6, 0, 2, 0, 88}, "Av. Depth:", t291},
    {{6, 0, 2, 0, 89}, "step resolution: 0.1°", t292},
    {{6, 0, 2, 0, 90}, "Type:", t293},
    {{6, 0, 2, 0, 91}, "Threshold:", t294},
    {{6, 0, 2, 0, 92}, "Slave Thresh.:", t295},
    {{6, 0, 2, 0, 93}, "Angular resolution: %4.2f°", t296},
    {{6, 0, 2, 0, 94}, "(Multiple of %4.2f°)", t297},
    {{6, 0, 2, 0, 95}, "step resolution: %4.2f°", t298},
    {{6, 0, 2, 0, 96}, "Zenith", t299},
    {{6, 0, 2, 0, 97}, "Bilateral", t300},
    {{6, 0, 2, 0, 98}, "CHI^2", t301},
    {{6, 0, 2, 0, 99}, "Correlation", t302},
    {{6, 0, 2, 0, 100}, "Instruments:", t303},
    {{6, 0, 2, 0, 101}, "no retrieval required", t304},
    {{6, 0, 2, 0, 102}, "(press <return> for retrieval display)", t305},
    {{6, 0, 2, 0, 103}, "Level 0:", t306},
    {{6, 0, 2, 0, 104}, "Level 1:", t307},
    {{6, 0, 2, 0, 105}, "Level 2:", t308},
    {{6, 0, 2, 0, 106}, "Const. Elev. Angle:", t309},
    {{6, 0, 2, 0, 107}, "Const. Azi. Angle:", t310},
    {{6, 0, 2, 0, 108}, "Const. IRR Angle:", t311},
    {{6, 0, 2, 0, 109}, "Elevation Range: ", t312},
    {{6, 0, 2, 0, 110}, "0°-90°: main quadrant", t313},
    {{6, 0, 2, 0, 111}, "90°-180°: second quadrant", t314},
    {{6, 0, 2, 0, 112}, "Azimuth Range: ", t315},
    {{6, 0, 2, 0, 113}, "0°-360° (if Azi. Pos. inst.)", t316},
    {{6, 0, 2, 0, 114}, "Start Angle:", t317},
    {{6, 0, 2, 0, 115}, "Stop Angle:", t318},
    {{6, 0, 2, 0, 116}, "Incr. Angle:", t319},
    {{6, 0, 2, 0, 117}, "(Multiple of 0.1 DEG)", t320},
    {{6, 0, 2, 0, 118}, "Samples / Pos.:", t321},
    {{6, 0, 2, 0, 119}, "Definitions are only applicable for: BRT, IWV, LWP, HKD, IRT ", t322},
    {{6, 0, 2, 0, 120}, "Start Scan:", t323},
    {{6, 0, 2, 0, 121}, "Stop Scan:", t324},
    {{6, 0, 2, 0, 122}, "Trigger Period:", t325},
    {{6, 0, 2, 0, 123}, "Object:", t326},
    {{6, 0, 2, 0, 124}, "Lowest Elevation to Start Scan:", t327},
    {{6, 0, 2, 0, 125}, "Lowest Elevation to Stop Scan:", t328},
    {{6, 0, 2, 0, 126}, "Offset Ang.:", t329},
    {{6, 0, 2, 0, 127}, "Cal. Interval:", t330},
    {{6, 0, 2, 0, 128}, "(all scans are limited!)", t331},
    {{6, 0, 2, 0, 129}, "Filename Interval:", t332},
    {{6, 0, 2, 0, 130}, "Name convention:", t333},
    {{6, 0, 2, 0, 131}, "Filename:", t334},
    {{6, 0, 2, 0, 132}, "Seconds:", t335},
    {{6, 0, 2, 0, 133}, "(20000 max.)", t336},
    {{6, 0, 2, 0, 134}, "Stop Date:", t337},
    {{6, 0, 2, 0, 135}, "Stop Time:", t338},
    {{6, 0, 2, 0, 136}, "For scanning, 'Number of Seconds' and ", t339},
    {{6, 0, 2, 0, 137}, "'Stop Date/Time' are ignored!", t340},
    {{6, 0, 2, 0, 138}, "Local Time Shift [h]:", t341},
    {{6, 0, 2, 0, 139}, "Humidity Threshold:", t342},
    {{6, 0, 2, 0, 140}, "only usefull with Azimuth opt.", t343},
    {{6, 0, 2, 0, 141}, "and after north alignment", t344},
    {{6, 0, 2, 0, 142}, "MDF Name:", t345},
    {{6, 0, 2, 0, 143}, "Batch File:", t346},
    {{6, 0, 2, 0, 144}, "Batch Repetition:", t347},
    {{6, 0, 2, 0, 145}, "MDF List (100 MDFs max.):", t348},
    {{6, 0, 2, 0, 146}, "Please Drag and Drop Items to the MDF List!", t349},
    {{6, 0, 2, 0, 147}, "Start Date:", t350},
    {{6, 0, 2, 0, 148}, "Start Time:", t351},
    {{6, 0, 2, 1, 1}, "Channel 1:", t352},
    {{6, 0, 2, 1, 2}, "Channel 2:", t353},
    {{6, 0, 2, 1, 3}, "Channel 3:", t354},
    {{6, 0, 2, 1, 4}, "Channel 4:", t355},
    {{6, 0, 2, 1, 5}, "Channel 5:", t356},
    {{6, 0, 2, 1, 6}, "Channel 6:", t357},
    {{6, 0, 2, 1, 7}, "Channel 7:", t358},
    {{6, 0, 2, 1, 8}, "MW-Position:", t359},
    {{6, 0, 2, 1, 9}, "Motion Status:", t360},
    {{6, 0, 2, 1, 10}, "IRR-Position:", t361},
    {{6, 0, 2, 1, 11}, "Steps:", t362},
    {{6, 0, 2, 1, 12}, "Target Angle:", t363},
    {{6, 0, 2, 1, 13}, "Azimuth Steps:", t364},
    {{6, 0, 2, 1, 14}, "Position:", t365},
    {{6, 0, 2, 1, 15}, "90 DEG: Zenith,   -90 DEG: Ambient Temp. Target", t366},
    {{6, 0, 2, 1, 16}, "Azimuth:  0° -- 360°", t367},
    {{6, 0, 2, 1, 17}, "Angular resolution: 0.1 DEG", t368},
    {{6, 0, 2, 1, 18}, "180 DEG: horizontal (Azimuth=180 DEG)", t369},
    {{6, 0, 2, 1, 19}, "90 DEG: Zenith,", t370},
    {{6, 0, 2, 1, 20}, "0 DEG: horizontal (Azimuth=0 DEG)", t371},
    {{6, 0, 2, 1, 21}, "Angular resolution: 0.15 DEG", t372},
    {{6, 0, 2, 1, 22}, "Samples:", t373},
    {{6, 0, 2, 1, 23}, "Rec 1:", t374},
    {{6, 0, 2, 1, 24}, "Rec 2:", t375},
    {{6, 0, 2, 1, 25}, "Ch.1:", t376},
    {{6, 0, 2, 1, 26}, "Ch.2:", t377},
    {{6, 0, 2, 1, 27}, "Ch.3:", t378},
    {{6, 0, 2, 1, 28}, "Ch.4:", t379},
    {{6, 0, 2, 1, 29}, "Measured samples: ", t380},
    {{6, 0, 2, 1, 30}, "Measurement time:", t381},
    {{6, 0, 2, 1, 31}, "Span:", t382},
    {{6, 0, 2, 1, 32}, "Time:", t383},
    {{6, 0, 2, 1, 33}, "Offset:", t384},
    {{6, 0, 2, 1, 34}, "Slope:", t385},
    {{6, 0, 2, 1, 35}, "Minimum Temp.:", t386},
    {{6, 0, 2, 1, 36}, "Action:", t387},
    {{6, 0, 2, 1, 37}, "Status:", t388},
    {{6, 0, 2, 1, 38}, "Inclination Sensor:", t389},
    {{6, 0, 2, 1, 39}, "Rain Sensor:", t390},
    {{6, 0, 2, 1, 40}, "Humidity Sensor:", t391},
    {{6, 0, 2, 1, 41}, "Noise Switching 1:", t392},
    {{6, 0, 2, 1, 42}, "Noise Switching 2:", t393},
    {{6, 0, 2, 1, 43}, "Elevation Encoder:", t394},
    {{6, 0, 2, 1, 44}, "Elev.  Resolution:", t395},
    {{6, 0, 2, 1, 45}, "IRR Interface:", t396},
    {{6, 0, 2, 1, 46}, "Amb. T. Sensors:", t397},
    {{6, 0, 2, 1, 47}, "GPS Clock:", t398},
    {{6, 0, 2, 1, 48}, "Full Dicke Switch:", t399},
    {{6, 0, 2, 1, 49}, "Switch Delay [ms]:", t400},
    {{6, 0, 2, 1, 50}, "Second IR Radiom.:", t401},
    {{6, 0, 2, 1, 51}, "Invert Noise Inject.:", t402},
    {{6, 0, 2, 1, 52}, "Rec.1 T. Readout:", t403},
    {{6, 0, 2, 1, 53}, "Rec.2 T. Readout:", t404},
    {{6, 0, 2, 1, 54}, "IRR El. Positioner:", t405},
    {{6, 0, 2, 1, 55}, "Overhead [%]:", t406},
    {{6, 0, 2, 1, 56}, "Filter Depth:", t407},
    {{6, 0, 2, 1, 57}, "No. of Com. Lines:", t408},
    {{6, 0, 2, 1, 58}, "Embedded PC:", t409},
    {{6, 0, 2, 1, 59}, "New Time:", t410},
    {{6, 0, 2, 1, 60}, "New Date:", t411},
    {{6, 0, 2, 1, 61}, "GPS Time:", t412},
    {{6, 0, 2, 1, 62}, "GPS Date:", t413},
    {{6, 0, 2, 1, 63}, "Hour", t414},
    {{6, 0, 2, 1, 64}, "Min.", t415},
    {{6, 0, 2, 1, 65}, "Sec.", t416},
    {{6, 0, 2, 1, 66}, "Year", t417},
    {{6, 0, 2, 1, 67}, "Month", t418},
    {{6, 0, 2, 1, 68}, "Day", t419},
    {{6, 0, 2, 1, 69}, "Min IRT:", t420},
    {{6, 0, 2, 1, 70}, "Max IRT:", t421},
    {{6, 0, 2, 1, 71}, "Min IWV:", t422},
    {{6, 0, 2, 1, 72}, "Max IWV:", t423},
    {{6, 0, 2, 1, 73}, "Min LWP:", t424},
    {{6, 0, 2, 1, 74}, "Max LWP:", t425},
    {{6, 0, 2, 1, 75}, "Fixed El:", t426},
    {{6, 0, 2, 1, 76}, "Fixed Az:", t427},
    {{6, 0, 2, 1, 77}, "IRT Variation:", t428},
    {{6, 0, 2, 1, 78}, "IWV Variation:", t429},
    {{6, 0, 2, 1, 79}, "Cloud Coverage:", t430},
    {{6, 0, 2, 1, 80}, "Display Speed:", t431},
    {{6, 0, 2, 1, 81}, "D/T:", t432},
    {{6, 0, 2, 1, 82}, "Map #:", t433},
    {{6, 0, 2, 1, 83}, "Retrieval:", t434},
    {{6, 0, 2, 1, 84}, "Channel:", t435},
    {{6, 0, 2, 1, 85}, "Calibration Status:", t436},
    {{6, 0, 2, 1, 86}, "Date/Time:", t437},
    {{6, 0, 2, 1, 87}, "Linear Correlation:", t438},
    {{6, 0, 2, 1, 88}, "Chi^2:", t439},
    {{6, 0, 2, 1, 89}, "Tau:", t440},
    {{6, 0, 2, 1, 90}, "Tip Curve Calibration Details:", t441},
    {{6, 0, 2, 1, 91}, "Calibration Status: SUCCESS", t442},
    {{6, 0, 2, 1, 92}, "Calibration Status: FAILED", t443},
    {{6, 0, 2, 1, 93}, "Chi^2 Values:", t444},
    {{6, 0, 2, 1, 94}, "Linear Correlations:", t445},
    {{6, 0, 2, 1, 95}, "Date: %02d|%02d|%04d    Time: %02d:%02d:%02d", t446},
    {{6, 0, 2, 1, 96}, "%6.3f GHz: %5.2f  SUCCESS", t447},
    {{6, 0, 2, 1, 97}, "%6.3f GHz: %5.2f  FAILED", t448},
    {{6, 0, 2, 1, 98}, "%6.3f GHz: %8.6f", t449},
    {{6, 0, 2, 1, 99}, "Act. Channel:", t450},
    {{6, 0, 2, 1, 100}, "First Calib.:", t451},
    {{6, 0, 2, 1, 101}, "Last Calib.:", t452},
    {{6, 0, 2, 1, 102}, "Next Calib.:", t453},
    {{6, 0, 2, 1, 103}, "Samples:", t454},
    {{6, 0, 2, 1, 104}, "Other Calibration Files:", t455},
    {{6, 0, 2, 1, 105}, "Retrieval Type:", t456},
    {{6, 0, 2, 1, 106}, "Product:", t457},
    {{6, 0, 2, 1, 107}, "Customer Code:", t458},
    {{6, 0, 2, 1, 108}, "Version Number:", t459},
    {{6, 0, 2, 1, 109}, "Data Base:", t460},
    {{6, 0, 2, 1, 110}, "Retrieval based on:", t461},
    {{6, 0, 2, 1, 111}, "Cloud Analysis:", t462},
    {{6, 0, 2, 1, 112}, "Customer ID:", t463},
    {{6, 0, 2, 1, 113}, "Radiosondes:", t464},
    {{6, 0, 2, 1, 114}, "Retriev. Validity:", t465},
    {{6, 0, 2, 1, 115}, "Other Topics:", t466},
    {{6, 0, 2, 1, 116}, "number of inter-", t467},
    {{6, 0, 2, 1, 117}, "mediate knots:", t468},
    {{6, 0, 2, 1, 118}, "CAL. FAILED", t469},
    {{6, 0, 2, 1, 119}, "CAL.SUCCESS", t470},
    {{6, 0, 2, 1, 120}, "Start Date/Time:", t471},
    {{6, 0, 2, 1, 121}, "End Date/Time:", t472},
    {{6, 0, 2, 1, 122}, "Day:", t473},
    {{6, 0, 2, 1, 123}, "Month:", t474},
    {{6, 0, 2, 1, 124}, "Year:", t475},
    {{6, 0, 2, 1, 125}, "Second:", t476},
    {{6, 0, 2, 1, 126}, "Minute:", t477},
    {{6, 0, 2, 1, 127}, "Hour:", t478},
    {{6, 0, 2, 1, 128}, "Integration Samples for Averaging Filter:", t479},
    {{6, 0, 2, 1, 129}, "Clipping Difference Threshold:", t480},
    {{6, 0, 2, 1, 130}, "Maximum Spike Length [Samples]:", t481},
    {{6, 0, 2, 1, 137}, "This operation is reserved for", t482},
    {{6, 0, 2, 1, 138}, "authorized personal only!", t483},
    {{6, 0, 2, 1, 139}, "Please  enter password:", t484},
    {{6, 0, 2, 1, 140}, "TP-BL Repetition:", t485},
    {{6, 0, 3, 0, 1}, "Start Recording:", t486},
    {{6, 0, 3, 0, 2}, "End Recording:", t487},
    {{6, 0, 3, 0, 3}, "Time Reference:", t488},
    {{6, 0, 3, 0, 4}, "Date (D:M:Y):", t489},
    {{6, 0, 3, 0, 5}, "Time (H:M:S):", t490},
    {{6, 0, 3, 0, 6}, "Duration:", t491},
    {{6, 0, 3, 0, 7}, "Altitude Layers:", t492},
    {{6, 0, 3, 0, 8}, "Altitudes:", t493},
    {{6, 0, 3, 0, 9}, "Number of Frequencies:", t494},
    {{6, 0, 3, 0, 10}, "Freq. List:", t495},
    {{6, 0, 3, 0, 11}, "Frequency:", t496},
    {{6, 0, 3, 0, 12}, "Number of Elevation Ang.:", t497},
    {{6, 0, 3, 0, 13}, "Humidity:", t498},
    {{6, 0, 3, 0, 14}, " W.-Speed:", t499},
    {{6, 0, 3, 0, 15}, " W.-Dir.:", t500},
    {{6, 0, 3, 0, 16}, "Index-Axis:", t501},
    {{6, 0, 3, 0, 17}, "CAPE-Axis:", t502},
    {{6, 0, 3, 0, 18}, "L-Index", t503},
    {{6, 0, 3, 0, 19}, "KO-Index", t504},
    {{6, 0, 3, 0, 20}, "TT-Index", t505},
    {{6, 0, 3, 0, 21}, "K-Index", t506},
    {{6, 0, 3, 0, 22}, "S-Index", t507},
    {{6, 0, 3, 0, 23}, "CAPE-Index", t508},
    {{6, 0, 3, 0, 24}, "Attenuation:", t509},
    {{6, 0, 3, 0, 25}, "Brightness T.:", t510},
    {{6, 0, 3, 0, 26}, "BTs:", t511},
    {{6, 0, 3, 0, 27}, "Index:", t512},
    {{6, 0, 3, 0, 28}, "Radiosonde", t513},
    {{6, 0, 3, 0, 29}, "LW-Density:", t514},
    {{6, 0, 3, 0, 30}, "Numerical header lines to be ignored:", t515},
    {{6, 0, 3, 0, 31}, "Column: ", t516},
    {{6, 0, 3, 0, 32}, "Radio. Alt.: ", t517},
    {{6, 0, 3, 0, 33}, "Current Entry:", t518},
    {{6, 0, 3, 0, 34}, "Entry Name:", t519},
    {{6, 0, 3, 0, 35}, "Unit:", t520},
    {{6, 0, 3, 0, 36}, "Satellite Number:", t521},
    {{6, 0, 3, 0, 37}, "Lowest Elevation Angle:", t522},
    {{6, 0, 3, 0, 38}, "Lowest Azimuth Angle:", t523},
    {{6, 0, 3, 0, 39}, "Highest Azimuth Angle:", t524},
    {{6, 0, 3, 0, 40}, "Processing MD-File:", t525},
    {{6, 0, 3, 0, 41}, "Process:", t526},
    {{6, 0, 3, 0, 42}, "MDF / MBF directory:", t527},
    {{6, 0, 3, 0, 43}, "(drag and drop)", t528},
    {{6, 0, 3, 0, 44}, "Baud Rate:", t529},
    {{6, 0, 3, 0, 45}, "Size:", t530},
    {{6, 0, 3, 0, 46}, "Transmitting File:", t531},
    {{6, 0, 3, 0, 47}, "# of Bytes in File:", t532},
    {{6, 0, 3, 0, 48}, "Total # of Bytes:", t533},
    {{6, 0, 3, 0, 49}, "Transfer Rate:", t534},
    {{6, 0, 3, 0, 50}, "# of Files:", t535},
    {{6, 0, 3, 0, 51}, "Elapsed Time:", t536},
    {{6, 0, 3, 0, 52}, "Total Time:", t537},
    {{6, 0, 3, 0, 53}, "%d Bytes / sec.", t538},
    {{6, 0, 3, 0, 54}, "%d Bytes (%d", t539},
    {{6, 0, 3, 0, 55}, "IRR-File:", t540},
    {{6, 0, 3, 0, 56}, "MET-File:", t541},
    {{6, 0, 3, 0, 57}, "Base Name:", t542},
    {{6, 0, 3, 0, 58}, " Working on:", t543},
    {{6, 0, 3, 0, 59}, "Double-click on list for update", t544},
    {{6, 0, 3, 0, 60}, "Select LV1 Data Path in the 'Brightness Temperature Data File' box!", t545},
    {{6, 0, 3, 0, 61}, "Integration periods are taken from 'Products' menu of the MDF-definition menu!", t546},
    {{6, 0, 3, 0, 62}, "Y-Axis Min.:", t547},
    {{6, 0, 3, 0, 63}, "Y-Axis Max.:", t548},
};

}  // namespace

// The table leaves the unnamed namespace through this span, which holds a pointer and a length
// taken from the array and copies no rows. That is sound because kEntries has static storage and
// lives as long as the program. The length follows the table, so adding a row needs no change
// here. A const at namespace scope is local to its file unless declared extern beforehand, so the
// name's visibility elsewhere rests on such a declaration.
const std::span<const Entry> Section_6_Entries{kEntries};

}  // namespace language
