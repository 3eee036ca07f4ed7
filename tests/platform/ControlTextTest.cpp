// The texts of the controls as a person reads them: the designs' faces drawn by stand-ins with
// their metrics, labels that size themselves to their text, status-bar panels that make room
// for theirs, the check that finds a text cut short, and Enter and Escape as dialog keys.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PageControl.h"
#include "platform/ScrollBox.h"
#include "platform/Snapshot.h"
#include "platform/StatusBar.h"
#include "platform/TextFit.h"
#include "platform/Timer.h"

namespace {

plat::Font FontOf(const char* name, int pixels = 11) {
    plat::Font f;
    f.Name = name;
    f.Height = -pixels;
    return f;
}

TEST(DesignFaces, EachIsDrawnByItsMetricStandIn) {
    const struct {
        const char* design;
        const char* installed;
    } faces[] = {
        {"Tahoma", "Tahoma"},
        {"MS Sans Serif", "Tahoma"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
    };
    for (const auto& f : faces) EXPECT_EQ(plat::DrawingFace(FontOf(f.design)), f.installed) << f.design;
    // The controls' default font is the designs' default.
    EXPECT_EQ(plat::DrawingFace(plat::Font{}), "Tahoma");
    // Liberation Sans has Arial's advance widths: at 2048 units per em, "a" is 1139 units and
    // "W" 1933, that is 8.9 and 15.1 pixels at 16 pixels.
    EXPECT_NEAR(plat::TextWidth(FontOf("Arial", 16), "aaaaaaaaaa"), 89, 10);
    EXPECT_NEAR(plat::TextWidth(FontOf("Arial", 16), "WWWWWWWWWW"), 151, 10);
}

struct LabelWindow {
    plat::Form form;
    plat::Label label{&form, "Short"};
};

TEST(AutoSizeLabel, TakesTheSizeOfItsTextWhateverTheBoundsSet) {
    LabelWindow w;
    const std::string text = "Enable zenith threshold for the scan";
    w.label.SetCaption(text);
    w.label.SetBounds(10, 20, 40, 40);
    const int width = plat::TextWidth(plat::Font{}, text);
    EXPECT_EQ(w.label.Left(), 10);
    EXPECT_EQ(w.label.Width(), width);
    EXPECT_LT(w.label.Height(), 20);

    // A bigger font makes it grow again; an empty caption measures as one blank.
    w.label.SetFont(FontOf("Arial", 20));
    EXPECT_EQ(w.label.Width(), plat::TextWidth(FontOf("Arial", 20), text));
    w.label.SetCaption("");
    EXPECT_EQ(w.label.Width(), plat::TextWidth(FontOf("Arial", 20), " "));
}

// A label of a window not shown is fitted when something needs it: a grab of its window fits
// every label waiting on it, however deep, among the labels waiting in other windows.
TEST(AutoSizeLabel, AGrabOfAWindowNeverShownFitsItsLabelsAsShowingItWould) {
    struct Window {
        plat::Form form;
        plat::Panel page{&form, ""};
        plat::Label label{&page, "Short"};
        Window() {
            form.SetClientSize(300, 60);
            page.SetBounds(0, 0, 300, 60);
            label.SetBounds(10, 10, 4, 14);
            label.SetCaption("Enable zenith threshold for the scan");
        }
    };
    Window shown, other, waiting;
    shown.form.Show();  // fitted at its showing
    shown.form.Hide();
    plat::Bitmap a, b;
    ASSERT_TRUE(plat::GrabToBitmap(waiting.form, a));
    ASSERT_TRUE(plat::GrabToBitmap(shown.form, b));
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    bool same = true;
    for (int y = 0; y < a.Height() && same; ++y)
        for (int x = 0; x < a.Width() && same; ++x) same = a.Image().Pixel(x, y) == b.Image().Pixel(x, y);
    EXPECT_TRUE(same);
    EXPECT_EQ(other.label.Width(), plat::TextWidth(plat::Font{}, "Enable zenith threshold for the scan"));
}

TEST(AutoSizeLabel, RightAlignedKeepsItsRightEdge) {
    LabelWindow w;
    w.label.SetAlignment(plat::Alignment::Right);
    w.label.SetBounds(100, 0, 50, 14);  // right edge at 150
    const int right = w.label.Left() + w.label.Width();
    w.label.SetCaption("A much longer caption");
    EXPECT_EQ(w.label.Left() + w.label.Width(), right);
    EXPECT_EQ(w.label.Width(), plat::TextWidth(plat::Font{}, "A much longer caption"));
}

// A scroll box's range takes in the fitted size of the labels placed on it; a label deeper inside
// it, on a page not shown yet, is fitted when it shows, to where its alignment and bounds put it.
TEST(AutoSizeLabel, AScrollBoxRangeCountsItsOwnLabelsFittedAndADeeperOneFitsAtItsShow) {
    plat::Form form;
    form.SetBounds(0, 0, 300, 200);
    plat::ScrollBox box(&form);
    box.SetBounds(0, 0, 120, 100);
    box.SetScrollBars(true, true);
    plat::Label own(&box, "A caption far wider than its box");
    own.SetBounds(4, 4, 0, 0);
    plat::PageControl pages(&box);
    pages.SetBounds(0, 30, 110, 60);
    plat::TabSheet first(&pages, "First"), second(&pages, "Second");
    plat::Label deeper(&second, "Elevation:");
    deeper.Place(plat::Alignment::Right, 0, 0, 100, 14);
    pages.SetActivePage(&first);
    box.UpdateRange();
    EXPECT_TRUE(box.HorzScrollBarShowing());
    form.ShowForm();
    pages.SetActivePage(&second);
    EXPECT_EQ(deeper.Width(), plat::TextWidth(plat::Font{}, "Elevation:"));
    EXPECT_EQ(deeper.Left() + deeper.Width(), 100);
}

TEST(AutoSizeLabel, FixedOrWrappingLabelsKeepTheirWidth) {
    LabelWindow w;
    w.label.SetAutoSize(false);
    w.label.SetBounds(0, 0, 30, 14);
    w.label.SetCaption("A much longer caption");
    EXPECT_EQ(w.label.Width(), 30);

    plat::Label wrapped(&w.form, "one two three four five six seven eight nine ten");
    wrapped.SetWordWrap(true);
    wrapped.SetBounds(0, 0, 60, 10);
    EXPECT_EQ(wrapped.Width(), 60);
    EXPECT_GT(wrapped.Height(), 3 * 11);  // several lines

    // The same text wrapped in a wider box takes fewer lines: a measure kept for the same
    // caption and font must not answer for another width.
    plat::Label wide(&w.form, "one two three four five six seven eight nine ten");
    wide.SetWordWrap(true);
    wide.SetBounds(0, 0, 200, 10);
    EXPECT_LT(wide.Height(), wrapped.Height());
}

// Read-outs are set again with every sample to the caption they show: that is no refit, but a
// font passed on from the window since (the label's own font never set) is fitted to then, also
// when it goes back to a font fitted to before, and in a label of a window shown.
TEST(AutoSizeLabel, ACaptionSetAgainFitsTheFontItsWindowPassedOnSince) {
    const std::string text = "Enable zenith threshold for the scan";
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "never shown");
        plat::Form form;
        plat::Panel panel(&form);
        panel.SetBounds(0, 0, 400, 100);
        plat::Label label(&panel, text);
        if (shown) form.Show();
        const int small = plat::TextWidth(plat::Font{}, text);
        EXPECT_EQ(label.Width(), small);
        label.SetCaption(text);
        EXPECT_EQ(label.Width(), small);

        panel.SetFont(FontOf("Arial", 20));
        label.SetCaption(text);
        EXPECT_EQ(label.Width(), plat::TextWidth(FontOf("Arial", 20), text));
        label.SetCaption(text);
        EXPECT_EQ(label.Width(), plat::TextWidth(FontOf("Arial", 20), text));

        panel.SetFont(plat::Font{});
        label.SetCaption(text);
        EXPECT_EQ(label.Width(), small);
        // The label's own font still wins over the window's.
        label.SetFont(FontOf("Arial", 16));
        panel.SetFont(FontOf("Arial", 20));
        label.SetCaption(text);
        EXPECT_EQ(label.Width(), plat::TextWidth(FontOf("Arial", 16), text));
        form.Hide();
    }
}

