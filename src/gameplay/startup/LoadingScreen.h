#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"

/// The first loading screen: a bar and a percentage that chase the progress that start-up reports.
class AppEnterPage : public Component {
public:
    Ref<Label> percentTest;
    Ref<Image> scrollbar;
    FIELDS(percentTest, scrollbar)

    /// Eases towards `percent` over 4 s, or at once when start-up is done; then the screen goes away.
    void SetProgress(float percent);
    float Progress() const { return progress; }
    bool IsDone() const { return isDone; }

protected:
    void OnEnable() override;

private:
    void Show(float value);
    Task CloseSoon();

    float progress = 0;
    bool isDone = false;
    Tween tweener;
};

/// Hands the start-up's progress to the loading screen, while there is one.
class LoadingManager : public Component {
public:
    static inline Ref<LoadingManager> instance;
    Ref<AppEnterPage> appEnterPage;
    FIELDS(appEnterPage)

protected:
    void OnCreate() override;
};

/// The game's name on the loading screen, in the player's language.
class AppEnterLanguage : public Component {
public:
    /// By language id: simplified Chinese, traditional Chinese, English.
    std::vector<std::shared_ptr<Sprite>> logoSps;
    Ref<Image> logoImg;
    FIELDS(logoSps, logoImg)

    /// The language that decides the logo: the chosen one, or before any choice the device's.
    static int LogoLanguage();

protected:
    void OnEnable() override;
};
