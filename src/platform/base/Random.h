#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

// The app's one source of chance. The same seed gives the same numbers on every machine.
namespace platform {

void seedRandom(std::uint64_t seed);

/// From 0 up to, but not including, 1.
double randomUnit();

/// From `low` up to, but not including, `high`.
double randomBetween(double low, double high);

/// From 0 to `count` - 1; 0 when `count` is 0.
std::size_t randomIndex(std::size_t count);

/// Puts the list into a random cyclic order, so that every element leaves its place.
template <class List>
void shuffleKnuth(List& list) {
    using std::swap;
    for (std::size_t count = std::size(list); count > 1; --count)
        swap(list[count - 1], list[randomIndex(count - 1)]);
}

/// Unpredictable whatever the seed: for seeding, and for identifiers that must differ between devices.
std::uint64_t systemEntropy();

} // namespace platform
