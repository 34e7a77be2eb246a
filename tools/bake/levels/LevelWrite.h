#pragma once

#include "bake/Bakery.h"
#include "bake/levels/LevelPlan.h"

/// What the bake makes of a level: its model, its rows and its album picture.
namespace LevelPlan {

/// "Level_7": the template's name, and the last part of its key.
std::string TemplateName(const Level& level);
/// "level_07": the album picture's sprite.
std::string AlbumSprite(const Level& level);

/// Writes the model's template and the meshes of its plates.
void WriteModel(Bakery& bakery, const Level& level);
/// Adds the level's row and, where it colours its plates by rows, their rows.
void AddRows(Bakery& bakery, const Level& level);
/// A drawing of the model as it first turns to the player, flat-shaded, in SVG; `colours` are by material key.
std::string DrawAlbum(const Level& level, const std::map<std::string, std::string>& colours);

}  // namespace LevelPlan
