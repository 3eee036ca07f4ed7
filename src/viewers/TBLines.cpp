#include "viewers/TBLines.h"

TBLines TBLinesWin;
