#include "language/Localisation.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "diagnostics/TDiag.h"
#include "files/Files.h"
#include "language/DurationLists.h"
#include "language/EnglishTemplate.h"
#include "language/FormatCheck.h"
#include "language/LiveChartWords.h"
#include "language/SectionTables.h"
#include "language/ShownWords.h"
#include "language/StateTitles.h"
#include "language/StatusBarWords.h"
#include "language/TextTableAccess.h"
#include "language/TitleFileNames.h"
#include "language/UnnamedControls.h"
#include "language/WindowTargets.h"
#include "link/Radiometer.h"
#include "link/windows/TCommunicationError.h"
#include "platform/FindNamed.h"
#include "platform/OpenDialog.h"
#include "shell/MainTitle.h"
#include "shell/MessageText.h"
#include "shell/TForm1.h"
#include "viewers/frame/LanguageRedraw.h"

namespace language {

namespace {

// ---- Reading and setting one target's text

plat::MenuItem* Menu_Item(const char* name) {
    if (!Form1) return nullptr;
    if (plat::MenuItem* item = Form1->MainMenu1.Find(name)) return item;
    if (plat::MenuItem* item = Form1->ContextPU.Find(name)) return item;
    return Form1->OpenPopUp.Find(name);
}

Slot Slot_Of(Target_Kind kind) {
    switch (kind) {
        case Target_Kind::Hint:
            return Slot::Hint;
        case Target_Kind::DialogTitle:
            return Slot::DialogTitle;
        case Target_Kind::ListItem:
            return Slot::Item;
        default:
            return Slot::Caption;
    }
}

// A window title shows no accelerator: the entry of a menu item that also titles its window
// gives "&Transfer Data Files" or, in Chinese and Korean, a text with "(&T)" at its end.
std::string Without_Accelerator(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "(&") == 0 && i + 3 < text.size() && text[i + 3] == ')' &&
            text[i + 2] != '&') {
            i += 3;  // the mark the Chinese and Korean captions put after their words
        } else if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') out += text[++i];  // "&&" shows one "&"
        } else {
            out += text[i];
        }
    }
    return out;
}

// Reads (set false) or sets the text of a target; false when the target does not exist.
bool Target_Text(const Target& t, bool set, std::string& text) {
    switch (t.kind) {
        case Target_Kind::Text: {
            std::string* s = Table_Text(t.index);
            if (!s) return false;
            set ? void(*s = text) : void(text = *s);
            return true;
        }
        case Target_Kind::Format: {
            FormatText* f = Table_Format(t.index);
            if (!f) return false;
            set ? f->Set(text) : void(text = f->Text());
            return true;
        }
        case Target_Kind::MenuItem: {
            plat::MenuItem* item = Menu_Item(t.name);
            if (!item) return false;
            set ? item->SetCaption(text) : void(text = item->Caption());
            return true;
        }
        case Target_Kind::UnitWord:
        case Target_Kind::ItemUnitWord: {
            // Reads the first item it rewrites; sets the word of every item from there on, or
            // of that item alone.
            const Named_Target* row = Find_Target(t.name);
            if (!row) return false;
            const int last = t.kind == Target_Kind::ItemUnitWord ? t.index : -1;
            return set ? Rebuild_Duration_List(*row, t.index, text, last)
                       : row->access(Slot::Item, false, text, t.index);
        }
        case Target_Kind::Title: {
            const Named_Target* row = Find_Target(t.name);
            if (!row) return false;
            if (!set) return row->access(Slot::Caption, false, text, t.index);
            std::string title = Without_Accelerator(text);
            return row->access(Slot::Caption, true, title, t.index);
        }
        default: {
            const Named_Target* row = Find_Target(t.name);
            return row && row->access(Slot_Of(t.kind), set, text, t.index);
        }
    }
}

