// Calls into the main thread: worker threads hand work to the main thread either waiting for
// it (Send) or not (Post). The application's message loop runs the handed-over work; code
// that waits on the main thread for workers calls CheckSynchronize to keep it flowing.
#pragma once

#include <functional>

namespace plat::MainThread {

// Marks the calling thread as the main thread (the application does this at start).
void Adopt();
bool IsCurrent();

// Runs fn on the main thread and waits until it has run. On the main thread it runs at once.
void Send(std::function<void()> fn);
// Queues fn to run on the main thread in order; returns at once.
void Post(std::function<void()> fn);
// Runs everything handed over so far (main thread only). Returns true when anything ran.
bool CheckSynchronize();
// Whether work handed over waits to be run (what the main thread does now comes before it).
bool WorkWaiting();

// The message loop installs a notifier that makes it call CheckSynchronize soon.
void SetWakeNotifier(std::function<void()> notifier);

}  // namespace plat::MainThread
