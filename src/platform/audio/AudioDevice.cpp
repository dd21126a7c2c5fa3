/*
 * Keeps the one current audio device: constructing any device enters it, and destroying it clears
 * the entry again.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/base/Ambient.h"

namespace platform {
namespace {

constinit Ambient<AudioDevice> ambient("audio device");

} // namespace

AudioDevice::AudioDevice() {
    ambient.enter(*this);
}

AudioDevice::~AudioDevice() {
    ambient.leave();
}

AudioDevice& AudioDevice::current() {
    return ambient.get();
}

} // namespace platform
