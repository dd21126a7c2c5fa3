#pragma once

#include "platform/display/Container.h"
#include "platform/display/Shape.h"

#include <deque>

namespace framework {

/// One strip of a page that can bend. It holds the next strip, so turning it carries the rest of the page
/// along. Its front shows the old screen beyond the spine, and its back the new screen before it.
class Page : public platform::Container {
public:
    /// The number of the last strip.
    static constexpr int NUM_COLS = 5;

    /// Which way the strips follow each other from the spine.
    enum class Direction { Across, Down };
    /// Radians; negative lifts the page towards the viewer.
    using Angles = std::deque<double>;

    Page(platform::Ref<platform::Picture> oldScreen, platform::Ref<platform::Picture> newScreen,
         int number = 0, Direction direction = Direction::Across);

    /// Takes the first of `angles` for itself and hands on the rest; with none left it stays in line with the
    /// strip before it. `parentAngle` is how many degrees that one has turned in all.
    void update(Angles& angles, double parentAngle = 0);

    bool showsBack() const { return face == Face::Back; }

private:
    enum class Face { None, Front, Back };

    void show(Face wanted);
    /// From coordinates in which the strips follow each other to the right, to the page's own, and back.
    platform::Matrix orientation() const;
    /// In the former.
    platform::Size screenSize() const;
    double stripWidth() const { return screenSize().width / (2 * (NUM_COLS + 1)); }

    platform::Ref<platform::Picture> oldScreen;
    platform::Ref<platform::Picture> newScreen;
    int number;
    Direction direction;
    Face face = Face::None;
    platform::Ref<platform::Shape> paper;
    platform::Ref<Page> next;
};

} // namespace framework
