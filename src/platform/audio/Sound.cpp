#include "platform/audio/Sound.h"

#include "platform/audio/SoundReader.h"

namespace platform {

Sound::Sound(Bytes file, std::string name) : content(std::move(file)), fileName(std::move(name)) {}

double Sound::lengthMs() const {
    if (!length)
        length = SoundReader(*this).lengthMs();
    return *length;
}

} // namespace platform
