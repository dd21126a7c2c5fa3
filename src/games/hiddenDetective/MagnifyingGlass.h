#pragma once

#include "games/hiddenDetective/SearchTool.h"
#include "platform/display/Shape.h"

namespace games {

/// A lens above the finger, in which the scene is sharp and larger. It stays where it is let go.
class MagnifyingGlass : public SearchTool {
public:
    static constexpr const char* pictureName = "images/menu/magnifyingGlass.png";

    explicit MagnifyingGlass(const platform::Node& scene);

    /// The black strip above the scene, which is what the lens shows beyond the scene's top edge.
    static platform::Ref<platform::Node> makeBand();

    void bringUp() override;
    void moveTo(platform::Point pointer) override;

private:
    platform::Ref<platform::Bitmap> glass;
    platform::Ref<platform::Shape> maskCircle = platform::make<platform::Shape>();
    platform::DisplacementFilter xyFilter;
    /// Where the filter was last set up for.
    std::optional<platform::Point> lensCorner;
};

} // namespace games
