#pragma once

#include "platform/extensions/Extension.h"

#include <map>

namespace platform {

/// The native extensions of this device. There is one set at a time.
class Extensions {
public:
    Extensions();
    ~Extensions();

    static Extensions& current();

    /// Replaces any extension of that id for contexts made from now on.
    void install(const std::string& id, std::shared_ptr<Extension> extension);
    /// Installs a scripted extension for each id of a device file. Throws a `FileError` that names `source`
    /// when the text is not one.
    void installScripted(std::string_view json, std::string_view source);

    /// Null when there is none.
    std::shared_ptr<Extension> find(const std::string& id) const;

    // For whoever records what the app does.
    Signal<ExtensionContext&> contextCreated;
    Signal<ExtensionContext&, const std::string&, const ValueList&> called;

private:
    std::map<std::string, std::shared_ptr<Extension>> installed;
};

} // namespace platform
