// The English translation file, written from the program's own tables: one line per key with
// the built-in English text, a template a translator starts from. After each "}" stands the
// first target the line reaches, as a hint for the translator.
#pragma once

#include <vector>

#include "language/SectionTables.h"
#include "language/TranslationFile.h"

namespace language {

std::vector<Template_Line> English_Template();

// The English text of an entry: its text-table text or format where its first target is one,
// else the design caption its table gives.
std::string English_Text(const Entry& entry);

}  // namespace language
