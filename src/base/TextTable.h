// The program's text table: the texts Tn and format templates Fn that every window, thread and
// file routine shows. It holds the English defaults from the start; a translation writes its
// texts into the same table, so whoever reads it sees the language in force.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/DefaultTexts.h"
#include "base/TextFormat.h"

struct Text_Table {
    Text_Table() { Fill_Defaults(); }

    // Puts the English defaults back (texts without a default keep what they hold).
    void Fill_Defaults();

    // Texts[n] is text Tn and Formats[n] format Fn; index 0 is unused.
    std::array<std::string, DefaultTexts::TextCount + 1> Texts;
    std::array<FormatText, DefaultTexts::FormatCount + 1> Formats;
};

// The one table of the program, for the thread that changes it (the main thread, which runs
// the language passes). The first call makes that thread the table's owner.
Text_Table& Program_Texts();

// Text Tn, and format Fn's template; an index outside the table gives an empty text. The owner
// reads the live table; every other thread reads the copy published last, which never changes
// and lives as long as the program, so a worker never sees a text while a pass rewrites it.
const std::string& Program_Text(int n);
const char* Program_Format(int n);

// The copy of the table that threads other than the owner read: published by the owner after
// each change of the table (a language pass, a return to the defaults).
const Text_Table& Published_Texts();
void Publish_Texts();
// How many times the table was published: a text made from its words (a read-out kept for its
// values) is made again once this changes.
std::uint64_t Published_Version();
