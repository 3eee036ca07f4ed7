// The configuration file's bytes as a program without windows (a batch run) reads and writes them:
// the field table walks the file kept from a run with every setting set to its last byte, the file
// store takes its own fields from it, and a save puts them back at their places, with every field
// no window has bound written as zeros or empty.
#include <gtest/gtest.h>

#include <string>

#include "base/TextFormat.h"
#include "files/Configuration.h"
#include "files/ConfigurationSpans.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

std::string CfgPath() {
    return testsupport::ProgramDir() + "VT9K.CFG";
}

std::string Hex(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) out += Sprintf("%02X ", c);
    return out;
}

class ConfigurationBytes : public ::testing::Test {
  protected:
    void SetUp() override { Remove_Files(); }
    void TearDown() override { Remove_Files(); }
    static void Remove_Files() {
        for (const char* name : {"VT9K.CFG", "VT9K.CFG.NEW", "VT9K.CFG.BAD"})
            plat::fs::DeleteFile(testsupport::ProgramDir() + name);
        plat::fs::DeleteFile(filetest::LogPath());
    }
    // What a store writes after it read the given file (none: the defaults).
    static std::string Saved_After_Reading(const std::string* file) {
        if (file) WriteFileBytes(CfgPath(), *file);
        Files store;
        store.Load_Configuration();
        store.Save_Configuration();
        return ReadFileBytes(CfgPath());
    }
};

TEST_F(ConfigurationBytes, TheKeptFileIsReadToItsEndAndItsStoreFieldsAreWrittenBackInPlace) {
    const std::string kept = ReadFileBytes(ORLENTA_FIXTURE_DIR "VT9K-every-setting.CFG");
    ASSERT_FALSE(kept.empty());
    const std::string blank = Saved_After_Reading(nullptr);
    const std::string saved = Saved_After_Reading(&kept);
    // Read whole: no damaged copy, nothing logged.
    EXPECT_FALSE(plat::fs::FileExists(testsupport::ProgramDir() + "VT9K.CFG.BAD"));
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath())) << filetest::ReadLog();

    const auto keptSpans = config_test::Field_Spans(kept);
    const auto blankSpans = config_test::Field_Spans(blank);
    const auto savedSpans = config_test::Field_Spans(saved);
    ASSERT_EQ(keptSpans.back().second, kept.size());
    ASSERT_EQ(blankSpans.back().second, blank.size());
    ASSERT_EQ(savedSpans.back().second, saved.size());

    const auto field = [](const std::string& file, std::pair<std::size_t, std::size_t> span) {
        return Hex(file.substr(span.first, span.second - span.first));
    };
    const auto& fields = Configuration_Fields();
    int own = 0;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        SCOPED_TRACE(Sprintf("field %d %s", fields[k].Number, fields[k].Name));
        if (fields[k].Store_Member) {
            ++own;
            EXPECT_EQ(field(saved, savedSpans[k]), field(kept, keptSpans[k]));
        } else {
            EXPECT_EQ(field(saved, savedSpans[k]), field(blank, blankSpans[k]));
        }
    }
    EXPECT_GT(own, 0);
}

TEST_F(ConfigurationBytes, AFieldNoOneHasBoundIsWrittenAsZerosOrEmpty) {
    const std::string blank = Saved_After_Reading(nullptr);
    const auto spans = config_test::Field_Spans(blank);
    const auto& fields = Configuration_Fields();
    ASSERT_EQ(spans.back().second, blank.size());
    for (std::size_t k = 1; k < fields.size(); ++k) {
        const Config_Field& f = fields[k];
        if (f.Store_Member || f.Kind == Config_Kind::Filter) continue;
        SCOPED_TRACE(Sprintf("field %d %s", f.Number, f.Name));
        std::string expected;
        if (f.Kind == Config_Kind::Text) {
            for (int i = 0; i < f.Count; ++i) expected += std::string("\x01\0\0\0\0", 5);
        } else {
            expected.assign(spans[k].second - spans[k].first, '\0');
        }
        EXPECT_EQ(Hex(blank.substr(spans[k].first, spans[k].second - spans[k].first)), Hex(expected));
    }
}

}  // namespace