plat::Form* Window_Of(const Target& t) {
    switch (t.kind) {
        case Target_Kind::Text:
        case Target_Kind::Format:
            return nullptr;
        case Target_Kind::MenuItem:
            return Form1;
        default: {
            const Named_Target* row = Find_Target(t.name);
            return row ? row->window() : nullptr;
        }
    }
}

// ---- What a translation may put into a target

std::size_t Characters(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool Has_Target(const Entry& entry, Target_Kind kind) {
    return std::any_of(entry.targets.begin(), entry.targets.end(),
                       [kind](const Target& other) { return other.kind == kind; });
}

}  // namespace

std::string Target_Value(const Entry& entry, const Target& t, const std::string& text) {
    if (t.kind == Target_Kind::Caption && t.index == Caption_With_Colon) return text + ":";
    // A viewer's title built from a format shows the bare title until a file's name goes into
    // the slot, never the slot itself.
    if (t.kind == Target_Kind::Title && Has_Target(entry, Target_Kind::Format)) return Bare_Title(text);
    if (t.kind != Target_Kind::Format) return text;
    const std::string english = Default_Format(t.index);
    const std::string title = entry.english;
    if (title.empty() || title.find('%') != std::string::npos || english.size() <= title.size() ||
        english.compare(0, title.size(), title) != 0)
        return text;
    std::string value;
    for (char c : text) value += c == '%' ? std::string("%%") : std::string(1, c);
    return value + english.substr(title.size());
}

std::string Refusal(const Target& t, const std::string& text) {
    if (t.kind == Target_Kind::Format) {
        const std::string english = Default_Format(t.index);
        if (!Exact_Conversions(english, text)) return "the conversions differ from \"" + english + "\"";
        const int capacity = Format_Capacity(t.index);
        if (capacity > 0 && Characters(text) > static_cast<std::size_t>(capacity - 1))
            return "longer than " + std::to_string(capacity - 1) + " characters";
        return {};
    }
    if (t.kind != Target_Kind::Text) return {};
    const std::string english = Default_Text(t.index);
    if (!Same_Conversions(english, text)) return "the conversions differ from \"" + english + "\"";
    // A message or question: first line, second line and caption, each present.
    const auto bars = [](const std::string& s) { return std::count(s.begin(), s.end(), '|'); };
    MessageParts parts;
    if (Split_Message_Text(english, parts) &&
        (bars(text) != bars(english) || !Split_Message_Text(text, parts)))
        return "not a message of two lines and a caption";
    return {};
}

