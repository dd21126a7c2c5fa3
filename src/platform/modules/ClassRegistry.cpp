/*
 * Maps names to main-object factories and to class objects, a later definition replacing an
 * earlier one, and extends the lookup of classes, though not of factories, to included domains.
 */
#include "platform/modules/ClassRegistry.h"

namespace platform {

void ClassRegistry::defineMain(const std::string& name, MainFactory factory) {
    mains[name] = std::move(factory);
}

void ClassRegistry::defineClass(const std::string& fullName, Ref<DynamicObject> classObject) {
    classes[fullName] = std::move(classObject);
}

ClassRegistry::MainFactory ClassRegistry::findMain(const std::string& name) const {
    const auto entry = mains.find(name);
    return entry == mains.end() ? nullptr : entry->second;
}

Ref<DynamicObject> ClassRegistry::findClass(const std::string& fullName) const {
    if (const auto entry = classes.find(fullName); entry != classes.end())
        return entry->second;
    // Searched in order of inclusion, and through each domain's own registry, so that its
    // inclusions count too.
    for (const auto& each : included) {
        const auto domain = each.lock();
        if (auto found = domain && !domain->isClosed() ? domain->statics<ClassRegistry>().findClass(fullName)
                                                       : nullptr)
            return found;
    }
    return nullptr;
}

void ClassRegistry::include(CodeDomain& other) {
    // Weak entries don't keep a domain alive; dead ones are cleared out here.
    std::erase_if(included, [](const auto& each) { return each.expired(); });
    included.push_back(other.weak_from_this());
}

} // namespace platform
