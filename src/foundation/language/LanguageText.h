#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

/// A widget that follows the language. One that was hidden during a switch catches up when it is shown.
class LanguageBase : public Component {
protected:
    virtual void updateLanguage() {}
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    int preLanguageId = -1;
};

/// One entry of a localised widget: a text id of the language table.
struct MLanguageInfo {
    int keyID = 0;
};

struct MLanguageInfoTxt : MLanguageInfo {
    Ref<Label> text;
    FIELDS(keyID, text)
};

/// Fills labels with the texts that the template names.
class LanguageText : public LanguageBase {
public:
    std::vector<MLanguageInfoTxt> languageInfos;
    FIELDS(languageInfos)

protected:
    void updateLanguage() override;
};

struct MLanguageInfoImg : MLanguageInfo {
    Ref<Image> img;
    FIELDS(keyID, img)
};

/// Shows on each image the sprite that its text names ("Atlas/name"), when there is such a sprite.
class LanguageImage : public LanguageBase {
public:
    std::vector<MLanguageInfoImg> languageInfos;
    FIELDS(languageInfos)

protected:
    void updateLanguage() override;
};
