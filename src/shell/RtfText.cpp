#include "shell/RtfText.h"

#include <algorithm>
#include <cctype>

#include "base/TextFormat.h"
#include "platform/Text1252.h"

namespace {

// Deeper groups than this are read as skipped text: help pages nest a few levels, and a
// damaged or hostile file must not grow the state stack without bound.
constexpr int kMaxDepth = 200;
// A control word's parameter is at most this many digits; longer ones are cut (no overflow).
constexpr int kMaxParamDigits = 9;

enum class Destination { Text, Skip, ColorTable };

struct CharLook {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    int HalfPoints = 24;
    int ColorIndex = 0;
};

struct Group {
    CharLook Look;
    Destination Dest = Destination::Text;
    int UnicodeSkip = 1;  // characters that stand in for each \u character
};

// Control words that open a destination whose text is not shown.
constexpr const char* kSkippedDestinations[] = {"fonttbl",
                                                "stylesheet",
                                                "info",
                                                "pict",
                                                "header",
                                                "footer",
                                                "headerl",
                                                "headerr",
                                                "headerf",
                                                "footerl",
                                                "footerr",
                                                "footerf",
                                                "object",
                                                "fldinst",
                                                "listtable",
                                                "listoverridetable",
                                                "rsidtbl",
                                                "generator",
                                                "xmlnstbl",
                                                "themedata",
                                                "colorschememapping",
                                                "latentstyles",
                                                "datastore",
                                                "filetbl",
                                                "revtbl",
                                                "footnote",
                                                "bkmkstart",
                                                "bkmkend",
                                                "nonshppict"};

// Control words that stand for one character.
struct SymbolWord {
    const char* word;
    char32_t character;
};
constexpr SymbolWord kSymbolWords[] = {{"bullet", 0x2022},    {"endash", 0x2013},  {"emdash", 0x2014},
                                       {"lquote", 0x2018},    {"rquote", 0x2019},  {"ldblquote", 0x201C},
                                       {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002},
                                       {"qmspace", 0x2005}};

class Reader {
  public:
    explicit Reader(const std::string& rtf) : s_(rtf) {}

    RtfDocument Read() {
        groups_.push_back(Group{});
        while (i_ < s_.size() && !doc_.Cut) Step();
        End_Paragraph(false);
        return std::move(doc_);
    }

  private:
    void Step() {
        const unsigned char c = static_cast<unsigned char>(s_[i_++]);
        switch (c) {
            case '{':
                Open_Group();
                break;
            case '}':
                Close_Group();
                break;
            case '\\':
                Control();
                break;
            case '\r':
            case '\n':
                break;
            default:
                Text_Byte(c);
        }
    }

    Group& Top() { return groups_.back(); }

    void Open_Group() {
        pendingSkip_ = 0;
        ++depth_;
        if (depth_ > kMaxDepth) return;  // the same state goes on; the text is skipped below
        groups_.push_back(Top());
    }

    void Close_Group() {
        pendingSkip_ = 0;
        if (depth_ == 0) return;  // a stray closing brace
        if (depth_-- > kMaxDepth) return;
        if (Top().Dest == Destination::ColorTable) Finish_Color_Entry(false);
        if (groups_.size() > 1) groups_.pop_back();
    }

    bool Skipping() { return depth_ > kMaxDepth || Top().Dest == Destination::Skip; }

    // A control word or symbol after a backslash.
    void Control() {
        if (i_ >= s_.size()) return;
        const char c = s_[i_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            Control_Word();
            return;
        }
        ++i_;
        switch (c) {
            case '\\':
            case '{':
            case '}':
                Text_Byte(static_cast<unsigned char>(c));
                break;
            case '~':
                Emit(0x00A0);
                break;
            case '_':
                Emit('-');
                break;
            case '\'':
                Hex_Character();
                break;
            case '*':
                if (depth_ <= kMaxDepth) Top().Dest = Destination::Skip;
                break;
            case '\r':
            case '\n':
                End_Paragraph(true);
                break;
            default:  // \- (optional hyphen), \| and others carry no text
                break;
        }
    }

