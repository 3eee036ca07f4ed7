// The user's answers to the replay's questions, and the questions asked: no question box waits
// for a click in a test. Installed (after the program's windows, which install their own boxes)
// until it goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Notices.h"

namespace replaytest {

class Scripted_Answers : public Notices {
  public:
    Scripted_Answers() = default;
    ~Scripted_Answers() override {
        if (installed_) Install_Notices(previous_);
    }
    void Install() {
        previous_ = Installed_Notices();
        Install_Notices(this);
        installed_ = true;
    }
    Scripted_Answers(const Scripted_Answers&) = delete;
    Scripted_Answers& operator=(const Scripted_Answers&) = delete;

    void Tell(Notice_Kind, std::string_view) override {}
    bool Ask(std::string_view question, bool) override {
        Asked.emplace_back(question);
        return question == Reset_Question ? Reset_Displays : Stop;
    }
    static constexpr const char* Reset_Question = "Do you want to reset 24h displays?| |Reset Displays";
    static constexpr const char* Stop_Question =
        "Do you really want to stop the|AutoViewer process?|Terminate AutoViewer";
    bool Reset_Displays = false, Stop = true;
    std::vector<std::string> Asked;

  private:
    Notices* previous_ = nullptr;
    bool installed_ = false;
};

}  // namespace replaytest
