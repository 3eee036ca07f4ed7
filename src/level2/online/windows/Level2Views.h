// What the windows do for the level-2 cycle's views of the instrument: the main window's list of
// the retrievals in use and its buttons that choose where the columns' retrievals take their
// brightness temperatures from.
#pragma once

void Register_Level2_Views();
