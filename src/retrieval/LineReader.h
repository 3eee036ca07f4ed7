// Text utilities shared by the retrieval readers and several other parts of the program: one line
// of 8-bit text at a time from a file (or a buffer), the numbers of a line, one number column
// replaced, and the file name of a path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// ---- Lines. A line ends at CR or LF; a CR or LF right behind it belongs to the same line end,
// so CR LF, LF CR, CR CR and LF LF each end one line. The last line may end at the end of data.

// The next line of data from pos on, without its line end; pos moves behind the line end. False
// (and an empty line) when pos stands at the end.
bool Next_Text_Line(std::string_view data, std::size_t& pos, std::string_view& line);

enum class Line_Status { Ok, Cut };
// Reads the next line from a handle of the file layer and leaves the position behind its line
// end; an empty line at the end of the file. A line longer than maxLength characters is cut to
// maxLength (the rest of it is passed over) and reported as Cut. A read error ends the line.
Line_Status Read_Text_Line(const std::string& context, int handle, std::string& line, std::size_t maxLength);

// Reads a whole file through the file layer into bytes; false when it cannot be opened or read,
// or is longer than maxBytes. *handleSlot (when given) holds the handle while the file is open.
bool Read_Text_File(const std::string& context, const std::string& path, std::string& bytes,
                    std::size_t maxBytes, int* handleSlot = nullptr);

// ---- Numbers. A number is a run of the characters 0-9 . + - e E; its value is the longest
// decimal prefix of the run (0 when there is none) as a 32-bit float. A comma is a decimal
// point; blank, tab, CR, LF, ":" and ";" separate; "#" ends the line; any other character drops
// the values found before it.

// What a strict reader needs to know about a line besides its values.
struct Number_Line_Check {
    bool Overflow = false;   // more values than the caller's array holds (the surplus is dropped)
    bool Foreign = false;    // a character that is neither number, separator nor comment
    bool Malformed = false;  // a run that is not one whole number, or a value beyond float range
    bool Clean() const { return !Overflow && !Foreign && !Malformed; }
};

// Stores the values of a line (commas replaced in place) at the start of values and returns
// their count; never more than capacity.
int Parse_Number_Line(std::string& line, float* values, int capacity, Number_Line_Check* check = nullptr);
// The same without a capacity.
std::vector<float> Parse_Numbers(std::string line, Number_Line_Check* check = nullptr);

// Writes text followed by two blanks over the column-th number run (counted from 1) of line; the
// line ends after the text when it is the last column. Nothing is replaced for a column out of
// range or a line that holds a comment. The commas of line become points in any case.
void Replace_Number_Column(std::string& line, int column, std::string& text);

// The file name of a path: the part behind its last "\" or "/", at most 1000 characters.
std::string Extract_File_Name(const std::string& path);
