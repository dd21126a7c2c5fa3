#pragma once

#include "framework/core/AssetDownload.h"

namespace framework {

/// Gives a picture, or a module's movie. Whatever code the module names does not run.
class AssetDownloadImageOrModule final : public AssetDownload {
public:
    using AssetDownload::AssetDownload;

private:
    platform::Ref<platform::Object> decode(const platform::Bytes& bytes) const override;
};

} // namespace framework
