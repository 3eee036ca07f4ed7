#include "shell/WindowNotices.h"

#include <string>

#include "base/Notices.h"
#include "shell/TOKMess.h"
#include "shell/TOKMess2.h"
#include "shell/TYesNoDialog.h"

namespace {

// Holds no state: a box that is gone (or not made, as in some tests) shows nothing, as the core's
// own calls did before they came through here.
class Window_Notices : public Notices {
  public:
    void Tell(Notice_Kind kind, std::string_view text) override {
        if (kind == Notice_Kind::Warning) {
            if (OKMess2) OKMess2->PMess2(std::string(text));
        } else if (OKMess) {
            OKMess->PMess(std::string(text));
        }
    }
    bool Ask(std::string_view question, bool default_answer) override {
        return YesNoDialog ? YesNoDialog->decide(std::string(question)) : default_answer;
    }
};

}  // namespace

void Install_Window_Notices() {
    static Window_Notices notices;
    Install_Notices(&notices);
}
