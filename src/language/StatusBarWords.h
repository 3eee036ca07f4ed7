// The main window's status bars show a prefix of the text table and often a word of it after the
// prefix ("Master Mode: STANDBY"). A language pass replaces both with the new language's texts
// at once, rather than at the next message.
#pragma once

#include <array>
#include <string>

#include "base/DefaultTexts.h"

namespace language {

// The text table as it stood before a pass.
using Shown_Texts = std::array<std::string, DefaultTexts::TextCount + 1>;
Shown_Texts Texts_Before_Pass();

// Writes the status bars' prefixes and words again in the texts that the table holds now.
void Reshow_Status_Bars(const Shown_Texts& before);

}  // namespace language
