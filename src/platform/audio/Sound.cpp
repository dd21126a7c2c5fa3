/*
 * Holds a sound file's bytes and works out its length on demand. The length is stored only after
 * the cut-off check passes, so a broken file throws on every call.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/SoundReader.h"
#include "platform/base/Error.h"

namespace platform {

Sound::Sound(Bytes file, std::string name) : content(std::move(file)), fileName(std::move(name)) {}

double Sound::lengthMs() const {
    if (!length) {
        SoundReader reader(*this);
        if (reader.isCutOff())
            throw FileError(fileName, "the sound is cut off");
        length = reader.lengthMs();
    }
    return *length;
}

} // namespace platform
