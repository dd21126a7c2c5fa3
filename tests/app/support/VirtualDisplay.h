#pragma once

#include "app/support/Process.h"
#include "platform/base/Geometry.h"
#include "platform/graphics/Color.h"

namespace support {

/// A copy of what a 600 x 1024 window shows.
struct View {
    static constexpr platform::Rect whole{0, 0, 600, 1024};

    std::vector<platform::Argb> pixels;

    /// The share of the pixels in `area` that differ visibly from those of `other`.
    double difference(const View& other, const platform::Rect& area = whole) const;
};

/// An X server of the test's own, just large enough for the app's window at its authored size. Positions are
/// those of that window.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// For a program that is to show here.
    std::vector<std::string> environment() const;

    View look() const;
    /// With the real pointer. A click when both points are the same.
    void drag(platform::Point from, platform::Point to) const;
    /// By its X name, such as "Escape".
    void key(const std::string& name) const;

private:
    void run(std::vector<std::string> xdotoolWords) const;

    TemporaryFolder folder;
    Process server;
    std::string number;
};

} // namespace support
