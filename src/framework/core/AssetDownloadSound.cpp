#include "framework/core/AssetDownloadSound.h"

#include "platform/audio/Sound.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/net/Url.h"

namespace framework {

using namespace platform;

std::string AssetDownloadSound::requestAddress() const {
    // The number keeps caches from answering.
    return isWebAddress(url) ? url + '?' + formatNumber(randomUnit()) : url;
}

Ref<Object> AssetDownloadSound::decode(const Bytes& bytes) const {
    auto sound = make<Sound>(bytes, url);
    // Measuring it refuses a file that is no sound before that takes the name.
    sound->lengthMs();
    return sound;
}

} // namespace framework
