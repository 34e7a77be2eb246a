/*
 * Wraps OpenSSL's AES-256 and Base64 routines in functions that take and return whole strings.
 * Encryption and decryption share one routine that differs only in a flag, and failures reported
 * by OpenSSL become exceptions.
 */
#include "engine/storage/Cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Text.h"

namespace {

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

Aes256::Aes256(std::string key) : key_(std::move(key)) {
    if (key_.size() != 32) throw std::invalid_argument("an AES-256 key has 32 bytes");
}

std::string Aes256::Run(std::string_view input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Padding can make the result longer than the input: 16 bytes encrypt to 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    const bool done = EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, In(key_), nullptr, encrypt) &&
                      EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail);
    // When decrypting, the final step fails if the input is not a whole number of blocks or its
    // padding does not fit.
    if (!done) throw std::runtime_error("the text cannot be deciphered");
    return output.substr(0, body + tail);
}

std::string EncodeBase64(std::string_view bytes) {
    // Every 3 bytes, rounded up, become 4 characters, plus one for the terminator that OpenSSL
    // writes: 5 bytes need 8 + 1. The returned length leaves the terminator out.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string DecodeBase64(std::string_view text) {
    text = Text::Trim(text);
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    // OpenSSL counts padding as decoded zero bytes: "TQ==" yields 3, of which 3 - 2 = 1 is real. A
    // failure returns -1, which is below any padding.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (size < padding) throw std::runtime_error("the text is not Base64");
    return bytes.substr(0, size - padding);
}
