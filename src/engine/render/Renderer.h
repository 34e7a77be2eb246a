#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/QuadBatch.h"

/// Draws a frame: each camera's world with smoothed edges, then the canvas over it. Needs an open Display.
class Renderer {
public:
    const RenderTexture& Draw(glm::ivec2 pixels);
    int LastDrawCalls() const { return drawCalls_; }

private:
    void Resize(glm::ivec2 pixels);
    void DrawBackground(const Camera& camera);
    void DrawWorld(const Camera& camera);
    void DrawCanvas();
    float PixelsPerScreenUnit() const;

    std::unique_ptr<RenderTexture> frame_, world_;
    MeshBatch meshes_;
    QuadBatch quads_;
    std::vector<Quad> scratch_;
    int drawCalls_ = 0;
};
