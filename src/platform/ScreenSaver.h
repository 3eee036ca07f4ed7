// The desktop's screen saver held back while the program asks for it. A freedesktop screen
// saver asks no program before it starts; it honours the idle inhibitions that programs hold on
// the session bus (org.freedesktop.ScreenSaver). The application object holds one while its
// message hook holds back the screen-save command.
#pragma once

namespace plat::screensaver {

// Holds (on) or releases the inhibition. Without a session bus (a headless run) only the
// wish is kept; main thread.
void Hold(bool on);
// The wish last given to Hold.
bool Held();

}  // namespace plat::screensaver
