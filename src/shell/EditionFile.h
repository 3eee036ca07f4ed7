// The edition marker files "TELVOR.ID" (edition 1) and "PELVO.ID" (edition 2): text lines at
// fixed positions, each a key, one separator character and a value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace edition {

// The marker file of an edition (1 or 2), "" for any other number.
const char* File_Name(int edition);

// Keys of lines 1 to 7.
constexpr const char* KeySmallIcon = "[VENDOR SMALL ICON]";
constexpr const char* KeyBmpIcon = "[VENDOR BMP ICON]";
constexpr const char* KeyVendorURL = "[VENDOR URL]";
constexpr const char* KeyRadiosondeURL = "[RS URL]";
constexpr const char* KeyModel = "[MODEL NO]";
constexpr const char* KeyStartPicture = "[START PIC JPEG]";
constexpr const char* KeyVendorName = "[VENDOR NAME]";

// A line holds at most this many characters; the rest of a longer line is passed over.
constexpr std::size_t MaxLine = 199;
// Names and texts are cut to this length; addresses run to the line's end.
constexpr std::size_t MaxValue = 100;

// Where the line reader takes its bytes from.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual bool AtEnd() = 0;
    virtual bool ReadByte(std::uint8_t& b) = 0;
    virtual void StepBack() = 0;
};

// Reads the next line without its line end. A line ends at a carriage return or a line feed,
// and one more of either right after it belongs to the same line end (so a bare empty line
// between two line feeds is lost). A last line without a line end is returned whole; at the
// end of the file the line is empty.
std::string Read_Line(ByteSource& source);

// The value a line carries for its key: the characters from the second position after the key,
// at most maxChars of them. False when the line does not begin with the key or holds no value.
// The value is the file's bytes (Windows-1252); texts shown or kept go through plat::Cp1252ToUtf8.
bool Value_Of(const std::string& line, const char* key, std::size_t maxChars, std::string& value);

}  // namespace edition
