#pragma once

#include "bake/output/Zip.h"
#include "bake/source/Element.h"

namespace bake {

/// Puts a module file together (see docs/modules.md).
class ModuleFile {
public:
    /// `attributes` are those of the <module> element.
    explicit ModuleFile(const Parameters& attributes);

    void addEntry(const std::string& file, Baked bytes);
    /// Lists an asset, which is held by the entry `file`. Throws for a name that is listed already or an
    /// entry that has not been added.
    void addAsset(const std::string& name, const std::string& file);
    void setMovie(const Element& movie);
    bool holds(const std::string& file) const { return entries.contains(file); }

    /// The archive, which is packed when it is first asked for.
    Baked finish() const;

private:
    std::shared_ptr<pugi::xml_document> document = std::make_shared<pugi::xml_document>();
    pugi::xml_node manifest = document->append_child("module");
    Entries entries;
};

} // namespace bake
