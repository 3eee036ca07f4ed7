#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/FindNamed.h"
#include "platform/Form.h"
#include "platform/PageControl.h"
#include "shell/ProgramEntry.h"
#include "shell/RtfText.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

using testsupport::ProgramDir;

// A help page as the word processors write it: tables, a style sheet and an info group before
// the text.
const char* const kHelpPage =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
    "{\\stylesheet{\\s0 Normal;}}{\\info{\\author Someone}}{\\*\\generator Writer 5.1;}\r\n"
    "\\viewkind4\\uc1\\pard\\qc\\b\\fs32 Status Display\\b0\\fs20\\par\r\n"
    "\\pard The \\cf1 red\\cf0  lamp means \\i no link\\i0 .\\par\r\n"
    "\\par\r\n"
    "Temperature in \\'b0C, \\u8364? and \\{braces\\}\\line next\\tab tab\\par\r\n"
    "}";

TEST(HelpRichText, ReadsParagraphsAndSkipsTheTables) {
    const RtfDocument doc = Read_Rtf(kHelpPage);
    ASSERT_EQ(doc.Paragraphs.size(), 4u);
    EXPECT_EQ(doc.PlainText(),
              "Status Display\nThe red lamp means no link.\n\nTemperature in \xC2\xB0"
              "C, \xE2\x82\xAC and {braces}\nnext\ttab");
    EXPECT_EQ(doc.Paragraphs[0].Align, RtfAlign::Center);
    EXPECT_EQ(doc.Paragraphs[1].Align, RtfAlign::Left);  // \pard resets the alignment
}

TEST(HelpRichText, KeepsTheLookOfEachRun) {
    const RtfDocument doc = Read_Rtf(kHelpPage);
    const RtfRun& heading = doc.Paragraphs[0].Runs.at(0);
    EXPECT_EQ(heading.Text, "Status Display");
    EXPECT_TRUE(heading.Bold);
    EXPECT_EQ(heading.HalfPoints, 32);
    const auto& runs = doc.Paragraphs[1].Runs;
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].Text, "The ");
    EXPECT_FALSE(runs[0].Bold);
    EXPECT_EQ(runs[0].HalfPoints, 20);
    EXPECT_EQ(runs[1].Text, "red");
    EXPECT_EQ(runs[1].Color, 0xFF0000);
    EXPECT_EQ(runs[2].Color, -1);
    EXPECT_EQ(runs[3].Text, "no link");
    EXPECT_TRUE(runs[3].Italic);
    EXPECT_FALSE(runs[4].Italic);
}

TEST(HelpRichText, GroupsKeepTheirLookToThemselves) {
    const RtfDocument doc = Read_Rtf("{\\rtf1 a{\\b\\ul b{\\i c}d}e\\strike f\\strike0 g}");
    std::string shape;
    for (const RtfRun& r : doc.Paragraphs.at(0).Runs)
        shape += r.Text + ":" + (r.Bold ? "B" : "") + (r.Italic ? "I" : "") + (r.Underline ? "U" : "") +
                 (r.Strike ? "S" : "") + " ";
    EXPECT_EQ(shape, "a: b:BU c:BIU d:BU e: f:S g: ");
}

TEST(HelpRichText, UnicodeEscapesSkipTheirStandInCharacters) {
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1 \\uc1\\u252?ber}",
         "\xC3\xBC"
         "ber"},
        {"{\\rtf1 \\uc2\\u252??ber}",
         "\xC3\xBC"
         "ber"},
        {"{\\rtf1 \\uc1\\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80"},  // a surrogate pair
        {"{\\rtf1 \\u8364\\'80 x}", "\xE2\x82\xAC x"},              // the stand-in may be an escape
        {"{\\rtf1 \\'80\\'9f\\'e4}", "\xE2\x82\xAC\xC5\xB8\xC3\xA4"},
        {"{\\rtf1 \\'81\\'9d}", "\xC2\x81\xC2\x9D"},  // bytes the code page leaves undefined
        {"{\\rtf1 \\bullet\\endash\\emdash\\~}", "\xE2\x80\xA2\xE2\x80\x93\xE2\x80\x94\xC2\xA0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read_Rtf(c.rtf).PlainText(), c.text) << c.rtf;
}