TEST(StatusBarPanel, GrowsToItsTextAndPushesTheOthersAlong) {
    plat::Form form;
    plat::StatusBar bar(&form);
    bar.SetBounds(0, 0, 900, 19);
    bar.SetPanelWidths({100, 80, 60});
    bar.SetPanelText(1, "Master Mode: Communication not yet established");
    EXPECT_EQ(bar.PanelWidth(0), 100);
    EXPECT_GT(bar.PanelWidth(1), plat::TextWidth(plat::Font{}, bar.PanelText(1)));
    EXPECT_EQ(bar.PanelWidth(2), 900 - 100 - bar.PanelWidth(1));  // the last takes the rest
    EXPECT_TRUE(plat::CutTexts(form).empty());
}

TEST(CutTexts, NameTheControlsWhoseTextDoesNotFit) {
    plat::Form form;
    form.SetClientSize(400, 300);
    plat::CheckBox fits(&form, "Scan");
    fits.SetBounds(0, 0, 120, 17);
    plat::CheckBox cut(&form, "Enable zenith threshold");
    cut.SetBounds(0, 20, 60, 17);
    plat::Button button(&form, "&Send Definition to Radiometer");
    button.SetBounds(0, 40, 75, 25);
    plat::Label fixed(&form, "Customer Code");
    fixed.SetAutoSize(false);
    fixed.SetBounds(0, 70, 40, 14);
    plat::Label grows(&form, "Customer Code");
    grows.SetBounds(0, 90, 40, 14);
    plat::Panel clock(&form, " Date: 16-12-2026");
    clock.SetBounds(0, 110, 50, 18);
    plat::Panel hidden(&form, "A caption far too long for its panel");
    hidden.SetBounds(0, 130, 50, 18);
    hidden.Hide();

    std::vector<std::string> found;
    for (const plat::CutText& c : plat::CutTexts(form)) {
        found.push_back(c.Control + ": " + c.Text);
        EXPECT_GT(c.TextWidth, c.RoomWidth) << c.Text;
    }
    EXPECT_EQ(found, (std::vector<std::string>{"CheckBox: Enable zenith threshold",
                                               "Button: Send Definition to Radiometer",
                                               "Label: Customer Code", "Panel:  Date: 16-12-2026"}));
}

