/*
 * Runs the openssl command to make a key and certificate in a temporary folder, and lets
 * `SSL_CERT_FILE` point there from `trust` until destruction.
 */
#include "support/Certificate.h"

#include <cstdlib>
#include <stdexcept>

namespace support {

Certificate::Certificate() {
    // `-nodes` leaves the key without a passphrase, so it can be loaded without asking. The
    // address must be in `subjectAltName`, where clients look for it.
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
        keyFile() + "' -out '" + file() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("openssl cannot make a certificate");
}

Certificate::~Certificate() {
    unsetenv("SSL_CERT_FILE");
}

void Certificate::trust() const {
    setenv("SSL_CERT_FILE", file().c_str(), 1);
}

} // namespace support
