// Menus, pop-up menus, tool bars and the action list of a window. Every item and tool button
// shows an action: its caption, enabled and visible state, check mark, shortcut and hint follow
// the action whenever it changes, and choosing the item executes the action.
//
// Shortcuts run through one path only: the window asks its action list (ActionList::IsShortCut)
// when a key arrives. Menu items show the shortcut beside their caption but do not catch the key
// themselves, so an action that stands in several menus still runs once per key press.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Control.h"

namespace plat {

class Form;
class PopupMenu;

// "Ctrl+L", "Shift+F5" or "F12": the virtual key and the modifier keys; false for an empty or
// unknown text. Letters and digits, F1 to F12, "Del", "Ins", "Esc" and "Enter" are known.
bool ParseShortCut(const std::string& text, int& key, ShiftState& shift);

// One entry of a menu: a command bound to an action, a submenu (optionally bound to an action
// that gives it its caption and enabled state) or a separator.
class MenuItem {
  public:
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    // A command that executes the action. An empty caption shows the action's own caption.
    MenuItem& Add(Action& action, const std::string& caption = "", const std::string& name = "");
    // A submenu; with an action, the action's enabled and visible state apply to the submenu.
    MenuItem& AddSubmenu(const std::string& caption, const std::string& name = "", Action* action = nullptr);
    void AddSeparator();

    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem& Item(int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    // The item of that name here or in a submenu below; null when there is none.
    MenuItem* Find(const std::string& name) const;
    MenuItem* Parent() const { return parent_; }

    const std::string& Name() const { return name_; }
    Action* GetAction() const { return action_; }
    bool IsSeparator() const { return separator_; }
    bool IsSubmenu() const;

    // The item's own caption; the action's caption shows again after an empty one.
    void SetCaption(const std::string& caption);
    // What the menu shows, "&" marking the accelerator letter.
    std::string Caption() const;
    std::string ShortCut() const;
    std::string Hint() const;
    bool Enabled() const;
    bool Visible() const;
    bool Checked() const;
    // For items without an action (an action's item takes its state from the action).
    void SetEnabled(bool on);
    void SetVisible(bool on);

    // The user's choice of the item: runs the action when the item and every menu above it
    // are enabled; true when the action ran.
    bool Click();

    struct Impl;

  private:
    friend class MainMenu;
    friend class PopupMenu;
    MenuItem(MenuItem* parent, Action* action, const std::string& caption, const std::string& name,
             bool submenu, bool separator);
    // The root of a menu: the menu bar or the pop-up menu itself, not an entry.
    explicit MenuItem(std::unique_ptr<Impl> root);
    MenuItem& Append(std::unique_ptr<MenuItem> item);
    void Refresh();
    // Refresh without telling the parent; false for an entry with no state to show.
    bool Show_State();

    MenuItem* parent_ = nullptr;
    Action* action_ = nullptr;
    std::string caption_;
    std::string name_;
    bool separator_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    std::unique_ptr<Impl> impl_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

// The menu bar of a window, above its controls at the left edge.
class MainMenu {
  public:
    explicit MainMenu(Form* owner);
    ~MainMenu();
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    // The entries of the menu bar are the submenus of Items().
    MenuItem& Items() { return *root_; }
    MenuItem* Find(const std::string& name) const { return root_->Find(name); }
    // Every pop-up menu that exists now, in the order they were made.
    static std::vector<PopupMenu*> Every();
    // Height of the bar on the window.
    int Height() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<MenuItem> root_;
};

// A menu that pops up: at a position, on a right click into its owner (and into every control
// of the owner that has no menu of its own), or from a tool button.
class PopupMenu {
  public:
    explicit PopupMenu(Control* owner = nullptr);
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    MenuItem& Items() { return *root_; }
    MenuItem* Find(const std::string& name) const { return root_->Find(name); }
    // Every pop-up menu that exists now, in the order they were made.
    static std::vector<PopupMenu*> Every();
    // Pops up at a screen position without waiting for the choice.
    void Popup(int screenX, int screenY);
    bool Showing() const;
    void CloseUp();

    struct Impl;
    Impl* impl() const { return impl_.get(); }

  private:
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<MenuItem> root_;
};

class ToolBar;

// A button of a tool bar showing an action; with a drop-down menu, a press drops the menu down.
class ToolButton {
  public:
    ~ToolButton();
    ToolButton(const ToolButton&) = delete;
    ToolButton& operator=(const ToolButton&) = delete;

    Action* GetAction() const { return action_; }
    PopupMenu* DropDownMenu() const { return dropDown_; }
    const std::string& Name() const { return name_; }
    // What the button shows: its own caption, or the action's when it has none.
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // The hint shows as the button's tip; the action's hint unless the button has its own.
    std::string Hint() const;
    void SetHint(const std::string& hint);
    bool Enabled() const;
    bool Visible() const;
    // Shows the button pressed in (the bar shows captions, not images: a button that switches
    // to another image shows the switch this way).
    void SetHighlighted(bool on);
    bool Highlighted() const { return highlighted_; }
    // A press: drops the menu down, or else runs the action; true when the action ran.
    bool Click();

    struct Impl;

  private:
    friend class ToolBar;
    ToolButton(ToolBar* bar, Action* action, PopupMenu* dropDown, const std::string& name);
    Action* action_;
    PopupMenu* dropDown_;
    std::string name_;
    std::string caption_;
    std::string hint_;
    bool highlighted_ = false;
    std::unique_ptr<Impl> impl_;
};

// A bar of buttons in rows: a bar too narrow for its buttons in one row lays them out over more
// rows (Arrange), so that every caption keeps a readable size and none goes to an overflow menu.
class ToolBar : public Control {
  public:
    explicit ToolBar(Control* parent);
    ~ToolBar() override;

    // A button for the action, optionally dropping a menu down.
    ToolButton& Add(Action& action, PopupMenu* dropDown = nullptr, const std::string& name = "");
    void AddSeparator();
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    ToolButton& Button(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
    // The button added with that name; null when none.
    ToolButton* Find(const std::string& name) const;

    // Lays the buttons out over as few rows as the bar's width holds (a group between two
    // separators kept on one row where it fits) and returns the number of rows; the caller gives
    // the bar RowHeight() for each. Buttons hidden now count too, so that showing one later never
    // pushes another out of its row.
    int Arrange();
    // Arranges the bar in the largest face from the one given down (a pixel at a time, to
    // smallestPixels at least) whose buttons take at most maxRows rows, sets that face, and
    // returns the rows taken.
    int Fit(Font face, int maxRows, int smallestPixels);
    int RowHeight() const;
    // Where the buttons of the bar's last row end (from the bar's left), for a control that
    // stands beside them.
    int Last_Row_End() const;
    void SetBounds(int left, int top, int width, int height) override;

    struct Rows;

  private:
    friend class ToolButton;
    // Puts every entry on its row (rowOf, by entry). A row keeps the buttons it already shows in
    // the right order from its start, and their widgets with them (a button's widget is made anew
    // each time its action joins a row); what follows is taken off first and added behind them,
    // so that no action stands in two rows at once.
    void Move_To_Rows(const std::vector<std::size_t>& rowOf);
    struct Row_Room {
        int width;
        int spacing;
    };
    Row_Room Room() const;
    // The rows the bar would take in the face, when every button's width in it is known.
    std::optional<int> Known_Rows(const Font& face) const;
    std::vector<std::unique_ptr<ToolButton>> buttons_;
    std::unique_ptr<Rows> rows_;
};

// The actions of a window, for their shortcuts (the actions outlive the list).
class ActionList {
  public:
    void Add(Action& action) { actions_.push_back(&action); }
    const std::vector<Action*>& Actions() const { return actions_; }
    // Runs the first enabled action whose shortcut the key is; true when one ran.
    bool IsShortCut(int key, const ShiftState& shift) const;

  private:
    std::vector<Action*> actions_;
};

}  // namespace plat
