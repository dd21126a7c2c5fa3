#pragma once

#include "framework/core/EmulatedMouseClickInterface.h"
#include "framework/core/Hover.h"
#include "framework/menu/Thumbnail.h"

namespace framework {

/// Starts a new game at its scene when it is tapped, unless the player has not come that far.
class SceneThumb : public Thumbnail, public EmulatedMouseClickInterface {
public:
    explicit SceneThumb(std::size_t sceneIndex);

    /// Also decides, once, whether the scene is locked.
    void receiveBitmapData(platform::Ref<platform::Picture> picture);
    bool isLocked() const { return locked; }
    void enable();
    void disable();

    void mouseClick();
    /// Wherever the point is.
    bool registerClick(double x, double y) override;
    /// Stops following the emulated cursor.
    void dispose() { frameStep.cancel(); }

private:
    void setHover(Hover state);
    void followEmulatedCursor();

    std::size_t sceneIndex;
    bool locked = true;
    Hover hover = Hover::Out;
    platform::Handle frameStep;
};

} // namespace framework
