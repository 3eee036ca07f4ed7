// The user-interface retrieval set, held by the measurement definition window: loaded slot by
// slot for the transformation window, the sky maps and the transfers to the instrument. It reads
// caches but never writes them, and always parses Tmr texts.
#pragma once

#include <string>

#include "platform/Sync.h"
#include "retrieval/RetrievalOwner.h"

class MeasDef_Retrievals : public Retrieval_Owner {
  public:
    MeasDef_Retrievals();

    // One retrieval file (a full path) into its slot, from its cache when that belongs to it.
    Retrieval_Load fill_retrieval_arrays(int slot, const std::string& path);
    // The Tmr text into the Tmr table.
    Retrieval_Load fill_Tmr(const std::string& path);

    // Held while the set is loaded or evaluated: a batch transfer loads it on its worker thread
    // while the windows of the main thread may evaluate it.
    plat::CriticalSection SetLock;
};

// The definition retrieval set in force: the measurement definition window's once it is made
// (it installs itself), else one of its own, which loads the same files. A batch transfer loads
// it on the utility thread.
MeasDef_Retrievals& Definition_Retrievals();
// nullptr: back to the set of its own.
void Use_Definition_Retrievals(MeasDef_Retrievals* set);
