#pragma once

#include "platform/net/Url.h"
#include "server/Reply.h"

#include <filesystem>

namespace server {

/// Files to serve, read afresh for each request. No name, and no link in the folder, leads out of it.
class Folder {
public:
    explicit Folder(const std::filesystem::path& root);

    std::optional<platform::Bytes> read(const std::string& name) const;
    /// The names of the files directly in `subfolder`, sorted.
    std::vector<std::string> list(const std::string& subfolder) const;

    /// The file with the content type of its ending, or "not found".
    Reply file(const std::string& name) const;
    /// The same for HTML or XML, with each "{{name}}" of `values` filled in and escaped.
    Reply page(const std::string& name, const platform::Fields& values) const;

private:
    std::optional<std::filesystem::path> locate(const std::string& name) const;
    std::optional<std::filesystem::path> locateFile(const std::string& name) const;

    std::filesystem::path root;
};

/// Safe as text or as an attribute's value, in HTML and in XML.
std::string escapeMarkup(std::string text);

} // namespace server
