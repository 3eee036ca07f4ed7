// A caption row reaches the control that its entry means. Before any pass, a control that a row
// reaches may show a design variant of its entry's English ("&Zoom Out" for "Zoom &Out"), but
// never the English of another entry that names another control of the window: that row
// reaches a neighbour, and a pass would put a translated "Time:" on the date's caption.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "language/EnglishTemplate.h"
#include "language/Localisation.h"
#include "language/SectionTables.h"
#include "language/TextTableAccess.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "shell/ProgramEntry.h"
#include "support/ProgramWindows.h"

namespace {

using language::Target_Kind;

// The windows whose captions carry the tables' names throughout.
const std::set<std::string> kWindows = {"MeasDef", "TransData",   "DLYDisp", "BTDisp", "IWVDisp", "LWPDisp",
                                        "SendMDB", "TransTBtoAD", "IWV3D",   "LWP3D",  "Profiles"};

// Design captions that happen to be another control's entry text: "&Delete" of the tipping
// angles, whose entry says "&Del".
const std::set<std::string> kDesignVariants = {"MeasDef.ButMASktDel"};

std::string Window_Of(const std::string& name) {
    return name.substr(0, name.find('.'));
}

std::string English_Of(const language::Entry& e, const language::Target& t) {
    const std::string english = language::English_Text(e);
    return t.index == language::Caption_With_Colon ? english + ":" : english;
}

TEST(CaptionTargets, NoCaptionShowsTheEnglishOfAnotherControlsEntry) {
    testsupport::EnsureProgramWindows();
    Create_Every_Window();
    language::Apply_Translation({});
    // Window -> English text -> the controls whose entries give that text.
    std::map<std::string, std::map<std::string, std::set<std::string>>> meant;
    language::For_Each_Entry([&meant](const language::Entry& e) {
        for (const language::Target& t : e.targets)
            if (t.kind == Target_Kind::Caption && kWindows.count(Window_Of(t.name)))
                meant[Window_Of(t.name)][English_Of(e, t)].insert(t.name);
    });
    int checked = 0;
    language::For_Each_Entry([&](const language::Entry& e) {
        for (const language::Target& t : e.targets) {
            if (t.kind != Target_Kind::Caption || !kWindows.count(Window_Of(t.name))) continue;
            std::string shown;
            if (!language::Read_Target(t, shown)) continue;
            ++checked;
            if (shown == English_Of(e, t)) continue;
            const auto& texts = meant[Window_Of(t.name)];
            const auto other = texts.find(shown);
            if (other == texts.end() || kDesignVariants.count(t.name)) continue;  // a design variant
            EXPECT_TRUE(other->second.count(t.name))
                << t.name << " shows \"" << shown << "\", the text of " << *other->second.begin()
                << ", not \"" << English_Of(e, t) << "\"";
        }
    });
    EXPECT_GT(checked, 300);
}

// Messages and axis words that several windows show go into the text table only: a window
// that shows one (a profile chart's empty-file message, a time axis's "Da:") keeps its title.
TEST(CaptionTargets, MessagesAndAxisWordsNeverBecomeAWindowsTitle) {
    testsupport::EnsureProgramWindows();
    Create_Every_Window();
    struct Case {
        language::Key key;
        int text;  // the text-table entry the line replaces
        const char* line;
    };
    const Case cases[] = {
        {{9, 0, 0, 1, 42}, 359, "m1 leer| |m1"},  {{9, 0, 0, 1, 63}, 367, "m2|keine Karte|m2"},
        {{9, 0, 0, 2, 3}, 412, "m3 leer| |m3"},   {{9, 0, 0, 2, 4}, 413, "m4|keine Karte|m4"},
        {{9, 0, 0, 2, 55}, 463, "m5|Grenzen|m5"}, {{9, 0, 0, 2, 98}, 501, "m6 gesetzt| |m6"},
        {{11, 0, 0, 0, 8}, 705, "a7:"},           {{11, 0, 0, 0, 17}, 715, "a8"},
        {{11, 0, 0, 0, 18}, 716, "a9 [mbar]"},
    };
    std::vector<language::Translation_Line> lines;
    for (const Case& c : cases) lines.push_back({c.line, c.key, static_cast<int>(lines.size()) + 1});
    language::Apply_Translation(lines);
    for (const Case& c : cases) {
        const std::string* text = language::Table_Text(c.text);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, c.line);
        for (plat::Form* form : plat::Application::Instance().Forms())
            EXPECT_EQ(form->Caption().find(c.line), std::string::npos)
                << testsupport::Window_Class_Name(*form) << " is titled \"" << form->Caption() << "\"";
    }
    language::Apply_Translation({});
}

}  // namespace
