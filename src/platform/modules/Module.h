#pragma once

#include "platform/audio/Sound.h"
#include "platform/base/XmlElement.h"
#include "platform/graphics/Picture.h"
#include "platform/modules/Archive.h"

namespace platform {

class Movie;

/// What names take where they end as a module file does.
inline constexpr std::string_view moduleExtension = ".qfm";

enum class AssetKind { Picture, Sound, Clip, Font, Text };

/// By the file name's ending.
AssetKind assetKindOf(std::string_view file);

struct ModuleAsset {
    std::string name;
    /// The entry that holds it.
    std::string file;
    AssetKind kind;
};

/// A module file, opened: data only. docs/modules.md gives the format. Whatever is wrong with it, or missing
/// from it, throws a `FileError` that names it.
class Module final : public Object {
public:
    Module(Bytes bytes, std::string address);

    /// Where it was loaded from.
    const std::string& address() const { return archive.name(); }
    /// The root of module.xml.
    const XmlElement& manifest() const { return root; }
    Size size() const;
    double frameRate() const;

    /// In the order listed.
    const std::vector<ModuleAsset>& assets() const { return assetList; }
    /// The first of that name, or null.
    const ModuleAsset* findAsset(std::string_view name) const;

    // Each makes a new instance from an entry of the archive.
    bool hasEntry(const std::string& file) const { return archive.has(file); }
    Bytes bytes(const std::string& file) const { return archive.read(file); }
    Ref<Picture> picture(const std::string& file) const;
    Ref<Sound> sound(const std::string& file) const;
    Ref<Movie> clip(const std::string& file) const;
    XmlElement document(const std::string& file) const;

    /// Reads every entry, so that damage anywhere in the file throws now rather than when it is used.
    void readThrough() const;

private:
    std::string entryName(const std::string& file) const;

    Archive archive;
    XmlElement root;
    std::vector<ModuleAsset> assetList;
};

} // namespace platform
