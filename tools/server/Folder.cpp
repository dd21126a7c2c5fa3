#include "server/Folder.h"

#include "platform/storage/Files.h"

#include <algorithm>

namespace server {

using namespace platform;

namespace fs = std::filesystem;

namespace {

constexpr std::pair<std::string_view, const char*> contentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css"},
    {".xml", "application/xml"},
    {".json", "application/json"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".gif", "image/gif"},
};

const char* contentTypeOf(std::string_view name) {
    for (const auto& [ending, type] : contentTypes) {
        if (name.ends_with(ending))
            return type;
    }
    return "application/octet-stream";
}

} // namespace

Folder::Folder(const fs::path& root) : root(fs::weakly_canonical(fs::absolute(root))) {}

std::optional<fs::path> Folder::locate(const std::string& name) const {
    if (!staysInsideFolder(name))
        return std::nullopt;
    std::error_code failure;
    const fs::path real = fs::canonical(root / name, failure);
    if (failure || !staysInsideFolder(real.lexically_relative(root).string()))
        return std::nullopt;
    return real;
}

std::optional<fs::path> Folder::locateFile(const std::string& name) const {
    const auto path = locate(name);
    return path && fileExists(*path) ? path : std::nullopt;
}

std::optional<Bytes> Folder::read(const std::string& name) const {
    const auto path = locateFile(name);
    return path ? std::optional(readFile(*path)) : std::nullopt;
}

std::vector<std::string> Folder::list(const std::string& subfolder) const {
    std::vector<std::string> names;
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(locate(subfolder).value_or(""), noFolder)) {
        if (const std::string name = entry.path().filename(); locateFile(joinPath(subfolder, name)))
            names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

Reply Folder::file(const std::string& name) const {
    auto bytes = read(name);
    return bytes ? Reply{std::move(*bytes), contentTypeOf(name)} : Reply::notFound();
}

Reply Folder::page(const std::string& name, const Fields& values) const {
    Reply reply = file(name);
    for (const auto& [key, value] : values)
        reply.body = replaceAll(reply.body, "{{" + key + "}}", escapeMarkup(value));
    return reply;
}

std::string escapeMarkup(std::string text) {
    constexpr std::pair<const char*, const char*> entities[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&#39;"}};
    for (const auto& [character, entity] : entities)
        text = replaceAll(text, character, entity);
    return text;
}

} // namespace server
