// The batch transformation thread ("Auto_TransToAD_Thread"): transforms stored level-1 files
// into level-2 files with the retrievals chosen on the transformation window's panels. A new
// object is made for every run, so each run starts with an empty retrieval set.
#pragma once

#include "platform/Thread.h"
#include "retrieval/BatchRetrievals.h"

class TAutoTrans : public plat::Thread, public Batch_Retrievals {
  public:
    explicit TAutoTrans(bool createSuspended);

  protected:
    void Execute() override;
};
