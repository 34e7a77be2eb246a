#pragma once

#include "engine/canvas/Image.h"

/// A flipbook: shows the images below it one at a time.
class SpriteFrameItem : public Component {
public:
    float cutTime = 0.2f;  ///< seconds for each

    FIELDS(cutTime)

protected:
    void OnStart() override { imageList = node->GetAllInChildren<Image>(true); }
    void OnUpdate() override;

private:
    std::vector<Ref<Image>> imageList;
    float curTime = 0;
    size_t index = 0;
};

/// Shows two nodes by turns.
class ToggleVisibility : public Component {
public:
    Ref<Node> objectA, objectB;
    float displayATime = 1, displayBTime = 1;

    FIELDS(objectA, objectB, displayATime, displayBTime)

protected:
    void OnStart() override { Show(true); }
    void OnUpdate() override;

private:
    void Show(bool a);

    float timer = 0;
    bool isAVisible = true;
};
