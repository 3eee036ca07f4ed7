#include "language/UnnamedControls.h"

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "language/SectionTables.h"
#include "language/WindowTargets.h"
#include "platform/FindNamed.h"

namespace language {

namespace {

// The kinds whose caption is a fixed design text; the caption of an edit or a panel is a value.
bool Shows_Design_Caption(const plat::Control& c) {
    return dynamic_cast<const plat::Label*>(&c) || dynamic_cast<const plat::GroupBox*>(&c) ||
           dynamic_cast<const plat::Button*>(&c) || dynamic_cast<const plat::CheckBox*>(&c) ||
           dynamic_cast<const plat::RadioButton*>(&c);
}

// The controls of a window that no row reaches and that have no name, in the window's order.
std::vector<plat::Control*> Unreached_Controls(plat::Form& window) {
    std::unordered_set<const plat::Control*> reached;
    for (const Named_Target& row : Window_Targets())
        if (row.window() == &window)
            if (const plat::Control* c = row.control()) reached.insert(c);
    std::vector<plat::Control*> free;
    for (plat::Control* c : plat::Descendants(window))
        if (c->Name().empty() && !reached.count(c) && Shows_Design_Caption(*c)) free.push_back(c);
    return free;
}

}  // namespace

void Name_Unnamed_Controls(plat::Form* only) {
    std::map<plat::Form*, std::vector<plat::Control*>> free;
    For_Each_Entry([&](const Entry& e) {
        for (const Target& t : e.targets) {
            if (t.kind != Target_Kind::Caption) continue;
            const Named_Target* row = Find_Target(t.name);
            plat::Form* window = row ? row->window() : nullptr;
            if (!window || (only && window != only) || row->control()) continue;
            std::string shown;  // a target that is no control (a tool button) needs no name
            if (row->access(Slot::Caption, false, shown, t.index)) continue;
            const std::string name(t.name);
            const auto dot = name.find('.');
            if (dot == std::string::npos) continue;
            auto it = free.find(window);
            if (it == free.end()) it = free.emplace(window, Unreached_Controls(*window)).first;
            for (plat::Control*& c : it->second) {
                if (c && c->Caption() == e.english) {
                    c->SetName(name.substr(dot + 1));
                    c = nullptr;  // taken
                    break;
                }
            }
        }
    });
}

}  // namespace language
