#pragma once

#include <map>

#include "foundation/saves/BuildHomeData.h"
#include "home/decoration/BuildTable.h"
#include "home/scene/BuildHomeArea.h"

/// One house of the decoration game: its step areas, drawn from the house's save entry, and the darkening that marks
/// a house that may not be built yet.
class BuildHomeItem : public Component {
public:
    float BlackCoefficient = 0.05f;  ///< share of its colour that a darkened house keeps
    float AutoRotateSpeed = 5;       ///< seconds of one stroke of the idle swing

    FIELDS(BlackCoefficient, AutoRotateSpeed)

    Ref<Node> RoleTran, upgradeBtnTran, BG, redPoint;

    const std::vector<Ref<BuildHomeArea>>& BuildHomeAreas() const { return _buildHomeAreas; }
    /// The house's entry in the save record, shared with it.
    BuildHomeDataProess* BuildHomeDataProess = nullptr;
    int Group() const { return BuildHomeDataProess ? BuildHomeDataProess->Group : 0; }

    void GameInit(::BuildHomeDataProess& entry);
    /// Redraws every step from the entry.
    void Redraw();
    /// After a payment into a step.
    void UpdateProgress(int build);
    void TriggerBounce(int build);
    /// Reveals a step's area as the next to pay; -1 is the step after the last one built.
    void ShowNext(bool isInit, int buildId);
    void Unlock(int step, bool isInit);
    void Lock(int step, bool isInit);
    void SetColorToBlack();
    void RestoreOriginalColors();
    /// Nothing when the house has no area for that step.
    Ref<BuildHomeArea> AreaOf(int step) const;

    // Nothing in the game calls these.
    void UnlockArea() { Unlock(BuildHomeDataProess->BuildId, true); }
    void SetColorToBlackBtn() { SetColorToBlack(); }
    void RestoreOriginalColorBtn() { RestoreOriginalColors(); }
    void ShowOrHideredPoint(bool show) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Darkened {
        Color original;
        std::optional<Color> deep;  ///< water only
        size_t slot;
    };

    void InitComponent();
    /// The paid share of a step, from the entry.
    float PaidShare(int step) const;
    Task AfterPayment(int build);

    std::vector<Ref<BuildHomeArea>> _buildHomeAreas;
    std::map<std::pair<const Material*, const MeshRenderer*>, Darkened> originalColorsDict;
    std::vector<std::pair<std::shared_ptr<Material>, Ref<MeshRenderer>>> darkenedKeys;
    bool isInitComponent = false;
};
