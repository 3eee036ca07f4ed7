#include "language/ShownWords.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "base/TextTable.h"
#include "language/WindowTargets.h"
#include "platform/Application.h"
#include "platform/FileControls.h"
#include "platform/FindNamed.h"

namespace language {

namespace {

// A format cut at its conversions: plain[i] stands before conversion i, the last after them all.
struct Format_Pieces {
    std::vector<std::string> plain{std::string()};
    std::vector<char> types;
};

std::optional<Format_Pieces> Pieces_Of(const std::string& format) {
    Format_Pieces p;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            p.plain.back() += format[i];
            continue;
        }
        if (++i >= format.size()) return std::nullopt;
        if (format[i] == '%') {
            p.plain.back() += '%';
            continue;
        }
        while (i < format.size() && std::strchr("-+ #0123456789.*hlLqjzt", format[i])) ++i;
        if (i >= format.size() || !std::strchr("diouxXeEfFgGaAcsp", format[i])) return std::nullopt;
        p.types.push_back(format[i]);
        p.plain.emplace_back();
    }
    return p;
}

// Whether a value of this conversion can read so: a number holds no letters but an exponent's.
bool Fits(char type, const std::string& value) {
    if (type == 's') return true;
    if (type == 'c') return !value.empty() && value.size() <= 4;
    const char* allowed = std::strchr("xXpaA", type) ? "0123456789abcdefABCDEFxXpP+-. " : "0123456789+-. eE";
    bool digit = false;
    for (char c : value) {
        if (!std::strchr(allowed, c) || c == '\0') return false;
        digit = digit || (c >= '0' && c <= '9');
    }
    return digit;
}

bool Match_From(const Format_Pieces& p, const std::string& shown, std::size_t piece, std::size_t pos,
                std::vector<std::string>& out) {
    if (piece == p.types.size()) return pos == shown.size();
    const std::string& next = p.plain[piece + 1];
    const char type = p.types[piece];
    const bool last = piece + 1 == p.types.size();
    if (last) {
        if (shown.size() < pos + next.size() ||
            shown.compare(shown.size() - next.size(), next.size(), next) != 0)
            return false;
        std::string value = shown.substr(pos, shown.size() - next.size() - pos);
        if (!Fits(type, value)) return false;
        out.push_back(std::move(value));
        return true;
    }
    if (next.empty()) return false;  // two conversions side by side: where one ends cannot be told
    for (std::size_t at = shown.find(next, pos); at != std::string::npos; at = shown.find(next, at + 1)) {
        std::string value = shown.substr(pos, at - pos);
        if (!Fits(type, value)) continue;
        out.push_back(std::move(value));
        if (Match_From(p, shown, piece + 1, at + next.size(), out)) return true;
        out.pop_back();
    }
    return false;
}

