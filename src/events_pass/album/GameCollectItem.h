#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/controls/AButton.h"

/// The album widget of the game page: the level's picture, its colour rising from the bottom as the boxes are
/// cleared, over its own silhouette. A tap opens the album. It hides for a level that the album lacks.
class GameCollectItem : public Component {
public:
    /// `root` is the part that flies; `icon` the silhouette, `icon2` the colour that `maskRect` fills up.
    Ref<Node> root;
    Ref<Image> icon, icon2, maskRect;
    Ref<Label> text;
    Ref<AButton> btn;
    Ref<Canvas> canvas;
    FIELDS(root, icon, icon2, maskRect, text, btn, canvas)

    void Init();
    /// From 0 to 1: the share of the level's boxes cleared.
    void SetProgress(float fraction);
    /// Flies the picture above the page to a world position in a second, then puts it back and runs the callback.
    void Play(Vec3 worldPosition, Action callback);
    void SetCanvasOSActive(bool active);

protected:
    void OnCreate() override;
};
