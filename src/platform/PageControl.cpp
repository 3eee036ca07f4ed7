/*
 * Keeps a row of tabs and a stack of page widgets in step, with active_ naming the page shown. Tab
 * i and pages_[i] stand for the same page, so both are added to and removed from together. A
 * user's click comes in through the bar's currentChanged signal; changes made by code block that
 * signal and do the page switching themselves. Sheets enter the list in their constructor and
 * leave it in their destructor.
 */
#include "platform/PageControl.h"

#include <QProxyStyle>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>

#include "platform/QtBridge.h"

namespace plat {

namespace {

std::unique_ptr<Control::Impl> PageHost(Control* parent) {
    auto impl = std::make_unique<Control::Impl>();
    impl->widget = new HostWidget(WidgetOf(parent));
    return impl;
}

// The platform style with a narrow margin beside the tab captions, for button-style tabs.
class ButtonTabStyle : public QProxyStyle {
  public:
    // Narrows just the horizontal space of a tab; every other measure comes from the platform
    // style.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Looks at direct children only, so the bar of a page control nested in a page is not taken for
// this one's.
QTabBar* TabsOf(const PageControl* c) {
    return WidgetOf(c)->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

// ---- PageControl

PageControl::PageControl(Control* parent) : Control(parent, PageHost(parent)) {
    auto* tabs = new QTabBar(WidgetOf(this));
    tabs->setDrawBase(true);
    tabs->setElideMode(Qt::ElideNone);
    tabs->setExpanding(false);
    tabs->setGeometry(0, 0, 0, TabHeight);
    tabs->show();
    // The page is switched first, so OnChange already finds the new one in ActivePage();
    // OnPageShown has run by then too.
    QObject::connect(tabs, &QTabBar::currentChanged, [this](int index) {
        SelectTab(index);
        if (OnChange) OnChange();
    });
}

void PageControl::SetBounds(int left, int top, int width, int height) {
    Control::SetBounds(left, top, width, height);
    PlacePages();
}

void PageControl::SetButtonStyle(bool on) {
    QTabBar* tabs = TabsOf(this);
    if (!tabs) return;
    auto* current = tabs->findChild<ButtonTabStyle*>(QString(), Qt::FindDirectChildrenOnly);
    // The style object found under the bar is the record of the present state, so no separate flag
    // is kept.
    if (on == (current != nullptr)) return;
    if (on) {
        auto* style = new ButtonTabStyle;
        // QWidget::setStyle does not take ownership; the parent does, and lets the search above
        // find the style again.
        style->setParent(tabs);
        tabs->setStyle(style);
    } else {
        // The bar must leave the style before it is deleted.
        tabs->setStyle(nullptr);
        delete current;
    }
}

Rect PageControl::TabRect(int index) const {
    const QTabBar* tabs = TabsOf(this);
    if (!tabs || index < 0 || index >= tabs->count()) return {};
    const QRect r = tabs->tabRect(index);
    const QPoint at = tabs->mapTo(WidgetOf(this), r.topLeft());
    // The last two values lie one past the tab's last pixel: a tab at 60, 0 of 50 by 24 gives 60,
    // 0, 110, 24.
    return {at.x(), at.y(), at.x() + r.width(), at.y() + r.height()};
}

TabSheet* PageControl::Page(int index) const {
    return index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

void PageControl::PlacePages() {
    const int w = Width(), h = Height();
    if (QTabBar* tabs = TabsOf(this)) tabs->setGeometry(0, 0, w, TabHeight);
    // At 300 by 200 each page gets 296 by 172 at 2, 26; hidden pages are sized too.
    for (TabSheet* p : pages_)
        WidgetOf(p)->setGeometry(Border, TabHeight + Border, std::max(0, w - 2 * Border),
                                 std::max(0, h - TabHeight - 2 * Border));
}

void PageControl::AddPage(TabSheet* page) {
    pages_.push_back(page);
    QTabBar* tabs = TabsOf(this);
    {
        // A bar makes its first tab current by itself and signals it, which would run OnChange
        // while the page is still being constructed.
        const QSignalBlocker block(tabs);
        tabs->addTab(QString());
    }
    PlacePages();
    if (!active_) {
        active_ = page;
        const QSignalBlocker block(tabs);
        tabs->setCurrentIndex(PageCount() - 1);
    } else {
        WidgetOf(page)->hide();
    }
}

void PageControl::RemovePage(TabSheet* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    const int index = static_cast<int>(it - pages_.begin());
    // The index is taken before the erase, while it still matches the page's tab.
    pages_.erase(it);
    if (QTabBar* tabs = TabsOf(this)) {
        const QSignalBlocker block(tabs);
        tabs->removeTab(index);
    }
    if (active_ == page) active_ = nullptr;
}

void PageControl::SetActivePage(TabSheet* page) {
    if (!page || page->Owner() != this || !page->TabVisible()) return;
    QTabBar* tabs = TabsOf(this);
    // Blocked so that OnChange stays silent for a choice made by code; SelectTab is then called
    // directly and still reports through OnPageShown.
    const QSignalBlocker block(tabs);
    tabs->setCurrentIndex(page->PageIndex());
    SelectTab(page->PageIndex());
}

void PageControl::SelectTab(int index) {
    TabSheet* page = Page(index);
    if (!page) return;
    // Visibility is set again even for the page already active, but OnPageShown runs only on a
    // real change.
    const bool changed = active_ != page;
    active_ = page;
    for (TabSheet* p : pages_) WidgetOf(p)->setVisible(p == page);
    if (changed && OnPageShown) OnPageShown(page);
}

void PageControl::TabVisibilityChanged(TabSheet* page) {
    QTabBar* tabs = TabsOf(this);
    {
        // Hiding the current tab makes the bar move to another one on its own; the choice is made
        // below instead.
        const QSignalBlocker block(tabs);
        tabs->setTabVisible(page->PageIndex(), page->TabVisible());
    }
    if (active_ != page || page->TabVisible()) return;
    for (TabSheet* p : pages_)
        if (p->TabVisible()) {
            SetActivePage(p);
            return;
        }
    active_ = nullptr;
    WidgetOf(page)->hide();
}

// ---- TabSheet

TabSheet::TabSheet(PageControl* owner, const std::string& caption)
    : Control(owner, PageHost(owner)), owner_(owner) {
    // The page must be in the list before SetCaption, which finds its tab by PageIndex().
    owner_->AddPage(this);
    SetCaption(caption);
}

TabSheet::~TabSheet() {
    if (owner_) owner_->RemovePage(this);
}

void TabSheet::SetCaption(const std::string& caption) {
    // The tab shows the caption it was given last: the same again would only lay the bar out anew.
    if (caption == impl_->caption) return;
    impl_->caption = caption;
    if (QTabBar* tabs = TabsOf(owner_)) tabs->setTabText(PageIndex(), ToQ(StripAccelerator(caption)));
}

std::string TabSheet::Caption() const {
    return impl_->caption;
}

void TabSheet::SetTabVisible(bool on) {
    if (tabVisible_ == on) return;
    // Set before the call, because TabVisibilityChanged reads it to update the tab and to pass
    // over this page.
    tabVisible_ = on;
    owner_->TabVisibilityChanged(this);
}

int TabSheet::PageIndex() const {
    const auto& pages = owner_->pages_;
    const auto it = std::find(pages.begin(), pages.end(), this);
    return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

}  // namespace plat
