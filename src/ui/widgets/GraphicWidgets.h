#pragma once

#include "engine/canvas/Graphic.h"

/// Scrolls the tiled Image on its node, on real time.
class ImageRoll : public Component {
public:
    float speed = 0.3f, axisX = -1, axisY = 1;

    FIELDS(speed, axisX, axisY)

protected:
    void OnUpdate() override;
};

/// Runs a wave through the graphic on its node.
class UIWaveAnimation : public MeshEffect {
public:
    float _waveAmplitude = 5, _waveFrequency = 1, _waveSpeed = 1;

    FIELDS(_waveAmplitude, _waveFrequency, _waveSpeed)

    void Modify(std::vector<Quad>& quads, QuadBatch::Style& style) override;
};

/// Sets the outline of the Label on its node: its colour, its width, how far the letters grow and how softly the
/// outline fades. The three amounts run from 0 to 1, where 1 is a fifth of the font size.
class OutlineSetter : public Component {
public:
    bool useOutline = true;
    std::string outlineColorHex = "#ffffff";
    float outlineThickness = 0.3f, outlineDilate = 0.15f, outlineSoftness = 0.15f;

    FIELDS(useOutline, outlineColorHex, outlineThickness, outlineDilate, outlineSoftness)

    void SetOutlineProperties(bool use, const std::string& colorHex, float thickness, float dilate, float softness);
    void Setting() {
        SetOutlineProperties(useOutline, outlineColorHex, outlineThickness, outlineDilate, outlineSoftness);
    }

protected:
    void OnStart() override { Setting(); }
};
