// The rich-text subset of the help pages: paragraphs with alignment, bold, italic, underlined
// and struck-out runs, font sizes and colours from the colour table, line breaks, tabs, special
// characters, Windows-1252 and Unicode escapes. Font tables, style sheets, pictures, fields'
// instructions and other destinations are skipped. The reader never fails: damaged input (an
// open group, a cut escape, deep nesting) gives whatever text could be read. What it makes is
// bounded by what a help page can be: a text beyond that is read up to the bound and marked cut.
#pragma once

#include <cstddef>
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

// What a help page can be: the pages the program ships hold some dozens of paragraphs and a few
// kilobytes of text; these bounds are far above that and keep the rich-text view small (a page of
// a million empty lines once took gigabytes). The colour table takes the indexes "\cf" reaches.
constexpr std::size_t Rtf_Most_Paragraphs = 5000;
constexpr std::size_t Rtf_Most_Runs = 20000;
constexpr std::size_t Rtf_Most_Text_Bytes = 1 << 20;
constexpr std::size_t Rtf_Most_Colors = 10001;

struct RtfDocument {
    std::vector<RtfParagraph> Paragraphs;
    bool Cut = false;  // the text went on beyond the bounds above: the rest is left out
    // The paragraphs' texts, one per line.
    std::string PlainText() const;
};

// Reads an RTF text; a text that does not start with "{\rtf" is taken as plain text, one
// paragraph per line.
RtfDocument Read_Rtf(const std::string& rtf);

// The document as HTML for the rich-text view; a cut document ends with a line that says so.
std::string Rtf_To_Html(const RtfDocument& doc);
