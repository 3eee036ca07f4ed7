#include "language/StatusBarWords.h"

#include <span>
#include <utility>

#include "base/LayoutWords.h"
#include "base/TextTable.h"
#include "shell/TForm1.h"

namespace language {

namespace {

// The texts that StatusBarPrefix holds, in its order: master and slave message, mode and port,
// then the positioner's port; for a pair of radiometers, and for one alone, which names no master.
constexpr int kPairPrefix[] = {252, 253, 250, 251, 248, 249, 254};
constexpr int kSinglePrefix[] = {256, 253, 257, 251, 255, 249, 254};

// The text now shown for a text that was the old table's n-th text; the text itself when it
// was none of them.
std::string Now_For(const Shown_Texts& before, const std::string& old) {
    if (old.empty()) return old;
    for (std::size_t n = 1; n < before.size(); ++n)
        if (before[n] == old) return Program_Texts().Texts[n];
    return old;
}

// The set's prefix that `head` starts with, the longest one; 0 for none. With `whole`, only a
// prefix that is all of `head`.
int Prefix_Of(const std::string& head, const Shown_Texts& before, bool whole) {
    int index = 0;
    std::size_t length = 0;
    for (const int* set : {kPairPrefix, kSinglePrefix})
        for (int k : std::span<const int, 7>(set, 7)) {
            const std::string& p = before[static_cast<std::size_t>(k)];
            if (p.empty() || (whole ? head != p : head.compare(0, p.size(), p) != 0)) continue;
            if (!index || p.size() > length) {
                index = k;
                length = p.size();
            }
        }
    return index;
}

// A panel whose word was written with its entry takes that entry's new word: the old word may
// read like another entry's. Any other panel's word is looked up among the old texts.
void Reshow(plat::StatusBar& bar, const Shown_Texts& before) {
    for (int i = 0; i < bar.PanelCount(); ++i) {
        const std::string text = bar.PanelText(i);
        const int entry = bar.PanelWordEntry(i);
        const bool known = entry > 0 && static_cast<std::size_t>(entry) < before.size() &&
                           !before[static_cast<std::size_t>(entry)].empty() &&
                           text.ends_with(before[static_cast<std::size_t>(entry)]);
        const std::string head =
            known ? text.substr(0, text.size() - before[static_cast<std::size_t>(entry)].size()) : text;
        const int prefix = Prefix_Of(head, before, known);
        const std::string new_prefix =
            prefix ? Program_Texts().Texts[static_cast<std::size_t>(prefix)] : head;
        if (known) {
            bar.SetPanelText(i, new_prefix + Program_Texts().Texts[static_cast<std::size_t>(entry)], entry);
        } else if (prefix) {
            const std::string rest = text.substr(before[static_cast<std::size_t>(prefix)].size());
            bar.SetPanelText(i, new_prefix + Now_For(before, rest));
        }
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
    // The TCP bar's panels start with the master's and the slave's prefix.
    for (const auto& [panel, prefix] :
         {std::pair{0, layout_word::Master_Tcp}, std::pair{3, layout_word::Slave_Tcp}}) {
        const std::string text = f.StatusBar3.PanelText(panel);
        const std::string& old = before[static_cast<std::size_t>(prefix)];
        if (!old.empty() && text.starts_with(old))
            f.StatusBar3.SetPanelText(
                panel, Program_Texts().Texts[static_cast<std::size_t>(prefix)] + text.substr(old.size()));
    }
    // Each prefix takes the new text of the one it was: which set is in force depends on whether
    // a pair of radiometers is connected.
    for (std::size_t i = 0; i < f.StatusBarPrefix.size(); ++i) {
        const int single = kSinglePrefix[i];
        const int n =
            f.StatusBarPrefix[i] == before[static_cast<std::size_t>(single)] ? single : kPairPrefix[i];
        f.StatusBarPrefix[i] = Program_Texts().Texts[static_cast<std::size_t>(n)];
    }
}

}  // namespace language
