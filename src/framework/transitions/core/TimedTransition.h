#pragma once

#include "framework/transitions/core/TransitionBase.h"
#include "platform/display/Bitmap.h"

namespace framework {

/// A transition that follows the clock, so that it lasts the same at any frame rate. Its layers are the
/// manager's children, which go when it completes.
class TimedTransition : public TransitionBase {
public:
    using TransitionBase::TransitionBase;

    void run() final;
    void update() final;

protected:
    /// The manager's `transitionTime`, unless overridden.
    virtual double lengthMs() const { return manager->transitionTime * 1000; }
    virtual void build() = 0;
    /// `t` runs from 0 to 1.
    virtual void draw(double t) = 0;

    const platform::Picture& oldScreen() const { return *manager->bitmap1; }
    const platform::Picture& newScreen() const { return *manager->bitmap2; }

    /// Adds a copy of the old screen to the manager, as `layer`.
    void addLayer(platform::Smoothing smoothing = platform::Smoothing::On);
    platform::Picture& layerPixels() const { return *layer->picture(); }
    void blendIntoLayer(const platform::Picture& screen, double alpha) const;

    platform::Weak<platform::Bitmap> layer;

private:
    double startMs = 0;
};

} // namespace framework
