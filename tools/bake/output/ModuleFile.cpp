/*
 * Gathers a module's entries and builds its XML manifest alongside, then packs both into one
 * archive. An entry must be added before an asset can refer to it.
 */
#include "bake/output/ModuleFile.h"

namespace bake {

ModuleFile::ModuleFile(const Parameters& attributes) {
    for (const auto& [name, value] : attributes)
        manifest.append_attribute(name.c_str()) = value.c_str();
}

void ModuleFile::addEntry(const std::string& file, Baked bytes) {
    if (!entries.emplace(file, std::move(bytes)).second)
        throw std::runtime_error("the module already holds \"" + file + "\"");
}

void ModuleFile::addAsset(const std::string& name, const std::string& file) {
    if (!manifest.find_child_by_attribute("asset", "name", name.c_str()).empty())
        throw std::runtime_error("the asset \"" + name + "\" is listed twice");
    if (!holds(file))
        throw std::runtime_error("the module holds no \"" + file + "\"");
    pugi::xml_node asset = manifest.append_child("asset");
    asset.append_attribute("name") = name.c_str();
    asset.append_attribute("file") = file.c_str();
}

void ModuleFile::setMovie(const Element& movie) {
    manifest.append_copy(movie.node());
}

Baked ModuleFile::finish() const {
    Entries all = entries;
    all["module.xml"] = ready(Element(document, manifest).toXml());
    // Deferred, so packing runs on the thread that first asks for the bytes, and no worker is held
    // up waiting for entries. The lambda owns its map, so the result outlives this object.
    return std::async(std::launch::deferred, [all = std::move(all)] { return zip(all); });
}

} // namespace bake
