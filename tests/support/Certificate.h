#pragma once

#include "support/TemporaryFolder.h"

namespace support {

/// A self-signed certificate for 127.0.0.1, as two PEM files.
class Certificate {
public:
    Certificate();
    ~Certificate();

    std::string file() const { return folder / "certificate.pem"; }
    std::string keyFile() const { return folder / "key.pem"; }

    /// Makes it the one authority that requests believe, for as long as it lives.
    void trust() const;

private:
    TemporaryFolder folder;
};

} // namespace support