TEST(HelpRichText, DamagedInputGivesTheReadableTextAndNothingMore) {
    const struct {
        std::string rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1 open group {\\b never closed", "open group never closed"},
        {"{\\rtf1 stray}} braces}", "stray braces"},
        {"{\\rtf1 cut escape \\'4", "cut escape "},
        {"{\\rtf1 cut word \\", "cut word "},
        {"{\\rtf1 \\fs999999999999999999 big \\cf99999 colour}", "big colour"},
        {"{\\rtf1 " + std::string(100000, '{') + "deep" + std::string(100000, '}') + " end}", " end"},
        {"{\\rtf1 {\\*\\unknowndest hidden}shown}", "shown"},
        {"{\\rtf1 {\\pict\\pngblip 89504e47}pic}", "pic"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read_Rtf(c.rtf).PlainText(), c.text) << c.rtf.substr(0, 40);
}

TEST(HelpRichText, TextWithoutTheRtfHeaderIsShownAsPlainText) {
    const RtfDocument doc = Read_Rtf("line one\r\n<b>two</b>\n");
    ASSERT_EQ(doc.Paragraphs.size(), 2u);
    EXPECT_EQ(doc.PlainText(), "line one\n<b>two</b>");
}

TEST(HelpRichText, HtmlEscapesTheTextAndCarriesTheLook) {
    const std::string html =
        Rtf_To_Html(Read_Rtf("{\\rtf1{\\colortbl;\\red0\\green128\\blue255;}\\qr\\b\\cf1 a<b>&c\\par}"));
    EXPECT_NE(html.find("a&lt;b&gt;&amp;c"), std::string::npos);
    EXPECT_NE(html.find("font-weight:bold"), std::string::npos);
    EXPECT_NE(html.find("color:#0080ff"), std::string::npos);
    EXPECT_NE(html.find("align=\"right\""), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
}

std::string Repeated(const std::string& part, std::size_t times) {
    std::string s;
    s.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i) s += part;
    return s;
}

// Pages far beyond what a help page can be (a million empty lines once took gigabytes in the
// window) are read up to the bounds, and the view says that the rest is left out; a page of the
// size the program ships is read whole.
TEST(HelpRichText, APageBeyondWhatAHelpPageCanBeIsReadUpToItsBoundsAndSaysSo) {
    const struct {
        const char* what;
        std::string text;
        bool cut;
    } cases[] = {
        {"a help page", kHelpPage, false},
        {"a million line feeds", std::string(1 << 20, '\n'), true},
        {"a million paragraph marks", "{\\rtf1 " + Repeated("\\par ", 1 << 20) + "}", true},
        {"runs of alternating looks", "{\\rtf1 " + Repeated("{\\b a}{\\i b}", Rtf_Most_Runs) + "}", true},
        {"two megabytes of text", "{\\rtf1 " + std::string(2 << 20, 'x') + "}", true},
        {"two megabytes of lines", Repeated(std::string(99, 'y') + "\n", 20000), true},
    };
    for (const auto& c : cases) {
        const RtfDocument doc = Read_Rtf(c.text);
        std::size_t runs = 0, bytes = 0;
        for (const RtfParagraph& p : doc.Paragraphs)
            for (const RtfRun& r : p.Runs) ++runs, bytes += r.Text.size();
        EXPECT_EQ(doc.Cut, c.cut) << c.what;
        EXPECT_LE(doc.Paragraphs.size(), Rtf_Most_Paragraphs) << c.what;
        EXPECT_LE(runs, Rtf_Most_Runs) << c.what;
        EXPECT_LE(bytes, Rtf_Most_Text_Bytes) << c.what;
        // A cut page is read up to one of the bounds.
        const bool full = doc.Paragraphs.size() == Rtf_Most_Paragraphs || runs == Rtf_Most_Runs ||
                          bytes == Rtf_Most_Text_Bytes;
        EXPECT_EQ(full, c.cut) << c.what;
        const std::string html = Rtf_To_Html(doc);
        EXPECT_EQ(html.find("the rest is not shown") != std::string::npos, c.cut) << c.what;
    }
}

class Help : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        savedLanguage = Form1->Language;
        savedEdition = Form1->VendorIDFound;
        HelpWin->Close();
        OKMess->Close();
    }
    void TearDown() override {
        Form1->Language = savedLanguage;
        Form1->VendorIDFound = savedEdition;
        plat::fs::RemoveTree(ProgramDir() + "Help");
        HelpWin->Close();
        OKMess->Close();
    }
    void Page(const std::string& folder, const std::string& text) {
        plat::fs::ForceDirectories(ProgramDir() + "Help/" + folder);
        testsupport::WriteFileBytes(ProgramDir() + "Help/" + folder + "Topic.rtf", "{\\rtf1 " + text + "}");
    }
    std::int32_t savedLanguage = 0;
    std::int32_t savedEdition = 0;
};

