// Threads started by a burst of starts on the main thread without it waiting for their creation.
// While a Starts_Aside lives, Thread::Start on its thread only notes the thread; at its end one
// thread of its own starts the noted ones in their order (creating a thread costs the creator
// some tens of microseconds, most of it in the system). A thread noted counts as started for
// everything the registry tells and does: its calls wait until the starts are through.
#pragma once

#include <vector>

namespace plat {

class Thread;

class Starts_Aside {
  public:
    Starts_Aside();
    ~Starts_Aside();
    Starts_Aside(const Starts_Aside&) = delete;
    Starts_Aside& operator=(const Starts_Aside&) = delete;

  private:
    std::vector<Thread*> threads_;
    std::vector<Thread*>* outer_;
};

// Waits until every start handed aside so far is done.
void Wait_For_Starts_Aside();

}  // namespace plat
