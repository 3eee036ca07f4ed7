// Worker threads read the text table while the main thread runs language passes: a worker sees
// each text whole, in one language or the other, never a text a pass is rewriting, and a text
// it holds stays readable after later passes.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "base/TextTable.h"
#include "language/Localisation.h"

namespace {

constexpr int kArchivingText = 751;  // read by the archiving thread
constexpr int kBaudProbeFormat = 4;  // read by the azimuth drive's port probe
const language::Key kArchivingKey = {12, 0, 0, 0, 2};
const language::Key kBaudProbeKey = {6, 0, 2, 0, 72};

std::vector<language::Translation_Line> German() {
    return {{"Archivierung der Messdateien läuft", kArchivingKey, 1},
            {"Versuche %d Baud ...", kBaudProbeKey, 2}};
}

class TextSnapshot : public ::testing::Test {
  protected:
    void SetUp() override { language::Apply_Translation({}); }
    void TearDown() override { language::Apply_Translation({}); }
};

TEST_F(TextSnapshot, AWorkerReadsEveryTextWholeWhilePassesRun) {
    const std::string english_text = Program_Text(kArchivingText);
    const std::string english_format = Program_Format(kBaudProbeFormat);
    const std::string german_text = German()[0].text, german_format = German()[1].text;
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0}, torn{0};
    std::thread worker([&] {
        while (!stop.load()) {
            const std::string text = Program_Text(kArchivingText);
            const std::string format = Program_Format(kBaudProbeFormat);
            if (text != english_text && text != german_text) ++torn;
            if (format != english_format && format != german_format) ++torn;
            ++reads;
        }
    });
    // A pass also rewrites every window made so far: in a process whose earlier tests made the
    // program's windows a pass takes a second, so the passes are few and the reads many.
    for (int pass = 0; pass < 8 || reads.load() < 100; ++pass)
        language::Apply_Translation(pass % 2 ? std::vector<language::Translation_Line>{} : German());
    stop = true;
    worker.join();
    EXPECT_EQ(torn.load(), 0);
}

TEST_F(TextSnapshot, AWorkerSeesTheNewLanguageAfterThePassAndKeepsWhatItHeld) {
    const std::string english = Program_Text(kArchivingText);
    const std::string* held = nullptr;
    std::thread([&] { held = &Program_Text(kArchivingText); }).join();
    language::Apply_Translation(German());
    EXPECT_EQ(Program_Text(kArchivingText), German()[0].text);  // the main thread: the live table
    std::string seen;
    std::thread([&] { seen = Program_Text(kArchivingText); }).join();
    EXPECT_EQ(seen, German()[0].text);
    language::Apply_Translation({});
    EXPECT_EQ(*held, english);  // the copy a worker read from is still there, unchanged
    std::thread([&] { seen = Program_Format(kBaudProbeFormat); }).join();
    EXPECT_EQ(seen, "Trying %d...");
}

}  // namespace
