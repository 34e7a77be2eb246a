#include "home/strip/UIHomeLevProgress.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/progress/LevelController.h"

REGISTER_COMPONENT(UIHomeLevProgress);

namespace {

/// Where a mark without children stands over each slot, and the spacing of marks that have children.
constexpr std::array<float, UIHomeLevProgress::kSlots> kMarkX = {-170, -84.5f, 0, 84.5f, 170};
constexpr float kMarkStep = 85, kMarkFirstX = -167.5f;
/// The fill at which each slot lights.
constexpr std::array<float, UIHomeLevProgress::kSlots> kThresholds = {0.2f, 0.4f, 0.6f, 0.8f, 1};
/// The fill that shows slot index c as the current one is c times this.
constexpr float kFillPerSlot = 0.25f;
/// Seconds: of the fill for each slot, of a pop, of a mark's growth, before the marks, and before the highlight.
constexpr float kFillSecondsPerSlot = 0.2f, kPopSeconds = 0.2f, kMarkGrowSeconds = 0.2f, kBeforeMarksSeconds = 0.5f,
                kHighlightDelaySeconds = 0.2f;

void Pop(const Ref<Node>& target) {
    target->SetLocalScale(0);
    Tweens::Scale(target, 1, kPopSeconds);
}

}  // namespace

int UIHomeLevProgress::getProgressIndex() {
    LevelController& levels = LevelController::instance();
    if (levels.GetCurRound() == 1) return (levels.LevelId() - 1) % kSlots;
    return levels.GetCurRoundIndex() % kSlots;
}

void UIHomeLevProgress::InitEvent() {
    progress = Child<Image>("bgline");
    levObj = Child("bg");
    logo = Child("mark");
    logo->SetActive(false);
    highLight = node->FindByName("highLight");
    LoadAtlas();
    Bus().Register(EventId_Home_UpdateProgress, this, [this] { Run(UpdateProgress()); });
}

void UIHomeLevProgress::LoadAtlas() {
    ResLoader::LoadSpriteAtlasIcon2(WhileAlive([this](const std::shared_ptr<SpriteAtlas>& atlas) {
        if (atlas) spriteAtlas = atlas;
    }));
}

bool UIHomeLevProgress::AlreadyShows(int index) const {
    return progress->fillAmount != 0 && progress->fillAmount == static_cast<float>(index) * kFillPerSlot;
}

// Redraws may overlap, as when the page opens while a level loads behind it: the newest one draws, and any older
// one that is still waiting stops there, so that marks are never made twice and no slot past the fifth is lit.
Task UIHomeLevProgress::UpdateProgress() {
    const int c = getProgressIndex();
    if (AlreadyShows(c)) co_return;
    const int redraw = ++redraws;
    const auto outdated = [this, redraw] { return redraw != redraws; };
    Tweens::Kill(progress);
    CleanList();
    co_await PhysicsStep();
    if (outdated()) co_return;
    ResetInfo(c);
    if (!spriteAtlas) LoadAtlas();
    co_await Seconds(kBeforeMarksSeconds);
    if (outdated()) co_return;
    ShowMarks();

    const auto slot = std::make_shared<int>(0);
    co_await Tweens::Fill(progress, static_cast<float>(c) * kFillPerSlot, static_cast<float>(c) * kFillSecondsPerSlot)
        .OnUpdate([this, slot] { LightPassedSlot(*slot); });
    if (outdated()) co_return;
    co_await Seconds(kHighlightDelaySeconds);
    if (outdated() || !highLight) co_return;
    if (const Ref<Node> current = levObj->Child(c)) {
        highLight->SetParent(current, false);
        highLight->SetLocalPosition(Vec3(0));
        highLight->SetActive(true);
    }
}

void UIHomeLevProgress::LightPassedSlot(int& slot) {
    if (slot >= kSlots || progress->fillAmount < kThresholds[slot]) return;
    if (const Ref<Node> image = levObj->Child(slot)) {
        if (const Ref<Image> look = image->Get<Image>()) look->SetEnabled(true);
        Pop(image);
    }
    if (slot < std::ssize(levText) && levText[slot]) Pop(levText[slot]->node);
    ++slot;
}

void UIHomeLevProgress::ShowMarks() {
    for (int i = 0; i < kSlots; ++i) {
        if (progressLev[i].empty()) continue;
        const Ref<Node> mark = Instantiate(logo, node);
        mark->SetActive(true);
        logoList.push_back(mark);
        const bool plain = mark->ChildCount() == 0;
        const Vec3 at = mark->LocalPosition();
        mark->SetLocalPosition({plain ? kMarkX[i] : static_cast<float>(i) * kMarkStep + kMarkFirstX, at.y, at.z});
        const Ref<Image> picture = plain ? mark->Get<Image>() : mark->Child(0)->Get<Image>();
        if (picture && spriteAtlas) picture->sprite = spriteAtlas->GetSprite(progressLev[i]);
        Tweens::ScaleY(mark, 1, kMarkGrowSeconds);
    }
}

void UIHomeLevProgress::ResetInfo(int curIndex) {
    const int c = curIndex;
    if (AlreadyShows(c)) return;
    if (highLight) highLight->SetActive(false);
    for (const Ref<Node>& mark : logoList) mark->SetLocalScale({1, 0, 1});

    LevelController& levels = LevelController::instance();
    const bool firstRound = levels.GetCurRound() <= 1;
    for (int k = 0; k < std::ssize(levText); ++k) {
        if (const Ref<Node> image = levObj->Child(k); image && image->Get<Image>())
            image->Get<Image>()->SetEnabled(false);
        // A level number read from a damaged save may be as large as an int goes.
        const int n = static_cast<int>(std::clamp<int64_t>(int64_t{k} + levels.LevelId() - c, INT_MIN / 2, INT_MAX));
        const Ref<Label>& number = levText[k];
        const Ref<Label> ahead = number->node->ChildCount() > 0 ? number->node->Child(0)->Get<Label>() : nullptr;
        number->SetText(std::to_string(n));
        number->SetEnabled(k <= c);
        if (ahead) {
            ahead->SetText(std::to_string(n));
            ahead->SetEnabled(k > c);
        }
        if (k < kSlots) {
            int i = n - 1;
            if (!firstRound) i -= static_cast<int>(levels.GetRoundata().cacheLev.size()) + 1;
            if (i < std::ssize(GlobalConfig::LevelCfgs)) {
                progressLev[k] = firstRound && i >= 0 ? GlobalConfig::LevelCfgs[i]->icon2_path : "";
            }
            if (!isInHome) number->node->SetActive(progressLev[k].empty());
        }
        if (k == kSlots - 1) curMaxLev = n;
    }
}

void UIHomeLevProgress::CleanList() {
    for (const Ref<Node>& mark : logoList) {
        if (mark) mark->Destroy();
    }
    logoList.clear();
}

void UIHomeLevProgress::OnDestroy() {
    CleanList();
    ASceneComponent::OnDestroy();
}

std::vector<int> UIHomeLevProgress::getCurProgressId(int& setIndex) const {
    setIndex = (LevelController::instance().LevelId() - 1) % kSlots;
    return {};
}
