// The "Radiometer Communication Error" window: shown when a serial command fails; it suspends
// the link for a short countdown, stops the main window's polling, writes the moment of the
// break into "COMM.ERR", and then resumes the link or, on request, goes offline. When the serial
// device itself has vanished, the window stays: each time its countdown runs out it opens the
// port again by its path, and once the port is back it connects the radiometers again and
// closes when they answer.
#pragma once

#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/Timer.h"

class TCommunicationError : public plat::Form {
  public:
    TCommunicationError();

    void FormShow();
    // The time of the last break, in the words of the language in force.
    void Show_Break_Time();
    void Timer1Timer();
    void FormCloseQuery(bool& canClose);
    void Button1Click();
    void Button2Click();

    plat::Label Label1{this, "Communication problem with radiometer detected!"};
    plat::Label BreakTime{this};
    std::string Break_Time;  // "dd-mm-yyyy, hh:mm:ss" of the last break
    plat::Label Label3{this, "Break occurred in communication routine:"};
    plat::Label RoutineName{this};
    plat::Label Label2{this, "Resuming new connection in "};
    plat::Label Seconds{this};
    plat::Button Button1{this, "&Go Offline"};
    plat::Button Button2{this, "&Resume Immediately"};
    plat::Timer Timer1{1000, false};

    bool SavedTimerOnline = false;
    bool SavedDiagTimer = false;
    bool SavedMeasurementTimer = false;
    bool GoOffline = false;
    // The radiometers are being connected again after a lost device; the window waits for the
    // outcome.
    bool Reconnecting = false;

    // Called with the connection results (main thread) while Reconnecting: resumes the link and
    // closes the window when the master answered; otherwise the window goes on trying. False
    // then, and the results are not to be shown.
    bool Reconnection_Done();

  private:
    void Place_Controls();
    void Fit();
    void Resume();
    void Go_Offline();
    // A lost port (gone, or silent after reopening): the window and the status bar say so.
    void Show_Link_Lost(bool silent);
    // Opens the lost ports again; connects the radiometers again once all are back.
    void Retry_Lost_Link();
    void Count_Again();
    // The countdown line's own text (in the language of the moment) is kept while the line tells
    // of a lost port, and comes back with the next break.
    void Keep_Resume_Text();
    void Show_Resume_Text();
    std::string ResumeText;
    bool ResumeTextKept = false;
};

extern plat::Lazy_Form<TCommunicationError> CommunicationError;
