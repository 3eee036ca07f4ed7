// The printf conversions of a format text, so that a translated format is taken only when it
// asks for the same arguments as its English default.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace language {

// The conversions of a text in order, each as its length modifier and type ("d", "ld", "f",
// "s"), with "*" for a width or precision taken from the arguments. None when the text holds a
// "%" that begins no valid conversion, a positional argument or "%n".
std::optional<std::vector<std::string>> Conversions(const std::string& text);

// True when a translation may stand for a format with this English default: the same
// conversions in the same order. A default that is no valid format (a plain text that holds
// "%") asks nothing of its translation.
bool Same_Conversions(const std::string& english, const std::string& translated);

}  // namespace language

namespace language {

// For a text that is always used as a format: the translation must hold exactly the
// conversions of the default, none where the default has none.
bool Exact_Conversions(const std::string& english, const std::string& translated);

}  // namespace language
