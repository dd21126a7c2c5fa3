#pragma once

#include "bake/Files.h"
#include "bake/source/SourceError.h"

#include <pugixml.hpp>

#include <map>
#include <vector>

namespace bake {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// An element of a source that remembers the file and line it was written on, also after includes have
/// been expanded. It keeps its document alive. Every accessor fails with a SourceError.
class Element {
public:
    /// The root of the file as it is written; SourceTree::load also expands it.
    static Element parse(const Path& file);

    Element(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node);

    std::string_view tag() const { return xml.name(); }
    pugi::xml_node node() const { return xml; }
    /// Another element of the same document.
    Element at(pugi::xml_node other) const { return {document, other}; }
    std::vector<Element> children() const;
    std::vector<Element> children(const char* tag) const;
    /// The elements that an XPath query finds from here.
    std::vector<Element> select(const char* query) const;

    bool has(const char* attribute) const { return !xml.attribute(attribute).empty(); }
    std::string text(const char* attribute) const;
    std::string text(const char* attribute, const std::string& fallback) const;
    double number(const char* attribute) const;
    double number(const char* attribute, double fallback) const;
    Parameters attributes() const;

    /// "file:line".
    std::string place() const;
    Path file() const;
    [[noreturn]] void fail(const std::string& reason) const;

    /// The element as a document of its own, without the record of where it came from.
    Bytes toXml(unsigned format = pugi::format_default) const;

    /// The attribute in which each element carries its place.
    static constexpr const char* placeAttribute = "bake-place";

private:
    std::shared_ptr<pugi::xml_document> document;
    pugi::xml_node xml;
};

} // namespace bake
