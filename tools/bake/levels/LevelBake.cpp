// The bake's step for levels: each source under content/levels becomes a model, its rows and its album picture.
#include "bake/Steps.h"
#include "bake/Yaml.h"
#include "bake/levels/LevelWrite.h"
#include "engine/core/Files.h"

namespace {

constexpr Vec2 kAlbumPicture{256, 256};

/// The colour of each block and plate material, for the album's drawings.
std::map<std::string, std::string> MaterialColours(const Bakery& bakery) {
    std::map<std::string, std::string> colours;
    for (const char* folder : {"Box", "Ban"}) {
        for (const auto& file : bakery.Sources(std::string("content/materials/") + folder, ".yaml")) {
            const Json materials = ParseYaml(ReadFile(file));
            for (const auto& [name, fields] : materials.items()) {
                if (fields.is_object() && fields.contains("color")) {
                    colours[std::string(folder) + "/" + name] = fields["color"].get<std::string>().substr(0, 7);
                }
            }
        }
    }
    return colours;
}

}  // namespace

void BakeLevels(Bakery& bakery) {
    const std::map<std::string, std::string> colours = MaterialColours(bakery);
    for (const std::filesystem::path& file : bakery.Sources("content/levels", ".level")) {
        const std::string where = file.lexically_relative(bakery.Project());
        bakery.Attempt(where, [&] {
            const LevelPlan::Level level = LevelPlan::Read(where, ParseYaml(ReadFile(file)));
            LevelPlan::Check(level);
            LevelPlan::WriteModel(bakery, level);
            LevelPlan::AddRows(bakery, level);
            AddSprite(bakery, "AtlasDynamic/Collect", LevelPlan::AlbumSprite(level),
                      LevelPlan::DrawAlbum(level, colours), kAlbumPicture);
        });
    }
}
