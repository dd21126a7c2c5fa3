/*
 * Runs a private Xvfb server, sends it pointer and key input through xdotool, and reads the screen
 * back from the file where the server keeps it. The constructor returns only once the display
 * number is known, because the environment for other programs is built from it. Pointer positions
 * gain the upper margin on their way to the screen, and look cuts both margins off again.
 */
#include "app/support/VirtualDisplay.h"

#include "platform/base/Error.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Files.h"

#include <fmt/core.h>

#include <cstring>

namespace support {

using namespace platform;

namespace {

constexpr int width = 600;
constexpr int windowHeight = 1024;
/// Above and below the window, which opens in the middle.
constexpr int margin = 40;

bool looksDifferent(Argb a, Argb b) {
    // The channels are compared as signed numbers: 100 and 124 count as alike, 100 and 125 do not.
    constexpr int noticeable = 24;
    const auto differs = [&](Channel channel) {
        return std::abs(int(channelOf(a, channel)) - int(channelOf(b, channel))) > noticeable;
    };
    return a != b && (differs(Channel::Red) || differs(Channel::Green) || differs(Channel::Blue));
}

} // namespace

double View::difference(const View& other, const Rect& area) const {
    constexpr int largeArea = 100'000;
    const Rect part = area.roundedOut().intersected(whole);
    // The whole window has 614,400 pixels, so every fourth column of every fourth row is compared,
    // 38,400 in all.
    const int stride = part.width * part.height > largeArea ? 4 : 1;
    double compared = 0;
    double different = 0;
    for (int y = toInt(part.y); y < part.bottom(); y += stride) {
        for (int x = toInt(part.x); x < part.right(); x += stride, ++compared)
            different += looksDifferent(pixels[y * width + x], other.pixels[y * width + x]);
    }
    return different / compared;
}

// The exec puts the server in the shell's place, so that signals reach it. Its messages are
// dropped because Process would mix them into the output, from which the number is read.
VirtualDisplay::VirtualDisplay()
    : server({"sh", "-c",
              fmt::format("exec Xvfb -displayfd 1 -nolisten tcp -nocursor -noreset -fbdir \"$0\" -screen 0 "
                          "{}x{}x24 2>/dev/null",
                          width, windowHeight + 2 * margin),
              folder.path()}) {
    // The line break shows that the number is complete.
    if (!eventually([this] { return server.output().ends_with('\n'); }))
        throw Error("Xvfb does not start");
    number = trim(server.output());
}

std::vector<std::string> VirtualDisplay::environment() const {
    // The null driver plays at the pace of a real one, so the whole sound path runs.
    return {"DISPLAY=:" + number, "WAYLAND_DISPLAY=", "ALSOFT_DRIVERS=null"};
}

View VirtualDisplay::look() const {
    // The server keeps its screen in a file that ends with the rows of pixels.
    const Bytes screen = readFile(folder / "Xvfb_screen0");
    View view{std::vector<Argb>(width * windowHeight)};
    const std::size_t rowBytes = width * sizeof(Argb);
    // The screen has 1104 rows. Starting 1064 rows from the end skips the upper margin, and
    // copying 1024 leaves out the lower one.
    std::memcpy(view.pixels.data(), screen.data() + screen.size() - (windowHeight + margin) * rowBytes,
                windowHeight * rowBytes);
    return view;
}

void VirtualDisplay::drag(Point from, Point to) const {
    const auto moveTo = [](Point point) {
        return fmt::format("mousemove {} {}", toInt(point.x), toInt(point.y) + margin);
    };
    const std::string between = from == to ? "" : "sleep 0.3 " + moveTo(to) + " sleep 0.3 ";
    run(split(moveTo(from) + " mousedown 1 " + between + "mouseup 1", " "));
}

void VirtualDisplay::key(const std::string& name) const {
    run({"key", name});
}

void VirtualDisplay::run(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    if (Process xdotool(words, environment()); xdotool.wait() != 0)
        throw Error("xdotool: " + xdotool.output());
}

} // namespace support
