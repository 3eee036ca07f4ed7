#include "platform/Menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/Form.h"
#include "platform/QtBridge.h"

namespace plat {

// ---- Shortcut texts

bool ParseShortCut(const std::string& text, int& key, ShiftState& shift) {
    shift = ShiftState{};
    std::string rest = text;
    const std::pair<const char*, bool ShiftState::*> modifiers[] = {
        {"Ctrl+", &ShiftState::Ctrl}, {"Shift+", &ShiftState::Shift}, {"Alt+", &ShiftState::Alt}};
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, flag] : modifiers) {
            const std::string p = prefix;
            if (rest.size() > p.size() && rest.compare(0, p.size(), p) == 0) {
                shift.*flag = true;
                rest.erase(0, p.size());
                found = true;
            }
        }
    }
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
        key = std::toupper(static_cast<unsigned char>(rest[0]));
        return true;
    }
    const std::pair<const char*, int> named[] = {
        {"Del", keys::Delete}, {"Esc", keys::Escape}, {"Enter", keys::Return}};
    for (const auto& [name, code] : named) {
        if (rest == name) {
            key = code;
            return true;
        }
    }
    if (rest.size() >= 2 && rest.size() <= 3 && rest[0] == 'F' &&
        std::isdigit(static_cast<unsigned char>(rest[1]))) {
        const int n = std::atoi(rest.c_str() + 1);
        if (n < 1 || n > 12) return false;
        key = keys::F1 + n - 1;
        return true;
    }
    return false;
}

bool ActionList::IsShortCut(int key, const ShiftState& shift) const {
    for (Action* action : actions_) {
        int actionKey = 0;
        ShiftState mods;
        if (!ParseShortCut(action->ShortCut(), actionKey, mods)) continue;
        if (actionKey == key && mods.Ctrl == shift.Ctrl && mods.Shift == shift.Shift && mods.Alt == shift.Alt)
            return action->Execute();
    }
    return false;
}

// ---- Menu items

struct MenuItem::Impl : ActionClient {
    MenuItem* item = nullptr;
    // The native entry: an own action for commands and separators, the submenu's action for
    // submenus, none for the root of a menu.
    QPointer<QAction> action;
    std::unique_ptr<QMenu> submenu;
    // Where the entries below this one go: the submenu, the menu bar or the pop-up menu.
    QPointer<QWidget> container;
    // Told when an entry directly below changes (the menu bar fits itself to its entries).
    std::function<void()> entriesChanged;
    bool ran = false;

    void ActionChanged() override { item->Refresh(); }
    void ActionDestroyed() override {
        item->action_ = nullptr;
        item->Refresh();
    }
};

MenuItem::MenuItem(std::unique_ptr<Impl> root) : impl_(std::move(root)) {
    impl_->item = this;
}

MenuItem::MenuItem(MenuItem* parent, Action* action, const std::string& caption, const std::string& name,
                   bool submenu, bool separator)
    : parent_(parent),
      action_(action),
      caption_(caption),
      name_(name),
      separator_(separator),
      impl_(std::make_unique<Impl>()) {
    impl_->item = this;
    if (submenu) {
        impl_->submenu = std::make_unique<QMenu>();
        impl_->container = impl_->submenu.get();
        impl_->action = impl_->submenu->menuAction();
    } else {
        impl_->action = new QAction();
        impl_->action->setSeparator(separator);
        if (!separator)
            QObject::connect(impl_->action.data(), &QAction::triggered, [this] {
                impl_->ran = action_ && action_->Execute();
                // A checkable entry toggles itself: the action decides the mark.
                Refresh();
            });
    }
    if (action_) action_->Attach(impl_.get());
}

MenuItem::~MenuItem() {
    if (action_) action_->Detach(impl_.get());
    items_.clear();
    if (!impl_->submenu && impl_->action) delete impl_->action.data();
    impl_->submenu.reset();
}

bool MenuItem::IsSubmenu() const {
    return impl_->submenu != nullptr;
}

