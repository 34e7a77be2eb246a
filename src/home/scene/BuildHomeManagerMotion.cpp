// The idle swing of the shown house, and the coins that fly into it.
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/util/Utils.h"
#include "gameplay/startup/GameManager.h"
#include "home/scene/BuildHomeCoin.h"
#include "home/scene/BuildHomeManager.h"
#include "ui/pages/UIManager.h"

namespace {

constexpr float kIdleSeconds = 3;  ///< before the swing starts
constexpr float kSwingDegrees = 10;
constexpr float kCoinSpin = 900;  ///< degrees a second about x and y
constexpr float kCoinTilt = 90;
/// Where coins start without the decoration page: the middle of the screen's lower part, screen units.
constexpr Vec2 kFallbackStart{375, 260};
/// How far in front of the camera the coins start, world units; the house stands some 32 away.
constexpr float kCoinStartDepth = 20;

}  // namespace

void BuildHomeManager::OnUpdate() {
    if (!isOnShow || isAutoRotating) return;
    if (Time::Now() - autoRotateStartTime < kIdleSeconds) return;
    isAutoRotating = true;
    StartSwing();
}

void BuildHomeManager::StartSwing() {
    if (!c_buildHomeItem || swingStarted || rotateBlocked || !Current) return;
    swingStarted = true;
    const float stroke = c_buildHomeItem->AutoRotateSpeed;
    const Ref<Node> anchor = Current;
    currentTween = Tweens::LocalRotate(anchor, {0, -kSwingDegrees, 0}, stroke / 2)
                       .SetEase(Ease::Linear)
                       .OnComplete([this, anchor, stroke] {
                           if (!anchor) return;
                           currentTween =
                               Tweens::LocalRotate(anchor, {0, 2 * kSwingDegrees, 0}, stroke, RotateMode::AddLocal)
                                   .SetEase(Ease::Linear)
                                   .SetLoops(Tween::kForever, LoopType::Yoyo);
                       });
}

void BuildHomeManager::StopAutoRotate() {
    currentTween.Kill();
    isAutoRotating = false;
}

Vec3 BuildHomeManager::CoinStart() const {
    const Ref<UIBase> page = Pages().GetUI(UIConfig::UIBuildHomePage);
    const Ref<Node> bar = page ? page->node->FindByName("progressbg") : nullptr;
    const Ref<::Camera> uiCamera = GameManager::instance ? GameManager::instance->uiCamera : nullptr;
    if (bar && uiCamera && Camera) {
        const float fill = GetBtnBuildProgress ? GetBtnBuildProgress() : 0.5f;
        // The page lies flat on the screen, so its own depth would start the coins in the camera's face: they
        // leave the bar's spot on the screen from a little in front of the house instead.
        const Vec3 onScreen = Camera->WorldToScreen(Utils::UIToWorld(bar, Camera, uiCamera, fill, bar->Size().y));
        return Camera->ScreenToWorld(Vec3(Vec2(onScreen), kCoinStartDepth));
    }
    if (Camera) return Camera->ScreenToWorld(Vec3(kFallbackStart, kCoinStartDepth));
    return CoinPoint ? CoinPoint->Position() : Vec3{};
}

Wait BuildHomeManager::PlayCostCointAnim(const Ref<Node>& endTransform) {
    const auto done = std::make_shared<bool>(false);
    Run([this, endTransform, done]() -> Task {
        co_await FlyCoins(endTransform);
        *done = true;
    });
    return Until([done] { return *done; });
}

Task BuildHomeManager::FlyCoins(Ref<Node> endTransform) {
    const Vec3 start = CoinStart();
    std::vector<Ref<Node>> coins;
    for (int i = 0; i < gN; ++i) {
        const Ref<Node> coin = co_await GetOrCreateCoin();
        if (!coin) continue;
        coin->SetPosition(start);
        coin->SetLocalEuler({kCoinTilt, 0, 0});
        const Ref<Node> end = endTransform ? endTransform : CoinPoint;
        const Vec3 target = end ? end->Position() : start;
        const float ox = dice.Range(-maxOffsetX, maxOffsetX);
        const float oy = dice.Range(-maxOffsetY, maxOffsetY);
        const Vec3 middle = (start + target) * 0.5f + Vec3(ox, oy + midHeight, 0);
        Tweens::LocalRotate(coin, {duration * kCoinSpin, duration * kCoinSpin, 0}, duration, RotateMode::AddLocal)
            .SetEase(Ease::Linear);
        Tweens::Path(coin, {middle, target}, duration).SetEase(Ease::Linear);
        coins.push_back(coin);
    }
    co_await Seconds(std::floor(duration));
    for (const Ref<Node>& coin : coins) {
        if (!coin || !CoinPool) continue;
        coin->SetParent(CoinPool, true);
        coin->SetActive(false);
    }
}

Async<Ref<Node>> BuildHomeManager::GetOrCreateCoin() {
    Ref<Node> coin = CoinPool ? CoinPool->Child(0) : nullptr;
    if (!coin) {
        const auto made = std::make_shared<Ref<Node>>();
        const auto failed = std::make_shared<bool>(false);
        ResLoader::LoadBuildHomeItem("BuildCoin", [made, failed](const std::shared_ptr<Template>& coinTemplate) {
            if (coinTemplate) *made = coinTemplate->Instantiate();
            *failed = !coinTemplate;
        });
        co_await Until([made, failed] { return *made || *failed; });
        coin = *made;
        if (!coin) co_return nullptr;
    }
    if (const Ref<BuildHomeCoin> paint = coin->Get<BuildHomeCoin>()) paint->GenerateColor();
    coin->SetParent(nullptr, true);
    coin->SetActive(true);
    co_return coin;
}
