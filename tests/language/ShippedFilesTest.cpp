// The translation files the program ships: the English one is the template written from the
// program's own tables, and every language holds each key of the tables once, with formats,
// message fields and accelerators kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "language/EnglishTemplate.h"
#include "language/Localisation.h"
#include "language/SectionTables.h"
#include "language/TranslationFile.h"
#include "support/TempDir.h"

namespace {

const char* const kLanguages[] = {"English", "German", "Chinese", "French", "Spanish", "Italian", "Korean"};

std::string Shipped_File(const std::string& language) {
    return std::string(ORLENTA_TRANSLATION_DIR) + language + "/TranslationData_" + language + ".TXT";
}

std::vector<std::uint8_t> Bytes_Of(const std::string& path) {
    const std::string bytes = testsupport::ReadFileBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The accelerator marks of a caption ("&&" is a plain "&").
int Accelerators(const std::string& text) {
    int marks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (i + 1 < text.size() && text[i + 1] == '&')
            ++i;
        else
            ++marks;
    }
    return marks;
}

TEST(ShippedFiles, TheEnglishFileIsTheTemplateOfTheProgramsTables) {
    const auto expected = language::Encode_Translation(language::English_Template());
    if (std::getenv("ORLENTA_WRITE_ENGLISH_TEMPLATE"))
        testsupport::WriteFileBytes(Shipped_File("English"), std::string(expected.begin(), expected.end()));
    EXPECT_TRUE(Bytes_Of(Shipped_File("English")) == expected)
        << "write it anew with ORLENTA_WRITE_ENGLISH_TEMPLATE=1 test_language --gtest_filter=ShippedFiles.*";
    // One line per key of the tables: the 1,964 keys of the thirteen sections, then the
    // layout's own; no English text holds what the file cannot carry.
    std::size_t keys = 0, own = 0;
    std::optional<language::Key> last;
    language::For_Each_Entry([&](const language::Entry& e) {
        ++(e.key[0] == language::Layout_Section ? own : keys);
        // In key order, each key once: the tables are searched so.
        EXPECT_TRUE(!last || *last < e.key) << "entry " << e.english << " out of order";
        EXPECT_EQ(language::Find_Entry(e.key), &e) << e.english;
        last = e.key;
        const std::string text = language::English_Text(e);
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
        EXPECT_EQ(text.find("§"), std::string::npos) << text;
    });
    EXPECT_EQ(keys, 1964u);
    EXPECT_GT(own, 0u);
}

TEST(ShippedFiles, EveryLanguageHoldsEveryKeyOnceWithItsFormatsFieldsAndAccelerators) {
    std::map<language::Key, const language::Entry*> entries;
    language::For_Each_Entry([&entries](const language::Entry& e) { entries[e.key] = &e; });
    for (const char* name : kLanguages) {
        SCOPED_TRACE(name);
        const auto read = language::Parse_Translation(Bytes_Of(Shipped_File(name)));
        ASSERT_TRUE(read.has_bom);
        EXPECT_TRUE(read.refused.empty()) << read.refused.front();
        std::set<language::Key> seen;
        for (const auto& line : read.lines) {
            const auto key = language::Section_Key(line.numbers);
            ASSERT_TRUE(key.has_value()) << "line " << line.line;
            ASSERT_TRUE(*key == line.numbers) << "line " << line.line;
            const auto it = entries.find(*key);
            ASSERT_NE(it, entries.end()) << "line " << line.line;
            EXPECT_TRUE(seen.insert(*key).second) << "line " << line.line << " repeats its key";
            const language::Entry& e = *it->second;
            for (const auto& t : e.targets)
                EXPECT_EQ(language::Refusal(t, language::Target_Value(e, t, line.text)), "")
                    << "line " << line.line << ": " << line.text;
            const std::string english = language::English_Text(e);
            EXPECT_EQ(Accelerators(line.text) > 0, Accelerators(english) > 0)
                << "line " << line.line << ": " << line.text << " / " << english;
        }
        EXPECT_EQ(seen.size(), entries.size());
    }
}

}  // namespace
