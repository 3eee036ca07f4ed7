#include "language/TextTableAccess.h"

#include "shell/DefaultTexts.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"

namespace language {

std::string* Table_Text(int n) {
    if (!Form1 || n < 1 || n > DefaultTexts::TextCount) return nullptr;
    return &Form1->TextTable[static_cast<std::size_t>(n)];
}

FormatText* Table_Format(int n) {
    if (!Form1 || n < 1 || n > DefaultTexts::FormatCount) return nullptr;
    return &Form1->FormatTexts[static_cast<std::size_t>(n)];
}

std::string Default_Text(int n) {
    if (n < 1 || n > DefaultTexts::TextCount || !DefaultTexts::Texts[n]) return {};
    return DefaultTexts::Texts[n];
}

std::string Default_Format(int n) {
    if (n < 1 || n > DefaultTexts::FormatCount || !DefaultTexts::Formats[n].text) return {};
    return DefaultTexts::Formats[n].text;
}

int Format_Capacity(int n) {
    if (n < 1 || n > DefaultTexts::FormatCount) return 0;
    return DefaultTexts::Formats[n].capacity;
}

}  // namespace language
