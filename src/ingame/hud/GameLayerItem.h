#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"

/// One marker of a level's layers: a line that fills towards it, and a badge that turns from off to on.
class GameLayerItemChild : public Component {
public:
    Ref<Node> line;
    Ref<Image> lineFill;
    Ref<Node> content;
    Ref<CanvasGroup> offCg, onCg;
    FIELDS(line, lineFill, content, offCg, onCg)

    int id = 0;

    void Init(int index);
    void PlayFill();

protected:
    void OnDisable() override;

private:
    Tween seq;
};

/// The row of layer markers, one for each layer of the level after the first, lit as the layers are cleared.
class GameLayerItem : public Component {
public:
    std::vector<Ref<GameLayerItemChild>> list;
    int currentId = 0;

    /// Reads the layers from the level row's scale info ("a|b|c" has three).
    void Init();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
