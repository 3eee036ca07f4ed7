// When a live product's staged batch goes to its file: when it is full, or when its oldest sample
// has waited a minute, whichever comes first, so that a kill or a power cut loses at most a minute
// of any product, also of those whose batches take long to fill (a batch of 100 surface-sensor
// means is 13 minutes). The ages are kept on a monotonic clock that tests may drive. Each product
// tests its batch after staging a sample; the main window's clock tests them all every second,
// for products whose samples come seldom or have stopped.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Sync.h"

namespace live {

constexpr std::uint64_t Batch_Age_Limit_Ms = 60000;

// Milliseconds of the clock the batch ages are kept on: plat::TickCount unless a test set one.
std::uint64_t Batch_Clock_Ms();
// Sets the clock of the batch ages; an empty one goes back to plat::TickCount.
void Set_Batch_Clock(std::function<std::uint64_t()> clock);

// The age of one product's staged batch. Its index word (the last staged slot, -1 when the batch
// is empty) stays with the product; the age is read and changed under the product's lock.
class Batch_Age {
  public:
    // A sample was staged at index (0: the first of a new batch, whose age begins now). True when
    // the batch is due: it holds capacity samples, or its first sample has waited the limit.
    bool Staged(std::int32_t index, std::int32_t capacity);
    // True when the batch up to index is due as above; false when nothing is staged.
    bool Due(std::int32_t index, std::int32_t capacity) const;

  private:
    std::uint64_t since_ = 0;
};

// Stores a product's batch once it is due: takes the product's lock when it is free (a product
// that holds it is storing a sample and tests its batch itself), and calls store when the batch
// up to *index is due. Nothing while the main window closes the file periods of all products.
void Store_If_Due(plat::CriticalSection& lock, const Batch_Age& age, const std::int32_t& index,
                  std::int32_t capacity, const std::function<void()>& store);

// Every live product's batch that is due goes to its file (the main window's clock, every second).
void Store_Aged_Batches();

}  // namespace live
