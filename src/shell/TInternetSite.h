// The "Internet Site" window: an address field with back, forward and home, and buttons for the
// radiosonde archive and the maker's (or the edition firm's) web site. Pages open in the
// desktop's web browser; the window keeps the history of the addresses it opened.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

// Stands in for an embedded browser: navigation with history, a home page, and the
// notifications before navigation and of progress.
class SystemBrowser {
  public:
    // Opens an address (a bare host name gets "http://"); false when it is no web address or
    // the desktop refused it.
    bool Navigate(const std::string& address);
    bool GoBack();
    bool GoForward();
    bool GoHome() { return Navigate(HomePage); }

    std::string HomePage;
    std::function<void(const std::string& url)> OnBeforeNavigate;
    std::function<void(int progress, int progressMax)> OnProgressChange;
    std::function<void(const std::string& url, bool opened)> OnNavigated;

    const std::vector<std::string>& History() const { return history_; }
    int HistoryIndex() const { return index_; }

    // The address as it is handed on: blanks trimmed, "http://" before a bare host name.
    static std::string Normalise(const std::string& address);

  private:
    bool Open(const std::string& url);
    std::vector<std::string> history_;
    int index_ = -1;
};

class TInternetSite : public plat::Form {
  public:
    TInternetSite();

    // Built-in pages used without an edition.
    static constexpr const char* RadiosondeArchivePage = "https://weather.uwyo.edu/upperair/sounding.html";
    static constexpr const char* MakerPage = "https://qwv-radiometers.example/";
    static constexpr const char* MakerCaption = "QWV Radiometers Website";

    void FormShow();
    void Button2Click();
    void EditURLKeyPress(char& key);
    void BackButClick() { CppWebBrowser1.GoBack(); }
    void ForwButClick() { CppWebBrowser1.GoForward(); }
    void HomeButClick() { CppWebBrowser1.GoHome(); }
    void RadioButClick();
    void QWVButClick();
    void Button1Click() { Close(); }
    void CppWebBrowser1BeforeNavigate2(const std::string& url);
    void CppWebBrowser1ProgressChange(int progress, int progressMax);

    // The maker's page and the window caption for it (the edition firm's in an edition).
    std::string Maker_Page() const;
    std::string Maker_Caption() const;
    std::string Radiosonde_Page() const;

    plat::Label Label1;
    plat::Edit EditURL;
    plat::Button Button2;
    plat::Button Button1;
    plat::Button BackBut;
    plat::Button ForwBut;
    plat::Button HomeBut;
    plat::Button RadioBut;
    plat::Button QWVBut;
    plat::Panel Panel1;
    plat::ProgressBar ProgressBar1;
    SystemBrowser CppWebBrowser1;

  private:
    void Place_Controls();
    void Show_Result(const std::string& url, bool opened);
};

extern plat::Lazy_Form<TInternetSite> InternetSite;
