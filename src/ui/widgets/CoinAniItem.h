#pragma once

#include "engine/canvas/Image.h"

/// The images below it fly to a world position one after another, and hide when the last has arrived.
class CoinAniItem : public Component {
public:
    virtual void StartAni(Vec3 target);

protected:
    void OnCreate() override { childs = node->GetAllInChildren<Image>(true); }
    void ResetCoins(bool shown);

private:
    std::vector<Ref<Image>> childs;
};

/// The same, after the coins have burst out with the clip "DailyCoinAnimation".
class CoinAniItem2 : public CoinAniItem {
public:
    void StartAni(Vec3 target) override;
};
