/*
 * Refreshes texts and images when the language event arrives, and on being enabled if the language
 * has changed since their last refresh.
 */
#include "foundation/language/LanguageText.h"

#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/language/LanguageManager.h"

REGISTER_COMPONENT(LanguageText);
REGISTER_COMPONENT(LanguageImage);

void LanguageBase::OnEnable() {
    Bus().Register(EventId_Language_Update, this, [this] { Refresh(); });
    // Both ids can be -1 on a first start; the widget then waits for the event.
    if (preLanguageId != LanguageManager::LanguageId()) Refresh();
}

void LanguageBase::OnDisable() { Bus().unRegister(EventId_Language_Update, this); }

void LanguageBase::Refresh() {
    updateLanguage();
    preLanguageId = LanguageManager::LanguageId();
}

void LanguageText::updateLanguage() {
    for (const MLanguageInfoTxt& info : languageInfos) {
        info.text ? info.text->SetText(LanguageManager::GetLanguageTxt(info.keyID))
                  : FerolinLogger::LogWarning(fmt::format("多语言错误：{}", info.keyID));
    }
}

void LanguageImage::updateLanguage() {
    for (const MLanguageInfoImg& info : languageInfos) {
        const auto sprite = Sprite::Find(LanguageManager::GetLanguageTxt(info.keyID));
        // Without a matching sprite the image keeps the one it has.
        if (sprite && info.img) info.img->sprite = sprite;
    }
}
