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

// Positions a window of the given outer size centred on the main window.
void Centre_On_Main_Window(int width, int height, int& left, int& top);
