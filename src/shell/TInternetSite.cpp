/*
 * Hands web addresses to the system's browser and keeps a back and forward history of its own,
 * since the pages themselves open outside this window. The GO button, the Enter key and the page
 * buttons end in Navigate, which completes and checks the address, records it and calls Open. The
 * outcome comes back through callbacks that fill the address field, the progress bar and the panel
 * text.
 */
#include "shell/TInternetSite.h"

#include <algorithm>

#include "platform/Desktop.h"
#include "shell/FormLayout.h"
#include "shell/TForm1.h"

plat::Lazy_Form<TInternetSite> InternetSite{"InternetSite"};

// ---- SystemBrowser

std::string SystemBrowser::Normalise(const std::string& address) {
    const auto first = address.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = address.find_last_not_of(" \t\r\n");
    std::string url = address.substr(first, last - first + 1);
    if (url.find("://") == std::string::npos) url = "http://" + url;
    return url;
}

bool SystemBrowser::Navigate(const std::string& address) {
    const std::string url = Normalise(address);
    if (!plat::desktop::IsWebAddress(url)) {
        // A refused address is reported as it was typed, and neither the history nor the address
        // field changes.
        if (OnNavigated) OnNavigated(address, false);
        return false;
    }
    if (OnBeforeNavigate) OnBeforeNavigate(url);
    // Entries ahead of the current one are dropped before the new one is added: with A, B, C and
    // index_ at 0, going to D leaves A, D and index_ at 1. The entry stays even when Open fails.
    history_.resize(static_cast<std::size_t>(index_ + 1));
    history_.push_back(url);
    index_ = static_cast<int>(history_.size()) - 1;
    return Open(url);
}

bool SystemBrowser::GoBack() {
    if (index_ <= 0) return false;
    // The position moves before the page is opened and is not taken back on failure; the list is
    // not cut, so GoForward can return.
    --index_;
    if (OnBeforeNavigate) OnBeforeNavigate(history_[index_]);
    return Open(history_[index_]);
}

bool SystemBrowser::GoForward() {
    if (index_ + 1 >= static_cast<int>(history_.size())) return false;
    ++index_;
    if (OnBeforeNavigate) OnBeforeNavigate(history_[index_]);
    return Open(history_[index_]);
}

bool SystemBrowser::Open(const std::string& url) {
    if (OnProgressChange) OnProgressChange(0, 100);
    const bool opened = plat::desktop::OpenUrl(url);
    // A failure is passed on as -1, which the window's progress handler shows as an empty bar.
    if (OnProgressChange) OnProgressChange(opened ? 100 : -1, 100);
    if (OnNavigated) OnNavigated(url, opened);
    return opened;
}

// ---- TInternetSite

