// Texts on the serial line are 8-bit (Windows-1252 for the characters in use); the program
// holds UTF-8. Characters outside the 8-bit range are sent as '?'.
#pragma once

#include <string>

std::string Latin1_To_Utf8(const std::string& bytes);
std::string Utf8_To_Latin1(const std::string& text);
