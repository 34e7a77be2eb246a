#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

/// How a surface looks.
struct Material : Asset {
    Color color;
    /// Water has a second colour, which shows where one looks straight into it.
    std::optional<Color> deepColor;
    std::shared_ptr<Sprite> texture;
    float tiling = 1;     ///< repeats of the texture for each unit of the mesh's coordinates
    float gloss = 0.25f;  ///< strength of the highlight, 0 to 1
    float metal = 0;      ///< how much it mirrors sky and ground, 0 to 1
    bool unlit = false;
    bool transparent = false;  ///< honours the colour's alpha; otherwise alpha is ignored
    float outlineWidth = 0;    ///< world units
    Color outlineColor;

    FIELDS(name, color, texture, tiling, gloss, metal, unlit, transparent, outlineWidth, outlineColor)

    /// A field holds a material's key, or its fields in place.
    static std::shared_ptr<Material> FromJson(const Json& json);
};

/// Values that replace a material's for one slot of one renderer. The shader knows these names:
/// "_Color" and "_DeepColor"; "_Fill", the height up to which the mesh shows, along the axis "_DissolveDirection"
/// (0 to 2), with a rim of "_Bordercolor" that is "_Borderwidth" wide.
class PropertyBlock {
public:
    void SetColor(std::string_view property, Color value) { Set(property, value.Channels()); }
    void SetFloat(std::string_view property, float value) { Set(property, Vec4(value)); }
    std::optional<Color> GetColor(std::string_view property) const;
    std::optional<float> GetFloat(std::string_view property) const;
    void Remove(std::string_view property);

private:
    void Set(std::string_view property, Vec4 value);

    std::vector<std::pair<std::string, Vec4>> values_;
};
