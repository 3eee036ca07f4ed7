/*
 * Drives the web page window through its edit field and buttons and checks which addresses reach
 * the desktop, in which order. Each test gets a new TInternetSite, placed in the global
 * InternetSite so that Form1 works on the same window as the test. The recorder takes the
 * addresses in place of a browser, and the tests compare its list with the window's texts, caption
 * and progress bar. Form1 outlives the single test, so its vendor fields must be put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "shell/TForm1.h"
#include "shell/TInternetSite.h"
#include "support/ProgramWindows.h"

namespace {

// The window as the program creates it, with the desktop's browser replaced by a recorder.
class WebPage : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        // The recorder captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed. Its return value tells the desktop layer whether the page could be opened.
        plat::desktop::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return accept;
        });
        site = std::make_unique<TInternetSite>();
        saved = InternetSite;
        InternetSite = site.get();
    }
    void TearDown() override {
        // Without this the global would keep pointing to a window that is destroyed with the
        // fixture.
        InternetSite = saved;
        plat::desktop::SetUrlOpener(nullptr);
        Form1->VendorIDFound = 0;
        Form1->VendorURL.clear();
        Form1->RadiosondeURL.clear();
        Form1->VendorName.clear();
    }
    // Setting the text alone opens nothing; the carriage return handed to OnKeyPress does.
    void Type_And_Enter(const std::string& address) {
        site->EditURL.SetText(address);
        char key = '\r';
        site->EditURL.OnKeyPress(key);
    }

    std::vector<std::string> opened;
    bool accept = true;
    std::unique_ptr<TInternetSite> site;
    TInternetSite* saved = nullptr;
};

TEST_F(WebPage, EnterOpensTheTypedAddressAndTheFieldShowsWhatIsOpened) {
    Type_And_Enter("  www.example.org/page  ");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "http://www.example.org/page");
    EXPECT_EQ(site->EditURL.Text(), "http://www.example.org/page");
    EXPECT_EQ(site->ProgressBar1.Position(), 100);
    site->EditURL.SetText("https://example.org/b");
    site->Button2.Click();
    EXPECT_EQ(opened.back(), "https://example.org/b");
    char other = 'x';
    site->EditURL.OnKeyPress(other);  // other keys only edit
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(WebPage, AddressesOfOtherSchemesAreNeverHandedToTheDesktop) {
    // Besides foreign schemes the list holds an address without a host, empty and blank input, and
    // a blank inside the host name. The recorder's list is not cleared in between, so one address
    // let through fails the later rounds too.
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.org/x",
                            "smb://server/share", "http://", "", "   ", "http://exa mple.org"}) {
        Type_And_Enter(bad);
        EXPECT_TRUE(opened.empty()) << bad;
    }
    // This call goes past the window: OpenUrl itself must refuse the scheme before it reaches the
    // recorder.
    EXPECT_FALSE(plat::desktop::OpenUrl("mailto:someone@example.org"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(WebPage, BackAndForwardRetraceTheHistory) {
    for (const char* a : {"https://a.example/", "https://b.example/", "https://c.example/"})
        Type_And_Enter(a);
    site->BackBut.Click();
    site->BackBut.Click();
    EXPECT_EQ(site->EditURL.Text(), "https://a.example/");
    site->BackBut.Click();  // nothing before the first page
    site->ForwBut.Click();
    EXPECT_EQ(site->EditURL.Text(), "https://b.example/");
    // A new page drops the pages ahead of it.
    Type_And_Enter("https://d.example/");
    // The history is now a, b, d with d as the last page, so this click has nowhere to go.
    site->ForwBut.Click();
    EXPECT_EQ(site->EditURL.Text(), "https://d.example/");
    // Stepping through the history opens the page again, hence seven entries: three typed, b and a
    // going back, b going forward, then d. The clicks at either end of the history add none.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://a.example/", "https://b.example/", "https://c.example/",
                                        "https://b.example/", "https://a.example/", "https://b.example/",
                                        "https://d.example/"}));
}

TEST_F(WebPage, ProgressIsShownInPercentOfItsMaximum) {
    // The percentage is cut, not rounded: 199 of 200 is 99.5 and shows 99. A negative progress and
    // a maximum of zero or less give 0.
    const struct {
        int progress, max, shown;
    } cases[] = {{50, 200, 25}, {-1, 200, 0}, {30, 0, 0}, {199, 200, 99}, {7, -5, 0}};
    for (const auto& c : cases) {
        // Starting from 60 shows that an expected 0 was really set and is not left over.
        site->ProgressBar1.SetPosition(60);
        site->CppWebBrowser1ProgressChange(c.progress, c.max);
        EXPECT_EQ(site->ProgressBar1.Position(), c.shown) << c.progress << "/" << c.max;
    }
    accept = false;  // a page the desktop cannot open leaves the bar at 0
    Type_And_Enter("https://refused.example/");
    EXPECT_EQ(site->ProgressBar1.Position(), 0);
}

TEST_F(WebPage, TheMainWindowOpensTheStartPageOnlyTheFirstTime) {
    Form1->InterSiteExecute();
    EXPECT_TRUE(site->Visible());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], TInternetSite::MakerPage);
    EXPECT_EQ(site->Caption(), TInternetSite::MakerCaption);
    EXPECT_EQ(site->ClientWidth(), 870);
    EXPECT_EQ(site->ClientHeight(), 548);
    site->Close();
    // The second call shows the closed window again but opens no page, so the count stays at 1.
    Form1->InterSiteExecute();
    EXPECT_TRUE(site->Visible());
    EXPECT_EQ(opened.size(), 1u);
    site->Close();
}

TEST_F(WebPage, AnEditionsButtonsOpenTheFirmsPages) {
    Form1->VendorIDFound = 2;
    Form1->VendorURL = "https://firm.example/";
    Form1->RadiosondeURL = "firm.example/soundings";
    Form1->VendorName = "Firm";
    Form1->InterSiteExecute();
    EXPECT_EQ(site->Caption(), "Firm Website");
    site->RadioBut.Click();
    EXPECT_EQ(site->Caption(), "Radiosonde Archive");
    site->QWVBut.Click();
    EXPECT_EQ(site->Caption(), "Firm Website");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://firm.example/", "http://firm.example/soundings",
                                                "https://firm.example/"}));
    site->Close();
}

TEST_F(WebPage, WithoutAnEditionTheButtonsOpenTheBuiltInPages) {
    // This relies on the vendor fields being unset, which TearDown restores after tests that fill
    // them.
    site->RadioBut.Click();
    site->QWVBut.Click();
    site->HomeBut.Click();
    EXPECT_EQ(opened, (std::vector<std::string>{TInternetSite::RadiosondeArchivePage,
                                                TInternetSite::MakerPage, TInternetSite::MakerPage}));
}

}  // namespace
