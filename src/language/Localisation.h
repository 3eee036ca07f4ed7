// Applying a translation to the whole program: every line of the file goes to the targets that
// its section's table names. Before each pass the built-in English texts come back, so that a
// language never leaves a mix behind, and English needs no file. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "language/SectionTables.h"
#include "language/TranslationFile.h"

namespace plat {
class Form;
}

namespace language {

struct Pass_Report {
    int applied = 0;                   // lines that reached their entry
    bool file_refused = false;         // the file as a whole could not be used: nothing changed
    std::vector<std::string> refused;  // "line N: why", for each line refused
};

// Why a line's text cannot stand for its entry's English texts (a format with other
// conversions, a message without its "|" fields, a text too long for its buffer); empty when it
// can. Such a line changes nothing of that target.
std::string Refusal(const Target& target, const std::string& text);

// What a line's text becomes in one of its entry's targets: the text itself, except in a
// window-title format whose English default is the entry's title with a file-name slot after
// it ("...  <%s>"), where the text (a "%" in it written "%%") gets that slot, and in a caption
// marked Caption_With_Colon, which shows the text followed by ":".
std::string Target_Value(const Entry& entry, const Target& target, const std::string& text);

// Puts back every text that a pass changed, as it was before the first pass.
void Restore_Built_In_Texts();

// What a pass applies: a translation, or an English file over the built-in English texts (whose
// unit words leave the duration lists as built: those spell their units in full).
enum class Pass_Of { Translation, English };

// Restores the built-in texts, then applies the lines in order (a later line of the same key
// wins). The lines stay the current translation for windows made later.
Pass_Report Apply_Translation(const std::vector<Translation_Line>& lines,
                              Pass_Of kind = Pass_Of::Translation);

// Reads a translation file and applies it as above; a file that cannot be read or has no
// byte-order mark applies nothing and changes nothing (reported as refused).
Pass_Report Apply_Translation_File(const std::string& path, Pass_Of kind = Pass_Of::Translation);

// The current translation applied to a window made after the pass.
void Apply_To_Later_Window(plat::Form& window);

// Re-shows what depends on texts already stored (state words, titles, chart axes): run after a
// pass. Each section that keeps such words adds its refresh here.
void Refresh_After_Pass();

// The text a target shows now; false when the target does not exist (its window is not made,
// or has no member of that name).
bool Read_Target(const Target& target, std::string& text);

// The text a target of an entry shows with the built-in English texts (before any pass).
std::string Built_In_Text(const Target& target);

}  // namespace language
