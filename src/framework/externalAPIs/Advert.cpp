/*
 * Makes a module's main object from the `movie` element of its manifest, and turns it into a link
 * if the manifest has a web address.
 */
#include "framework/externalAPIs/Advert.h"

#include "platform/Application.h"
#include "platform/modules/Module.h"
#include "platform/net/Url.h"

namespace framework {

using namespace platform;

void Advert::registerClass(ClassRegistry& classes) {
    classes.defineMain("Advert", [](const Ref<Module>& module) {
        return make<Advert>(*module, module->manifest().child("movie"));
    });
}

Advert::Advert(const Module& module, const XmlElement& description) : Movie(module, description) {
    const std::string link = module.manifest().attribute("link");
    // Any other link leaves the movie without a hand cursor or tap handler.
    if (!isWebAddress(link))
        return;
    setHandCursor(true);
    click.connect(*this, [this, link] {
        Application::current().openUrl(link);
        followed.emit();
    });
}

} // namespace framework
