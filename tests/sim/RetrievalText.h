// The retrieval editor's text layout as the simulated retrievals write it: CR LF lines, numbers
// in fixed printf formats, and coefficient blocks whose first row carries the key.
#pragma once

#include <string>
#include <vector>

namespace sim {

class Retrieval_Text {
  public:
    // Opens the text with the lines every simulated linear retrieval starts with: the ID code,
    // the product's name and code, the type, customer, data base, version and sensor keys.
    Retrieval_Text(const std::string& product, int productCode);

    void Line(const std::string& s);
    // One block of rows: the key ("OS=", "TL=") before the first, three blanks before the others.
    void Rows(const char* key, const std::vector<std::string>& rows);
    const std::string& Text() const { return text_; }

    static std::string Number(const char* format, double v);
    // Every value in the format, one after the other.
    static std::string Numbers(const std::vector<double>& values, const char* format);

  private:
    std::string text_;
};

}  // namespace sim
