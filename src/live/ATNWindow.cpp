#include "live/ATNWindow.h"

ATNWindow ATNWin;
