// Platform-internal: the signals by which the system asks the program to end (TERM, INT, HUP).
// Included only by platform sources; the program reaches them through Application.
#pragma once

#include <functional>

namespace plat {

// Runs start (which creates a thread) with the end signals blocked in the calling thread: the
// new thread inherits the block, also when it starts before the program catches the signals
// (the global objects start theirs before the program's entry), and leaves them to the thread
// that waits for them.
void StartWithoutEndSignals(const std::function<void()>& start);

// Runs fn with the end signals unblocked in the calling thread. A program started meanwhile
// inherits that, so that it can itself be ended; a signal that comes meanwhile is passed on to
// the thread that waits for them.
void WithEndSignalsUnblocked(const std::function<void()>& fn);

// The program has begun to end in order (the end request reached the main thread, or the message
// loop has ended): an end signal that comes from now on, a while after the first, ends the
// process at once.
void OrderlyEndBegun();

}  // namespace plat
