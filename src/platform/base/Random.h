#pragma once

#include <cstddef>
#include <cstdint>

// The app's one source of chance. The same seed gives the same numbers on every machine.
namespace platform {

void seedRandom(std::uint64_t seed);

/// From 0 up to, but not including, 1.
double randomUnit();

/// From `low` up to, but not including, `high`.
double randomBetween(double low, double high);

/// From 0 to `count` - 1; 0 when `count` is 0.
std::size_t randomIndex(std::size_t count);

/// Unpredictable whatever the seed: for seeding, and for identifiers that must differ between devices.
std::uint64_t systemEntropy();

} // namespace platform
