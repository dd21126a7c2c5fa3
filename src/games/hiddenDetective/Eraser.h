#pragma once

#include "games/hiddenDetective/SearchTool.h"

namespace games {

/// Wipes the cover away in a trail of circles behind the finger, each of which closes again by itself.
class Eraser : public SearchTool {
public:
    explicit Eraser(const platform::Node& scene) : SearchTool(scene) {}

    void bringUp() override;
    void moveTo(platform::Point pointer) override;
    /// For a learner the whole trail fades, to show that it does not last.
    void release(Practice practice) override;

private:
    platform::Ref<platform::Container> lemonMask;
    /// Absent in a hold's first frame.
    std::optional<platform::Point> previousPointer;
};

} // namespace games
