/*
 * Makes a self-signed CA and the server certificates it signs, with OpenSSL, in memory. The
 * constructor builds the CA and keeps it only as PEM text; Issue parses that text again, makes a
 * fresh key and certificate, and signs with the CA's key. In both, the public key and names go in
 * first, then the extensions, and the signature last, since it covers all the rest. A failed check
 * throws std::runtime_error.
 */
#include "support/TestCa.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace testsupport {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test CA: ") + what);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Check(key != nullptr, "cannot make a key");
    return key;
}

std::string KeyPem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    Check(PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "cannot write a key");
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    // data points into the BIO's own buffer and is not null-terminated, so it is copied by length
    // before the BIO is freed.
    std::string out(data, static_cast<size_t>(n));
    BIO_free(bio);
    return out;
}

std::string CertPem(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    Check(PEM_write_bio_X509(bio, cert) == 1, "cannot write a certificate");
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    std::string out(data, static_cast<size_t>(n));
    BIO_free(bio);
    return out;
}

void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // "hash" is worked out from the subject's public key and "keyid" from the issuer's key
    // identifier, so both must be in place before the extension is made.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    Check(ext != nullptr, "cannot make an extension");
    // X509_add_ext adds a copy, so ext is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

Cert NewCert(EVP_PKEY* key, const std::string& commonName, long serial) {
    Cert cert(X509_new(), X509_free);
    // Versions count from zero: 2 means X.509 v3, the version that has extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago, so that a clock slightly behind still accepts it, to a week from
    // now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    return cert;
}

std::unique_ptr<X509, decltype(&X509_free)> ReadCert(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    Cert cert(PEM_read_bio_X509(bio, nullptr, nullptr, nullptr), X509_free);
    // Freed before the check, so that a throw does not leak it.
    BIO_free(bio);
    Check(cert != nullptr, "cannot read a certificate");
    return cert;
}

Key ReadKey(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    Key key(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr), EVP_PKEY_free);
    BIO_free(bio);
    Check(key != nullptr, "cannot read a key");
    return key;
}

}  // namespace

TestCa::TestCa(const std::string& commonName) {
    Key key = NewKey();
    Cert cert = NewCert(key.get(), commonName, 1);
    // The CA is its own issuer, which is why the AddExtension calls below pass the same
    // certificate twice.
    X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
    AddExtension(cert.get(), cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(cert.get(), cert.get(), NID_subject_key_identifier, "hash");
    // X509_sign returns the signature's size, or 0 on failure.
    Check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "cannot sign the CA certificate");
    ca_ = {CertPem(cert.get()), KeyPem(key.get())};
}

TlsIdentity TestCa::Issue(const std::vector<std::string>& altNames) const {
    // Shared by every TestCa in the process, so issued serials run on from 101, clear of the CA's
    // own 1.
    static long serial = 100;
    Cert issuer = ReadCert(ca_.certPem);
    Key issuerKey = ReadKey(ca_.keyPem);
    Key key = NewKey();
    Cert cert = NewCert(key.get(), "fish test server", ++serial);
    X509_set_issuer_name(cert.get(), X509_get_subject_name(issuer.get()));
    std::string names;
    // Joins the names with commas: DNS:a and DNS:b become "DNS:a,DNS:b". An empty list leaves the
    // extension out.
    for (const auto& n : altNames) names += (names.empty() ? "" : ",") + n;
    AddExtension(cert.get(), issuer.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert.get(), issuer.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(cert.get(), issuer.get(), NID_subject_key_identifier, "hash");
    AddExtension(cert.get(), issuer.get(), NID_authority_key_identifier, "keyid");
    if (!names.empty()) AddExtension(cert.get(), issuer.get(), NID_subject_alt_name, names);
    Check(X509_sign(cert.get(), issuerKey.get(), EVP_sha256()) > 0, "cannot sign a server certificate");
    return {CertPem(cert.get()), KeyPem(key.get())};
}

}  // namespace testsupport
