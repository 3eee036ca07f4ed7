// The off-screen drawing surfaces of the monitor images: one surface per hidden image that a
// display thread draws, in slots 0 to 92, re-created group by group whenever the images change
// size. A display thread takes its slot's surface for the whole of one drawing and copies the
// result onto the hidden image in a call synchronised with the main thread. Surfaces are shared:
// when a re-layout replaces a slot while a thread still draws, the thread keeps the old surface
// alive until it lets it go, and takes the new one at its next drawing. A group is laid out by
// size only: each surface is made (white, with a black pen and transparent text) when a thread
// first takes it, so that the charts nobody draws cost no memory and the layout clears nothing.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "platform/Bitmap.h"

class ChannelSurfaces {
  public:
    static constexpr int Slots = 100;  // slots 93 to 99 are never used
    static constexpr int Used = 93;

    // First slot of each group, in slot order.
    static constexpr int First24h = 0;          // AHHidden .. LWPMonRFHidden (13)
    static constexpr int FirstTimeSeries = 13;  // IWVHidden .. WDHidden (11)
    static constexpr int FirstIRT = 24;         // IRTMonHidden, IRTMonRFHidden
    static constexpr int FirstBRT = 26;         // HiddenA1 .. HiddenD7, BRTRFHidden
    static constexpr int FirstATN = 55;         // AHiddenA1 .. AHiddenD7, ATNRFHidden
    static constexpr int FirstSTA = 84;         // STAHidden, STARFHidden
    static constexpr int FirstHKD = 86;         // TempsHidden .. QualityHidden
    static constexpr int FirstHovmoeller = 90;  // IWVHvHidden .. IRTHvHidden

    // The slot's surface (made now when it was only laid out); null when its group does not exist.
    plat::BitmapPtr Get(int slot) const;
    void Set(int slot, plat::BitmapPtr surface);
    // Lays the slot out for a surface of this size, replacing the one it held.
    void Reserve(int slot, int width, int height);
    void Release(int slot);
    // Number of slots holding a surface or laid out for one.
    int Count() const;

  private:
    struct Size {
        int width = 0, height = 0;
        bool reserved = false;
    };
    mutable std::mutex lock_;
    mutable std::array<plat::BitmapPtr, Slots> slots_;
    std::array<Size, Slots> sizes_{};
};

// Index of each group's flag in TForm1::BitmapsCreated.
enum Surface_Group : int {
    SG_24H,
    SG_BRT,
    SG_ATN,
    SG_TIMESERIES,
    SG_IRT,
    SG_STA,
    SG_HKD,
    SG_HOVMOELLER,
    SG_COUNT
};
