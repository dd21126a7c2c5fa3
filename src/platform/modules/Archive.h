#pragma once

#include "platform/base/Strings.h"

#include <memory>

struct zip;

namespace platform {

/// A zip archive in memory. Whatever is wrong with it throws a `FileError` that names it.
class Archive {
public:
    static constexpr std::size_t maxEntryBytes = 64 << 20;

    /// Whether the bytes begin as an archive does.
    static bool isArchive(std::string_view bytes);

    Archive(Bytes bytes, std::string name);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    const std::string& name() const { return fileName; }
    /// In the archive's order.
    std::vector<std::string> entries() const;
    bool has(const std::string& entry) const;
    Bytes read(const std::string& entry) const;

private:
    Bytes content;
    std::string fileName;
    zip* handle = nullptr;
};

} // namespace platform
