/*
 * Fills one cell of the ranking strip and plays its crowd of faces. A new row, a change of skin or
 * a choice of region leads to a full redraw, which hides the faces, sets texts and colours, and
 * then starts a task that pops the faces in again. A language change touches the texts alone.
 * Enabled cells keep themselves in a shared list and leave it, with their event subscriptions,
 * when disabled.
 */
#include "events_pass/ranking/HomeRankingItem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "events_pass/ranking/RankingController.h"
#include "events_pass/ranking/RankingFaces.h"
#include "foundation/language/LanguageManager.h"
#include "home/page/UIHomePage.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomeRankingItem);

namespace {

constexpr int kRankText = 4007, kDayText = 4008, kTipText = 4009;
/// Seconds that each face takes to pop in, and the pause after each of the crowd, drawn between the two.
constexpr float kCrowdPopSeconds = 0.2f, kBubblePopSeconds = 0.1f, kOwnerPopSeconds = 0.3f;
// The pauses are shorter than a crowd face's pop of 0.2 seconds, so each face starts while the one
// before is still growing.
constexpr float kCrowdPauseLeast = 0.05f, kCrowdPauseMost = 0.1f;

void ShowPair(const std::vector<Ref<Node>>& pair, bool own) {
    for (size_t i = 0; i < pair.size(); ++i) {
        // For the player's own region entry 1 is shown and entry 0 hidden; for another region it
        // is the other way round.
        if (pair[i]) pair[i]->SetActive((i == 1) == own);
    }
}

Tween PopIn(const Ref<Node>& node, float seconds) { return Tweens::Scale(node, 1, seconds).SetEase(Ease::OutBack); }

}  // namespace

void HomeRankingItem::InitEvent() {
    if (ownerBtn) ownerBtn->SetClickCallback([] { Pages().PushView(UIConfig::UISkinPage); });
}

void HomeRankingItem::OnEnable() {
    Bus().Register(EventId_Skin_SetCurrentSkinId, this, [this] {
        if (IsOwn()) UpdateUI();
    });
    Bus().Register(EventId_Home_ChangeArea, this, [this](const Payload& chosen) {
        // The event carries a region id, and cells showing a different region ignore it.
        if (chosen.Is<int>() && chosen.As<int>() == Id()) UpdateUI();
    });
    Bus().Register(EventId_Language_Update, this, [this] { UpdateTexts(); });
    HomeRankingItemList.push_back(this);
}

void HomeRankingItem::OnDisable() {
    Bus().unRegister(this);
    std::erase(HomeRankingItemList, Ref<HomeRankingItem>(this));
}

void HomeRankingItem::UpdateContent(const HomeRankingItemData& row) {
    data = row;
    UpdateUI();
}

std::vector<Ref<Node>> HomeRankingItem::Faces() const {
    std::vector<Ref<Node>> all{ownerSkinImage->node, talkTran};
    for (const Ref<Image>& face : otherSkins) all.push_back(face->node);
    return all;
}

// The check for a row matters: an empty cell has id -1, and so has a player without a region, yet
// the two must not match.
bool HomeRankingItem::IsOwn() const { return data && data->Info.id == RankingController::instance().GetOwnerAreaId(); }

void HomeRankingItem::UpdateTexts() {
    dayText->SetText(Localised(kDayText));
    tipText->SetText(Localised(kTipText));
    // The two fixed captions are set even without a row, as a language change can reach a cell
    // that has none yet.
    if (!data) return;
    rankText->SetText(Localised(kRankText, data->Info.rank));
    nameText->SetText(Localised(data->Info.languageId));
    numText->SetText(std::to_string(data->Info.passNum));
}

void HomeRankingItem::UpdateUI() {
    // Stops the previous row's task first, or it would go on popping faces into the new content.
    faces.Cancel();
    talkTran->SetActive(false);
    for (const Ref<Node>& face : Faces()) {
        // A pop still running would scale the face up again after the reset to zero.
        Tweens::Kill(face);
        face->SetLocalScale(Vec3(0));
    }

    UpdateTexts();
    const bool own = IsOwn();
    ShowPair(bgs, own);
    ShowPair(titles, own);
    // With the faces at hand, a cell out of sight stops here: only the cells on show set their button and report.
    if (UIHomePage::SkinAtlas) {
        if (!IsLive()) return;
        faces = RunWhileActive(ShowFaces(own));
    }
    // The button leads to the avatar page, so it answers taps in the player's own region alone.
    ownerBtn->interactable = own;
    Bus().Publish(EventId_Home_HomeRankingUpdate, Id());
}

Task HomeRankingItem::ShowFaces(bool own) {
    for (const Ref<Image>& face : otherSkins) {
        // Each redraw draws the crowd anew, so a cell can show different faces for the same
        // region.
        face->sprite = RankingFaces::Random();
        PopIn(face->node, kCrowdPopSeconds);
        co_await Seconds(Random::Range(kCrowdPauseLeast, kCrowdPauseMost));
    }
    ownerSkinImage->sprite = own ? RankingFaces::Worn() : RankingFaces::Random();
    if (own) {
        // UpdateUI has hidden the bubble, so it appears for the player's own region alone, growing
        // from nothing.
        talkTran->SetActive(true);
        talkTran->SetLocalScale(Vec3(0));
        PopIn(talkTran, kBubblePopSeconds);
    }
    ownerEffect->SetEnabled(own);
    ownerShadow->SetEnabled(own);
    PopIn(ownerSkinImage->node, kOwnerPopSeconds);
}