MenuItem& MenuItem::Append(std::unique_ptr<MenuItem> item) {
    MenuItem& added = *item;
    items_.push_back(std::move(item));
    // The entry shows its text and state before its menu holds it: each change of an action a
    // menu holds is sent to the menu, which lays its entries out again.
    const bool shown = added.Show_State();
    if (impl_->container) impl_->container->addAction(added.impl_->action);
    if (shown && added.parent_ && added.parent_->impl_->entriesChanged)
        added.parent_->impl_->entriesChanged();
    return added;
}

MenuItem& MenuItem::Add(Action& action, const std::string& caption, const std::string& name) {
    return Append(std::unique_ptr<MenuItem>(new MenuItem(this, &action, caption, name, false, false)));
}

MenuItem& MenuItem::AddSubmenu(const std::string& caption, const std::string& name, Action* action) {
    return Append(std::unique_ptr<MenuItem>(new MenuItem(this, action, caption, name, true, false)));
}

void MenuItem::AddSeparator() {
    Append(std::unique_ptr<MenuItem>(new MenuItem(this, nullptr, "", "", false, true)));
}

MenuItem* MenuItem::Find(const std::string& name) const {
    for (const auto& item : items_) {
        if (!name.empty() && item->name_ == name) return item.get();
        if (MenuItem* below = item->Find(name)) return below;
    }
    return nullptr;
}

void MenuItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    Refresh();
}

void MenuItem::SetEnabled(bool on) {
    enabled_ = on;
    Refresh();
}

void MenuItem::SetVisible(bool on) {
    visible_ = on;
    Refresh();
}

void MenuItem::Refresh() {
    if (Show_State() && parent_ && parent_->impl_->entriesChanged) parent_->impl_->entriesChanged();
}

// Shows the item's state on its native entry. The shortcut stands behind a tab, where menus
// show shortcuts, without becoming a key binding of its own.
bool MenuItem::Show_State() {
    QAction* a = impl_->action;
    if (!a || separator_) return false;
    const std::string caption = caption_.empty() && action_ ? action_->Caption() : caption_;
    QString text = ToQ(caption);
    if (action_ && !IsSubmenu() && !action_->ShortCut().empty())
        text += QLatin1Char('\t') + ToQ(action_->ShortCut());
    a->setText(text);
    a->setEnabled(action_ ? action_->Enabled() : enabled_);
    a->setVisible(action_ ? action_->Visible() : visible_);
    const bool checked = action_ && action_->Checked();
    a->setCheckable(checked);
    a->setChecked(checked);
    const QString hint = action_ ? ToQ(action_->Hint()) : QString();
    a->setStatusTip(hint);
    a->setToolTip(hint.isEmpty() ? ToQ(StripAccelerator(caption)) : hint);
    return true;
}

std::string MenuItem::Caption() const {
    if (!impl_->action) return caption_;
    return FromQ(impl_->action->text().section(QLatin1Char('\t'), 0, 0));
}

std::string MenuItem::ShortCut() const {
    if (!impl_->action) return {};
    return FromQ(impl_->action->text().section(QLatin1Char('\t'), 1));
}

std::string MenuItem::Hint() const {
    return impl_->action ? FromQ(impl_->action->statusTip()) : std::string();
}
// A hidden entry is disabled natively; its own state is then the one it would show.
bool MenuItem::Enabled() const {
    if (!impl_->action) return enabled_;
    if (impl_->action->isVisible()) return impl_->action->isEnabled();
    return action_ ? action_->Enabled() : enabled_;
}
bool MenuItem::Visible() const {
    return impl_->action ? impl_->action->isVisible() : visible_;
}
bool MenuItem::Checked() const {
    return impl_->action && impl_->action->isChecked();
}

bool MenuItem::Click() {
    if (!impl_->action || IsSubmenu() || separator_) return false;
    // The user reaches an entry only through enabled menus.
    for (const MenuItem* m = this; m; m = m->parent_)
        if (m->impl_->action && !m->impl_->action->isEnabled()) return false;
    impl_->ran = false;
    impl_->action->trigger();
    return impl_->ran;
}

// ---- Menu bar

struct MainMenu::Impl {
    QPointer<QMenuBar> bar;
    void Fit() {
        if (!bar) return;
        bar->resize(bar->sizeHint());
        bar->raise();
    }
};

