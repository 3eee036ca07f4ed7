// The "Profile" window: one vertical cut of the main window's 24-hour panels (absolute or
// relative humidity, temperature, liquid water), handed over in Profiles24Win's cut fields,
// drawn as value against altitude with a pointer read-out that follows the pointer.
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TProfiles : public plat::Form {
  public:
    TProfiles();

    plat::PaintBox ProfilePB;
    plat::Image ProfileHidden;
    plat::Label Label5, Label1;  // "Date:" and "Time:", under the names the translation tables use
    plat::Panel ProfDate, ProfTi;
    plat::Panel XCursor, YCursor;
    plat::Button Button1;

    // Draws the cut of Profiles24Win.
    void Plot24hProfilesExecute();
    void ProfilePBMouseMove(int x, int y);
    void XCursorMouseMove(int x, int y);
    void FormMouseMove();
    void FormShow();

    float ValueMin = 0, ValueMax = 10;
    std::int32_t LastCursorX = -100, LastCursorY = -100;

  private:
    void Place_Readout(int x, int y);
    std::int32_t AltMin = 0, AltMax = 100;  // the height range drawn
};

extern plat::Lazy_Form<TProfiles> Profiles;
