// The blinking alarm box for file-access errors and instrument alarms.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class TWarning : public plat::Form {
  public:
    TWarning();

    // Shows one plain line, blinking until acknowledged; a blank text shows nothing.
    void show_Warning(const std::string& text);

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
    // Yellow text on red (plain), or red on yellow.
    void Show_Colours(bool plain);
};

extern TWarning* Warning;

// Reads a text file's lines as the log viewer shows them: CR and LF end lines, empty lines go.
std::vector<std::string> Read_Log_Lines(const std::string& context, const std::string& path);
