#include "viewers/frame/LanguageRedraw.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace viewer {

namespace {

std::vector<Language_Redraw*>& Joined() {
    static std::vector<Language_Redraw*> joined;
    return joined;
}

}  // namespace

Language_Redraw::Language_Redraw(std::function<void()> redraw) : redraw_(std::move(redraw)) {
    Joined().push_back(this);
}

Language_Redraw::~Language_Redraw() {
    std::vector<Language_Redraw*>& joined = Joined();
    joined.erase(std::remove(joined.begin(), joined.end(), this), joined.end());
}

void Language_Redraw::Redraw_All() {
    // A copy: a redraw that closes or creates a window does not disturb the walk.
    const std::vector<Language_Redraw*> joined = Joined();
    for (Language_Redraw* r : joined)
        if (std::find(Joined().begin(), Joined().end(), r) != Joined().end() && r->redraw_) r->redraw_();
}

}  // namespace viewer