MainMenu::MainMenu(Form* owner) : impl_(std::make_unique<Impl>()) {
    auto* bar = new QMenuBar(WidgetOf(owner));
    // The bar belongs to the window on every desktop (no global menu).
    bar->setNativeMenuBar(false);
    bar->move(0, 0);
    impl_->bar = bar;
    auto root = std::make_unique<MenuItem::Impl>();
    root->container = bar;
    root->entriesChanged = [impl = impl_.get()] { impl->Fit(); };
    root_.reset(new MenuItem(std::move(root)));
    impl_->Fit();
    bar->show();
}

MainMenu::~MainMenu() {
    root_.reset();
    if (impl_->bar) delete impl_->bar.data();
}

int MainMenu::Height() const {
    return impl_->bar ? impl_->bar->height() : 0;
}

// ---- Pop-up menu

struct PopupMenu::Impl {
    std::unique_ptr<QMenu> menu;
    QPointer<QWidget> owner;
    QMetaObject::Connection request;
};

namespace {
// Every pop-up menu that exists, in the order they were made (main thread only).
std::vector<PopupMenu*>& Existing_Popups() {
    static std::vector<PopupMenu*> menus;
    return menus;
}
}  // namespace

std::vector<PopupMenu*> PopupMenu::Every() {
    return Existing_Popups();
}

PopupMenu::PopupMenu(Control* owner) : impl_(std::make_unique<Impl>()) {
    Existing_Popups().push_back(this);
    impl_->menu = std::make_unique<QMenu>();
    auto root = std::make_unique<MenuItem::Impl>();
    root->container = impl_->menu.get();
    root_.reset(new MenuItem(std::move(root)));
    if (QWidget* w = WidgetOf(owner)) {
        impl_->owner = w;
        // A right click that no control inside keeps for itself comes up to the owner.
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        impl_->request =
            QObject::connect(w, &QWidget::customContextMenuRequested, [this, w](const QPoint& p) {
                const QPoint global = w->mapToGlobal(p);
                Popup(global.x(), global.y());
            });
    }
}

PopupMenu::~PopupMenu() {
    std::erase(Existing_Popups(), this);
    QObject::disconnect(impl_->request);
    if (impl_->owner) impl_->owner->setContextMenuPolicy(Qt::DefaultContextMenu);
    root_.reset();
    impl_->menu.reset();
}

void PopupMenu::Popup(int screenX, int screenY) {
    impl_->menu->popup(QPoint(screenX, screenY));
}
bool PopupMenu::Showing() const {
    return impl_->menu->isVisible();
}
void PopupMenu::CloseUp() {
    impl_->menu->hide();
}

// ---- Tool bar

struct ToolButton::Impl : ActionClient {
    ToolButton* button = nullptr;
    QPointer<QAction> action;
    QPointer<QToolBar> bar;
    bool ran = false;

    void ActionChanged() override { Refresh(); }
    void ActionDestroyed() override {
        button->action_ = nullptr;
        Refresh();
    }
    void Refresh() {
        if (!action) return;
        Action* a = button->action_;
        const std::string caption = !button->caption_.empty() ? button->caption_
                                    : a                       ? a->Caption()
                                                              : std::string();
        action->setText(ToQ(caption));
        action->setIconText(ToQ(StripAccelerator(caption)));
        action->setEnabled(a ? a->Enabled() : false);
        action->setVisible(a ? a->Visible() : false);
        const bool checked = a && a->Checked();
        action->setCheckable(checked);
        action->setChecked(checked);
        std::string tip = button->Hint();
        if (a && !a->ShortCut().empty()) tip += " (" + a->ShortCut() + ")";
        action->setToolTip(ToQ(tip));
    }
};

