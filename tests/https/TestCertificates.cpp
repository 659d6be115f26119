/*
 * Makes a certificate authority and three server identities in memory, as PEM text, for testing
 * how a client checks certificates. One server certificate is signed by the authority for the
 * given hosts, one is self-signed for the same hosts, and one is signed by the authority for
 * another name. The constructor creates a new key for each and has makeCertificate() fill in and
 * sign the certificate. If any of them cannot be made, no identity is filled in.
 */
#include "TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace Nolva::Test {

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertPtr = std::unique_ptr<X509, decltype(&X509_free)>;

// Holds null when generation fails; makeCertificate() turns that into a null certificate, so the
// constructor needs no check of its own.
KeyPtr makeKey()
{
    return KeyPtr(EVP_EC_gen("P-256"), &EVP_PKEY_free);
}

bool addExtension(X509 *cert, X509 *issuer, int nid, const std::string &value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Gives the extension code both certificates to draw on: the "hash" key identifier is computed
    // from the subject's public key, which must therefore be set already.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext)
        return false;
    const bool added = X509_add_ext(cert, ext, -1) == 1;
    // X509_add_ext() stores a copy, so this one is freed whether or not it was added.
    X509_EXTENSION_free(ext);
    return added;
}

// A certificate for key, signed by issuerKey under issuer (itself when issuer is null).
CertPtr makeCertificate(EVP_PKEY *key, const std::string &commonName,
                        const std::vector<std::string> &dnsNames, bool isCa, X509 *issuer,
                        EVP_PKEY *issuerKey, long serial)
{
    CertPtr cert(X509_new(), &X509_free);
    if (!cert || !key)
        return CertPtr(nullptr, &X509_free);
    X509 *x = cert.get();
    // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
    // Valid from an hour ago, so a slightly slow clock does not reject it, until 172800 seconds
    // (two days) from now.
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 2 * 24 * 3600);
    X509_set_pubkey(x, key);
    X509_NAME *name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>(commonName.c_str()), -1, -1,
                               0);
    // For a self-signed certificate the signer is x itself, so its subject must be complete before
    // it is copied as the issuer.
    X509 *signer = issuer ? issuer : x;
    X509_set_issuer_name(x, X509_get_subject_name(signer));

    bool ok = addExtension(x, signer, NID_basic_constraints,
                           isCa ? "critical,CA:TRUE" : "critical,CA:FALSE");
    ok = ok && addExtension(x, signer, NID_key_usage,
                            isCa ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature");
    ok = ok && addExtension(x, signer, NID_subject_key_identifier, "hash");
    if (!isCa) {
        std::string alt;
        // The names "a.test" and "b.test" give "DNS:a.test,DNS:b.test"; with no names the
        // extension is left out.
        for (const std::string &dns : dnsNames)
            alt += (alt.empty() ? "DNS:" : ",DNS:") + dns;
        ok = ok && addExtension(x, signer, NID_ext_key_usage, "serverAuth");
        ok = ok && (alt.empty() || addExtension(x, signer, NID_subject_alt_name, alt));
    }
    // Comes last because the signature covers all fields set above. X509_sign() returns the
    // signature's size, hence the test for more than zero.
    ok = ok && X509_sign(x, issuerKey ? issuerKey : key, EVP_sha256()) > 0;
    if (!ok)
        return CertPtr(nullptr, &X509_free);
    return cert;
}

std::string certificatePem(X509 *cert)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!cert || !bio || PEM_write_bio_X509(bio.get(), cert) != 1)
        return {};
    char *data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    // data points into the BIO's buffer and has no terminating null, so the text is copied by
    // length before the BIO is freed.
    return std::string(data, static_cast<std::size_t>(length));
}

std::string keyPem(EVP_PKEY *key)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    // Without a cipher the key is written unencrypted, so it can be loaded without a passphrase.
    if (!key || !bio ||
        PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    char *data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

} // namespace

TestCertificates::TestCertificates(const std::vector<std::string> &hostNames,
                                   const std::string &wrongName)
{
    KeyPtr caKey = makeKey();
    CertPtr ca = makeCertificate(caKey.get(), "Nolva Test CA", {}, true, nullptr, nullptr, 1);
    KeyPtr serverKey = makeKey();
    CertPtr server = makeCertificate(serverKey.get(), hostNames.empty() ? "" : hostNames.front(),
                                     hostNames, false, ca.get(), caKey.get(), 2);
    // Same names as the server certificate, so only the missing link to the authority sets it
    // apart.
    KeyPtr selfKey = makeKey();
    CertPtr self = makeCertificate(selfKey.get(), hostNames.empty() ? "" : hostNames.front(),
                                   hostNames, false, nullptr, nullptr, 3);
    // The reverse case: the chain to the authority holds, and only the name differs.
    KeyPtr wrongKey = makeKey();
    CertPtr wrong = makeCertificate(wrongKey.get(), wrongName, {wrongName}, false, ca.get(),
                                    caKey.get(), 4);
    if (!ca || !server || !self || !wrong)
        return;
    m_ca = {certificatePem(ca.get()), keyPem(caKey.get())};
    m_trusted = {certificatePem(server.get()), keyPem(serverKey.get())};
    m_untrusted = {certificatePem(self.get()), keyPem(selfKey.get())};
    m_wrongName = {certificatePem(wrong.get()), keyPem(wrongKey.get())};
}

// Writes the authority's certificate without its key, replacing existing content. The 0600 mode
// applies only when the file is created, and a failed write can leave a partial file.
bool TestCertificates::writeCaFile(const std::string &path) const
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::string &pem = m_ca.certificate;
    std::size_t written = 0;
    while (written < pem.size()) {
        const ssize_t n = ::write(fd, pem.data() + written, pem.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // Some write errors are reported only on closing, so the result counts.
    return ::close(fd) == 0;
}

} // namespace Nolva::Test
