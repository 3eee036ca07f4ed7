// What the data core has to tell the user, and the yes/no questions it asks, go through one
// small interface. The shell installs the window-backed answer at start; without one (a test, a
// batch run) a notice is logged and a question takes its default answer.
#pragma once

#include <string>
#include <string_view>

enum class Notice_Kind { Notice, Warning };

struct Notices {
    // A message text: "first line|second line|caption".
    virtual void Tell(Notice_Kind kind, std::string_view text) = 0;
    // A question in the same form; true for yes.
    virtual bool Ask(std::string_view question, bool default_answer) = 0;
    virtual ~Notices() = default;
};

// nullptr: log and take the default.
void Install_Notices(Notices* notices);
Notices* Installed_Notices();

void Tell(Notice_Kind kind, std::string_view text);
inline void Tell(std::string_view text) {
    Tell(Notice_Kind::Notice, text);
}
bool Ask(std::string_view question, bool default_answer);
