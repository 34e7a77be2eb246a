#pragma once

#include <memory>
#include <optional>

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
    /// What shows behind a camera's world, over the whole screen; none where it lets what is behind show through.
    std::optional<Quad> BackdropOf(const Camera& camera) const;
    RenderTexture::Backing BackingOf(const Camera& camera) const;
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