// What a person sees of a text that fits its control: a group's frame line drawn through a
// see-through caption or the title of a box inside, the window's edge, and a parent too small
// count as cut; a button over the frame line covers the line, the blank above the letters hides
// nothing, and what a scroll box holds is brought into view by scrolling, even on a page not
// shown (whose scroll box has not been laid out).
TEST(CutTexts, CountWhatAFrameLineTheWindowsEdgeOrAParentHidesOfAText) {
    plat::Form form;
    form.SetClientSize(400, 300);
    plat::GroupBox group(&form, "Receivers");
    group.SetBounds(0, 0, 300, 120);
    // The frame's line lies below the title's line, 17 pixels below the box's top.
    plat::Label onLine(&group, "Type:");
    onLine.SetBounds(8, 12, 0, 0);
    plat::Label below(&group, "Version:");
    // Just below the frame's line, beside the other.
    below.SetBounds(40, 19, 0, 0);
    plat::GroupBox inner(&group, "Spectra");
    inner.SetBounds(120, 10, 170, 60);
    plat::Button help(&group, "?");
    help.SetBounds(270, 0, 22, 22);
    plat::Label pastEdge(&form, "Rec. 1 Channels:");
    pastEdge.SetBounds(360, 200, 0, 0);
    plat::Panel small(&form, "");
    small.SetBounds(0, 150, 40, 8);
    plat::Label inSmall(&small, "Cal:");
    inSmall.SetBounds(2, 0, 0, 0);

    plat::PageControl pages(&form);
    pages.SetBounds(0, 170, 300, 120);
    plat::TabSheet first(&pages, "First"), second(&pages, "Second");
    plat::ScrollBox scroll(&second);
    scroll.SetBounds(0, 0, 100, 40);
    scroll.SetScrollBars(true, true);
    plat::Label scrolled(&scroll, "Elevation:");
    scrolled.SetBounds(10, 300, 0, 0);
    scroll.UpdateRange();
    pages.SetActivePage(&first);
    form.ShowForm();

    std::vector<std::string> found;
    for (const plat::CutText& c : plat::CutTexts(form)) found.push_back(c.Text);
    EXPECT_EQ(found, (std::vector<std::string>{"Type:", "Spectra", "Rec. 1 Channels:", "Cal:"}));
}

