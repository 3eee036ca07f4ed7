// The explanation of each stability index in the shared text viewer: a title line, a separator,
// the definition, the condition for severe weather (one line or a small table) and a few lines
// on what the index tells. The separator and the condition's last line end with a line feed and
// a carriage return, which leave blank space under them. The texts are fixed English texts.
#include <string>
#include <vector>

#include "live/products/STAChart.h"
#include "retrieval/editor/TMatrixFile.h"

namespace {

// Appended to the end of an existing line and never added as a line of its own, so it does not
// change how many entries a list holds. Definition lines and notes do not carry it.
const std::string Gap = "\n\r";

// The parentheses select the constructor that repeats a character. With braces the compiler would
// prefer the character-list constructor and reject the call. A count of 0 gives an empty string.
std::string Dashes(std::size_t n) {
    return std::string(n, '-');
}

// Pads with blanks, so columns line up only in a fixed-width font. A count of 0 returns the text
// unchanged.
std::string Indented(std::size_t blanks, const std::string& text) {
    return std::string(blanks, ' ') + text;
}

// A condition table: its heading, a dash line and its rows, all rows under the heading's second
// column; the last row carries the gap.
std::vector<std::string> Table(const std::string& heading, std::size_t indent, std::size_t dashes,
                               const std::vector<std::string>& rows) {
    // The indent must equal the number of characters before the heading's second column, because
    // it is not derived from the heading. "Condition for severe weather:" has 29 characters and
    // three blanks follow, hence 32; "Degree of Convection:" has 21 and three blanks, hence 24.
    // Rewording a heading means changing its indent too.
    std::vector<std::string> lines{heading, Indented(indent, Dashes(dashes))};
    for (const std::string& row : rows) lines.push_back(Indented(indent, row));
    // The list holds at least the heading and the dash line, so back() is valid even without rows;
    // the gap then lands on the dash line.
    lines.back() += Gap;
    return lines;
}

// The entries in Text_Of fill these fields by position. Caption and Title are both strings and the
// last three fields are all line lists, so swapping two of the same type would still compile and
// show the text in the wrong place.
struct Explanation {
    // Goes to the viewer window's title bar, while Title becomes the first line of the text. The
    // two differ for some indices: CAPE has the short caption and a title that spells the term
    // out.
    std::string Caption;
    std::string Title;
    // Set by hand for each entry (86 or 88) and not measured from the text, so a longer definition
    // line does not widen the separator.
    std::size_t Separator;  // dashes
    std::vector<std::string> Definition;
    // The last line has to bring its own Gap, since nothing is inserted between condition and
    // notes later. Table adds it for the tables; a one-line condition such as LI's appends it in
    // the entry itself.
    std::vector<std::string> Condition;
    // One element is one displayed line, broken by hand. A comma lost between two literals would
    // silently join them into one line.
    std::vector<std::string> Notes;
};

// The returned reference points into a list that lives until the program ends, so callers may keep
// it without copying.
const Explanation& Text_Of(sta::Stability_Index index) {
    // Built once, on the first call, which also keeps it from being set up before Gap when that
    // call comes after program start. The entries must follow the order of Stability_Index, since
    // position is the only link between an index and its text.
    static const std::vector<Explanation> texts{
        {"Lifted Index (LI)",
         "Lifted Index (LI)",
         86,
         {"Definition: LI = T500 - Tp500      (Tp500 = parcel temperature at 500 mb)"},
         {"Condition for severe weather: <-3" + Gap},
         {"The lifted index compares a parcel of near-surface air, lifted pseudo-adiabatically to the",
          "500 mb level, with the air that surrounds it there: the index is the temperature of the",
          "environment at 500 mb minus the temperature of the lifted parcel at the same level.",
          "While the parcel rises it cools, first dry-adiabatically until it is saturated, then more",
          "slowly, because the condensing water vapour releases its latent heat into the parcel.",
          "A parcel that arrives at 500 mb warmer than its surroundings is lighter than they are",
          "and keeps rising on its own.",
          "A negative index therefore marks an unstable layering, a positive one a stable layering.",
          "Values of zero or below indicate that general thunderstorms are possible; values around",
          "-4 point to severe thunderstorms.",
          "The lower the index, the stronger the updrafts that can develop: values of -12 to -14",
          "have been observed in the surroundings of tornadic super-", "cells."}},
        {"Konvective Index (KOI)",
         "Convective Index (KO-Index)",
         86,
         {"Definition: KOI = 0.5 * (Tpp500 + Tpp700 - Tpp1000 - Tpp850), TppXXX = pseudo-potent. Temp."},
         Table("Condition for severe weather:   KOI             Thunderstorm Potential", 32, 50,
               {"> 6             no  thunderstorms", "6 >= KOI > 2    isolated thunderstorms",
                "<= 2            100% chance for thunderstorms"}),
         {"The KO index identifies the convective instability of an air layer; it represents the",
          "mean vertical gradient of the potential equivalent temperature between 1000 and 500 mb."}},
        {"Total Totals Index (TTI)",
         "Total Totals Index (TTI)",
         86,
         {"Definition: TTI = T850 + Td850 - 2 * T500      (Td850 = 850 mb dewpoint)"},
         {"Condition for severe weather: >48" + Gap},
         {"The total totals index joins the static stability of the layer between 850 and 500 mb",
          "with the moisture near the ground. It is the sum of two indices:",
          "   cross totals    CT = Td850 - T500   (moisture at 850 mb against the cold at 500 mb)",
          "   vertical totals VT = T850 - T500    (the lapse rate between the two levels)",
          "Values around 50 are a starting point for thunderstorms, 52 to 55 let scattered",
          "thunderstorms be expected, and above 56 scattered severe thunderstorms and possibly",
          "tornadoes can occur.",
          "Care is needed where the lapse rate is high and the middle troposphere is cold: the index",
          "then reaches high values even when the low-level moisture that deep convection needs is",
          "missing."}},
        {"K Index (KI)",
         "K Index (KI)",
         86,
         {"Definition: KI = (T850 - T500) + Td850 - (T700 -Td700)  , (Td850 = 850 mb dewpoint)"},
         Table(
             "Condition for severe weather:   KI              Thunderstorm Potential", 32, 50,
             {"0 to 15         0%", "16 to 19        20% unlikely",
              "20 to 25        35% isolated thunderstorms",
              "26 to 29        50% widely scattered thunderstorms",
              "30 to 35        85% numerous thunderstorms", ">36             100% chance for thunderstorms"}),
         {"The K index expresses the potential for thunderstorms from the lapse rate between 850 and",
          "500 mb, the dew point at 850 mb and the depth of the moist layer, measured by the dew-",
          "point depression at 700 mb.",
          "It rises as the static stability decreases and as the moisture of the lower tropo-",
          "sphere increases.",
          "The index indicates whether convection is likely, but it does not separate severe from",
          "non-severe convection.",
          "Values above 20 stand for scattered thunderstorms, values above 30 for numerous thunder-",
          "storms."}},
        {"Showalter Index (SI)",
         "Showalter Index (SI)",
         88,
         {"Definition: SI = T500 - Tp500  , (Tp500 = temperature of parcel lifted dry adiabatically",
          Indented(34, "from 850 mb to its condensation level and moist adia-"),
          Indented(34, "batically to 500 mb)")},
         Table(
             "Condition for severe weather:   SI           Thunderstorm Potential", 32, 55,
             {">3           no activity expected", "0 to 2       showers an isolated thunderstorms possible",
              "-2 to 0      thunderstorms probable", "-4 to -2     severe storms possible",
              "<-4          severe storms likely as well as tornadoes"}),
         {"The Showalter index is another measure of the instability of a lifted air parcel."}},
        {"CAPE",
         "CAPE (Convective Available Potential Energy)",
         88,
         {"Definition: amount of energy an air parcel might have when lifted"},
         Table("Degree of Convection:   CAPE [J/kg]           Convectivity", 24, 55,
               {"800-1500              weak", "1501-2500             moderate",
                ">2501                 strong"}),
         {"CAPE measures the energy that is available to the updraft of a convective cloud: it is the",
          "potential energy that a rising air parcel gains above its level of free convection (LFC),",
          "where it becomes warmer than the surrounding air and rises without further lifting.",
          "On a skew-T diagram CAPE is proportional to the area enclosed between the curve of the",
          "lifted parcel and the temperature curve of the environment, from the LFC up to the level",
          "where the two curves cross again.",
          "The larger this area, the stronger the updrafts that the atmosphere can support.",
          "A high value alone, such as 6000 J/kg, does not mean that severe storms will develop:",
          "a capping inversion, a warm layer above the boundary layer, can hold the rising parcels",
          "back so that no convection starts although much energy is available.",
          "When the cap is broken, by heating near the ground, by lifting at a front or by the",
          "spreading outflow of a neighbouring storm, the stored energy is released at once and a",
          "severe cell can form within minutes.",
          "On the other hand, severe convection can also occur when CAPE is weak, provided that the",
          "storm-relative helicity is high.",
          "The storm-relative helicity describes how much the winds of the lowest kilometres turn",
          "and strengthen with height relative to a moving storm; it is computed from the vertical",
          "wind profile and the motion of the storm.",
          "High helicity favours rotating updrafts, which organise a storm and let it live longer",
          "than the energy available to it would suggest. CAPE and helicity are therefore judged",
          "together."}},
    };
    // The enumerator is the position: KI is 3 and picks the fourth entry. The access is unchecked,
    // so only LI to CAPE may be passed, not Index_Count.
    return texts[static_cast<std::size_t>(index)];
}

// Shows the explanation without waiting; a second call replaces what the viewer shows.
void Show(sta::Stability_Index index) {
    // Without the viewer form the request is dropped silently.
    if (!MatrixFile) return;
    MatrixFile->SetCaption(sta::Explanation_Caption(index));
    plat::Memo& editor = MatrixFile->MatrixEditor;
    // Lines are appended one by one below, so the previous explanation has to go first or the new
    // one would follow it.
    editor.Clear();
    // The returned list is a temporary that the loop keeps alive until its last pass.
    for (const std::string& line : sta::Explanation_Lines(index)) editor.AddLine(line);
    MatrixFile->ShowForm();
}

}  // namespace

