// A translated format is taken only with the conversions of its English default, in order and
// type; plain texts that hold "%" stay plain texts.
#include <gtest/gtest.h>

#include "language/FormatCheck.h"

namespace {

// Exact_Conversions compares what the conversions take from the argument list, not how they print
// it. "%d" passes for "%02d" and "%%" takes nothing, while "%ld" for "%d", a "%*f" that takes an
// extra int, a "%n" that writes through a pointer and numbered arguments such as "%3$02d" are
// refused.
TEST(FormatCheck, ATranslationKeepsTheConversionsOfItsDefault) {
    const struct {
        const char* english;
        const char* translated;
        // Conversions of one type look alike to the check, so "(%d) %d Byte" passes for "%d Bytes
        // (%d".
        bool exact;
    } cases[] = {
        {" L.Time: %02d:%02d:%02d", " Ortszeit: %02d:%02d:%02d", true},
        {" L.Time: %02d:%02d:%02d", " Ortszeit: %d.%d.%d", true},  // widths may differ
        {" L.Time: %02d:%02d:%02d", " Ortszeit: %02d:%02d", false},
        {" L.Time: %02d:%02d:%02d", " Ortszeit: %s:%02d:%02d", false},
        {" L.Time: %02d:%02d:%02d", " Ortszeit: %02d:%02d:%02d %n", false},
        {" L.Time: %02d:%02d:%02d", " Ortszeit: %02d:%02d:%02d %", false},
        {" L.Time: %02d:%02d:%02d", " Ortszeit: %3$02d:%2$02d:%1$02d", false},
        {"Angular resolution: %4.2f°", "Winkelauflösung: %4.2f° (100 %%)", true},
        {"Angular resolution: %4.2f°", "Winkelauflösung: %*f°", false},
        {"%d Bytes (%d", "%d Byte (%d", true},
        {"%d Bytes (%d", "(%d) %d Byte", true},
        {"%s%s (Version %4.2f-%d), Radiometer:%s", "%s%s (Version %4.2f-%ld), Radiometer:%s", false},
        {"Load BRT or LWP Data File", "BRT- oder LWP-Datei laden", true},
        {"Load BRT or LWP Data File", "Datei %s laden", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language::Exact_Conversions(c.english, c.translated), c.exact)
            << c.english << " / " << c.translated;
}

TEST(FormatCheck, PlainTextsWithAPercentSignAskNothingOfTheirTranslation) {
    // The "%" stands before "]", which begins no conversion, so the result holds no value.
    EXPECT_FALSE(language::Conversions("Overhead [%]:").has_value());
    EXPECT_TRUE(language::Same_Conversions("Overhead [%]:", "Überhang [%]:"));
    EXPECT_TRUE(language::Same_Conversions("Rel.Hum. [%]", "rel. F. [%]"));
    EXPECT_TRUE(language::Same_Conversions("No conversion", "Keine"));
    // An equal number of conversions is not enough: "%d" would read as an int the string pointer
    // that "%s" takes.
    EXPECT_FALSE(
        language::Same_Conversions("Delete entry '%s'?| |Delete", "Eintrag '%d' löschen?| |Löschen"));
}

}  // namespace