// A text that fits its control but runs into a control beside it is cut as well: into an edit,
// a list or a button, or over the text of another label. A control that holds the text's whole
// place is what it stands on, and a text clear of its neighbours is whole.
TEST(CutTexts, CountATextThatRunsIntoTheControlBesideIt) {
    struct Case {
        const char* what;
        int editLeft;        // the edit beside the caption "Station Altitude:", which starts at 8
        int otherLabelLeft;  // a second label on the caption's line, -1 for none
        bool cut;
    };
    const Case cases[] = {
        {"an edit clear of the caption", 120, -1, false},
        {"an edit over the caption's end", 60, -1, true},
        {"a label whose text starts inside the caption", 300, 50, true},
        {"a label after the caption", 300, 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::Form form;
        form.SetClientSize(400, 100);
        // A filled panel beside the caption that holds its whole place: the caption stands on it.
        plat::Panel backing(&form, "");
        backing.SetBounds(0, 0, 400, 60);
        backing.SetColor(plat::colors::White);
        plat::Label caption(&form, "Station Altitude:");
        caption.SetBounds(8, 10, 0, 0);
        plat::Edit edit(&form);
        edit.SetBounds(c.editLeft, 8, 60, 21);
        plat::Label other(&form, "/tmp/program/DATA");
        other.SetBounds(c.otherLabelLeft, 10, 0, 0);
        other.SetVisible(c.otherLabelLeft >= 0);
        form.ShowForm();
        bool runsInto = false;
        for (const plat::CutText& t : plat::CutTexts(form))
            runsInto = runsInto || (t.RunsIntoAnother && t.Text == "Station Altitude:");
        EXPECT_EQ(runsInto, c.cut);
    }
}

// A caption that the controls its panel or group holds stand on reads run together with them
// ("180.0°Current ParametersND"): counted as cut. The same caption at the panel's free left, a
// hidden control over it and a group's controls below its title are not.
TEST(CutTexts, CountACaptionThatTheControlsItsBoxHoldsStandOn) {
    plat::Form form;
    form.SetClientSize(600, 300);
    plat::Panel centred(&form, "Current Parameters");
    centred.SetBounds(0, 0, 500, 34);
    plat::Panel readout(&centred, "180.0°");
    readout.SetBounds(220, 8, 60, 18);
    plat::Panel left(&form, "Current Parameters");
    left.SetBounds(0, 40, 500, 34);
    left.SetAlignment(plat::Alignment::Left);
    plat::Panel beside(&left, "180.0°");
    beside.SetBounds(220, 8, 60, 18);
    plat::Panel covered(&form, "Spectra");
    covered.SetBounds(0, 80, 200, 34);
    plat::CheckBox hiddenBox(&covered, "ND");
    hiddenBox.SetBounds(60, 8, 80, 18);
    hiddenBox.Hide();
    plat::GroupBox group(&form, "Colour Scale");
    group.SetBounds(0, 120, 200, 80);
    plat::Edit below(&group);
    below.SetBounds(8, 20, 60, 20);
    plat::GroupBox crossed(&form, "Contours");
    crossed.SetBounds(210, 120, 200, 80);
    plat::Button onTitle(&crossed, "On");
    onTitle.SetBounds(20, 0, 40, 22);
    form.ShowForm();

    std::vector<std::string> found;
    for (const plat::CutText& c : plat::CutTexts(form)) found.push_back(c.Text);
    EXPECT_EQ(found, (std::vector<std::string>{"Current Parameters", "Contours"}));
}

TEST(ShortenedPanel, ShowsAPathTooLongForItWithItsStartAndFileNameAndKeepsItWhole) {
    plat::Form form;
    form.SetClientSize(400, 300);
    const std::string path = "/tmp/orlenta-test-4711/program/vlt/recordings/of/the/day/REC.VLT";
    plat::Panel shortened(&form, path);
    shortened.SetBounds(0, 0, 203, 21);
    shortened.SetShortenInMiddle(true);
    plat::Panel plain(&form, path);
    plain.SetBounds(0, 30, 203, 21);
    form.ShowForm();

    const std::string shown = shortened.ShownCaption();
    EXPECT_EQ(shortened.Caption(), path);
    EXPECT_LE(plat::TextWidth(plat::Font{}, shown), 203 - 4) << shown;
    EXPECT_EQ(shown.substr(0, 6), "/tmp/o") << shown;
    EXPECT_EQ(shown.substr(shown.size() - 8), "/REC.VLT") << shown;
    // Only the plain panel's text is cut.
    const std::vector<plat::CutText> cut = plat::CutTexts(form);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].Text, path);

    // A text that fits is shown as it is, and the panel shortens a new text to its new width.
    shortened.SetCaption("C:\\REC.VLT");
    EXPECT_EQ(shortened.ShownCaption(), "C:\\REC.VLT");
    shortened.SetCaption(path);
    shortened.SetBounds(0, 0, 120, 21);
    EXPECT_LE(plat::TextWidth(plat::Font{}, shortened.ShownCaption()), 120 - 4);
    EXPECT_LT(shortened.ShownCaption().size(), shown.size());
}

