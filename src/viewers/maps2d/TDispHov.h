// The plot thread of live Hovmoeller diagram n (1 IWV, 2 LWP, 3 IRT): woken by each azimuth scan
// that carries its product and by every change of its settings, it takes the diagram's settings
// and size on the main thread, draws the scans of its time range into an image of its own, and
// hands the finished picture to the diagram's hidden image on the main thread. Wakes that come
// while it draws collapse into one more redraw.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Thread.h"

class TDispHov : public plat::Thread {
  public:
    explicit TDispHov(int n);
    void WakeForTerminate() override;

  protected:
    void Execute() override;

  private:
    int n_;
    plat::Bitmap picture_;
};