TEST_F(Help, TheLanguageAndTheEditionChooseTheFolder) {
    Page("English/", "english");
    Page("German/", "german");
    Page("Chinese/", "chinese");
    Page("Chinese/TELVOR/", "chinese telvor");
    Page("Chinese/PELVO/", "chinese pelvo");
    Page("Korean/", "korean");
    Page("", "common");
    const struct {
        int language;
        int edition;
        const char* shown;
    } cases[] = {{0, 0, "english"}, {0, 1, "english"},        {1, 2, "german"},
                 {2, 0, "chinese"}, {2, 1, "chinese telvor"}, {2, 2, "chinese pelvo"},
                 {6, 0, "korean"},  {7, 0, "common"},         {-1, 1, "common"}};
    for (const auto& c : cases) {
        Form1->Language = c.language;
        Form1->VendorIDFound = c.edition;
        HelpWin->Close();
        Form1->DisplayHelp("Topic.rtf");
        EXPECT_TRUE(HelpWin->Visible()) << c.language << "/" << c.edition;
        EXPECT_EQ(HelpWin->Editor.Text(), c.shown) << c.language << "/" << c.edition;
    }
    EXPECT_FALSE(OKMess->Visible());
}

TEST_F(Help, ALanguageWithoutItsPageReadsTheEnglishOne) {
    Page("English/", "english");
    Page("German/", "german");
    const struct {
        int language;
        int edition;
        const char* shown;
    } cases[] = {
        {3, 0, "english"}, {2, 1, "english"}, {7, 0, "english"}, {-1, 0, "english"}, {1, 0, "german"}};
    for (const auto& c : cases) {
        Form1->Language = c.language;
        Form1->VendorIDFound = c.edition;
        HelpWin->Close();
        Form1->DisplayHelp("Topic.rtf");
        EXPECT_TRUE(HelpWin->Visible()) << c.language;
        EXPECT_EQ(HelpWin->Editor.Text(), c.shown) << c.language;
    }
    EXPECT_FALSE(OKMess->Visible());
}

// A page of 1 MB of line feeds in place of a shipped one: the window shows its first lines and
// the line that says the rest is left out.
TEST_F(Help, APageOfAMillionEmptyLinesIsShownUpToWhatAPageCanBe) {
    plat::fs::ForceDirectories(ProgramDir() + "Help/English/");
    testsupport::WriteFileBytes(ProgramDir() + "Help/English/Topic.rtf", std::string(1 << 20, '\n'));
    Form1->Language = 0;
    Form1->DisplayHelp("Topic.rtf");
    EXPECT_TRUE(HelpWin->Visible());
    EXPECT_EQ(HelpWin->Editor.LineCount(), static_cast<int>(Rtf_Most_Paragraphs) + 1);
    EXPECT_TRUE(HelpWin->Editor.Text().ends_with("the rest is not shown."))
        << HelpWin->Editor.Text().substr(0, 80);
}

TEST_F(Help, AMissingPageIsReportedAndTheWindowKeepsItsText) {
    Page("English/", "kept");
    Form1->Language = 0;
    Form1->DisplayHelp("Topic.rtf");
    HelpWin->Close();
    Form1->Language = 3;
    HelpWin->SetCaption("Some Title");
    Form1->DisplayHelp("Other.rtf");  // in no folder
    EXPECT_FALSE(HelpWin->Visible());
    EXPECT_EQ(HelpWin->Editor.Text(), "kept");
    EXPECT_EQ(HelpWin->Caption(), "Some Title");
    EXPECT_TRUE(OKMess->Visible());
    EXPECT_EQ(OKMess->Caption(), "Help");
    EXPECT_EQ(OKMess->Label1.Caption(), "Help file not found.");
}

