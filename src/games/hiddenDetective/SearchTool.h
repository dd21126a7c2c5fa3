#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

namespace games {

/// One level's pixelated cover, with the means to look through it. It takes no input itself.
class SearchTool : public platform::Container {
public:
    enum class Practice { Learning, Practised };

    /// The player has pressed for long enough.
    virtual void bringUp() = 0;
    /// For each frame from then on, with the pointer in the scene's coordinates.
    virtual void moveTo(platform::Point pointer) = 0;
    virtual void release(Practice) {}
    /// Fades everything but the sharp scene away, for good.
    void uncover();

protected:
    /// Covers a picture of `scene` as it is now.
    explicit SearchTool(const platform::Node& scene);

    /// Shows the sharp scene above the cover, within `opening`.
    void lookThrough(platform::Ref<platform::Node> opening);
    /// Puts the whole sharp scene back beneath the cover.
    void coverUp();

    const platform::Ref<platform::Bitmap> sceneBitmap;

private:
    platform::Ref<platform::Node> filteredImage;
};

/// An opaque picture of the scene's area.
platform::Ref<platform::Picture> photograph(const platform::Node& scene);

} // namespace games
