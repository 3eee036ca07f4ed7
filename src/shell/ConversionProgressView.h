// The list conversions show their progress in the progress window, beside the main window. The
// main window installs this when it is made.
#pragma once

void Install_Conversion_Progress_View();
