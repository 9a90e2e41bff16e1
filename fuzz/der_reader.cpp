// The DER reader for the server's public key on arbitrary bytes.
#include <cstdint>

#include "net/socket/DerReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ByteSpan bytes(data, size);
    try {
        client::DerReader::ReadPublicKey(bytes);
    } catch (const std::exception&) {
    }
    try {
        client::DerReader::ReadNode(bytes, size > 0 ? data[0] % 4 : 0);
    } catch (const std::exception&) {
    }
    return 0;
}
