/*
 * Keeps one set of callbacks per product in a mutex-guarded table and hands out copies, so no
 * callback runs under the lock.
 */
#include "acquisition/ProductSides.h"

#include <array>
#include <cstddef>
#include <mutex>

namespace acquisition {

namespace {

std::mutex gSidesLock;
std::array<Product_Side, static_cast<std::size_t>(Product::Count)> gSides;

}  // namespace

void Register_Product_Side(Product product, const Product_Side& side) {
    const auto index = static_cast<std::size_t>(product);
    if (index >= gSides.size()) return;
    std::lock_guard<std::mutex> lock(gSidesLock);
    // Replaces the whole set: a pointer left null in side clears the earlier one.
    gSides[index] = side;
}

Product_Side Registered_Product_Side(Product product) {
    const auto index = static_cast<std::size_t>(product);
    // Same answer as for an unregistered product: null pointers, to be tested before a call.
    if (index >= gSides.size()) return {};
    std::lock_guard<std::mutex> lock(gSidesLock);
    return gSides[index];
}

}  // namespace acquisition