namespace {

// Tool buttons as tight as their captions allow: the designs' buttons show small pictures, and a
// caption with the usual button margins would push half of them into the bar's overflow.
class CompactToolButtons : public QProxyStyle {
  public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type != CT_ToolButton) return s;
        s.setWidth(std::max(size.width(), s.width() - kSavedMargin));
        // A button that drops its menu down at a press has the menu's arrow drawn in its right
        // corner: room for it on either side keeps the centred caption clear of it.
        const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        if (tool && (tool->features & QStyleOptionToolButton::HasMenu) &&
            !(tool->features & QStyleOptionToolButton::MenuButtonPopup))
            s.setWidth(std::max(s.width(), size.width() + 2 * Arrow_Room(option, widget)));
        return s;
    }

    // As the style places the arrow: its left edge this far from the button's right, and a pixel
    // before it.
    int Arrow_Room(const QStyleOption* option, const QWidget* widget) const {
        return pixelMetric(PM_MenuButtonIndicator, option, widget) - 3;
    }

  private:
    static constexpr int kSavedMargin = 8;
};

QStyle* CompactStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new CompactToolButtons();
        style->setParent(QCoreApplication::instance());  // lives as long as the application
    }
    return style;
}

}  // namespace

int MenuArrowRoom(const QToolButton* button) {
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.features = QStyleOptionToolButton::HasMenu;
    return button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button) - 3;
}

namespace {

// A button's widget is made anew whenever its action joins a row: it gets the compact style, its
// menu and its pressed look again.
void Dress_Button(QToolBar* row, QAction* action, PopupMenu* dropDown, bool highlighted) {
    auto* b = qobject_cast<QToolButton*>(row->widgetForAction(action));
    if (!b) return;
    b->setStyle(CompactStyle());
    if (dropDown) {
        b->setMenu(dropDown->impl()->menu.get());
        b->setPopupMode(QToolButton::InstantPopup);
    }
    b->setDown(highlighted);
}

}  // namespace

struct ToolBar::Rows {
    QWidget* host = nullptr;
    std::vector<QPointer<QToolBar>> rows;
    // Every button and separator in order; a separator has no button.
    struct Entry {
        QPointer<QAction> action;
        ToolButton* button = nullptr;
        // The widths measured, one for each face the bar had, and what each depends on: a
        // button's size hint lays out its text anew each time, and the main window arranges its
        // bar at every layout, trying its faces from the largest down until the buttons fit.
        struct Measure {
            Font barFont;  // the bar's face, by which a fit looks the width up before it is set
            QFont font;    // the button's own, by which an arrangement checks it
            QString text;
            bool menu = false;
            int width = 0;
        };
        static constexpr std::size_t kFacesKept = 8;
        std::vector<Measure> measured;
    };
    std::vector<Entry> entries;
    // The row each entry stands on now (kOff: a separator left out), as the placement left it.
    static constexpr std::size_t kOff = static_cast<std::size_t>(-1);
    std::vector<std::size_t> placed;

    QToolBar* Row(std::size_t index) {
        while (rows.size() <= index) {
            auto* row = new QToolBar(host);
            row->setToolButtonStyle(Qt::ToolButtonTextOnly);
            row->setMovable(false);
            row->setFloatable(false);
            row->show();
            rows.emplace_back(row);
        }
        return rows[index];
    }
    std::size_t Last_Row_Index() const {
        for (std::size_t r = rows.size(); r-- > 0;)
            if (!rows[r]->actions().isEmpty()) return r;
        return 0;
    }
    QToolBar* Last_Row() { return Row(Last_Row_Index()); }
    // Notes the entry just appended to the last row.
    void Appended(QAction* action, ToolButton* button) {
        placed.push_back(Last_Row_Index());
        Entry entry;
        entry.action = action;
        entry.button = button;
        entries.push_back(std::move(entry));
    }
    void Place_Rows() {
        const int height = Row(0)->sizeHint().height();
        for (std::size_t r = 0; r < rows.size(); ++r)
            rows[r]->setGeometry(0, static_cast<int>(r) * height, host->width(), height);
    }
};

