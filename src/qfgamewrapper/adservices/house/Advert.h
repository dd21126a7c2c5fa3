#pragma once

#include "platform/base/XmlElement.h"
#include "platform/display/Container.h"

namespace qfgamewrapper {

class IURLHandler;

/// One of our own adverts: a picture that opens its link when tapped. Until that has loaded it is empty.
class Advert final : public platform::Container {
public:
    /// From a feed's `advert` row. The handler must outlive it.
    Advert(const platform::XmlElement& row, IURLHandler& urlHandler, std::string gameId);

    const std::string id;
    /// A web address, or a path inside the app's folder.
    const std::string imageUrl;
    const std::string link;
    const std::string gameId;

private:
    void loadImage();
    void showImage(const std::string& file);
    void followLink();

    IURLHandler& urlHandler;
};

} // namespace qfgamewrapper