// A dialog with an edit, a multi-line text, a default and a cancel button.
struct Dialog {
    plat::Form form;
    plat::Edit edit{&form};
    plat::Memo memo{&form};
    plat::Button ok{&form, "&OK"};
    plat::Button cancel{&form, "&Cancel"};
    plat::Button other{&form, "&Other"};
    int oks = 0, cancels = 0, others = 0, typedReturns = 0;

    Dialog() {
        ok.SetDefault(true);
        cancel.SetCancel(true);
        ok.OnClick = [this] { ++oks; };
        cancel.OnClick = [this] { ++cancels; };
        other.OnClick = [this] { ++others; };
        edit.OnKeyPress = [this](char& key) {
            if (key == '\r') ++typedReturns;
        };
        form.ShowForm();
    }
};

TEST(DialogKeys, EnterClicksTheDefaultButtonAndEscapeTheCancelButton) {
    Dialog d;
    d.edit.PressKey(plat::keys::Return);
    EXPECT_EQ(d.oks, 1);
    EXPECT_EQ(d.typedReturns, 0);  // the default button took the key
    d.edit.PressKey(plat::keys::Escape);
    EXPECT_EQ(d.cancels, 1);
    d.form.PressKey(plat::keys::Return);
    EXPECT_EQ(d.oks, 2);
    // A button with the focus takes Enter itself; a multi-line text keeps its Enter.
    d.other.PressKey(plat::keys::Return);
    EXPECT_EQ(d.others, 1);
    d.memo.PressKey(plat::keys::Return);
    EXPECT_EQ(d.oks, 2);
    // A disabled default button is not clicked, and the key reaches the edit.
    d.ok.SetEnabled(false);
    d.edit.PressKey(plat::keys::Return);
    EXPECT_EQ(d.oks, 2);
    EXPECT_EQ(d.typedReturns, 1);
    EXPECT_EQ(d.cancels, 1);
}

