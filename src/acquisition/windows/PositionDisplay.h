// What the windows do for the position watcher's views and the diagnostics window's azimuth
// buttons.
#pragma once

void Register_Position_Views();
