// The blinking alarm box for file-access errors and instrument alarms.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/Timer.h"

class TWarning : public plat::Form {
  public:
    TWarning();

    // Shows one plain line, blinking until acknowledged; a blank text shows nothing.
    void show_Warning(const std::string& text);
    // Changes the text of the box as it stands, which grows to hold it.
    void Set_Text(const std::string& text);

    plat::Label WarnMess;
    plat::Button Button1;
    plat::Button OpenLogFileBut;
    plat::Timer BlinkTimer;
    std::string WarnText;
    std::int32_t BlinkOn = 0;

    void BlinkTimerTimer();
    void Button1Click();
    void OpenLogFileButClick();

  private:
    void FormShow();
    // Sizes the box to its text: wider for a long line (a full disk names its directory), and
    // wrapped into more lines where the screen is too narrow for one.
    void Fit_Text();
    int FitWidth = 415, FitHeight = 104;
    // Yellow text on red (plain), or red on yellow.
    void Show_Colours(bool plain);
};

extern plat::Lazy_Form<TWarning> Warning;

// Reads a text file's lines as the log viewer shows them: CR and LF end lines, empty lines go.
std::vector<std::string> Read_Log_Lines(const std::string& context, const std::string& path);
