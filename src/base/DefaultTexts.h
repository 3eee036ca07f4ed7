// The English defaults of the program's text table.
#pragma once

namespace DefaultTexts {

// T1..T773 as the translation files know them, then the program's own (T774 on).
constexpr int TextCount = 1407;  // texts T1..T1407
constexpr int FormatCount = 89;  // format templates F1..F89

struct FormatDefault {
    int capacity;  // characters of the buffer, terminating zero included
    const char* text;
};

// Texts[n] is the default of Tn (null: none); Formats[n] that of Fn. Index 0 is unused.
extern const char* const Texts[TextCount + 1];
extern const FormatDefault Formats[FormatCount + 1];

}  // namespace DefaultTexts
