/*
 * Draws the cameras' worlds into one target, brings the result into a second with or without
 * smoothing, and lays the canvas on top. Within a world, opaque mesh parts go first and write
 * depth; blended parts and graphics follow from back to front and only test it. Both batches keep
 * their work until flushed, so each change of target, blending or depth state has to come after a
 * flush. The GL switches that a step turns on are turned off again at its end, because later steps
 * count on it.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace {

/// Something that must be drawn back to front: a part of a mesh, or a flat graphic.
struct Blended {
    // Exactly one of `mesh` and `graphic` is set. `mesh` points into the items that DrawWorld
    // collected and lives no longer than they do.
    int order;
    float distance;
    const MeshBatch::Item* mesh;
    Graphic* graphic;
};

Mat4 ScreenProjection() { return glm::ortho(0.0f, Screen::Width(), 0.0f, Screen::Height(), -1e6f, 1e6f); }

}  // namespace

const RenderTexture& Renderer::Draw(glm::ivec2 pixels) {
    // Emptying the pages makes the regions handed out so far invalid, so it happens before this
    // frame asks for its first one.
    TexturePages::Trim();
    Resize(pixels);
    // Colours arrive with alpha multiplied in, so the source is added whole. An additive quad has
    // alpha 0 and leaves what lies beneath at full strength.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);

    const std::vector<Ref<Camera>> cameras = Camera::All();
    const bool hasWorld = std::ranges::any_of(cameras, &Camera::draws);
    const bool smooths = hasWorld && Application::Get().qualityLevel > 0;
    // The smoothing lays the world over the first camera's backdrop, which saves drawing it: the world starts clear.
    if (smooths) glClearColor(0, 0, 0, 0);
    // Without a drawing camera the world target is left alone, and the canvas goes straight onto
    // the cleared frame.
    hasWorld ? world_->Bind() : frame_->Bind();
    glClear(GL_COLOR_BUFFER_BIT);
    const Camera* backed = nullptr;
    // Only meshes have hard edges: flat graphics bring soft ones in their pictures, and a backdrop's lie off-screen.
    Coverage drawn;
    // The batch holds a pointer to a local variable, so it is taken back once the last world is
    // drawn.
    meshes_.Track(&drawn);
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->draws) continue;
        // Only the first drawing camera has its backdrop put off. Later ones paint theirs over the
        // worlds already drawn.
        if (smooths && !backed) {
            backed = camera.Get();
        } else {
            DrawBackground(*camera);
        }
        DrawWorld(*camera);
    }
    meshes_.Track(nullptr);
    if (smooths) {
        frame_->SmoothFrom(*world_, BackingOf(*backed), drawn.Area());
    } else if (hasWorld) {
        frame_->CopyFrom(*world_);
    }
    DrawCanvas();
    drawCalls_ = VertexStream::TakeDrawCount();

    // The canvas is in the frame by now. Each reference is tested just before its call, since an
    // earlier callback may have done away with that camera.
    for (const Ref<Camera>& camera : cameras) {
        if (camera) camera->onFrame(*frame_);
    }
    return *frame_;
}

float Renderer::PixelsPerScreenUnit() const { return static_cast<float>(frame_->Size().x) / Screen::Width(); }

void Renderer::Resize(glm::ivec2 pixels) {
    // Both targets are made together, so checking one size is enough. Only the world gets a depth
    // buffer, as the canvas relies on drawing order.
    if (frame_ && frame_->Size() == pixels) return;
    frame_ = std::make_unique<RenderTexture>(pixels.x, pixels.y);
    world_ = std::make_unique<RenderTexture>(pixels.x, pixels.y, true);
}

std::optional<Quad> Renderer::BackdropOf(const Camera& camera) const {
    if (!camera.backdrop && camera.background.a <= 0) return std::nullopt;
    if (!camera.backdrop) return Quad::Of({Vec2(0), Screen::Size()}, TexturePages::White(), camera.background);
    // It covers the screen, centred, and keeps its shape.
    const Vec2 stretch = Screen::Size() / camera.backdrop->size;
    // The larger stretch leaves no gap. A 750 x 1000 picture on a 750 x 1334 screen has stretches
    // 1 and 1.334; at 1.334 it is 1000.5 wide and hangs over by 125.25 on either side.
    const float scale = std::max(stretch.x, stretch.y);
    const Vec2 middle = Screen::Size() / 2.0f, half = camera.backdrop->size * scale / 2.0f;
    return Quad::Of({middle - half, middle + half}, camera.backdrop->Region(scale * PixelsPerScreenUnit()), kWhite);
}

RenderTexture::Backing Renderer::BackingOf(const Camera& camera) const {
    const std::optional<Quad> quad = BackdropOf(camera);
    // With a scale of zero, every pixel reads the middle of the white region, which the tint turns
    // black.
    if (!quad) return {TexturePages::White().texture, TexturePages::White().uv.Center(), Vec2(0), kBlack};
    // The quad's corners go bottom left first and top right third; the target's uv runs over the screen.
    const Vec2 low(quad->corners[0]), high(quad->corners[2]);
    // Texture coordinates per screen unit. With u from 0 to 1 over x from -125.25 to 875.25, the
    // screen's left edge falls at u = 0.125 and its width spans 0.75.
    const Vec2 span = (quad->uvs[2] - quad->uvs[0]) / (high - low);
    return {quad->texture, quad->uvs[0] - low * span, Screen::Size() * span, quad->color};
}

void Renderer::DrawBackground(const Camera& camera) {
    const std::optional<Quad> backdrop = BackdropOf(camera);
    if (!backdrop) return;
    const Quad& quad = *backdrop;
    // The backdrop replaces what is there instead of mixing with it. The flush at the end draws it
    // before the camera's world.
    glDisable(GL_BLEND);
    quads_.SetProjection(ScreenProjection());
    quads_.Add({&quad, 1}, Mat4(1), {});
    quads_.Flush();
}

void Renderer::DrawWorld(const Camera& camera) {
    const Mat4 view = camera.View();
    const Layers::Mask mask = camera.LayerMask();
    std::vector<MeshBatch::Item> items;
    std::vector<int> orders;
    std::vector<Blended> blended;
    const auto collect = [&](Node& node) {
        if (!node.IsActive() || node.layer == Layers::kUI) return false;
        if (!(mask & Layers::MaskOf(node.layer))) return true;
        for (const auto& component : node.Components()) {
            if (!component->IsLive()) continue;
            if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get())) {
                MeshBatch::Collect(*renderer, view, items);
                // One renderer may add several items. The resize gives just the new entries its
                // order and keeps `orders` in step with `items`: growth from 3 to 5 fills places 3
                // and 4.
                orders.resize(items.size(), renderer->sortingOrder);
            } else if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                blended.push_back({graphic->sortingOrder, TransformPoint(view, node.Position()).z, nullptr, graphic});
            }
        }
        return true;
    };
    for (const auto& root : Scene::Roots()) root->Walk(collect);

    // Pointers into `items` are taken only now that it has stopped growing, since growth would
    // move its elements.
    std::vector<const MeshBatch::Item*> opaque;
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].color.a >= 1 ? opaque.push_back(&items[i])
                              : blended.push_back({orders[i], items[i].toView[3].z, &items[i], nullptr});
    }
    // Near things first, so that the depth test spares shading what they hide.
    std::ranges::stable_sort(opaque, {}, [](const auto* item) { return std::pair(item->key, item->toView[3].z); });
    // Sorting order outranks distance: (order 0, distance 10) comes before (0, 4), and both before
    // (1, 2). Equal entries keep the order in which they were found.
    std::ranges::stable_sort(blended, {}, [](const Blended& each) { return std::pair(each.order, -each.distance); });

    // Each camera starts with fresh depth, so its world covers those of earlier cameras whatever
    // their distances.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    meshes_.SetProjection(camera.Projection());
    meshes_.Add(opaque);
    meshes_.Flush();

    glEnable(GL_BLEND);
    // Blended things are hidden by opaque ones but write no depth, or they could hide each other.
    glDepthMask(GL_FALSE);
    quads_.SetProjection(camera.Projection());
    for (const Blended& each : blended) {
        if (each.mesh) {
            // Only one of the two batches may hold work at a time. Flushing the other before each
            // Add keeps the sorted order across meshes and graphics.
            quads_.Flush();
            meshes_.Add(*each.mesh);
            continue;
        }
        meshes_.Flush();
        const Node& node = *each.graphic->node;
        // Screen units for each unit of the graphic at its distance. Times pixels per screen unit,
        // this tells the graphic how finely it will be seen.
        const float sharpness = camera.ScreenUnitsPerWorldUnit(each.distance) * std::abs(node.WorldScale().x);
        // The camera's rotation as seen from the node's own space.
        const Quat facing = glm::inverse(node.Rotation()) * camera.node->Rotation();
        const QuadBatch::Style style = each.graphic->Render({sharpness * PixelsPerScreenUnit(), facing}, scratch_);
        // Add turns the quads into vertices at once, so the next graphic can reuse scratch_.
        quads_.Add(scratch_, view * node.WorldMatrix(), style);
    }
    meshes_.Flush();
    quads_.Flush();
    // glClear obeys the depth mask, so leaving it off would keep the next camera's depth from
    // being cleared.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void Renderer::DrawCanvas() {
    frame_->Bind();
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    quads_.SetProjection(ScreenProjection());
    const Vec2 toPixels = Vec2(frame_->Size()) / Screen::Size();
    // Starts empty and so differs from any item's clip, which makes the first visible item set the
    // scissor box.
    std::optional<Rect> clip;
    for (const Canvas::Item& item : Canvas::Items()) {
        if (item.tint.a * item.graphic->color.a <= 0 || item.clip.IsEmpty()) continue;
        if (item.clip != clip) {
            // Waiting quads belong to the old scissor box and must be drawn before it moves.
            quads_.Flush();
            clip = item.clip;
            // Both edges are rounded, not the size, so clips that share an edge also meet on the
            // same pixel.
            const glm::ivec2 low = glm::round(item.clip.min * toPixels), high = glm::round(item.clip.max * toPixels);
            glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        }
        quads_.SetRoundedClip({{item.rounded.min * toPixels, item.rounded.max * toPixels}, item.radius * toPixels.x});
        QuadBatch::Style style = item.graphic->Render({toPixels.x}, scratch_);
        style.tint = style.tint * item.tint;
        style.grey = style.grey || item.grey;
        quads_.Add(scratch_, item.toScreen * item.graphic->node->WorldMatrix(), style);
    }
    // Draws what still waits under the last rounded clip, then leaves none behind for the next
    // frame's backdrops and worlds.
    quads_.SetRoundedClip({});
    quads_.Flush();
    glDisable(GL_SCISSOR_TEST);
}
