/*
 * Blurs bytes in place by replacing each with the mean of a box around it. `apply` blurs along the
 * rows and then along the columns, which amounts to one two-dimensional box at less cost, and
 * repeats this for each pass. Running sums keep the work per byte the same for any radius.
 */
#include "platform/graphics/BoxBlur.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

/// With this limit the sum over a box fits 16 bits, which doubles what one instruction can add up.
constexpr int maxRadius = 127;
constexpr int maxPasses = 15;

// A length of 3 gives 1.99 and so radius 1, a box of 3; a length of 4 gives 2.49 and so radius 2,
// a box of 5. Radius 0 means no blur.
int radiusFor(double length) {
    return length > 1 ? static_cast<int>(std::min<double>(length / 2 + 0.49, maxRadius)) : 0;
}

/// Divides a box's sum by its length, as one multiplication.
class Averager {
public:
    // The bias makes up for the factor being rounded down. For radius 1 the factor is 21845 and a
    // full sum of 765 would give 254; with 2 added it gives 255. The radius must be at least 1, as
    // 0x10000 does not fit the factor.
    explicit Averager(int radius) : bias(radius), factor(0x10000 / (2 * radius + 1)) {}

    std::uint8_t operator()(std::uint16_t sum) const {
        return static_cast<std::uint8_t>(std::uint32_t{static_cast<std::uint16_t>(sum + 2 * bias)} * factor >>
                                         16);
    }

private:
    std::uint16_t bias;
    std::uint16_t factor;
};

void blurRows(std::span<std::uint8_t> bytes, int rowBytes, int channels, int radius) {
    const Averager average(radius);
    const int reach = radius * channels;
    const int boxBytes = 2 * reach + channels;
    // Running totals of each channel, with room for the box beyond both ends. They may wrap, for only their
    // differences count.
    std::vector<std::uint16_t> totals(rowBytes + boxBytes);
    for (std::uint8_t* row = bytes.data(); row != bytes.data() + bytes.size(); row += rowBytes) {
        // The entries before this one stay 0 for every row: they are the totals left of its start.
        std::uint16_t* const inRow = totals.data() + reach + channels;
        for (int channel = 0; channel < channels; ++channel) {
            std::uint16_t total = 0;
            int index = channel;
            for (; index < rowBytes; index += channels)
                inRow[index] = total += row[index];
            for (; index < rowBytes + reach; index += channels)
                inRow[index] = total;
        }
        // The box of a byte is the total at its right end minus the total just before its left
        // end. With one channel, radius 1 and a row of 10, 20, 30, the middle byte gets 60 - 0.
        const std::uint16_t* const before = totals.data();
        for (int index = 0; index < rowBytes; ++index)
            row[index] = average(before[index + boxBytes] - before[index]);
    }
}

void blurColumns(std::span<std::uint8_t> bytes, int rowBytes, int radius) {
    const Averager average(radius);
    const int height = static_cast<int>(bytes.size() / rowBytes);
    // Rows are overwritten while their old values must still leave the sums, so those are read
    // from a copy.
    const std::vector<std::uint8_t> source(bytes.begin(), bytes.end());
    const std::vector<std::uint8_t> outside(rowBytes);
    const auto rowAt = [&](int y) { return y >= 0 && y < height ? &source[y * rowBytes] : outside.data(); };

    std::vector<std::uint16_t> columnSums(rowBytes);
    std::uint16_t* const sums = columnSums.data();
    // The steps below 0 only gather the first `radius` rows; step 0 adds the last row of its box
    // and writes the first result.
    for (int y = -radius; y < height; ++y) {
        const std::uint8_t* entering = rowAt(y + radius);
        const std::uint8_t* leaving = rowAt(y - radius - 1);
        for (int index = 0; index < rowBytes; ++index)
            sums[index] += entering[index] - leaving[index];
        if (y >= 0)
            std::transform(sums, sums + rowBytes, bytes.data() + y * rowBytes, average);
    }
}

} // namespace

BoxBlur BoxBlur::of(double blurX, double blurY, int quality, double scale) {
    return {radiusFor(blurX * scale), radiusFor(blurY * scale), std::clamp(quality, 0, maxPasses)};
}

void BoxBlur::apply(std::span<std::uint8_t> bytes, int width, int channels) const {
    for (int pass = 0; pass < passes; ++pass) {
        if (radiusX > 0)
            blurRows(bytes, width * channels, channels, radiusX);
        if (radiusY > 0)
            blurColumns(bytes, width * channels, radiusY);
    }
}

} // namespace platform
