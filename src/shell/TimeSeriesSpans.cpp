/*
 * Refills the two span boxes of TForm1 from one list and sets its four scroll buttons, and can
 * copy that state out and put it back. Show_Time_Series_Spans overwrites what the controls hold,
 * so Keep has to run before it for Give_Back to restore the earlier state.
 */
#include "shell/TimeSeriesSpans.h"

#include "shell/TForm1.h"

namespace {

const std::vector<std::string> kSpans = {"\t  100 s", "\t  200 s", "\t  500 s", "\t 1000 s", "\t 2000 s",
                                         "\t 5000 s", "\t10000 s", "\t20000 s", "\t50000 s"};
// Counted from the end of the list: nine spans become seven, the longest then being 10000 s.
constexpr int kSpectrumLeavesOut = 2;
// An index into both lists, so it has to stay below the seven entries of the shortened one.
constexpr int kDefaultSpan = 4;  // "\t 2000 s"

// Keep and Give_Back pair flags and buttons by this order alone.
std::vector<plat::Button*> Scroll_Buttons(TForm1& f) {
    return {&f.UpBut, &f.UpButATN, &f.DownBut, &f.DownButATN};
}

std::vector<std::string> Items_Of(const plat::ComboBox& box) {
    std::vector<std::string> items;
    for (int k = 0; k < box.ItemCount(); ++k) items.push_back(box.Item(k));
    return items;
}

}  // namespace

void Show_Time_Series_Spans(TForm1& f, bool spectrum) {
    const auto end = spectrum ? kSpans.end() - kSpectrumLeavesOut : kSpans.end();
    for (plat::ComboBox* box : {&f.BRTCB, &f.ATNCB}) {
        box->SetItems(std::vector<std::string>(kSpans.begin(), end));
        box->SetItemIndex(kDefaultSpan);
    }
    for (plat::Button* b : Scroll_Buttons(f)) b->SetEnabled(false);
    if (spectrum) {
        f.DownBut.SetEnabled(true);
        f.DownButATN.SetEnabled(true);
    }
}

void Kept_Time_Series_Spans::Keep(TForm1& f) {
    brightness_ = Items_Of(f.BRTCB);
    attenuation_ = Items_Of(f.ATNCB);
    brightness_index_ = f.BRTCB.ItemIndex();
    attenuation_index_ = f.ATNCB.ItemIndex();
    buttons_.clear();
    for (plat::Button* b : Scroll_Buttons(f)) buttons_.push_back(b->Enabled());
}

void Kept_Time_Series_Spans::Give_Back(TForm1& f) const {
    f.BRTCB.SetItems(brightness_);
    f.BRTCB.SetItemIndex(brightness_index_);
    f.ATNCB.SetItems(attenuation_);
    f.ATNCB.SetItemIndex(attenuation_index_);
    const std::vector<plat::Button*> buttons = Scroll_Buttons(f);
    // Without an earlier Keep there are no flags, and the buttons stay as they are.
    for (std::size_t i = 0; i < buttons.size() && i < buttons_.size(); ++i)
        buttons[i]->SetEnabled(buttons_[i]);
}
