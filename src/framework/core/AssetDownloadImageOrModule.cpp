/*
 * Tells the two kinds apart by the bytes, not the address: an archive becomes a clip, and anything
 * else is read as a picture.
 */
#include "framework/core/AssetDownloadImageOrModule.h"

#include "framework/core/ModuleClip.h"

namespace framework {

using namespace platform;

Ref<Object> AssetDownloadImageOrModule::decode(const Bytes& bytes) const {
    if (Archive::isArchive(bytes))
        return make<ModuleClip>(make<Module>(bytes, url));
    return make<Picture>(bytes, url);
}

} // namespace framework
