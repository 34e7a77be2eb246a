#pragma once

#include <map>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/tables/GeneralRows.h"
#include "gameplay/level/pieces/LevelTypes.h"

/// A block of the model, pinned by the screws that touch it. It falls once the last of them leaves.
class CubeObj : public Component {
public:
    /// The screws that pin each block, filled at load.
    static inline std::map<const CubeObj*, std::vector<Ref<NailObj>>> Dic;
    static void AddDic(const Ref<CubeObj>& cubeObj, const Ref<NailObj>& nailObj);
    static void ClearDic() { Dic.clear(); }

    Ref<MeshRenderer> meshRenderer;
    Ref<Node> puzzleObj;
    Ref<RigidBody> rig;
    Color originalColor;

    bool IsePuzzleCube() const { return isePuzzleCube; }
    bool IsBreak() const { return isBreak; }

    /// A block that no screw pins falls at once.
    void Init();
    void SetMat(const std::vector<std::string>& names, const Game_LevelCfg& levelCfg);
    void SetMeshFocus(bool active);
    /// Turns the block into the one that carries the puzzle piece.
    Task GeneratePuzzle();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnSelectNail(const Ref<NailObj>& obj);
    void Fall();

    bool isePuzzleCube = false;
    bool isBreak = false;
};

/// Stays under y -50 no more: a falling piece is hidden there.
inline constexpr float kFallenBelowY = -50;
