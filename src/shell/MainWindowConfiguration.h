// What the main window keeps in the configuration file, and how the file's notices reach the
// person at the program.
#pragma once

// Binds the main window's settings, the live maps' obstacle-range switches it shows, and the
// configuration file's notices. The main window does so when it is made.
void Bind_Main_Window_Configuration();
