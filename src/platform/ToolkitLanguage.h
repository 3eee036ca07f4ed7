// The toolkit's own texts in the chosen language: the file and font dialogs, the edit fields'
// context menus and the standard buttons are the toolkit's, not the program's, so the program's
// translation files cannot reach them. The toolkit ships its translations; this loads the one
// of the chosen language beside the program's texts.
#pragma once

#include <string>

namespace plat {

// Uses the toolkit translation of the locale (for example "de", "zh_CN"); an empty locale gives
// back the toolkit's English. False, and the toolkit's English, when the system has no
// translation for the locale. Main thread; dialogs made afterwards show the new texts.
bool Use_Toolkit_Language(const std::string& locale);
// A text of the toolkit's own (its context and English source) in the language in use.
std::string Toolkit_Text(const char* context, const char* source);

}  // namespace plat
