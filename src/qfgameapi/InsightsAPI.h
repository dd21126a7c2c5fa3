#pragma once

#include <optional>
#include <string>

namespace qfgameapi {

/// A/B tests, for wrappers that offer them. With one that does not, no test is ever loaded.
class InsightsAPI {
public:
    void init(const std::string& applicationKey, const std::string& privateKey) const;
    void loadAB(const std::string& testName) const;
    void recordEvent(const std::string& eventName) const;
    bool isABLoaded(const std::string& testName) const;
    std::optional<std::string> getABVariable(const std::string& testName, const std::string& variableName,
                                             const std::string& defaultText = {}) const;
};

} // namespace qfgameapi
