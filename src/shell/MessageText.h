// A message text: first line, second line and window caption separated by "|".
#pragma once

#include <string>

struct MessageParts {
    std::string First;
    std::string Second;
    std::string Caption;
};

// Splits a message text. The first two parts must hold at least one character each; the
// caption is everything after the second "|" (further "|" included) and must not be empty.
// Returns false for a text that breaks these rules, leaving parts unchanged.
bool Split_Message_Text(const std::string& text, MessageParts& parts);

// A message format with one "%s" filled with a name (a file or entry name the user typed): a
// "|" in the name is shown as a broken bar, so that the name cannot move the message's lines
// or caption when the text is split.
std::string Message_With_Name(const std::string& format, const std::string& name);
// A name as a message shows it: a "|" in it as a broken bar.
std::string Shown_Name(const std::string& name);
// A message text with second in place of its second line (a table text leaves that line blank
// for it); an empty second, and a text without two "|", leave the text as it is.
std::string Message_With_Second_Line(const std::string& text, const std::string& second);

namespace plat {
class Form;
class Label;
}  // namespace plat

// Puts a valid message text into a box's two line labels and its caption and returns the width
// of the wider line; an invalid text changes nothing and gives -1.
int Apply_Message_Text(plat::Form& box, plat::Label& first, plat::Label& second, const std::string& text);

// Moves a box to the centre of the main window.
void Centre_On_Main_Window(plat::Form& box);
// Moves a box to the centre of another window.
void Centre_On(plat::Form& box, const plat::Form& over);
