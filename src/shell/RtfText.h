// The rich-text subset of the help pages: paragraphs with alignment, bold, italic, underlined
// and struck-out runs, font sizes and colours from the colour table, line breaks, tabs, special
// characters, Windows-1252 and Unicode escapes. Font tables, style sheets, pictures, fields'
// instructions and other destinations are skipped. The reader never fails: damaged input (an
// open group, a cut escape, deep nesting) gives whatever text could be read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class RtfAlign { Left, Center, Right, Justify };

struct RtfRun {
    std::string Text;  // UTF-8; "\n" for a line break, "\t" for a tab
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    int HalfPoints = 24;      // font size in half points
    std::int32_t Color = -1;  // 0xRRGGBB, -1 the default colour

    bool SameLook(const RtfRun& o) const {
        return Bold == o.Bold && Italic == o.Italic && Underline == o.Underline && Strike == o.Strike &&
               HalfPoints == o.HalfPoints && Color == o.Color;
    }
};

struct RtfParagraph {
    RtfAlign Align = RtfAlign::Left;
    std::vector<RtfRun> Runs;
    std::string Text() const;
};

struct RtfDocument {
    std::vector<RtfParagraph> Paragraphs;
    // The paragraphs' texts, one per line.
    std::string PlainText() const;
};

// Reads an RTF text; a text that does not start with "{\rtf" is taken as plain text, one
// paragraph per line.
RtfDocument Read_Rtf(const std::string& rtf);

// The document as HTML for the rich-text view.
std::string Rtf_To_Html(const RtfDocument& doc);
