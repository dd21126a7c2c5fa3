#include "bake/source/SourceTree.h"

#include "bake/source/Expander.h"

namespace bake {

Path SourceTree::resolve(const Element& user, const std::string& name) const {
    const Path file = name.starts_with('/') ? rootFolder / name.substr(1) : user.file().parent_path() / name;
    if (!is_regular_file(file))
        user.fail("there is no file \"" + name + "\"");
    return file.lexically_normal();
}

Element SourceTree::load(const Path& file, const Parameters& parameters) {
    return Expander(*this).expand(parsed(file), parameters);
}

const Element& SourceTree::parsed(const Path& file) {
    auto found = parsedFiles.find(file);
    if (found == parsedFiles.end())
        found = parsedFiles.emplace(file, Element::parse(file)).first;
    return found->second;
}

} // namespace bake
