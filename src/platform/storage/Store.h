#pragma once

#include "platform/base/Value.h"

namespace platform {

/// Named values that outlast the run, each with its kind, not-a-number included.
class Store {
public:
    /// Reads the file if there is one. One that cannot be used is reported and set aside, never overwritten,
    /// and the store starts empty.
    explicit Store(std::string path);

    /// Changes last beyond the run only after `flush`. Functions and objects are stored as undefined.
    ValueMap data;

    /// A failure leaves the previous file whole and gives false; the first of a series is reported.
    bool flush();

private:
    void setAside(std::string_view problem);

    std::string path;
    /// What the file holds, so that flushing without a change writes nothing.
    std::string stored;
    bool writable = true;
    bool failing = false;
};

} // namespace platform
