#include "language/StatusBarWords.h"

#include "base/TextTable.h"
#include "shell/TForm1.h"

namespace language {

namespace {

// The texts that StatusBarPrefix holds, in its order: master and slave message, mode and port,
// then the positioner's port.
constexpr int kPrefixText[] = {252, 253, 250, 251, 248, 249, 254};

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
    for (std::size_t i = 0; i < f.StatusBarPrefix.size(); ++i)
        f.StatusBarPrefix[i] = Program_Texts().Texts[static_cast<std::size_t>(kPrefixText[i])];
}

}  // namespace language
