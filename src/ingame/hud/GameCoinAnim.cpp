/*
 * Samples a curve into a path, sends the coins along it at intervals, and publishes the event that
 * redraws the match count once they have landed. Both play methods place the node and the curve's
 * end before starting Fly, which reads the points as it starts.
 */
#include "ingame/hud/GameCoinAnim.h"

#include "engine/tween/Tweens.h"
#include "foundation/events/PubSubManager.h"

REGISTER_COMPONENT(GameCoinAnim);

namespace {

constexpr int kSamples = 10;
constexpr float kPunch = 1.2f, kPunchSeconds = 0.1f;

Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, float t) { return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c; }

}  // namespace

void GameCoinAnim::PlayMove(Vec3 start, Vec3 end) {
    node->SetActive(true);
    node->SetPosition(start);
    for (const Ref<Node>& coin : moveObjs) coin->SetPosition(start);
    points.at(2)->SetPosition(end);
    RunWhileActive(Fly());
}

void GameCoinAnim::PlayLocalMove(Vec2 start, Vec3 end) {
    node->SetActive(true);
    node->SetAnchoredPosition(start);
    points.at(2)->SetPosition(end);
    for (const Ref<Node>& coin : moveObjs) {
        coin->SetActive(false);
        coin->SetLocalPosition(Vec3(0));
    }
    RunWhileActive(Fly());
}

Task GameCoinAnim::Fly() {
    std::vector<Vec3> path{points.at(0)->Position()};
    for (int i = 1; i <= kSamples; ++i) {
        const float t = static_cast<float>(i) / kSamples;
        path.push_back(Bezier(points[0]->Position(), points[1]->Position(), points[2]->Position(), t));
    }
    for (const Ref<Node>& coin : moveObjs) {
        coin->SetActive(true);
        Tweens::Path(coin, path, moveTime).SetEase(Ease::Linear).OnComplete([coin] {
            if (!coin) return;
            Tweens::PunchScale(coin, Vec3(kPunch), kPunchSeconds).OnComplete([coin] {
                if (coin) coin->SetActive(false);
            });
        });
        co_await Seconds(moveDuration);
    }
    // With five coins and the default times, the last leaves at 0.24 s and lands at 0.84 s, and
    // the node is hidden at 0.9 s.
    co_await Seconds(moveTime);
    node->SetActive(false);
    Bus().Publish(EventId_Game_UpdateMatchObjNum);
}

void GameCoinAnim::OnCreate() {
    // A missing coin still gets an entry, so that both lists keep the same indices.
    for (const Ref<Node>& coin : moveObjs) coinScales.push_back(coin ? coin->LocalScale() : Vec3(1));
}

void GameCoinAnim::OnDisable() {
    for (size_t i = 0; i < moveObjs.size(); ++i) {
        const Ref<Node>& coin = moveObjs[i];
        if (!coin) continue;
        // Stopped first, or a running swell could overwrite the size given back below.
        Tweens::Kill(coin);
        if (i < coinScales.size()) coin->SetLocalScale(coinScales[i]);
        coin->SetActive(false);
    }
}