namespace sta {

std::string Explanation_Caption(Stability_Index index) {
    return Text_Of(index).Caption;
}

// Flattens an entry into display order. KOI gives 10 lines: title, separator, one definition line,
// five condition lines (heading, dashes, three rows) and two notes.
std::vector<std::string> Explanation_Lines(Stability_Index index) {
    const Explanation& e = Text_Of(index);
    std::vector<std::string> lines{e.Title, Dashes(e.Separator) + Gap};
    // Pointers let the loop visit the three lists without copying them first; their order here is
    // the order on screen. An empty list simply adds nothing.
    for (const auto* part : {&e.Definition, &e.Condition, &e.Notes})
        lines.insert(lines.end(), part->begin(), part->end());
    return lines;
}

}  // namespace sta

// This method and the five after it differ only in the enumerator they pass, so a change to the
// display belongs in Show.
void STA_Chart::show_LI_info() {
    Show(sta::LI);
}

void STA_Chart::show_KOI_info() {
    Show(sta::KOI);
}

void STA_Chart::show_TTI_info() {
    Show(sta::TTI);
}

void STA_Chart::show_KI_info() {
    Show(sta::KI);
}

void STA_Chart::show_SI_info() {
    Show(sta::SI);
}

// CAPE is the last enumerator before Index_Count and so uses the last entry. A further index needs
// its enumerator and its text at the same position.
void STA_Chart::show_CAPE_info() {
    Show(sta::CAPE);
}
