#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/canvas/Label.h"
#include "engine/storage/Cipher.h"
#include "foundation/core/JsonMapper.h"

// Routines that no feature calls at present.

/// The cipher for enciphered resources. Its key is the build setting UNFASTEN_RESOURCE_KEY; without one, it throws.
namespace Encryption {

std::string& keyArray();
inline Aes256 CreatRijndael() { return Aes256(keyArray()); }
/// Takes Base64.
inline std::string DecryptString(const std::string& data) { return CreatRijndael().Decrypt(DecodeBase64(data)); }
/// Gives raw bytes.
inline std::string EncryptString(const std::string& text) { return CreatRijndael().Encrypt(text); }

}  // namespace Encryption

namespace Utils {

enum class PhoneTypes { high, medium, low };
inline PhoneTypes PhoneType = PhoneTypes::high;
/// Height over width.
constexpr float defaultScreenRatio = 1.778f, maxScreenRatio = 2.222f;

/// Sets the tier, the quality and the frame rate from the device's processor and memory.
void InitPhoneType();
/// Between two values by the screen's shape, not clamped. The whole screen is safe area here.
float GetTargetValByRatio(float defaultVal, float maxVal);
void OpenUrl(const std::string& url);
inline bool IsIPad() { return false; }

void DoTextNumberRoll(float startValue, float endValue, const std::string& suffix, float time, const Ref<Label>& label,
                      Action ac = nullptr);
/// A new root that holds all the meshes at and below `parent` as one.
Ref<Node> MergeMesh(const Ref<Node>& parent);

std::string TextToSpriteText(const std::string& text);
std::string MergeStr(std::string str1, const std::vector<std::string>& str2);
/// From "[1,2,3]". Throws for a part that is no number.
std::vector<int> ReadInArray(const std::string& str);

// Enciphered JSON, from a built-in resource or a text. Null when that is missing or empty.
Json ReadJsonData(const std::string& path);
Json ReadJsonDataStr(const std::string& text);
inline Json ReadJsonData(const TextAsset& asset) { return ReadJsonDataStr(asset.text); }
template <class T>
T ReadJsonData(const std::string& path) {
    return JsonMapper::To<T>(ReadJsonData(path));
}
std::string JsonDataToString(const Json& data);
int JsonDataToInt32(const Json& data);

}  // namespace Utils
