// What a test program does after its last test, before the worker threads are ended and the
// windows destroyed: a program whose tests made the program's windows ends as the program does.
#pragma once

namespace testsupport {

using End_Step = void (*)();
// The step set by the first test that made the program's windows (none before).
inline End_Step& Test_End() {
    static End_Step step = nullptr;
    return step;
}

}  // namespace testsupport
