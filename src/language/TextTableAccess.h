// The one way the localisation reaches the program's text table: its texts Tn and formats Fn
// and their English defaults.
#pragma once

#include <string>

class FormatText;

namespace language {

// Text Tn and format Fn of the live table; null when n is outside the table.
std::string* Table_Text(int n);
FormatText* Table_Format(int n);
// The English defaults (empty when there is none).
std::string Default_Text(int n);
std::string Default_Format(int n);
int Format_Capacity(int n);  // characters, the terminating zero included

}  // namespace language
