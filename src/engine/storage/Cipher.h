#pragma once

#include <string>
#include <string_view>

/// AES with a 256-bit key, in ECB mode with PKCS#7 padding. Every failure throws.
class Aes256 {
public:
    explicit Aes256(std::string key);

    std::string Encrypt(std::string_view plain) const { return Run(plain, true); }
    std::string Decrypt(std::string_view cipher) const { return Run(cipher, false); }

private:
    std::string Run(std::string_view input, bool encrypt) const;

    std::string key_;
};

std::string EncodeBase64(std::string_view bytes);
/// Throws for text that is not Base64.
std::string DecodeBase64(std::string_view text);
