#include "language/StateTitles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "commands/HistoryPage.h"
#include "language/TextTableAccess.h"
#include "live/products/ATNChart.h"
#include "live/products/IWVChart.h"
#include "measdef/TMeasDef.h"
#include "products/retrieved/IWVWindow.h"
#include "shell/TForm1.h"

namespace language {

namespace {

// The text of a set for a 24-hour span (3, 6, 12 or 24 hours; the first text names 3 hours).
// Any other span is shown as 24 hours.
std::string Span_Text(int firstText, std::int32_t hours) {
    const int offsets[] = {0, 1, 2, 4};  // the set skips the text between 12 and 24 hours
    const std::int32_t spans[] = {3, 6, 12, 24};
    int offset = offsets[3];
    for (int i = 0; i < 4; ++i)
        if (hours == spans[i]) offset = offsets[i];
    const std::string* text = Table_Text(firstText + offset);
    return text ? *text : std::string();
}

void Show(plat::Control& box, const std::string& text) {
    if (!text.empty()) box.SetCaption(text);
}

// The objects to track, listed by the names of the text table in object order, so that the item
// index stays the object index and the chosen object stays chosen. A name still English keeps the
// design's item.
void Show_Scan_Objects(TMeasDef& m) {
    constexpr int firstName = 122;
    std::vector<std::string> items = TMeasDef::Scan_Object_Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int n = firstName + static_cast<int>(i);
        const std::string* name = Table_Text(n);
        if (name && !name->empty() && *name != Default_Text(n)) items[i] = "  " + *name;
    }
    if (items == m.ScanObject.Items()) return;
    const int chosen = m.ScanObject.ItemIndex();
    m.ScanObject.SetItems(items);
    m.ScanObject.SetItemIndex(chosen);
}

}  // namespace

void Show_State_Titles() {
    if (!Form1) return;
    TForm1& f = *Form1;
    // An unknown diagram type shows the first one's words, never a text past the set.
    const int type = std::clamp<std::int32_t>(f.ThermoDiagramType, 0, 3);
    if (const std::string* page = Table_Text(1 + type)) Show(f.SkewTab, *page);
    if (const std::string* box = Table_Text(24 + type)) Show(f.SkewTBox, *box);
    Show(f.IWVTSGB, Span_Text(5, f.IWVDisplayHours));
    Show(f.LWPTSGB, Span_Text(10, f.LWPDisplayHours));
    Show(f.SENSTSGB, Span_Text(15, f.METDisplayHours));
    if (const std::string* atn = Table_Text(ATNChart.ShowOpticalDepth ? 29 : 28)) Show(f.ATNTiSeGB, *atn);
    IWVChart.Show_Mode_Captions();
    // The humidity box's title and switch, and the contour switches, take the words of their state.
    history_page::Show_Humidity_Mode(f);
    history_page::Show_Contour_Switches(f);
    // The sky-tipping thresholds name the type their edits show, not the last word of the set.
    if (MeasDef) MeasDef->Show_Threshold_Type(std::clamp<std::int32_t>(MeasDef->SKT_Threshold_Type, 0, 3));
    if (MeasDef) Show_Scan_Objects(*MeasDef);
}

}  // namespace language