void ToolBar::Move_To_Rows(const std::vector<std::size_t>& rowOf) {
    Rows& r = *rows_;
    std::vector<std::vector<QAction*>> wanted;
    for (std::size_t k = 0; k < r.entries.size(); ++k) {
        if (rowOf[k] == Rows::kOff || !r.entries[k].action) continue;
        if (wanted.size() <= rowOf[k]) wanted.resize(rowOf[k] + 1);
        wanted[rowOf[k]].push_back(r.entries[k].action.data());
    }
    wanted.resize(std::max(wanted.size(), r.rows.size()));
    // The entries stand in one order over all rows, so what a row keeps is one run of it.
    for (std::size_t row = 0; row < r.rows.size(); ++row)
        for (QAction* a : r.rows[row]->actions())
            if (std::find(wanted[row].begin(), wanted[row].end(), a) == wanted[row].end())
                r.rows[row]->removeAction(a);
    for (std::size_t row = 0; row < wanted.size(); ++row) {
        QToolBar* bar = r.Row(row);
        const QList<QAction*> kept = bar->actions();
        for (QAction* a : wanted[row]) {
            if (kept.contains(a)) continue;
            // Before the kept run when it comes before its first, behind everything otherwise.
            const bool before =
                !kept.isEmpty() && std::find(wanted[row].begin(), wanted[row].end(), kept.front()) >
                                       std::find(wanted[row].begin(), wanted[row].end(), a);
            bar->insertAction(before ? kept.front() : nullptr, a);
            const auto entry = std::find_if(r.entries.begin(), r.entries.end(),
                                            [a](const Rows::Entry& e) { return e.action.data() == a; });
            if (ToolButton* b = entry->button) {
                b->impl_->bar = bar;
                Dress_Button(bar, a, b->dropDown_, b->highlighted_);
            }
        }
    }
}

ToolButton::ToolButton(ToolBar* bar, Action* action, PopupMenu* dropDown, const std::string& name)
    : action_(action), dropDown_(dropDown), name_(name), impl_(std::make_unique<Impl>()) {
    impl_->button = this;
    impl_->bar = bar->rows_->Last_Row();
    impl_->action = new QAction();
    QObject::connect(impl_->action.data(), &QAction::triggered, [this] {
        impl_->ran = action_ && action_->Execute();
        impl_->Refresh();
    });
    // The button's action shows its text and state before the bar holds it, as a menu's entry.
    impl_->Refresh();
    impl_->bar->addAction(impl_->action);
    Dress_Button(impl_->bar, impl_->action, dropDown_, false);
    if (action_) action_->Attach(impl_.get());
}

ToolButton::~ToolButton() {
    if (action_) action_->Detach(impl_.get());
    if (impl_->action) delete impl_->action.data();
}

std::string ToolButton::Caption() const {
    return impl_->action ? FromQ(impl_->action->iconText()) : std::string();
}

void ToolButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    impl_->Refresh();
}

std::string ToolButton::Hint() const {
    if (!hint_.empty() || !action_) return hint_;
    return action_->Hint();
}

void ToolButton::SetHint(const std::string& hint) {
    hint_ = hint;
    impl_->Refresh();
}

bool ToolButton::Enabled() const {
    if (!impl_->action) return false;
    if (impl_->action->isVisible()) return impl_->action->isEnabled();
    return action_ && action_->Enabled();
}
bool ToolButton::Visible() const {
    return impl_->action && impl_->action->isVisible();
}

void ToolButton::SetHighlighted(bool on) {
    highlighted_ = on;
    if (!impl_->action || !impl_->bar) return;
    if (auto* b = qobject_cast<QToolButton*>(impl_->bar->widgetForAction(impl_->action))) b->setDown(on);
}

bool ToolButton::Click() {
    if (!impl_->action || !impl_->action->isEnabled()) return false;
    if (dropDown_) {
        QWidget* b = impl_->bar ? impl_->bar->widgetForAction(impl_->action) : nullptr;
        const QPoint below = b ? b->mapToGlobal(QPoint(0, b->height())) : QPoint();
        dropDown_->Popup(below.x(), below.y());
        return false;
    }
    impl_->ran = false;
    impl_->action->trigger();
    return impl_->ran;
}

namespace {

std::unique_ptr<Control::Impl> NewToolBar(Control* parent) {
    auto impl = std::make_unique<Control::Impl>();
    impl->widget = new QWidget(WidgetOf(parent));
    impl->clickFromMouse = false;
    return impl;
}

}  // namespace

ToolBar::ToolBar(Control* parent) : Control(parent, NewToolBar(parent)), rows_(std::make_unique<Rows>()) {
    rows_->host = WidgetOf(this);
    rows_->Row(0);
}

