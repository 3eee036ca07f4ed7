// Retrieval texts for the tests, built line by line, and the retrieval directories of the test
// program directory.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "base/ProgramSettings.h"
#include "base/TextFormat.h"
#include "platform/Files.h"
#include "retrieval/MeasDefRetrievals.h"
#include "retrieval/TransformRetrievals.h"
#include "support/TempDir.h"

namespace fixtures {

using Rows = std::vector<std::vector<float>>;

// A retrieval text: key lines, and sections whose first row stands on the key line and whose
// further rows begin with ":  ", each ending in a comment as the editor writes them.
struct Ret_Text {
    std::vector<std::string> lines;

    Ret_Text& Line(const std::string& line) {
        lines.push_back(line);
        return *this;
    }
    Ret_Text& List(const std::string& key, const std::vector<float>& values) {
        std::string s = key;
        for (float v : values) s += Sprintf(" %g  ", v);
        return Line(s);
    }
    Ret_Text& Section(const std::string& key, const Rows& rows) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::string s = r == 0 ? key : std::string(":  ");
            for (float v : rows[r]) s += Sprintf("%-.9g  ", v);
            lines.push_back(s + Sprintf("# row %zu", r));
        }
        return *this;
    }
    std::string Text(const char* eol = "\r\n") const {
        std::string s;
        for (const std::string& l : lines) s += l + eol;
        return s;
    }
};

// rows x values coefficients that differ from each other and from row to row.
inline Rows Coefficients(int rows, int values, float base, float step = 0.01f) {
    Rows r(static_cast<std::size_t>(rows), std::vector<float>(static_cast<std::size_t>(values)));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < values; ++j)
            r[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                base + step * static_cast<float>(i * 7 + j * 3 + 1) * ((i + j) % 2 ? -1.0f : 1.0f);
    return r;
}

// The program's retrieval root; where no program start made it (a core test), the one of the test
// program directory.
inline std::string Retrieval_Dir() {
    Program_Settings& settings = Current_Settings();
    if (settings.RetrievalDir.empty()) settings.RetrievalDir = testsupport::ProgramDir() + "RETRIEVALS/";
    return settings.RetrievalDir;
}

// Writes a text below the retrieval root ("LWP/LWP_A.RET") and returns its full path.
inline std::string Write_Retrieval(const std::string& relative, const std::string& text) {
    const std::string path = Retrieval_Dir() + relative;
    plat::fs::ForceDirectories(path.substr(0, path.find_last_of('/')));
    testsupport::WriteFileBytes(path, text);
    return path;
}

// Removes all retrieval files and caches of earlier tests.
inline void Clear_Retrievals() {
    plat::fs::RemoveTree(Retrieval_Dir());
    plat::fs::ForceDirectories(Retrieval_Dir());
}

// The measurement definition window's set and the transformation window's evaluators over it, as
// a test without the program's windows holds them (one at a time).
struct Interface_Retrievals {
    Interface_Retrievals() { Current() = &set; }
    ~Interface_Retrievals() { Current() = nullptr; }
    Interface_Retrievals(const Interface_Retrievals&) = delete;
    Interface_Retrievals& operator=(const Interface_Retrievals&) = delete;

    MeasDef_Retrievals set;
    Transform_Retrievals copy{[] { return Current(); }};

  private:
    static MeasDef_Retrievals*& Current() {
        static MeasDef_Retrievals* current = nullptr;
        return current;
    }
};

inline bool Near(double a, double b, double relative = 2e-6) {
    return std::fabs(a - b) <= relative * std::max(1.0, std::fabs(b));
}

}  // namespace fixtures
