/*
 * Bakes the YAML under `content` into templates, scenes, meshes and materials. A template or scene
 * is expanded from its parts first, and then `Resolve` walks the finished tree and replaces short
 * names with keys. The same key helpers name the baked meshes and materials, so a reference and
 * the asset it points to agree.
 */
#include <fmt/format.h>

#include "bake/Shapes.h"
#include "bake/Steps.h"
#include "bake/Yaml.h"
#include "engine/core/Files.h"
#include "engine/scene/Template.h"

namespace {

std::string MeshKey(const std::string& name) { return "Meshes/" + name + ".mesh"; }

std::string MaterialKey(const std::string& name) { return Bakery::kGameRoot + "Material/" + name + ".mat"; }

// A name becomes a key, as "Crate" becomes "Meshes/Crate.mesh". Resolving the same tree twice
// would add the prefix twice.
void ResolveMesh(Bakery& bakery, Json& mesh) {
    if (mesh.is_string()) {
        mesh = MeshKey(mesh);
        return;
    }
    // The key is a hash of the written shape, so equal shapes share one mesh, and a key that is
    // already there is not built again.
    const std::string key = MeshKey(fmt::format("inline/{:016x}", std::hash<std::string>()(mesh.dump())));
    if (!bakery.Keys().contains(key)) bakery.Write(key, Shapes::Build(mesh).Encode());
    mesh = key;
}

/// Turns short names into keys, bakes the meshes that are written in place, and gives images their native size.
void Resolve(Bakery& bakery, Json& node) {
    if (node.contains("components")) {
        for (const auto& [className, fields] : node["components"].items()) {
            for (const auto& [field, value] : fields.items()) {
                if (field == "mesh" || field.ends_with("Mesh") || field == "hullOf") ResolveMesh(bakery, value);
                if (field != "materials") continue;
                for (Json& material : value) material = material.is_string() ? Json(MaterialKey(material)) : material;
            }
        }
        // An image without a sprite gives an empty name here. A size that the node writes itself
        // wins over the sprite's.
        const std::string sprite = node["components"].value("/Image/sprite"_json_pointer, "");
        if (!node.contains("size") && bakery.sprites.contains(sprite)) node["size"] = bakery.sprites[sprite]["size"];
    }
    if (!node.contains("children")) return;
    for (Json& child : node["children"]) Resolve(bakery, child);
}

void BakeFolder(Bakery& bakery, const std::string& folder, const std::string& keyPrefix) {
    for (const std::filesystem::path& file : bakery.Sources(folder, ".yaml")) {
        bakery.Attempt(file.lexically_relative(bakery.Project()), [&] {
            const std::string key = keyPrefix + bakery.NameOf(file, folder) + Template::kExtension;
            WriteTemplate(bakery, key, file.stem(), ParseYaml(ReadFile(file)));
        });
    }
}

}  // namespace

// `Resolve` has to follow `Expand`, as it works on the node tree that the parts produce and
// changes it in place.
void WriteTemplate(Bakery& bakery, const std::string& key, const std::string& name, const Json& source) {
    Json baked = bakery.parts.Expand(name, source);
    Resolve(bakery, baked);
    bakery.Write(key, baked.dump());
}

void BakeTemplates(Bakery& bakery) {
    BakeFolder(bakery, "content/templates", Bakery::kGameRoot + "Template/");
    BakeFolder(bakery, "content/scenes", "Scenes/");
}

void BakeMeshes(Bakery& bakery) {
    bakery.ForEachEntry("content/meshes",
                        [&](const std::string& subfolder, const std::string& name, const Json& shapes) {
                            // The subfolder is part of the name, so a template has to write it too
                            // when it refers to the mesh.
                            bakery.Write(MeshKey(subfolder + name), Shapes::Build(shapes).Encode());
                        });
}

void BakeMaterials(Bakery& bakery) {
    bakery.ForEachEntry("content/materials",
                        [&](const std::string& subfolder, const std::string& name, const Json& fields) {
                            bakery.Write(MaterialKey(subfolder + name), fields.dump());
                        });
}
