#pragma once

#include "bake/Bakery.h"
#include "bake/output/ModuleFile.h"

#include <set>

namespace bake {

/// Follows the recipes of apps and modules (see docs/content.md).
class RecipeReader {
public:
    RecipeReader(Bakery& bakery, Path fontsFolder) : bakery(bakery), fontsFolder(std::move(fontsFolder)) {}

    /// The files of the app folder that an <app> describes.
    Entries app(const Element& recipe);

    /// The file called `name`, made from `source` in the way that their endings ask for.
    Baked make(const Path& name, const Path& source, const Parameters& parameters);

private:
    Baked fileFor(const Element& item, const Path& name);
    Baked patchedJson(const Element& item) const;
    Baked picture(const Path& name, const Element& svg);
    Baked sound(const Element& source);
    Baked module(const Element& recipe);
    std::set<std::string> assetsKnownTo(const Element& recipe);
    void addMenus(ModuleFile& module, const Element& item, const Element& recipe);
    void addAsset(ModuleFile& module, const Element& asset);
    void addMovie(ModuleFile& module, const Element& movie);
    void addFonts(Entries& files, const Element& item) const;

    Bakery& bakery;
    Path fontsFolder;
    /// Most files go into several modules or apps, and are read only once.
    std::map<std::tuple<Path, Path, Parameters>, Baked> made;
};

} // namespace bake
