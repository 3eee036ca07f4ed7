// Words and read-outs that the program wrote into its windows at run time from the text table
// (a state word, "Angular resolution: 0.15°", a list item) take the new language at once in a
// pass, in every window that exists, rather than at the next report or display.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/DefaultTexts.h"
#include "language/StatusBarWords.h"

namespace plat {
class Form;
}

namespace language {

// The format templates as they stood before a pass.
using Shown_Formats = std::array<std::string, DefaultTexts::FormatCount + 1>;
Shown_Formats Formats_Before_Pass();

// The texts that stood in the conversions of `format` in `shown`, in order; none when `shown`
// was not written with that format (its plain parts differ, or a number's place holds letters).
std::optional<std::vector<std::string>> Format_Arguments(const std::string& format, const std::string& shown);

// `format` with its conversions replaced by `arguments` in order ("%%" gives "%"); empty when
// the counts differ or the format is no valid one.
std::string With_Arguments(const std::string& format, const std::vector<std::string>& arguments);

// Writes again, in every window, the captions, titles and list items that a table entry does not
// reach and that were written from the old table. Labels that a table entry reaches keep what
// the pass gave them; free text (edits, notes) is never touched.
void Reshow_State_Words(const Shown_Texts& texts, const Shown_Formats& formats);

// The same for a window made after the pass, which shows the built-in English texts.
void Reshow_Built_In_Words(plat::Form& window);

}  // namespace language
