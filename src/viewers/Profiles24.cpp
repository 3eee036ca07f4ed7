#include "viewers/Profiles24.h"

#include "live/ChartFrame.h"
#include "shell/TForm1.h"

Profiles24 Profiles24Win;

void Profiles24::Draw_24h_Charts() {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->AHHidden, &Form1->RHHidden, &Form1->TPHidden, &Form1->LPRHidden,
                           &Form1->HiddenHLegend, &Form1->HiddenTLegend, &Form1->HiddenLLegend})
        Clear_Chart(*i);
}
