#pragma once

#include "platform/display/Container.h"
#include "platform/modules/GameLibraries.h"
#include "platform/modules/Module.h"

namespace platform {

enum class DomainChoice {
    /// The module joins the loading code's domain, where its `main` is looked up and its classes are found.
    /// If it names a game library it still has statics and callbacks of its own.
    Current,
    /// A new domain, which sees no class of any other and is seen by none.
    New,
};

/// Loads a module file or a picture, and shows it as its one child. A module's main object is made, then
/// added, and then `completed` follows; all that happens in one later event, never inside `load`.
class ModuleLoader : public Container {
public:
    ModuleLoader();
    ~ModuleLoader() override;

    /// From a web address or a file, as `platform::load` reads it. What was loaded before is unloaded.
    void load(const std::string& address, DomainChoice choice = DomainChoice::Current);
    /// From bytes that are at hand; `address` names them in messages.
    void loadBytes(Bytes bytes, std::string address, DomainChoice choice = DomainChoice::Current);

    /// Throws the `FileError`, naming `address`, that loading these bytes would meet because of the file
    /// itself: one that is no module file or picture, or is damaged anywhere, also deep inside.
    static void check(Bytes bytes, const std::string& address);

    /// For modules from strangers: from now on each gets a new domain that has just the classes which
    /// `registration` defines, and one that names a game library is refused.
    void confineTo(GameLibraries::Registration registration) { confinement = std::move(registration); }

    /// Cancels a load, or takes the content away. A domain made for it closes: its callbacks, tweens and
    /// sounds end at once, and its statics go after the event in progress, so the module itself may ask.
    void unload();

    /// The main object, a `Movie` unless the module names a class; a `Bitmap` for a picture. Null until
    /// loaded.
    const Ref<Node>& content() const { return mainObject; }
    /// Null until loaded, and for a picture.
    const Ref<Module>& module() const { return loadedModule; }
    /// Where the content's code runs; null until loaded.
    CodeDomain* domain() const { return contentDomain.get(); }
    /// Null when that domain has no class of the name.
    Ref<DynamicObject> findClass(const std::string& fullName) const;

    Signal<> completed;
    /// With a text that names the file and the reason, which has been written to standard error.
    Signal<const std::string&> failed;
    Signal<std::size_t, std::size_t> progressed;
    /// An error that ended an event of a module with a domain of its own. Without a listener it goes to
    /// standard error.
    Signal<const std::exception&> uncaughtError;

private:
    void open(Bytes bytes, const std::string& address, DomainChoice choice);
    void instantiate(const Ref<Module>& opened, DomainChoice choice);
    void enterNewDomain();
    void fail(const std::string& problem);

    Owner loading;
    GameLibraries::Registration confinement;
    Ref<Module> loadedModule;
    Ref<Node> mainObject;
    std::shared_ptr<CodeDomain> contentDomain;
    bool ownsDomain = false;
};

} // namespace platform