TInternetSite::TInternetSite()
    : Label1(this, "URL:"),
      EditURL(this),
      Button2(this, "GO"),
      Button1(this, "Close"),
      BackBut(this, "<<=="),
      ForwBut(this, "==>>"),
      HomeBut(this, "Home"),
      RadioBut(this, "Radio Soundings"),
      QWVBut(this, "QWV"),
      Panel1(this),
      ProgressBar1(this) {
    SetCaption("Internet Site");
    SetClientSize(870, 548);
    Panel1.SetColor(plat::colors::White);
    ProgressBar1.SetRange(0, 100);
    CppWebBrowser1.HomePage = MakerPage;
    CppWebBrowser1.OnBeforeNavigate = [this](const std::string& url) { CppWebBrowser1BeforeNavigate2(url); };
    CppWebBrowser1.OnProgressChange = [this](int p, int max) { CppWebBrowser1ProgressChange(p, max); };
    CppWebBrowser1.OnNavigated = [this](const std::string& url, bool opened) { Show_Result(url, opened); };
    Button2.OnClick = [this] { Button2Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    BackBut.OnClick = [this] { BackButClick(); };
    ForwBut.OnClick = [this] { ForwButClick(); };
    HomeBut.OnClick = [this] { HomeButClick(); };
    RadioBut.OnClick = [this] { RadioButClick(); };
    QWVBut.OnClick = [this] { QWVButClick(); };
    EditURL.OnKeyPress = [this](char& key) { EditURLKeyPress(key); };
    OnShow = [this] { FormShow(); };
    OnResize = [this] { Place_Controls(); };
    Place_Controls();
}

// The tool row along the top; the page panel stretches with the window.
void TInternetSite::Place_Controls() {
    const int w = ClientWidth(), h = ClientHeight();
    Place_Label(Label1, 8, 12);
    // At the opening width of 870 the field is 300 wide and the buttons run from 346 to 850. The
    // field stops shrinking at 100, so in a narrower window the row no longer follows the edge.
    EditURL.SetBounds(40, 8, std::max(100, w - 570), 22);
    int x = EditURL.Left() + EditURL.Width() + 6;
    for (plat::Button* b : {&Button2, &BackBut, &ForwBut, &HomeBut, &RadioBut, &QWVBut, &Button1}) {
        const int bw = b == &RadioBut || b == &QWVBut ? 100 : 56;
        b->SetBounds(x, 6, bw, 26);
        x += bw + 4;
    }
    Panel1.SetBounds(8, 38, std::max(0, w - 16), std::max(0, h - 70));
    ProgressBar1.SetBounds(8, h - 26, std::max(0, w - 16), 18);
}

void TInternetSite::FormShow() {
    SetConstraints(0, 0, 0, 0);
    SetClientSize(870, 548);
    SetConstraints(Width(), Height(), 0, 0);
    Place_Controls();
}

void TInternetSite::Button2Click() {
    CppWebBrowser1.Navigate(EditURL.Text());
}

void TInternetSite::EditURLKeyPress(char& key) {
    if (key != '\r') return;
    // Zeroing the key consumes the Enter, so the edit does not process it as well.
    key = 0;
    Button2Click();
}

void TInternetSite::CppWebBrowser1BeforeNavigate2(const std::string& url) {
    EditURL.SetText(url);
}

void TInternetSite::CppWebBrowser1ProgressChange(int progress, int progressMax) {
    // A maximum of zero or less is caught here, before the division. The product is formed in 64
    // bits so that large counts do not overflow; 3 of 8 gives 37.
    if (progress != -1 && progressMax > 0) {
        ProgressBar1.SetRange(0, 100);
        ProgressBar1.SetPosition(static_cast<int>(static_cast<long long>(progress) * 100 / progressMax));
    } else {
        ProgressBar1.SetPosition(0);
    }
}

std::string TInternetSite::Maker_Page() const {
    // Read at each click, so vendor data that arrives after this window was made is still used;
    // without a main window or a vendor entry the built-in page applies. Maker_Caption tests the
    // same condition, which keeps title and page in agreement.
    return Form1 && Form1->VendorIDFound ? Form1->VendorURL : MakerPage;
}

std::string TInternetSite::Maker_Caption() const {
    return Form1 && Form1->VendorIDFound ? Form1->VendorName + " Website" : MakerCaption;
}

std::string TInternetSite::Radiosonde_Page() const {
    return Form1 && Form1->VendorIDFound ? Form1->RadiosondeURL : RadiosondeArchivePage;
}

void TInternetSite::RadioButClick() {
    SetCaption("Radiosonde Archive");
    CppWebBrowser1.Navigate(Radiosonde_Page());
}

void TInternetSite::QWVButClick() {
    SetCaption(Maker_Caption());
    CppWebBrowser1.Navigate(Maker_Page());
}

// The panel says where the page went, in place of the page itself.
void TInternetSite::Show_Result(const std::string& url, bool opened) {
    Panel1.SetCaption(opened ? "The page " + url + " is shown in the web browser."
                             : "The address \"" + url + "\" cannot be opened.");
}
