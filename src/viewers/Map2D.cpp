#include "viewers/Map2D.h"

Map2D Map2DWin;
