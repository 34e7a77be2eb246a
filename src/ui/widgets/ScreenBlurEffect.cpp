/*
 * Waits for the camera's next frame and hands copies of it to whoever asked. A request is one
 * stored callback, so a later one of the same kind replaces it. The blur works on a shrunken copy,
 * passing it back and forth between two textures.
 */
#include "ui/widgets/ScreenBlurEffect.h"

#include "engine/render/Camera.h"

REGISTER_COMPONENT(ScreenBlurEffect);

void ScreenBlurEffect::OnCreate() {
    Instance = this;
    node->Get<Camera>()->onFrame.Add(this, [this](const RenderTexture& frame) {
        // Emptied before the call, so that the callback can ask for another frame.
        if (const Callback callback = std::exchange(blur_callback, nullptr)) callback(Blurred(frame));
        if (const Callback callback = std::exchange(screen_callback, nullptr)) callback(GetScreenShot(frame));
    });
}

std::shared_ptr<RenderTexture> ScreenBlurEffect::GetScreenShot(const RenderTexture& src, int downSample) {
    const glm::ivec2 size = src.Size() / std::max(downSample, 1);
    const auto copy = std::make_shared<RenderTexture>(size.x, size.y);
    copy->CopyFrom(src);
    return copy;
}

std::shared_ptr<RenderTexture> ScreenBlurEffect::Blurred(const RenderTexture& frame) const {
    const std::shared_ptr<RenderTexture> result = GetScreenShot(frame, blur_down_sample);
    RenderTexture temp_rt(result->Size().x, result->Size().y);
    for (int i = 1; i <= blur_iteration; ++i) {
        // With the defaults the spacing widens from pass to pass: 2, 3, 4, then 5.
        const float spacing = blur_size * (blur_spread * static_cast<float>(i) + 1);
        temp_rt.BlurFrom(*result, RenderTexture::Axis::Horizontal, spacing);
        result->BlurFrom(temp_rt, RenderTexture::Axis::Vertical, spacing);
    }
    return result;
}
