/*
 * Fetches a sound, adding a random number to web addresses and refusing bytes that cannot be
 * measured.
 */
#pragma once

#include "framework/core/AssetDownload.h"

namespace framework {

class AssetDownloadSound final : public AssetDownload {
public:
    using AssetDownload::AssetDownload;

private:
    std::string requestAddress() const override;
    platform::Ref<platform::Object> decode(const platform::Bytes& bytes) const override;
};

} // namespace framework
