#pragma once

#include "platform/display/Container.h"

namespace games {

/// Holds the scene, and lets the player pinch and pan it. Nothing beyond the scene's edges ever shows.
class SceneZoom : public platform::Container {
public:
    explicit SceneZoom(const platform::Ref<platform::Node>& scene);

    /// From 1 to 2.
    double currentZoom() const { return zoomed->scaleX(); }
    /// Pans towards a point of the scene that is out of sight or close to the edge.
    void bringIntoView(platform::Point scenePoint);

private:
    void zoomBy(double factor);
    void panBy(platform::Point offset);

    /// Its origin is the scene's centre.
    platform::Ref<platform::Container> zoomed;
};

} // namespace games
