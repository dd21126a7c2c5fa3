#pragma once

#include "platform/base/Strings.h"

#include <optional>

namespace bridges {

/// An app that is installed on the device.
struct PackageInfo {
    std::string packageId;
    std::optional<std::string> label;

    static PackageInfo parseFromTabbedRow(std::string_view row) {
        const auto fields = platform::split(row, "\t");
        return {fields[0], fields.size() > 1 ? std::optional(fields[1]) : std::nullopt};
    }
};

} // namespace bridges