ToolBar::~ToolBar() {
    buttons_.clear();
}

ToolButton& ToolBar::Add(Action& action, PopupMenu* dropDown, const std::string& name) {
    buttons_.push_back(std::unique_ptr<ToolButton>(new ToolButton(this, &action, dropDown, name)));
    rows_->Appended(buttons_.back()->impl_->action, buttons_.back().get());
    return *buttons_.back();
}

ToolButton* ToolBar::Find(const std::string& name) const {
    for (const auto& button : buttons_)
        if (!name.empty() && button->Name() == name) return button.get();
    return nullptr;
}

void ToolBar::AddSeparator() {
    auto* separator = new QAction(rows_->host);
    separator->setSeparator(true);
    rows_->Last_Row()->addAction(separator);
    rows_->Appended(separator, nullptr);
}

void ToolBar::SetBounds(int left, int top, int width, int height) {
    Control::SetBounds(left, top, width, height);
    rows_->Place_Rows();
}

int ToolBar::RowHeight() const {
    return rows_->Row(0)->sizeHint().height();
}

int ToolBar::Last_Row_End() const {
    // From the buttons' sizes, as Arrange measures them: a row not yet shown has laid none out.
    QToolBar* row = rows_->Last_Row();
    const int spacing = row->style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, row);
    int end = row->layout() ? row->layout()->contentsMargins().left() : 0;
    for (QAction* a : row->actions())
        if (QWidget* w = row->widgetForAction(a); w && a->isVisible()) end += w->sizeHint().width() + spacing;
    return row->x() + end;
}

namespace {

QToolButton* Entry_Button(ToolBar::Rows& r, const ToolBar::Rows::Entry& e, QWidget** widget) {
    for (const QPointer<QToolBar>& row : r.rows)
        if (QWidget* w = row->widgetForAction(e.action)) {
            *widget = w;
            return qobject_cast<QToolButton*>(w);
        }
    *widget = nullptr;
    return nullptr;
}

// The width of an entry's button (nothing for a separator), measured again only when its text,
// its font or its menu changed since it was measured in that face of the bar.
int Button_Width(ToolBar::Rows& r, ToolBar::Rows::Entry& e, const Font& barFont) {
    QWidget* w = nullptr;
    QToolButton* b = Entry_Button(r, e, &w);
    if (!w) return 0;
    if (!b) return w->sizeHint().width();
    const QFont& font = b->font();
    const QString text = b->text();
    const bool menu = b->menu() != nullptr;
    for (const ToolBar::Rows::Entry::Measure& m : e.measured)
        if (m.font == font && m.text == text && m.menu == menu) return m.width;
    auto same_face = [&barFont](const ToolBar::Rows::Entry::Measure& m) { return m.barFont == barFont; };
    std::erase_if(e.measured, same_face);
    if (e.measured.size() >= ToolBar::Rows::Entry::kFacesKept) e.measured.erase(e.measured.begin());
    e.measured.push_back({barFont, font, text, menu, b->sizeHint().width()});
    return e.measured.back().width;
}

// The width the entry's button had when the bar last had the face, with the caption and menu it
// has now; nothing when it was not measured so.
std::optional<int> Known_Width(ToolBar::Rows& r, const ToolBar::Rows::Entry& e, const Font& barFont) {
    QWidget* w = nullptr;
    QToolButton* b = Entry_Button(r, e, &w);
    if (!w) return 0;
    if (!b) return w->sizeHint().width();  // a separator: its width does not follow the face
    const QString text = b->text();
    const bool menu = b->menu() != nullptr;
    for (const ToolBar::Rows::Entry::Measure& m : e.measured)
        if (m.barFont == barFont && m.text == text && m.menu == menu) return m.width;
    return std::nullopt;
}

// The row of each entry (kOff: a separator left out) for the entries' widths (their spacing
// included) in a row of the room given: group by group (the buttons between separators), each
// on the row where it still fits; a group wider than a row is broken between its buttons.
std::vector<std::size_t> Rows_Of(const ToolBar::Rows& r, const std::vector<int>& widths, int room) {
    std::vector<std::size_t> rowOf(r.entries.size(), 0);
    std::vector<bool> shown(r.entries.size(), true);
    std::size_t row = 0;
    int used = 0;
    for (std::size_t i = 0; i < r.entries.size();) {
        std::size_t end = i + 1;
        while (end < r.entries.size() && r.entries[end].button) ++end;
        int group = 0;
        for (std::size_t k = i; k < end; ++k) group += widths[k];
        if (used > 0 && used + group > room) {
            ++row;
            used = 0;
            if (!r.entries[i].button) shown[i] = false;  // no separator opens a row
        }
        for (std::size_t k = i; k < end; ++k) {
            if (!shown[k]) continue;
            const int w = widths[k];
            if (used > 0 && used + w > room) {
                ++row;
                used = 0;
            }
            rowOf[k] = row;
            used += w;
        }
        i = end;
    }
    for (std::size_t k = 0; k < r.entries.size(); ++k)
        if (!shown[k]) rowOf[k] = ToolBar::Rows::kOff;
    return rowOf;
}

// How many rows the placement fills: those that hold an entry still there.
int Rows_Filled(const ToolBar::Rows& r, const std::vector<std::size_t>& rowOf) {
    std::vector<std::size_t> used;
    for (std::size_t k = 0; k < r.entries.size(); ++k)
        if (rowOf[k] != ToolBar::Rows::kOff && r.entries[k].action &&
            std::find(used.begin(), used.end(), rowOf[k]) == used.end())
            used.push_back(rowOf[k]);
    return std::max(static_cast<int>(used.size()), 1);
}

}  // namespace

