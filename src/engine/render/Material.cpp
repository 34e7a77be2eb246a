/*
 * Reads materials from JSON and keeps the values that override them by property name.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"

std::shared_ptr<Material> Material::FromJson(const Json& json) {
    if (json.is_string()) return Assets::Load<Material>(json.get<std::string>());
    const auto material = std::make_shared<Material>();
    Json fields = json;
    // FIELDS does not list deepColor, so it is read by hand and removed before Read gets the rest.
    if (fields.contains("deepColor")) material->deepColor = ValueFrom<Color>(fields["deepColor"]);
    fields.erase("deepColor");
    Node noOwner;
    Fields::Of(*material).Read(fields, noOwner);
    return material;
}

std::optional<Color> PropertyBlock::GetColor(std::string_view property) const {
    for (const auto& [name, value] : values_) {
        if (name == property) return Color::From(value);
    }
    return std::nullopt;
}

std::optional<float> PropertyBlock::GetFloat(std::string_view property) const {
    // SetFloat writes its value to all four channels, so red alone gives it back.
    const std::optional<Color> value = GetColor(property);
    return value ? std::optional(value->r) : std::nullopt;
}

void PropertyBlock::Remove(std::string_view property) {
    std::erase_if(values_, [property](const auto& entry) { return entry.first == property; });
}

void PropertyBlock::Set(std::string_view property, Vec4 value) {
    // Keeps one entry for each name; GetColor stops at the first match and would otherwise return
    // the old value.
    Remove(property);
    values_.emplace_back(property, value);
}
