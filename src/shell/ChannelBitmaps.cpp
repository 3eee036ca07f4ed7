// The off-screen drawing surfaces of the monitor images, group by group.
#include "shell/ChannelBitmaps.h"

#include <vector>

#include "shell/TForm1.h"

// Although const, this may fill the slot, which is why the slots are mutable. The lock is held
// while the surface is made, so two threads asking for one slot at once receive the same surface.
// Slots 93 to 99 pass the range test but give null, because Set and Reserve refuse them.
plat::BitmapPtr ChannelSurfaces::Get(int slot) const {
    if (slot < 0 || slot >= Slots) return nullptr;
    const auto k = static_cast<std::size_t>(slot);
    std::lock_guard<std::mutex> lock(lock_);
    if (!slots_[k] && sizes_[k].reserved) {
        auto surface = std::make_shared<plat::Bitmap>(sizes_[k].width, sizes_[k].height);
        surface->Canvas().Pen.Color = plat::colors::Black;
        surface->Canvas().OpaqueText = false;
        slots_[k] = std::move(surface);
    }
    return slots_[k];
}

void ChannelSurfaces::Set(int slot, plat::BitmapPtr surface) {
    if (slot < 0 || slot >= Used) return;
    plat::BitmapPtr old;
    {
        std::lock_guard<std::mutex> lock(lock_);
        old.swap(slots_[static_cast<std::size_t>(slot)]);
        slots_[static_cast<std::size_t>(slot)] = std::move(surface);
        // Clearing the size also cancels the reservation. Without this, Get would make a new
        // surface for a slot that had just been released.
        sizes_[static_cast<std::size_t>(slot)] = Size{};
    }
    // The old surface goes (unless a drawing thread still holds it) outside the lock.
}

void ChannelSurfaces::Reserve(int slot, int width, int height) {
    if (slot < 0 || slot >= Used) return;
    // Release takes the lock itself, and the mutex is not recursive, so this call has to come
    // before the lock below.
    Release(slot);
    std::lock_guard<std::mutex> lock(lock_);
    sizes_[static_cast<std::size_t>(slot)] = Size{width, height, true};
}

void ChannelSurfaces::Release(int slot) {
    Set(slot, nullptr);
}

int ChannelSurfaces::Count() const {
    std::lock_guard<std::mutex> lock(lock_);
    int n = 0;
    for (std::size_t k = 0; k < slots_.size(); ++k)
        if (slots_[k] || sizes_[k].reserved) ++n;
    return n;
}

namespace {

// Every creation routine: release the group when it exists, lay out one surface per hidden
// image at the image's size (made when a display thread first takes it), and mark the group.
void Create_Group(TForm1& f, int group, int firstSlot, const std::vector<plat::Image*>& images) {
    const int count = static_cast<int>(images.size());
    if (f.BitmapsCreated[static_cast<std::size_t>(group)])
        for (int k = 0; k < count; ++k) f.ChannelBitmaps.Release(firstSlot + k);
    // Image k gets slot firstSlot + k, so the order of the list fixes the slot numbers: with first
    // slot 24, the second infrared image has slot 25. A list longer than its group would overwrite
    // the slots of the next one. An image without a picture is laid out as 0 by 0.
    for (int k = 0; k < count; ++k) {
        const plat::BitmapPtr picture = images[static_cast<std::size_t>(k)]->Picture();
        f.ChannelBitmaps.Reserve(firstSlot + k, picture ? picture->Width() : 0,
                                 picture ? picture->Height() : 0);
    }
    f.BitmapsCreated[static_cast<std::size_t>(group)] = 1;
}

// Puts the 28 channel panels first and the rf image last. Starting at slot 26, the panels take 26
// to 53 and rf takes 54; starting at 55, they take 55 to 82 and rf 83. The pointers are borrowed
// from the form, which keeps ownership.
std::vector<plat::Image*> Channel_Images(std::array<std::unique_ptr<plat::Image>, 28>& panels,
                                         plat::Image& rf) {
    std::vector<plat::Image*> images;
    for (auto& p : panels) images.push_back(p.get());
    images.push_back(&rf);
    return images;
}

}  // namespace

void TForm1::Create_24h_Bitmaps() {
    Create_Group(
        *this, SG_24H, ChannelSurfaces::First24h,
        {&AHHidden, &RHHidden, &TPHidden, &LPRHidden, &IWVMonHidden, &LWPMonHidden, &SENSMonHiddenA,
         &SENSMonHiddenB, &SENSMonHiddenC, &WSMonHidden, &WDMonHidden, &IWVMonRFHidden, &LWPMonRFHidden});
}

void TForm1::Create_TimeSeries_Bitmaps() {
    // Here an RF image directly follows its plain one (13 and 14, 15 and 16), whereas the 24-hour
    // group keeps its two RF images at the end, in slots 11 and 12.
    Create_Group(*this, SG_TIMESERIES, ChannelSurfaces::FirstTimeSeries,
                 {&IWVHidden, &IWVRFHidden, &LWPHidden, &LWPRFHidden, &CBHHidden, &CBHRFHidden, &SENSHiddenA,
                  &SENSHiddenB, &SENSHiddenC, &WSHidden, &WDHidden});
}

void TForm1::Create_IRT_Bitmaps() {
    Create_Group(*this, SG_IRT, ChannelSurfaces::FirstIRT, {&IRTMonHidden, &IRTMonRFHidden});
}

void TForm1::Create_BRT_Bitmaps() {
    // The group flag and the first slot are separate numberings: this group has flag 1 but is
    // third in slot order.
    Create_Group(*this, SG_BRT, ChannelSurfaces::FirstBRT, Channel_Images(BRTChannelHidden, BRTRFHidden));
}

void TForm1::Create_ATN_Bitmaps() {
    Create_Group(*this, SG_ATN, ChannelSurfaces::FirstATN, Channel_Images(ATNChannelHidden, ATNRFHidden));
}

void TForm1::Create_STA_Bitmaps() {
    Create_Group(*this, SG_STA, ChannelSurfaces::FirstSTA, {&STAHidden, &STARFHidden});
}

void TForm1::Create_HKD_Bitmaps() {
    Create_Group(*this, SG_HKD, ChannelSurfaces::FirstHKD,
                 {&TempsHidden, &StabHidden, &DigFlagsHidden, &QualityHidden});
}

void TForm1::Create_Hovmoeller_Bitmaps() {
    Create_Group(*this, SG_HOVMOELLER, ChannelSurfaces::FirstHovmoeller,
                 {&IWVHvHidden, &LWPHvHidden, &IRTHvHidden});
}

// Afterwards Get returns null for these slots until a group is created again. A thread in the
// middle of a drawing keeps its surface through its own shared pointer. The flags are cleared
// along with the slots so that they keep telling which groups are laid out.
void TForm1::Release_Surfaces() {
    for (int slot = 0; slot < ChannelSurfaces::Used; ++slot) ChannelBitmaps.Release(slot);
    BitmapsCreated.fill(0);
}
