// The table of section 3 of a translation file: group box captions. One row per key, naming the targets
// that the line's text goes to, in order. A window's new control joins by a row here and a
// member of that name (language/WindowTargetRows.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
// The entries connect each key of the section with the captions and stored texts that show the
// same words, often in several windows at once, and the span at the end passes them on for a pass
// to walk through. A Caption target is not limited to group boxes: labels and other members are
// listed too, wherever they repeat a box's wording. Targets in one array receive the same line,
// while equal English words under different keys stay independent. The array names repeat those of
// the other section tables without clashing, because each file keeps its own in an unnamed
// namespace.
constexpr Target t0[] = {{K::Caption, "Form1.HostConfig", 0}, {K::Text, nullptr, 635}};
constexpr Target t1[] = {{K::Caption, "Form1.AutoCalibTiming", 0}};
// The three calibrations take Form1 boxes in steps of three: 27, 30 and 33 for the headings, each
// paired with InspCals.GroupBox1, 2 or 3. The boxes in between belong to the next two shared
// entries.
constexpr Target t2[] = {{K::Caption, "Form1.GroupBox27", 0}, {K::Caption, "InspCals.GroupBox1", 0}};
constexpr Target t3[] = {{K::Caption, "Form1.GroupBox30", 0}, {K::Caption, "InspCals.GroupBox2", 0}};
constexpr Target t4[] = {{K::Caption, "Form1.GroupBox33", 0}, {K::Caption, "InspCals.GroupBox3", 0}};
// One line serves all three calibrations: 28, 31 and 34 are the boxes that follow the headings 27,
// 30 and 33. t6 does the same for "Change Settings" with 29, 32 and 35. The wording must therefore
// fit gain, noise and sky tipping alike.
constexpr Target t5[] = {{K::Caption, "Form1.GroupBox28", 0}, {K::Caption, "Form1.GroupBox31", 0}, {K::Caption, "Form1.GroupBox34", 0}};
constexpr Target t6[] = {{K::Caption, "Form1.GroupBox29", 0}, {K::Caption, "Form1.GroupBox32", 0}, {K::Caption, "Form1.GroupBox35", 0}};
constexpr Target t7[] = {{K::Caption, "Form1.GroupBox1", 0}};
// Key 2 0 1 0 1 names this control as well, with the default "Status and Conf.". Lines are applied
// in the order they stand in the file, so the caption that remains is the one from whichever of
// the two lines comes later.
constexpr Target t8[] = {{K::Caption, "Form1.MRadiometerStatus", 0}};
constexpr Target t9[] = {{K::Caption, "Form1.SRadiometerStatus", 0}};
constexpr Target t10[] = {{K::Caption, "Form1.GroupBox11", 0}, {K::Caption, "Form1.GroupBox21", 0}};
constexpr Target t11[] = {{K::Caption, "Form1.GroupBox20", 0}, {K::Caption, "Form1.GroupBox26", 0}};
constexpr Target t12[] = {{K::Caption, "Form1.GroupBox3", 0}, {K::Caption, "Form1.GroupBox13", 0}};
constexpr Target t13[] = {{K::Caption, "Form1.GroupBox5", 0}, {K::Caption, "Form1.GroupBox17", 0}};
constexpr Target t14[] = {{K::Caption, "Form1.GroupBox10", 0}};
constexpr Target t15[] = {{K::Caption, "Form1.GroupBox12", 0}, {K::Caption, "Form1.GroupBox22", 0}};
// Three separate members show this caption, one with the suffix _M, one with _S and one with
// neither. Dropping any of them would leave that box in English beside translated ones.
constexpr Target t16[] = {{K::Caption, "Form1.IRRGB_M", 0}, {K::Caption, "Form1.IRRGB_S", 0}, {K::Caption, "Form1.IRRGB", 0}};
constexpr Target t17[] = {{K::Caption, "Form1.GroupBox16", 0}, {K::Caption, "Form1.GroupBox24", 0}};
constexpr Target t18[] = {{K::Caption, "Form1.GroupBox4", 0}, {K::Caption, "Form1.GroupBox15", 0}};
// Two of the four targets are labels of the window Diag. They are plain Caption targets, so they
// get the line's text exactly as it is, with no colon added.
constexpr Target t19[] = {{K::Caption, "Form1.GroupBox14", 0}, {K::Caption, "Form1.GroupBox23", 0}, {K::Caption, "Diag.Label45", 0}, {K::Caption, "Diag.Label229", 0}};
constexpr Target t20[] = {{K::Caption, "Form1.TiSeGB", 0}};
constexpr Target t21[] = {{K::Caption, "Form1.TiSeCurPar", 0}, {K::Caption, "Form1.ATNTiSeCurPar", 0}};
constexpr Target t22[] = {{K::Caption, "Form1.BLScaGB", 0}};
// The window number is part of the text, so the three TB windows need three keys. Nothing adds the
// digit afterwards: a translated line has to contain its own 1, 2 or 3.
constexpr Target t23[] = {{K::Caption, "Form1.TB1GB", 0}};
constexpr Target t24[] = {{K::Caption, "Form1.TB2GB", 0}};
constexpr Target t25[] = {{K::Caption, "Form1.TB3GB", 0}};
constexpr Target t26[] = {{K::Caption, "Form1.LiProGB", 0}};
// The twelve time-series captions, t27 to t38, are stored texts in three runs that start at 5, 10
// and 15. Within a run, 3, 6 and 12 hours are at +0, +1 and +2 and 24 hours is at +4: the LWP
// caption for 24 hours is 10 + 4 = 14. Numbers 8, 13 and 18 are not targets in this table, so
// counting straight on would miss the 24 hour texts.
constexpr Target t27[] = {{K::Text, nullptr, 5}};
constexpr Target t28[] = {{K::Text, nullptr, 6}};
constexpr Target t29[] = {{K::Text, nullptr, 7}};
constexpr Target t30[] = {{K::Text, nullptr, 9}};
constexpr Target t31[] = {{K::Text, nullptr, 10}};
constexpr Target t32[] = {{K::Text, nullptr, 11}};
constexpr Target t33[] = {{K::Text, nullptr, 12}};
constexpr Target t34[] = {{K::Text, nullptr, 14}};
constexpr Target t35[] = {{K::Text, nullptr, 15}};
constexpr Target t36[] = {{K::Text, nullptr, 16}};
constexpr Target t37[] = {{K::Text, nullptr, 17}};
constexpr Target t38[] = {{K::Text, nullptr, 19}};
// Relative and absolute humidity are stored texts 20 and 21, whereas the temperature and liquid
// water headings in t41 and t42 are captions of boxes on Form1. A change to the first two shows
// only once the stored words are put on screen again.
constexpr Target t39[] = {{K::Text, nullptr, 20}};
constexpr Target t40[] = {{K::Text, nullptr, 21}};
constexpr Target t41[] = {{K::Caption, "Form1.Temp24Box", 0}};
constexpr Target t42[] = {{K::Caption, "Form1.L24Box", 0}};
// One wording covers the altitude scales of humidity, temperature and liquid water, so it must not
// name any one of them.
constexpr Target t43[] = {{K::Caption, "Form1.HAltSca", 0}, {K::Caption, "Form1.TAltSca", 0}, {K::Caption, "Form1.LAltSca", 0}};
// Nine controls share this caption: six boxes on Form1 and GroupBox18 in each of the three DispHov
// windows. A window that has not been made yet is not reached by the pass itself;
// Apply_To_Later_Window brings the current translation to it when it is made.
constexpr Target t44[] = {{K::Caption, "Form1.HColSca", 0}, {K::Caption, "Form1.TColSca", 0}, {K::Caption, "Form1.LColSca", 0}, {K::Caption, "Form1.GroupBox2", 0}, {K::Caption, "Form1.GroupBox8", 0}, {K::Caption, "Form1.GroupBox25", 0}, {K::Caption, "DispHovIRT.GroupBox18", 0}, {K::Caption, "DispHovLWP.GroupBox18", 0}, {K::Caption, "DispHovIWV.GroupBox18", 0}};
// Relative and absolute humidity have a box each here, so there are four targets, against three
// for the altitude scale in t43.
constexpr Target t45[] = {{K::Caption, "Form1.RelHContGroup", 0}, {K::Caption, "Form1.AbsHContGroup", 0}, {K::Caption, "Form1.TContGroup", 0}, {K::Caption, "Form1.LContGroup", 0}};
// The IWV and wet delay headings are stored texts 22 and 23, while the LWP, CBH and MET headings
// that follow in the same key group are fixed captions. The unit in brackets is part of the text
// and has to be repeated in a translated line.
constexpr Target t46[] = {{K::Text, nullptr, 22}};
constexpr Target t47[] = {{K::Text, nullptr, 23}};
constexpr Target t48[] = {{K::Caption, "Form1.LWPGB", 0}};
constexpr Target t49[] = {{K::Caption, "Form1.CBHGB", 0}};
constexpr Target t50[] = {{K::Caption, "Form1.METGB", 0}};
// The angle brackets in "<0-2000 m>" are ordinary characters. Only a title format with "<%s>" has
// a slot that is filled in, so the height range must be written out in each translation of the six
// profile captions.
constexpr Target t51[] = {{K::Caption, "Form1.TPBGB", 0}};
constexpr Target t52[] = {{K::Caption, "Form1.TPCGB", 0}};
constexpr Target t53[] = {{K::Caption, "Form1.CompGB", 0}};
constexpr Target t54[] = {{K::Caption, "Form1.HPCGB", 0}};
constexpr Target t55[] = {{K::Caption, "Form1.RHPGB", 0}};
constexpr Target t56[] = {{K::Caption, "Form1.LPRGB", 0}};
// Texts 24 to 27 name the diagrams in the same order as texts 1 to 4 in section 2: Skew-T,
// Tephigram, Stüve, Emagram. The section 2 captions add "+ Stability", so the two sets have
// separate keys and both need translating.
constexpr Target t57[] = {{K::Text, nullptr, 24}};
constexpr Target t58[] = {{K::Text, nullptr, 25}};
constexpr Target t59[] = {{K::Text, nullptr, 26}};
constexpr Target t60[] = {{K::Text, nullptr, 27}};
constexpr Target t61[] = {{K::Caption, "Form1.StabIndexGB", 0}};
constexpr Target t62[] = {{K::Caption, "Form1.IndexGB", 0}};
constexpr Target t63[] = {{K::Caption, "Form1.DiagramType", 0}};
constexpr Target t64[] = {{K::Caption, "Form1.SkewTLegBox", 0}};
constexpr Target t65[] = {{K::Caption, "Form1.SkewTCursBox", 0}};
constexpr Target t66[] = {{K::Caption, "Form1.Scan2DGB", 0}};
constexpr Target t67[] = {{K::Caption, "Form1.HovmGB", 0}};
// The Form1 boxes have names of their own for each quantity, but the DispHov windows do not: the
// member is HvIWVGB in DispHovIWV and, in the next two entries, also in DispHovLWP and DispHovIRT.
constexpr Target t68[] = {{K::Caption, "Form1.ScIWVGB", 0}, {K::Caption, "Form1.HvIWVGB", 0}, {K::Caption, "DispHovIWV.HvIWVGB", 0}};
// DispHovLWP.HvIWVGB is the right target although its member name says IWV; the window part
// decides which quantity is shown. "Correcting" the member to HvLWPGB would name something that
// this table knows only on Form1.
constexpr Target t69[] = {{K::Caption, "Form1.ScLWPGB", 0}, {K::Caption, "Form1.HvLWPGB", 0}, {K::Caption, "DispHovLWP.HvIWVGB", 0}};
constexpr Target t70[] = {{K::Caption, "Form1.ScIRTGB", 0}, {K::Caption, "Form1.HvIRTGB", 0}, {K::Caption, "DispHovIRT.HvIWVGB", 0}};
constexpr Target t71[] = {{K::Caption, "Form1.GroupBox6", 0}};
// The colon is part of the default "Base T/D:". These are plain Caption targets and not
// Caption_With_Colon, so a translated line must end in its own colon or the labels lose it.
constexpr Target t72[] = {{K::Caption, "Form1.Label260", 0}, {K::Caption, "DispHovIRT.Label260", 0}, {K::Caption, "DispHovIWV.Label260", 0}, {K::Caption, "DispHovLWP.Label260", 0}};
constexpr Target t73[] = {{K::Caption, "Form1.GroupBox7", 0}, {K::Caption, "DispHovIRT.GroupBox7", 0}, {K::Caption, "DispHovLWP.GroupBox7", 0}, {K::Caption, "DispHovIWV.GroupBox7", 0}};
// "Color Sc." here and "Colour Scale" in t44 are two keys with different boxes. The short form is
// a wording of its own, and a line for one has no effect on the other.
constexpr Target t74[] = {{K::Caption, "Form1.GroupBox18", 0}, {K::Caption, "Form1.GroupBox37", 0}, {K::Caption, "Form1.GroupBox39", 0}};
// The attenuation and optical thickness headings are stored texts 28 and 29; the third entry of
// this key group, "Spectral Attenuation", is a caption on Form1.
constexpr Target t75[] = {{K::Text, nullptr, 28}};
constexpr Target t76[] = {{K::Text, nullptr, 29}};
constexpr Target t77[] = {{K::Caption, "Form1.ATNLiProGB", 0}};
// In this key group the box number in SLHKDWin equals the last number of the key: key 3 0 1 9 1 is
// GroupBox1, and key 3 0 1 9 6 is GroupBox6. The Form1 partner shows the same words, so both views
// of the housekeeping data change together.
constexpr Target t78[] = {{K::Caption, "Form1.HKDTGB", 0}, {K::Caption, "SLHKDWin.GroupBox1", 0}};
constexpr Target t79[] = {{K::Caption, "Form1.HKDSGB", 0}, {K::Caption, "SLHKDWin.GroupBox2", 0}};
constexpr Target t80[] = {{K::Caption, "Form1.HKDDFGB", 0}, {K::Caption, "SLHKDWin.GroupBox3", 0}};
// HKDColor.GroupBox1 is listed here because its caption is also "Quality Flags". The other boxes
// of that window have their entries in key group 3 0 3 7, so this one is missing from that run.
constexpr Target t81[] = {{K::Caption, "Form1.HKDQFGB", 0}, {K::Caption, "HKDColor.GroupBox1", 0}, {K::Caption, "SLHKDWin.GroupBox4", 0}};
constexpr Target t82[] = {{K::Caption, "Form1.GPSPosGB", 0}, {K::Caption, "SLHKDWin.GroupBox5", 0}};
// Stored text 735 takes the word too, which keeps it the same as on the two boxes. A change of
// wording for the boxes alone would mean splitting the entry.
constexpr Target t83[] = {{K::Caption, "Form1.AlarmGB", 0}, {K::Caption, "SLHKDWin.GroupBox6", 0}, {K::Text, nullptr, 735}};
constexpr Target t84[] = {{K::Caption, "DefDatDir.GroupBox1", 0}};
// Box numbers do not follow the keys in DefDatDir: key 3 0 2 1 2 is GroupBox6, and keys 3 to 6 are
// then GroupBox2 to GroupBox5.
constexpr Target t85[] = {{K::Caption, "DefDatDir.GroupBox6", 0}};
constexpr Target t86[] = {{K::Caption, "DefDatDir.GroupBox2", 0}};
constexpr Target t87[] = {{K::Caption, "DefDatDir.GroupBox3", 0}};
constexpr Target t88[] = {{K::Caption, "DefDatDir.GroupBox4", 0}};
constexpr Target t89[] = {{K::Caption, "DefDatDir.GroupBox5", 0}};
// The nine boxes of QLDiagramList come in the order 4, 1, 2, 3, 5, 9, 6, 7, 8. For a caption that
// turns up on the wrong box, check the pair of default and box number, not the sequence.
constexpr Target t90[] = {{K::Caption, "QLDiagramList.GroupBox4", 0}};
constexpr Target t91[] = {{K::Caption, "QLDiagramList.GroupBox1", 0}};
constexpr Target t92[] = {{K::Caption, "QLDiagramList.GroupBox2", 0}};
constexpr Target t93[] = {{K::Caption, "QLDiagramList.GroupBox3", 0}};
constexpr Target t94[] = {{K::Caption, "QLDiagramList.GroupBox5", 0}};
constexpr Target t95[] = {{K::Caption, "QLDiagramList.GroupBox9", 0}};
constexpr Target t96[] = {{K::Caption, "QLDiagramList.GroupBox6", 0}};
constexpr Target t97[] = {{K::Caption, "QLDiagramList.GroupBox7", 0}};
// "Others" is shared with a label in MeasDef, a different window, so it has to work both as the
// heading of a list and as a label there.
constexpr Target t98[] = {{K::Caption, "QLDiagramList.GroupBox8", 0}, {K::Caption, "MeasDef.Label27", 0}};
// The boxes of TransTBtoAD are also out of step with their keys: the order is 1, 2, 7, 8, 4, 3, 5,
// 9, 6.
constexpr Target t99[] = {{K::Caption, "TransTBtoAD.GroupBox1", 0}};
constexpr Target t100[] = {{K::Caption, "TransTBtoAD.GroupBox2", 0}};
constexpr Target t101[] = {{K::Caption, "TransTBtoAD.GroupBox7", 0}};
constexpr Target t102[] = {{K::Caption, "TransTBtoAD.GroupBox8", 0}};
constexpr Target t103[] = {{K::Caption, "TransTBtoAD.GroupBox4", 0}};
constexpr Target t104[] = {{K::Caption, "TransTBtoAD.GroupBox3", 0}};
constexpr Target t105[] = {{K::Caption, "TransTBtoAD.GroupBox5", 0}};
constexpr Target t106[] = {{K::Caption, "TransTBtoAD.GroupBox9", 0}};
constexpr Target t107[] = {{K::Caption, "TransTBtoAD.GroupBox6", 0}};
// SelFileList and TransData have matching boxes for host, files and file path, numbered 2, 5 and 4
// in both windows. The three entries keep the two windows in the same words.
constexpr Target t108[] = {{K::Caption, "SelFileList.GroupBox2", 0}, {K::Caption, "TransData.GroupBox2", 0}};
constexpr Target t109[] = {{K::Caption, "SelFileList.GroupBox5", 0}, {K::Caption, "TransData.GroupBox5", 0}};
constexpr Target t110[] = {{K::Caption, "SelFileList.GroupBox4", 0}, {K::Caption, "TransData.GroupBox4", 0}};
constexpr Target t111[] = {{K::Caption, "DefComPorts.GroupBox1", 0}};
constexpr Target t112[] = {{K::Caption, "DefComPorts.GroupBox2", 0}};
constexpr Target t113[] = {{K::Caption, "DefComPorts.GroupBox3", 0}};
// The same word goes to two members of DefComPorts and to stored text 793. All three change with
// key 3 0 2 5 4, so a longer translation has to suit each place.
constexpr Target t114[] = {{K::Caption, "DefComPorts.MaSerialRB", 0}, {K::Caption, "DefComPorts.MasterSerGB", 0}, {K::Text, nullptr, 793}};
// "Master Radiometer" also heads a box in ConnStatus, under key 3 0 3 10 2. The keys are
// independent: translating one leaves the other in English.
constexpr Target t115[] = {{K::Caption, "TransData.MasterRadiometer", 0}};
constexpr Target t116[] = {{K::Caption, "TransData.GroupBox6", 0}};
constexpr Target t117[] = {{K::Caption, "TransData.GroupBox3", 0}};
constexpr Target t118[] = {{K::Caption, "AbsCal.GroupBox3", 0}};
constexpr Target t119[] = {{K::Caption, "AbsCal.GroupBox6", 0}};
// AbsCal, MeasDef, CalRes and stored text 742 share this entry, but the "Receiver 1" boxes in Diag
// do not: they hang on key 3 0 2 12 22. A file needs both lines to have the name translated
// throughout.
constexpr Target t120[] = {{K::Caption, "AbsCal.Rec1VoltsBox", 0}, {K::Caption, "MeasDef.SKDRec1ThrBox", 0}, {K::Caption, "CalRes.Label20", 0}, {K::Caption, "CalRes.Label36", 0}, {K::Text, nullptr, 742}};
// This is the counterpart of t120 for the second receiver. In CalRes the labels are 21 and 51
// where the first receiver has 20 and 36, so the numbers cannot be derived from one another.
constexpr Target t121[] = {{K::Caption, "AbsCal.Rec2VoltsBox", 0}, {K::Caption, "MeasDef.SKDRec2ThrBox", 0}, {K::Caption, "CalRes.Label21", 0}, {K::Caption, "CalRes.Label51", 0}, {K::Text, nullptr, 743}};
constexpr Target t122[] = {{K::Caption, "AbsCal.GroupBox8", 0}};
// Text 744 repeats the abbreviated "Amb. Target". The full "Ambient Target" is a separate entry,
// t128, on another member of AbsCal.
constexpr Target t123[] = {{K::Caption, "AbsCal.GroupBox9", 0}, {K::Text, nullptr, 744}};
constexpr Target t124[] = {{K::Caption, "AbsCal.GroupBox5", 0}};
constexpr Target t125[] = {{K::Caption, "AbsCal.GroupBox4", 0}};
constexpr Target t126[] = {{K::Caption, "AbsCal.GroupBox11", 0}};
// The members with _M and _S are two boxes with one caption. The same pairing returns in t131 and
// in many Diag entries, and a new box of this sort normally needs both names in the braces.
constexpr Target t127[] = {{K::Caption, "AbsCal.MReceiverGB", 0}, {K::Caption, "AbsCal.SReceiverGB", 0}};
constexpr Target t128[] = {{K::Caption, "AbsCal.AmbTarTemp", 0}};
constexpr Target t129[] = {{K::Caption, "AbsCal.GroupBox10", 0}};
constexpr Target t130[] = {{K::Caption, "AbsCal.GroupBox2", 0}};
constexpr Target t131[] = {{K::Caption, "AbsCal.RecFrqGB_M", 0}, {K::Caption, "AbsCal.RecFrqGB_S", 0}};
constexpr Target t132[] = {{K::Caption, "AzimuthAdjustment.GroupBox24", 0}};
constexpr Target t133[] = {{K::Caption, "AzimuthAdjustment.GroupBox1", 0}};
// GroupBox2 and GroupBox39 of MeasDef are both headed "Timing". They are separate controls, so
// listing one does not reach the other.
constexpr Target t134[] = {{K::Caption, "MeasDef.GroupBox2", 0}, {K::Caption, "MeasDef.GroupBox39", 0}};
constexpr Target t135[] = {{K::Caption, "MeasDef.GroupBox36", 0}};
constexpr Target t136[] = {{K::Caption, "MeasDef.GroupBox1", 0}};
// The label that shows the elevation is Label14 in LWPDisp and IWVDisp but Label13 in IRTDisp. The
// azimuth label in the next entry is Label15 in all three windows.
constexpr Target t137[] = {{K::Caption, "MeasDef.GroupBox5", 0}, {K::Caption, "MeasDef.GroupBox8", 0}, {K::Caption, "LWPDisp.Label14", 0}, {K::Caption, "IWVDisp.Label14", 0}, {K::Caption, "IRTDisp.Label13", 0}};
// Unlike the elevation entry, this one also feeds a stored text, number 643. The two entries are
// therefore not interchangeable in structure, although their window targets run in parallel.
constexpr Target t138[] = {{K::Caption, "MeasDef.GroupBox11", 0}, {K::Caption, "MeasDef.GroupBox10", 0}, {K::Caption, "LWPDisp.Label15", 0}, {K::Caption, "IWVDisp.Label15", 0}, {K::Caption, "IRTDisp.Label15", 0}, {K::Text, nullptr, 643}};
constexpr Target t139[] = {{K::Caption, "MeasDef.CalFreqsGB_M", 0}};
constexpr Target t140[] = {{K::Caption, "MeasDef.GroupBox4", 0}};
constexpr Target t141[] = {{K::Caption, "MeasDef.GroupBox6", 0}};
constexpr Target t142[] = {{K::Caption, "MeasDef.SKDAvBox", 0}};
constexpr Target t143[] = {{K::Caption, "MeasDef.RCalGB", 0}};
constexpr Target t144[] = {{K::Caption, "MeasDef.NCalGB", 0}};
// Two boxes of MeasDef carry the word "Trigger". "Scan Trigger" in SatTrekDetails is a separate
// entry, t174.
constexpr Target t145[] = {{K::Caption, "MeasDef.GroupBox15", 0}, {K::Caption, "MeasDef.GroupBox16", 0}};
constexpr Target t146[] = {{K::Caption, "MeasDef.GroupBox19", 0}};
constexpr Target t147[] = {{K::Caption, "MeasDef.GroupBox20", 0}};
constexpr Target t148[] = {{K::Caption, "MeasDef.GroupBox22", 0}};
constexpr Target t149[] = {{K::Caption, "MeasDef.GroupBox30", 0}};
constexpr Target t150[] = {{K::Caption, "MeasDef.GroupBox32", 0}};
constexpr Target t151[] = {{K::Caption, "MeasDef.GroupBox40", 0}};
constexpr Target t152[] = {{K::Caption, "MeasDef.GroupBox23", 0}};
// Satellite tracking and, in the next entry, the tracking of astronomical objects each pair a box
// with a stored text, 604 and 605. The MeasDef sheet captions in section 2 go on from 606.
constexpr Target t153[] = {{K::Caption, "MeasDef.GroupBox37", 0}, {K::Text, nullptr, 604}};
constexpr Target t154[] = {{K::Caption, "MeasDef.GroupBox12", 0}, {K::Text, nullptr, 605}};
constexpr Target t155[] = {{K::Caption, "MeasDef.GroupBox26", 0}};
constexpr Target t156[] = {{K::Caption, "MeasDef.GroupBox27", 0}};
constexpr Target t157[] = {{K::Caption, "MeasDef.GroupBox31", 0}};
constexpr Target t158[] = {{K::Caption, "MeasDef.GroupBox24", 0}};
constexpr Target t159[] = {{K::Caption, "MeasDef.GroupBox25", 0}};
constexpr Target t160[] = {{K::Caption, "MeasDef.GroupBox33", 0}};
constexpr Target t161[] = {{K::Caption, "MeasDef.GroupBox34", 0}};
// The member name need not look like that of a box: what counts is that the window has a member
// with exactly this name. The same lookup by name serves every Caption target.
constexpr Target t162[] = {{K::Caption, "MeasDef.Pan", 0}};
constexpr Target t163[] = {{K::Caption, "MeasDef.GroupBox17", 0}};
constexpr Target t164[] = {{K::Caption, "MeasDef.GroupBox28", 0}};
constexpr Target t165[] = {{K::Caption, "MeasDef.GroupBox18", 0}};
constexpr Target t166[] = {{K::Caption, "MeasDef.GroupBox29", 0}};
// "Level 2 Data Quality" is also the default of key 3 0 2 3 8 for TransTBtoAD. The words agree in
// English, but each window waits for its own line.
constexpr Target t167[] = {{K::Caption, "MeasDef.Level2Box", 0}};
constexpr Target t168[] = {{K::Caption, "MeasDef.GroupBox9", 0}};
constexpr Target t169[] = {{K::Caption, "MeasDef.GroupBox7", 0}};
constexpr Target t170[] = {{K::Caption, "MeasDef.GroupBox21", 0}};
constexpr Target t171[] = {{K::Caption, "SendMDB.BatchContGB", 0}};
constexpr Target t172[] = {{K::Caption, "SendMDB.CheckListGB", 0}};
constexpr Target t173[] = {{K::Caption, "SendMDB.GroupBox1", 0}};
constexpr Target t174[] = {{K::Caption, "SatTrekDetails.GroupBox15", 0}};
constexpr Target t175[] = {{K::Caption, "SatTrekDetails.GroupBox1", 0}};
constexpr Target t176[] = {{K::Caption, "SatTrekDetails.GroupBox2", 0}};
constexpr Target t177[] = {{K::Caption, "SatTrekDetails.GroupBox3", 0}};
constexpr Target t178[] = {{K::Caption, "SatTrekDetails.GroupBox4", 0}};
constexpr Target t179[] = {{K::Caption, "Diag.ElevationGB_M", 0}};
constexpr Target t180[] = {{K::Caption, "Diag.ElevationGB_S", 0}};
// Four boxes of Diag share "Relative Move", and the next entry has five for "Absolute Position".
// The extra one there, GroupBox20, has no partner in this array, so do not try to match the two
// lists one to one.
constexpr Target t181[] = {{K::Caption, "Diag.GroupBox7", 0}, {K::Caption, "Diag.GroupBox34", 0}, {K::Caption, "Diag.GroupBox6", 0}, {K::Caption, "Diag.GroupBox50", 0}};
constexpr Target t182[] = {{K::Caption, "Diag.GroupBox8", 0}, {K::Caption, "Diag.GroupBox35", 0}, {K::Caption, "Diag.GroupBox9", 0}, {K::Caption, "Diag.GroupBox54", 0}, {K::Caption, "Diag.GroupBox20", 0}};
// "Status" has two entries in the same key group: this one, key 3 0 2 12 5, with two boxes and
// text 798, and key 3 0 2 12 11 with GroupBox14 alone. They can be translated differently.
constexpr Target t183[] = {{K::Caption, "Diag.GroupBox4", 0}, {K::Caption, "Diag.GroupBox55", 0}, {K::Text, nullptr, 798}};
constexpr Target t184[] = {{K::Caption, "Diag.ExtElevGB", 0}};
constexpr Target t185[] = {{K::Caption, "Diag.GroupBox11", 0}};
constexpr Target t186[] = {{K::Caption, "Diag.MReceiversGB", 0}};
constexpr Target t187[] = {{K::Caption, "Diag.SReceiversGB", 0}};
constexpr Target t188[] = {{K::Caption, "Diag.GroupBox13", 0}};
constexpr Target t189[] = {{K::Caption, "Diag.GroupBox14", 0}};
constexpr Target t190[] = {{K::Caption, "Diag.SlaveStatus", 0}};
constexpr Target t191[] = {{K::Caption, "Diag.GroupBox12", 0}};
constexpr Target t192[] = {{K::Caption, "Diag.GroupBox15", 0}};
// The five sensor entries from here to t197 have the same make-up: the _M box, the _S box and two
// numbered boxes, all in Diag. A sensor box added later joins the array whose default it should
// show.
constexpr Target t193[] = {{K::Caption, "Diag.ThermSensGB_M", 0}, {K::Caption, "Diag.ThermSensGB_S", 0}, {K::Caption, "Diag.GroupBox16", 0}, {K::Caption, "Diag.GroupBox39", 0}};
constexpr Target t194[] = {{K::Caption, "Diag.PresSensGB_M", 0}, {K::Caption, "Diag.PresSensGB_S", 0}, {K::Caption, "Diag.GroupBox45", 0}, {K::Caption, "Diag.GroupBox49", 0}};
// The numbered boxes come as 51 and then 46, the larger first. The four are different controls
// that receive the same text, so their order inside the braces does not affect what is shown.
constexpr Target t195[] = {{K::Caption, "Diag.HumSensGB_M", 0}, {K::Caption, "Diag.HumSensGB_S", 0}, {K::Caption, "Diag.GroupBox51", 0}, {K::Caption, "Diag.GroupBox46", 0}};
constexpr Target t196[] = {{K::Caption, "Diag.IRR1SensGB_M", 0}, {K::Caption, "Diag.IRR1SensGB_S", 0}, {K::Caption, "Diag.GroupBox47", 0}, {K::Caption, "Diag.GroupBox52", 0}};
constexpr Target t197[] = {{K::Caption, "Diag.IRR2SensGB_M", 0}, {K::Caption, "Diag.IRR2SensGB_S", 0}, {K::Caption, "Diag.GroupBox48", 0}, {K::Caption, "Diag.GroupBox53", 0}};
// Voltages and the calibration file editor have only the _M and _S boxes; there are no numbered
// boxes to add as in the sensor entries before them.
constexpr Target t198[] = {{K::Caption, "Diag.VoltGB_M", 0}, {K::Caption, "Diag.VoltGB_S", 0}};
constexpr Target t199[] = {{K::Caption, "Diag.CalEditGB_M", 0}, {K::Caption, "Diag.CalEditGB_S", 0}};
// The member names mention thermal sensors, but the caption they share is just "Receiver 1". A
// translation should keep to the receiver's name, because the two numbered boxes show it as well.
constexpr Target t200[] = {{K::Caption, "Diag.ThermSensRec1GB_M", 0}, {K::Caption, "Diag.ThermSensRec1GB_S", 0}, {K::Caption, "Diag.GroupBox40", 0}, {K::Caption, "Diag.GroupBox24", 0}};
constexpr Target t201[] = {{K::Caption, "Diag.ThermSensRec2GB_M", 0}, {K::Caption, "Diag.ThermSensRec2GB_S", 0}, {K::Caption, "Diag.GroupBox41", 0}, {K::Caption, "Diag.GroupBox27", 0}};
// From here to t204, four numbered boxes each show a temperature heading, and the numbers are
// interleaved: 25, 28, 29 and 42 here, 3, 36, 37 and 43 in the next entry. Check a number against
// all three arrays before moving it.
constexpr Target t202[] = {{K::Caption, "Diag.GroupBox29", 0}, {K::Caption, "Diag.GroupBox25", 0}, {K::Caption, "Diag.GroupBox28", 0}, {K::Caption, "Diag.GroupBox42", 0}};
constexpr Target t203[] = {{K::Caption, "Diag.GroupBox3", 0}, {K::Caption, "Diag.GroupBox36", 0}, {K::Caption, "Diag.GroupBox43", 0}, {K::Caption, "Diag.GroupBox37", 0}};
constexpr Target t204[] = {{K::Caption, "Diag.GroupBox33", 0}, {K::Caption, "Diag.GroupBox30", 0}, {K::Caption, "Diag.GroupBox38", 0}, {K::Caption, "Diag.GroupBox44", 0}};
constexpr Target t205[] = {{K::Caption, "Diag.MEmbeddedGB", 0}};
constexpr Target t206[] = {{K::Caption, "Diag.SEmbeddedGB", 0}};
// The boxes for the radiometer's own PC appear twice in Diag, and the entries up to t213 name both
// copies. Leaving out the second number would translate only one of the two.
constexpr Target t207[] = {{K::Caption, "Diag.GroupBox2", 0}, {K::Caption, "Diag.GroupBox21", 0}};
constexpr Target t208[] = {{K::Caption, "Diag.GroupBox5", 0}, {K::Caption, "Diag.GroupBox22", 0}};
constexpr Target t209[] = {{K::Caption, "Diag.GroupBox10", 0}, {K::Caption, "Diag.GroupBox32", 0}};
constexpr Target t210[] = {{K::Caption, "Diag.MBlowerGB", 0}, {K::Caption, "Diag.SBlowerGB", 0}};
constexpr Target t211[] = {{K::Caption, "Diag.GroupBox17", 0}, {K::Caption, "Diag.GroupBox23", 0}};
constexpr Target t212[] = {{K::Caption, "Diag.GroupBox18", 0}, {K::Caption, "Diag.GroupBox26", 0}};
constexpr Target t213[] = {{K::Caption, "Diag.GroupBox19", 0}, {K::Caption, "Diag.GroupBox31", 0}};
constexpr Target t214[] = {{K::Caption, "AutoViewer.SourceDirDB", 0}};
constexpr Target t215[] = {{K::Caption, "AutoViewer.TargetDirDB", 0}};
// The default "Product Scan List " ends in a blank, which belongs to the string. A comparison with
// the English text has to include it, so do not trim it in passing.
constexpr Target t216[] = {{K::Caption, "AutoViewer.ProdList", 0}};
constexpr Target t217[] = {{K::Caption, "AutoViewer.GroupBox3", 0}};
constexpr Target t218[] = {{K::Caption, "ContFileGeneration.GroupBox1", 0}};
constexpr Target t219[] = {{K::Caption, "ContFileGeneration.GroupBox19", 0}};
constexpr Target t220[] = {{K::Caption, "ContFileGeneration.GroupBox22", 0}};
constexpr Target t221[] = {{K::Caption, "ContFileGeneration.GroupBox2", 0}};
// The window and its member have the same name here. The dot form with Caption addresses the
// member; the window's own title would be a Title target with the single name, as for TransData in
// section 1.
constexpr Target t222[] = {{K::Caption, "AppSize.AppSize", 0}};
// Text 632 is tied to the first box only; the two cable boxes of EditCFG that follow have no
// stored text.
constexpr Target t223[] = {{K::Caption, "EditCFG.GroupBox1", 0}, {K::Text, nullptr, 632}};
constexpr Target t224[] = {{K::Caption, "EditCFG.GroupBox2", 0}};
constexpr Target t225[] = {{K::Caption, "EditCFG.GroupBox3", 0}};
constexpr Target t226[] = {{K::Caption, "EditRetrievalFile.Category", 0}};
constexpr Target t227[] = {{K::Caption, "EditRetrievalFile.GroupBox1", 0}};
constexpr Target t228[] = {{K::Caption, "EditRetrievalFile.GroupBox2", 0}};
constexpr Target t229[] = {{K::Caption, "EditRetrievalFile.AltGB", 0}};
constexpr Target t230[] = {{K::Caption, "EditRetrievalFile.FrqGB", 0}};
constexpr Target t231[] = {{K::Caption, "EditRetrievalFile.NNGB", 0}};
constexpr Target t232[] = {{K::Caption, "EditRetrievalFile.AngGB", 0}};
constexpr Target t233[] = {{K::Caption, "EditRetrievalFile.GroupBox3", 0}};
// TempProf and TempProfB are two windows with the same box number and caption, so one line covers
// both. Humidity and liquid water, in t236 and t237, have one window each.
constexpr Target t234[] = {{K::Caption, "TempProf.GroupBox1", 0}, {K::Caption, "TempProfB.GroupBox1", 0}};
// This entry has no control at all: the words exist only as stored text 640. A window that uses
// them shows the new wording when the text is next put on screen.
constexpr Target t235[] = {{K::Text, nullptr, 640}};
constexpr Target t236[] = {{K::Caption, "HPCDisp.GroupBox1", 0}};  // the spectrum viewers' "BT Contours" have a line of their own
constexpr Target t237[] = {{K::Caption, "LWProf.GroupBox1", 0}};
constexpr Target t238[] = {{K::Caption, "RS.GroupBox1", 0}};
// Nine targets in several windows share the single word "Temperature", among them three Form1
// labels and stored text 708. The word has to stand alone: a translation that suits only one
// window, for instance by adding a unit, would appear in all of them.
constexpr Target t239[] = {{K::Caption, "RS.GroupBox2", 0}, {K::Caption, "Form1.Label235", 0}, {K::Caption, "Form1.Label237", 0}, {K::Caption, "Form1.Label239", 0}, {K::Text, nullptr, 708}, {K::Caption, "TPCSingle1.Label3", 0}, {K::Caption, "TPBSingle1.Label3", 0}, {K::Caption, "TPCSingle2.Label3", 0}, {K::Caption, "TPBSingle2.Label3", 0}};
constexpr Target t240[] = {{K::Caption, "RS.GroupBox3", 0}};
constexpr Target t241[] = {{K::Caption, "RS.GroupBox4", 0}};
constexpr Target t242[] = {{K::Caption, "SkewT.GroupBox1", 0}};
constexpr Target t243[] = {{K::Caption, "SkewT.GroupBox2", 0}};
// GroupBox69 is the actual member name, although the other two boxes of SkewT are 1 and 2. The
// "Cursor" box on Form1 has its own key, 3 0 1 6 9.
constexpr Target t244[] = {{K::Caption, "SkewT.GroupBox69", 0}};
// The window's name points to IRT, but its box is headed "Cloud Base Height". Take the text from
// the row and leave the target as it is.
constexpr Target t245[] = {{K::Caption, "IRTDisp.GroupBox1", 0}};
// The three 3D windows are built alike: boxes 1, 4, 2 and 3 carry the four captions of this key
// group in that order in each of them. A change to one entry should name all three windows, or
// they drift apart.
constexpr Target t246[] = {{K::Caption, "LWP3D.GroupBox1", 0}, {K::Caption, "IWV3D.GroupBox1", 0}, {K::Caption, "IRT3D.GroupBox1", 0}};
constexpr Target t247[] = {{K::Caption, "LWP3D.GroupBox4", 0}, {K::Caption, "IWV3D.GroupBox4", 0}, {K::Caption, "IRT3D.GroupBox4", 0}};
constexpr Target t248[] = {{K::Caption, "LWP3D.GroupBox2", 0}, {K::Caption, "IWV3D.GroupBox2", 0}, {K::Caption, "IRT3D.GroupBox2", 0}};
constexpr Target t249[] = {{K::Caption, "LWP3D.GroupBox3", 0}, {K::Caption, "IWV3D.GroupBox3", 0}, {K::Caption, "IRT3D.GroupBox3", 0}};
// The numbers are crossed in Filter: the first key goes to GroupBox2 and the second to GroupBox1.
constexpr Target t250[] = {{K::Caption, "Filter.GroupBox2", 0}};
constexpr Target t251[] = {{K::Caption, "Filter.GroupBox1", 0}};
constexpr Target t252[] = {{K::Caption, "HKDColor.GroupBox2", 0}};
// In HKDColor the box number is the last number of the key plus 2, for keys 2 to 13: key 3 0 3 7 5
// is GroupBox7. The first and last keys break the rule, with GroupBox2 and GroupBox3.
constexpr Target t253[] = {{K::Caption, "HKDColor.GroupBox4", 0}};
constexpr Target t254[] = {{K::Caption, "HKDColor.GroupBox5", 0}};
constexpr Target t255[] = {{K::Caption, "HKDColor.GroupBox6", 0}};
constexpr Target t256[] = {{K::Caption, "HKDColor.GroupBox7", 0}};
constexpr Target t257[] = {{K::Caption, "HKDColor.GroupBox8", 0}};
constexpr Target t258[] = {{K::Caption, "HKDColor.GroupBox9", 0}};
constexpr Target t259[] = {{K::Caption, "HKDColor.GroupBox10", 0}};
constexpr Target t260[] = {{K::Caption, "HKDColor.GroupBox11", 0}};
constexpr Target t261[] = {{K::Caption, "HKDColor.GroupBox12", 0}};
constexpr Target t262[] = {{K::Caption, "HKDColor.GroupBox13", 0}};
constexpr Target t263[] = {{K::Caption, "HKDColor.GroupBox14", 0}};
constexpr Target t264[] = {{K::Caption, "HKDColor.GroupBox15", 0}};
// This box closes the key group although its number is 3; it fills the gap between GroupBox2 and
// GroupBox4 in the entries before it.
constexpr Target t265[] = {{K::Caption, "HKDColor.GroupBox3", 0}};
constexpr Target t266[] = {{K::Caption, "AbsCalHis.GroupBox1", 0}};
constexpr Target t267[] = {{K::Caption, "CalRes.PrevCal", 0}};
constexpr Target t268[] = {{K::Caption, "CalRes.NewCal", 0}};
constexpr Target t269[] = {{K::Caption, "ConnStatus.GroupBox11", 0}};
// ConnStatus gives each device three boxes in a row: master 1 to 3, slave 4 to 6, azimuth
// positioner 7 to 9. The first of each three is the device heading, at 1, 4 and 7.
constexpr Target t270[] = {{K::Caption, "ConnStatus.GroupBox1", 0}};
// The slave heading also goes to stored text 822; the master and azimuth headings beside it have
// none.
constexpr Target t271[] = {{K::Caption, "ConnStatus.GroupBox4", 0}, {K::Text, nullptr, 822}};
constexpr Target t272[] = {{K::Caption, "ConnStatus.GroupBox7", 0}};
// The second box of each device, at 2, 5 and 8, shows "Action", and the third, at 3, 6 and 9,
// shows "Connection Result" in the next entry. Both texts must therefore read well for all three
// devices.
constexpr Target t273[] = {{K::Caption, "ConnStatus.GroupBox2", 0}, {K::Caption, "ConnStatus.GroupBox5", 0}, {K::Caption, "ConnStatus.GroupBox8", 0}};
constexpr Target t274[] = {{K::Caption, "ConnStatus.GroupBox3", 0}, {K::Caption, "ConnStatus.GroupBox6", 0}, {K::Caption, "ConnStatus.GroupBox9", 0}};
constexpr Target t275[] = {{K::Caption, "EnterDateTime.GroupBox1", 0}};
constexpr Target t276[] = {{K::Caption, "EnterDateTime.GroupBox2", 0}};
// The member HostConfig means something else here than on Form1: in these two windows it shows
// "WVL Quality", while Form1.HostConfig in t0 shows "Host Configuration". Do not merge the two
// because of the name.
constexpr Target t277[] = {{K::Caption, "BRTSingle1.HostConfig", 0}, {K::Caption, "WVLSingle1.HostConfig", 0}, {K::Text, nullptr, 786}};
// BRTSingle1 appears in both quality entries, with HostConfig for WVL and GroupBox2 for O2L. The
// other two windows appear in one entry each, and the stored texts are 786 and 789.
constexpr Target t278[] = {{K::Caption, "BRTSingle1.GroupBox2", 0}, {K::Caption, "O2LSingle1.GroupBox2", 0}, {K::Text, nullptr, 789}};

