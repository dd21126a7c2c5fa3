#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

namespace games {

/// The crosses of misses and the check mark of a find. It takes no input.
class TapMarks : public platform::Container {
public:
    explicit TapMarks(std::string font);

    // Both centre the mark on `at`.
    void markMiss(platform::Point at);
    void markFind(platform::Point at);

private:
    void place(const platform::Ref<platform::Node>& mark, platform::Point at);

    std::string font;
    platform::Ref<platform::Bitmap> checkMark;
};

} // namespace games
