#pragma once

#include "engine/scene/Fields.h"
#include "foundation/inventory/Items.h"

/// A bubble that previews rewards. Once it has popped up, a press anywhere hides it.
class BubbleItemReward : public Component {
public:
    /// A row, with the children "Icon" and "Num".
    Ref<Node> rowTemplate;
    Ref<Node> content;

    FIELDS(rowTemplate, content)

    /// `pos` is the world position that it points at. No rewards change nothing.
    void Play(const std::vector<RewardInfo>& rewardInfo, Vec3 pos);
    void Close() { node->SetActive(false); }

protected:
    void OnCreate() override { rowTemplate->SetActive(false); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    void KeepOnScreen();

    std::vector<Ref<Node>> pool;
    bool canTouch = false;
};
