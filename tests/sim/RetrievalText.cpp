/*
 * Builds a retrieval file's text by appending to one string: the constructor writes the common
 * head, and callers add the rest in file order.
 */
#include "sim/RetrievalText.h"

#include <cstdio>

namespace sim {

Retrieval_Text::Retrieval_Text(const std::string& product, int productCode) {
    Line("6795005     # Retrieval File ID-Code");
    Line("#");
    Line("# Retrieval Product :   " + product + " (simulated instrument)");
    Line("RP=" + std::to_string(productCode));
    Line("# Retrieval Type    :   Linear Regression");
    Line("RT=0");
    Line("RB=0");
    Line("CC=SIM");
    Line("DB=SIMULATED");
    Line("VN=1");
    for (const char* key : {"TS=0", "HS=0", "PS=0", "IS=0"}) Line(key);
}

void Retrieval_Text::Line(const std::string& s) {
    text_ += s + "\r\n";
}

void Retrieval_Text::Rows(const char* key, const std::vector<std::string>& rows) {
    // Three blanks match the key's width: rows "1" and "2" under "OS=" give "OS=1" and "   2". An
    // empty list writes nothing, not even the key.
    for (std::size_t i = 0; i < rows.size(); ++i) Line((i == 0 ? key : "   ") + rows[i]);
}

std::string Retrieval_Text::Number(const char* format, double v) {
    char s[64];
    // The format must take exactly one double; output beyond 63 characters is cut.
    std::snprintf(s, sizeof s, format, v);
    return s;
}

std::string Retrieval_Text::Numbers(const std::vector<double>& values, const char* format) {
    std::string s;
    for (double v : values) s += Number(format, v);
    return s;
}

}  // namespace sim
