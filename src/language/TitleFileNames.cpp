/*
 * Carries the file names shown in window titles across a language pass. Before the pass,
 * Titled_Files compares each title with the format of its entry and keeps the part that stands in
 * the slot; after it, Reshow_Titled_Files puts that part into the format as the table then holds
 * it. The order matters, because both read the live table: once the formats have changed, the old
 * titles no longer match them.
 */
#include "language/TitleFileNames.h"

#include "base/TextFormat.h"
#include "language/Localisation.h"
#include "language/TextTableAccess.h"
#include "language/WindowTargets.h"

namespace language {

namespace {

struct Slot_Parts {
    std::string before, after;
    // Stays false for a format without a slot, whose whole text is then in before, and for a
    // refused format, where both texts are empty.
    bool found = false;
};

// The plain texts before and after the format's one "%s".
Slot_Parts Split_At_Slot(const std::string& format) {
    Slot_Parts parts;
    std::string* side = &parts.before;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            *side += format[i];
            continue;
        }
        if (i + 1 >= format.size()) return {};
        const char next = format[++i];
        if (next == '%') {
            *side += '%';
        } else if (next == 's' && !parts.found) {
            parts.found = true;
            side = &parts.after;
        } else {
            return {};  // any other conversion: not a title format
        }
    }
    return parts;
}

std::string Format_Now(int format) {
    const FormatText* f = Table_Format(format);
    return f ? f->Text() : std::string();
}

}  // namespace

std::string Name_In_Title(const std::string& format, const std::string& title) {
    const Slot_Parts parts = Split_At_Slot(format);
    if (!parts.found || parts.before.empty()) return {};
    // For "IRT Chart <%s>" the frame is 11 + 1 = 12 units, so the 17 of "IRT Chart <a.irt>" leave
    // 5 for "a.irt". A title no longer than the frame has no name, and the two comparisons could
    // overlap in it.
    const std::size_t frame = parts.before.size() + parts.after.size();
    if (title.size() <= frame || title.compare(0, parts.before.size(), parts.before) != 0 ||
        title.compare(title.size() - parts.after.size(), parts.after.size(), parts.after) != 0)
        return {};
    return title.substr(parts.before.size(), title.size() - frame);
}

std::string Bare_Title(const std::string& format) {
    const Slot_Parts parts = Split_At_Slot(format);
    if (!parts.found) return format;
    std::string title = parts.before;
    while (!title.empty() && (title.back() == ' ' || title.back() == '<')) title.pop_back();
    std::size_t rest = 0;
    while (rest < parts.after.size() && (parts.after[rest] == '>' || parts.after[rest] == ' ')) ++rest;
    return title + parts.after.substr(rest);
}

std::string Title_With_Name(const std::string& format, const std::string& name) {
    const Slot_Parts parts = Split_At_Slot(format);
    return parts.found ? parts.before + name + parts.after : std::string();
}

std::vector<Titled_File> Titled_Files() {
    std::vector<Titled_File> titles;
    For_Each_Entry([&titles](const Entry& e) {
        const Target* format = nullptr;
        for (const Target& t : e.targets)
            if (t.kind == Target_Kind::Format) format = &t;
        if (!format) return;
        for (const Target& t : e.targets) {
            std::string shown;
            if (t.kind != Target_Kind::Title || !Read_Target(t, shown)) continue;
            // A title that shows the format itself was set by a pass, not built with a file.
            const std::string now = Format_Now(format->index);
            if (shown == now) continue;
            std::string name = Name_In_Title(now, shown);
            // The record points at the entry's own target, which must therefore outlive the pass.
            if (!name.empty()) titles.push_back({&t, format->index, std::move(name)});
        }
    });
    return titles;
}

void Reshow_Titled_Files(const std::vector<Titled_File>& titles) {
    for (const Titled_File& t : titles) {
        // Empty when the new format has no single "%s"; the window then keeps the title that the
        // pass gave it.
        std::string title = Title_With_Name(Format_Now(t.format), t.name);
        const Named_Target* row = Find_Target(t.title->name);
        if (!title.empty() && row) row->access(Slot::Caption, true, title, 0);
    }
}

}  // namespace language
