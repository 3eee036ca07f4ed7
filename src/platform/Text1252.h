// Text encodings: Windows-1252, the 8-bit code page of the program's files and of the texts on
// the serial line and the network, UTF-8, the program's own text, and UTF-16 for the window
// system. One table and one converter for each direction; nothing else in the program converts.
//
// Windows-1252: the bytes 0x00-0x7F and 0xA0-0xFF are the code points of the same value; 27 of
// the bytes 0x80-0x9F are typographic characters (0x80 the euro sign, 0x99 the trade mark ...).
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1
// control code points of the same value, as the system's own conversion does, so every byte
// sequence read from a file and written back comes out unchanged. A character the code page
// lacks is written as '?', its default character.
//
// UTF-8 input is checked: a lone continuation byte, a sequence cut short, an overlong form, an
// encoded surrogate, a code point beyond U+10FFFF and the bytes 0xC0, 0xC1, 0xF5-0xFF each decode
// as U+FFFD, one for each maximal ill-formed part (the byte that breaks a sequence starts the
// next one). U+FFFD in turn has no byte in the code page, so invalid UTF-8 becomes '?' there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The code point of a Windows-1252 byte.
char32_t Cp1252CodePoint(unsigned char byte);
// The Windows-1252 byte of a code point; '?' when the code page lacks the character.
char Cp1252Char(char32_t c);

// Decodes the UTF-8 sequence at pos and moves pos past it (at least one byte; pos must be inside
// the text). An ill-formed part gives U+FFFD.
char32_t NextUtf8(std::string_view text, std::size_t& pos);
// True when the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// Appends a code point as UTF-8; a surrogate or a value beyond U+10FFFF is appended as U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);

std::u16string Utf8ToUtf16(std::string_view text);
// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// Text for the screen: UTF-8 when the text is well-formed UTF-8, otherwise Windows-1252 bytes
// that reached a window or a canvas unconverted (a file or network text), so that they show as
// the characters they stand for rather than as replacement marks.
std::u16string DisplayTextToUtf16(std::string_view text);

}  // namespace plat
