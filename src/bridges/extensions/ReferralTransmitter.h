#pragma once

#include <string>

namespace bridges {

/// Reports the install referral to one destination, on every start until that has accepted it.
struct ReferralTransmitter {
    /// The name under which acceptance is remembered.
    std::string destination;
    /// The store's platform string.
    std::string context;
    std::string endpoint;
    /// The exact reply that accepts the report; when empty, any reply does.
    std::string expectedResponse;
    /// When not empty, the only referral tag that this destination hears of.
    std::string tagFilter;

    /// One attempt, which may outlive this object.
    void run() const;
};

} // namespace bridges
