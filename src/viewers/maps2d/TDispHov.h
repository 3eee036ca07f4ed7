// The plot thread of live Hovmoeller diagram n (1 IWV, 2 LWP, 3 IRT): woken by each azimuth scan
// that carries its product and by every change of its settings, it takes the diagram's settings
// and size on the main thread, draws the scans of its time range into an image of its own, and
// hands the finished picture to the diagram's hidden image on the main thread. Wakes that come
// while it draws collapse into one more redraw.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/Bitmap.h"
#include "platform/Thread.h"
#include "viewers/maps2d/HovmoellerDiagram.h"

class TDispHov : public plat::Thread {
  public:
    explicit TDispHov(int n);
    void WakeForTerminate() override;
    // How soon a picture the diagram was too busy to take is drawn again.
    static constexpr std::uint32_t Busy_Retry_Ms = 100;
    // The pictures this thread has drawn (a refused one is handed over again, not drawn again).
    std::int32_t Drawings() const { return drawings_.load(); }

  protected:
    void Execute() override;

  private:
    int n_;
    plat::Bitmap picture_;
    std::atomic<std::int32_t> drawings_{0};
};

// One redraw of diagram n, in three steps: what it needs is taken on the main thread, drawn into
// a picture on any thread, and the picture handed to the diagram's hidden image (with the drawn
// range and base time) on the main thread.
struct Hovmoeller_Job {
    hovm::Diagram_Settings Settings;
    int Width = 0, Height = 0;  // of the hidden image: nothing is drawn without one
    std::array<plat::Color, 54> Palette{};
    bool operator==(const Hovmoeller_Job&) const = default;
};
Hovmoeller_Job Take_Hovmoeller_Job(int n);
hovm::Diagram_Drawn Draw_Hovmoeller_Job(int n, const Hovmoeller_Job& job, plat::Bitmap& picture);
// False when the hidden image was busy (held or drawn into) and took nothing.
bool Hand_Over_Hovmoeller(int n, const Hovmoeller_Job& job, const hovm::Diagram_Drawn& drawn,
                          const plat::Bitmap& picture);
// The whole redraw on the main thread, for a picture wanted at once; false as the hand-over.
bool Draw_Hovmoeller_Now(int n);