    void Hex_Character() {
        int value = 0;
        int digits = 0;
        while (digits < 2 && i_ < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[i_]))) {
            const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(s_[i_++])));
            value = value * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
            ++digits;
        }
        if (digits < 2) return;  // an escape cut short carries no character
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (Skipping()) return;
        Emit(plat::Cp1252CodePoint(static_cast<unsigned char>(value)));
    }

    void Control_Word() {
        std::string word;
        while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_])) && word.size() < 32)
            word += s_[i_++];
        while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) ++i_;  // over-long word
        bool hasParam = false;
        bool negative = false;
        long param = 0;
        if (i_ < s_.size() && s_[i_] == '-' && i_ + 1 < s_.size() &&
            std::isdigit(static_cast<unsigned char>(s_[i_ + 1]))) {
            negative = true;
            ++i_;
        }
        int digits = 0;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            if (digits++ < kMaxParamDigits) param = param * 10 + (s_[i_] - '0');
            hasParam = true;
            ++i_;
        }
        if (negative) param = -param;
        if (i_ < s_.size() && s_[i_] == ' ') ++i_;  // the delimiter belongs to the word
        Apply_Word(word, hasParam, param);
    }

    void Apply_Word(const std::string& w, bool hasParam, long p) {
        if (w != "u") pendingSkip_ = 0;
        if (depth_ > kMaxDepth) return;
        Group& g = Top();
        for (const char* d : kSkippedDestinations)
            if (w == d) {
                g.Dest = Destination::Skip;
                return;
            }
        if (w == "colortbl") {
            g.Dest = Destination::ColorTable;
            colors_.clear();
            Reset_Color_Entry();
            return;
        }
        if (g.Dest == Destination::ColorTable) {
            Color_Word(w, p);
            return;
        }
        if (w == "u" && hasParam) {
            Unicode_Character(p);
            return;
        }
        if (w == "uc") {
            g.UnicodeSkip = static_cast<int>(std::clamp(p, 0L, 8L));
            return;
        }
        if (g.Dest == Destination::Skip) return;
        const bool on = !hasParam || p != 0;
        CharLook& look = g.Look;
        if (w == "par" || w == "page" || w == "sect") {
            End_Paragraph(true);
        } else if (w == "line") {
            Emit('\n');
        } else if (w == "tab") {
            Emit('\t');
        } else if (w == "pard") {
            align_ = RtfAlign::Left;
        } else if (w == "ql") {
            align_ = RtfAlign::Left;
        } else if (w == "qc") {
            align_ = RtfAlign::Center;
        } else if (w == "qr") {
            align_ = RtfAlign::Right;
        } else if (w == "qj") {
            align_ = RtfAlign::Justify;
        } else if (w == "plain") {
            look = CharLook{};
        } else if (w == "b") {
            look.Bold = on;
        } else if (w == "i") {
            look.Italic = on;
        } else if (w == "ul") {
            look.Underline = on;
        } else if (w == "ulnone") {
            look.Underline = false;
        } else if (w == "strike") {
            look.Strike = on;
        } else if (w == "fs" && hasParam) {
            look.HalfPoints = static_cast<int>(std::clamp(p, 2L, 400L));
        } else if (w == "cf" && hasParam) {
            look.ColorIndex = static_cast<int>(std::clamp(p, 0L, 10000L));
        } else {
            for (const SymbolWord& s : kSymbolWords)
                if (w == s.word) Emit(s.character);
        }
    }

    void Unicode_Character(long p) {
        // The parameter is a signed 16-bit value; negative numbers stand for the upper half.
        char32_t c = static_cast<char32_t>(p < 0 ? p + 65536 : p) & 0xFFFF;
        if (!Skipping()) {
            if (c >= 0xD800 && c <= 0xDBFF) {
                highSurrogate_ = c;
            } else if (c >= 0xDC00 && c <= 0xDFFF && highSurrogate_) {
                Emit(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00));
                highSurrogate_ = 0;
            } else {
                Emit(c);
            }
        }
        pendingSkip_ = Top().UnicodeSkip;
    }

    void Text_Byte(unsigned char c) {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (depth_ <= kMaxDepth && Top().Dest == Destination::ColorTable) {
            if (c == ';') Finish_Color_Entry(true);
            return;
        }
        if (Skipping()) return;
        Emit(plat::Cp1252CodePoint(c));
    }

    void Emit(char32_t c) {
        if (Skipping()) return;
        if (highSurrogate_ && c != 0) highSurrogate_ = 0;  // an unpaired high half is dropped
        RtfRun look;
        const CharLook& l = Top().Look;
        look.Bold = l.Bold;
        look.Italic = l.Italic;
        look.Underline = l.Underline;
        look.Strike = l.Strike;
        look.HalfPoints = l.HalfPoints;
        look.Color =
            l.ColorIndex > 0 && l.ColorIndex < static_cast<int>(colors_.size()) ? colors_[l.ColorIndex] : -1;
        const bool newRun = current_.Runs.empty() || !current_.Runs.back().SameLook(look);
        if (doc_.Cut || (newRun && runs_ >= Rtf_Most_Runs) || textBytes_ >= Rtf_Most_Text_Bytes) {
            doc_.Cut = true;
            return;
        }
        if (newRun) {
            current_.Runs.push_back(look);
            ++runs_;
        }
        // A zero character would end the text for the controls that show it.
        std::string& text = current_.Runs.back().Text;
        const std::size_t before = text.size();
        plat::AppendUtf8(text, c == 0 ? plat::ReplacementCharacter : c);
        textBytes_ += text.size() - before;
    }

    // A paragraph mark ends the current paragraph even when it is empty; the end of the text
    // keeps only a paragraph that holds something.
    void End_Paragraph(bool mark) {
        if (!mark && current_.Runs.empty()) return;
        if (doc_.Paragraphs.size() >= Rtf_Most_Paragraphs) {
            doc_.Cut = true;
            return;
        }
        current_.Align = align_;
        doc_.Paragraphs.push_back(std::move(current_));
        current_ = RtfParagraph{};
    }

    void Reset_Color_Entry() {
        red_ = green_ = blue_ = 0;
        colorSet_ = false;
    }

    void Color_Word(const std::string& w, long p) {
        const int v = static_cast<int>(std::clamp(p, 0L, 255L));
        if (w == "red") red_ = v, colorSet_ = true;
        if (w == "green") green_ = v, colorSet_ = true;
        if (w == "blue") blue_ = v, colorSet_ = true;
    }

    void Finish_Color_Entry(bool terminated) {
        if ((terminated || colorSet_) && colors_.size() < Rtf_Most_Colors)
            colors_.push_back(colorSet_ ? (red_ << 16) | (green_ << 8) | blue_ : -1);
        Reset_Color_Entry();
    }

    const std::string& s_;
    std::size_t i_ = 0;
    int depth_ = 0;
    std::vector<Group> groups_;
    RtfDocument doc_;
    RtfParagraph current_;
    RtfAlign align_ = RtfAlign::Left;
    int pendingSkip_ = 0;
    char32_t highSurrogate_ = 0;
    std::vector<std::int32_t> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    std::size_t runs_ = 0, textBytes_ = 0;
};

