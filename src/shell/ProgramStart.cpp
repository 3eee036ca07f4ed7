// The program's own start: what runs before the windows exist, and the entry that runs the whole
// program. Only the program links this file; the tests make the windows themselves.
#include <cstdio>

#include "files/Files.h"
#include "files/StorageBacklog.h"
#include "platform/Application.h"
#include "platform/HeapUpkeep.h"
#include "platform/KeyQueue.h"
#include "platform/Timer.h"
#include "shell/ProgramEntry.h"

namespace {

// The main thread's arena and one for every other thread: the threads allocate little, at one
// sample a second, and an arena each would keep what each of them once freed.
constexpr int Heap_Arenas = 2;
// How often the heap's free pages go back to the system while the program runs.
constexpr int Heap_Give_Back_Ms = 60000;

// Made before every other global object of the program: the font configuration is read on a
// helper thread while they and the application object are built.
struct Early_Start {
    Early_Start() {
        // Before the first thread: the threads then share the heap's arenas.
        plat::Limit_Heap_Arenas(Heap_Arenas);
        plat::Application::BeginFontConfiguration();
    }
};
__attribute__((init_priority(101))) const Early_Start kEarlyStart;

}  // namespace

int Program_Entry(int argc, char** argv) {
    plat::Application& app = plat::Application::Instance();
    // First of all, so that every thread started from here on leaves the signals to the one
    // that waits for them.
    Catch_System_End_Requests();
    // The faces are set up by the first window, the main window, once its start timer runs:
    // their set-up waits for the font configuration, which is read beside all this.
    app.Initialize(argc, argv, true);
    app.SetMainFormOnTaskBar(true);
    app.SetTitle("Orlenta");
    // Keys pressed while the program starts wait for the start-up sequence (Escape opens the
    // start-up settings).
    plat::KeyQueue::Hold();
    // What the windows' drawing and the samples' road freed lies in the middle of the heap, where
    // the heap alone gives nothing back.
    plat::Timer giveBack(Heap_Give_Back_Ms, true);
    giveBack.OnTimer = [] { plat::Give_Back_Free_Heap(); };
    if (Create_Program_Windows(true, true)) app.Run();
    giveBack.SetEnabled(false);
    Shut_Down_Program();
    // Samples or log entries that never reached the disk are told of, and end the program with
    // a code that says so.
    return Report_Unstored_Data(FileStore, stderr);
}