namespace {

// ---- The built-in texts, kept as they were before a pass first changed them

using Identity = std::tuple<Target_Kind, std::string, int>;
struct Saved {
    Target target;
    std::string text;
};

std::map<Identity, Saved>& Built_In() {
    static std::map<Identity, Saved> saved;
    return saved;
}

// A unit word rewrites list items: what it changed is kept, and found, item by item.
Identity Identity_Of(const Target& t) {
    const bool unit = t.kind == Target_Kind::UnitWord || t.kind == Target_Kind::ItemUnitWord;
    const Target_Kind kind = unit ? Target_Kind::ListItem : t.kind;
    return {kind, t.name ? t.name : "", t.index};
}

std::vector<Translation_Line>& Current() {
    static std::vector<Translation_Line> lines;
    return lines;
}

// Keeps a target's built-in text the first time it is about to change; false when the target
// does not exist.
bool Keep_Built_In(const Target& t) {
    const Identity id = Identity_Of(t);
    auto& saved = Built_In();
    if (saved.find(id) != saved.end()) return true;
    std::string before;
    if (!Target_Text(t, false, before)) return false;
    saved.emplace(id, Saved{t, std::move(before)});
    return true;
}

// Sets a target's text, keeping its built-in text the first time.
bool Store(const Target& t, const std::string& text) {
    if (t.kind == Target_Kind::UnitWord) {
        const Named_Target* row = Find_Target(t.name);
        if (!row || !row->control()) return false;
        int item = t.index;
        while (Keep_Built_In({Target_Kind::ListItem, t.name, item})) ++item;
    } else if (t.kind == Target_Kind::ItemUnitWord) {
        if (!Keep_Built_In({Target_Kind::ListItem, t.name, t.index})) return false;
    } else if (!Keep_Built_In(t)) {
        return false;
    }
    std::string copy = text;
    return Target_Text(t, true, copy);
}

void Log_Refusals(const std::vector<std::string>& refused, const std::string& path) {
    for (const std::string& why : refused)
        FileStore.log_file_event(path, "", "translation line refused: " + why, "Language");
}

// What the pass in force applies (passes run on the main thread only).
Pass_Of& Current_Pass() {
    static Pass_Of kind = Pass_Of::Translation;
    return kind;
}

// Applies one line to the targets that pass (only those of the window, when one is given).
void Apply_Line(const Translation_Line& line, plat::Form* only, Pass_Report& report) {
    const auto key = Section_Key(line.numbers);
    const Entry* entry = key ? Find_Entry(*key) : nullptr;
    if (!entry) return;  // a key that no table lists changes nothing
    // With English chosen, a line that says what the tables' English says leaves its targets as
    // built: the windows' own texts differ from the tables' English in places (lists that spell
    // their units in full, "Spectra", "Int. Time:" where the tables say "Line Profiles",
    // "Integration Time:"), and English gives back the built-in texts exactly. A line changed in
    // the English file still applies.
    if (Current_Pass() == Pass_Of::English &&
        (line.text == entry->english || line.text == English_Text(*entry))) {
        ++report.applied;
        return;
    }
    bool any = false;
    for (const Target& t : entry->targets) {
        if (only && Window_Of(t) != only) continue;
        const std::string value = Target_Value(*entry, t, line.text);
        const std::string why = Refusal(t, value);
        if (!why.empty()) {
            if (!only) report.refused.push_back("line " + std::to_string(line.line) + ": " + why);
            continue;
        }
        any = Store(t, value) || any;
    }
    if (any || entry->targets.empty()) ++report.applied;
}

}  // namespace

bool Read_Target(const Target& t, std::string& text) {
    return Target_Text(t, false, text);
}

std::string Built_In_Text(const Target& t) {
    const auto& saved = Built_In();
    const auto it = saved.find(Identity_Of(t));
    if (it != saved.end()) return it->second.text;
    switch (t.kind) {
        case Target_Kind::Text:
            return Default_Text(t.index);
        case Target_Kind::Format:
            return Default_Format(t.index);
        default: {
            std::string text;
            Target_Text(t, false, text);
            return text;
        }
    }
}

void Restore_Built_In_Texts() {
    for (auto& [id, saved] : Built_In()) {
        std::string text = saved.text;
        Target_Text(saved.target, true, text);
    }
    Current().clear();
    Publish_Texts();
}

namespace {

// A file dialog's filter description in the language in force: the text of the table whose
// English it is (dialogs run on the main thread, which owns the table).
std::string Filter_Description(const std::string& english) {
    static const std::unordered_map<std::string, int> by_english = [] {
        std::unordered_map<std::string, int> texts;
        for (int n = 1; n <= DefaultTexts::TextCount; ++n)
            if (DefaultTexts::Texts[n]) texts.emplace(DefaultTexts::Texts[n], n);
        return texts;
    }();
    const auto it = by_english.find(english);
    if (it == by_english.end()) return english;
    const std::string* text = Table_Text(it->second);
    return text && !text->empty() ? *text : english;
}

}  // namespace

Pass_Report Apply_Translation(const std::vector<Translation_Line>& lines, Pass_Of kind) {
    const plat::NameIndexScope names;  // the pass looks up some thousands of controls by name
    plat::Set_Filter_Words(&Filter_Description);
    Current_Pass() = kind;
    const Shown_Texts before = Texts_Before_Pass();
    const Shown_Formats formats_before = Formats_Before_Pass();
    const std::vector<Titled_File> titled = Titled_Files();
    Restore_Built_In_Texts();
    Name_Unnamed_Controls();
    Pass_Report report;
    for (const Translation_Line& line : lines) Apply_Line(line, nullptr, report);
    Current() = lines;
    // Worker threads see the new language from here on, and never a half-written text.
    Publish_Texts();
    Reshow_State_Words(before, formats_before);
    Reshow_Titled_Files(titled);
    Refresh_After_Pass();
    Reshow_Status_Bars(before);
    return report;
}

