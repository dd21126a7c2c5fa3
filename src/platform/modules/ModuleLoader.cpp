/*
 * Loads a module or a picture, makes a node of it and shows that as a child. Fetched and given
 * bytes both end in `open`, which adds the main object and emits `completed`, or unloads and
 * reports through `fail`. Content runs in `contentDomain`, either the domain current at opening or
 * a new one that the loader owns. Content can unload the loader while it is being made or added,
 * so the members are looked at again after such steps.
 */
#include "platform/modules/ModuleLoader.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/events/Schedule.h"
#include "platform/modules/Movie.h"
#include "platform/net/Fetch.h"

namespace platform {
namespace {

constexpr auto unknownKind = "neither a module file nor a PNG, JPEG or GIF picture";

/// The query may hold identifiers, which have no place in a log.
std::string naming(const std::string& address, std::string_view problem) {
    const std::string name = address.substr(0, isWebAddress(address) ? address.find('?') : address.npos);
    // A problem that already holds the name just loses the query; any other is given the name by
    // `FileError`.
    return contains(problem, name) ? replaceAll(problem, address, name) : FileError(name, problem).what();
}

Ref<Node> makeMainObject(const Ref<Module>& module) {
    const std::optional<std::string> main = module->manifest().findAttribute("main");
    if (!main)
        return make<Movie>(*module);
    // Looks in the current domain, so `instantiate` must have entered the content's before.
    const ClassRegistry::MainFactory factory = statics<ClassRegistry>().findMain(*main);
    if (!factory)
        throw Error("its main class \"" + *main + "\" is not one that the app has");
    return factory(module);
}

} // namespace

ModuleLoader::ModuleLoader() = default;

ModuleLoader::~ModuleLoader() {
    unload();
}

void ModuleLoader::load(const std::string& address, DomainChoice choice) {
    unload();
    platform::load(
        loading, address,
        [=, this](const Response& response) {
            if (response.ok())
                open(response.body, response.url.empty() ? address : response.url, choice);
            else
                fail(naming(address, response.error));
        },
        [this](std::size_t loaded, std::size_t total) { progressed.emit(loaded, total); });
}

void ModuleLoader::loadBytes(Bytes bytes, std::string address, DomainChoice choice) {
    unload();
    // Posted through `loading`, so an `unload` before it runs cancels it, as with a fetch.
    post(loading, [this, file = std::move(bytes), name = std::move(address), choice]() mutable {
        open(std::move(file), name, choice);
    });
}

void ModuleLoader::check(Bytes bytes, const std::string& address) {
    // Makes no main object, so this runs none of the module's classes.
    if (Archive::isArchive(bytes))
        Module(std::move(bytes), address).readThrough();
    else if (Picture::recognises(bytes))
        Picture::decode(std::move(bytes), address);
    else
        throw FileError(address, unknownKind);
}

void ModuleLoader::open(Bytes bytes, const std::string& address, DomainChoice choice) {
    try {
        // The default; `instantiate` replaces it where the content needs a domain of its own.
        contentDomain = CodeDomain::current().shared_from_this();
        if (Archive::isArchive(bytes))
            instantiate(make<Module>(std::move(bytes), address), choice);
        else if (Picture::recognises(bytes))
            mainObject = make<Bitmap>(Picture::decode(std::move(bytes), address));
        else
            throw Error(unknownKind);
    } catch (const std::exception& error) {
        // Unloading comes first, so `failed` listeners find the loader empty and can load again.
        unload();
        return fail(naming(address, error.what()));
    }

    // The main object may have the module unloaded as it is made or added.
    if (const Ref<Node> main = mainObject; main && contentDomain)
        addChild(main);
    // Null again if the content was unloaded while it was being added; then nothing has completed.
    if (mainObject)
        completed.emit();
}

void ModuleLoader::instantiate(const Ref<Module>& opened, DomainChoice choice) {
    const std::optional<std::string> code = opened->manifest().findAttribute("code");
    if (code && confinement)
        throw Error("it may not name a game library");
    // Named code gets a new domain even where the choice is `Current`; the current domain then
    // includes its classes.
    if (code || confinement || choice == DomainChoice::New)
        enterNewDomain();
    // Must come before `scope`, after which the same call would reach the new domain's own
    // registry.
    if (code && choice == DomainChoice::Current)
        statics<ClassRegistry>().include(*contentDomain);

    // Keeps the domain alive even if the main object's factory unloads this loader.
    const auto home = contentDomain;
    const CodeDomain::Scope scope(*home);
    if (code)
        GameLibraries::current().find (*code)(statics<ClassRegistry>());
    if (confinement)
        confinement(statics<ClassRegistry>());
    Ref<Node> main = makeMainObject(opened);
    // They differ once the factory has unloaded or reloaded this loader; the node it made is then
    // dropped.
    if (contentDomain == home) {
        loadedModule = opened;
        mainObject = std::move(main);
    }
}

void ModuleLoader::enterNewDomain() {
    // Made but not yet current: `instantiate` enters it with its scope.
    contentDomain = CodeDomain::create();
    ownsDomain = true;
    // The handler holds the loader weakly, as the domain can outlive it; errors without a listener
    // go to `reportProblem`.
    contentDomain->setErrorHandler([self = Weak<ModuleLoader>(this)](const std::exception& error) {
        if (self && self->uncaughtError.hasListeners())
            self->uncaughtError.emit(error);
        else
            reportProblem(error.what());
    });
}

void ModuleLoader::unload() {
    const EventScope event;
    loading.cancelCallbacks();
    // Members are emptied before the content hears anything, so a nested `unload` finds nothing
    // left to do.
    const auto domain = std::exchange(contentDomain, nullptr);
    loadedModule.reset();
    // The content hears that it leaves the stage while its domain is still open.
    if (const Ref<Node> main = std::exchange(mainObject, nullptr))
        main->removeFromParent();
    // A domain that the loader didn't create stays open, as other code runs in it.
    if (std::exchange(ownsDomain, false))
        domain->close();
}

void ModuleLoader::fail(const std::string& problem) {
    // Callers pass text from `naming`, since it is reported here as well as sent to listeners.
    reportProblem(problem);
    failed.emit(problem);
}

Ref<DynamicObject> ModuleLoader::findClass(const std::string& fullName) const {
    return contentDomain ? contentDomain->statics<ClassRegistry>().findClass(fullName) : nullptr;
}

} // namespace platform