RtfDocument Read_Plain_Text(const std::string& text) {
    RtfDocument doc;
    std::size_t start = 0, textBytes = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!(end == text.size() && line.empty())) {
            if (doc.Paragraphs.size() >= Rtf_Most_Paragraphs ||
                textBytes + line.size() > Rtf_Most_Text_Bytes) {
                doc.Cut = true;
                break;
            }
            textBytes += line.size();
            RtfParagraph p;
            if (!line.empty()) p.Runs.push_back(RtfRun{line});
            doc.Paragraphs.push_back(std::move(p));
        }
        start = end + 1;
    }
    return doc;
}

void AppendEscaped(std::string& out, const std::string& text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\n':
                out += "<br>";
                break;
            case '\t':
                out += "&nbsp;&nbsp;&nbsp;&nbsp;";
                break;
            default:
                out += c;
        }
    }
}

const char* AlignName(RtfAlign a) {
    switch (a) {
        case RtfAlign::Center:
            return "center";
        case RtfAlign::Right:
            return "right";
        case RtfAlign::Justify:
            return "justify";
        default:
            return "left";
    }
}

std::string RunStyle(const RtfRun& r) {
    std::string style = Sprintf("font-size:%gpt;", r.HalfPoints / 2.0);
    if (r.Bold) style += "font-weight:bold;";
    if (r.Italic) style += "font-style:italic;";
    if (r.Underline || r.Strike)
        style += std::string("text-decoration:") + (r.Underline ? "underline" : "") +
                 (r.Underline && r.Strike ? " " : "") + (r.Strike ? "line-through" : "") + ";";
    if (r.Color >= 0) style += Sprintf("color:#%06x;", static_cast<unsigned>(r.Color));
    return style;
}

}  // namespace

std::string RtfParagraph::Text() const {
    std::string t;
    for (const RtfRun& r : Runs) t += r.Text;
    return t;
}

std::string RtfDocument::PlainText() const {
    std::string t;
    for (std::size_t n = 0; n < Paragraphs.size(); ++n) {
        if (n) t += '\n';
        t += Paragraphs[n].Text();
    }
    return t;
}

RtfDocument Read_Rtf(const std::string& rtf) {
    if (rtf.compare(0, 5, "{\\rtf") != 0) return Read_Plain_Text(rtf);
    return Reader(rtf).Read();
}

std::string Rtf_To_Html(const RtfDocument& doc) {
    std::string html = "<html><body>";
    for (const RtfParagraph& p : doc.Paragraphs) {
        html += Sprintf("<p align=\"%s\" style=\"margin-top:0;margin-bottom:0;\">", AlignName(p.Align));
        if (p.Runs.empty()) html += "&nbsp;";
        for (const RtfRun& r : p.Runs) {
            html += "<span style=\"" + RunStyle(r) + "\">";
            AppendEscaped(html, r.Text);
            html += "</span>";
        }
        html += "</p>";
    }
    if (doc.Cut) html += "<p><i>The page is longer than a help page can be: the rest is not shown.</i></p>";
    html += "</body></html>";
    return html;
}
