/*
 * Grades the device, animates number labels, merges meshes and reads enciphered JSON. The JSON
 * path runs from a resource to its text, through the cipher and then the parser, and an absent or
 * empty source ends it early with null. Number parsing goes through ParseInt, which throws rather
 * than returning a default.
 */
#include "foundation/util/SpareUtils.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Text.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"

// Set up on the first call and then shared. It is returned by reference, so a write to it changes
// the key of every cipher made later.
std::string& Encryption::keyArray() {
    static std::string key = UNFASTEN_RESOURCE_KEY;
    return key;
}

namespace Utils {
namespace {

int ParseInt(const std::string& text) {
    const std::optional<int> number = Text::ParseNumber<int>(text);
    if (!number) throw std::invalid_argument("\"" + text + "\" is not a whole number");
    return *number;
}

}  // namespace

void InitPhoneType() {
    const int megahertz = Application::ProcessorMegahertz(), megabytes = Application::MemoryMegabytes();
    // One weak figure is enough for medium, while low needs both a slow clock and little memory.
    // 1500 MHz with 4000 MB is medium; with 1500 MB it is low, however many processors there are.
    const bool modest = megahertz < 1800 || megabytes < 3000 || Application::ProcessorCount() < 4;
    PhoneType = megahertz <= 1500 && megabytes <= 1500 ? PhoneTypes::low
                : modest                               ? PhoneTypes::medium
                                                       : PhoneTypes::high;
    Application::Get().qualityLevel = PhoneType == PhoneTypes::low ? 0 : PhoneType == PhoneTypes::medium ? 2 : 4;
    Application::Get().targetFrameRate = 60;
}

float GetTargetValByRatio(float defaultVal, float maxVal) {
    const float ratio = Screen::Height() / Screen::Width();
    // A screen ratio of 2.0 is halfway, so 10 and 20 give 15. A ratio of 1.334 lies as far below
    // the range as the range is wide and gives 0.
    return glm::mix(defaultVal, maxVal, (ratio - defaultScreenRatio) / (maxScreenRatio - defaultScreenRatio));
}

void OpenUrl(const std::string& url) { Application::Get().onOpenUrl(url); }

void DoTextNumberRoll(float startValue, float endValue, const std::string& suffix, float time, const Ref<Label>& label,
                      Action ac) {
    // Captures by value, because the tween calls this after the function has returned. Values are
    // rounded to one decimal: 12.34 shows as 12.3.
    const auto show = [=](float value) {
        label->SetText(fmt::format("{}{}", std::nearbyint(value * 10.0) / 10, suffix));
    };
    Tweens::Value(label, startValue, endValue, time, show).OnComplete(std::move(ac));
}

Ref<Node> MergeMesh(const Ref<Node>& parent) {
    const auto merged = std::make_shared<Mesh>();
    for (const Ref<MeshRenderer>& renderer : parent->GetAllInChildren<MeshRenderer>()) {
        // The world matrix is baked into the vertices, so the merged mesh keeps its place only
        // under a node with no transform of its own.
        if (renderer->mesh) merged->Append(*renderer->mesh, renderer->node->WorldMatrix());
    }
    const Ref<Node> result = Node::Create("xxxx");
    if (parent->ChildCount() == 0) return result;
    const Ref<MeshRenderer> renderer = result->Add<MeshRenderer>(), first = parent->Child(0)->Get<MeshRenderer>();
    renderer->mesh = merged;
    if (first && !first->materials.empty()) renderer->materials = {first->materials.front()};
    return result;
}

std::string TextToSpriteText(const std::string& text) {
    std::string tags;
    // Goes by code point and not by byte, so a character of several bytes still gives one tag.
    for (const char32_t character : Text::Decode(text)) tags += "<sprite=" + Text::Encode({&character, 1}) + ">";
    return tags;
}

std::string MergeStr(std::string str1, const std::vector<std::string>& str2) {
    for (const std::string& piece : str2) str1 += piece;
    return str1;
}

std::vector<int> ReadInArray(const std::string& str) {
    // Brackets are removed wherever they stand, so nested lists flatten: "[[1,2],[3]]" gives 1, 2,
    // 3, and "[]" gives an empty list.
    const std::string bare = Text::ReplaceAll(Text::ReplaceAll(str, "[", ""), "]", "");
    std::vector<int> numbers;
    if (!bare.empty()) std::ranges::transform(Text::Split(bare, ','), std::back_inserter(numbers), ParseInt);
    return numbers;
}

Json ReadJsonData(const std::string& path) {
    const std::string key = Assets::FindResource(path);
    return key.empty() ? Json() : ReadJsonData(*Assets::Load<TextAsset>(key));
}

Json ReadJsonDataStr(const std::string& text) {
    return text.empty() ? Json() : ParseJson(Encryption::DecryptString(text));
}

// A JSON string comes out without its quotes, so JsonDataToInt32 reads both 12 and "12" as 12.
std::string JsonDataToString(const Json& data) { return data.is_string() ? data.get<std::string>() : WriteJson(data); }

int JsonDataToInt32(const Json& data) { return ParseInt(JsonDataToString(data)); }

}  // namespace Utils
