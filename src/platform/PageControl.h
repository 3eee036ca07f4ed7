// A page control: a row of tabs over a stack of pages (tab sheets), one page shown at a time.
// Pages are placed synchronously whenever the control gets new bounds, so that code which lays
// out a page right after sizing the control reads the page's final size.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Control.h"

namespace plat {

class TabSheet;

class PageControl : public Control {
  public:
    explicit PageControl(Control* parent);

    void SetBounds(int left, int top, int width, int height) override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet* Page(int index) const;
    // Shows a page (its tab must be visible; otherwise nothing changes).
    void SetActivePage(TabSheet* page);
    TabSheet* ActivePage() const { return active_; }
    // Button style: a narrow margin beside each tab's caption, so that a row of long captions
    // fits the control's width.
    void SetButtonStyle(bool on);
    // Where a tab stands in the control (an empty rectangle for no such tab).
    Rect TabRect(int index) const;
    // Height of the tab row; the pages fill the rest less a two-pixel border.
    static constexpr int TabHeight = 24;
    static constexpr int Border = 2;

    // Runs after the user chose another page.
    std::function<void()> OnChange;
    // Runs whenever another page comes to be shown, chosen by the user or by code.
    std::function<void(TabSheet*)> OnPageShown;

  private:
    friend class TabSheet;
    void AddPage(TabSheet* page);
    void RemovePage(TabSheet* page);
    void PlacePages();
    void TabVisibilityChanged(TabSheet* page);
    void SelectTab(int index);

    std::vector<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
};

class TabSheet : public Control {
  public:
    TabSheet(PageControl* owner, const std::string& caption);
    ~TabSheet() override;

    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    // A page whose tab is hidden cannot be shown; hiding the shown page shows the first page
    // whose tab is visible.
    void SetTabVisible(bool on);
    bool TabVisible() const { return tabVisible_; }
    PageControl* Owner() const { return owner_; }
    int PageIndex() const;

  private:
    PageControl* owner_;
    bool tabVisible_ = true;
};

}  // namespace plat
