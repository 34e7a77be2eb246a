#pragma once

#include "engine/scene/Fields.h"

/// Coins that fly one after another along a curve, from where something was won to where it is counted.
class GameCoinAnim : public Component {
public:
    std::vector<Ref<Node>> moveObjs;  ///< the coins
    std::vector<Ref<Node>> points;    ///< the curve's start, bend and end
    float moveDuration = 0.06f;       ///< seconds between two coins
    float moveTime = 0.6f;            ///< seconds of one coin's flight
    FIELDS(moveObjs, points, moveDuration, moveTime)

    /// From a world position to another.
    void PlayMove(Vec3 start, Vec3 end);
    /// From where `start` lies on the page, to a world position.
    void PlayLocalMove(Vec2 start, Vec3 end);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Task Fly();

    std::vector<Vec3> coinScales;  ///< each coin's own size, which a swell cut short gives back
};
