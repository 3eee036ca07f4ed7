#include "acquisition/MeasurementServices.h"

#include <cstddef>

#include "acquisition/ProductSides.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "link/InstrumentState.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "platform/Sync.h"

namespace acquisition {

namespace {

// Products whose live object keeps its own period and staging; the others' temporary files are
// completed by type alone.
bool Has_Live_Period(std::size_t type) {
    return type == TMP_BRT || type == TMP_SPC || type == TMP_MET ||                         //
           type == TMP_IRT || type == TMP_CBH || type == TMP_BLB ||                         //
           type == TMP_HKD || type == TMP_SLHKD || type == TMP_LV0 ||                       //
           type == TMP_ATN || type == TMP_ATS || type == TMP_TRK ||                         //
           type == TMP_IWV || type == TMP_LWP || type == TMP_STA ||                         //
           type == TMP_TPC || type == TMP_CMP_TPC || type == TMP_TPB || type == TMP_LPR ||  //
           type == TMP_HPC;
}

// The live objects' file periods closed: each appends what it staged and renames its temporary
// files under its own period lock, so its display thread neither stages nor appends meanwhile.
// An object with two files closes both: brightness temperatures with their spectrum, infrared
// with its cloud base heights, attenuation with its spectrum set, the temperature profiles with
// the composite profiles; the water vapour also has the satellite tracking samples. The
// temperature profiles append their pending samples first, the composite following them; the
// humidity profiles (their relative humidity appended) come before the stability indices of their
// period.
constexpr Product Close_Order[] = {Product::BRT,       Product::MET, Product::IRT, Product::BLB, Product::HKD,
                                   Product::Slave_HKD, Product::ATN, Product::IWV, Product::LWP, Product::TPC,
                                   Product::TPB,       Product::HPC, Product::STA, Product::LPR};

void Close_Live_Periods() {
    for (const Product product : Close_Order)
        if (const Product_Side side = Registered_Product_Side(product); side.Close_File_Period)
            side.Close_File_Period();
}

// Every registered product side, in the order of the products.
template <class Step>
void For_Each_Side(Step step) {
    for (std::size_t p = 0; p < static_cast<std::size_t>(Product::Count); ++p)
        step(Registered_Product_Side(static_cast<Product>(p)));
}

bool Products_Idle() {
    bool idle = true;
    For_Each_Side([&](const Product_Side& side) { idle = idle && (!side.Idle || side.Idle()); });
    return idle;
}

}  // namespace

void Store_Temporary_Files() {
    RAD.StoringTemporaries = 1;
    const auto& active = Current_Instrument_State().ProductActive;
    for (std::size_t type = 0; type < TMP_TypeCount && type < active.size(); ++type)
        if (active[type] && !Has_Live_Period(type)) FileStore.Rename_TMP_Files(static_cast<int>(type));
    // Brightness temperatures with their spectrum: the live object appends what it staged and
    // renames under its period lock, so its display thread neither stages nor appends meanwhile.
    Close_Live_Periods();
    // Every period is closed: a radiosonde-style set still waiting for a member never gets it,
    // and one that opens from now on is dated anew.
    FileStore.end_RAOB_set();
    RAD.Period_Start_Time = 0;
    RAD.StoringTemporaries = 0;
}

void Close_Periods_Once_Settled(std::uint32_t timeout_ms) {
    const std::uint64_t end = plat::TickCount() + timeout_ms;
    auto settled = [] { return RAD.Package_Busy[0] == 0 && RAD.hSyncLevel2[0].IsSet() && Products_Idle(); };
    while (!settled() && plat::TickCount() < end) {
        if (plat::MainThread::IsCurrent()) plat::MainThread::CheckSynchronize();
        plat::Sleep(1);
    }
    Store_Temporary_Files();
}

void Reset_File_Periods() {
    Close_Live_Periods();
    For_Each_Side([](const Product_Side& side) {
        if (side.New_File_Period) side.New_File_Period();
    });
}

void Await_First_Profiles() {
    For_Each_Side([](const Product_Side& side) {
        if (side.Await_First_Profiles) side.Await_First_Profiles();
    });
}

}  // namespace acquisition