// The last three numbers of a key find the caption: the third is 1 for entries that reach Form1 or
// a stored text alone, and the fourth and fifth are the group and the place in it. Groups 15 and
// 17 under third number 2 have no rows. The same English can stand in several rows, such as "Gain
// Calibration" in 3 0 1 1 3 and 3 0 3 7 6, so look entries up by key and never by default text.
// "Stüve" and "°C" are not plain ASCII: saving the file in another encoding can change their
// bytes.
constexpr Entry kEntries[] = {
    {{3, 0, 1, 1, 1}, "Host Configuration", t0},
    {{3, 0, 1, 1, 2}, "Automatic Calibration Timing", t1},
    {{3, 0, 1, 1, 3}, "Gain Calibration", t2},
    {{3, 0, 1, 1, 4}, "Noise Calibration", t3},
    {{3, 0, 1, 1, 5}, "Sky Tipping Calibration", t4},
    {{3, 0, 1, 1, 6}, "Current Settings", t5},
    {{3, 0, 1, 1, 7}, "Change Settings", t6},
    {{3, 0, 1, 1, 8}, "Thresholds", t7},
    {{3, 0, 1, 1, 9}, "Master Radiometer Status", t8},
    {{3, 0, 1, 1, 10}, "Slave Radiometer Status", t9},
    {{3, 0, 1, 1, 11}, "GPS-Clock", t10},
    {{3, 0, 1, 1, 12}, "Real Time Clock", t11},
    {{3, 0, 1, 1, 13}, "Temperatures", t12},
    {{3, 0, 1, 1, 14}, "Calibrations", t13},
    {{3, 0, 1, 1, 15}, "Measurement", t14},
    {{3, 0, 1, 1, 16}, "Controllers", t15},
    {{3, 0, 1, 1, 17}, "Infrared Radiometer(s)", t16},
    {{3, 0, 1, 1, 18}, "Flash Disk Capacity:", t17},
    {{3, 0, 1, 1, 19}, "Other Surface Sensors", t18},
    {{3, 0, 1, 1, 20}, "Position", t19},
    {{3, 0, 1, 2, 1}, "Brightness Temperatures [K]", t20},
    {{3, 0, 1, 2, 2}, "Current Parameters", t21},
    {{3, 0, 1, 2, 3}, "Boundary Layer Scans", t22},
    {{3, 0, 1, 2, 4}, "TB Window 1", t23},
    {{3, 0, 1, 2, 5}, "TB Window 2", t24},
    {{3, 0, 1, 2, 6}, "TB Window 3", t25},
    {{3, 0, 1, 2, 7}, "Line Profiles", t26},
    {{3, 0, 1, 3, 1}, "IWV Time Series [kg/m^2](Last 3 Hours)", t27},
    {{3, 0, 1, 3, 2}, "IWV Time Series [kg/m^2](Last 6 Hours)", t28},
    {{3, 0, 1, 3, 3}, "IWV Time Series [kg/m^2](Last 12 Hours)", t29},
    {{3, 0, 1, 3, 4}, "IWV Time Series [kg/m^2](Last 24 Hours)", t30},
    {{3, 0, 1, 3, 5}, "LWP Time Series [g/m^2](Last 3 Hours)", t31},
    {{3, 0, 1, 3, 6}, "LWP Time Series [g/m^2](Last 6 Hours)", t32},
    {{3, 0, 1, 3, 7}, "LWP Time Series [g/m^2](Last 12 Hours)", t33},
    {{3, 0, 1, 3, 8}, "LWP Time Series [g/m^2](Last 24 Hours)", t34},
    {{3, 0, 1, 3, 9}, "Met. Surface Sensors (Last 3 Hours)", t35},
    {{3, 0, 1, 3, 10}, "Met. Surface Sensors (Last 6 Hours)", t36},
    {{3, 0, 1, 3, 11}, "Met. Surface Sensors (Last 12 Hours)", t37},
    {{3, 0, 1, 3, 12}, "Met. Surface Sensors (Last 24 Hours)", t38},
    {{3, 0, 1, 3, 13}, "Relative Humidity", t39},
    {{3, 0, 1, 3, 14}, "Absolute Humidity", t40},
    {{3, 0, 1, 3, 15}, "Temperature Profiles", t41},
    {{3, 0, 1, 3, 16}, "Liquid Water Profiles", t42},
    {{3, 0, 1, 3, 17}, "Altitude Scale", t43},
    {{3, 0, 1, 3, 18}, "Colour Scale", t44},
    {{3, 0, 1, 3, 19}, "Contours", t45},
    {{3, 0, 1, 4, 1}, "Integrated Water Vapour (IWV) [kg/m^2]", t46},
    {{3, 0, 1, 4, 2}, "Wet Delay [mm]", t47},
    {{3, 0, 1, 4, 3}, "Liquid Water Path (LWP)", t48},
    {{3, 0, 1, 4, 4}, "Cloud Base Height (CBH)", t49},
    {{3, 0, 1, 4, 5}, "Surface Sensors (MET)", t50},
    {{3, 0, 1, 5, 1}, "Boundary Layer Temp. Profile <0-2000 m>", t51},
    {{3, 0, 1, 5, 2}, "Temp. Profile <0-10000 m>", t52},
    {{3, 0, 1, 5, 3}, "Composite Temp. Profile <0-10000 m>", t53},
    {{3, 0, 1, 5, 4}, "Absolute Humidity Profile <0-10000 m>", t54},
    {{3, 0, 1, 5, 5}, "Relative Humidity Profile <0-10000 m>", t55},
    {{3, 0, 1, 5, 6}, "Liquid Water Profile<0-10000 m>", t56},
    {{3, 0, 1, 6, 1}, "Skew-T Diagram", t57},
    {{3, 0, 1, 6, 2}, "Tephigram", t58},
    {{3, 0, 1, 6, 3}, "Stüve Diagram", t59},
    {{3, 0, 1, 6, 4}, "Emagram", t60},
    {{3, 0, 1, 6, 5}, "Stability Indices", t61},
    {{3, 0, 1, 6, 6}, "Indices", t62},
    {{3, 0, 1, 6, 7}, "Diagram Type", t63},
    {{3, 0, 1, 6, 8}, "Diagram Legend", t64},
    {{3, 0, 1, 6, 9}, "Cursor", t65},
    {{3, 0, 1, 7, 1}, "2D-Scans", t66},
    {{3, 0, 1, 7, 2}, "Hovmöller-Diagrams", t67},
    {{3, 0, 1, 7, 3}, "Normalized IWV [kg/m^2]", t68},
    {{3, 0, 1, 7, 4}, "Normalized LWP [g/m^2]", t69},
    {{3, 0, 1, 7, 5}, "IR Temperature [°C]", t70},
    {{3, 0, 1, 7, 6}, "Obstacles", t71},
    {{3, 0, 1, 7, 7}, "Base T/D:", t72},
    {{3, 0, 1, 7, 8}, "O. Ranges", t73},
    {{3, 0, 1, 7, 9}, "Color Sc.", t74},
    {{3, 0, 1, 8, 1}, "Attenuation [dB] Time Series", t75},
    {{3, 0, 1, 8, 2}, "Optical Thickness (Tau) Time Series", t76},
    {{3, 0, 1, 8, 3}, "Spectral Attenuation", t77},
    {{3, 0, 1, 9, 1}, "Temperatures", t78},
    {{3, 0, 1, 9, 2}, "Receiver Stability / Flash Disk Capacity", t79},
    {{3, 0, 1, 9, 3}, "Digital Flags", t80},
    {{3, 0, 1, 9, 4}, "Quality Flags", t81},
    {{3, 0, 1, 9, 5}, "GPS Position", t82},
    {{3, 0, 1, 9, 6}, "Alarm", t83},
    {{3, 0, 2, 1, 1}, "Data Directory", t84},
    {{3, 0, 2, 1, 2}, "File Formats", t85},
    {{3, 0, 2, 1, 3}, "Data File Archiving", t86},
    {{3, 0, 2, 1, 4}, "Lowest Dir. Level", t87},
    {{3, 0, 2, 1, 5}, "Auto File Concat.", t88},
    {{3, 0, 2, 1, 6}, "Quicklooks Generation", t89},
    {{3, 0, 2, 2, 1}, "Brightness Temps", t90},
    {{3, 0, 2, 2, 2}, "24 Hour Atmospheric Data", t91},
    {{3, 0, 2, 2, 3}, "Current Time Series", t92},
    {{3, 0, 2, 2, 4}, "Current Trop. Profiles", t93},
    {{3, 0, 2, 2, 5}, "Thermodynamic Diagrams + Stability", t94},
    {{3, 0, 2, 2, 6}, "2D-Maps", t95},
    {{3, 0, 2, 2, 7}, "Attenuation", t96},
    {{3, 0, 2, 2, 8}, "Housekeeping", t97},
    {{3, 0, 2, 2, 9}, "Others", t98},
    {{3, 0, 2, 3, 1}, "Products", t99},
    {{3, 0, 2, 3, 2}, "Select Retrieval", t100},
    {{3, 0, 2, 3, 3}, "Auto Transform", t101},
    {{3, 0, 2, 3, 4}, "Retrieval Set", t102},
    {{3, 0, 2, 3, 5}, "Brightness Temperature Data File", t103},
    {{3, 0, 2, 3, 6}, "MET Sensor Files", t104},
    {{3, 0, 2, 3, 7}, "Infrared Radiometer Files", t105},
    {{3, 0, 2, 3, 8}, "Level 2 Data Quality", t106},
    {{3, 0, 2, 3, 9}, "O2 Line Filter Shifts", t107},
    {{3, 0, 2, 4, 1}, "Host", t108},
    {{3, 0, 2, 4, 2}, "Files", t109},
    {{3, 0, 2, 4, 3}, "File Path", t110},
    {{3, 0, 2, 5, 1}, "Master Interface", t111},
    {{3, 0, 2, 5, 2}, "Azimuth Drive COM Port", t112},
    {{3, 0, 2, 5, 3}, "Slave Interface", t113},
    {{3, 0, 2, 5, 4}, "Serial", t114},
    {{3, 0, 2, 6, 1}, "Master Radiometer", t115},
    {{3, 0, 2, 6, 2}, "Transfer Status", t116},
    {{3, 0, 2, 6, 3}, "Free Disk Space", t117},
    {{3, 0, 2, 7, 1}, "Calibration Status", t118},
    {{3, 0, 2, 7, 2}, "Channel Information", t119},
    {{3, 0, 2, 7, 3}, "Receiver 1", t120},
    {{3, 0, 2, 7, 4}, "Receiver 2", t121},
    {{3, 0, 2, 7, 5}, "Time on Load", t122},
    {{3, 0, 2, 7, 6}, "Amb. Target", t123},
    {{3, 0, 2, 7, 7}, "LN-Temp.", t124},
    {{3, 0, 2, 7, 8}, "Elev. Angle", t125},
    {{3, 0, 2, 7, 9}, "LN-Target Pos.", t126},
    {{3, 0, 2, 7, 10}, "Rec. Selection", t127},
    {{3, 0, 2, 7, 11}, "Ambient Target", t128},
    {{3, 0, 2, 7, 12}, "Pressure Corr.", t129},
    {{3, 0, 2, 7, 13}, "Integration Time", t130},
    {{3, 0, 2, 7, 14}, "Rec. Frequencies", t131},
    {{3, 0, 2, 8, 1}, "Location on Earth", t132},
    {{3, 0, 2, 8, 2}, "Object Position (EL/AZ)", t133},
    {{3, 0, 2, 9, 1}, "Timing", t134},
    {{3, 0, 2, 9, 2}, "Blank Period", t135},
    {{3, 0, 2, 9, 3}, " Scan Angles [DEG]", t136},
    {{3, 0, 2, 9, 4}, "Elevation", t137},
    {{3, 0, 2, 9, 5}, "Azimuth", t138},
    {{3, 0, 2, 9, 6}, "Calibrated Frequency Bands", t139},
    {{3, 0, 2, 9, 7}, "Calib. History (CAL.LOG)", t140},
    {{3, 0, 2, 9, 8}, "Quality Ckeck Thresholds", t141},
    {{3, 0, 2, 9, 9}, "Averaging", t142},
    {{3, 0, 2, 9, 10}, "Relative Calibrations (Gain Drifts)", t143},
    {{3, 0, 2, 9, 11}, "Calibration with secondary standards (noise diode)", t144},
    {{3, 0, 2, 9, 12}, "Trigger", t145},
    {{3, 0, 2, 9, 13}, "List of Products", t146},
    {{3, 0, 2, 9, 14}, "Corresponding Retrievals", t147},
    {{3, 0, 2, 9, 15}, "Total Integr.Time", t148},
    {{3, 0, 2, 9, 16}, "Boundary Layer Scan Mode", t149},
    {{3, 0, 2, 9, 17}, "Scan Type", t150},
    {{3, 0, 2, 9, 18}, "Constant Angles", t151},
    {{3, 0, 2, 9, 19}, "General Scan", t152},
    {{3, 0, 2, 9, 20}, "Satellite Tracking", t153},
    {{3, 0, 2, 9, 21}, "Tracking of Astronomical Objects", t154},
    {{3, 0, 2, 9, 22}, "Scans", t155},
    {{3, 0, 2, 9, 23}, "Frames", t156},
    {{3, 0, 2, 9, 24}, "2D Scans", t157},
    {{3, 0, 2, 9, 25}, "Repetitions", t158},
    {{3, 0, 2, 9, 26}, "Termination", t159},
    {{3, 0, 2, 9, 27}, "UNLIMITED-Mode", t160},
    {{3, 0, 2, 9, 28}, "LIMITED-Mode", t161},
    {{3, 0, 2, 9, 29}, "Measurement Start Time", t162},
    {{3, 0, 2, 9, 30}, "Time Reference", t163},
    {{3, 0, 2, 9, 31}, "Dew Blower Heater", t164},
    {{3, 0, 2, 9, 32}, "Data Smoothing", t165},
    {{3, 0, 2, 9, 33}, "Self-Sustaining Rad. Operation", t166},
    {{3, 0, 2, 9, 34}, "Level 2 Data Quality", t167},
    {{3, 0, 2, 9, 35}, "Sun Treatment in Scans", t168},
    {{3, 0, 2, 9, 36}, "MDF Storage", t169},
    {{3, 0, 2, 9, 37}, "Batch File Contents", t170},
    {{3, 0, 2, 10, 1}, "Batch File Content", t171},
    {{3, 0, 2, 10, 2}, "Check List", t172},
    {{3, 0, 2, 10, 3}, "Available Frequencies", t173},
    {{3, 0, 2, 11, 1}, "Scan Trigger", t174},
    {{3, 0, 2, 11, 2}, "Scan Objects", t175},
    {{3, 0, 2, 11, 3}, "Scan Angle Ranges", t176},
    {{3, 0, 2, 11, 4}, "Radiometer Altitude", t177},
    {{3, 0, 2, 11, 5}, "Navigation Info Source", t178},
    {{3, 0, 2, 12, 1}, "Elevation (Master)", t179},
    {{3, 0, 2, 12, 2}, "Elevation (Slave)", t180},
    {{3, 0, 2, 12, 3}, "Relative Move", t181},
    {{3, 0, 2, 12, 4}, "Absolute Position", t182},
    {{3, 0, 2, 12, 5}, "Status", t183},
    {{3, 0, 2, 12, 6}, "External Elevation (QWV-BRINDO)", t184},
    {{3, 0, 2, 12, 7}, "General Parameters", t185},
    {{3, 0, 2, 12, 8}, "Master Receivers", t186},
    {{3, 0, 2, 12, 9}, "Slave Receivers", t187},
    {{3, 0, 2, 12, 10}, "Voltage Sources", t188},
    {{3, 0, 2, 12, 11}, "Status", t189},
    {{3, 0, 2, 12, 12}, "Slave Status", t190},
    {{3, 0, 2, 12, 13}, "Time Chart", t191},
    {{3, 0, 2, 12, 14}, "Files", t192},
    {{3, 0, 2, 12, 15}, "Thermal Sensors", t193},
    {{3, 0, 2, 12, 16}, "Pressure Sensor", t194},
    {{3, 0, 2, 12, 17}, "Humidity Sensor", t195},
    {{3, 0, 2, 12, 18}, "IR Radiometer 1", t196},
    {{3, 0, 2, 12, 19}, "IR Radiometer 2", t197},
    {{3, 0, 2, 12, 20}, "Voltages", t198},
    {{3, 0, 2, 12, 21}, "Calibration File Editor", t199},
    {{3, 0, 2, 12, 22}, "Receiver 1", t200},
    {{3, 0, 2, 12, 23}, "Receiver 2", t201},
    {{3, 0, 2, 12, 24}, "Ambient Temperature Target 1", t202},
    {{3, 0, 2, 12, 25}, "Ambient Temperature Target 2", t203},
    {{3, 0, 2, 12, 26}, "Environmental Temperature", t204},
    {{3, 0, 2, 12, 27}, "Embedded Master Radiometer PC", t205},
    {{3, 0, 2, 12, 28}, "Embedded Slave Radiometer PC", t206},
    {{3, 0, 2, 12, 29}, "Radiometer Configuration", t207},
    {{3, 0, 2, 12, 30}, "Power Failure Handling", t208},
    {{3, 0, 2, 12, 31}, "MDF Comm. LOG File", t209},
    {{3, 0, 2, 12, 32}, "Dew Blower Speed", t210},
    {{3, 0, 2, 12, 33}, "Radiometer Time / Date", t211},
    {{3, 0, 2, 12, 34}, "Set Time / Date", t212},
    {{3, 0, 2, 12, 35}, "GPS Clock", t213},
    {{3, 0, 2, 13, 1}, "Auto Viewer Source Directory", t214},
    {{3, 0, 2, 13, 2}, "Auto Viewer Target Directory", t215},
    {{3, 0, 2, 13, 3}, "Product Scan List ", t216},
    {{3, 0, 2, 13, 4}, "Display Speed", t217},
    {{3, 0, 2, 14, 1}, "File Directory", t218},
    {{3, 0, 2, 14, 2}, "List of Products", t219},
    {{3, 0, 2, 14, 3}, "File Interval", t220},
    {{3, 0, 2, 14, 4}, "Shifting Average", t221},
    {{3, 0, 2, 16, 1}, "Select a Size (W x H)", t222},
    {{3, 0, 2, 18, 1}, "Serial Communication", t223},
    {{3, 0, 2, 18, 2}, "Master COM Cable", t224},
    {{3, 0, 2, 18, 3}, "Slave COM Cable", t225},
    {{3, 0, 2, 19, 1}, "Category", t226},
    {{3, 0, 2, 19, 2}, "Included Sensors", t227},
    {{3, 0, 2, 19, 3}, "Numerical Definitions", t228},
    {{3, 0, 2, 19, 4}, "Altitude Definition", t229},
    {{3, 0, 2, 19, 5}, "Frequency Definition", t230},
    {{3, 0, 2, 19, 6}, "Neural Network Par.", t231},
    {{3, 0, 2, 19, 7}, "Elevation Angles", t232},
    {{3, 0, 2, 19, 8}, "Systematic Comments", t233},
    {{3, 0, 3, 1, 1}, "Temperature Contours", t234},
    {{3, 0, 3, 1, 2}, "Composite Temperature Profiles", t235},
    {{3, 0, 3, 1, 3}, "Humidity Contours", t236},
    {{3, 0, 3, 1, 4}, "LW Contours", t237},
    {{3, 0, 3, 2, 1}, "Altitude", t238},
    {{3, 0, 3, 2, 2}, "Temperature", t239},
    {{3, 0, 3, 2, 3}, "Rel. Humidity", t240},
    {{3, 0, 3, 2, 4}, "Database", t241},
    {{3, 0, 3, 3, 1}, "Stab. Index", t242},
    {{3, 0, 3, 3, 2}, "Levels", t243},
    {{3, 0, 3, 3, 3}, "Cursor", t244},
    {{3, 0, 3, 4, 1}, "Cloud Base Height", t245},
    {{3, 0, 3, 5, 1}, "Color Scaling", t246},
    {{3, 0, 3, 5, 2}, "Az./El. Scan", t247},
    {{3, 0, 3, 5, 3}, "Define Obstacles", t248},
    {{3, 0, 3, 5, 4}, "Auto Display", t249},
    {{3, 0, 3, 6, 1}, "Filter Flags", t250},
    {{3, 0, 3, 6, 2}, "Numerical Settings", t251},
    {{3, 0, 3, 7, 1}, "Status Flags", t252},
    {{3, 0, 3, 7, 2}, "Rain Flag", t253},
    {{3, 0, 3, 7, 3}, "Dew Blower Operation", t254},
    {{3, 0, 3, 7, 4}, "Boundary Layer Mode", t255},
    {{3, 0, 3, 7, 5}, "Sky Tipping Calibration", t256},
    {{3, 0, 3, 7, 6}, "Gain Calibration", t257},
    {{3, 0, 3, 7, 7}, "Noise Calibration", t258},
    {{3, 0, 3, 7, 8}, "Receiver 1 Noise Diode Function", t259},
    {{3, 0, 3, 7, 9}, "Receiver 2 Noise Diode Function", t260},
    {{3, 0, 3, 7, 10}, "Receiver 1 Thermal Stability", t261},
    {{3, 0, 3, 7, 11}, "Receiver 2 Thermal Stability", t262},
    {{3, 0, 3, 7, 12}, "Recent Power Faliure", t263},
    {{3, 0, 3, 7, 13}, "Ambient Temperature Target Sensor Stability", t264},
    {{3, 0, 3, 7, 14}, "Channel Performance", t265},
    {{3, 0, 3, 8, 1}, "Create Calibration File", t266},
    {{3, 0, 3, 9, 1}, "Previous Calibration", t267},
    {{3, 0, 3, 9, 2}, "New Calibration", t268},
    {{3, 0, 3, 10, 1}, "COM Ports", t269},
    {{3, 0, 3, 10, 2}, "Master Radiometer", t270},
    {{3, 0, 3, 10, 3}, "Slave Radiometer", t271},
    {{3, 0, 3, 10, 4}, "Azimuth Positioner", t272},
    {{3, 0, 3, 10, 5}, "Action", t273},
    {{3, 0, 3, 10, 6}, "Connection Result", t274},
    {{3, 0, 3, 11, 1}, "Range", t275},
    {{3, 0, 3, 11, 2}, "Date/Time Entry", t276},
    {{3, 0, 3, 12, 1}, "WVL Quality", t277},
    {{3, 0, 3, 12, 2}, "O2L Quality", t278},
};

}  // namespace

// The span owns nothing and only points at kEntries. That array has static storage and lasts until
// the program ends, so a reader may keep the span or references to its rows.
const std::span<const Entry> Section_3_Entries{kEntries};

}  // namespace language