bool Has_Letter(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// A text that a value follows in a caption ("Calibration Results: " + the model).
bool Is_Caption_Prefix(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end != std::string::npos && end >= 2 && text[end] == ':' && Has_Letter(text);
}

// The old table, looked up: its whole texts, its prefixes and the formats that changed.
class Old_Table {
  public:
    Old_Table(const Shown_Texts& texts, const Shown_Formats& formats) : texts_(texts) {
        const Text_Table& now = Program_Texts();
        for (std::size_t n = texts.size() - 1; n >= 1; --n) {
            if (texts[n].empty() || texts[n] == now.Texts[n]) continue;
            // The lowest number wins where two texts read alike: a caption written with its entry
            // (SetCaptionFromEntry) is re-shown from that entry instead.
            whole_[texts[n]] = n;
            if (Is_Caption_Prefix(texts[n])) prefixes_.push_back(n);
        }
        for (std::size_t n = 1; n < formats.size(); ++n) {
            const std::string& new_format = now.Formats[n].Text();
            if (formats[n] == new_format) continue;
            auto pieces = Pieces_Of(formats[n]);
            std::string plain;
            if (pieces)
                for (const std::string& s : pieces->plain) plain += s;
            if (!pieces || pieces->types.empty() || !Has_Letter(plain)) continue;
            formats_.push_back({std::move(*pieces), plain.size(), new_format});
        }
    }

    std::string Now(const std::string& old) const {
        if (old.empty()) return old;
        if (auto it = whole_.find(old); it != whole_.end()) return Program_Texts().Texts[it->second];
        if (std::string read_out = Read_Out(old); !read_out.empty()) return read_out;
        return With_Prefix(old);
    }

    // The text whose old wording `old` is, whole; 0 for none.
    int Entry_Of(const std::string& old) const {
        const auto it = whole_.find(old);
        return it == whole_.end() ? 0 : static_cast<int>(it->second);
    }

    // The new text of the entry that wrote `old`, where it did; else as Now().
    std::string Now_From(int entry, const std::string& old) const {
        const auto n = static_cast<std::size_t>(entry);
        if (entry > 0 && n < texts_.size() && texts_[n] == old) return Program_Texts().Texts[n];
        return Now(old);
    }

  private:
    struct Changed_Format {
        Format_Pieces pieces;
        std::size_t plain_size;
        std::string now;
    };

    // The read-out written with the format whose plain text covers most of it.
    std::string Read_Out(const std::string& old) const {
        const Changed_Format* best = nullptr;
        std::vector<std::string> values;
        for (const Changed_Format& f : formats_) {
            if (best && f.plain_size <= best->plain_size) continue;
            std::vector<std::string> found;
            if (old.compare(0, f.pieces.plain[0].size(), f.pieces.plain[0]) != 0 ||
                !Match_From(f.pieces, old, 0, f.pieces.plain[0].size(), found))
                continue;
            best = &f;
            values = std::move(found);
        }
        if (!best) return {};
        // A word of the table that stands in the read-out ("Azimuth: STEHT") takes the new word too.
        for (std::string& value : values)
            if (auto it = whole_.find(value); it != whole_.end()) value = Program_Texts().Texts[it->second];
        return With_Arguments(best->now, values);
    }

    std::string With_Prefix(const std::string& old) const {
        const std::size_t* best = nullptr;
        for (const std::size_t& n : prefixes_) {
            const std::string& p = texts_[n];
            if (old.size() > p.size() && old.compare(0, p.size(), p) == 0 &&
                (!best || p.size() > texts_[*best].size()))
                best = &n;
        }
        if (!best) return old;
        const std::string rest = old.substr(texts_[*best].size());
        const auto word = whole_.find(rest);
        return Program_Texts().Texts[*best] +
               (word != whole_.end() ? Program_Texts().Texts[word->second] : rest);
    }

    const Shown_Texts& texts_;
    std::unordered_map<std::string, std::size_t> whole_;
    std::vector<std::size_t> prefixes_;
    std::vector<Changed_Format> formats_;
};

// The controls of a window whose text a table entry sets, the window's title among them: the
// pass has written them already.
std::unordered_set<const plat::Control*> Reached_Controls(const plat::Form& window) {
    std::unordered_set<const plat::Control*> reached;
    for (const Named_Target& row : Window_Targets()) {
        if (!row.window || row.window() != &window) continue;
        if (const plat::Control* c = row.control ? row.control() : nullptr)
            reached.insert(c);
        else if (!std::strchr(row.name, '.'))
            reached.insert(&window);
    }
    return reached;
}

template <class List>
std::vector<std::string> Items_Now(const List& list, const Old_Table& table) {
    std::vector<std::string> items = list.Items();
    for (std::string& item : items) item = table.Now(item);
    return items;
}

void Reshow_Items(plat::ComboBox& box, const Old_Table& table) {
    const std::vector<std::string> now = Items_Now(box, table);
    for (int i = 0; i < static_cast<int>(now.size()); ++i)
        if (box.Item(i) != now[static_cast<std::size_t>(i)]) box.SetItem(i, now[static_cast<std::size_t>(i)]);
}

void Reshow_Items(plat::ListBox& list, const Old_Table& table) {
    const std::vector<std::string> now = Items_Now(list, table);
    if (now == list.Items()) return;
    std::vector<bool> selected(now.size());
    for (std::size_t i = 0; i < now.size(); ++i) selected[i] = list.Selected(static_cast<int>(i));
    const int index = list.ItemIndex();
    list.SetItems(now);
    list.SetItemIndex(index);
    for (std::size_t i = 0; i < now.size(); ++i)
        if (selected[i]) list.SetSelected(static_cast<int>(i), true);
}

// Controls whose caption the program writes: never a free text that a person typed or a list
// of files.
bool Shows_Written_Caption(const plat::Control* c) {
    return dynamic_cast<const plat::Label*>(c) || dynamic_cast<const plat::Panel*>(c) ||
           dynamic_cast<const plat::GroupBox*>(c) || dynamic_cast<const plat::Button*>(c) ||
           dynamic_cast<const plat::CheckMark*>(c) || dynamic_cast<const plat::Form*>(c);
}

bool Is_List_Of_Files(const plat::Control* c) {
    return dynamic_cast<const plat::DriveComboBox*>(c) || dynamic_cast<const plat::FilterComboBox*>(c) ||
           dynamic_cast<const plat::FileListBox*>(c) || dynamic_cast<const plat::DirectoryListBox*>(c);
}

// The descriptions of a list of file-type filters in the new words; their masks stay.
std::vector<plat::FilterComboBox::Entry> Filters_Now(const plat::FilterComboBox& box,
                                                     const Old_Table& table) {
    std::vector<plat::FilterComboBox::Entry> filters = box.Filters();
    for (auto& f : filters) f.Description = table.Now(f.Description);
    return filters;
}

bool Same_Filters(const std::vector<plat::FilterComboBox::Entry>& a,
                  const std::vector<plat::FilterComboBox::Entry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.Description == y.Description && x.Mask == y.Mask;
    });
}

