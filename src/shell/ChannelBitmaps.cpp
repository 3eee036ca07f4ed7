// The off-screen drawing surfaces of the monitor images, group by group.
#include "shell/ChannelBitmaps.h"

#include <vector>

#include "shell/TForm1.h"

plat::BitmapPtr ChannelSurfaces::Get(int slot) const {
    if (slot < 0 || slot >= Slots) return nullptr;
    std::lock_guard<std::mutex> lock(lock_);
    return slots_[static_cast<std::size_t>(slot)];
}

void ChannelSurfaces::Set(int slot, plat::BitmapPtr surface) {
    if (slot < 0 || slot >= Used) return;
    plat::BitmapPtr old;
    {
        std::lock_guard<std::mutex> lock(lock_);
        old.swap(slots_[static_cast<std::size_t>(slot)]);
        slots_[static_cast<std::size_t>(slot)] = std::move(surface);
    }
    // The old surface goes (unless a drawing thread still holds it) outside the lock.
}

void ChannelSurfaces::Release(int slot) {
    Set(slot, nullptr);
}

int ChannelSurfaces::Count() const {
    std::lock_guard<std::mutex> lock(lock_);
    int n = 0;
    for (const auto& s : slots_)
        if (s) ++n;
    return n;
}

namespace {

// The four steps of every creation routine: release the group when it exists, create one
// surface per hidden image at the image's size (all before any is handed out), prepare each
// surface for the display threads (black pen, transparent text), and mark the group.
void Create_Group(TForm1& f, int group, int firstSlot, const std::vector<plat::Image*>& images) {
    const int count = static_cast<int>(images.size());
    if (f.BitmapsCreated[static_cast<std::size_t>(group)])
        for (int k = 0; k < count; ++k) f.ChannelBitmaps.Release(firstSlot + k);
    std::vector<plat::BitmapPtr> surfaces;
    surfaces.reserve(images.size());
    for (plat::Image* image : images) {
        const plat::BitmapPtr picture = image->Picture();
        surfaces.push_back(
            std::make_shared<plat::Bitmap>(picture ? picture->Width() : 0, picture ? picture->Height() : 0));
    }
    for (int k = 0; k < count; ++k) {
        plat::Canvas& c = surfaces[static_cast<std::size_t>(k)]->Canvas();
        c.Pen.Color = plat::colors::Black;
        c.OpaqueText = false;
        f.ChannelBitmaps.Set(firstSlot + k, surfaces[static_cast<std::size_t>(k)]);
    }
    f.BitmapsCreated[static_cast<std::size_t>(group)] = 1;
}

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
    Create_Group(*this, SG_TIMESERIES, ChannelSurfaces::FirstTimeSeries,
                 {&IWVHidden, &IWVRFHidden, &LWPHidden, &LWPRFHidden, &CBHHidden, &CBHRFHidden, &SENSHiddenA,
                  &SENSHiddenB, &SENSHiddenC, &WSHidden, &WDHidden});
}

void TForm1::Create_IRT_Bitmaps() {
    Create_Group(*this, SG_IRT, ChannelSurfaces::FirstIRT, {&IRTMonHidden, &IRTMonRFHidden});
}

void TForm1::Create_BRT_Bitmaps() {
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

void TForm1::Release_Surfaces() {
    for (int slot = 0; slot < ChannelSurfaces::Used; ++slot) ChannelBitmaps.Release(slot);
    BitmapsCreated.fill(0);
}
