// Keyboard messages that arrive while the program starts. From Hold until TakeFirst, key
// presses and releases meant for the program's windows are kept back instead of delivered;
// TakeFirst removes the first of them and lets the rest go on to their windows.
#pragma once

namespace plat::KeyQueue {

struct KeyMessage {
    bool Present = false;  // false: no keyboard message was pending
    bool Down = false;     // a key press (false: a release)
    int VirtualKey = 0;    // virtual key code (keys:: in Control.h), 0 for keys without one
};

// Starts keeping keyboard messages back (nothing happens when already holding).
void Hold();
bool Holding();
// Returns the first kept message without delivering it, delivers the others to their windows
// and stops holding.
KeyMessage TakeFirst();
// Posts a key message to the program's focused window (or main window) as the keyboard would.
void PostKey(int virtualKey, bool down);

}  // namespace plat::KeyQueue
