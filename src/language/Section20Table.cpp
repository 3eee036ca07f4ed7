// The table of the layout's own lines (section 20 of a translation file, see SectionTables.h):
// the texts that no key of sections 1 to 13 names. One row per key, naming the targets that the
// line's text goes to, in order; the rows of an area stay together, in entry order.
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
// Area 1, the main window: the tool bar's captions, which stand in for the designs' pictures.
constexpr Target a1_1[] = {{K::Caption, "Form1.ToolLocal", 0}};
// The tool bar's captions go straight to a control, named as window, dot and control, and their
// number stays 0. The compiler sees only a string here, so renaming a control raises no error in
// this table; the row has to be changed along with it.
constexpr Target a1_2[] = {{K::Caption, "Form1.ToolFolders", 0}};
constexpr Target a1_3[] = {{K::Caption, "Form1.ToolLevel2", 0}};
constexpr Target a1_4[] = {{K::Caption, "Form1.ToolSave", 0}};
constexpr Target a1_5[] = {{K::Caption, "Form1.ToolConcat", 0}};
// The name ToolButton20 does not tell that this button reads Open. The row of key 6 is what ties
// the two together, so look there and not at the control's name to find the button for a word.
constexpr Target a1_6[] = {{K::Caption, "Form1.ToolButton20", 0}};
constexpr Target a1_7[] = {{K::Caption, "Form1.ToolShifts", 0}};
constexpr Target a1_8[] = {{K::Caption, "Form1.ToolDisconnect", 0}};
constexpr Target a1_9[] = {{K::Caption, "Form1.ToolSerial", 0}};
constexpr Target a1_10[] = {{K::Caption, "Form1.ToolConnect", 0}};
constexpr Target a1_11[] = {{K::Caption, "Form1.ToolTransfer", 0}};
constexpr Target a1_12[] = {{K::Caption, "Form1.ToolAbsCal", 0}};
constexpr Target a1_13[] = {{K::Caption, "Form1.ToolCalHistory", 0}};
constexpr Target a1_14[] = {{K::Caption, "Form1.ToolAzimuth", 0}};
constexpr Target a1_15[] = {{K::Caption, "Form1.ToolDefine", 0}};
constexpr Target a1_16[] = {{K::Caption, "Form1.ToolSend", 0}};
constexpr Target a1_17[] = {{K::Caption, "Form1.ToolStart", 0}};
constexpr Target a1_18[] = {{K::Caption, "Form1.ToolHalt", 0}};
// ContButton is the one control among these captions whose name does not begin with Tool. A search
// by that prefix misses the caption Continue.
constexpr Target a1_19[] = {{K::Caption, "Form1.ContButton", 0}};
constexpr Target a1_20[] = {{K::Caption, "Form1.ToolTerminate", 0}};
constexpr Target a1_21[] = {{K::Caption, "Form1.ToolStatus", 0}};
constexpr Target a1_22[] = {{K::Caption, "Form1.ToolHideStatus", 0}};
constexpr Target a1_23[] = {{K::Caption, "Form1.ToolDiagnostics", 0}};
constexpr Target a1_24[] = {{K::Caption, "Form1.ToolViewer", 0}};
constexpr Target a1_25[] = {{K::Caption, "Form1.ToolSamples", 0}};
constexpr Target a1_26[] = {{K::Caption, "Form1.ToolInstrument", 0}};
constexpr Target a1_27[] = {{K::Caption, "Form1.ToolWeb", 0}};
// Key 28 ends the captions, but not the area: key 29 follows at once among the rows, while its
// array stands further down, after those of areas 5 and 6. The order of the arrays is free as long
// as each is declared before kEntries uses it.
constexpr Target a1_28[] = {{K::Caption, "Form1.ToolSize", 0}};
// Area 5, help: the titles of help pages that no text of the designs gives.
constexpr Target a5_1[] = {{K::Text, nullptr, 1246}};
// Help has two entries, whose numbers are the entry plus 1245. The number below them, 1245, is the
// last of area 4's a4_214, and 1248 goes to area 4 again, so a third help title cannot take the
// next number.
constexpr Target a5_2[] = {{K::Text, nullptr, 1247}};
// Area 6, the replay: the refusals of a start, which its window shows.
constexpr Target a6_1[] = {{K::Text, nullptr, 775}};
// The six refusals take 775 to 780, the entry plus 774. The run is closed at its lower end, since
// 774 belongs to a4_221 and 770 to 773 to section 13. Each refusal is a whole sentence with no
// bars and no placeholder, so it can be shown as it stands.
constexpr Target a6_2[] = {{K::Text, nullptr, 776}};
constexpr Target a6_3[] = {{K::Text, nullptr, 777}};
constexpr Target a6_4[] = {{K::Text, nullptr, 778}};
constexpr Target a6_5[] = {{K::Text, nullptr, 779}};
constexpr Target a6_6[] = {{K::Text, nullptr, 780}};
// Area 1: the words of its windows, re-shown wherever a window shows them.
constexpr Target a1_29[] = {{K::Text, nullptr, 825}};
// From key 29 to key 93 the text number is the key plus 796: key 30 gives 826, key 93 gives 889.
// The rule ends there, since key 94 is 1151. Across all areas the numbers from 825 to 1407 are
// used once each, without a gap.
constexpr Target a1_30[] = {{K::Text, nullptr, 826}};
// Keys 31, 32 and 34 repeat the words of keys 29, 30 and 33 with an ampersand in front. In Windows
// captions the ampersand marks the access key and is not drawn, while in plain text it would show.
// The two forms therefore need separate rows, and a translation has to choose its own letter for
// the marked one.
constexpr Target a1_31[] = {{K::Text, nullptr, 827}};
constexpr Target a1_32[] = {{K::Text, nullptr, 828}};
constexpr Target a1_33[] = {{K::Text, nullptr, 829}};
constexpr Target a1_34[] = {{K::Text, nullptr, 830}};
constexpr Target a1_35[] = {{K::Text, nullptr, 831}};
constexpr Target a1_36[] = {{K::Text, nullptr, 832}};
constexpr Target a1_37[] = {{K::Text, nullptr, 833}};
constexpr Target a1_38[] = {{K::Text, nullptr, 834}};
constexpr Target a1_39[] = {{K::Text, nullptr, 835}};
constexpr Target a1_40[] = {{K::Text, nullptr, 836}};
constexpr Target a1_41[] = {{K::Text, nullptr, 837}};
constexpr Target a1_42[] = {{K::Text, nullptr, 838}};
constexpr Target a1_43[] = {{K::Text, nullptr, 839}};
constexpr Target a1_44[] = {{K::Text, nullptr, 840}};
constexpr Target a1_45[] = {{K::Text, nullptr, 841}};
constexpr Target a1_46[] = {{K::Text, nullptr, 842}};
constexpr Target a1_47[] = {{K::Text, nullptr, 843}};
constexpr Target a1_48[] = {{K::Text, nullptr, 844}};
constexpr Target a1_49[] = {{K::Text, nullptr, 845}};
constexpr Target a1_50[] = {{K::Text, nullptr, 846}};
constexpr Target a1_51[] = {{K::Text, nullptr, 847}};
constexpr Target a1_52[] = {{K::Text, nullptr, 848}};
constexpr Target a1_53[] = {{K::Text, nullptr, 849}};
constexpr Target a1_54[] = {{K::Text, nullptr, 850}};
constexpr Target a1_55[] = {{K::Text, nullptr, 851}};
constexpr Target a1_56[] = {{K::Text, nullptr, 852}};
constexpr Target a1_57[] = {{K::Text, nullptr, 853}};
constexpr Target a1_58[] = {{K::Text, nullptr, 854}};
constexpr Target a1_59[] = {{K::Text, nullptr, 855}};
// Keys 60 and 61 end in a blank after the colon, which keeps the words apart from whatever is put
// behind them. The blank is part of the text and has to survive in a translated line.
constexpr Target a1_60[] = {{K::Text, nullptr, 856}};
constexpr Target a1_61[] = {{K::Text, nullptr, 857}};
constexpr Target a1_62[] = {{K::Text, nullptr, 858}};
constexpr Target a1_63[] = {{K::Text, nullptr, 859}};
constexpr Target a1_64[] = {{K::Text, nullptr, 860}};
constexpr Target a1_65[] = {{K::Text, nullptr, 861}};
constexpr Target a1_66[] = {{K::Text, nullptr, 862}};
constexpr Target a1_67[] = {{K::Text, nullptr, 863}};
constexpr Target a1_68[] = {{K::Text, nullptr, 864}};
constexpr Target a1_69[] = {{K::Text, nullptr, 865}};
constexpr Target a1_70[] = {{K::Text, nullptr, 866}};
constexpr Target a1_71[] = {{K::Text, nullptr, 867}};
constexpr Target a1_72[] = {{K::Text, nullptr, 868}};
constexpr Target a1_73[] = {{K::Text, nullptr, 869}};
constexpr Target a1_74[] = {{K::Text, nullptr, 870}};
constexpr Target a1_75[] = {{K::Text, nullptr, 871}};
constexpr Target a1_76[] = {{K::Text, nullptr, 872}};
// Keys 76 and 78 each describe a pair of values, minimum first and maximum second. A translation
// that turns the order round would describe the two values the wrong way.
constexpr Target a1_77[] = {{K::Text, nullptr, 873}};
constexpr Target a1_78[] = {{K::Text, nullptr, 874}};
constexpr Target a1_79[] = {{K::Text, nullptr, 875}};
constexpr Target a1_80[] = {{K::Text, nullptr, 876}};
constexpr Target a1_81[] = {{K::Text, nullptr, 877}};
constexpr Target a1_82[] = {{K::Text, nullptr, 878}};
constexpr Target a1_83[] = {{K::Text, nullptr, 879}};
constexpr Target a1_84[] = {{K::Text, nullptr, 880}};
// One line serves three targets: the numbered text, a menu item and a window title. A menu item
// and a title are named without a dot, unlike a caption, because the name is that of the item or
// of the window itself. All three change together when the line is translated.
constexpr Target a1_85[] = {{K::Text, nullptr, 881}, {K::MenuItem, "AutoMDF1", 0}, {K::Title, "ProcAutoMDF", 0}};
constexpr Target a1_86[] = {{K::Text, nullptr, 882}, {K::MenuItem, "N7", 0}};
constexpr Target a1_87[] = {{K::Text, nullptr, 883}, {K::MenuItem, "ListEventStatus1", 0}};
// The menu item is spelled AllenVar1 while its text says Allan Variance. The name is a string that
// has to agree with the item letter by letter, so correcting the spelling here alone would cut the
// link.
constexpr Target a1_88[] = {{K::Text, nullptr, 884}, {K::MenuItem, "AllenVar1", 0}};
constexpr Target a1_89[] = {{K::Text, nullptr, 885}};
constexpr Target a1_90[] = {{K::Text, nullptr, 886}};
constexpr Target a1_91[] = {{K::Text, nullptr, 887}};
constexpr Target a1_92[] = {{K::Text, nullptr, 888}};
constexpr Target a1_93[] = {{K::Text, nullptr, 889}};
// Key 94, "Show relative humidity", is the counterpart of key 79, "Show absolute humidity", though
// their numbers, 1151 and 875, lie far apart. Keys 83 and 96 form the same kind of pair as short
// captions with an access key. Change the wording of a pair together.
constexpr Target a1_94[] = {{K::Text, nullptr, 1151}};
// "Temperatures [K]" differs from key 93 by one letter, and the two have numbers of their own,
// 1186 and 889. They are no duplicates to be merged: a language may need quite different words for
// the singular and the plural.
constexpr Target a1_95[] = {{K::Text, nullptr, 1186}};
constexpr Target a1_96[] = {{K::Text, nullptr, 1232}};
constexpr Target a1_97[] = {{K::Text, nullptr, 1234}};
// This single line carries sixteen compass points, parted by single blanks and running clockwise
// from north in steps of 360 / 16 = 22.5 degrees. E is the fifth word, four steps from the start,
// so 4 x 22.5 = 90 degrees. A translated line has to keep sixteen words in this order, with no
// blank inside a word, or the places no longer agree with the directions.
constexpr Target a1_98[] = {{K::Text, nullptr, 1235}};
// Area 2: the words of its windows, re-shown wherever a window shows them.
constexpr Target a2_1[] = {{K::Text, nullptr, 890}};
// Area 2 starts with the entry plus 889, which holds up to entry 20 and number 909. Its later
// entries lie in four other stretches, the last of them 1401 to 1404.
constexpr Target a2_2[] = {{K::Text, nullptr, 891}};
constexpr Target a2_3[] = {{K::Text, nullptr, 892}};
constexpr Target a2_4[] = {{K::Text, nullptr, 893}};
constexpr Target a2_5[] = {{K::Text, nullptr, 894}};
constexpr Target a2_6[] = {{K::Text, nullptr, 895}};
constexpr Target a2_7[] = {{K::Text, nullptr, 896}};
// Entries 8 and 9 are the short forms of entries 6 and 7, Allan Deviation and Standard Deviation.
// A translated short form should stay short, as the long one has its own row.
constexpr Target a2_8[] = {{K::Text, nullptr, 897}};
constexpr Target a2_9[] = {{K::Text, nullptr, 898}};
constexpr Target a2_10[] = {{K::Text, nullptr, 899}};
constexpr Target a2_11[] = {{K::Text, nullptr, 900}};
constexpr Target a2_12[] = {{K::Text, nullptr, 901}};
// "internal" and "ext. LN2" in entries 13 and 14 come back as "Internal" and "External LN2" in
// entries 27 and 26, in the other order. The capital letter and the length are the only
// differences, so check the entry number before changing one of them.
constexpr Target a2_13[] = {{K::Text, nullptr, 902}};
constexpr Target a2_14[] = {{K::Text, nullptr, 903}};
constexpr Target a2_15[] = {{K::Text, nullptr, 904}};
constexpr Target a2_16[] = {{K::Text, nullptr, 905}};
constexpr Target a2_17[] = {{K::Text, nullptr, 906}};
constexpr Target a2_18[] = {{K::Text, nullptr, 907}};
constexpr Target a2_19[] = {{K::Text, nullptr, 908}};
constexpr Target a2_20[] = {{K::Text, nullptr, 909}};
// Entries 21 to 47 take 1154 to 1180, the entry plus 1133. They hold the texts of the Allan
// measurement, among them whole messages, sentence patterns and the clauses that fit into those
// patterns.
constexpr Target a2_21[] = {{K::Text, nullptr, 1154}};
constexpr Target a2_22[] = {{K::Text, nullptr, 1155}};
constexpr Target a2_23[] = {{K::Text, nullptr, 1156}};
constexpr Target a2_24[] = {{K::Text, nullptr, 1157}};
// The text ends in a colon and a blank and names no reason, so it is only the first half of a
// line. The blank keeps it apart from what follows.
constexpr Target a2_25[] = {{K::Text, nullptr, 1158}};
constexpr Target a2_26[] = {{K::Text, nullptr, 1159}};
constexpr Target a2_27[] = {{K::Text, nullptr, 1160}};
// The %s stands for the time between records, already turned into text, and the lone s after it is
// the unit of seconds. With "2.5" the line begins "Records 2.5 s apart". A translation has to keep
// the placeholder and may change only the unit and the words.
constexpr Target a2_28[] = {{K::Text, nullptr, 1161}};
constexpr Target a2_29[] = {{K::Text, nullptr, 1162}};
constexpr Target a2_30[] = {{K::Text, nullptr, 1163}};
// The %s takes a reason, and entries 32 to 37 are worded to fit it: they begin in lower case and
// end without a full stop. With entry 32 the line reads "Allan measurement not started: the
// radiometer reports no channels!". A translated clause needs the same form, since the exclamation
// mark already stands in this pattern.
constexpr Target a2_31[] = {{K::Text, nullptr, 1164}};
constexpr Target a2_32[] = {{K::Text, nullptr, 1165}};
constexpr Target a2_33[] = {{K::Text, nullptr, 1166}};
constexpr Target a2_34[] = {{K::Text, nullptr, 1167}};
constexpr Target a2_35[] = {{K::Text, nullptr, 1168}};
constexpr Target a2_36[] = {{K::Text, nullptr, 1169}};
constexpr Target a2_37[] = {{K::Text, nullptr, 1170}};
constexpr Target a2_38[] = {{K::Text, nullptr, 1171}};
// Entries 38 and 39 are clauses like entries 32 to 37, but they tell of a measurement that had
// already begun. They fit the %s of entry 47: "Allan measurement terminated: the radiometer ended
// the measurement!".
constexpr Target a2_39[] = {{K::Text, nullptr, 1172}};
constexpr Target a2_40[] = {{K::Text, nullptr, 1173}};
constexpr Target a2_41[] = {{K::Text, nullptr, 1174}};
constexpr Target a2_42[] = {{K::Text, nullptr, 1175}};
constexpr Target a2_43[] = {{K::Text, nullptr, 1176}};
// This is the only text in the stretch from 21 to 47 with bars. It is a question in three parts,
// two message lines and a heading, while its neighbours are single lines that would show a bar as
// a plain character.
constexpr Target a2_44[] = {{K::Text, nullptr, 1177}};
// Entries 45, 46 and 47 are three endings of one measurement: ended but not stored under the name
// in the %s, simply ended, and ended for the reason in the %s. The placeholders of 45 and 47 mean
// different things, a file and a clause, so the two patterns cannot be exchanged.
constexpr Target a2_45[] = {{K::Text, nullptr, 1178}};
constexpr Target a2_46[] = {{K::Text, nullptr, 1179}};
constexpr Target a2_47[] = {{K::Text, nullptr, 1180}};
constexpr Target a2_48[] = {{K::Text, nullptr, 1187}};
constexpr Target a2_49[] = {{K::Text, nullptr, 1188}};
// The text reaches four places: its number and the GroupBox1 of three different windows. The
// control has the same name in each, so only the part before the dot tells them apart. Another
// window with such a box needs one more target here, not another row.
constexpr Target a2_50[] = {{K::Text, nullptr, 1233}, {K::Caption, "BRTDisp.GroupBox1", 0}, {K::Caption, "WVLDisp.GroupBox1", 0}, {K::Caption, "O2LDisp.GroupBox1", 0}};
// Both placeholders are strings, so swapping them raises no type error but turns the sense round.
// The first is the part and the second the total: with "12" and "300" the text speaks of 12 of 300
// records.
constexpr Target a2_51[] = {{K::Text, nullptr, 1237}};
// Area 3: the words of its windows, re-shown wherever a window shows them.
constexpr Target a3_1[] = {{K::Text, nullptr, 910}};
// Entries 1 to 75 of area 3 take the entry plus 909, so entry 2 is 911 and entry 75 is 984.
// Entries 1 and 2 are the same message for the master and the slave instrument, and a change to
// one usually concerns the other.
constexpr Target a3_2[] = {{K::Text, nullptr, 911}};
constexpr Target a3_3[] = {{K::Text, nullptr, 912}};
constexpr Target a3_4[] = {{K::Text, nullptr, 913}};
constexpr Target a3_5[] = {{K::Text, nullptr, 914}};
constexpr Target a3_6[] = {{K::Text, nullptr, 915}};
constexpr Target a3_7[] = {{K::Text, nullptr, 916}};
constexpr Target a3_8[] = {{K::Text, nullptr, 917}};
constexpr Target a3_9[] = {{K::Text, nullptr, 918}};
constexpr Target a3_10[] = {{K::Text, nullptr, 919}};
constexpr Target a3_11[] = {{K::Text, nullptr, 920}};
constexpr Target a3_12[] = {{K::Text, nullptr, 921}};
constexpr Target a3_13[] = {{K::Text, nullptr, 922}};
constexpr Target a3_14[] = {{K::Text, nullptr, 923}};
constexpr Target a3_15[] = {{K::Text, nullptr, 924}};
constexpr Target a3_16[] = {{K::Text, nullptr, 925}};
constexpr Target a3_17[] = {{K::Text, nullptr, 926}};
constexpr Target a3_18[] = {{K::Text, nullptr, 927}};
constexpr Target a3_19[] = {{K::Text, nullptr, 928}};
constexpr Target a3_20[] = {{K::Text, nullptr, 929}};
constexpr Target a3_21[] = {{K::Text, nullptr, 930}};
constexpr Target a3_22[] = {{K::Text, nullptr, 931}};
constexpr Target a3_23[] = {{K::Text, nullptr, 932}};
constexpr Target a3_24[] = {{K::Text, nullptr, 933}};
constexpr Target a3_25[] = {{K::Text, nullptr, 934}};
constexpr Target a3_26[] = {{K::Text, nullptr, 935}};
constexpr Target a3_27[] = {{K::Text, nullptr, 936}};
constexpr Target a3_28[] = {{K::Text, nullptr, 937}};
constexpr Target a3_29[] = {{K::Text, nullptr, 938}};
constexpr Target a3_30[] = {{K::Text, nullptr, 939}};
constexpr Target a3_31[] = {{K::Text, nullptr, 940}};
// The line explains how offset A, gain G and voltage V give each sensor's value, with the letters
// that entries 28 and 29 show. The brackets matter: with A = 1, G = 10 and V = 3, T is (1 + 3) x
// 10 = 40, H is (3 - 1) / 10 = 0.2 and IR1 is 1 + 3 x 10 = 31. Translate the words and leave the
// formulas and letters alone, so that they still agree with the labels.
constexpr Target a3_32[] = {{K::Text, nullptr, 941}};
constexpr Target a3_33[] = {{K::Text, nullptr, 942}};
// Entries 34 to 59 all begin with a blank, which is part of the text. They read as answers put
// behind a label, such as " INSTALLED" or " YES", and would touch it without the blank. Several
// differ by little, so go by the entry number.
constexpr Target a3_34[] = {{K::Text, nullptr, 943}};
constexpr Target a3_35[] = {{K::Text, nullptr, 944}};
constexpr Target a3_36[] = {{K::Text, nullptr, 945}};
constexpr Target a3_37[] = {{K::Text, nullptr, 946}};
constexpr Target a3_38[] = {{K::Text, nullptr, 947}};
constexpr Target a3_39[] = {{K::Text, nullptr, 948}};
constexpr Target a3_40[] = {{K::Text, nullptr, 949}};
constexpr Target a3_41[] = {{K::Text, nullptr, 950}};
constexpr Target a3_42[] = {{K::Text, nullptr, 951}};
constexpr Target a3_43[] = {{K::Text, nullptr, 952}};
constexpr Target a3_44[] = {{K::Text, nullptr, 953}};
constexpr Target a3_45[] = {{K::Text, nullptr, 954}};
// The version in brackets sets entries 46 and 47 apart from the plain " INSTALLED" of entry 35. It
// is fixed text and not a placeholder, so a further version needs a row of its own.
constexpr Target a3_46[] = {{K::Text, nullptr, 955}};
constexpr Target a3_47[] = {{K::Text, nullptr, 956}};
constexpr Target a3_48[] = {{K::Text, nullptr, 957}};
constexpr Target a3_49[] = {{K::Text, nullptr, 958}};
constexpr Target a3_50[] = {{K::Text, nullptr, 959}};
constexpr Target a3_51[] = {{K::Text, nullptr, 960}};
constexpr Target a3_52[] = {{K::Text, nullptr, 961}};
constexpr Target a3_53[] = {{K::Text, nullptr, 962}};
// This is the one text of entries 34 to 59 that also ends in a blank. Trimming either end changes
// how it joins the text beside it.
constexpr Target a3_54[] = {{K::Text, nullptr, 963}};
constexpr Target a3_55[] = {{K::Text, nullptr, 964}};
constexpr Target a3_56[] = {{K::Text, nullptr, 965}};
constexpr Target a3_57[] = {{K::Text, nullptr, 966}};
constexpr Target a3_58[] = {{K::Text, nullptr, 967}};
constexpr Target a3_59[] = {{K::Text, nullptr, 968}};
constexpr Target a3_60[] = {{K::Text, nullptr, 969}};
constexpr Target a3_61[] = {{K::Text, nullptr, 970}};
constexpr Target a3_62[] = {{K::Text, nullptr, 971}};
constexpr Target a3_63[] = {{K::Text, nullptr, 972}};
constexpr Target a3_64[] = {{K::Text, nullptr, 973}};
constexpr Target a3_65[] = {{K::Text, nullptr, 974}};
constexpr Target a3_66[] = {{K::Text, nullptr, 975}};
constexpr Target a3_67[] = {{K::Text, nullptr, 976}};
constexpr Target a3_68[] = {{K::Text, nullptr, 977}};
constexpr Target a3_69[] = {{K::Text, nullptr, 978}};
constexpr Target a3_70[] = {{K::Text, nullptr, 979}};
constexpr Target a3_71[] = {{K::Text, nullptr, 980}};
constexpr Target a3_72[] = {{K::Text, nullptr, 981}};
constexpr Target a3_73[] = {{K::Text, nullptr, 982}};
constexpr Target a3_74[] = {{K::Text, nullptr, 983}};
constexpr Target a3_75[] = {{K::Text, nullptr, 984}};
// Entries 76 to 78 go on at 1147, the entry plus 1071, directly after area 4's long run that ends
// at 1146. The number of entry 78 is 1149, and 1150 belongs to area 4 again.
constexpr Target a3_76[] = {{K::Text, nullptr, 1147}};
// Entries 75 and 77 are the two states of one line about secondary host PCs: refused while no user
// password is set, served with the password otherwise. They begin with the same words and should
// go on doing so in a translation, so that only the state seems to change.
constexpr Target a3_77[] = {{K::Text, nullptr, 1148}};
constexpr Target a3_78[] = {{K::Text, nullptr, 1149}};
// Entries 79 and 80 are one title for the two radiometers, master and slave. The instrument is
// written into the text instead of a placeholder, so both rows have to be translated.
constexpr Target a3_79[] = {{K::Text, nullptr, 1152}};
constexpr Target a3_80[] = {{K::Text, nullptr, 1153}};
// This is only the joining word between two names, with a blank on each side. Without the blanks,
// two ports X and Y would read "XandY" instead of "X and Y" in the lines that follow.
constexpr Target a3_81[] = {{K::Text, nullptr, 1181}};
// The text breaks off after "in " because a waiting time is to follow, and the blank at its end
// keeps the number apart. The %s takes the port or ports that gave no answer. A language that puts
// the time elsewhere still has to end the line so that a number can stand behind it.
constexpr Target a3_82[] = {{K::Text, nullptr, 1182}};
// Entry 83 is the plural and entry 84 the singular of the same message. Two ports joined by entry
// 81 give "X and Y are gone! Reopening the ports in ", one port gives "X is gone! Reopening the
// port in ". Both words that change, the verb and the port, are inside the text, so the choice
// between the entries has to follow the number of ports named.
constexpr Target a3_83[] = {{K::Text, nullptr, 1183}};
constexpr Target a3_84[] = {{K::Text, nullptr, 1184}};
constexpr Target a3_85[] = {{K::Text, nullptr, 1185}};
// The round brackets belong to the text, so the line can be set behind another one without more
// punctuation. The %s names where the break was detected.
constexpr Target a3_86[] = {{K::Text, nullptr, 1236}};
// Area 4: the words of its windows, re-shown wherever a window shows them.
constexpr Target a4_1[] = {{K::Text, nullptr, 985}};
// Area 4 has the longest unbroken run, entries 1 to 162 with the entry plus 984: entry 2 is 986,
// entry 100 is 1084 and entry 162 is 1146. After that its numbers lie in further stretches between
// those of other areas, and entries 215 to 218 have none at all.
constexpr Target a4_2[] = {{K::Text, nullptr, 986}};
constexpr Target a4_3[] = {{K::Text, nullptr, 987}};
constexpr Target a4_4[] = {{K::Text, nullptr, 988}};
constexpr Target a4_5[] = {{K::Text, nullptr, 989}};
constexpr Target a4_6[] = {{K::Text, nullptr, 990}};
constexpr Target a4_7[] = {{K::Text, nullptr, 991}};
constexpr Target a4_8[] = {{K::Text, nullptr, 992}};
constexpr Target a4_9[] = {{K::Text, nullptr, 993}};
constexpr Target a4_10[] = {{K::Text, nullptr, 994}};
constexpr Target a4_11[] = {{K::Text, nullptr, 995}};
constexpr Target a4_12[] = {{K::Text, nullptr, 996}};
constexpr Target a4_13[] = {{K::Text, nullptr, 997}};
constexpr Target a4_14[] = {{K::Text, nullptr, 998}};
constexpr Target a4_15[] = {{K::Text, nullptr, 999}};
constexpr Target a4_16[] = {{K::Text, nullptr, 1000}};
constexpr Target a4_17[] = {{K::Text, nullptr, 1001}};
constexpr Target a4_18[] = {{K::Text, nullptr, 1002}};
constexpr Target a4_19[] = {{K::Text, nullptr, 1003}};
constexpr Target a4_20[] = {{K::Text, nullptr, 1004}};
constexpr Target a4_21[] = {{K::Text, nullptr, 1005}};
constexpr Target a4_22[] = {{K::Text, nullptr, 1006}};
constexpr Target a4_23[] = {{K::Text, nullptr, 1007}};
constexpr Target a4_24[] = {{K::Text, nullptr, 1008}};
// The text ends in a blank, unlike the hints about the other file formats around it. It is
// compared and shown with that blank unless someone strips it, so keep the ends of the line as
// they are when editing.
constexpr Target a4_25[] = {{K::Text, nullptr, 1009}};
constexpr Target a4_26[] = {{K::Text, nullptr, 1010}};
constexpr Target a4_27[] = {{K::Text, nullptr, 1011}};
constexpr Target a4_28[] = {{K::Text, nullptr, 1012}};
// The blanks in front of entries 29 to 35, 37 and 38 are part of the texts and differ from one to
// the next: four before Linear, two before Quadratic, five before Neural. They shift the words
// within their line, so a translation of another length needs its own count. Entry 36 has none.
constexpr Target a4_29[] = {{K::Text, nullptr, 1013}};
constexpr Target a4_30[] = {{K::Text, nullptr, 1014}};
constexpr Target a4_31[] = {{K::Text, nullptr, 1015}};
constexpr Target a4_32[] = {{K::Text, nullptr, 1016}};
constexpr Target a4_33[] = {{K::Text, nullptr, 1017}};
constexpr Target a4_34[] = {{K::Text, nullptr, 1018}};
constexpr Target a4_35[] = {{K::Text, nullptr, 1019}};
constexpr Target a4_36[] = {{K::Text, nullptr, 1020}};
constexpr Target a4_37[] = {{K::Text, nullptr, 1021}};
constexpr Target a4_38[] = {{K::Text, nullptr, 1022}};
constexpr Target a4_39[] = {{K::Text, nullptr, 1023}};
constexpr Target a4_40[] = {{K::Text, nullptr, 1024}};
constexpr Target a4_41[] = {{K::Text, nullptr, 1025}};
constexpr Target a4_42[] = {{K::Text, nullptr, 1026}};
constexpr Target a4_43[] = {{K::Text, nullptr, 1027}};
constexpr Target a4_44[] = {{K::Text, nullptr, 1028}};
constexpr Target a4_45[] = {{K::Text, nullptr, 1029}};
constexpr Target a4_46[] = {{K::Text, nullptr, 1030}};
// The pattern in brackets tells which files are meant and is the same in every language; only the
// words before it are for translation. *.* stands for files of any name and extension.
constexpr Target a4_47[] = {{K::Text, nullptr, 1031}};
constexpr Target a4_48[] = {{K::Text, nullptr, 1032}};
constexpr Target a4_49[] = {{K::Text, nullptr, 1033}};
// The bars in entries 50 and 51 are not the bars of the message texts. They stand between day,
// month and year, and between hours, minutes and seconds, inside one short hint. Code that cuts
// texts at every bar must leave these two alone.
constexpr Target a4_50[] = {{K::Text, nullptr, 1034}};
constexpr Target a4_51[] = {{K::Text, nullptr, 1035}};
constexpr Target a4_52[] = {{K::Text, nullptr, 1036}};
constexpr Target a4_53[] = {{K::Text, nullptr, 1037}};
constexpr Target a4_54[] = {{K::Text, nullptr, 1038}};
constexpr Target a4_55[] = {{K::Text, nullptr, 1039}};
// The same line goes to the numbered text and to an item of a list in another window, so both show
// one wording. The blank in front of Continuous goes to both places with it.
constexpr Target a4_56[] = {{K::Text, nullptr, 1040}, {K::ListItem, "SatTrekDetails.TrackingPeriod", 0}};
constexpr Target a4_57[] = {{K::Text, nullptr, 1041}};
// The ampersands of entries 58, 59 and 60 mark C, R and F as access keys. They are three different
// letters, and a translation needs three different ones as well: if two controls of a window share
// a letter, the key no longer presses one of them directly. The arrows show the direction of the
// copy and are plain text.
constexpr Target a4_58[] = {{K::Text, nullptr, 1042}};
constexpr Target a4_59[] = {{K::Text, nullptr, 1043}};
constexpr Target a4_60[] = {{K::Text, nullptr, 1044}};
constexpr Target a4_61[] = {{K::Text, nullptr, 1045}};
// Entries 62 to 68 each feed a numbered text and a caption of the FileTrans window. The control
// names follow no common pattern: DelRadarFiles stands beside DelRadDir and RenameRadFile. Copy a
// name exactly, since a near miss is still a valid string to the compiler.
constexpr Target a4_62[] = {{K::Text, nullptr, 1046}, {K::Caption, "FileTrans.DeleteHostFiles", 0}};
constexpr Target a4_63[] = {{K::Text, nullptr, 1047}, {K::Caption, "FileTrans.RenameHostFile", 0}};
constexpr Target a4_64[] = {{K::Text, nullptr, 1048}, {K::Caption, "FileTrans.AddSubDir", 0}};
constexpr Target a4_65[] = {{K::Text, nullptr, 1049}, {K::Caption, "FileTrans.DelRadDir", 0}};
constexpr Target a4_66[] = {{K::Text, nullptr, 1050}, {K::Caption, "FileTrans.RenameRadDir", 0}};
constexpr Target a4_67[] = {{K::Text, nullptr, 1051}, {K::Caption, "FileTrans.DelRadarFiles", 0}};
constexpr Target a4_68[] = {{K::Text, nullptr, 1052}, {K::Caption, "FileTrans.RenameRadFile", 0}};
// From here to entry 103 the texts name file types, a description followed by the pattern in
// brackets. The runs of blanks before some brackets are part of the text. The extension is what
// identifies the type, so carry it over unchanged and translate only the description.
constexpr Target a4_69[] = {{K::Text, nullptr, 1053}};
constexpr Target a4_70[] = {{K::Text, nullptr, 1054}};
constexpr Target a4_71[] = {{K::Text, nullptr, 1055}};
constexpr Target a4_72[] = {{K::Text, nullptr, 1056}};
constexpr Target a4_73[] = {{K::Text, nullptr, 1057}};
// One extension has several descriptions in this table. *.BRT comes here and again in entries 164,
// 166, 169 and 185, each with its own wording and number. To rename a file type everywhere, search
// for the extension and not for the words.
constexpr Target a4_74[] = {{K::Text, nullptr, 1058}};
constexpr Target a4_75[] = {{K::Text, nullptr, 1059}};
constexpr Target a4_76[] = {{K::Text, nullptr, 1060}};
constexpr Target a4_77[] = {{K::Text, nullptr, 1061}};
constexpr Target a4_78[] = {{K::Text, nullptr, 1062}};
constexpr Target a4_79[] = {{K::Text, nullptr, 1063}};
constexpr Target a4_80[] = {{K::Text, nullptr, 1064}};
constexpr Target a4_81[] = {{K::Text, nullptr, 1065}};
constexpr Target a4_82[] = {{K::Text, nullptr, 1066}};
constexpr Target a4_83[] = {{K::Text, nullptr, 1067}};
// Measurement definitions also appear more than once, in entries 84, 86 and 206, and batch files
// in entries 83 and 85. Singular, plural and blanks differ, so the rows are not interchangeable.
constexpr Target a4_84[] = {{K::Text, nullptr, 1068}};
constexpr Target a4_85[] = {{K::Text, nullptr, 1069}};
constexpr Target a4_86[] = {{K::Text, nullptr, 1070}};
constexpr Target a4_87[] = {{K::Text, nullptr, 1071}};
constexpr Target a4_88[] = {{K::Text, nullptr, 1072}};
constexpr Target a4_89[] = {{K::Text, nullptr, 1073}};
constexpr Target a4_90[] = {{K::Text, nullptr, 1074}};
constexpr Target a4_91[] = {{K::Text, nullptr, 1075}};
constexpr Target a4_92[] = {{K::Text, nullptr, 1076}};
constexpr Target a4_93[] = {{K::Text, nullptr, 1077}};
constexpr Target a4_94[] = {{K::Text, nullptr, 1078}};
constexpr Target a4_95[] = {{K::Text, nullptr, 1079}};
constexpr Target a4_96[] = {{K::Text, nullptr, 1080}};
constexpr Target a4_97[] = {{K::Text, nullptr, 1081}};
constexpr Target a4_98[] = {{K::Text, nullptr, 1082}};
constexpr Target a4_99[] = {{K::Text, nullptr, 1083}};
constexpr Target a4_100[] = {{K::Text, nullptr, 1084}};
constexpr Target a4_101[] = {{K::Text, nullptr, 1085}};
constexpr Target a4_102[] = {{K::Text, nullptr, 1086}};
constexpr Target a4_103[] = {{K::Text, nullptr, 1087}};
// Entries 104 to 162 give a display's description and, in brackets, a short name in quotation
// marks. The backslashes belong to the C++ source: the text itself is Channel TBs ("TB_CHX"). The
// short name is an identifier and not a word to translate, and a translated line that drops it
// takes away what tells similar displays apart.
constexpr Target a4_104[] = {{K::Text, nullptr, 1088}};
constexpr Target a4_105[] = {{K::Text, nullptr, 1089}};
constexpr Target a4_106[] = {{K::Text, nullptr, 1090}};
constexpr Target a4_107[] = {{K::Text, nullptr, 1091}};
constexpr Target a4_108[] = {{K::Text, nullptr, 1092}};
constexpr Target a4_109[] = {{K::Text, nullptr, 1093}};
constexpr Target a4_110[] = {{K::Text, nullptr, 1094}};
constexpr Target a4_111[] = {{K::Text, nullptr, 1095}};
// The short names tell the variants of one display apart: entries 112 and 117 both describe the 24
// hour IWV, as "IWV24" and "IWV24_RF". Where a description alone would be ambiguous, the name in
// quotation marks decides.
constexpr Target a4_112[] = {{K::Text, nullptr, 1096}};
constexpr Target a4_113[] = {{K::Text, nullptr, 1097}};
constexpr Target a4_114[] = {{K::Text, nullptr, 1098}};
constexpr Target a4_115[] = {{K::Text, nullptr, 1099}};
constexpr Target a4_116[] = {{K::Text, nullptr, 1100}};
constexpr Target a4_117[] = {{K::Text, nullptr, 1101}};
constexpr Target a4_118[] = {{K::Text, nullptr, 1102}};
constexpr Target a4_119[] = {{K::Text, nullptr, 1103}};
constexpr Target a4_120[] = {{K::Text, nullptr, 1104}};
constexpr Target a4_121[] = {{K::Text, nullptr, 1105}};
constexpr Target a4_122[] = {{K::Text, nullptr, 1106}};
constexpr Target a4_123[] = {{K::Text, nullptr, 1107}};
constexpr Target a4_124[] = {{K::Text, nullptr, 1108}};
constexpr Target a4_125[] = {{K::Text, nullptr, 1109}};
constexpr Target a4_126[] = {{K::Text, nullptr, 1110}};
constexpr Target a4_127[] = {{K::Text, nullptr, 1111}};
constexpr Target a4_128[] = {{K::Text, nullptr, 1112}};
constexpr Target a4_129[] = {{K::Text, nullptr, 1113}};
constexpr Target a4_130[] = {{K::Text, nullptr, 1114}};
constexpr Target a4_131[] = {{K::Text, nullptr, 1115}};
constexpr Target a4_132[] = {{K::Text, nullptr, 1116}};
constexpr Target a4_133[] = {{K::Text, nullptr, 1117}};
constexpr Target a4_134[] = {{K::Text, nullptr, 1118}};
constexpr Target a4_135[] = {{K::Text, nullptr, 1119}};
constexpr Target a4_136[] = {{K::Text, nullptr, 1120}};
constexpr Target a4_137[] = {{K::Text, nullptr, 1121}};
constexpr Target a4_138[] = {{K::Text, nullptr, 1122}};
constexpr Target a4_139[] = {{K::Text, nullptr, 1123}};
constexpr Target a4_140[] = {{K::Text, nullptr, 1124}};
constexpr Target a4_141[] = {{K::Text, nullptr, 1125}};
constexpr Target a4_142[] = {{K::Text, nullptr, 1126}};
constexpr Target a4_143[] = {{K::Text, nullptr, 1127}};
constexpr Target a4_144[] = {{K::Text, nullptr, 1128}};
constexpr Target a4_145[] = {{K::Text, nullptr, 1129}};
constexpr Target a4_146[] = {{K::Text, nullptr, 1130}};
constexpr Target a4_147[] = {{K::Text, nullptr, 1131}};
constexpr Target a4_148[] = {{K::Text, nullptr, 1132}};
constexpr Target a4_149[] = {{K::Text, nullptr, 1133}};
constexpr Target a4_150[] = {{K::Text, nullptr, 1134}};
constexpr Target a4_151[] = {{K::Text, nullptr, 1135}};
constexpr Target a4_152[] = {{K::Text, nullptr, 1136}};
constexpr Target a4_153[] = {{K::Text, nullptr, 1137}};
constexpr Target a4_154[] = {{K::Text, nullptr, 1138}};
constexpr Target a4_155[] = {{K::Text, nullptr, 1139}};
constexpr Target a4_156[] = {{K::Text, nullptr, 1140}};
constexpr Target a4_157[] = {{K::Text, nullptr, 1141}};
constexpr Target a4_158[] = {{K::Text, nullptr, 1142}};
constexpr Target a4_159[] = {{K::Text, nullptr, 1143}};
constexpr Target a4_160[] = {{K::Text, nullptr, 1144}};
constexpr Target a4_161[] = {{K::Text, nullptr, 1145}};
constexpr Target a4_162[] = {{K::Text, nullptr, 1146}};
// Entry 163 stands alone with 1150, between area 3's 1149 and area 1's 1151. It continues neither
// the run before it nor the one after it.
constexpr Target a4_163[] = {{K::Text, nullptr, 1150}};
// Entries 164 to 206 take 1189 to 1231, the entry plus 1025. They list file types once more, many
// of them already named in entries 69 to 103, in other words and under numbers of their own.
constexpr Target a4_164[] = {{K::Text, nullptr, 1189}};
constexpr Target a4_165[] = {{K::Text, nullptr, 1190}};
constexpr Target a4_166[] = {{K::Text, nullptr, 1191}};
constexpr Target a4_167[] = {{K::Text, nullptr, 1192}};
constexpr Target a4_168[] = {{K::Text, nullptr, 1193}};
constexpr Target a4_169[] = {{K::Text, nullptr, 1194}};
constexpr Target a4_170[] = {{K::Text, nullptr, 1195}};
constexpr Target a4_171[] = {{K::Text, nullptr, 1196}};
constexpr Target a4_172[] = {{K::Text, nullptr, 1197}};
constexpr Target a4_173[] = {{K::Text, nullptr, 1198}};
constexpr Target a4_174[] = {{K::Text, nullptr, 1199}};
constexpr Target a4_175[] = {{K::Text, nullptr, 1200}};
constexpr Target a4_176[] = {{K::Text, nullptr, 1201}};
constexpr Target a4_177[] = {{K::Text, nullptr, 1202}};
constexpr Target a4_178[] = {{K::Text, nullptr, 1203}};
constexpr Target a4_179[] = {{K::Text, nullptr, 1204}};
constexpr Target a4_180[] = {{K::Text, nullptr, 1205}};
constexpr Target a4_181[] = {{K::Text, nullptr, 1206}};
constexpr Target a4_182[] = {{K::Text, nullptr, 1207}};
constexpr Target a4_183[] = {{K::Text, nullptr, 1208}};
constexpr Target a4_184[] = {{K::Text, nullptr, 1209}};
constexpr Target a4_185[] = {{K::Text, nullptr, 1210}};
constexpr Target a4_186[] = {{K::Text, nullptr, 1211}};
constexpr Target a4_187[] = {{K::Text, nullptr, 1212}};
constexpr Target a4_188[] = {{K::Text, nullptr, 1213}};
constexpr Target a4_189[] = {{K::Text, nullptr, 1214}};
constexpr Target a4_190[] = {{K::Text, nullptr, 1215}};
constexpr Target a4_191[] = {{K::Text, nullptr, 1216}};
constexpr Target a4_192[] = {{K::Text, nullptr, 1217}};
constexpr Target a4_193[] = {{K::Text, nullptr, 1218}};
constexpr Target a4_194[] = {{K::Text, nullptr, 1219}};
constexpr Target a4_195[] = {{K::Text, nullptr, 1220}};
constexpr Target a4_196[] = {{K::Text, nullptr, 1221}};
constexpr Target a4_197[] = {{K::Text, nullptr, 1222}};
constexpr Target a4_198[] = {{K::Text, nullptr, 1223}};
// The composite profile has an extension of two parts, .CMP.TPC. Such a file also matches the
// pattern *.TPC of entry 198, since its name ends that way, so a list made with the shorter
// pattern can hold composite files as well.
constexpr Target a4_199[] = {{K::Text, nullptr, 1224}};
constexpr Target a4_200[] = {{K::Text, nullptr, 1225}};
constexpr Target a4_201[] = {{K::Text, nullptr, 1226}};
constexpr Target a4_202[] = {{K::Text, nullptr, 1227}};
constexpr Target a4_203[] = {{K::Text, nullptr, 1228}};
constexpr Target a4_204[] = {{K::Text, nullptr, 1229}};
constexpr Target a4_205[] = {{K::Text, nullptr, 1230}};
constexpr Target a4_206[] = {{K::Text, nullptr, 1231}};
// Entries 207 to 214 take 1238 to 1245, the entry plus 1031. The next entry of the area with a
// number is 219, because the four unit words between them go to lists by name.
constexpr Target a4_207[] = {{K::Text, nullptr, 1238}};
constexpr Target a4_208[] = {{K::Text, nullptr, 1239}};
constexpr Target a4_209[] = {{K::Text, nullptr, 1240}};
constexpr Target a4_210[] = {{K::Text, nullptr, 1241}};
constexpr Target a4_211[] = {{K::Text, nullptr, 1242}};
constexpr Target a4_212[] = {{K::Text, nullptr, 1243}};
constexpr Target a4_213[] = {{K::Text, nullptr, 1244}};
// This hint and that of entry 52 both invite the user to drop files, but with different results:
// entry 52 takes definitions off a list, this one deletes files from a directory. A translation
// must keep that difference clear.
constexpr Target a4_214[] = {{K::Text, nullptr, 1245}};
// The current-sample lists' unit words: many and one of them.
constexpr Target a4_215[] = {{K::UnitWord, "ContFileGeneration.RepBRT", 1}, {K::UnitWord, "ContFileGeneration.RepLWP", 1}, {K::UnitWord, "ContFileGeneration.RepIWV", 1}, {K::UnitWord, "ContFileGeneration.RepATN", 1}, {K::UnitWord, "ContFileGeneration.RepHPC", 1}, {K::UnitWord, "ContFileGeneration.RepTPC", 1}, {K::UnitWord, "ContFileGeneration.RepHKD", 1}, {K::UnitWord, "ContFileGeneration.RepMET", 1}, {K::UnitWord, "ContFileGeneration.RepIRR", 1}, {K::UnitWord, "ContFileGeneration.RepBLB", 0}, {K::UnitWord, "ContFileGeneration.RepTPB", 0}};
// "minute" goes to nine lists, exactly those that have a 1 in the targets of "minutes" above.
// RepBLB and RepTPB have a 0 there and no target here. When a list is added, or one of these
// numbers is changed, keep the two arrays in step, or a list can show the wrong form beside a
// count.
constexpr Target a4_216[] = {{K::ItemUnitWord, "ContFileGeneration.RepBRT", 0}, {K::ItemUnitWord, "ContFileGeneration.RepLWP", 0}, {K::ItemUnitWord, "ContFileGeneration.RepIWV", 0}, {K::ItemUnitWord, "ContFileGeneration.RepATN", 0}, {K::ItemUnitWord, "ContFileGeneration.RepHPC", 0}, {K::ItemUnitWord, "ContFileGeneration.RepTPC", 0}, {K::ItemUnitWord, "ContFileGeneration.RepHKD", 0}, {K::ItemUnitWord, "ContFileGeneration.RepMET", 0}, {K::ItemUnitWord, "ContFileGeneration.RepIRR", 0}};
// "samples" goes to ten lists, each with a 1, and each of them also has a target for "sample" in
// the next array. These are the Shift lists, which count samples, while the Rep lists above count
// minutes.
constexpr Target a4_217[] = {{K::UnitWord, "ContFileGeneration.ShiftBRT", 1}, {K::UnitWord, "ContFileGeneration.ShiftBLB", 1}, {K::UnitWord, "ContFileGeneration.ShiftLWP", 1}, {K::UnitWord, "ContFileGeneration.ShiftIWV", 1}, {K::UnitWord, "ContFileGeneration.ShiftATN", 1}, {K::UnitWord, "ContFileGeneration.ShiftMET", 1}, {K::UnitWord, "ContFileGeneration.ShiftIRR", 1}, {K::UnitWord, "ContFileGeneration.ShiftHPC", 1}, {K::UnitWord, "ContFileGeneration.ShiftTPC", 1}, {K::UnitWord, "ContFileGeneration.ShiftTPB", 1}};
// This array has eleven targets against ten for the plural. ShiftHKD is the extra one: it gets the
// word "sample" and has no target for "samples". Do not take the two arrays for copies of each
// other when editing.
constexpr Target a4_218[] = {{K::ItemUnitWord, "ContFileGeneration.ShiftBRT", 0}, {K::ItemUnitWord, "ContFileGeneration.ShiftBLB", 0}, {K::ItemUnitWord, "ContFileGeneration.ShiftLWP", 0}, {K::ItemUnitWord, "ContFileGeneration.ShiftIWV", 0}, {K::ItemUnitWord, "ContFileGeneration.ShiftATN", 0}, {K::ItemUnitWord, "ContFileGeneration.ShiftMET", 0}, {K::ItemUnitWord, "ContFileGeneration.ShiftIRR", 0}, {K::ItemUnitWord, "ContFileGeneration.ShiftHPC", 0}, {K::ItemUnitWord, "ContFileGeneration.ShiftTPC", 0}, {K::ItemUnitWord, "ContFileGeneration.ShiftTPB", 0}, {K::ItemUnitWord, "ContFileGeneration.ShiftHKD", 0}};
// The Local Settings' note on the position the exports carry.
constexpr Target a4_219[] = {{K::Text, nullptr, 1248}};
// Entries 219 and 220 are the two forms of one note. The first ends in a colon, because the
// position reported by the GPS is to follow, and the second ends in a full stop, because the
// values already stand above it. The punctuation therefore has to be kept with the right entry.
constexpr Target a4_220[] = {{K::Text, nullptr, 1249}};

