/*
 * Chooses the language at start, looks up texts by id and pushes them out on a switch. The choice
 * ends in SetLanguageId, and from there SwitchLanguageEvent refills plain labels, runs the label
 * actions and last publishes the event for other widgets. The current id is static, so lookups
 * need no instance.
 */
#include "foundation/language/LanguageManager.h"

#include "engine/canvas/Font.h"
#include "engine/core/Text.h"
#include "engine/storage/Prefs.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/tables/ConfigData.h"

REGISTER_COMPONENT(LanguageManager);

namespace {

const std::string kPrefsKey = "language_id";

}  // namespace

void LanguageManager::OnCreate() {
    instance = this;
    node->KeepAcrossScenes();
    Run(ChooseFirstLanguage());
}

Task LanguageManager::ChooseFirstLanguage() {
    // On a first start, labels filled before this point get empty text, because the id is still
    // -1; the switch below then fills the registered ones.
    co_await EndOfFrame();
    // A stored id that is no language would leave every label empty, the language page's included.
    const bool known = LanguageId() >= kSimplifiedChinese && LanguageId() <= kEnglish;
    SetLanguageId(known ? LanguageId() : SystemLanguageId());
}

int LanguageManager::LanguageId() {
    if (languageId == -1) languageId = Prefs::GetInt(kPrefsKey, -1);
    return languageId;
}

const std::map<SystemLanguage, int> LanguageManager::languageNameValue{
    {SystemLanguage::ChineseSimplified, kSimplifiedChinese},
    {SystemLanguage::Chinese, kSimplifiedChinese},
    {SystemLanguage::ChineseTraditional, kTraditionalChinese},
    {SystemLanguage::English, kEnglish},
};

int LanguageManager::SystemLanguageId() {
    const auto found = languageNameValue.find(Application::Language());
    return found == languageNameValue.end() ? kEnglish : found->second;
}

// Expects 0 to 2, the ids of the table columns; with another id GetLanguageTxt returns empty text
// for every label.
void LanguageManager::SetLanguageId(int id) {
    languageId = id;
    Prefs::SetInt(kPrefsKey, id);
    Font::UseTraditionalChinese(id == kTraditionalChinese);
    SwitchLanguageEvent();
}

void LanguageManager::SwitchLanguageEvent() {
    const auto gone = [](const auto& entry) { return !entry.second.first; };
    // Must precede the loop, which uses each label without checking it.
    std::erase_if(registeredLabelTexts, gone);
    for (const auto& [id, entry] : registeredLabelTexts) entry.first->SetText(GetLanguageTxt(entry.second));
    std::erase_if(registeredActionLabelTexts, gone);
    // A copy, since an action may register labels of its own.
    for (const auto& [id, entry] : std::map(registeredActionLabelTexts)) {
        if (entry.first && entry.second) Guarded(entry.second);
    }
    Bus().Publish(EventId_Language_Update);
}

std::string LanguageManager::GetLanguageTxt(int id) {
    // The loading screen is up before the table is.
    const auto row = ConfigData::game_language ? ConfigData::game_language->GetById(id) : nullptr;
    if (!row || LanguageId() < kSimplifiedChinese || LanguageId() > kEnglish) return "";
    // The order of the columns has to match the language ids 0, 1 and 2; the check above keeps the
    // index in range.
    return Text::ReplaceAll(*std::array{&row->chs, &row->chs_t, &row->eng}[LanguageId()], "[n]", "\n");
}

void LanguageManager::RegisterLabelText(const Ref<Label>& label, int languageKey) {
    registeredLabelTexts[label->Id()] = {label, languageKey};
    label->SetText(GetLanguageTxt(languageKey));
}

void LanguageManager::RegisterLabelText(const Ref<Label>& label, Action action) {
    registeredActionLabelTexts[label->Id()] = {label, action};
    if (action) action();
}

std::string FillIn(const std::string& text, const std::vector<std::string>& values) {
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        // "{0}/{1}" with 3 and 10 gives "3/10". A character below '0' makes the difference
        // negative, which turns into a huge size_t and fails the test. Only one digit fits, so
        // "{10}" stays as it is.
        const bool isPlace = text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}' &&
                             static_cast<size_t>(text[at + 1] - '0') < values.size();
        result += isPlace ? values[text[at + 1] - '0'] : text.substr(at, 1);
        if (isPlace) at += 2;
    }
    return result;
}
