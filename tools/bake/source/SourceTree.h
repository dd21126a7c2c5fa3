#pragma once

#include "bake/source/Element.h"

namespace bake {

/// The content folder. For use on the main thread only.
class SourceTree {
public:
    explicit SourceTree(Path root) : rootFolder(std::move(root)) {}

    const Path& root() const { return rootFolder; }

    /// The file that `user` means by `name`: from the content folder if it starts with "/", else beside the
    /// file that `user` was written in. Fails at `user` where there is no such file.
    Path resolve(const Element& user, const std::string& name) const;

    /// Reads an XML or SVG source with its templates expanded (see Expander). The result is the caller's
    /// own to change.
    Element load(const Path& file, const Parameters& parameters = {});

    /// The file as written, read only once.
    const Element& parsed(const Path& file);

private:
    Path rootFolder;
    std::map<Path, Element> parsedFiles;
};

} // namespace bake