TEST_F(Help, HelpButtonsSetTheirTitleAndTopic) {
    Form1->Language = 0;
    plat::fs::ForceDirectories(ProgramDir() + "Help/English");
    testsupport::WriteFileBytes(ProgramDir() + "Help/English/Radiometer_Status_Display.rtf",
                                "{\\rtf1 status}");
    Form1->ButDiagVertClick();
    EXPECT_EQ(HelpWin->Caption(), "Status and Conf.");
    EXPECT_EQ(HelpWin->Editor.Text(), "status");
    Form1->InfoHKDClick();  // no page: the title is set all the same
    EXPECT_EQ(HelpWin->Caption(), "Housekeeping Data");
    EXPECT_EQ(HelpWin->Editor.Text(), "status");
    EXPECT_TRUE(OKMess->Visible());
}

TEST_F(Help, ShowingBringsAnEnlargedWindowBackToItsSize) {
    Page("English/", "x");
    Form1->Language = 0;
    Form1->DisplayHelp("Topic.rtf");
    HelpWin->SetClientSize(700, 500);
    HelpWin->Close();
    Form1->DisplayHelp("Topic.rtf");
    EXPECT_EQ(HelpWin->ClientWidth(), 445);
    EXPECT_EQ(HelpWin->ClientHeight(), 305);
    EXPECT_EQ(HelpWin->MinWidth(), HelpWin->Width());
    EXPECT_EQ(HelpWin->MaxWidth(), 0);  // may be enlarged
    EXPECT_EQ(HelpWin->Editor.Width(), 445 - 18);
}

// ---- The pages the program ships

// The help topics the program's sources name ("Scanning.rtf"), read from the source tree.
std::set<std::string> Topics_In_Sources() {
    std::set<std::string> topics;
    std::vector<std::string> folders = {ORLENTA_SOURCE_TREE};
    while (!folders.empty()) {
        const std::string folder = folders.back();
        folders.pop_back();
        for (const plat::FoundFile& f : plat::fs::FindFiles(folder, "*")) {
            if (f.Name == "." || f.Name == "..") continue;
            if (f.IsDirectory) {
                folders.push_back(folder + f.Name + "/");
                continue;
            }
            const std::string text = testsupport::ReadFileBytes(folder + f.Name);
            static const std::regex kTopic("\"([A-Za-z_]+\\.rtf)\"");
            for (auto m = std::sregex_iterator(text.begin(), text.end(), kTopic); m != std::sregex_iterator();
                 ++m)
                topics.insert((*m)[1]);
        }
    }
    return topics;
}

TEST(HelpPages, EveryTopicTheWindowsOpenShipsATitledEnglishPage) {
    const std::string folder = std::string(ORLENTA_HELP_PAGES) + "English/";
    for (const std::string& topic : Topics_In_Sources())
        EXPECT_TRUE(plat::fs::FileExists(folder + topic)) << topic;
    const std::vector<plat::FoundFile> pages = plat::fs::FindFiles(folder, "*.rtf");
    EXPECT_GE(pages.size(), 33u);
    for (const plat::FoundFile& page : pages) {
        const RtfDocument doc = Read_Rtf(testsupport::ReadFileBytes(folder + page.Name));
        // A titled page that says something: a bold heading and some text after it.
        ASSERT_GE(doc.Paragraphs.size(), 3u) << page.Name;
        ASSERT_FALSE(doc.Paragraphs[0].Runs.empty()) << page.Name;
        EXPECT_TRUE(doc.Paragraphs[0].Runs[0].Bold) << page.Name;
        EXPECT_GE(doc.PlainText().size(), 300u) << page.Name;
    }
}

