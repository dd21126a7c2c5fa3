/*
 * Parses the command line and runs the requested bakes over one shared Bakery. The options for
 * apps, generated files and a single target are tested separately, so one run may do several, in
 * that order. An exception from a bake ends the program with its message and exit code 1.
 */
#include "bake/output/AppFolder.h"
#include "bake/recipe/RecipeReader.h"
#include "bake/scenes/Scenes.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace bake;

namespace {

struct Options {
    std::string content = "content";
    std::string cache;
    std::string fonts;
    std::string apps;
    std::string site;
    std::string generated;
    std::vector<std::string> single;
    std::vector<std::pair<std::string, std::string>> parameters;
};

void bakeApps(Bakery& bakery, const Options& options) {
    // Scenes come first because recipes may take files from bakery.generated.
    generateScenes(bakery);
    RecipeReader reader(bakery, options.fonts);
    std::map<Path, Entries> apps;
    for (const auto& entry : std::filesystem::directory_iterator(bakery.sources.root() / "apps")) {
        if (const Path recipe = entry.path() / "app.xml"; exists(recipe))
            apps[entry.path().filename()] = reader.app(bakery.sources.load(recipe));
    }
    // Folders are written once all the recipes have been read. Writing waits for each file's
    // bytes, so doing it inside the loop above would hold back the jobs of later apps.
    for (const auto& [name, files] : apps)
        writeAppFolder(options.apps / name, files);
    if (!options.site.empty())
        writeAppFolder(options.site,
                       reader.app(bakery.sources.load(bakery.sources.root() / "site/site.xml")));
    // Sweeping deletes each kept result that has not been asked for, so it must follow the apps
    // and the site. The other bakes ask for just a part and do not sweep.
    bakery.oven.sweep();
}

void bakeGenerated(Bakery& bakery, const Path& folder) {
    generateScenes(bakery);
    for (const auto& [name, bytes] : bakery.generated)
        writeFile(folder / name, bytes.get());
}

void bakeSingle(Bakery& bakery, const Options& options) {
    const Path target = options.single[1];
    const Parameters parameters(options.parameters.begin(), options.parameters.end());
    writeFile(target, RecipeReader(bakery, options.fonts).make(target, options.single[0], parameters).get());
}

void run(const Options& options) {
    // The digest of the running executable serves as the tool version, so a rebuilt tool with
    // different bytes does not reuse old results.
    Bakery bakery{SourceTree(options.content), Oven(options.cache, digest(readFile("/proc/self/exe")))};
    if (!options.apps.empty())
        bakeApps(bakery, options);
    if (!options.generated.empty())
        bakeGenerated(bakery, options.generated);
    // The option takes exactly two values, so a list that is not empty has both the source at 0
    // and the target at 1.
    if (!options.single.empty())
        bakeSingle(bakery, options);
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App command("Turns the sources of pictures, sounds and menus into app folders.");
    command.add_option("--content", options.content, "The sources")->check(CLI::ExistingDirectory);
    command.add_option("--cache", options.cache, "Where results are kept between runs")->required();
    auto* fonts = command.add_option("--fonts", options.fonts, "The fonts that every app carries");
    auto* apps = command.add_option("--apps", options.apps, "Bake every app into this folder")->needs(fonts);
    command.add_option("--site", options.site, "And the local server's files into this one")->needs(apps);
    command.add_option("--generated", options.generated, "Write what the scenes give into this folder");
    command.add_option("--single", options.single, "Bake one SOURCE into one TARGET")->expected(2);
    command.add_option("--set", options.parameters, "NAME and VALUE of a parameter of that source");
    CLI11_PARSE(command, argc, argv);
    run(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
