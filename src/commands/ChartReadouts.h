// The read-outs that follow the pointer over the main window's charts are taken down here once
// the pointer has left, and a double click swaps a chart for the list of its plotted values.
#pragma once

class TForm1;

// Binds the mouse handlers of the group boxes around the channel charts, of the floating read-out
// labels and the double clicks of the chart and value-list pairs.
void Wire_Chart_Readouts(TForm1& form);

// The value-list pairs: 0 .. 2 the spectrum windows, 3 the boundary-layer scan chart, 4 .. 9 the
// profile monitors (boundary-layer, tropospheric and composite temperature, absolute and relative
// humidity, liquid water).
void Show_Value_List(TForm1& form, int pair);
void Show_Chart(TForm1& form, int pair);
