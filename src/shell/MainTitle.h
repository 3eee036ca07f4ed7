// The main window's title: the configured master's model description, its channel count and the
// program's versions, by the title formats in force.
#pragma once

#include <string>

class TForm1;

void Show_Main_Title(TForm1& f, const std::string& description);
// Builds the title again from the texts in force (after a language pass): the model's description
// and the formats of the language chosen. Before an instrument is configured it does nothing.
void Show_Main_Title_In_Language(TForm1& f);
