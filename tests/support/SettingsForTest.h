// A core test's stand-in for the object that keeps a setting: while it lives, the setting reads
// the value it holds, as it reads a live object's field once that object is made; afterwards the
// setting reads its default again. For programs that link the core alone (no live object points
// the setting anywhere else).
#pragma once

#include <array>
#include <string>
#include <utility>

#include "base/DefaultTexts.h"
#include "base/ProductSettings.h"

namespace testsupport {

template <class T>
class Setting_For_Test {
  public:
    template <class V>
    Setting_For_Test(Bound_Setting<T>& setting, V&& value)
        : setting_(setting), value_(std::forward<V>(value)) {
        setting_.Point(&value_);
    }
    ~Setting_For_Test() { setting_.Point(nullptr); }
    Setting_For_Test(const Setting_For_Test&) = delete;
    Setting_For_Test& operator=(const Setting_For_Test&) = delete;

    // The kept value, to change while the test runs.
    T& Value() { return value_; }

  private:
    Bound_Setting<T>& setting_;
    T value_;
};

template <class T, class V>
Setting_For_Test(Bound_Setting<T>&, V&&) -> Setting_For_Test<T>;

// Model names by model code, one of its own for each code, as the radiometer object's model table
// gives them to the exports: code 0 is no instrument, and the master of the kept reference files is
// of code 3.
inline std::array<std::string, 20> Model_Names() {
    std::array<std::string, 20> names;
    for (std::size_t code = 0; code < names.size(); ++code)
        names[code] = "Test model " + std::to_string(code);
    names[0] = DefaultTexts::Texts[245];
    names[3] = "QWV-KOLVAR";
    return names;
}

}  // namespace testsupport
