#include "platform/base/Random.h"

#include <random>

namespace platform {
namespace {

std::mt19937_64 engine;

} // namespace

void seedRandom(std::uint64_t seed) {
    engine.seed(seed);
}

double randomUnit() {
    // The standard distributions differ between libraries; the top 53 bits do not.
    return static_cast<double>(engine() >> 11) * 0x1p-53;
}

double randomBetween(double low, double high) {
    return low + (high - low) * randomUnit();
}

std::size_t randomIndex(std::size_t count) {
    return static_cast<std::size_t>(randomUnit() * static_cast<double>(count));
}

std::uint64_t systemEntropy() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

} // namespace platform
