#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

struct BlurData {
    float blur_size = 1;
    int blur_iteration = 4, blur_down_sample = 4;
    float blur_spread = 1;
};

/// On a camera: hands out a blurred or a plain copy of the next frame that is drawn.
class ScreenBlurEffect : public Component, public BlurData {
public:
    using Callback = std::function<void(const std::shared_ptr<RenderTexture>&)>;

    static inline Ref<ScreenBlurEffect> Instance;

    FIELDS(blur_size, blur_iteration, blur_down_sample, blur_spread)

    /// The component's own settings hold, whatever the data says.
    void EnableBlurRender(const BlurData&, Callback callback) { blur_callback = std::move(callback); }
    void DisabledBlurRender() { blur_callback = nullptr; }
    void EnbaleScreenRender(Callback callback) { screen_callback = std::move(callback); }
    void DisabelScreenRender() { screen_callback = nullptr; }
    static std::shared_ptr<RenderTexture> GetScreenShot(const RenderTexture& src, int downSample = 1);

protected:
    void OnCreate() override;

private:
    std::shared_ptr<RenderTexture> Blurred(const RenderTexture& frame) const;

    Callback blur_callback, screen_callback;
};