// Message boxes and status lines the program writes at run time.
constexpr Target a4_221[] = {{K::Text, nullptr, 774}};
// Area 7 has a single unbroken run, the entry plus 1249, from 1250 to 1332. Many of its first 28
// texts have three parts parted by bars, two message lines and a heading. From entry 29 on there
// are no bars, and the texts are sentences and parts of sentences.
constexpr Target a7_1[] = {{K::Text, nullptr, 1250}};
constexpr Target a7_2[] = {{K::Text, nullptr, 1251}};
constexpr Target a7_3[] = {{K::Text, nullptr, 1252}};
constexpr Target a7_4[] = {{K::Text, nullptr, 1253}};
constexpr Target a7_5[] = {{K::Text, nullptr, 1254}};
constexpr Target a7_6[] = {{K::Text, nullptr, 1255}};
constexpr Target a7_7[] = {{K::Text, nullptr, 1256}};
constexpr Target a7_8[] = {{K::Text, nullptr, 1257}};
constexpr Target a7_9[] = {{K::Text, nullptr, 1258}};
constexpr Target a7_10[] = {{K::Text, nullptr, 1259}};
// Entries 11 and 12 stand among messages of three parts but are single lines without a heading.
// Adding bars to them in a translation would give the reader of the line more than one part.
constexpr Target a7_11[] = {{K::Text, nullptr, 1260}};
constexpr Target a7_12[] = {{K::Text, nullptr, 1261}};
constexpr Target a7_13[] = {{K::Text, nullptr, 1262}};
constexpr Target a7_14[] = {{K::Text, nullptr, 1263}};
constexpr Target a7_15[] = {{K::Text, nullptr, 1264}};
// Both placeholders are integers, the failures first and the total second: with 2 and 10 the
// message begins "2 of 10 files could not be deleted". Exchanging them in a translation is not
// caught by any type check and would report 10 of 2.
constexpr Target a7_16[] = {{K::Text, nullptr, 1265}};
constexpr Target a7_17[] = {{K::Text, nullptr, 1266}};
constexpr Target a7_18[] = {{K::Text, nullptr, 1267}};
constexpr Target a7_19[] = {{K::Text, nullptr, 1268}};
constexpr Target a7_20[] = {{K::Text, nullptr, 1269}};
constexpr Target a7_21[] = {{K::Text, nullptr, 1270}};
// The whole second line of this message is a placeholder, so the reason for the failure comes in
// from outside. The three conversions are an integer, an integer and a string, and a translation
// has to keep that order, or a number is read as the address of a string.
constexpr Target a7_22[] = {{K::Text, nullptr, 1271}};
constexpr Target a7_23[] = {{K::Text, nullptr, 1272}};
// Entry 24 is for one file whose name was taken and gives both its old and its new name, in that
// order. Entry 25 is for several and gives only their count. The choice between them depends on
// the number of files, and the arguments differ in kind and number with it.
constexpr Target a7_24[] = {{K::Text, nullptr, 1273}};
constexpr Target a7_25[] = {{K::Text, nullptr, 1274}};
// This single word is a heading of its own, for messages put together from the separate sentences
// further on. The three-part messages of entries 27 and 28 carry the same word as their last part,
// so a change of the heading touches three rows.
constexpr Target a7_26[] = {{K::Text, nullptr, 1275}};
constexpr Target a7_27[] = {{K::Text, nullptr, 1276}};
constexpr Target a7_28[] = {{K::Text, nullptr, 1277}};
constexpr Target a7_29[] = {{K::Text, nullptr, 1278}};
// A sentence that gives the result stands apart from the one that gives the cause: "Nothing was
// changed." can follow more than one cause. The entries from here to 62 can be joined in this way,
// so each needs to remain a full sentence with its own full stop.
constexpr Target a7_30[] = {{K::Text, nullptr, 1279}};
constexpr Target a7_31[] = {{K::Text, nullptr, 1280}};
constexpr Target a7_32[] = {{K::Text, nullptr, 1281}};
constexpr Target a7_33[] = {{K::Text, nullptr, 1282}};
// The limit of 2499 files is written into the text, here for copying and in entry 56 for deleting.
// It is not a placeholder, so a change of the limit in the program has to be made in both texts
// and in the translated lines as well.
constexpr Target a7_34[] = {{K::Text, nullptr, 1283}};
constexpr Target a7_35[] = {{K::Text, nullptr, 1284}};
constexpr Target a7_36[] = {{K::Text, nullptr, 1285}};
constexpr Target a7_37[] = {{K::Text, nullptr, 1286}};
// Entry 38 warns of a file left open on the radiometer, and entry 54 of a part left behind there.
// Both say "may", because the far side did not confirm its state; a translation that states it as
// a fact would claim too much.
constexpr Target a7_38[] = {{K::Text, nullptr, 1287}};
constexpr Target a7_39[] = {{K::Text, nullptr, 1288}};
constexpr Target a7_40[] = {{K::Text, nullptr, 1289}};
constexpr Target a7_41[] = {{K::Text, nullptr, 1290}};
// Entries 42 and 53 are the same refusal for the two directions: the first speaks of the chosen
// folder, the second of the radiometer's directory. The %s is the file for which no free copy name
// was left.
constexpr Target a7_42[] = {{K::Text, nullptr, 1291}};
constexpr Target a7_43[] = {{K::Text, nullptr, 1292}};
constexpr Target a7_44[] = {{K::Text, nullptr, 1293}};
constexpr Target a7_45[] = {{K::Text, nullptr, 1294}};
// Entry 46 tells that the copy failed and entry 47 that the partly copied file was removed. They
// are separate so that the removal is reported only where it took place.
constexpr Target a7_46[] = {{K::Text, nullptr, 1295}};
constexpr Target a7_47[] = {{K::Text, nullptr, 1296}};
constexpr Target a7_48[] = {{K::Text, nullptr, 1297}};
constexpr Target a7_49[] = {{K::Text, nullptr, 1298}};
constexpr Target a7_50[] = {{K::Text, nullptr, 1299}};
constexpr Target a7_51[] = {{K::Text, nullptr, 1300}};
constexpr Target a7_52[] = {{K::Text, nullptr, 1301}};
constexpr Target a7_53[] = {{K::Text, nullptr, 1302}};
constexpr Target a7_54[] = {{K::Text, nullptr, 1303}};
constexpr Target a7_55[] = {{K::Text, nullptr, 1304}};
constexpr Target a7_56[] = {{K::Text, nullptr, 1305}};
constexpr Target a7_57[] = {{K::Text, nullptr, 1306}};
constexpr Target a7_58[] = {{K::Text, nullptr, 1307}};
constexpr Target a7_59[] = {{K::Text, nullptr, 1308}};
constexpr Target a7_60[] = {{K::Text, nullptr, 1309}};
constexpr Target a7_61[] = {{K::Text, nullptr, 1310}};
constexpr Target a7_62[] = {{K::Text, nullptr, 1311}};
// This is the heading for the messages about radiosonde files that follow, as entry 26 is for the
// transfer. It has no full stop, unlike the sentences around it.
constexpr Target a7_63[] = {{K::Text, nullptr, 1312}};
// The lower limit of 1 is fixed in the text and the upper one is the %d. The columns are therefore
// counted from 1 for the user, and 0 is outside the range.
constexpr Target a7_64[] = {{K::Text, nullptr, 1313}};
constexpr Target a7_65[] = {{K::Text, nullptr, 1314}};
// Entries 66 and 67 are one sentence over two lines: "file: the height of level 3 (120000 m)" goes
// on with "lies outside -500 m to 100 km; nothing was imported.". The first half has no verb of
// its own, so translate them together. The conversions take a string, an integer and a
// floating-point height in metres.
constexpr Target a7_66[] = {{K::Text, nullptr, 1315}};
constexpr Target a7_67[] = {{K::Text, nullptr, 1316}};
constexpr Target a7_68[] = {{K::Text, nullptr, 1317}};
// This line begins in lower case because it follows a semicolon, as after entry 68 or entry 79.
// Entry 65 has the same words with a capital letter and stands after a full stop. The two are not
// duplicates, and the punctuation before them decides which one fits.
constexpr Target a7_69[] = {{K::Text, nullptr, 1318}};
// The semicolon at the end leads on to entry 71, the advice to check the column numbers. The %d is
// the count of numbers that a data line was expected to have.
constexpr Target a7_70[] = {{K::Text, nullptr, 1319}};
constexpr Target a7_71[] = {{K::Text, nullptr, 1320}};
// The colon leads on to entry 73, which tells how many levels were kept. This is no refusal: the
// file is imported up to the limit, and the levels beyond it are left out. Both lines have a %d,
// and each needs its own argument.
constexpr Target a7_72[] = {{K::Text, nullptr, 1321}};
constexpr Target a7_73[] = {{K::Text, nullptr, 1322}};
constexpr Target a7_74[] = {{K::Text, nullptr, 1323}};
// Entries 75 to 78 are two pairs. "Nothing was added." belongs to the entry that could not be
// added, "The database is unchanged." to the one that could not be deleted.
constexpr Target a7_75[] = {{K::Text, nullptr, 1324}};
constexpr Target a7_76[] = {{K::Text, nullptr, 1325}};
constexpr Target a7_77[] = {{K::Text, nullptr, 1326}};
constexpr Target a7_78[] = {{K::Text, nullptr, 1327}};
constexpr Target a7_79[] = {{K::Text, nullptr, 1328}};
// The colon at the end announces a reason in the next line, so this text does not stand well
// alone. The three entries after it concern the format database and are complete sentences.
constexpr Target a7_80[] = {{K::Text, nullptr, 1329}};
constexpr Target a7_81[] = {{K::Text, nullptr, 1330}};
constexpr Target a7_82[] = {{K::Text, nullptr, 1331}};
constexpr Target a7_83[] = {{K::Text, nullptr, 1332}};
// The conversions are two integers and a string: the rejected records, all records and the
// quality. With 3, 120 and entry 224 the line reads "Level 2 data file stored; 3 of 120 records
// rejected as low quality (last good value repeated)!". The file is stored in spite of the
// rejected records, so this is a note and no failure.
constexpr Target a4_222[] = {{K::Text, nullptr, 1333}};
// Entries 223 and 224 are not shown alone but fit the %s of entry 222, in front of the word
// quality. In a language where an adjective changes its ending, they have to be worded to suit
// that place.
constexpr Target a4_223[] = {{K::Text, nullptr, 1334}};
constexpr Target a4_224[] = {{K::Text, nullptr, 1335}};
// Many of the transformation's messages begin with a %s for the file, so several files in one run
// can be told apart. A translation may move the placeholder within the sentence as long as it is
// the only one.
constexpr Target a4_225[] = {{K::Text, nullptr, 1336}};
// Entries 226 and 227 take a string and two integers: the file, the count it declares and the
// highest count allowed. A file with 20 where 14 are allowed gives "declares 20 channels; at most
// 14 can be transformed!". The limit comes in as an argument, so it needs no edit here when it
// changes.
constexpr Target a4_226[] = {{K::Text, nullptr, 1337}};
constexpr Target a4_227[] = {{K::Text, nullptr, 1338}};
constexpr Target a4_228[] = {{K::Text, nullptr, 1339}};
constexpr Target a4_229[] = {{K::Text, nullptr, 1340}};
constexpr Target a4_230[] = {{K::Text, nullptr, 1341}};
constexpr Target a4_231[] = {{K::Text, nullptr, 1342}};
constexpr Target a4_232[] = {{K::Text, nullptr, 1343}};
constexpr Target a4_233[] = {{K::Text, nullptr, 1344}};
constexpr Target a4_234[] = {{K::Text, nullptr, 1345}};
constexpr Target a4_235[] = {{K::Text, nullptr, 1346}};
constexpr Target a4_236[] = {{K::Text, nullptr, 1347}};
// The extension .LPR is part of the text, in this entry and the next, so the name for the %s has
// to come without one; a full file name would show two extensions. The span of 3 s is fixed text
// too and has to be changed by hand if the program's limit changes.
constexpr Target a4_237[] = {{K::Text, nullptr, 1348}};
constexpr Target a4_238[] = {{K::Text, nullptr, 1349}};
constexpr Target a4_239[] = {{K::Text, nullptr, 1350}};
constexpr Target a4_240[] = {{K::Text, nullptr, 1351}};
// Entries 241 and 242 are two results of the same search for free names. In the first every name
// tried was taken and nothing is transformed; in the second the new files are written beside the
// old ones.
constexpr Target a4_241[] = {{K::Text, nullptr, 1352}};
// The L2 in quotation marks is the actual beginning of the new file names, so it stays as it is in
// every language. The backslashes only protect the quotation marks in the source and are not part
// of the text.
constexpr Target a4_242[] = {{K::Text, nullptr, 1353}};
constexpr Target a4_243[] = {{K::Text, nullptr, 1354}};
// Entry 243 is the question for one existing file and entry 244 the one for several. The latter
// names one file and counts the others, so with four files the number is 3, not 4. Both have three
// parts, and entry 245 is the line for the answer no.
constexpr Target a4_244[] = {{K::Text, nullptr, 1355}};
constexpr Target a4_245[] = {{K::Text, nullptr, 1356}};
// Area 2 goes on at 1357, the entry plus 1305, with messages of three parts. Entries 52 and 53
// name the kind of file by its extension in the first line, and this pattern is fixed text, not a
// conversion.
constexpr Target a2_52[] = {{K::Text, nullptr, 1357}};
constexpr Target a2_53[] = {{K::Text, nullptr, 1358}};
// This message tells of a file that is shown in part: the maps beyond the limit are ignored and
// the others stay. It differs in that from entry 57, where loading stops altogether.
constexpr Target a2_54[] = {{K::Text, nullptr, 1359}};
constexpr Target a2_55[] = {{K::Text, nullptr, 1360}};
// Area 1 goes on at 1361, the entry plus 1262, up to entry 105. The address of the other client
// goes into the first line of the message through the %s; the second line and the heading have no
// placeholder.
constexpr Target a1_99[] = {{K::Text, nullptr, 1361}};
constexpr Target a1_100[] = {{K::Text, nullptr, 1362}};
constexpr Target a1_101[] = {{K::Text, nullptr, 1363}};
// Entries 102 and 103 report the same trouble in two forms. This one is a single line and has one
// %s, the kind of connection. Entry 103 has three parts and two placeholders, the address first
// and the connection second, so the argument that stands alone here comes second there.
constexpr Target a1_102[] = {{K::Text, nullptr, 1364}};
constexpr Target a1_103[] = {{K::Text, nullptr, 1365}};
// Entries 104 and 105 differ only in their second line: one tells that the damaged file was kept
// as VT9K.CFG.BAD, the other sends the reader to the log. Use the first only when the copy exists.
// File names are the same in every language.
constexpr Target a1_104[] = {{K::Text, nullptr, 1366}};
constexpr Target a1_105[] = {{K::Text, nullptr, 1367}};
// Area 3 goes on at 1368, the entry plus 1281, up to entry 119 and number 1400. Apart from entries
// 101 to 104 these texts have three parts, two message lines and a heading.
constexpr Target a3_87[] = {{K::Text, nullptr, 1368}};
constexpr Target a3_88[] = {{K::Text, nullptr, 1369}};
// The ranges in entries 89 and 90 are fixed text: 0 to 255 is what one byte of an address can
// hold, and 1 to 65535 is a 16-bit port without 0. Both messages promise that the old value was
// left, so they hold only where nothing has been stored yet.
constexpr Target a3_89[] = {{K::Text, nullptr, 1370}};
constexpr Target a3_90[] = {{K::Text, nullptr, 1371}};
constexpr Target a3_91[] = {{K::Text, nullptr, 1372}};
// The least length of 6 characters is written into the text. If the program asks for another
// length, this row and its translations have to follow.
constexpr Target a3_92[] = {{K::Text, nullptr, 1373}};
constexpr Target a3_93[] = {{K::Text, nullptr, 1374}};
constexpr Target a3_94[] = {{K::Text, nullptr, 1375}};
constexpr Target a3_95[] = {{K::Text, nullptr, 1376}};
constexpr Target a3_96[] = {{K::Text, nullptr, 1377}};
constexpr Target a3_97[] = {{K::Text, nullptr, 1378}};
constexpr Target a3_98[] = {{K::Text, nullptr, 1379}};
constexpr Target a3_99[] = {{K::Text, nullptr, 1380}};
constexpr Target a3_100[] = {{K::Text, nullptr, 1381}};
// Entries 101 to 104 are single lines without bars, two for the Administrator password and two for
// the user password, the good result before the bad one in each pair. Keep the order in mind when
// translating, as the texts differ by one short word.
constexpr Target a3_101[] = {{K::Text, nullptr, 1382}};
constexpr Target a3_102[] = {{K::Text, nullptr, 1383}};
constexpr Target a3_103[] = {{K::Text, nullptr, 1384}};
constexpr Target a3_104[] = {{K::Text, nullptr, 1385}};
constexpr Target a3_105[] = {{K::Text, nullptr, 1386}};
constexpr Target a3_106[] = {{K::Text, nullptr, 1387}};
constexpr Target a3_107[] = {{K::Text, nullptr, 1388}};
constexpr Target a3_108[] = {{K::Text, nullptr, 1389}};
// Entries 109 and 110 both name the calibration log, but only the second was able to read it. The
// quotation marks around the %s show where a path with blanks begins and ends.
constexpr Target a3_109[] = {{K::Text, nullptr, 1390}};
// This message takes two strings and a size_t: the file, the kind of damage and the place in
// bytes. The %zu must not become %d in a translation, because size_t is wider than int on 64-bit
// systems and the conversion would no longer match its argument.
constexpr Target a3_110[] = {{K::Text, nullptr, 1391}};
constexpr Target a3_111[] = {{K::Text, nullptr, 1392}};
// The text says that more than 99 characters are too many, so 99 is still allowed. Entry 118 does
// the same for a location name with 49. Both limits are written out and do not follow a change in
// the program.
constexpr Target a3_112[] = {{K::Text, nullptr, 1393}};
// Entries 113 to 116 are four ways in which a scan ends without a result: no peak, no sample in
// time, a position not reached in time, and no valid channel values. Each states that no
// misalignment was determined, so the user knows that no new value came out of the scan.
constexpr Target a3_113[] = {{K::Text, nullptr, 1394}};
constexpr Target a3_114[] = {{K::Text, nullptr, 1395}};
constexpr Target a3_115[] = {{K::Text, nullptr, 1396}};
constexpr Target a3_116[] = {{K::Text, nullptr, 1397}};
constexpr Target a3_117[] = {{K::Text, nullptr, 1398}};
constexpr Target a3_118[] = {{K::Text, nullptr, 1399}};
constexpr Target a3_119[] = {{K::Text, nullptr, 1400}};
// The conversions are an integer, a string and an integer: the count, the word for what is counted
// and the most the window shows. The word is a placeholder, so one message serves several kinds of
// limit, but a translation has to suit every word that may stand there.
constexpr Target a2_56[] = {{K::Text, nullptr, 1401}};
// The altitude range of -500 m to 100 km is the same as in entry 67 of area 7, for imported
// radiosonde files. It is fixed text in both places, so a change of the range needs both rows.
constexpr Target a2_57[] = {{K::Text, nullptr, 1402}};
constexpr Target a2_58[] = {{K::Text, nullptr, 1403}};
constexpr Target a2_59[] = {{K::Text, nullptr, 1404}};
// The last entries of area 4 take 1405 to 1407, the highest text numbers in this table. Entry 246
// has three parts, while entries 247 and 248 are single lines.
constexpr Target a4_246[] = {{K::Text, nullptr, 1405}};
constexpr Target a4_247[] = {{K::Text, nullptr, 1406}};
constexpr Target a4_248[] = {{K::Text, nullptr, 1407}};
// The fourth place from the right in a name such as a4_100 has no meaning; what counts is that the
// key's third value is the area, its last value the entry, and the array name repeats both: {20,
// 0, 4, 0, 100} goes with a4_100. Rows run by area and entry, whereas the arrays above stand in
// another order. Nothing checks the pairing, so a new row needs a fresh key at the end of its area
// and its own array above.
constexpr Entry kEntries[] = {
    {{20, 0, 1, 0, 1}, "Local", a1_1},
    {{20, 0, 1, 0, 2}, "Folders", a1_2},
    {{20, 0, 1, 0, 3}, "Level 2", a1_3},
    {{20, 0, 1, 0, 4}, "Save", a1_4},
    {{20, 0, 1, 0, 5}, "Concat.", a1_5},
    {{20, 0, 1, 0, 6}, "Open", a1_6},
    {{20, 0, 1, 0, 7}, "Shifts", a1_7},
    {{20, 0, 1, 0, 8}, "Disconnect", a1_8},
    {{20, 0, 1, 0, 9}, "Serial", a1_9},
    {{20, 0, 1, 0, 10}, "Connect", a1_10},
    {{20, 0, 1, 0, 11}, "Transfer", a1_11},
    {{20, 0, 1, 0, 12}, "Abs. Cal.", a1_12},
    {{20, 0, 1, 0, 13}, "Cal. History", a1_13},
    {{20, 0, 1, 0, 14}, "Azimuth", a1_14},
    {{20, 0, 1, 0, 15}, "Define", a1_15},
    {{20, 0, 1, 0, 16}, "Send", a1_16},
    {{20, 0, 1, 0, 17}, "Start", a1_17},
    {{20, 0, 1, 0, 18}, "Halt", a1_18},
    {{20, 0, 1, 0, 19}, "Continue", a1_19},
    {{20, 0, 1, 0, 20}, "Terminate", a1_20},
    {{20, 0, 1, 0, 21}, "Status", a1_21},
    {{20, 0, 1, 0, 22}, "Hide Status", a1_22},
    {{20, 0, 1, 0, 23}, "Diagnostics", a1_23},
    {{20, 0, 1, 0, 24}, "Viewer", a1_24},
    {{20, 0, 1, 0, 25}, "Samples", a1_25},
    {{20, 0, 1, 0, 26}, "Instrument", a1_26},
    {{20, 0, 1, 0, 27}, "Web", a1_27},
    {{20, 0, 1, 0, 28}, "Size", a1_28},
    {{20, 0, 1, 0, 29}, "Slave", a1_29},
    {{20, 0, 1, 0, 30}, "Master", a1_30},
    {{20, 0, 1, 0, 31}, "&Slave", a1_31},
    {{20, 0, 1, 0, 32}, "&Master", a1_32},
    {{20, 0, 1, 0, 33}, "Help", a1_33},
    {{20, 0, 1, 0, 34}, "&Help", a1_34},
    {{20, 0, 1, 0, 35}, "Close", a1_35},
    {{20, 0, 1, 0, 36}, "Cancel", a1_36},
    {{20, 0, 1, 0, 37}, "&On", a1_37},
    {{20, 0, 1, 0, 38}, "&Off", a1_38},
    {{20, 0, 1, 0, 39}, "Elevation:", a1_39},
    {{20, 0, 1, 0, 40}, "Azimuth:", a1_40},
    {{20, 0, 1, 0, 41}, "Temperature:", a1_41},
    {{20, 0, 1, 0, 42}, "Retrieval", a1_42},
    {{20, 0, 1, 0, 43}, "Azim.", a1_43},
    {{20, 0, 1, 0, 44}, "Data", a1_44},
    {{20, 0, 1, 0, 45}, "Definition:", a1_45},
    {{20, 0, 1, 0, 46}, "Longitude:", a1_46},
    {{20, 0, 1, 0, 47}, "Latitude:", a1_47},
    {{20, 0, 1, 0, 48}, "2D Map Time:", a1_48},
    {{20, 0, 1, 0, 49}, "2D Map Date:", a1_49},
    {{20, 0, 1, 0, 50}, "Hovm. Time:", a1_50},
    {{20, 0, 1, 0, 51}, "Hovm. Date:", a1_51},
    {{20, 0, 1, 0, 52}, "BL Azimuth:", a1_52},
    {{20, 0, 1, 0, 53}, "Running MDFs:", a1_53},
    {{20, 0, 1, 0, 54}, "Current Sample", a1_54},
    {{20, 0, 1, 0, 55}, "&Try to Access Rad.", a1_55},
    {{20, 0, 1, 0, 56}, "Application Already Running!", a1_56},
    {{20, 0, 1, 0, 57}, "Kelvin", a1_57},
    {{20, 0, 1, 0, 58}, "Celsius", a1_58},
    {{20, 0, 1, 0, 59}, "Fahrenheit", a1_59},
    {{20, 0, 1, 0, 60}, "Master TCP / IP: ", a1_60},
    {{20, 0, 1, 0, 61}, "Slave TCP / IP: ", a1_61},
    {{20, 0, 1, 0, 62}, "Instrument:", a1_62},
    {{20, 0, 1, 0, 63}, "IR Radiometer 1:", a1_63},
    {{20, 0, 1, 0, 64}, "IR Radiometer 2:", a1_64},
    {{20, 0, 1, 0, 65}, "IRR Elevation:", a1_65},
    {{20, 0, 1, 0, 66}, "Rec. 1 Channels:", a1_66},
    {{20, 0, 1, 0, 67}, "Rec. 2 Channels:", a1_67},
    {{20, 0, 1, 0, 68}, "Surface Sensors", a1_68},
    {{20, 0, 1, 0, 69}, "Host IP:", a1_69},
    {{20, 0, 1, 0, 70}, "Slave HKD", a1_70},
    {{20, 0, 1, 0, 71}, "Calibration:", a1_71},
    {{20, 0, 1, 0, 72}, "New Int. Time:", a1_72},
    {{20, 0, 1, 0, 73}, "New Period:", a1_73},
    {{20, 0, 1, 0, 74}, "In Force:", a1_74},
    {{20, 0, 1, 0, 75}, "New:", a1_75},
    {{20, 0, 1, 0, 76}, "Colour scale: minimum and maximum", a1_76},
    {{20, 0, 1, 0, 77}, "The colour scale follows the data of each redraw", a1_77},
    {{20, 0, 1, 0, 78}, "Altitude scale [m]: minimum and maximum", a1_78},
    {{20, 0, 1, 0, 79}, "Show absolute humidity", a1_79},
    {{20, 0, 1, 0, 80}, "WS / WD", a1_80},
    {{20, 0, 1, 0, 81}, "Max.:", a1_81},
    {{20, 0, 1, 0, 82}, "Normalize IRT", a1_82},
    {{20, 0, 1, 0, 83}, "&Rel. Hum.", a1_83},
    {{20, 0, 1, 0, 84}, "&Display RS Data", a1_84},
    {{20, 0, 1, 0, 85}, "Automatic MDF Processing", a1_85},
    {{20, 0, 1, 0, 86}, "Screen Size", a1_86},
    {{20, 0, 1, 0, 87}, "List Event Status", a1_87},
    {{20, 0, 1, 0, 88}, "Allan Variance", a1_88},
    {{20, 0, 1, 0, 89}, "Period", a1_89},
    {{20, 0, 1, 0, 90}, "Break", a1_90},
    {{20, 0, 1, 0, 91}, "Tmr overwrite retrieval", a1_91},
    {{20, 0, 1, 0, 92}, "2D MAP", a1_92},
    {{20, 0, 1, 0, 93}, "Temperature [K]", a1_93},
    {{20, 0, 1, 0, 94}, "Show relative humidity", a1_94},
    {{20, 0, 1, 0, 95}, "Temperatures [K]", a1_95},
    {{20, 0, 1, 0, 96}, "&Abs. Hum.", a1_96},
    {{20, 0, 1, 0, 97}, "Slave:", a1_97},
    {{20, 0, 1, 0, 98}, "N NNE NE ENE E ESE SE SSE S SSW SW WSW W WNW NW NNW", a1_98},
    {{20, 0, 1, 0, 99}, "Connection to radiometer is already occupied by another client IP: %s|You are now connected to this host client.|Direct Connection Blocked", a1_99},
    {{20, 0, 1, 0, 100}, "Server IP, Standard Gateway IP and Server Port|have been successfully set to specified values!|Server IPs", a1_100},
    {{20, 0, 1, 0, 101}, "Shell script to reprogram server IPs and port|was not successful!|Server IP Change Failed", a1_101},
    {{20, 0, 1, 0, 102}, "Host IP for %s connection not available!", a1_102},
    {{20, 0, 1, 0, 103}, "Host IP: %s|not available for %s connection!|No IP", a1_103},
    {{20, 0, 1, 0, 104}, "VT9K.CFG configuration file is damaged! Settings from the|damage on keep their defaults. Damaged file kept as VT9K.CFG.BAD!|VT9K.CFG File Damaged", a1_104},
    {{20, 0, 1, 0, 105}, "VT9K.CFG configuration file is damaged! Settings from the|damage on keep their defaults. See FileAccessErrors.LOG!|VT9K.CFG File Damaged", a1_105},
    {{20, 0, 2, 0, 1}, "Elev. Ang.:", a2_1},
    {{20, 0, 2, 0, 2}, "H-Profiles: ", a2_2},
    {{20, 0, 2, 0, 3}, "Retrieval Uncertainty", a2_3},
    {{20, 0, 2, 0, 4}, "Mark every sample", a2_4},
    {{20, 0, 2, 0, 5}, "Line only", a2_5},
    {{20, 0, 2, 0, 6}, "Allan Deviation", a2_6},
    {{20, 0, 2, 0, 7}, "Standard Deviation", a2_7},
    {{20, 0, 2, 0, 8}, "Allan Dev.", a2_8},
    {{20, 0, 2, 0, 9}, "Standard Dev.", a2_9},
    {{20, 0, 2, 0, 10}, "Measurement Samples: ", a2_10},
    {{20, 0, 2, 0, 11}, "Target:", a2_11},
    {{20, 0, 2, 0, 12}, "Collected Samples:", a2_12},
    {{20, 0, 2, 0, 13}, "internal", a2_13},
    {{20, 0, 2, 0, 14}, "ext. LN2", a2_14},
    {{20, 0, 2, 0, 15}, "Define Filename", a2_15},
    {{20, 0, 2, 0, 16}, "&Cont.", a2_16},
    {{20, 0, 2, 0, 17}, "&Term.", a2_17},
    {{20, 0, 2, 0, 18}, "Power Spectrum", a2_18},
    {{20, 0, 2, 0, 19}, "Diagrams", a2_19},
    {{20, 0, 2, 0, 20}, "Load Data File", a2_20},
    {{20, 0, 2, 0, 21}, "Allan Deviation & Power Spectrum", a2_21},
    {{20, 0, 2, 0, 22}, "Select Allan Filename", a2_22},
    {{20, 0, 2, 0, 23}, "Save Monitored Data", a2_23},
    {{20, 0, 2, 0, 24}, "Define Allan Filename", a2_24},
    {{20, 0, 2, 0, 25}, "File refused: ", a2_25},
    {{20, 0, 2, 0, 26}, "External LN2", a2_26},
    {{20, 0, 2, 0, 27}, "Internal", a2_27},
    {{20, 0, 2, 0, 28}, "Records %s s apart, with gaps: averaging times are approximate", a2_28},
    {{20, 0, 2, 0, 29}, "Allan data file loaded!", a2_29},
    {{20, 0, 2, 0, 30}, "No radiometer is connected and idle: the Allan measurement cannot start!", a2_30},
    {{20, 0, 2, 0, 31}, "Allan measurement not started: %s!", a2_31},
    {{20, 0, 2, 0, 32}, "the radiometer reports no channels", a2_32},
    {{20, 0, 2, 0, 33}, "ALLAN.MDF cannot be written in the temporary folder", a2_33},
    {{20, 0, 2, 0, 34}, "the definition cannot be sent", a2_34},
    {{20, 0, 2, 0, 35}, "the radiometer cannot run ALLAN.MDF", a2_35},
    {{20, 0, 2, 0, 36}, "ALN.TMP cannot be written in the temporary folder", a2_36},
    {{20, 0, 2, 0, 37}, "the radiometer did not take ALLAN.MDF", a2_37},
    {{20, 0, 2, 0, 38}, "the radiometer is no longer connected", a2_38},
    {{20, 0, 2, 0, 39}, "the radiometer ended the measurement", a2_39},
    {{20, 0, 2, 0, 40}, "Sending the Allan measurement definition...", a2_40},
    {{20, 0, 2, 0, 41}, "Allan measurement running...", a2_41},
    {{20, 0, 2, 0, 42}, "Allan measurement halted!", a2_42},
    {{20, 0, 2, 0, 43}, "Allan measurement running!", a2_43},
    {{20, 0, 2, 0, 44}, "You really want to terminate|the Allan Deviation measurement?|Terminate", a2_44},
    {{20, 0, 2, 0, 45}, "Allan measurement terminated, but its data could not be stored as %s (see FileAccessErrors.LOG)!", a2_45},
    {{20, 0, 2, 0, 46}, "Allan measurement terminated!", a2_46},
    {{20, 0, 2, 0, 47}, "Allan measurement terminated: %s!", a2_47},
    {{20, 0, 2, 0, 48}, "Azim. Scan", a2_48},
    {{20, 0, 2, 0, 49}, "Elev. Scan", a2_49},
    {{20, 0, 2, 0, 50}, "BT Contours", a2_50},
    {{20, 0, 2, 0, 51}, "%s of %s records carry no load temperature (no housekeeping): the deviations are taken about each channel's mean, not of TB - load!", a2_51},
    {{20, 0, 2, 0, 52}, "Cloud Base Height *.CBH file|could not be written!|File Storage", a2_52},
    {{20, 0, 2, 0, 53}, "Composite *.CMP.TPC file|could not be written!|File Storage", a2_53},
    {{20, 0, 2, 0, 54}, "Too many maps in this file!|Further maps ignored...|File Too Long", a2_54},
    {{20, 0, 2, 0, 55}, "Obstacle Pattern File could not be stored to disk!| |File Storage", a2_55},
    {{20, 0, 2, 0, 56}, "The selected file has %d %s;|this window shows at most %d.|File Too Large", a2_56},
    {{20, 0, 2, 0, 57}, "The selected file has an altitude level outside -500 m to 100 km!|File loading aborted.|File Inconsistence", a2_57},
    {{20, 0, 2, 0, 58}, "%s exists already.|Replace it with the new file?|File Exists", a2_58},
    {{20, 0, 2, 0, 59}, "The file could not be filtered!| |Data Filter", a2_59},
    {{20, 0, 3, 0, 1}, "No MASTER instrument detected!", a3_1},
    {{20, 0, 3, 0, 2}, "No SLAVE instrument detected!", a3_2},
    {{20, 0, 3, 0, 3}, "Terminate Action", a3_3},
    {{20, 0, 3, 0, 4}, "1 Seconds", a3_4},
    {{20, 0, 3, 0, 5}, "Skip Cable Check", a3_5},
    {{20, 0, 3, 0, 6}, "Ethernet", a3_6},
    {{20, 0, 3, 0, 7}, "Radiom.  IP:", a3_7},
    {{20, 0, 3, 0, 8}, "R.  Gateway:", a3_8},
    {{20, 0, 3, 0, 9}, "Host  IP:", a3_9},
    {{20, 0, 3, 0, 10}, "New", a3_10},
    {{20, 0, 3, 0, 11}, "Send", a3_11},
    {{20, 0, 3, 0, 12}, "Ethernet Passwords", a3_12},
    {{20, 0, 3, 0, 13}, "Test LAN Connections", a3_13},
    {{20, 0, 3, 0, 14}, "Pos. Z:", a3_14},
    {{20, 0, 3, 0, 15}, "Pos. N:", a3_15},
    {{20, 0, 3, 0, 16}, "Vel. Z:", a3_16},
    {{20, 0, 3, 0, 17}, "Vel. N:", a3_17},
    {{20, 0, 3, 0, 18}, "-90 DEG: LN Target", a3_18},
    {{20, 0, 3, 0, 19}, "DISABLED", a3_19},
    {{20, 0, 3, 0, 20}, "Level", a3_20},
    {{20, 0, 3, 0, 21}, "No File", a3_21},
    {{20, 0, 3, 0, 22}, "&Elev. Test File", a3_22},
    {{20, 0, 3, 0, 23}, "Amb. Target 1:", a3_23},
    {{20, 0, 3, 0, 24}, "Amb. Target 2:", a3_24},
    {{20, 0, 3, 0, 25}, "Voltage", a3_25},
    {{20, 0, 3, 0, 26}, "Result", a3_26},
    {{20, 0, 3, 0, 27}, "Use", a3_27},
    {{20, 0, 3, 0, 28}, "Offset A:", a3_28},
    {{20, 0, 3, 0, 29}, "Gain G:", a3_29},
    {{20, 0, 3, 0, 30}, "Reference 1", a3_30},
    {{20, 0, 3, 0, 31}, "Reference 2", a3_31},
    {{20, 0, 3, 0, 32}, "Equ.: T=(A+V)*G (thermal sensors), P=(A+V)*G, H=(V-A) / G, IR1=A+V*G, IR2=A+V*G, V=Voltage", a3_32},
    {{20, 0, 3, 0, 33}, "&Send Customer Code to Radiometer", a3_33},
    {{20, 0, 3, 0, 34}, " NOT INSTALLED", a3_34},
    {{20, 0, 3, 0, 35}, " INSTALLED", a3_35},
    {{20, 0, 3, 0, 36}, " READ BY SHUTTER CONTROLLER", a3_36},
    {{20, 0, 3, 0, 37}, " DIRECT READING (ANALOG)", a3_37},
    {{20, 0, 3, 0, 38}, " DIRECT READING (DIGITAL)", a3_38},
    {{20, 0, 3, 0, 39}, " WEATHER SENSOR", a3_39},
    {{20, 0, 3, 0, 40}, " CAPACITIVE SENSOR", a3_40},
    {{20, 0, 3, 0, 41}, " INTEGRATED SENSOR", a3_41},
    {{20, 0, 3, 0, 42}, " OFF", a3_42},
    {{20, 0, 3, 0, 43}, " ON", a3_43},
    {{20, 0, 3, 0, 44}, " ONE SENSOR", a3_44},
    {{20, 0, 3, 0, 45}, " TWO SENSORS", a3_45},
    {{20, 0, 3, 0, 46}, " INSTALLED (Version 1.0)", a3_46},
    {{20, 0, 3, 0, 47}, " INSTALLED (Version 2.0)", a3_47},
    {{20, 0, 3, 0, 48}, " Old Version (12 V)", a3_48},
    {{20, 0, 3, 0, 49}, " New Version (NL-222MP)", a3_49},
    {{20, 0, 3, 0, 50}, " New Version (NL-422MP)", a3_50},
    {{20, 0, 3, 0, 51}, " NO", a3_51},
    {{20, 0, 3, 0, 52}, " YES", a3_52},
    {{20, 0, 3, 0, 53}, " AQUISITION BOARD", a3_53},
    {{20, 0, 3, 0, 54}, " CHANNEL READOUT ", a3_54},
    {{20, 0, 3, 0, 55}, " AUTO DETECT", a3_55},
    {{20, 0, 3, 0, 56}, " ENFORCE 6 WIRE", a3_56},
    {{20, 0, 3, 0, 57}, " ENFORCE 2 WIRE", a3_57},
    {{20, 0, 3, 0, 58}, " 0.6 Degree", a3_58},
    {{20, 0, 3, 0, 59}, " 0.15 Degree", a3_59},
    {{20, 0, 3, 0, 60}, "VERIFY LCA:", a3_60},
    {{20, 0, 3, 0, 61}, "Azimuth (Slave)", a3_61},
    {{20, 0, 3, 0, 62}, "Get GPS Position", a3_62},
    {{20, 0, 3, 0, 63}, "Activate", a3_63},
    {{20, 0, 3, 0, 64}, "Ethernet Administrator Password (AMPW)", a3_64},
    {{20, 0, 3, 0, 65}, "Admin.-Password:", a3_65},
    {{20, 0, 3, 0, 66}, "Ethernet User Access Password (UAPW)", a3_66},
    {{20, 0, 3, 0, 67}, "Password:", a3_67},
    {{20, 0, 3, 0, 68}, "Lock In", a3_68},
    {{20, 0, 3, 0, 69}, "New Password:", a3_69},
    {{20, 0, 3, 0, 70}, "Confirm Password:", a3_70},
    {{20, 0, 3, 0, 71}, "Enable Password Check", a3_71},
    {{20, 0, 3, 0, 72}, "Change Password", a3_72},
    {{20, 0, 3, 0, 73}, "Clear User Password on this Host PC", a3_73},
    {{20, 0, 3, 0, 74}, "Lock Out Current Client", a3_74},
    {{20, 0, 3, 0, 75}, "Secondary host PCs: refused, no user password set", a3_75},
    {{20, 0, 3, 0, 76}, "Seconds", a3_76},
    {{20, 0, 3, 0, 77}, "Secondary host PCs: served with the user password", a3_77},
    {{20, 0, 3, 0, 78}, "Old", a3_78},
    {{20, 0, 3, 0, 79}, "Azimuth Adjustment (MASTER Radiometer)", a3_79},
    {{20, 0, 3, 0, 80}, "Azimuth Adjustment (SLAVE Radiometer)", a3_80},
    {{20, 0, 3, 0, 81}, " and ", a3_81},
    {{20, 0, 3, 0, 82}, "No answer on %s! Reconnecting in ", a3_82},
    {{20, 0, 3, 0, 83}, "%s are gone! Reopening the ports in ", a3_83},
    {{20, 0, 3, 0, 84}, "%s is gone! Reopening the port in ", a3_84},
    {{20, 0, 3, 0, 85}, "Port open again. Connecting the radiometer...", a3_85},
    {{20, 0, 3, 0, 86}, "(Break detected on %s)", a3_86},
    {{20, 0, 3, 0, 87}, "The access password file (ACCESS.CFG) is damaged or unreadable!|Protected operations stay locked until it is restored...|Password File", a3_87},
    {{20, 0, 3, 0, 88}, "The entered Administrator password is not correct!|Process aborted...|Invalid Password", a3_88},
    {{20, 0, 3, 0, 89}, "Each part of an address must be a number from 0 to 255!|The address was left as it was.|Invalid Address", a3_89},
    {{20, 0, 3, 0, 90}, "The port must be a number from 1 to 65535!|The port was left as it was.|Invalid Port", a3_90},
    {{20, 0, 3, 0, 91}, "The new address, gateway or port of the radiometer PC is not valid!|Nothing was sent...|Invalid Address", a3_91},
    {{20, 0, 3, 0, 92}, "The password length should be at least 6 characters!|Please add more characters...|Password Format", a3_92},
    {{20, 0, 3, 0, 93}, "The new password and the confirmation password|are not identical!|Password Mismatch", a3_93},
    {{20, 0, 3, 0, 94}, "New password and activation status have been sent to Radiometer PC!| |Password Change", a3_94},
    {{20, 0, 3, 0, 95}, "Do you really want to change the|Administrator password?|Password", a3_95},
    {{20, 0, 3, 0, 96}, "New Administrator password sent to Radiometer PC!| |Password Change", a3_96},
    {{20, 0, 3, 0, 97}, "Do you really want to reset the User access|on this Host PC?|User Access", a3_97},
    {{20, 0, 3, 0, 98}, "The User access on this Host PC|has been resetted!|Password Mismatch", a3_98},
    {{20, 0, 3, 0, 99}, "Do you really want to lock out the current client?| |Lock Out", a3_99},
    {{20, 0, 3, 0, 100}, "This Host now occupies the current client IP|on the connected radiometer(s)!|Host is Valid Client", a3_100},
    {{20, 0, 3, 0, 101}, "Your Administrator password is correct!", a3_101},
    {{20, 0, 3, 0, 102}, "Your Administrator password is not correct!", a3_102},
    {{20, 0, 3, 0, 103}, "Your password is correct", a3_103},
    {{20, 0, 3, 0, 104}, "Your user password is not correct!", a3_104},
    {{20, 0, 3, 0, 105}, "The calibration history file|could not be written!|File Storage", a3_105},
    {{20, 0, 3, 0, 106}, "The absolute calibration file|could not be written!|File Storage", a3_106},
    {{20, 0, 3, 0, 107}, "The calibration history file|could not be truncated!|File Storage", a3_107},
    {{20, 0, 3, 0, 108}, "The filter adjustment file|could not be written!|File Storage", a3_108},
    {{20, 0, 3, 0, 109}, "The calibration log '%s'|could not be opened.|File Access", a3_109},
    {{20, 0, 3, 0, 110}, "The calibration log '%s' is damaged:|%s (byte %zu).|Log Not Loaded", a3_110},
    {{20, 0, 3, 0, 111}, "The GPS clock on the radiometer is not installed|or not working. Operation aborted...|No GPS", a3_111},
    {{20, 0, 3, 0, 112}, "The customer code has more than 99 characters!|Operation aborted...|Customer Code", a3_112},
    {{20, 0, 3, 0, 113}, "No signal peak found in the scan.|No misalignment determined...|No Peak", a3_113},
    {{20, 0, 3, 0, 114}, "The radiometer sent no scan sample in time.|Scan aborted, no misalignment determined...|Scan Time-out", a3_114},
    {{20, 0, 3, 0, 115}, "The positioner did not reach its scan position in time.|Scan aborted, no misalignment determined...|Scan Time-out", a3_115},
    {{20, 0, 3, 0, 116}, "The radiometer sent no valid channel values.|Scan aborted, no misalignment determined...|Scan Failed", a3_116},
    {{20, 0, 3, 0, 117}, "The selected receiver channel is not|a channel of this radiometer. Operation aborted...|No Channel", a3_117},
    {{20, 0, 3, 0, 118}, "The location name is longer than 49 characters.|Please enter a shorter name...|Location Archive", a3_118},
    {{20, 0, 3, 0, 119}, "The new location entry could not be written to the archive.| |Location Archive", a3_119},
    {{20, 0, 4, 0, 1}, "select files for concatenation", a4_1},
    {{20, 0, 4, 0, 2}, "select directory for file concatenation", a4_2},
    {{20, 0, 4, 0, 3}, "automatically perform file concatenation of all types in specified directory", a4_3},
    {{20, 0, 4, 0, 4}, "delete original files after automatic concatenation", a4_4},
    {{20, 0, 4, 0, 5}, "start to concatenate marked files", a4_5},
    {{20, 0, 4, 0, 6}, "M.Swiss Format", a4_6},
    {{20, 0, 4, 0, 7}, "lowest directory level: month", a4_7},
    {{20, 0, 4, 0, 8}, "lowest directory level: day", a4_8},
    {{20, 0, 4, 0, 9}, "enables / disables automatic file concatenation", a4_9},
    {{20, 0, 4, 0, 10}, "delete original files after concatenation", a4_10},
    {{20, 0, 4, 0, 11}, "start archiving process now", a4_11},
    {{20, 0, 4, 0, 12}, "select quicklook directory", a4_12},
    {{20, 0, 4, 0, 13}, "enables / disables quicklook file creation", a4_13},
    {{20, 0, 4, 0, 14}, "period of quicklook file creation", a4_14},
    {{20, 0, 4, 0, 15}, "new file for each quicklook file", a4_15},
    {{20, 0, 4, 0, 16}, "overwrite quicklook files", a4_16},
    {{20, 0, 4, 0, 17}, "quicklook file format: bitmap (BMP)", a4_17},
    {{20, 0, 4, 0, 18}, "quicklook file format is JPEG (JPG)", a4_18},
    {{20, 0, 4, 0, 19}, "enables / disables automatic file storage", a4_19},
    {{20, 0, 4, 0, 20}, "enables / disables additional ASCII file creation", a4_20},
    {{20, 0, 4, 0, 21}, "enables / disables additional netCDF file creation", a4_21},
    {{20, 0, 4, 0, 22}, "enables / disables additional BUFR file creation", a4_22},
    {{20, 0, 4, 0, 23}, "when enabled, no binary files are created (only other selected formats)", a4_23},
    {{20, 0, 4, 0, 24}, "select data directory", a4_24},
    {{20, 0, 4, 0, 25}, "enables / disables file archiving ", a4_25},
    {{20, 0, 4, 0, 26}, "Brightness Temp.", a4_26},
    {{20, 0, 4, 0, 27}, "Optical Thickness", a4_27},
    {{20, 0, 4, 0, 28}, "Elevation Angle:", a4_28},
    {{20, 0, 4, 0, 29}, "    Linear Regression", a4_29},
    {{20, 0, 4, 0, 30}, "  Quadratic Regression", a4_30},
    {{20, 0, 4, 0, 31}, "     Neural Network", a4_31},
    {{20, 0, 4, 0, 32}, "       Liquid Water Path (LWP)      ", a4_32},
    {{20, 0, 4, 0, 33}, "   Integrated Water Vapour (IWV)", a4_33},
    {{20, 0, 4, 0, 34}, "        Zenith Wet / Dry Delay", a4_34},
    {{20, 0, 4, 0, 35}, "   Temperature Profile (Full Trop.)", a4_35},
    {{20, 0, 4, 0, 36}, "Temperature Profile (Bound. Layer)", a4_36},
    {{20, 0, 4, 0, 37}, "             Humidity Profile", a4_37},
    {{20, 0, 4, 0, 38}, "    Mean Atmospheric BT (Tmr)", a4_38},
    {{20, 0, 4, 0, 39}, "This PC (Host)", a4_39},
    {{20, 0, 4, 0, 40}, "Number of  files:", a4_40},
    {{20, 0, 4, 0, 41}, "Copy Directory (Incl. Subs)", a4_41},
    {{20, 0, 4, 0, 42}, "Copy Directory", a4_42},
    {{20, 0, 4, 0, 43}, "Copy Selected Files", a4_43},
    {{20, 0, 4, 0, 44}, "Number of copied files:", a4_44},
    {{20, 0, 4, 0, 45}, "Bytes:", a4_45},
    {{20, 0, 4, 0, 46}, "Radiometer PC (Embedded)", a4_46},
    {{20, 0, 4, 0, 47}, "All Files (*.*)", a4_47},
    {{20, 0, 4, 0, 48}, "C++ Source Code Files (*.CPP)", a4_48},
    {{20, 0, 4, 0, 49}, "(Multiple of 0.6 DEG)", a4_49},
    {{20, 0, 4, 0, 50}, "(DD|MM|YY)", a4_50},
    {{20, 0, 4, 0, 51}, "(HH|MM|SS)", a4_51},
    {{20, 0, 4, 0, 52}, "Drop MDFs here which you want to delete from list", a4_52},
    {{20, 0, 4, 0, 53}, "Enable Automatic Processing", a4_53},
    {{20, 0, 4, 0, 54}, "Auto MDF / MBF Directory", a4_54},
    {{20, 0, 4, 0, 55}, "Rename", a4_55},
    {{20, 0, 4, 0, 56}, " Continuous", a4_56},
    {{20, 0, 4, 0, 57}, "Radiometer PC", a4_57},
    {{20, 0, 4, 0, 58}, "<< &Copy to Host", a4_58},
    {{20, 0, 4, 0, 59}, "Copy to &Radiometer >>", a4_59},
    {{20, 0, 4, 0, 60}, "Re&fresh List", a4_60},
    {{20, 0, 4, 0, 61}, "Cancel (Ctrl+C)", a4_61},
    {{20, 0, 4, 0, 62}, "Delete Selected Host Files", a4_62},
    {{20, 0, 4, 0, 63}, "Rename Host File", a4_63},
    {{20, 0, 4, 0, 64}, "Create Sub-Directory", a4_64},
    {{20, 0, 4, 0, 65}, "Delete Directory", a4_65},
    {{20, 0, 4, 0, 66}, "Rename Directory", a4_66},
    {{20, 0, 4, 0, 67}, "Delete Selected Radiometer PC Files", a4_67},
    {{20, 0, 4, 0, 68}, "Rename Radiometer PC File", a4_68},
    {{20, 0, 4, 0, 69}, "Allan Data File (*.ALN)", a4_69},
    {{20, 0, 4, 0, 70}, "Allan Files (*.ALN)", a4_70},
    {{20, 0, 4, 0, 71}, "Atmosph. Attenuation File  (*.ATN)", a4_71},
    {{20, 0, 4, 0, 72}, "Spectral Attenuation (*.ATS)", a4_72},
    {{20, 0, 4, 0, 73}, "Boundary Layer BT Chart (*.BLB)", a4_73},
    {{20, 0, 4, 0, 74}, "Brightness Temp. Chart (*.BRT)", a4_74},
    {{20, 0, 4, 0, 75}, "Spectrum Data (*.SPC)", a4_75},
    {{20, 0, 4, 0, 76}, "Calibration History File (*.HIS)", a4_76},
    {{20, 0, 4, 0, 77}, "Cloud Base Height (*.CBH)", a4_77},
    {{20, 0, 4, 0, 78}, "Filter Frequency Shift Files (*.ADJ)", a4_78},
    {{20, 0, 4, 0, 79}, "Housekeeping Data File   (*.HKD)", a4_79},
    {{20, 0, 4, 0, 80}, "IWV Chart (*.IWV)", a4_80},
    {{20, 0, 4, 0, 81}, "LWP Chart (*.LWP)", a4_81},
    {{20, 0, 4, 0, 82}, "Liquid Water Profile          (*.LPR)", a4_82},
    {{20, 0, 4, 0, 83}, "Meas. Def. Batch File (*.MBF)", a4_83},
    {{20, 0, 4, 0, 84}, "Meas. Def. Files (*.MDF)", a4_84},
    {{20, 0, 4, 0, 85}, "Measurement Batch Files (*.MBF)", a4_85},
    {{20, 0, 4, 0, 86}, "Meas. Definition Files       (*.MDF)", a4_86},
    {{20, 0, 4, 0, 87}, "Meteor. Sensor Data (*.MET)", a4_87},
    {{20, 0, 4, 0, 88}, "Obstacle File                     (*.OBS)", a4_88},
    {{20, 0, 4, 0, 89}, "Obstacle Pattern File        (*.OBS)", a4_89},
    {{20, 0, 4, 0, 90}, "Oxygen Line Chart (*.OLC)", a4_90},
    {{20, 0, 4, 0, 91}, "Radiosonde Files (*.RS)", a4_91},
    {{20, 0, 4, 0, 92}, "Text Files (*.TXT)", a4_92},
    {{20, 0, 4, 0, 93}, "Retrieval File (*.RET)", a4_93},
    {{20, 0, 4, 0, 94}, "Retrieval Files (*.RET)", a4_94},
    {{20, 0, 4, 0, 95}, "Standard Text Files (*.TXT)", a4_95},
    {{20, 0, 4, 0, 96}, "Stability Index Data File     (*.STA)", a4_96},
    {{20, 0, 4, 0, 97}, "Temp. Profile Chart (*.HPC)", a4_97},
    {{20, 0, 4, 0, 98}, "Radiosonde Text Files (*.TXT)", a4_98},
    {{20, 0, 4, 0, 99}, "Temp. Profile Chart (*.TPC)", a4_99},
    {{20, 0, 4, 0, 100}, "Temp. Profile Chart BL (*.TPB)", a4_100},
    {{20, 0, 4, 0, 101}, "Radiosonde Data File (*.TXT)", a4_101},
    {{20, 0, 4, 0, 102}, "Water Vapour Line Chart (*.WVL)", a4_102},
    {{20, 0, 4, 0, 103}, "nfrared Radiometer Data (*.IRT)", a4_103},
    {{20, 0, 4, 0, 104}, "Channel TBs (\"TB_CHX\")", a4_104},
    {{20, 0, 4, 0, 105}, "TBs Rain Flag (\"TB_RF\")", a4_105},
    {{20, 0, 4, 0, 106}, "TB1 Window (\"TB1Window\")", a4_106},
    {{20, 0, 4, 0, 107}, "TB2 Window (\"TB2Window\")", a4_107},
    {{20, 0, 4, 0, 108}, "TB3 Window (\"TB3Window\")", a4_108},
    {{20, 0, 4, 0, 109}, "BL Scan (\"BL_Scan\")", a4_109},
    {{20, 0, 4, 0, 110}, "IR Temp. (\"IRT\")", a4_110},
    {{20, 0, 4, 0, 111}, "IR Rain Flag. (\"IRT_RF\")", a4_111},
    {{20, 0, 4, 0, 112}, "IWV 24 Hour (\"IWV24\")", a4_112},
    {{20, 0, 4, 0, 113}, "LWP 24 Hour (\"LWP24\")", a4_113},
    {{20, 0, 4, 0, 114}, "Pressure 24 Hour (\"Press24\")", a4_114},
    {{20, 0, 4, 0, 115}, "Temp. 24 Hour (\"Temp24\")", a4_115},
    {{20, 0, 4, 0, 116}, "Hum. 24 Hour (\"Hum24\")", a4_116},
    {{20, 0, 4, 0, 117}, "IWV 24 Hour RF (\"IWV24_RF\")", a4_117},
    {{20, 0, 4, 0, 118}, "LWP 24 Hour RF (\"LWP24_RF\")", a4_118},
    {{20, 0, 4, 0, 119}, "H-Profiles (\"H24Prof\")", a4_119},
    {{20, 0, 4, 0, 120}, "T-Profiles (\"T24Prof\")", a4_120},
    {{20, 0, 4, 0, 121}, "LW-Profiles (\"LW24Prof\")", a4_121},
    {{20, 0, 4, 0, 122}, "H-Prof Legend (\"H24_Leg\")", a4_122},
    {{20, 0, 4, 0, 123}, "T-Prof Legend (\"T24_Leg\")", a4_123},
    {{20, 0, 4, 0, 124}, "LW-Prof Legend (\"LW24_Leg\")", a4_124},
    {{20, 0, 4, 0, 125}, "IWV T.-Series (\"IWV_TS\")", a4_125},
    {{20, 0, 4, 0, 126}, "LWP T.-Series (\"LWP_TS\")", a4_126},
    {{20, 0, 4, 0, 127}, "CBH T.-Series (\"CBH_TS\")", a4_127},
    {{20, 0, 4, 0, 128}, "IWV T.-Series RF (\"IWV_TSRF\")", a4_128},
    {{20, 0, 4, 0, 129}, "LWP T.-Series RF (\"LWP_TSRF\")", a4_129},
    {{20, 0, 4, 0, 130}, "CBH T.-Series RF (\"CBH_TSRF\")", a4_130},
    {{20, 0, 4, 0, 131}, "Press. T.Series (\"Press_TS\")", a4_131},
    {{20, 0, 4, 0, 132}, "Temp. T.Series (\"Temp_TS\")", a4_132},
    {{20, 0, 4, 0, 133}, "Hum. T.Series (\"Hum_TS\")", a4_133},
    {{20, 0, 4, 0, 134}, "BL-Temp. Prof. (\"BLTProf\")", a4_134},
    {{20, 0, 4, 0, 135}, "Trop.Temp. Prof. (\"TPCProf\")", a4_135},
    {{20, 0, 4, 0, 136}, "T.-Comp.Prof. (\"CompProf\")", a4_136},
    {{20, 0, 4, 0, 137}, "Abs. Hum. Prof. (\"AHProf\")", a4_137},
    {{20, 0, 4, 0, 138}, "Rel. Hum. Prof. (\"RHProf\")", a4_138},
    {{20, 0, 4, 0, 139}, "LW-Prof. (\"LWProf\")", a4_139},
    {{20, 0, 4, 0, 140}, "TD-Diagram (\"TDDiag\")", a4_140},
    {{20, 0, 4, 0, 141}, "TD-Diagram X-Axis (\"TDDiagX\")", a4_141},
    {{20, 0, 4, 0, 142}, "TD-Diagram Y-Axis (\"TDDiagY\")", a4_142},
    {{20, 0, 4, 0, 143}, "Stability Diag. (\"StabDiag\")", a4_143},
    {{20, 0, 4, 0, 144}, "Stab. Diag RF. (\"StabDiagRF\")", a4_144},
    {{20, 0, 4, 0, 145}, "Stab.Diag. CAPE Axis (\"StabCAPE\")", a4_145},
    {{20, 0, 4, 0, 146}, "IWV Volume Scan (\"IWV2D\")", a4_146},
    {{20, 0, 4, 0, 147}, "LWP Volume Scan (\"LWP2D\")", a4_147},
    {{20, 0, 4, 0, 148}, "IRT Volume Scan (\"IRT2D\")", a4_148},
    {{20, 0, 4, 0, 149}, "IWV Hofmoeller (\"IWVHovm\")", a4_149},
    {{20, 0, 4, 0, 150}, "LWP Hofmoeller (\"LWPHovm\")", a4_150},
    {{20, 0, 4, 0, 151}, "IRT Hofmoeller (\"IRTHovm\")", a4_151},
    {{20, 0, 4, 0, 152}, "Channel Atn. (\"ATN_CHX\")", a4_152},
    {{20, 0, 4, 0, 153}, "ATNs RF (\"ATN_RF\")", a4_153},
    {{20, 0, 4, 0, 154}, "Temperatures (\"HKTemp\")", a4_154},
    {{20, 0, 4, 0, 155}, "Digital Flags (\"HKDigFlags\")", a4_155},
    {{20, 0, 4, 0, 156}, "Rec. Stability (\"RecStab\")", a4_156},
    {{20, 0, 4, 0, 157}, "Quality Flags (\"HKQualFlags\")", a4_157},
    {{20, 0, 4, 0, 158}, "Main Form (\"MainForm\")", a4_158},
    {{20, 0, 4, 0, 159}, "IWV 3D Scan (\"IWV3D\")", a4_159},
    {{20, 0, 4, 0, 160}, "LWP 3D Scan (\"LWP3D\")", a4_160},
    {{20, 0, 4, 0, 161}, "IWV 3D Legend (\"IWV2D_Leg\")", a4_161},
    {{20, 0, 4, 0, 162}, "LWP 3D Leg. (\"LWP2D_Leg\")", a4_162},
    {{20, 0, 4, 0, 163}, "Add Dir", a4_163},
    {{20, 0, 4, 0, 164}, "Brightness Temp. (*.BRT)", a4_164},
    {{20, 0, 4, 0, 165}, "Boundary Layer Scan BTs (*.BLB)", a4_165},
    {{20, 0, 4, 0, 166}, "Single Ch. Brightness Temp. (*.BRT)", a4_166},
    {{20, 0, 4, 0, 167}, "Meteor. Sensor File  (*.MET)", a4_167},
    {{20, 0, 4, 0, 168}, "Infrared Radiometer File  (*.IRT)", a4_168},
    {{20, 0, 4, 0, 169}, "Brightness Temp. Data (*.BRT)", a4_169},
    {{20, 0, 4, 0, 170}, "Temp. Prof. Chart (*.TPC)", a4_170},
    {{20, 0, 4, 0, 171}, "Temp. Prof. BL (*.TPB)", a4_171},
    {{20, 0, 4, 0, 172}, "Humidity Prof. Chart (*HPC)", a4_172},
    {{20, 0, 4, 0, 173}, "Attenuation File (*.ATN)", a4_173},
    {{20, 0, 4, 0, 174}, "Attenuation Spectrum (*.ATS)", a4_174},
    {{20, 0, 4, 0, 175}, "Infrared Rad. Data (*.IRT)", a4_175},
    {{20, 0, 4, 0, 176}, "Cloud Base Height (*CBH)", a4_176},
    {{20, 0, 4, 0, 177}, "BL Brightness Temp. Data (*.BLB)", a4_177},
    {{20, 0, 4, 0, 178}, "Wet/Dry Delay Files (*.DLY)", a4_178},
    {{20, 0, 4, 0, 179}, "Liquid Water Profile Files  (*.LPR)", a4_179},
    {{20, 0, 4, 0, 180}, "Stability Index Files (*.STA)", a4_180},
    {{20, 0, 4, 0, 181}, "Calibration History Files (*.HIS)", a4_181},
    {{20, 0, 4, 0, 182}, "Skydip Averaging File (*.AVG)", a4_182},
    {{20, 0, 4, 0, 183}, "Housekeeping Data (*.HKD)", a4_183},
    {{20, 0, 4, 0, 184}, "Satellite Tracking Files (*.TRK)", a4_184},
    {{20, 0, 4, 0, 185}, "Brightness Temp. Files      (*.BRT)", a4_185},
    {{20, 0, 4, 0, 186}, "Water Vapour Line (*.WVL)", a4_186},
    {{20, 0, 4, 0, 187}, "Oxygen Line (*.OLC)", a4_187},
    {{20, 0, 4, 0, 188}, "Infrared Temperature       (*.IRT)", a4_188},
    {{20, 0, 4, 0, 189}, "Housekeeping Data          (*.HKD)", a4_189},
    {{20, 0, 4, 0, 190}, "Meteorol. Sensors (*.MET)", a4_190},
    {{20, 0, 4, 0, 191}, "Full Spectrum (*.SPC)", a4_191},
    {{20, 0, 4, 0, 192}, "Atmospheric Attenuation  (*.ATN)", a4_192},
    {{20, 0, 4, 0, 193}, "Spectral Attenuation       (*.ATS)", a4_193},
    {{20, 0, 4, 0, 194}, "Liquid Water Path           (*.LWP)", a4_194},
    {{20, 0, 4, 0, 195}, "Integr. Water Vapour     (*.IWV)", a4_195},
    {{20, 0, 4, 0, 196}, "Cloud Base Height            (*.CBH)", a4_196},
    {{20, 0, 4, 0, 197}, "Humidity Profile Chart      (*.HPC)", a4_197},
    {{20, 0, 4, 0, 198}, "Temperature Profile Chart (*.TPC)", a4_198},
    {{20, 0, 4, 0, 199}, "Comp. Temp. Profile  (*.CMP.TPC)", a4_199},
    {{20, 0, 4, 0, 200}, "Temp. Prof. Boundary L.  (*.TPB)", a4_200},
    {{20, 0, 4, 0, 201}, "Level 0 Data File                (*.LV0)", a4_201},
    {{20, 0, 4, 0, 202}, "Liquid Water Profile Files   (*.LPR)", a4_202},
    {{20, 0, 4, 0, 203}, "Stability Indices                (*.STA)", a4_203},
    {{20, 0, 4, 0, 204}, "Satellite Tracking Files      (*.TRK)", a4_204},
    {{20, 0, 4, 0, 205}, "RAOB Data Files            (*.RAOB)", a4_205},
    {{20, 0, 4, 0, 206}, "MDFs (*.MDF)", a4_206},
    {{20, 0, 4, 0, 207}, "Water Vap. Line Chart (*.WVL)", a4_207},
    {{20, 0, 4, 0, 208}, "CPP Source Code (*.CPP)", a4_208},
    {{20, 0, 4, 0, 209}, "CPP Header Files (*.H)", a4_209},
    {{20, 0, 4, 0, 210}, "Bitmap Files (*.BMP)", a4_210},
    {{20, 0, 4, 0, 211}, "Project Files (*.BPR)", a4_211},
    {{20, 0, 4, 0, 212}, "Form Description Files (*.DFM)", a4_212},
    {{20, 0, 4, 0, 213}, "Icon Files (*.ICO)", a4_213},
    {{20, 0, 4, 0, 214}, "Drop files here which you want to delete from dir.", a4_214},
    {{20, 0, 4, 0, 215}, "minutes", a4_215},
    {{20, 0, 4, 0, 216}, "minute", a4_216},
    {{20, 0, 4, 0, 217}, "samples", a4_217},
    {{20, 0, 4, 0, 218}, "sample", a4_218},
    {{20, 0, 4, 0, 219}, "The exports carry the position the GPS reports:", a4_219},
    {{20, 0, 4, 0, 220}, "The exports carry the longitude and latitude above.", a4_220},
    {{20, 0, 4, 0, 221}, "No sample of the level 1 file gave a level 2 value. No level 2 data file stored!", a4_221},
    {{20, 0, 4, 0, 222}, "Level 2 data file stored; %d of %d records rejected as %s quality (last good value repeated)!", a4_222},
    {{20, 0, 4, 0, 223}, "medium / low", a4_223},
    {{20, 0, 4, 0, 224}, "low", a4_224},
    {{20, 0, 4, 0, 225}, "%s: the file header is incomplete!", a4_225},
    {{20, 0, 4, 0, 226}, "%s declares %d channels; at most %d can be transformed!", a4_226},
    {{20, 0, 4, 0, 227}, "%s declares %d scan angles; at most %d can be transformed!", a4_227},
    {{20, 0, 4, 0, 228}, "%s holds no samples!", a4_228},
    {{20, 0, 4, 0, 229}, "%s is not a level 1 brightness temperature file!", a4_229},
    {{20, 0, 4, 0, 230}, "No relative humidity added: the temperature profile file holds no profiles!", a4_230},
    {{20, 0, 4, 0, 231}, "No retrieval loaded for this product. Operation aborted!", a4_231},
    {{20, 0, 4, 0, 232}, "%s: source data file not found. Operation aborted!", a4_232},
    {{20, 0, 4, 0, 233}, "%s: a boundary layer scan gives no such product!", a4_233},
    {{20, 0, 4, 0, 234}, "%s is not a boundary layer scan file!", a4_234},
    {{20, 0, 4, 0, 235}, "Transformation interrupted: no level 2 data file stored.", a4_235},
    {{20, 0, 4, 0, 236}, "%s could not be stored!", a4_236},
    {{20, 0, 4, 0, 237}, "%s.LPR not stored: no cloud base sample has its partners within 3 s!", a4_237},
    {{20, 0, 4, 0, 238}, "%s.LPR could not be stored!", a4_238},
    {{20, 0, 4, 0, 239}, "Composite profile not made: the TPC or TPB file cannot be read!", a4_239},
    {{20, 0, 4, 0, 240}, "Composite profile file could not be stored!", a4_240},
    {{20, 0, 4, 0, 241}, "Level 2 files exist already under every name tried: nothing transformed", a4_241},
    {{20, 0, 4, 0, 242}, "Level 2 files that exist already are kept: the new ones are written beside them, their names beginning with \"L2\"", a4_242},
    {{20, 0, 4, 0, 243}, "%s exists already.|Replace with the new level 2 data?|Level 2 File Exists", a4_243},
    {{20, 0, 4, 0, 244}, "%s and %d more exist already.|Replace with the new level 2 data?|Level 2 File Exists", a4_244},
    {{20, 0, 4, 0, 245}, "Existing level 2 data kept. Operation aborted!", a4_245},
    {{20, 0, 4, 0, 246}, "The concatenated file must not be one of the marked files!|Please choose another name.|File Name Conflict", a4_246},
    {{20, 0, 4, 0, 247}, "None of the marked files is a complete data file.", a4_247},
    {{20, 0, 4, 0, 248}, "Could not write the concatenated file.", a4_248},
    {{20, 0, 5, 0, 1}, "Data Post Processing", a5_1},
    {{20, 0, 5, 0, 2}, "Adjusting Azimuth Positioner Direction", a5_2},
    {{20, 0, 6, 0, 1}, "A measurement is running: the replay cannot start.", a6_1},
    {{20, 0, 6, 0, 2}, "Choose at least one product to replay.", a6_2},
    {{20, 0, 6, 0, 3}, "The source directory does not exist.", a6_3},
    {{20, 0, 6, 0, 4}, "The target directory does not exist.", a6_4},
    {{20, 0, 6, 0, 5}, "Source and target directory must lie apart.", a6_5},
    {{20, 0, 6, 0, 6}, "The source must lie apart from the data directory.", a6_6},
    {{20, 0, 7, 0, 1}, "Not connected to Radiometer PC!|Cannot update the Radiometer PC's directory / file list.|No Connection", a7_1},
    {{20, 0, 7, 0, 2}, "This PC does not have access rights on Host PC!| |No Access", a7_2},
    {{20, 0, 7, 0, 3}, "Please select exactly one file to rename!| |Rename File", a7_3},
    {{20, 0, 7, 0, 4}, "Confirm to delete selected files?| |Confirmation", a7_4},
    {{20, 0, 7, 0, 5}, "Confirm to delete selected directory (including all sub-directories)?| |Confirmation", a7_5},
    {{20, 0, 7, 0, 6}, "Please select directory on Radiometer PC first!| |No Selection", a7_6},
    {{20, 0, 7, 0, 7}, "The password you entered is not correct!| |Password Mismatch", a7_7},
    {{20, 0, 7, 0, 8}, "The file list of the Radiometer PC names a path outside the selected directory!|Nothing has been copied.|File List Refused", a7_8},
    {{20, 0, 7, 0, 9}, "No files selected from Host directory!| |No Selection", a7_9},
    {{20, 0, 7, 0, 10}, "No files selected from Radiometer PC directory!| |No Selection", a7_10},
    {{20, 0, 7, 0, 11}, "No reply from radiometer PC!", a7_11},
    {{20, 0, 7, 0, 12}, "No file list from radiometer PC!", a7_12},
    {{20, 0, 7, 0, 13}, "All selected files have been successfully deleted|from Host directory!|Delete", a7_13},
    {{20, 0, 7, 0, 14}, "You are not authorized to delete files|from this directory!|Delete", a7_14},
    {{20, 0, 7, 0, 15}, "All selected files have been successfully deleted|from Radiometer PC directory!|Delete", a7_15},
    {{20, 0, 7, 0, 16}, "%d of %d files could not be deleted|from Radiometer PC directory!|Delete", a7_16},
    {{20, 0, 7, 0, 17}, "You are not authorized to rename the file!| |Rename", a7_17},
    {{20, 0, 7, 0, 18}, "Selected file successfully renamed|on Radiometer PC directory!|Rename", a7_18},
    {{20, 0, 7, 0, 19}, "Selected file could not be renamed|on Radiometer PC directory!|Rename", a7_19},
    {{20, 0, 7, 0, 20}, "No files copied!| |Finished", a7_20},
    {{20, 0, 7, 0, 21}, "File transfer interrupted by user!| |Termination", a7_21},
    {{20, 0, 7, 0, 22}, "%d of %d files could not be copied!|%s|Transfer Failed", a7_22},
    {{20, 0, 7, 0, 23}, "File transfer completed!| |Finished", a7_23},
    {{20, 0, 7, 0, 24}, "%s was there already: it went as %s.", a7_24},
    {{20, 0, 7, 0, 25}, "%d names were taken already: those files went under names of their own.", a7_25},
    {{20, 0, 7, 0, 26}, "Transfer", a7_26},
    {{20, 0, 7, 0, 27}, "A job of the transfer window is running.|Wait for its end or cancel it.|Transfer", a7_27},
    {{20, 0, 7, 0, 28}, "The purge was cancelled.| |Transfer", a7_28},
    {{20, 0, 7, 0, 29}, "The radiometer's directory could not be read.", a7_29},
    {{20, 0, 7, 0, 30}, "Nothing was changed.", a7_30},
    {{20, 0, 7, 0, 31}, "The radiometer's directory has changed since it was listed.", a7_31},
    {{20, 0, 7, 0, 32}, "List it again and choose the files anew.", a7_32},
    {{20, 0, 7, 0, 33}, "The radiometer did not give the size of %s.", a7_33},
    {{20, 0, 7, 0, 34}, "At most 2499 files can be copied at once.", a7_34},
    {{20, 0, 7, 0, 35}, "Nothing was copied.", a7_35},
    {{20, 0, 7, 0, 36}, "The radiometer lists a file name that is not a plain name: %s", a7_36},
    {{20, 0, 7, 0, 37}, "The radiometer did not answer the transfer request.", a7_37},
    {{20, 0, 7, 0, 38}, "The radiometer may still hold %s open: it could not be told to close it.", a7_38},
    {{20, 0, 7, 0, 39}, "The radiometer did not take the end of the transfer.", a7_39},
    {{20, 0, 7, 0, 40}, "The radiometer could not open %s.", a7_40},
    {{20, 0, 7, 0, 41}, "The copy was stopped.", a7_41},
    {{20, 0, 7, 0, 42}, "The chosen folder holds every copy name of %s.", a7_42},
    {{20, 0, 7, 0, 43}, "The file %s would leave the chosen folder.", a7_43},
    {{20, 0, 7, 0, 44}, "The host file %s could not be created.", a7_44},
    {{20, 0, 7, 0, 45}, "The radiometer sent a block of %s of the wrong length.", a7_45},
    {{20, 0, 7, 0, 46}, "The copy of %s failed.", a7_46},
    {{20, 0, 7, 0, 47}, "The partly copied file was removed.", a7_47},
    {{20, 0, 7, 0, 48}, "The host file %s could not be written.", a7_48},
    {{20, 0, 7, 0, 49}, "The host file name %s is not a plain name.", a7_49},
    {{20, 0, 7, 0, 50}, "Two of the chosen files get the radiometer name %s.", a7_50},
    {{20, 0, 7, 0, 51}, "The host file %s cannot be read.", a7_51},
    {{20, 0, 7, 0, 52}, "The host file %s is 2 GB or larger.", a7_52},
    {{20, 0, 7, 0, 53}, "The radiometer's directory holds every copy name of %s.", a7_53},
    {{20, 0, 7, 0, 54}, "The radiometer may still hold the part of %s it received: delete it there.", a7_54},
    {{20, 0, 7, 0, 55}, "The copy of %s to the radiometer failed.", a7_55},
    {{20, 0, 7, 0, 56}, "At most 2499 files can be deleted at once.", a7_56},
    {{20, 0, 7, 0, 57}, "Nothing was deleted.", a7_57},
    {{20, 0, 7, 0, 58}, "The radiometer did not take the delete request.", a7_58},
    {{20, 0, 7, 0, 59}, "The radiometer did not take the purge request.", a7_59},
    {{20, 0, 7, 0, 60}, "The radiometer did not answer.", a7_60},
    {{20, 0, 7, 0, 61}, "The radiometer is still purging its measurement files.", a7_61},
    {{20, 0, 7, 0, 62}, "Try again later.", a7_62},
    {{20, 0, 7, 0, 63}, "Radiosonde File Format", a7_63},
    {{20, 0, 7, 0, 64}, "The column numbers must lie between 1 and %d.", a7_64},
    {{20, 0, 7, 0, 65}, "Nothing was imported.", a7_65},
    {{20, 0, 7, 0, 66}, "%s: the height of level %d (%g m)", a7_66},
    {{20, 0, 7, 0, 67}, "lies outside -500 m to 100 km; nothing was imported.", a7_67},
    {{20, 0, 7, 0, 68}, "%s: a value of level %d is out of range;", a7_68},
    {{20, 0, 7, 0, 69}, "nothing was imported.", a7_69},
    {{20, 0, 7, 0, 70}, "%s holds no data line of %d numbers;", a7_70},
    {{20, 0, 7, 0, 71}, "check the column numbers.", a7_71},
    {{20, 0, 7, 0, 72}, "%s holds more than %d levels:", a7_72},
    {{20, 0, 7, 0, 73}, "its first %d were imported.", a7_73},
    {{20, 0, 7, 0, 74}, "The default layout is used.", a7_74},
    {{20, 0, 7, 0, 75}, "The entry could not be added to the database.", a7_75},
    {{20, 0, 7, 0, 76}, "Nothing was added.", a7_76},
    {{20, 0, 7, 0, 77}, "The entry could not be deleted from the database.", a7_77},
    {{20, 0, 7, 0, 78}, "The database is unchanged.", a7_78},
    {{20, 0, 7, 0, 79}, "No viewer asked for a radiosonde import;", a7_79},
    {{20, 0, 7, 0, 80}, "The radiosonde file could not be read:", a7_80},
    {{20, 0, 7, 0, 81}, "The radiosonde format database could not be created.", a7_81},
    {{20, 0, 7, 0, 82}, "The radiosonde format database could not be opened.", a7_82},
    {{20, 0, 7, 0, 83}, "The radiosonde format database is damaged.", a7_83},
};

}  // namespace

// The span is built from a constant array by a constexpr constructor, so it is ready before any
// code runs at start-up, and other sources can use it in their own initialisers. It covers the
// areas in one sequence; a reader who wants a single area has to go by the third value of the key.
const std::span<const Entry> Section_20_Entries{kEntries};

}  // namespace language
