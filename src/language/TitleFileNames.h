// A viewer's title shows its format with the shown file's name in the slot ("IRT Chart
// <file>"). A pass writes the bare translated title; these put the file's name back into the
// new language's format, so the title keeps naming the file until the next load.
#pragma once

#include <string>
#include <vector>

#include "language/SectionTables.h"

namespace language {

struct Titled_File {
    const Target* title;
    int format;        // the format the title is built from
    std::string name;  // the file's name in the slot
};

// The titles that show a file's name now (read before a pass).
std::vector<Titled_File> Titled_Files();

// Each of them built again from its format as the table holds it now.
void Reshow_Titled_Files(const std::vector<Titled_File>& titles);

// The file's name in a title built from a format with one "%s" ("%%" a plain "%"); empty when
// the title is not built from that format.
std::string Name_In_Title(const std::string& format, const std::string& title);

// The title a format gives while no file is shown: its text without the slot, the slot's brackets
// and the blanks before them ("IRT Chart  <%s>" gives "IRT Chart"); the format itself when it
// has no slot.
std::string Bare_Title(const std::string& format);

// The format with the name in its slot (the name is never read as a format).
std::string Title_With_Name(const std::string& format, const std::string& name);

}  // namespace language
