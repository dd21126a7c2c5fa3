#pragma once

#include "platform/base/XmlElement.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

namespace games {

inline constexpr platform::ColorAdjustment desaturated{.saturation = 0};
/// Takes the colour out of a node at once, in place of its other filters.
void desaturate(platform::Node& node);

/// One picture of a scene that is searched. A ghost starts transparent, and in colour mode all start grey.
class SceneObject : public platform::Container {
public:
    /// Stops being active. In colour mode it regains its colour and stays; otherwise it flares up and goes.
    virtual void found();
    /// Brings the colour back over a second.
    void colorItem();

    /// 0 inside the picture's rectangle.
    double distanceTo(platform::Point scenePoint) const;
    bool isGhost() const { return myType == "ghost"; }

    const platform::XmlElement myData;
    const std::string myType;
    const platform::Ref<platform::Bitmap> myBitmap;
    /// The player can find it now.
    bool active = false;
    bool isColored = true;

protected:
    /// `flareSeconds` is how long it takes to turn white.
    SceneObject(const platform::XmlElement& entry, double flareSeconds);

    /// Turns it white, with a white glow.
    platform::Tween flare();

    /// Owns the tweens of a hint, which end when the object is found.
    platform::Owner hint;

private:
    double flareSeconds;
};

} // namespace games