// What a person sees: every help button of every window opens a page, with the shipped pages
// in the program directory and a language that has no pages of its own.
TEST_F(Help, EveryHelpButtonOpensAShippedPage) {
    plat::fs::ForceDirectories(ProgramDir() + "Help/English");
    for (const plat::FoundFile& f : plat::fs::FindFiles(std::string(ORLENTA_HELP_PAGES) + "English", "*.rtf"))
        ASSERT_TRUE(plat::fs::CopyFile(std::string(ORLENTA_HELP_PAGES) + "English/" + f.Name,
                                       ProgramDir() + "Help/English/" + f.Name, false));
    Form1->Language = 3;
    Create_Every_Window();
    std::vector<std::string> failed;
    std::set<std::string> titles;
    std::size_t buttons = 0;
    const std::vector<plat::Form*> forms = plat::Application::Instance().Forms();
    for (plat::Form* form : forms) {
        if (form == HelpWin || form == OKMess) continue;
        for (plat::Button* b : plat::Buttons_On(*form)) {
            const std::string caption = b->Caption();
            if (!testsupport::Is_Help_Button(*b) || !b->Visible()) continue;
            HelpWin->Close();
            OKMess->Close();
            b->Click();
            ++buttons;
            if (!HelpWin->Visible() || OKMess->Visible() || HelpWin->Editor.Text().empty())
                failed.push_back(testsupport::Window_Class_Name(*form) + " / " + caption);
            titles.insert(HelpWin->Caption());
        }
    }
    EXPECT_GE(buttons, 30u);
    EXPECT_GE(titles.size(), 25u);
    std::string list;
    for (const std::string& f : failed) list += "\n  " + f;
    EXPECT_TRUE(failed.empty()) << failed.size() << " help buttons open no page:" << list;
}

// ---- Each page names what its window shows

// Whether a person sees the control on its window now: it and its parents are visible, and a tab
// page only while it is the page shown.
bool Seen_On(const plat::Form& form, const plat::Control& control) {
    for (const plat::Control* c = &control; c && c != &form; c = c->Parent()) {
        if (!c->Visible()) return false;
        if (const auto* page = dynamic_cast<const plat::TabSheet*>(c))
            if (page->Owner()->ActivePage() != page || !page->TabVisible()) return false;
    }
    return true;
}

// The text with each run of white space as one blank, and without a closing blank or ":".
std::string Collapsed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (space && (out.empty() || out.back() == ' ')) continue;
        out += space ? ' ' : c;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == ':')) out.pop_back();
    return out;
}

// The caption by which a person reads the control, as a page names it ("Start Viewer" for
// " S&tart Viewer"); empty for a control that is not read by its caption. Labels count when
// they name a field: a capitalised caption of a few words, not a note in brackets, a sentence
// or a value.
std::string Named_Caption(const plat::Control& c) {
    const bool kind = dynamic_cast<const plat::Button*>(&c) || dynamic_cast<const plat::CheckMark*>(&c) ||
                      dynamic_cast<const plat::GroupBox*>(&c) || dynamic_cast<const plat::TabSheet*>(&c);
    const bool label = dynamic_cast<const plat::Label*>(&c) != nullptr;
    if (!kind && !label) return "";
    const std::string caption = Collapsed(plat::StripAccelerator(c.Caption()));
    if (std::none_of(caption.begin(), caption.end(),
                     [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }))
        return "";
    if (label && (!std::isupper(static_cast<unsigned char>(caption[0])) ||
                  std::count(caption.begin(), caption.end(), ' ') >= 5))
        return "";
    return caption;
}

// Whether the text names the caption as words of its own (not as part of a longer word).
bool Names(const std::string& text, const std::string& caption) {
    const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = text.find(caption); at != std::string::npos; at = text.find(caption, at + 1)) {
        const std::size_t end = at + caption.size();
        if ((at == 0 || !word(text[at - 1]) || !word(caption.front())) &&
            (end == text.size() || !word(text[end]) || !word(caption.back())))
            return true;
    }
    return false;
}

// Every help button a person sees on the window now.
std::vector<plat::Button*> Help_Buttons_Seen(const plat::Form& form) {
    std::vector<plat::Button*> seen;
    for (plat::Button* b : plat::Buttons_On(form))
        if (testsupport::Is_Help_Button(*b) && Seen_On(form, *b)) seen.push_back(b);
    return seen;
}

