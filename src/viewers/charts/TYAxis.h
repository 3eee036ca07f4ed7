// The y-axis dialog of the live product charts: the chart's fixed lower and upper limit and its
// automatic-range switch. The opener fills the edits, gives the addresses of its three fields,
// the permitted range, the least span between the limits and its selector (1 the LWP chart, 2 the
// IWV chart), and shows it without waiting; OK writes the accepted values and asks the chart for a
// redraw.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TYAxis : public plat::Form {
  public:
    TYAxis();

    plat::Label MinimumLb, MaximumLb;
    // This window's names of its labels, as the translations know them.
    plat::Label& Label3 = MinimumLb;
    plat::Label& Label4 = MaximumLb;
    plat::Edit Minimum, Maximum;
    plat::CheckBox AutoScaling;
    plat::Button Button1, Button2;

    float* MinTarget = nullptr;
    float* MaxTarget = nullptr;
    std::int32_t* AutoTarget = nullptr;
    float LowestValue = 0, HighestValue = 0, LeastSpan = 0;
    std::int32_t Selector = 0;
    // A file viewer's rescale action (its selector is its requester code): run by OK after the
    // values are written. The live charts (selectors 1 and 2) are asked through their flags.
    std::function<void()> Rescale;

    // Fills the dialog for a chart and shows it without waiting.
    void Open(const std::string& caption, const char* format, float* min, float* max, std::int32_t* automatic,
              float lowest, float highest, float leastSpan, std::int32_t selector, int left, int top);
    // The same with the edit texts given, for openers whose values are shown in another unit
    // than they are kept in. Selectors 8 (tropospheric temperature, unit of TPCWin) and 9
    // (boundary-layer temperature, unit of TPBWin) read typed values in that unit and keep K.
    void Open_Texts(const std::string& caption, const std::string& minText, const std::string& maxText,
                    float* min, float* max, std::int32_t* automatic, float lowest, float highest,
                    float leastSpan, std::int32_t selector, int left, int top);
    // Leaving an edit: a value outside the permitted range, or closer to the other limit than
    // the least span, is replaced by the previous one.
    void MinimumExit();
    void MaximumExit();
    void Button1Click();

  private:
    bool Typed(const std::string& text, float& value) const;
    std::string Shown(float value) const;
    float min_ = 0, max_ = 0;  // the accepted limits
};

extern plat::Lazy_Form<TYAxis> YAxis;
