#pragma once

#include "bake/Owned.h"
#include "bake/recipe/RecipeReader.h"

#include <gmock/gmock.h>
#include <zip.h>

namespace bake {

/// An empty content folder and cache for each test.
class Workshop : public testing::Test {
protected:
    Workshop() { remove_all(folder); }

    void write(const std::string& name, const std::string& text) const { writeFile(folder / name, text); }

    /// One run of the tool on one source.
    Bytes bake(const std::string& source, const std::string& target) const {
        Bakery bakery{SourceTree(folder), Oven(folder / "cache", "1")};
        return RecipeReader(bakery, {}).make(target, folder / source, {}).get();
    }

    /// The message with which baking fails, with file names counted from the content folder.
    std::string failureOf(const std::string& source, const std::string& target) const {
        try {
            bake(source, target);
        } catch (const SourceError& error) {
            return std::string(error.what()).substr(folder.string().size() + 1);
        }
        return "no failure";
    }

    const Path folder = Path(SCRATCH_FOLDER) / testing::UnitTest::GetInstance()->current_test_info()->name();
};

/// Throws where the archive has no such entry.
inline Bytes entryOf(const Bytes& archive, const std::string& name) {
    const Owned<zip_t, zip_discard> opened(zip_open_from_source(
        zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr), 0, nullptr));
    zip_stat_t entry;
    if (!opened || zip_stat(opened.get(), name.c_str(), 0, &entry) != 0)
        throw std::runtime_error("no entry " + name);
    Bytes bytes(entry.size, '\0');
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(opened.get(), entry.index, 0));
    zip_fread(file.get(), bytes.data(), bytes.size());
    return bytes;
}

/// The values that an XPath query finds in a module's manifest.
inline std::vector<std::string> valuesIn(const Path& module, const char* query) {
    pugi::xml_document manifest;
    manifest.load_string(entryOf(readFile(module), "module.xml").c_str());
    std::vector<std::string> values;
    for (const pugi::xpath_node found : manifest.select_nodes(query))
        values.emplace_back(found.attribute().value());
    return values;
}

} // namespace bake
