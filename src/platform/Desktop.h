// The desktop's services outside the program's own windows: handing a web address to the
// user's browser.
#pragma once

#include <functional>
#include <string>

namespace plat::desktop {

// True for an absolute http or https address with a host, the only kind handed on.
bool IsWebAddress(const std::string& url);

// Hands a web address to the desktop's URL opener (the user's browser). Anything but an http
// or https address is refused, so that a typed or configured text can never start a program
// through another scheme's handler. True when the desktop accepted the address.
bool OpenUrl(const std::string& url);

// Replaces the desktop's opener, for example so that tests record the addresses instead of
// starting a browser; an empty function restores the desktop's opener.
void SetUrlOpener(std::function<bool(const std::string&)> opener);

}  // namespace plat::desktop
