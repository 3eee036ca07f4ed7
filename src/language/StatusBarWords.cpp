#include "language/StatusBarWords.h"

#include <unordered_set>

#include "base/TextTable.h"
#include "language/WindowTargets.h"
#include "platform/FindNamed.h"
#include "shell/TForm1.h"

namespace language {

namespace {

// The texts a status-bar panel starts with: the master's and the slave's port, mode and message
// of a pair, the positioner's port, and the port, message and mode of a radiometer alone.
constexpr int kPrefixText[] = {248, 249, 250, 251, 252, 253, 254, 255, 256, 257};

// The prefix text of the old table that a text is, 0 for none.
int Prefix_Index(const Shown_Texts& before, const std::string& text) {
    for (int k : kPrefixText)
        if (!text.empty() && before[static_cast<std::size_t>(k)] == text) return k;
    return 0;
}

// The text now shown for a text that was the old table's n-th text; the text itself when it
// was none of them.
std::string Now_For(const Shown_Texts& before, const std::string& old) {
    if (old.empty()) return old;
    for (std::size_t n = 1; n < before.size(); ++n)
        if (before[n] == old) return Program_Texts().Texts[n];
    return old;
}

void Reshow(plat::StatusBar& bar, const Shown_Texts& before) {
    for (int i = 0; i < bar.PanelCount(); ++i) {
        const std::string text = bar.PanelText(i);
        // The longest old prefix that the panel starts with, and the word after it.
        const std::string* prefix = nullptr;
        int index = 0;
        for (int k : kPrefixText) {
            const std::string& p = before[static_cast<std::size_t>(k)];
            if (!p.empty() && text.compare(0, p.size(), p) == 0 && (!prefix || p.size() > prefix->size())) {
                prefix = &p;
                index = k;
            }
        }
        if (!prefix) continue;
        const std::string rest = text.substr(prefix->size());
        bar.SetPanelText(i, Program_Texts().Texts[static_cast<std::size_t>(index)] + Now_For(before, rest));
    }
}

}  // namespace

Shown_Texts Texts_Before_Pass() {
    return Program_Texts().Texts;
}

void Reshow_Status_Bars(const Shown_Texts& before) {
    if (!Form1 || Form1->StatusBarPrefix[0].empty()) return;  // the start writes them after its pass
    TForm1& f = *Form1;
    Reshow(f.StatusBar1, before);
    Reshow(f.StatusBar2, before);
    // Each prefix in its new language, for one radiometer as for a pair.
    for (std::string& prefix : f.StatusBarPrefix)
        if (const int k = Prefix_Index(before, prefix))
            prefix = Program_Texts().Texts[static_cast<std::size_t>(k)];
}

void Reshow_State_Words(const Shown_Texts& before) {
    if (!Form1) return;
    std::unordered_set<const plat::Control*> reached;
    for (const Named_Target& row : Window_Targets())
        if (row.window() == Form1)
            if (const plat::Control* c = row.control()) reached.insert(c);
    for (plat::Control* c : plat::Descendants(*Form1)) {
        if (!dynamic_cast<plat::Label*>(c) || reached.count(c)) continue;
        const std::string old = c->Caption();
        const std::string now = Now_For(before, old);
        if (now != old) c->SetCaption(now);
    }
}

}  // namespace language
