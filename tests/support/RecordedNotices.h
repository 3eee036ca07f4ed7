// The notices and questions the data core gives, recorded in place of the windows that show them
// (install it with Install_Notices, and take it away again at the test's end).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Notices.h"

namespace testsupport {

struct Recorded_Notices : Notices {
    struct Entry {
        Notice_Kind Kind;
        std::string Text;
    };
    std::vector<Entry> Told;
    std::vector<std::string> Asked;
    bool Answer = false;
    void Tell(Notice_Kind kind, std::string_view text) override { Told.push_back({kind, std::string(text)}); }
    bool Ask(std::string_view question, bool) override {
        Asked.emplace_back(question);
        return Answer;
    }
};

}  // namespace testsupport