TEST(DialogKeys, EndAModalShowingWithTheModalResultOfTheirButton) {
    plat::Form form;
    plat::Button ok(&form, "&OK");
    ok.SetDefault(true);
    ok.ModalResult = plat::mr::Ok;
    plat::Button cancel(&form, "&Cancel");
    cancel.SetCancel(true);
    cancel.ModalResult = plat::mr::Cancel;
    for (const auto& [key, result] :
         {std::pair{plat::keys::Escape, plat::mr::Cancel}, std::pair{plat::keys::Return, plat::mr::Ok}}) {
        // The key comes once the modal loop runs (a timer fires only in a message loop).
        plat::Timer press(5, true);
        press.OnTimer = [&form, &press, key = key] {
            if (!form.Modal() || !form.Visible()) return;
            press.SetEnabled(false);
            form.PressKey(key);
        };
        EXPECT_EQ(form.ShowModal(), result);
        EXPECT_FALSE(form.Visible());
    }
}

}  // namespace

namespace {

// What a control shows of a text and gives back: plain ASCII as it is (also control characters
// and an embedded zero), UTF-8 as UTF-8, and a text that is not UTF-8 as its code-page bytes.
TEST(ControlText, ComesBackAsTheCharactersShown) {
    plat::Form form;
    plat::Edit edit{&form, ""};
    const struct {
        std::string given;
        std::string back;
    } cases[] = {
        {"", ""},
        {"Tb [K] 31.40 GHz", "Tb [K] 31.40 GHz"},
        {std::string("a\tb\x01\x7F", 5), std::string("a\tb\x01\x7F", 5)},
        {std::string("x\0y", 3), std::string("x\0y", 3)},
        {"T \xC2\xB0"
         "C",
         "T \xC2\xB0"
         "C"},  // UTF-8 degree sign
        {"T \xB0"
         "C",
         "T \xC2\xB0"
         "C"},                                                               // the code page's degree sign
        {"\x80 5", "\xE2\x82\xAC 5"},                                        // the code page's euro sign
        {"\xE2\x82\xAC \xF0\x9F\x93\xA1", "\xE2\x82\xAC \xF0\x9F\x93\xA1"},  // beyond the basic plane
    };
    for (const auto& c : cases) {
        edit.SetText(c.given);
        EXPECT_EQ(edit.Text(), c.back) << c.given;
    }
}

}  // namespace

namespace {

// Placing a label with its alignment puts it where setting the alignment and then the bounds
// does, on a window shown or still hidden, and after a later caption.
TEST(AutoSizeLabel, PlacedWithItsAlignmentStandsWhereAlignmentThenBoundsPutIt) {
    for (const bool shown : {false, true})
        for (const plat::Alignment a :
             {plat::Alignment::Left, plat::Alignment::Center, plat::Alignment::Right}) {
            plat::Form form;
            form.SetBounds(0, 0, 300, 100);
            if (shown) form.Show();
            plat::Label stepwise{&form, "Amb. Target 1:"};
            stepwise.SetAlignment(a);
            stepwise.SetBounds(20, 10, 120, 16);
            plat::Label placed{&form, "Amb. Target 1:"};
            placed.Place(a, 20, 10, 120, 16);
            const auto bounds = [](const plat::Label& l) {
                return std::vector<int>{l.Left(), l.Top(), l.Width(), l.Height()};
            };
            EXPECT_EQ(bounds(placed), bounds(stepwise)) << shown << static_cast<int>(a);
            stepwise.SetCaption("Environment:");
            placed.SetCaption("Environment:");
            EXPECT_EQ(bounds(placed), bounds(stepwise)) << shown << static_cast<int>(a);
            EXPECT_EQ(placed.Left() + placed.Width() == 140, a == plat::Alignment::Right);
        }
}

}  // namespace
