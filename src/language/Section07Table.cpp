// The table of section 7 of a translation file: words and list items. One row per key, naming the targets
// that the line's text goes to, in order. A window's new control joins by a row here and a
// member of that name (language/WindowTargetRows.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
// Each target gives a kind, a control name or nullptr, and a number. In this table the Text and
// Format targets carry nullptr and use the number alone as their place, while the kinds that reach
// a control carry its "window.member" name. This row does both: " All" goes to text 118 and to
// item 0 of Form1.AngCB, so a change to the word reaches both places. The name is a plain string,
// so the compiler won't notice when the control is renamed.
constexpr Target t0[] = {{K::Text, nullptr, 118}, {K::ListItem, "Form1.AngCB", 0}};
// Format replaces Text in exactly those rows whose string holds a printf conversion, here " %d
// sec". Format numbers are a series of their own, so 14 here has nothing to do with a Text number.
// A string that gains or loses its conversion needs its kind looked at too.
constexpr Target t1[] = {{K::Format, nullptr, 14}};
// This is the minutes twin of the row before: " %d min" with the value 5 gives " 5 min". The
// leading space belongs to the string, so trimming the entry changes what is printed. The bare
// word "min" is a separate key with its own targets in t4, and a new wording for the unit has to
// be made in both.
constexpr Target t2[] = {{K::Format, nullptr, 15}};
// The unit words: stored, then every duration list of their unit shows them.
constexpr Target t3[] = {{K::Text, nullptr, 119}, {K::UnitWord, "Form1.GCSetIntTime", 0}, {K::UnitWord, "MeasDef.RelCalIntTime", 0}, {K::UnitWord, "MeasDef.DefMeasTPBLRep", 1}, {K::UnitWord, "MeasDef.IntBRT", 0}, {K::UnitWord, "MeasDef.IntBLB", 0}, {K::UnitWord, "MeasDef.IntIRR", 0}, {K::UnitWord, "MeasDef.IntSPC", 0}, {K::UnitWord, "MeasDef.IntLWP", 0}, {K::UnitWord, "MeasDef.IntIWV", 0}, {K::UnitWord, "MeasDef.IntAtten", 0}, {K::UnitWord, "MeasDef.IntHum", 0}, {K::UnitWord, "MeasDef.IntTPT", 0}, {K::UnitWord, "MeasDef.IntTPB", 0}, {K::UnitWord, "MeasDef.IntMeteo", 0}, {K::UnitWord, "MeasDef.IntHKD", 0}, {K::UnitWord, "AbsCal.ACIntTimeCB", 0}, {K::UnitWord, "Diag.DiagIntTime", 0}, {K::UnitWord, "Diag.DiagDetVoltsTime", 0}};
// The word "min" is stored as text 120 and then goes to eleven duration lists. The last number
// isn't the same for all of them: MeasDef.TrackCalInt has 1 here, while t7 writes "  NEVER" to
// item 0 of that same list. In the same way t3 gives MeasDef.DefMeasTPBLRep a 1 for "sec", and t6
// fills its item 0 with "CONTINUOUS". Keep these numbers in step with the lists: a 0 here would
// name the item that already holds the special word.
constexpr Target t4[] = {{K::Text, nullptr, 120}, {K::UnitWord, "Form1.GCSetPeriod", 0}, {K::UnitWord, "Form1.NCSetPeriod", 0}, {K::UnitWord, "Form1.SCSetPeriod", 0}, {K::UnitWord, "MeasDef.SkyDipPeriodMA", 0}, {K::UnitWord, "MeasDef.StCalPerMaster", 0}, {K::UnitWord, "MeasDef.StCalPerNoise", 0}, {K::UnitWord, "MeasDef.RepTrigPeriod", 0}, {K::UnitWord, "MeasDef.TrackCalInt", 1}, {K::UnitWord, "MeasDef.RasterPeriod", 0}, {K::UnitWord, "MeasDef.RasterPeriodTerm", 0}, {K::UnitWord, "SatTrekDetails.TrackingPeriod", 1}};
// MeasDef.SkyDipPeriodMA stands in two unit rows, with 0 for "min" in t4 and with 4 for "h" here.
// One list therefore takes two unit words, and only the number tells their places apart. If
// durations are added to or removed from that list, check the 4 along with it. The other two lists
// named here get no other unit word from this table.
constexpr Target t5[] = {{K::Text, nullptr, 121}, {K::UnitWord, "MeasDef.SkyDipPeriodMA", 4}, {K::UnitWord, "MeasDef.NewFNCB", 0}, {K::UnitWord, "MeasDef.MDefTimeRef", 0}};
// "CONTINUOUS" is both stored and shown as item 0 of a list whose unit word in t3 is given with 1.
// The two rows depend on each other: moving the special word to another item means changing the
// number in t3 as well. Its text number, 210, falls between those of t57 (209) and t62 (211), so
// that later run steps over it.
constexpr Target t6[] = {{K::Text, nullptr, 210}, {K::ListItem, "MeasDef.DefMeasTPBLRep", 0}};
// This is the one row with no Text or Format target: "  NEVER" goes to the list item and is not
// stored under a number by this table. Code that needs the word elsewhere would first need a Text
// target added here. The two leading spaces are part of the item's string.
constexpr Target t7[] = {{K::ListItem, "MeasDef.TrackCalInt", 0}};
// From here to t32 the text numbers rise by one with each row, from 132 to 156, so the number is
// the array's index plus 124: t20 gives 144. The offset holds for this run only and changes at
// each later jump, so read a number from its row and don't work it out from the key.
constexpr Target t8[] = {{K::Text, nullptr, 132}};
constexpr Target t9[] = {{K::Text, nullptr, 133}};
constexpr Target t10[] = {{K::Text, nullptr, 134}};
constexpr Target t11[] = {{K::Text, nullptr, 135}};
constexpr Target t12[] = {{K::Text, nullptr, 136}};
constexpr Target t13[] = {{K::Text, nullptr, 137}};
constexpr Target t14[] = {{K::Text, nullptr, 138}};
constexpr Target t15[] = {{K::Text, nullptr, 139}};
constexpr Target t16[] = {{K::Text, nullptr, 140}};
constexpr Target t17[] = {{K::Text, nullptr, 141}};
constexpr Target t18[] = {{K::Text, nullptr, 142}};
constexpr Target t19[] = {{K::Text, nullptr, 143}};
constexpr Target t20[] = {{K::Text, nullptr, 144}};
constexpr Target t21[] = {{K::Text, nullptr, 145}};
constexpr Target t22[] = {{K::Text, nullptr, 146}};
constexpr Target t23[] = {{K::Text, nullptr, 147}};
constexpr Target t24[] = {{K::Text, nullptr, 148}};
constexpr Target t25[] = {{K::Text, nullptr, 149}};
constexpr Target t26[] = {{K::Text, nullptr, 150}};
constexpr Target t27[] = {{K::Text, nullptr, 151}};
constexpr Target t28[] = {{K::Text, nullptr, 152}};
constexpr Target t29[] = {{K::Text, nullptr, 153}};
constexpr Target t30[] = {{K::Text, nullptr, 154}};
constexpr Target t31[] = {{K::Text, nullptr, 155}};
constexpr Target t32[] = {{K::Text, nullptr, 156}};
// The text numbers jump from 156 to 185 here and then run on to 209 in t57. This table doesn't
// name 157 to 184, but that is no proof that they are free, since it lists the targets of one
// section only.
constexpr Target t33[] = {{K::Text, nullptr, 185}};
constexpr Target t34[] = {{K::Text, nullptr, 186}};
constexpr Target t35[] = {{K::Text, nullptr, 187}};
constexpr Target t36[] = {{K::Text, nullptr, 188}};
// The strings of keys 38 to 46 (t37 to t45) are padded with leading spaces. In keys 39 to 46 the
// padding brings each string to 23 or 24 characters: five spaces plus the 19 of "Receiver 1
// Detector" make 24, six plus the 17 of "Relative Humidity" make 23. A reworded string needs its
// padding counted again to keep the right-hand ends together.
constexpr Target t37[] = {{K::Text, nullptr, 189}};
constexpr Target t38[] = {{K::Text, nullptr, 190}};
constexpr Target t39[] = {{K::Text, nullptr, 191}};
constexpr Target t40[] = {{K::Text, nullptr, 192}};
constexpr Target t41[] = {{K::Text, nullptr, 193}};
constexpr Target t42[] = {{K::Text, nullptr, 194}};
constexpr Target t43[] = {{K::Text, nullptr, 195}};
constexpr Target t44[] = {{K::Text, nullptr, 196}};
constexpr Target t45[] = {{K::Text, nullptr, 197}};
constexpr Target t46[] = {{K::Text, nullptr, 198}};
constexpr Target t47[] = {{K::Text, nullptr, 199}};
constexpr Target t48[] = {{K::Text, nullptr, 200}};
constexpr Target t49[] = {{K::Text, nullptr, 201}};
constexpr Target t50[] = {{K::Text, nullptr, 202}};
constexpr Target t51[] = {{K::Text, nullptr, 203}};
constexpr Target t52[] = {{K::Text, nullptr, 204}};
constexpr Target t53[] = {{K::Text, nullptr, 205}};
constexpr Target t54[] = {{K::Text, nullptr, 206}};
constexpr Target t55[] = {{K::Text, nullptr, 207}};
constexpr Target t56[] = {{K::Text, nullptr, 208}};
constexpr Target t57[] = {{K::Text, nullptr, 209}};
// Four Format rows, 16 to 19, interrupt the Text run. This one takes an integer and two
// floating-point values in that order: 7, 42.0 and 180.0 give "#07  El:42.0°   Az:180.0°". The
// widths %4.1f and %5.1f are minimums that pad small values, so 5.0 prints as " 5.0" for the
// elevation and the columns stay put. A reworded string must keep the conversions in number, type
// and order, or they no longer match the arguments of a printf-style call.
constexpr Target t58[] = {{K::Format, nullptr, 16}};
// Two floating-point values are expected, and %-.1f has a minus flag but no width, so nothing is
// padded: 12.0 and 192.0 give "12.0° / 192.0°  (azimuth cw)". Unlike the row before, the length of
// the result changes with the values.
constexpr Target t59[] = {{K::Format, nullptr, 17}};
// This row and t61 differ only in the direction word, CCW here and CW there. Each takes a single
// value, and neither string can tell which direction applies, so the sign or side has to be
// settled before one of the two formats is picked.
constexpr Target t60[] = {{K::Format, nullptr, 18}};
constexpr Target t61[] = {{K::Format, nullptr, 19}};
// The Text series resumes at 211 and not at 210, because t6 holds 210. From here to t90 the number
// is the index plus 149, ending at 239.
constexpr Target t62[] = {{K::Text, nullptr, 211}};
constexpr Target t63[] = {{K::Text, nullptr, 212}};
constexpr Target t64[] = {{K::Text, nullptr, 213}};
constexpr Target t65[] = {{K::Text, nullptr, 214}};
constexpr Target t66[] = {{K::Text, nullptr, 215}};
constexpr Target t67[] = {{K::Text, nullptr, 216}};
// This is the only row in the table with Caption targets: one string is stored as text 217 and
// also put on two controls of Form1. Its opposite, "interferences are removed" in t67, is stored
// only, as text 216. Loading the table therefore names just the "not removed" wording for these
// captions, and anything that shows the other state has to take it from text 216.
constexpr Target t68[] = {{K::Text, nullptr, 217}, {K::Caption, "Form1.RemInt", 0}, {K::Caption, "Form1.QualMan", 0}};
constexpr Target t69[] = {{K::Text, nullptr, 218}};
constexpr Target t70[] = {{K::Text, nullptr, 219}};
constexpr Target t71[] = {{K::Text, nullptr, 220}};
constexpr Target t72[] = {{K::Text, nullptr, 221}};
constexpr Target t73[] = {{K::Text, nullptr, 222}};
constexpr Target t74[] = {{K::Text, nullptr, 223}};
constexpr Target t75[] = {{K::Text, nullptr, 224}};
constexpr Target t76[] = {{K::Text, nullptr, 225}};
constexpr Target t77[] = {{K::Text, nullptr, 226}};
constexpr Target t78[] = {{K::Text, nullptr, 227}};
constexpr Target t79[] = {{K::Text, nullptr, 228}};
constexpr Target t80[] = {{K::Text, nullptr, 229}};
constexpr Target t81[] = {{K::Text, nullptr, 230}};
constexpr Target t82[] = {{K::Text, nullptr, 231}};
constexpr Target t83[] = {{K::Text, nullptr, 232}};
constexpr Target t84[] = {{K::Text, nullptr, 233}};
constexpr Target t85[] = {{K::Text, nullptr, 234}};
constexpr Target t86[] = {{K::Text, nullptr, 235}};
constexpr Target t87[] = {{K::Text, nullptr, 236}};
constexpr Target t88[] = {{K::Text, nullptr, 237}};
constexpr Target t89[] = {{K::Text, nullptr, 238}};
constexpr Target t90[] = {{K::Text, nullptr, 239}};
// The run passes from 239 to 242. Text 240 belongs to the last row, t176, and 241 has no row in
// this table. A new row that took 240 because it looks unused here would share a place with that
// one.
constexpr Target t91[] = {{K::Text, nullptr, 242}};
constexpr Target t92[] = {{K::Text, nullptr, 243}};
constexpr Target t93[] = {{K::Text, nullptr, 244}};
constexpr Target t94[] = {{K::Text, nullptr, 245}};
constexpr Target t95[] = {{K::Text, nullptr, 246}};
constexpr Target t96[] = {{K::Text, nullptr, 247}};
// The strings of keys 98 to 107 (t97 to t106) each end in a colon and a space. The final space is
// part of the string: without it, a value joined on directly would read "Master Port:3" and not
// "Master Port: 3". Translations need to keep it, though it is easily lost in an editor that
// strips trailing blanks.
constexpr Target t97[] = {{K::Text, nullptr, 248}};
constexpr Target t98[] = {{K::Text, nullptr, 249}};
constexpr Target t99[] = {{K::Text, nullptr, 250}};
constexpr Target t100[] = {{K::Text, nullptr, 251}};
constexpr Target t101[] = {{K::Text, nullptr, 252}};
constexpr Target t102[] = {{K::Text, nullptr, 253}};
constexpr Target t103[] = {{K::Text, nullptr, 254}};
constexpr Target t104[] = {{K::Text, nullptr, 255}};
constexpr Target t105[] = {{K::Text, nullptr, 256}};
constexpr Target t106[] = {{K::Text, nullptr, 257}};
constexpr Target t107[] = {{K::Text, nullptr, 258}};
constexpr Target t108[] = {{K::Text, nullptr, 259}};
constexpr Target t109[] = {{K::Text, nullptr, 260}};
constexpr Target t110[] = {{K::Text, nullptr, 261}};
constexpr Target t111[] = {{K::Text, nullptr, 262}};
constexpr Target t112[] = {{K::Text, nullptr, 263}};
constexpr Target t113[] = {{K::Text, nullptr, 264}};
constexpr Target t114[] = {{K::Text, nullptr, 265}};
constexpr Target t115[] = {{K::Text, nullptr, 266}};
constexpr Target t116[] = {{K::Text, nullptr, 267}};
constexpr Target t117[] = {{K::Text, nullptr, 268}};
constexpr Target t118[] = {{K::Text, nullptr, 269}};
constexpr Target t119[] = {{K::Text, nullptr, 270}};
constexpr Target t120[] = {{K::Text, nullptr, 271}};
constexpr Target t121[] = {{K::Text, nullptr, 272}};
constexpr Target t122[] = {{K::Text, nullptr, 273}};
constexpr Target t123[] = {{K::Text, nullptr, 274}};
constexpr Target t124[] = {{K::Text, nullptr, 275}};
constexpr Target t125[] = {{K::Text, nullptr, 276}};
constexpr Target t126[] = {{K::Text, nullptr, 277}};
// Keys 128 and 129 are two halves of one sentence, "Scanning for COM ports and" and "connected
// data cables...", stored as texts 278 and 279. They are translated separately, so a translation
// has to divide its sentence into two parts that still read well in this order.
constexpr Target t127[] = {{K::Text, nullptr, 278}};
constexpr Target t128[] = {{K::Text, nullptr, 279}};
constexpr Target t129[] = {{K::Text, nullptr, 280}};
constexpr Target t130[] = {{K::Text, nullptr, 281}};
// The numbers jump again, from 281 to 297, and run to 303 in t137. Keys stay consecutive across
// the jump, which is why neither value can be derived from the other over the whole table.
constexpr Target t131[] = {{K::Text, nullptr, 297}};
constexpr Target t132[] = {{K::Text, nullptr, 298}};
constexpr Target t133[] = {{K::Text, nullptr, 299}};
constexpr Target t134[] = {{K::Text, nullptr, 300}};
constexpr Target t135[] = {{K::Text, nullptr, 301}};
constexpr Target t136[] = {{K::Text, nullptr, 302}};
constexpr Target t137[] = {{K::Text, nullptr, 303}};
// After 303 the series goes on at 310 and reaches 327 in t155, with one Text target per row.
constexpr Target t138[] = {{K::Text, nullptr, 310}};
constexpr Target t139[] = {{K::Text, nullptr, 311}};
constexpr Target t140[] = {{K::Text, nullptr, 312}};
constexpr Target t141[] = {{K::Text, nullptr, 313}};
constexpr Target t142[] = {{K::Text, nullptr, 314}};
constexpr Target t143[] = {{K::Text, nullptr, 315}};
constexpr Target t144[] = {{K::Text, nullptr, 316}};
constexpr Target t145[] = {{K::Text, nullptr, 317}};
constexpr Target t146[] = {{K::Text, nullptr, 318}};
constexpr Target t147[] = {{K::Text, nullptr, 319}};
constexpr Target t148[] = {{K::Text, nullptr, 320}};
constexpr Target t149[] = {{K::Text, nullptr, 321}};
constexpr Target t150[] = {{K::Text, nullptr, 322}};
constexpr Target t151[] = {{K::Text, nullptr, 323}};
constexpr Target t152[] = {{K::Text, nullptr, 324}};
constexpr Target t153[] = {{K::Text, nullptr, 325}};
constexpr Target t154[] = {{K::Text, nullptr, 326}};
constexpr Target t155[] = {{K::Text, nullptr, 327}};
// Formats 46 to 52 build file messages, and the extension is fixed in the string: "%s.MET" with
// the name "a" gives "a.MET". The argument must therefore come without its extension, or the
// message would show it twice. The %s needs a null-terminated character string.
constexpr Target t156[] = {{K::Format, nullptr, 46}};
constexpr Target t157[] = {{K::Format, nullptr, 47}};
constexpr Target t158[] = {{K::Format, nullptr, 48}};
constexpr Target t159[] = {{K::Format, nullptr, 49}};
constexpr Target t160[] = {{K::Format, nullptr, 50}};
constexpr Target t161[] = {{K::Format, nullptr, 51}};
// This is the one row with two %s conversions, the first for the .OLC name and the second for the
// .WVL name: "a" and "b" give "a.OLC and b.WVL". Plain conversions take their arguments from left
// to right, so a translation that puts .WVL first would join each name to the wrong extension.
constexpr Target t162[] = {{K::Format, nullptr, 52}};
// Keys 164 to 176 all start with the same "<<== " marker, the first five as Text and the other
// eight as Format. The marker is written out in each string and not added by this table, so a
// translation that drops it loses it for that message only.
constexpr Target t163[] = {{K::Text, nullptr, 587}};
constexpr Target t164[] = {{K::Text, nullptr, 588}};
constexpr Target t165[] = {{K::Text, nullptr, 589}};
constexpr Target t166[] = {{K::Text, nullptr, 590}};
constexpr Target t167[] = {{K::Text, nullptr, 591}};
// This format takes two floating-point values, first the version of the MDF and then that of the
// host: 9.1 and 8.75 give "(ver.9.10)" and "(ver.8.75)". Both conversions are alike, so swapped
// arguments would compile and print without complaint, with the versions exchanged.
constexpr Target t168[] = {{K::Format, nullptr, 70}};
constexpr Target t169[] = {{K::Format, nullptr, 71}};
constexpr Target t170[] = {{K::Format, nullptr, 72}};
constexpr Target t171[] = {{K::Format, nullptr, 73}};
constexpr Target t172[] = {{K::Format, nullptr, 74}};
constexpr Target t173[] = {{K::Format, nullptr, 75}};
constexpr Target t174[] = {{K::Format, nullptr, 76}};
constexpr Target t175[] = {{K::Format, nullptr, 77}};
// The last key, 177, goes back to text 240, which the run from t90 to t91 leaves out. A row's
// position in the table thus says nothing about its number: a key can be appended at the end while
// its text belongs among earlier ones.
constexpr Target t176[] = {{K::Text, nullptr, 240}};