// The room of a row for the buttons: the row's frame and a little slack go off the bar's width
// (a row that just fits would still open its overflow); and the spacing each button takes.
ToolBar::Row_Room ToolBar::Room() const {
    QToolBar* first = rows_->Row(0);
    QStyle* style = first->style();
    const QMargins margins = first->layout() ? first->layout()->contentsMargins() : QMargins();
    return {rows_->host->width() - margins.left() - margins.right() -
                2 * style->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, first) - 4,
            style->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, first)};
}

std::optional<int> ToolBar::Known_Rows(const Font& face) const {
    Rows& r = *rows_;
    const Row_Room room = Room();
    std::vector<int> widths;
    widths.reserve(r.entries.size());
    for (const Rows::Entry& e : r.entries) {
        const std::optional<int> width = Known_Width(r, e, face);
        if (!width) return std::nullopt;
        widths.push_back(room.spacing + *width);
    }
    return Rows_Filled(r, Rows_Of(r, widths, room.width));
}

int ToolBar::Fit(Font face, int maxRows, int smallestPixels) {
    // A face whose widths are known for the captions of now is tried without being set: a layout
    // of the same bar again (the start's, after its creation's) goes to the face it found before
    // without setting, measuring and moving the buttons for each larger face on the way.
    for (;;) {
        std::optional<int> rows = face == GetFont() ? std::nullopt : Known_Rows(face);
        if (!rows) {
            if (!(face == GetFont())) SetFont(face);
            rows = Arrange();
        }
        if (*rows <= maxRows || face.PixelHeight() <= smallestPixels) {
            if (face == GetFont()) return *rows;
            SetFont(face);
            return Arrange();
        }
        face.Height = -(face.PixelHeight() - 1);
    }
}

int ToolBar::Arrange() {
    Rows& r = *rows_;
    const Row_Room room = Room();
    std::vector<int> widths;
    widths.reserve(r.entries.size());
    for (Rows::Entry& e : r.entries) widths.push_back(room.spacing + Button_Width(r, e, GetFont()));
    std::vector<std::size_t> rowOf = Rows_Of(r, widths, room.width);
    // The main window arranges its bar at each layout and once a font step, mostly to the rows
    // it already has: only the entries that change their row are taken off and added again.
    if (rowOf != r.placed) {
        Move_To_Rows(rowOf);
        r.placed = std::move(rowOf);
    }
    r.Place_Rows();
    int rows = 0;
    for (const QPointer<QToolBar>& each : r.rows) {
        const bool used_row = !each->actions().isEmpty();
        each->setVisible(used_row);
        rows += used_row ? 1 : 0;
    }
    return std::max(rows, 1);
}

}  // namespace plat
