#pragma once

#include <string>
#include <vector>

namespace testsupport {

// A certificate and its private key, as PEM texts.
struct TlsIdentity {
    std::string certPem;
    std::string keyPem;
};

// A certificate authority made for one test (an EC P-256 key and a
// self-signed CA certificate), which issues server certificates.
class TestCa {
public:
    explicit TestCa(const std::string& commonName = "fish test CA");

    const std::string& certPem() const { return ca_.certPem; }
    // A server certificate for the subject-alternative names, as OpenSSL
    // writes them ("DNS:localhost", "IP:127.0.0.1").
    TlsIdentity Issue(const std::vector<std::string>& altNames) const;

private:
    TlsIdentity ca_;
};

}  // namespace testsupport
