#pragma once

#include "platform/base/Strings.h"
#include "platform/events/Object.h"

#include <optional>

namespace platform {

/// A sound file, such as an MP3. It is decoded while it plays; see SoundChannel.h.
class Sound final : public Object {
public:
    Sound(Bytes file, std::string name);

    const std::string& name() const { return fileName; }
    const Bytes& file() const { return content; }

    /// Throws a `FileError` when the file is no sound.
    double lengthMs() const;

private:
    Bytes content;
    std::string fileName;
    mutable std::optional<double> length;
};

} // namespace platform
