#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace platform {

/// An element of an XML document. Copies are cheap, refer to the same element and keep the document alive.
/// An absent element is false, and has no name, text, attributes or children, so lookups can be chained.
class XmlElement {
public:
    XmlElement() = default;

    /// The root of the document. Throws a `FileError` that names `source` when it is not well formed.
    static XmlElement parse(std::string_view text, std::string_view source);

    explicit operator bool() const { return node != nullptr; }
    bool operator==(const XmlElement& other) const { return node == other.node; }

    std::string_view name() const;
    /// All text in and below the element.
    std::string text() const;

    bool has(std::string_view attributeName) const;
    /// `fallback` when the attribute is absent; an empty attribute is present.
    std::string attribute(std::string_view attributeName, std::string_view fallback = {}) const;
    std::optional<std::string> findAttribute(std::string_view attributeName) const;
    /// The attribute's `parseNumber` reading.
    double number(std::string_view attributeName, double fallback = 0) const;
    /// Whether the attribute is exactly "true".
    bool flag(std::string_view attributeName) const;
    std::vector<std::pair<std::string, std::string>> attributes() const;

    /// The first child of that name.
    XmlElement child(std::string_view childName) const;
    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(std::string_view childName) const;
    /// Every element of that name below this one, in document order.
    std::vector<XmlElement> descendants(std::string_view descendantName) const;

    /// A deep copy, as the root of a document of its own.
    XmlElement clone() const;
    void setName(const std::string& newName);
    void setAttribute(const std::string& attributeName, const std::string& value);
    void removeAttribute(const std::string& attributeName);
    /// Appends a deep copy of `element` and gives that copy.
    XmlElement append(const XmlElement& element);
    /// Puts a deep copy of `element` in this one's place and gives that copy. This one stays readable.
    XmlElement replaceWith(const XmlElement& element);

    std::string toString() const;

private:
    XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node);

    const char* valueOf(std::string_view attributeName) const;

    std::shared_ptr<pugi::xml_document> document;
    pugi::xml_node_struct* node = nullptr;
};

} // namespace platform
