#pragma once

#include "platform/base/XmlElement.h"
#include "platform/display/Container.h"

namespace games {

/// The hint that lays a grey, sharp picture over the scene. It takes no input itself.
class Xray : public platform::Container {
public:
    Xray();

    /// Fades in a picture of `scene` as it is now.
    void doXray(const platform::Node& scene);
    /// Shows a grey, glowing copy of an object above it.
    void addGlowingCopy(const platform::XmlElement& entry);
    /// Starts the fade that ends with `closed`. Does nothing unless it is open.
    void hideXray();
    /// At once, and without `closed`.
    void clear();

    /// Also while it fades out.
    bool showingXray() const { return xrayBitmap != nullptr; }

    platform::Signal<> closed;

private:
    platform::Ref<platform::Node> xrayBitmap;
    platform::Ref<platform::Container> copies = add<platform::Container>();
    bool open = false;
};

} // namespace games
