// The translation-file reader: any bytes as a language's translation file, read and applied to
// the whole program as a change of language does. Every line the reader takes is one the
// program's writer could have written: written again, it reads as the same text and numbers.
// Seeds: the English template the program writes from its own tables, a short translation with
// comments and a line switched off, and the translations the program ships.
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "language/EnglishTemplate.h"
#include "language/Localisation.h"
#include "language/TranslationFile.h"
#include "platform/Files.h"

namespace {

std::string Path() {
    return fuzz::Program_Dir() + "Translation/German/TranslationData_German.TXT";
}

void Check_Round_Trip(const language::Translation_Read& read) {
    std::vector<language::Template_Line> lines;
    for (const language::Translation_Line& l : read.lines) lines.push_back({l.text, l.numbers, ""});
    const std::vector<std::uint8_t> bytes = language::Encode_Translation(lines);
    const language::Translation_Read again = language::Parse_Translation(bytes);
    if (again.lines.size() != read.lines.size()) std::abort();
    for (std::size_t i = 0; i < read.lines.size(); ++i)
        if (again.lines[i].text != read.lines[i].text || again.lines[i].numbers != read.lines[i].numbers)
            std::abort();
}

void Run(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    Check_Round_Trip(language::Parse_Translation(bytes));
    plat::fs::ForceDirectories(fuzz::Program_Dir() + "Translation/German/");
    fuzz::Write_File(Path(), {reinterpret_cast<const char*>(data), size});
    const language::Pass_Report report = language::Apply_Translation_File(Path());
    if (report.file_refused && report.applied != 0) std::abort();
    plat::fs::DeleteFile(Path());
}

void Write_Seeds() {
    const std::vector<language::Template_Line> english = language::English_Template();
    const std::vector<std::uint8_t> full = language::Encode_Translation(english);
    fuzz::Seed("english-template", {reinterpret_cast<const char*>(full.data()), full.size()});
    std::vector<language::Template_Line> some;
    for (std::size_t i = 0; i < english.size() && some.size() < 40; i += english.size() / 40 + 1) {
        language::Template_Line l = english[i];
        l.text = "Übersetzt: " + l.text;
        l.comment = " a comment after the entry";
        some.push_back(l);
    }
    const std::vector<std::uint8_t> shortFile = language::Encode_Translation(some);
    fuzz::Seed("short-translation", {reinterpret_cast<const char*>(shortFile.data()), shortFile.size()});
    for (const char* language : {"German", "Chinese"}) {
        const std::string path =
            std::string(ORLENTA_TRANSLATION_DIR) + language + "/TranslationData_" + language + ".TXT";
        fuzz::Seed(std::string("shipped-") + language, fuzz::Read_File(path));
    }
}

}  // namespace

const fuzz::Registration Registered{{"translations", fuzz::Windows::Always, Write_Seeds, Run}};
