// Program entry: the application, the splash window, every window of the program in its
// creation order, and the message loop.
#pragma once

#include <functional>

// Runs the whole program; returns 0, or Unstored_Data_Exit_Code when samples or log entries
// never reached the disk (they are then listed on standard error).
int Program_Entry(int argc, char** argv);

// Creates the about box, the main window and the other windows in order (showing the splash
// when asked); windows that only a user's command opens are made due instead, and are made at
// their first use. An exception is shown once and stops the creation; false then. With startTimer the
// main window's start timer runs from the main window's creation on, as a timer enabled in its
// design does: the other windows are made while it runs, and the start sequence begins as soon
// as the message loop turns once its time is up.
bool Create_Program_Windows(bool showSplash, bool startTimer = false);

// Makes now every window still due (for what looks at every window of the program).
void Create_Every_Window();

// Destroys every window and clears the form variables.
void Destroy_Program_Windows();

// From now on the system's requests to end the program (a shut-down, a closed terminal, Ctrl+C)
// close the main window as the user does, without the question. Called first at program start.
void Catch_System_End_Requests();

// Ends the program after the message loop: stops and joins every worker thread (after the
// queued exports have run, at most a minute), then destroys the windows.
void Shut_Down_Program();

// Called with each window's creation position just before it is created (or made due), and with
// 0 once every window exists or is due (tests and the start benchmark use it).
extern std::function<void(int)> FormCreationHook;
