#pragma once

#include <string>
#include <vector>

namespace Nolva::Test {

// A certificate and its private key, both PEM.
struct PemIdentity
{
    std::string certificate;
    std::string key;
};

// Certificates made at test time, all with EC P-256 keys and valid from an hour ago for two
// days: a test CA; signed by it, a server certificate for the given host names; a self-signed
// certificate for the same names (untrusted); and a CA-signed certificate for another name.
class TestCertificates
{
public:
    explicit TestCertificates(const std::vector<std::string> &hostNames,
                              const std::string &wrongName = "wrong-name.nolva.example");

    bool isValid() const { return !m_ca.certificate.empty(); }
    const std::string &caCertificate() const { return m_ca.certificate; }
    const PemIdentity &trusted() const { return m_trusted; }
    const PemIdentity &untrusted() const { return m_untrusted; }
    const PemIdentity &wrongName() const { return m_wrongName; }

    // Writes the CA certificate to path (mode 0600); false on failure.
    bool writeCaFile(const std::string &path) const;

private:
    PemIdentity m_ca;
    PemIdentity m_trusted;
    PemIdentity m_untrusted;
    PemIdentity m_wrongName;
};

} // namespace Nolva::Test
