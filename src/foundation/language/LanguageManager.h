#pragma once

#include <fmt/format.h>

#include <map>
#include <string>

#include "engine/canvas/Label.h"
#include "engine/core/Application.h"

/// Turns text ids into text in the current language, and refills registered labels when that changes.
class LanguageManager : public Component {
public:
    static constexpr int kSimplifiedChinese = 0, kTraditionalChinese = 1, kEnglish = 2;

    static inline Ref<LanguageManager> instance;

    /// -1 until the first frame of the first start has ended.
    static int LanguageId();
    /// What the device's own language maps to; English for one that has no table column.
    static int SystemLanguageId();
    /// Stores the language, refills the labels and publishes "EventId_Language_Update".
    void SetLanguageId(int id);
    void SwitchLanguageEvent();

    /// "[n]" in the table is a line break. A missing id logs the table's error and gives the empty text.
    static std::string GetLanguageTxt(int id);

    /// Fills the label now and after every switch. A second registration replaces the first.
    void RegisterLabelText(const Ref<Label>& label, int languageKey);
    void RegisterLabelText(const Ref<Label>& label, Action action);

protected:
    void OnCreate() override;

private:
    Task ChooseFirstLanguage();

    static inline int languageId = -1;
    static const std::map<SystemLanguage, int> languageNameValue;
    /// By the label's id. A label may sit in both; its text id is then applied before its action runs.
    std::map<int, std::pair<Ref<Label>, int>> registeredLabelTexts;
    std::map<int, std::pair<Ref<Label>, Action>> registeredActionLabelTexts;
};

/// Replaces "{0}", "{1}" and so on. Anything else in braces stays, so a text from a table can never fail.
std::string FillIn(const std::string& text, const std::vector<std::string>& values);

/// The text of an id, with its places filled in.
template <class... Values>
std::string Localised(int id, const Values&... values) {
    return FillIn(LanguageManager::GetLanguageTxt(id), {fmt::format("{}", values)...});
}