// The control a help button speaks for: those within its own group or page, or within the
// window, that no nearer help button of another group speaks for.
bool Spoken_For_By(const plat::Control& c, const plat::Button& help,
                   const std::vector<plat::Button*>& helps) {
    for (const plat::Control* a = c.Parent(); a; a = a->Parent())
        for (const plat::Button* h : helps)
            if (h->Parent() == a) return a == help.Parent();
    return false;
}

// The page's heading, by which the test knows which page the help window shows.
std::string Heading(const std::string& text) {
    return Collapsed(text.substr(0, text.find('\n')));
}

// A person presses each help button of each window, on each page of its tabs, and reads in the
// page it opens the caption of every control the button speaks for; every shipped page is one
// that a help button opens.
TEST_F(Help, EveryPageNamesTheControlsOfItsWindow) {
    const std::string shipped = std::string(ORLENTA_HELP_PAGES) + "English/";
    plat::fs::ForceDirectories(ProgramDir() + "Help/English");
    std::map<std::string, std::string> pageOfHeading;
    for (const plat::FoundFile& f : plat::fs::FindFiles(shipped, "*.rtf")) {
        ASSERT_TRUE(plat::fs::CopyFile(shipped + f.Name, ProgramDir() + "Help/English/" + f.Name, false));
        const std::string heading =
            Heading(Read_Rtf(testsupport::ReadFileBytes(shipped + f.Name)).PlainText());
        EXPECT_TRUE(pageOfHeading.emplace(heading, f.Name).second) << "two pages headed " << heading;
    }
    // The windows as a fresh start shows them, whatever earlier tests made of them.
    testsupport::FreshProgramWindows();
    Form1->Language = 0;
    Create_Every_Window();
    std::set<std::string> opened;
    std::set<std::string> unnamed;
    for (plat::Form* form : plat::Application::Instance().Forms()) {
        if (form == HelpWin || form == OKMess) continue;
        const std::vector<plat::Control*> controls = plat::Descendants(*form);
        // The window as it is, then each page of each of its tabs in turn.
        std::vector<std::pair<plat::PageControl*, plat::TabSheet*>> views{{nullptr, nullptr}}, shown;
        for (plat::Control* c : controls)
            if (auto* tabs = dynamic_cast<plat::PageControl*>(c)) {
                shown.push_back({tabs, tabs->ActivePage()});
                for (int k = 0; k < tabs->PageCount(); ++k) views.push_back({tabs, tabs->Page(k)});
            }
        for (const auto& [tabs, page] : views) {
            if (tabs) {
                // As a person chooses the page.
                tabs->SetActivePage(page);
                if (tabs->OnChange) tabs->OnChange();
            }
            const std::vector<plat::Button*> helps = Help_Buttons_Seen(*form);
            for (plat::Button* help : helps) {
                HelpWin->Close();
                HelpWin->Editor.Clear();
                help->Click();
                OKMess->Close();
                const std::string text = Collapsed(HelpWin->Editor.Text());
                const auto pageName = pageOfHeading.find(Heading(HelpWin->Editor.Text()));
                // No page: EveryHelpButtonOpensAShippedPage names the button.
                if (pageName == pageOfHeading.end()) continue;
                opened.insert(pageName->second);
                for (const plat::Control* c : controls) {
                    const auto* b = dynamic_cast<const plat::Button*>(c);
                    if ((b && testsupport::Is_Help_Button(*b)) || !Seen_On(*form, *c) ||
                        !Spoken_For_By(*c, *help, helps))
                        continue;
                    const std::string caption = Named_Caption(*c);
                    if (!caption.empty() && !Names(text, caption))
                        unnamed.insert(pageName->second + " (" + testsupport::Window_Class_Name(*form) +
                                       "): \"" + caption + "\"");
                }
            }
        }
        for (const auto& [tabs, page] : shown) {
            tabs->SetActivePage(page);
            if (tabs->OnChange) tabs->OnChange();
        }
    }
    for (const auto& [heading, page] : pageOfHeading)
        EXPECT_TRUE(opened.count(page)) << page << " is opened by no help button";
    std::string list;
    for (const std::string& u : unnamed) list += "\n  " + u;
    EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " captions are named by no page:" << list;
}

}  // namespace
