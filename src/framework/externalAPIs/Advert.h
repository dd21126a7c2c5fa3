#pragma once

#include "platform/modules/ClassRegistry.h"
#include "platform/modules/Movie.h"

namespace framework {

/// The main class "Advert" of a fetched advert module: its movie, which opens the web address in the
/// module's `link` attribute when it is tapped.
class Advert : public platform::Movie {
public:
    static void registerClass(platform::ClassRegistry& classes);

    Advert(const platform::Module& module, const platform::XmlElement& description);

    platform::Signal<> followed;
};

} // namespace framework
