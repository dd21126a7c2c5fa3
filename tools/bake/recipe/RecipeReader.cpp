/*
 * Turns recipes into files: an app recipe yields a map of entries, a module recipe one finished
 * ModuleFile. Both settle their file items through fileFor, which picks where the content comes
 * from. Items with a plain source go on to make, which chooses by the source's ending and then by
 * its root tag. That root may itself be a module, so recipes nest, and the results of make are
 * shared through `made`.
 */
#include "bake/recipe/RecipeReader.h"

#include "bake/picture/Drawing.h"
#include "bake/recipe/MenuCheck.h"
#include "bake/sound/Orchestra.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bake {

namespace {

/// All attributes of a recipe's item but those that steer the bake are parameters of its source.
Parameters parametersOf(const Element& item) {
    Parameters parameters = item.attributes();
    // These must not reach the key of `made`: with the name left in, one source used under two
    // names would be made twice.
    for (const char* steering : {"name", "file", "source"})
        parameters.erase(steering);
    return parameters;
}

[[noreturn]] void failAsUnknown(const Element& item) {
    item.fail(fmt::format("<{}> does not belong in <{}>", item.tag(), item.node().parent().name()));
}

} // namespace

Entries RecipeReader::app(const Element& recipe) {
    Entries files;
    for (const Element& item : recipe.children()) {
        if (item.tag() == "fonts")
            addFonts(files, item);
        else if (item.tag() == "file")
            files[item.text("name")] = fileFor(item, item.text("name"));
        else
            failAsUnknown(item);
    }
    return files;
}

Baked RecipeReader::make(const Path& name, const Path& source, const Parameters& parameters) {
    // Only the extension of the name is in the key, so a.png and b.png from one source with equal
    // parameters share a result. The reference survives nested calls that add entries, because
    // std::map does not move its nodes. If making throws, the entry stays invalid and a later call
    // tries again.
    Baked& result = made[{name.extension(), source, parameters}];
    if (result.valid())
        return result;
    if (source.extension() != ".svg" && source.extension() != ".xml")
        return result = ready(readFile(source));
    const Element root = bakery.sources.load(source, parameters);
    if (root.tag() == "svg")
        return result = picture(name, root);
    if (root.tag() == "score")
        return result = sound(root);
    if (root.tag() == "module")
        return result = module(root);
    return result = ready(root.toXml());
}

Baked RecipeReader::fileFor(const Element& item, const Path& name) {
    return blaming(item.place(), [&] {
        // The first match wins: system, patch, generated, then source. Only the last goes through
        // make and its store.
        if (item.has("system"))
            return ready(readFile(item.text("system")));
        if (item.has("patch"))
            return patchedJson(item);
        if (!item.has("generated"))
            return make(name, bakery.sources.resolve(item, item.text("source")), parametersOf(item));
        const auto found = bakery.generated.find(item.text("generated"));
        if (found == bakery.generated.end())
            item.fail("nothing generates \"" + item.text("generated") + "\"");
        return found->second;
    });
}

Baked RecipeReader::patchedJson(const Element& item) const {
    const auto read = [&](const char* attribute) {
        const Path file = bakery.sources.resolve(item, item.text(attribute));
        return blaming(file, [&] { return nlohmann::ordered_json::parse(readFile(file)); });
    };
    // A JSON merge patch: {"a":1,"b":2} patched with {"b":null,"c":3} becomes {"a":1,"c":3}, and
    // arrays are replaced whole.
    auto merged = read("source");
    merged.merge_patch(read("patch"));
    return ready(merged.dump(2) + "\n");
}

Baked RecipeReader::sound(const Element& source) {
    return bakery.oven.bake(source.toXml(), [score = Score(source), place = source.place()] {
        return blaming(place, [&] { return perform(score).toMp3(); });
    });
}

Baked RecipeReader::picture(const Path& name, const Element& svg) {
    const Drawing drawing(svg);
    // The extension belongs in the key because the same markup encodes to different bytes for each
    // image format.
    return bakery.oven.bake(name.extension().string() + drawing.markup(),
                            [drawing, name] { return drawing.render().encodeAs(name); });
}

Baked RecipeReader::module(const Element& recipe) {
    ModuleFile module(recipe.attributes());
    // Items are handled in document order, so a movie must come after the items that bring the
    // files its pictures name.
    for (const Element& item : recipe.children()) {
        blaming(item.place(), [&] {
            if (item.tag() == "asset")
                addAsset(module, item);
            else if (item.tag() == "file")
                module.addEntry(item.text("name"), fileFor(item, item.text("name")));
            else if (item.tag() == "menus")
                addMenus(module, item, recipe);
            else if (item.tag() == "movie")
                addMovie(module, item);
            else
                failAsUnknown(item);
        });
    }
    return module.finish();
}

std::set<std::string> RecipeReader::assetsKnownTo(const Element& recipe) {
    std::set<std::string> names;
    for (const Element& asset : recipe.children("asset"))
        names.insert(asset.text("name"));
    // Packages are followed recursively, so menus may use assets of a package's own packages too.
    // The recursion ends at recipes that list none.
    for (const Element& package : recipe.select("menus/package"))
        names.merge(
            assetsKnownTo(bakery.sources.load(bakery.sources.resolve(package, package.text("source")))));
    return names;
}

void RecipeReader::addMenus(ModuleFile& module, const Element& item, const Element& recipe) {
    const Element document =
        bakery.sources.load(bakery.sources.resolve(item, item.text("source")), parametersOf(item));
    checkMenus(document, assetsKnownTo(recipe));
    module.addEntry("config.xml", ready(document.toXml()));
}

void RecipeReader::addAsset(ModuleFile& module, const Element& asset) {
    const std::string file = asset.text("file", asset.text("name"));
    // An asset with neither attribute adds no entry; it only gives an asset name to a file, which
    // is by default the name itself.
    if (asset.has("source") || asset.has("generated"))
        module.addEntry(file, fileFor(asset, file));
    module.addAsset(asset.text("name"), file);
}

void RecipeReader::addMovie(ModuleFile& module, const Element& movie) {
    for (const Element& picture : movie.select(".//picture")) {
        if (!module.holds(picture.text("file")))
            picture.fail("the module holds no \"" + picture.text("file") + "\"");
    }
    module.setMovie(movie);
}

void RecipeReader::addFonts(Entries& files, const Element& item) const {
    for (const auto& font : std::filesystem::directory_iterator(fontsFolder))
        files[item.text("name") / font.path().filename()] = ready(readFile(font));
}

} // namespace bake
