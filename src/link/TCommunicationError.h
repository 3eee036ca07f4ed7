// The "Radiometer Communication Error" window: shown when a serial command fails; it suspends
// the link for a short countdown, stops the main window's polling, writes the moment of the
// break into "COMM.ERR", and then resumes the link or, on request, goes offline.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class TCommunicationError : public plat::Form {
  public:
    TCommunicationError();

    void FormShow();
    void Timer1Timer();
    void FormCloseQuery(bool& canClose);
    void Button1Click();
    void Button2Click();

    plat::Label Label1{this, "Communication problem with radiometer detected!"};
    plat::Label BreakTime{this};
    plat::Label Label3{this, "Break occurred in communication routine:"};
    plat::Label RoutineName{this};
    plat::Label Label2{this, "Resuming new connection in "};
    plat::Label Seconds{this};
    plat::Button Button1{this, "&Go Offline"};
    plat::Button Button2{this, "&Resume Immediately"};
    plat::Timer Timer1{1000, false};

    bool SavedTimerOnline = false;
    bool SavedDiagTimer = false;
    bool GoOffline = false;

  private:
    void Place_Controls();
};

extern TCommunicationError* CommunicationError;
