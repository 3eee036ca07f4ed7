// The span lists of the brightness-temperature and attenuation time series on the main window
// ("\t 2000 s" and the like): refilled when an instrument connects and when a replay starts, the
// two longest spans left out while spectra are kept (their history holds less), and the scroll
// buttons off until a history can be scrolled.
#pragma once

#include <string>
#include <vector>

class TForm1;

void Show_Time_Series_Spans(TForm1& f, bool spectrum);

// The lists and buttons as they are, to give back after a replay.
class Kept_Time_Series_Spans {
  public:
    void Keep(TForm1& f);
    void Give_Back(TForm1& f) const;

  private:
    std::vector<std::string> brightness_, attenuation_;
    int brightness_index_ = -1, attenuation_index_ = -1;
    std::vector<bool> buttons_;
};
