// Menus, pop-up menus and tool bars show their actions and run them; a shortcut runs its action
// once, however many menus show it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/KeyQueue.h"
#include "platform/Menu.h"
#include "support/ProgramWindows.h"

namespace {

// A window with a menu bar, a context menu and a tool bar that all carry the same command.
struct Window {
    plat::Form form;
    plat::MainMenu menu{&form};
    plat::PopupMenu context{&form};
    plat::ToolBar tools{&form};
    plat::ActionList actions;
    plat::Action send{"Send &Configuration", "Send Measurement Definition to Radiometer"};
    int sent = 0;
    plat::MenuItem* files = nullptr;
    plat::MenuItem* sendItem = nullptr;
    plat::MenuItem* sendTwin = nullptr;
    plat::ToolButton* sendButton = nullptr;

    Window() {
        send.OnExecute = [this] { ++sent; };
        send.SetShortCut("F2");
        files = &menu.Items().AddSubmenu("&Files", "Files1");
        sendItem = &files->Add(send, "", "SendConfiguration2");
        sendTwin = &context.Items().Add(send, "Send MDF", "SendConfiguration3");
        sendButton = &tools.Add(send);
        actions.Add(send);
        form.OnKeyDown = [this](int& key, plat::ShiftState shift) {
            if (actions.IsShortCut(key, shift)) key = 0;
        };
    }
};

TEST(Menu, AnItemShowsItsActionAndRunsIt) {
    Window w;
    ASSERT_EQ(w.menu.Items().Count(), 1);
    EXPECT_EQ(w.menu.Find("SendConfiguration2"), w.sendItem);
    EXPECT_EQ(w.sendItem->Caption(), "Send &Configuration");  // the action's caption
    EXPECT_EQ(w.sendTwin->Caption(), "Send MDF");             // an own caption
    EXPECT_EQ(w.sendItem->ShortCut(), "F2");
    EXPECT_EQ(w.sendItem->Hint(), "Send Measurement Definition to Radiometer");
    EXPECT_TRUE(w.sendItem->Click());
    EXPECT_TRUE(w.sendTwin->Click());
    EXPECT_EQ(w.sent, 2);

    w.send.SetCaption("&Send");
    w.send.SetShortCut("Ctrl+S");
    EXPECT_EQ(w.sendItem->Caption(), "&Send");
    EXPECT_EQ(w.sendItem->ShortCut(), "Ctrl+S");
    EXPECT_EQ(w.sendTwin->Caption(), "Send MDF");
    w.sendTwin->SetCaption("");
    EXPECT_EQ(w.sendTwin->Caption(), "&Send");
}

TEST(Menu, TheActionsStateIsTheItemsState) {
    Window w;
    w.send.SetEnabled(false);
    for (plat::MenuItem* item : {w.sendItem, w.sendTwin}) {
        EXPECT_FALSE(item->Enabled());
        EXPECT_FALSE(item->Click());
    }
    EXPECT_FALSE(w.sendButton->Enabled());
    EXPECT_FALSE(w.sendButton->Click());
    EXPECT_EQ(w.sent, 0);
    w.send.SetEnabled(true);
    w.send.SetVisible(false);
    w.send.SetChecked(true);
    EXPECT_TRUE(w.sendItem->Enabled());
    EXPECT_FALSE(w.sendItem->Visible());
    EXPECT_FALSE(w.sendButton->Visible());
    EXPECT_TRUE(w.sendItem->Checked());
    // Choosing a checked entry leaves the mark to the action.
    w.send.SetVisible(true);
    EXPECT_TRUE(w.sendItem->Click());
    EXPECT_TRUE(w.sendItem->Checked());
}

TEST(Menu, ASubmenuFollowsItsActionAndShutsItsEntries) {
    Window w;
    plat::Action models{"Configuration"};
    plat::Action model1{"QWV-&FENDRA"};
    int chosen = 0;
    model1.OnExecute = [&] { ++chosen; };
    plat::MenuItem& config = w.menu.Items().AddSubmenu("", "Configuration1", &models);
    plat::MenuItem& item = config.Add(model1);
    EXPECT_TRUE(config.IsSubmenu());
    EXPECT_EQ(config.Caption(), "Configuration");
    models.SetEnabled(false);
    EXPECT_FALSE(config.Enabled());
    EXPECT_TRUE(item.Enabled());  // the entry itself stays enabled, but cannot be reached
    EXPECT_FALSE(item.Click());
    models.SetEnabled(true);
    EXPECT_TRUE(item.Click());
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(config.Click());  // a submenu opens, it runs nothing
}

TEST(Menu, AShortcutRunsItsActionOnceWhateverShowsIt) {
    Window w;
    w.form.ShowForm();
    w.form.SetFocus();  // the keyboard goes to the focused window
    testsupport::Pump(20);
    plat::KeyQueue::PostKey(plat::keys::F1 + 1, true);
    testsupport::Pump(50);
    EXPECT_EQ(w.sent, 1);
    w.send.SetEnabled(false);
    plat::KeyQueue::PostKey(plat::keys::F1 + 1, true);
    testsupport::Pump(50);
    EXPECT_EQ(w.sent, 1);
    w.form.Hide();
}

TEST(Menu, ShortcutModifiersMustMatch) {
    Window w;
    w.send.SetShortCut("Ctrl+L");
    plat::ShiftState none, ctrl, ctrlShift;
    ctrl.Ctrl = true;
    ctrlShift.Ctrl = ctrlShift.Shift = true;
    EXPECT_FALSE(w.actions.IsShortCut('L', none));
    EXPECT_FALSE(w.actions.IsShortCut('L', ctrlShift));
    EXPECT_FALSE(w.actions.IsShortCut('K', ctrl));
    EXPECT_TRUE(w.actions.IsShortCut('L', ctrl));
    EXPECT_EQ(w.sent, 1);
}

TEST(Menu, ShortcutTexts) {
    struct Case {
        const char* text;
        bool known;
        int key;
        bool ctrl, shift, alt;
    };
    const Case cases[] = {{"F12", true, plat::keys::F1 + 11, false, false, false},
                          {"Ctrl+L", true, 'L', true, false, false},
                          {"Shift+F5", true, plat::keys::F1 + 4, false, true, false},
                          {"Ctrl+Alt+1", true, '1', true, false, true},
                          {"Del", true, plat::keys::Delete, false, false, false},
                          {"", false, 0, false, false, false},
                          {"F13", false, 0, false, false, false},
                          {"Ctrl+", false, 0, false, false, false},
                          {"Hyper+X", false, 0, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int key = 0;
        plat::ShiftState shift;
        ASSERT_EQ(plat::ParseShortCut(c.text, key, shift), c.known);
        if (!c.known) continue;
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(shift.Ctrl, c.ctrl);
        EXPECT_EQ(shift.Shift, c.shift);
        EXPECT_EQ(shift.Alt, c.alt);
    }
}

TEST(ToolBar, AButtonShowsItsActionAndADropDownButtonOpensItsMenu) {
    Window w;
    EXPECT_EQ(w.sendButton->Caption(), "Send Configuration");
    EXPECT_EQ(w.sendButton->Hint(), "Send Measurement Definition to Radiometer");
    EXPECT_TRUE(w.sendButton->Click());
    EXPECT_EQ(w.sent, 1);

    plat::Action change{"Change Instrument", "Change Instrument"};
    plat::PopupMenu models;
    plat::ToolButton& button = w.tools.Add(change, &models);
    button.SetHint("Pick a Model");
    EXPECT_EQ(button.Hint(), "Pick a Model");
    EXPECT_EQ(w.tools.ButtonCount(), 2);
    EXPECT_FALSE(button.Click());
    EXPECT_TRUE(models.Showing());
    models.CloseUp();
}

// The bar takes as many rows as its width needs, again at each arrangement, and its buttons run
// their actions on whichever row they stand, a button added after an arrangement among them.
TEST(ToolBar, ArrangingBreaksIntoRowsAndBackAndTheButtonsStillRun) {
    Window w;
    std::vector<std::unique_ptr<plat::Action>> more;
    int ran = 0;
    const auto add = [&] {
        more.push_back(std::make_unique<plat::Action>("Another Command", ""));
        more.back()->OnExecute = [&ran] { ++ran; };
        w.tools.AddSeparator();
        return &w.tools.Add(*more.back());
    };
    for (int i = 0; i < 5; ++i) add();
    const auto arranged = [&w](int width) {
        w.tools.SetBounds(0, 0, width, w.tools.RowHeight());
        return w.tools.Arrange();
    };
    EXPECT_EQ(arranged(3000), 1);
    EXPECT_EQ(arranged(3000), 1);
    const int narrow = arranged(w.tools.Last_Row_End() / 2);
    EXPECT_GE(narrow, 2);
    EXPECT_EQ(arranged(w.tools.Width()), narrow);
    plat::ToolButton* late = add();
    EXPECT_GE(arranged(w.tools.Width()), narrow);
    EXPECT_EQ(arranged(3000), 1);
    EXPECT_TRUE(w.sendButton->Click());
    EXPECT_TRUE(late->Click());
    EXPECT_EQ(w.sent, 1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(late->Caption(), "Another Command");
}

// A button's width is measured again once its caption changes: a caption grown beyond the
// bar's row takes the bar to more rows, and back to one when it is short again.
TEST(ToolBar, ACaptionThatChangesIsMeasuredAgain) {
    Window w;
    plat::Action other{"Other", ""};
    w.tools.AddSeparator();
    plat::ToolButton& button = w.tools.Add(other);
    w.tools.SetBounds(0, 0, 3000, w.tools.RowHeight());
    ASSERT_EQ(w.tools.Arrange(), 1);
    const int oneRow = w.tools.Last_Row_End();
    w.tools.SetBounds(0, 0, oneRow + oneRow / 2, w.tools.RowHeight());
    EXPECT_EQ(w.tools.Arrange(), 1);
    button.SetCaption(std::string(4 * oneRow / 5, 'W').substr(0, 200));
    EXPECT_EQ(w.tools.Arrange(), 2);
    button.SetCaption("Other");
    EXPECT_EQ(w.tools.Arrange(), 1);
    EXPECT_EQ(w.tools.Last_Row_End(), oneRow);
}

// The face a bar fits in, its rows and where they end are those that setting each face from the
// largest down and arranging gives a twin bar, at each fit again, and after the captions changed:
// the widths a fit keeps from earlier faces are never taken for a caption they were not measured
// with.
TEST(ToolBar, FittingGivesWhatSteppingDownEveryFaceGives) {
    constexpr int kMaxRows = 2, kSmallest = 8;
    struct Bar {
        Window w;
        std::vector<std::unique_ptr<plat::Action>> actions;
        Bar() {
            for (int i = 0; i < 8; ++i) {
                actions.push_back(std::make_unique<plat::Action>("Command " + std::to_string(i), ""));
                if (i % 3 == 0) w.tools.AddSeparator();
                w.tools.Add(*actions.back());
            }
        }
        // Captions that shrink (a larger face fits then) and grow back.
        void Set_Captions(int pass) {
            for (std::size_t i = 0; i < actions.size(); ++i)
                actions[i]->SetCaption(pass == 2 ? "C" : "Command " + std::to_string(i));
        }
    };
    const auto stepped = [](plat::ToolBar& bar, plat::Font face) {
        for (;;) {
            if (!(face == bar.GetFont())) bar.SetFont(face);
            const int rows = bar.Arrange();
            if (rows <= kMaxRows || face.PixelHeight() <= kSmallest) return rows;
            face.Height = -(face.PixelHeight() - 1);
        }
    };
    plat::Font largest = Bar().w.tools.GetFont();
    largest.Height = -11;
    Bar measure;
    measure.w.tools.SetBounds(0, 0, 5000, measure.w.tools.RowHeight());
    stepped(measure.w.tools, largest);
    const int oneRow = measure.w.tools.Last_Row_End();
    bool smaller = false;
    for (const double share : {1.5, 2.2, 3.0}) {
        const int width = static_cast<int>(oneRow / share);
        Bar fitted, twin;
        fitted.w.tools.SetBounds(0, 0, width, fitted.w.tools.RowHeight());
        twin.w.tools.SetBounds(0, 0, width, twin.w.tools.RowHeight());
        // The first fit measures every face on the way, the second finds them known.
        for (int pass = 0; pass < 4; ++pass) {
            fitted.Set_Captions(pass);
            twin.Set_Captions(pass);
            const int want = stepped(twin.w.tools, largest);
            EXPECT_EQ(fitted.w.tools.Fit(largest, kMaxRows, kSmallest), want) << share << " pass " << pass;
            EXPECT_EQ(fitted.w.tools.GetFont().PixelHeight(), twin.w.tools.GetFont().PixelHeight())
                << share << " pass " << pass;
            EXPECT_EQ(fitted.w.tools.Last_Row_End(), twin.w.tools.Last_Row_End())
                << share << " pass " << pass;
            smaller = smaller || twin.w.tools.GetFont().PixelHeight() < 11;
        }
    }
    EXPECT_TRUE(smaller) << "no width made the bar take a smaller face";
}

TEST(Menu, ItemsAndActionsMayEndInEitherOrder) {
    auto action = std::make_unique<plat::Action>("Quit");
    plat::PopupMenu menu;
    plat::MenuItem& item = menu.Items().Add(*action);
    {
        plat::PopupMenu shortLived;
        shortLived.Items().Add(*action);
    }
    action->SetEnabled(false);  // the ended menu is no longer told
    EXPECT_FALSE(item.Enabled());
    action.reset();
    EXPECT_EQ(item.GetAction(), nullptr);
    EXPECT_FALSE(item.Click());
}

}  // namespace