Pass_Report Apply_Translation_File(const std::string& path, Pass_Of kind) {
    Pass_Report report;
    const int handle = FileStore.safe_open("Language", path, "rb");
    if (handle < 0) {
        report.file_refused = true;
        report.refused.push_back("the file cannot be opened");
        return report;
    }
    const std::int64_t size = FileStore.safe_size(handle);
    // A translation holds some 2,000 short lines: far less than this.
    constexpr std::int64_t kLargest = 16 * 1024 * 1024;
    std::vector<std::uint8_t> bytes;
    if (size > 0 && size <= kLargest) {
        bytes.resize(static_cast<std::size_t>(size));
        // A failed read ends the reading: nothing of the file is applied.
        if (!FileStore.safe_read("Language", bytes.data(), 1, bytes.size(), handle)) bytes.clear();
    }
    FileStore.safe_close(handle);
    if (size > kLargest) report.refused.push_back("the file is larger than a translation can be");
    if (bytes.empty() && report.refused.empty()) report.refused.push_back("the file cannot be read");
    Translation_Read read = Parse_Translation(bytes);
    if (!bytes.empty() && !read.has_bom) report.refused.push_back("not UTF-16 with its byte-order mark");
    if (!report.refused.empty()) {
        report.file_refused = true;
        Log_Refusals(report.refused, path);
        return report;
    }
    Pass_Report pass = Apply_Translation(read.lines, kind);
    pass.refused.insert(pass.refused.begin(), read.refused.begin(), read.refused.end());
    Log_Refusals(pass.refused, path);
    return pass;
}

void Apply_To_Later_Window(plat::Form& window) {
    const plat::NameIndexScope names;
    Name_Unnamed_Controls(&window);
    Pass_Report ignored;
    for (const Translation_Line& line : Current()) Apply_Line(line, &window, ignored);
    if (!Current().empty()) Reshow_Built_In_Words(window);
}

void Refresh_After_Pass() {
    // Titles that show one word of a set take the word that fits their state.
    Show_State_Titles();
    // The main window's title names the instrument in the language and formats in force.
    if (Form1) Show_Main_Title_In_Language(*Form1);
    // The clock shows its new formats at once, not at the next second.
    if (Form1 && Form1->StartupDone) Form1->LocTimeDateTimer();
    // The receivers' band names kept for the windows to show take the new words, and so do the
    // read-outs that name a word (the wind's compass point) and the communication window's break.
    for (int slot = 0; slot < 2; ++slot) {
        RAD.Take_Band_Labels(slot);
        if (RAD.Slot_Connected[slot]) RAD.Show_Met_Values(slot);
    }
    if (TCommunicationError* w = CommunicationError.existing()) w->Show_Break_Time();
    if (Diag) {
        // The lists name the voltage sources in the new words; a connected radiometer's noise
        // boxes show the words of its configuration, which a pass wrote over with those per
        // receiver.
        Diag->Show_Source_Words();
        for (int slot = 0; slot < 2; ++slot)
            if (RAD.Slot_Connected[slot]) Diag->Show_Noise_Words(slot, RAD.Full_Dicke[slot] != 0);
    }
    // The chart viewers draw their axes again with the new axis words.
    viewer::Language_Redraw::Redraw_All();
    // So do the main window's live charts: their axes were drawn when they were laid out, with
    // the words of that time. Laying them out again draws each empty and then with its samples.
    if (Form1 && Form1->StartupDone) Form1->Layout_Panels(Form1->MainWidth, Form1->MainHeight);
    Redraw_Live_Chart_Words();
}

}  // namespace language
