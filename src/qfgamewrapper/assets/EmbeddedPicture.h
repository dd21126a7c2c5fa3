#pragma once

#include "platform/display/Container.h"

namespace qfgamewrapper {

/// One of the wrapper's own pictures, from the app's folder "wrapper". One that cannot be read is reported
/// and shows nothing.
platform::Ref<platform::Node> embeddedPicture(const std::string& fileName);

/// The same as a button with a hand cursor, which lights up under the pointer.
platform::Ref<platform::Container> embeddedButton(const std::string& fileName);

} // namespace qfgamewrapper
