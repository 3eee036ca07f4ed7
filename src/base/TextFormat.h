// printf-style formatting into std::string, and the fixed-capacity format entries of the text
// table.
#pragma once

#include <cstdarg>
#include <string>

// Formats like printf; the result has no length limit.
std::string Sprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VSprintf(const char* format, va_list args);

// A table text with one "%s" slot ("Allan measurement not started: %s!") with the value put in
// its place; never used as a printf format, so a translated text cannot read arguments that are
// not there. A text without the slot is given back as it is.
std::string With_Value(const std::string& text, const std::string& value);

// A format template held in a buffer of fixed capacity (characters, terminating zero included):
// a longer text is cut to fit.
class FormatText {
  public:
    FormatText() = default;
    FormatText(int capacity, const std::string& text) : capacity_(capacity) { Set(text); }

    void Set(const std::string& text);
    const std::string& Text() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    int Capacity() const { return capacity_; }
    void SetCapacity(int capacity) { capacity_ = capacity; }

  private:
    int capacity_ = 0;
    std::string text_;
};
