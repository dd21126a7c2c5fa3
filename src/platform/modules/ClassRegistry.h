#pragma once

#include "platform/display/Node.h"
#include "platform/modules/DynamicObject.h"

namespace platform {

class Module;

/// The classes of one code domain, by full name: `statics<ClassRegistry>()`.
class ClassRegistry {
public:
    using MainFactory = std::function<Ref<Node>(const Ref<Module>&)>;

    /// A class that a module can name as its `main`.
    void defineMain(const std::string& name, MainFactory factory);
    /// A class whose statics other domains reach by name.
    void defineClass(const std::string& fullName, Ref<DynamicObject> classObject);

    /// Empty or null when there is none.
    MainFactory findMain(const std::string& name) const;
    Ref<DynamicObject> findClass(const std::string& fullName) const;

    /// Makes the classes of `other` visible here, behind this registry's own, until its domain closes.
    void include(CodeDomain& other);

private:
    std::map<std::string, MainFactory> mains;
    std::map<std::string, Ref<DynamicObject>> classes;
    std::vector<std::weak_ptr<CodeDomain>> included;
};

} // namespace platform

/// The one function that a game library exports. It runs on each load of a module that names the library,
/// with that module's new domain current.
extern "C" void wyrmhollowRegisterClasses(platform::ClassRegistry& classes);
