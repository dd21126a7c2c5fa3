#pragma once

#include "platform/base/XmlElement.h"

namespace games {

/// The tile-matching module's own scenes document, scenes.xml.
class MahjongData {
public:
    /// The root. When the document is missing or malformed, that is reported and there are no levels.
    static const platform::XmlElement& xml();

    /// The picture of each of `count` pairs: the scene's "normal" items in order, over and over, and never
    /// its last item. Throws an error that names the scene when that leaves none.
    static std::vector<std::string> pairPictures(const platform::XmlElement& scene, std::size_t count);

private:
    struct Document;
};

} // namespace games
