#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "gameplay/level/pieces/LevelTypes.h"

/// The spare bar: a row of cells for screws that no box has room for. The level is lost when it is full.
class SpareObj : public Component {
public:
    std::vector<Ref<Node>> slotTrans;  ///< at least as many as the bar may ever open
    Ref<Node> effectObj;               ///< the light that opens a cell
    Ref<Node> failEffectObj;           ///< copied over each cell when the bar fails
    Ref<Animator> effectAnim;
    float slotDuration = 1.25f;  ///< from one cell to the next
    /// The bar's backing, which grows with its cells, and its width at a scale of 1.
    Ref<Node> tray;
    float trayWidth = 0;
    FIELDS(slotTrans, effectObj, failEffectObj, effectAnim, slotDuration, tray, trayWidth)

    int Num() const { return num; }
    int RemainNum() const { return curSlotNum - num; }
    bool IsMaxSlot() const { return curSlotNum >= maxSlotNum; }
    int CurSlotNum() const { return curSlotNum; }
    int MaxSlotNum() const { return maxSlotNum; }
    bool IsFull() const { return num == curSlotNum; }
    /// Where the leftmost open cell lies along the bar.
    float GetSlotStartPosX() const { return SlotX(0, curSlotNum, slotDuration); }
    /// One entry for each open cell, left to right; an empty one is free.
    const std::vector<Ref<NailObj>>& NailObjs() const { return nailObjs; }

    void Init();
    /// The first free cell from the left takes the screw at once, before it arrives.
    bool AddNail(const Ref<NailObj>& nail, MatchResult& result);
    void RemoveNail(const Ref<NailObj>& nail);
    /// The screws of the occupied cells, left to right.
    const std::vector<Ref<NailObj>>& GetNailObjs();
    /// Destroys the screws parked in the cells.
    void ClearObj();
    void AddSlot();
    void PlayFailEffect();
    /// Where cell `index` of `count` open cells lies along the bar.
    static float SlotX(int index, int count, float spacing);

private:
    void LayOut(int shown);
    void SetNum(int value);

    std::vector<Ref<NailObj>> nailObjs, nailList;
    int num = 0, curSlotNum = 0, maxSlotNum = 0;
};