// Only the fifth part of the key changes, from 1 to 177 without a gap, and key n uses array
// t(n-1): key 68 uses t67. Nothing checks this pairing, so a row given a neighbour's array still
// compiles and sends its text to the wrong place. The arrays have no end marker and the rows state
// no count, so the length comes from the array's type, and a target can be added to an array
// without touching its row.
constexpr Entry kEntries[] = {
    {{7, 0, 1, 0, 1}, " All", t0},
    {{7, 0, 1, 0, 2}, " %d sec", t1},
    {{7, 0, 1, 0, 3}, " %d min", t2},
    {{7, 0, 1, 0, 4}, "sec", t3},
    {{7, 0, 1, 0, 5}, "min", t4},
    {{7, 0, 1, 0, 6}, "h", t5},
    {{7, 0, 1, 0, 7}, "CONTINUOUS", t6},
    {{7, 0, 1, 0, 8}, "  NEVER", t7},
    {{7, 0, 1, 0, 9}, "REQUIRED", t8},
    {{7, 0, 1, 0, 10}, "NOT REQUIRED", t9},
    {{7, 0, 1, 0, 11}, "REQUIRED (RHP)", t10},
    {{7, 0, 1, 0, 12}, "Moving elevation mirror back to scene...", t11},
    {{7, 0, 1, 0, 13}, "Calibration cancelled!", t12},
    {{7, 0, 1, 0, 14}, "No response to cold load. Calibr. terminated!", t13},
    {{7, 0, 1, 0, 15}, "No noise diode response. Calibr. terminated!", t14},
    {{7, 0, 1, 0, 16}, "Calibration successfull! Save? (Continue / Cancel)", t15},
    {{7, 0, 1, 0, 17}, "Calibration aborted!", t16},
    {{7, 0, 1, 0, 18}, "Calibration saved!", t17},
    {{7, 0, 1, 0, 19}, "Now calculating calibration parameters...", t18},
    {{7, 0, 1, 0, 20}, "Moving elevation mirror to ambient target...", t19},
    {{7, 0, 1, 0, 21}, "Change to Ambient Target and press 'Continue'!", t20},
    {{7, 0, 1, 0, 22}, "Now integrating on ambient temp. target...", t21},
    {{7, 0, 1, 0, 23}, "Change to Cold Target and press 'Continue'!", t22},
    {{7, 0, 1, 0, 24}, "Moving mirror to cold target...", t23},
    {{7, 0, 1, 0, 25}, "Now integrating on cold target...", t24},
    {{7, 0, 1, 0, 26}, "Adding noise to receiver inputs...", t25},
    {{7, 0, 1, 0, 27}, "Moving elevation mirror back to ambient target...", t26},
    {{7, 0, 1, 0, 28}, "Moving calibration mirror to internal target...", t27},
    {{7, 0, 1, 0, 29}, "Now integrating on internal ambient temp. target...", t28},
    {{7, 0, 1, 0, 30}, "Adding noise to internal target...", t29},
    {{7, 0, 1, 0, 31}, "Calibrating Noise Diodes on Ambient Target...", t30},
    {{7, 0, 1, 0, 32}, "Calibrating Dicke Switches on Ambient Target...", t31},
    {{7, 0, 1, 0, 33}, "Calibrating Dicke Switches on Cold Target...", t32},
    {{7, 0, 1, 0, 34}, "Buffering data on embedded PC...", t33},
    {{7, 0, 1, 0, 35}, "Writing buffered data to DOM...", t34},
    {{7, 0, 1, 0, 36}, "NOT MOVING", t35},
    {{7, 0, 1, 0, 37}, "MOVING", t36},
    {{7, 0, 1, 0, 38}, "           DISABLED", t37},
    {{7, 0, 1, 0, 39}, "     Receiver 1 Detector", t38},
    {{7, 0, 1, 0, 40}, "     Receiver 2 Detector", t39},
    {{7, 0, 1, 0, 41}, "   Ambient Temp. Target", t40},
    {{7, 0, 1, 0, 42}, "    Environmental Temp.", t41},
    {{7, 0, 1, 0, 43}, "  Receiver 1 Temperature", t42},
    {{7, 0, 1, 0, 44}, "  Receiver 2 Temperature", t43},
    {{7, 0, 1, 0, 45}, "     Barometric Pressure", t44},
    {{7, 0, 1, 0, 46}, "      Relative Humidity", t45},
    {{7, 0, 1, 0, 47}, "integrating...", t46},
    {{7, 0, 1, 0, 48}, "ready", t47},
    {{7, 0, 1, 0, 49}, "UNCAL.", t48},
    {{7, 0, 1, 0, 50}, "CALIB.", t49},
    {{7, 0, 1, 0, 51}, "INACTIVE", t50},
    {{7, 0, 1, 0, 52}, "ACTIVATED", t51},
    {{7, 0, 1, 0, 53}, "Tracking...", t52},
    {{7, 0, 1, 0, 54}, "Waiting...", t53},
    {{7, 0, 1, 0, 55}, "Satellite Data Valid", t54},
    {{7, 0, 1, 0, 56}, "Satellite Data Not Valid", t55},
    {{7, 0, 1, 0, 57}, "using GPS clock sat. vectors", t56},
    {{7, 0, 1, 0, 58}, "using RINEX files", t57},
    {{7, 0, 1, 0, 59}, "#%02d  El:%4.1f°   Az:%5.1f°", t58},
    {{7, 0, 1, 0, 60}, "%-.1f° / %-.1f°  (azimuth cw)", t59},
    {{7, 0, 1, 0, 61}, " %5.1f° (turn CCW)", t60},
    {{7, 0, 1, 0, 62}, " %5.1f° (turn CW)", t61},
    {{7, 0, 1, 0, 63}, "No MDF", t62},
    {{7, 0, 1, 0, 64}, "disabled", t63},
    {{7, 0, 1, 0, 65}, "data quality flagged", t64},
    {{7, 0, 1, 0, 66}, "low quality level ignored", t65},
    {{7, 0, 1, 0, 67}, "low and medium quality levels ignored", t66},
    {{7, 0, 1, 0, 68}, "interferences are removed", t67},
    {{7, 0, 1, 0, 69}, "interferences not removed", t68},
    {{7, 0, 1, 0, 70}, "Linear Regression", t69},
    {{7, 0, 1, 0, 71}, "Quadr. Regression", t70},
    {{7, 0, 1, 0, 72}, "Neural Network", t71},
    {{7, 0, 1, 0, 73}, "TMR", t72},
    {{7, 0, 1, 0, 74}, "QWV-FENDRA Temperature-Profiler", t73},
    {{7, 0, 1, 0, 75}, "QWV-SUMRIX Humidity-Profiler", t74},
    {{7, 0, 1, 0, 76}, "QWV-KOLVAR Humidity- and Temperature-Profiler", t75},
    {{7, 0, 1, 0, 77}, "QWV-15/90 GHz Radiometer", t76},
    {{7, 0, 1, 0, 78}, "QWV-LKOLVAR Low Humidity- and Temperature-Profiler", t77},
    {{7, 0, 1, 0, 79}, "QWV-150-90 Two Channel LWP Radiometer", t78},
    {{7, 0, 1, 0, 80}, "QWV-36-90 Two Channel LWP Radiometer", t79},
    {{7, 0, 1, 0, 81}, "QWV-LWP Radiometer", t80},
    {{7, 0, 1, 0, 82}, "QWV-LWP-U90 LWP Radiometer + 90 GHz", t81},
    {{7, 0, 1, 0, 83}, "QWV-BRINDO Dual Pol. 150/90 GHz LWP Radiometer", t82},
    {{7, 0, 1, 0, 84}, "QWV-VESK-KV Humidity- and Temperature-Profiler", t83},
    {{7, 0, 1, 0, 85}, "QWV-VESK-183 Low Humidity Profiler", t84},
    {{7, 0, 1, 0, 86}, "QWV-VESK-119-90, 90 GHz + Temperature-Profiler", t85},
    {{7, 0, 1, 0, 87}, "QWV-TIP-225, 225 GHz Tau Radiometer", t86},
    {{7, 0, 1, 0, 88}, "QWV-TIP-225-340, 225 / 340 GHz Tau Radiometer", t87},
    {{7, 0, 1, 0, 89}, "QWV-LWP + 72.5 / 82.5 GHz", t88},
    {{7, 0, 1, 0, 90}, "QWV-LWP + Temperature-Profiler", t89},
    {{7, 0, 1, 0, 91}, "Low Humidity-Profiler", t90},
    {{7, 0, 1, 0, 92}, "Temp.-Profiler", t91},
    {{7, 0, 1, 0, 93}, "Humid.-Profiler", t92},
    {{7, 0, 1, 0, 94}, "LSumid.-Profiler", t93},
    {{7, 0, 1, 0, 95}, "NO INSTRUMENT", t94},
    {{7, 0, 1, 0, 96}, "NO DATA", t95},
    {{7, 0, 1, 0, 97}, "Search Ref...", t96},
    {{7, 0, 1, 0, 98}, "Master Port: ", t97},
    {{7, 0, 1, 0, 99}, "Slave Port: ", t98},
    {{7, 0, 1, 0, 100}, "Master Mode: ", t99},
    {{7, 0, 1, 0, 101}, "Slave Mode: ", t100},
    {{7, 0, 1, 0, 102}, "Master Message: ", t101},
    {{7, 0, 1, 0, 103}, "Slave Message: ", t102},
    {{7, 0, 1, 0, 104}, "Posi. Port: ", t103},
    {{7, 0, 1, 0, 105}, "Rad. Port: ", t104},
    {{7, 0, 1, 0, 106}, "Message: ", t105},
    {{7, 0, 1, 0, 107}, "Mode: ", t106},
    {{7, 0, 1, 0, 108}, "No serial port available!", t107},
    {{7, 0, 1, 0, 109}, "DISCONNECTED", t108},
    {{7, 0, 1, 0, 110}, "Radiometer connection failed!", t109},
    {{7, 0, 1, 0, 111}, "No cable connected to port!", t110},
    {{7, 0, 1, 0, 112}, "Data cable connected to port", t111},
    {{7, 0, 1, 0, 113}, "Communication not yet established", t112},
    {{7, 0, 1, 0, 114}, "NO PORT", t113},
    {{7, 0, 1, 0, 115}, "Errors Found", t114},
    {{7, 0, 1, 0, 116}, "COMs OK!", t115},
    {{7, 0, 1, 0, 117}, "Radiometer connected", t116},
    {{7, 0, 1, 0, 118}, "CONNECTED", t117},
    {{7, 0, 1, 0, 119}, "Radiometer disconnected by user!", t118},
    {{7, 0, 1, 0, 120}, "AUTO VIEWER ACTIVE", t119},
    {{7, 0, 1, 0, 121}, "MEASUREMENT RUNNING", t120},
    {{7, 0, 1, 0, 122}, "STANDBY", t121},
    {{7, 0, 1, 0, 123}, "CALIBRATING...", t122},
    {{7, 0, 1, 0, 124}, "MEASUREMENT HALTED", t123},
    {{7, 0, 1, 0, 125}, "ABSOLUTE CALIBRATION", t124},
    {{7, 0, 1, 0, 126}, "WAITING FOR ASTRO-OBJECT", t125},
    {{7, 0, 1, 0, 127}, "WAITING FOR TRIGGER", t126},
    {{7, 0, 1, 0, 128}, "Scanning for COM ports and", t127},
    {{7, 0, 1, 0, 129}, "connected data cables...", t128},
    {{7, 0, 1, 0, 130}, "Measurement finished!", t129},
    {{7, 0, 1, 0, 131}, "Measurement terminated!", t130},
    {{7, 0, 1, 0, 132}, "HIGH", t131},
    {{7, 0, 1, 0, 133}, "MEDIUM", t132},
    {{7, 0, 1, 0, 134}, "LOW", t133},
    {{7, 0, 1, 0, 135}, "no comment", t134},
    {{7, 0, 1, 0, 136}, "external interference", t135},
    {{7, 0, 1, 0, 137}, "LWP too high", t136},
    {{7, 0, 1, 0, 138}, "channel failure", t137},
    {{7, 0, 1, 0, 139}, "no retrieval selected", t138},
    {{7, 0, 1, 0, 140}, "Level 2 data file successfully stored to disk!", t139},
    {{7, 0, 1, 0, 141}, "Retrieval frequency list inconsistent with brightness temperature data files. Operation aborted!", t140},
    {{7, 0, 1, 0, 142}, "WVL data file exists but OLC file not found!", t141},
    {{7, 0, 1, 0, 143}, "Retrieval angle list inconsistent with BLB data files. Operation aborted!", t142},
    {{7, 0, 1, 0, 144}, "OLC data file exists but WVL file not found!", t143},
    {{7, 0, 1, 0, 145}, "At least one of the required retrieval files is missing!", t144},
    {{7, 0, 1, 0, 146}, "Retrieval requires different data file type. Operation aborted!", t145},
    {{7, 0, 1, 0, 147}, "Selected brightness temperature data file is not valid. Operation aborted!", t146},
    {{7, 0, 1, 0, 148}, "Selected MET or IRT file is not valid. Operation aborted!", t147},
    {{7, 0, 1, 0, 149}, "Selection of brightness temperature data file is missing. Operation aborted!", t148},
    {{7, 0, 1, 0, 150}, "Selection of MET or IRR file is missing. Operation aborted!", t149},
    {{7, 0, 1, 0, 151}, "No retrieval file selected. Operation aborted!", t150},
    {{7, 0, 1, 0, 152}, "Selection of source data file is missing. Operation aborted!", t151},
    {{7, 0, 1, 0, 153}, "Initializing...", t152},
    {{7, 0, 1, 0, 154}, "Scanning Dirs...", t153},
    {{7, 0, 1, 0, 155}, "Finished!", t154},
    {{7, 0, 1, 0, 156}, "Terminated!", t155},
    {{7, 0, 1, 0, 157}, "%s.MET required but not found!", t156},
    {{7, 0, 1, 0, 158}, "%s.CBH required but not found!", t157},
    {{7, 0, 1, 0, 159}, "%s.LWP required but not found!", t158},
    {{7, 0, 1, 0, 160}, "%s.WVL required but not found!", t159},
    {{7, 0, 1, 0, 161}, "%s.BRT frequency set not compatible with retrieval file!", t160},
    {{7, 0, 1, 0, 162}, "%s.OLC file required but not found!", t161},
    {{7, 0, 1, 0, 163}, "%s.OLC and %s.WVL not compatible with retrieval!", t162},
    {{7, 0, 1, 0, 164}, "<<== Radiometer(s) not properly calibrated!", t163},
    {{7, 0, 1, 0, 165}, "<<== No Infrared Radiometer found!", t164},
    {{7, 0, 1, 0, 166}, "<<== Retrieved Product + Scanning not allowed!", t165},
    {{7, 0, 1, 0, 167}, "<<== Status: OK", t166},
    {{7, 0, 1, 0, 168}, "<<== Instrument configuration mismatch!", t167},
    {{7, 0, 1, 0, 169}, "<<== MDF (ver.%4.2f) not compatible with host (ver.%4.2f)!", t168},
    {{7, 0, 1, 0, 170}, "<<== LWP-Retrieval frequency conflict (%-6.3f GHz)!", t169},
    {{7, 0, 1, 0, 171}, "<<== IWV-Retrieval frequency conflict (%-6.3f GHz)!", t170},
    {{7, 0, 1, 0, 172}, "<<== ATN-Retrieval frequency conflict (%-6.3f GHz)!", t171},
    {{7, 0, 1, 0, 173}, "<<== SPC-Retrieval frequency conflict (%-6.3f GHz)!", t172},
    {{7, 0, 1, 0, 174}, "<<== HPT-Retrieval frequency conflict (%-6.3f GHz)!", t173},
    {{7, 0, 1, 0, 175}, "<<== TPT-Retrieval frequency conflict (%-6.3f GHz)!", t174},
    {{7, 0, 1, 0, 176}, "<<== TPB-Retrieval frequency conflict (%-6.3f GHz)!", t175},
    {{7, 0, 1, 0, 177}, "Low Humidity-Profiler + 225 / 340 GHz Tau Radiometer", t176},
};

}  // namespace

// The span owns nothing: it points at kEntries and takes its length, 177, from the array, so added
// rows are counted without further change. The array has static storage, which keeps the view
// valid for the whole run. Both are constant-initialized, so startup code in other files can read
// the table whatever the order of initialization. A const object at namespace scope is local to
// its file unless declared extern beforehand, so the declaration has to be seen before this line.
const std::span<const Entry> Section_7_Entries{kEntries};

}  // namespace language
