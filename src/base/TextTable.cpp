#include "base/TextTable.h"

void Text_Table::Fill_Defaults() {
    for (int n = 1; n <= DefaultTexts::TextCount; ++n)
        if (DefaultTexts::Texts[n]) Texts[n] = DefaultTexts::Texts[n];
    for (int n = 1; n <= DefaultTexts::FormatCount; ++n) {
        Formats[n].SetCapacity(DefaultTexts::Formats[n].capacity);
        Formats[n].Set(DefaultTexts::Formats[n].text);
    }
}

Text_Table& Program_Texts() {
    static Text_Table table;
    return table;
}

const std::string& Program_Text(int n) {
    static const std::string none;
    const auto& texts = Program_Texts().Texts;
    return n >= 0 && n < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(n)] : none;
}

const char* Program_Format(int n) {
    const auto& formats = Program_Texts().Formats;
    return n >= 0 && n < static_cast<int>(formats.size()) ? formats[static_cast<std::size_t>(n)].c_str() : "";
}
