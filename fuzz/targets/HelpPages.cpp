// The help window's page reader: any bytes as the page of a help topic in the program's help
// folder, opened as a Help button opens it (read as rich text, or as plain text without the
// rich-text header) and shown. The page shown is never more than a help page can be: its
// paragraphs, runs and text within the reader's bounds, the window's lines within its paragraphs.
// Seeds: the pages the program ships.
#include <cstdlib>
#include <string>

#include "../FuzzTarget.h"
#include "platform/Files.h"
#include "shell/RtfText.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"

// The shipped pages' folder: the build names the source tree's share/Help/; compiled without
// it, the folder relative to the source tree's root.
#ifndef ORLENTA_HELP_PAGES
#define ORLENTA_HELP_PAGES "share/Help/"
#endif

namespace {

constexpr const char* kTopic = "Sky_Scanning_Displays.rtf";

std::string Page_Path() {
    return fuzz::Program_Dir() + "Help/English/" + kTopic;
}

void Check(const RtfDocument& doc) {
    std::size_t runs = 0, bytes = 0;
    for (const RtfParagraph& p : doc.Paragraphs)
        for (const RtfRun& r : p.Runs) ++runs, bytes += r.Text.size();
    if (doc.Paragraphs.size() > Rtf_Most_Paragraphs || runs > Rtf_Most_Runs || bytes > Rtf_Most_Text_Bytes)
        std::abort();
}

void Run(const std::uint8_t* data, std::size_t size) {
    const std::string page(reinterpret_cast<const char*>(data), size);
    Check(Read_Rtf(page));
    plat::fs::ForceDirectories(fuzz::Program_Dir() + "Help/English/");
    fuzz::Write_File(Page_Path(), page);
    Form1->Language = 0;
    Form1->DisplayHelp(kTopic);
    if (HelpWin->Visible() && HelpWin->Editor.LineCount() > static_cast<int>(Rtf_Most_Paragraphs) + 1)
        std::abort();
    HelpWin->Close();
    if (OKMess) OKMess->Close();
}

void Write_Seeds() {
    const std::string folder = ORLENTA_HELP_PAGES "English/";
    for (const plat::FoundFile& f : plat::fs::FindFiles(folder, "*.rtf"))
        fuzz::Seed("page-" + f.Name, fuzz::Read_File(folder + f.Name));
}

}  // namespace

const fuzz::Registration Registered{{"help_pages", fuzz::Windows::Always, Write_Seeds, Run}};
