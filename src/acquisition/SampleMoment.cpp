#include "acquisition/SampleMoment.h"

#include "shell/TForm1.h"
#include "shell/TextFormat.h"

namespace acquisition {

Moment Split(std::int32_t seconds) {
    Moment m{};
    TForm1::Sec2001_to_DateTime(seconds, m.year, m.month, m.day, m.hour, m.minute, m.second);
    return m;
}

std::string Time_And_Date(std::int32_t seconds) {
    const Moment m = Split(seconds);
    return Sprintf("%02d:%02d:%02d / %02d.%02d.%04d", m.hour, m.minute, m.second, m.day, m.month, m.year);
}

}  // namespace acquisition
