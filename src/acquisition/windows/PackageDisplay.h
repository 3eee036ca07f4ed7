// What the windows do for the data-package thread's views: the request lamps, moving axes, the
// activity panel, the settings of a new measurement and every value of a sample.
#pragma once

void Register_Package_Views();
