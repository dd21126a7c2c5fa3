#pragma once

#include "platform/base/Strings.h"
#include "platform/events/Callback.h"
#include "platform/events/Object.h"

namespace framework {

/// One asset on its way into `AssetLibrary`.
class AssetDownload : public platform::Object {
public:
    AssetDownload(std::string name, std::string url) : name(std::move(name)), url(std::move(url)) {}

    void start();

    const std::string name;
    const std::string url;
    bool complete = false;
    bool error = false;
    platform::Ref<platform::Object> content;
    /// Follows success and failure alike.
    platform::Callback<void(AssetDownload&)> onFinish;

private:
    virtual std::string requestAddress() const { return url; }
    /// Throws a `FileError` when the bytes are not what was asked for.
    virtual platform::Ref<platform::Object> decode(const platform::Bytes& bytes) const = 0;

    void receive(const platform::Bytes& bytes);
    void finish(bool received);
};

} // namespace framework
