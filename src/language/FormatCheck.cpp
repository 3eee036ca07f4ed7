/*
 * Reduces format texts to the list of arguments they ask for and compares these lists, strictly or
 * with leave for defaults that are no formats.
 */
#include "language/FormatCheck.h"

#include <cstring>

namespace language {

// "%-8.2lf of %*d" gives "lf" and "*d": flags and written digits are dropped because they take no
// argument, so a translation may change them, while a "*" takes one and is kept.
std::optional<std::vector<std::string>> Conversions(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (++i >= text.size()) return std::nullopt;
        if (text[i] == '%') continue;
        std::string conversion;
        while (i < text.size() && std::strchr("-+ #0", text[i])) ++i;
        if (i < text.size() && text[i] == '*') {
            conversion += '*';
            ++i;
        }
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i < text.size() && text[i] == '$') return std::nullopt;  // positional arguments
        if (i < text.size() && text[i] == '.') {
            ++i;
            if (i < text.size() && text[i] == '*') {
                conversion += ".*";
                ++i;
            }
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        }
        while (i < text.size() && std::strchr("hlLqjzt", text[i])) conversion += text[i++];
        if (i >= text.size() || !std::strchr("diouxXeEfFgGaAcsp", text[i])) return std::nullopt;
        conversion += text[i];
        out.push_back(conversion);
    }
    return out;
}

bool Same_Conversions(const std::string& english, const std::string& translated) {
    const auto wanted = Conversions(english);
    // Decided before the translation is read: a default such as "50%" accepts any text.
    if (!wanted || wanted->empty()) return true;
    const auto given = Conversions(translated);
    return given && *given == *wanted;
}

}  // namespace language

namespace language {

// Stricter than Same_Conversions: an invalid format on either side gives false, even when both
// texts are equal.
bool Exact_Conversions(const std::string& english, const std::string& translated) {
    const auto wanted = Conversions(english);
    const auto given = Conversions(translated);
    return wanted && given && *wanted == *given;
}

}  // namespace language
