/*
 * Opens a module archive, reads its module.xml once into a manifest and an asset list, and builds
 * pictures, sounds, clips and documents from entries on request. Results aren't cached, so a
 * second request reads the archive again. A clip is a module within a module, opened the same way
 * from the bytes of an entry.
 */
#include "platform/modules/Module.h"

#include "platform/base/Error.h"
#include "platform/modules/Movie.h"

namespace platform {

AssetKind assetKindOf(std::string_view file) {
    static constexpr std::pair<std::string_view, AssetKind> endings[] = {
        {".png", AssetKind::Picture}, {".jpg", AssetKind::Picture}, {".jpeg", AssetKind::Picture},
        {".gif", AssetKind::Picture}, {".mp3", AssetKind::Sound},   {moduleExtension, AssetKind::Clip},
        {".ttf", AssetKind::Font},    {".otf", AssetKind::Font},
    };
    // The listed endings are in lower case, so the name is brought to it: "A.PNG" is a picture.
    const std::string name = toLower(file);
    for (const auto& [ending, kind] : endings) {
        if (name.ends_with(ending))
            return kind;
    }
    return AssetKind::Text;
}

// `archive` is declared before `root` and so is ready when `document` reads from it.
Module::Module(Bytes bytes, std::string address)
    : archive(std::move(bytes), std::move(address)), root(document("module.xml")) {
    if (root.name() != "module")
        throw FileError(archive.name(), "module.xml does not describe a module");
    for (const XmlElement& asset : root.children("asset")) {
        // Without a `file` attribute the name serves as the entry.
        const std::string file = asset.attribute("file", asset.attribute("name"));
        assetList.push_back({asset.attribute("name"), file, assetKindOf(file)});
    }
}

Size Module::size() const {
    return {root.number("width"), root.number("height")};
}

double Module::frameRate() const {
    return root.number("frameRate", 60);
}

const ModuleAsset* Module::findAsset(std::string_view name) const {
    const auto asset = std::ranges::find(assetList, name, &ModuleAsset::name);
    return asset == assetList.end() ? nullptr : &*asset;
}

// Names nest with the clips: a.qfm#b.qfm#c.png is a picture in a clip of a.qfm.
std::string Module::entryName(const std::string& file) const {
    return address() + '#' + file;
}

Ref<Picture> Module::picture(const std::string& file) const {
    return make<Picture>(bytes(file), entryName(file));
}

Ref<Sound> Module::sound(const std::string& file) const {
    return make<Sound>(bytes(file), entryName(file));
}

Ref<Movie> Module::clip(const std::string& file) const {
    return make<Movie>(Module(bytes(file), entryName(file)));
}

XmlElement Module::document(const std::string& file) const {
    return XmlElement::parse(bytes(file), entryName(file));
}

// Unpacks the entries but decodes none: a picture with a good checksum and bad contents passes.
void Module::readThrough() const {
    for (const std::string& entry : archive.entries())
        archive.read(entry);
}

} // namespace platform