// Whether the control shows something the old table wrote, which the new one words otherwise:
// its caption, its items or the tip shown over it.
bool Shows_Old_Words(plat::Control* c, const Old_Table& table) {
    if (!c->Hint().empty() && table.Now(c->Hint()) != c->Hint()) return true;
    if (auto* filters = dynamic_cast<plat::FilterComboBox*>(c))
        return !Same_Filters(Filters_Now(*filters, table), filters->Filters());
    if (Is_List_Of_Files(c)) return false;
    if (auto* box = dynamic_cast<plat::ComboBox*>(c)) return Items_Now(*box, table) != box->Items();
    if (auto* list = dynamic_cast<plat::ListBox*>(c)) return Items_Now(*list, table) != list->Items();
    return Shows_Written_Caption(c) && table.Now_From(c->CaptionEntry(), c->Caption()) != c->Caption();
}

void Reshow_Filters(plat::FilterComboBox& box, const Old_Table& table) {
    const auto now = Filters_Now(box, table);
    if (Same_Filters(now, box.Filters())) return;
    const int index = box.ItemIndex();
    box.SetFilters(now);
    box.SetItemIndex(index);
}

void Reshow_Control(plat::Control* c, const Old_Table& table) {
    if (!c->Hint().empty()) c->SetHint(table.Now(c->Hint()));
    if (auto* filters = dynamic_cast<plat::FilterComboBox*>(c)) {
        Reshow_Filters(*filters, table);
    } else if (Is_List_Of_Files(c)) {
        return;
    } else if (auto* box = dynamic_cast<plat::ComboBox*>(c)) {
        Reshow_Items(*box, table);
    } else if (auto* list = dynamic_cast<plat::ListBox*>(c)) {
        Reshow_Items(*list, table);
    } else if (!Shows_Written_Caption(c)) {
        return;
    } else if (const int entry = c->CaptionEntry()) {
        c->SetCaptionFromEntry(table.Now_From(entry, c->Caption()), entry);
    } else if (const int whole = table.Entry_Of(c->Caption())) {
        // Kept with its text: two texts may read alike in a language, and the next pass gives
        // the caption the new wording of the one it was.
        c->SetCaptionFromEntry(table.Now(c->Caption()), whole);
    } else {
        c->SetCaption(table.Now(c->Caption()));
    }
}

}  // namespace

Shown_Formats Formats_Before_Pass() {
    Shown_Formats formats;
    const Text_Table& table = Program_Texts();
    for (std::size_t n = 0; n < formats.size(); ++n) formats[n] = table.Formats[n].Text();
    return formats;
}

std::optional<std::vector<std::string>> Format_Arguments(const std::string& format,
                                                         const std::string& shown) {
    const auto pieces = Pieces_Of(format);
    if (!pieces || pieces->types.empty() || shown.compare(0, pieces->plain[0].size(), pieces->plain[0]) != 0)
        return std::nullopt;
    std::vector<std::string> values;
    if (!Match_From(*pieces, shown, 0, pieces->plain[0].size(), values)) return std::nullopt;
    return values;
}

std::string With_Arguments(const std::string& format, const std::vector<std::string>& arguments) {
    const auto pieces = Pieces_Of(format);
    if (!pieces || pieces->types.size() != arguments.size()) return {};
    std::string out = pieces->plain[0];
    for (std::size_t i = 0; i < arguments.size(); ++i) out += arguments[i] + pieces->plain[i + 1];
    return out;
}

namespace {

void Reshow_Window(plat::Form& window, const Old_Table& table) {
    std::vector<plat::Control*> shown;
    for (plat::Control* c : plat::Descendants(window))
        if (Shows_Old_Words(c, table)) shown.push_back(c);
    if (shown.empty()) return;  // most windows: finding what the rows reach costs more
    const std::unordered_set<const plat::Control*> reached = Reached_Controls(window);
    for (plat::Control* c : shown) {
        if (!reached.count(c))
            Reshow_Control(c, table);
        else if (!c->Hint().empty())  // the rows reach captions, not the tips beside them
            c->SetHint(table.Now(c->Hint()));
    }
}

}  // namespace

void Reshow_State_Words(const Shown_Texts& texts, const Shown_Formats& formats) {
    const Old_Table table(texts, formats);
    for (plat::Form* window : plat::Application::Instance().Forms()) Reshow_Window(*window, table);
}

void Reshow_Built_In_Words(plat::Form& window) {
    Shown_Texts texts;
    for (int n = 1; n <= DefaultTexts::TextCount; ++n)
        if (DefaultTexts::Texts[n]) texts[static_cast<std::size_t>(n)] = DefaultTexts::Texts[n];
    Shown_Formats formats;
    for (int n = 1; n <= DefaultTexts::FormatCount; ++n)
        if (DefaultTexts::Formats[n].text)
            formats[static_cast<std::size_t>(n)] = DefaultTexts::Formats[n].text;
    Reshow_Window(window, Old_Table(texts, formats));
}

}  // namespace language
