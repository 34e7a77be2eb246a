#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

/// The album widget of the game page: the level's picture, filling in as its boxes are cleared. It shows only for a
/// level that has a picture.
class GameCollectItem : public Component {
public:
    Ref<Image> picture, mask;
    Ref<Label> progressText;
    FIELDS(picture, mask, progressText)

    void Init();
    void SetProgress(float fraction);
};
