#pragma once

#include "bake/Bakery.h"

// The steps of the bake, in the order that they run. docs/content.md describes what each reads.

void CopyFontsAndShaders(Bakery& bakery);
void BakeArt(Bakery& bakery);
void BakeSounds(Bakery& bakery);
void BakeMeshes(Bakery& bakery);
void BakeMaterials(Bakery& bakery);
/// Level sources become models, table rows and album pictures; see docs/levels.md.
void BakeLevels(Bakery& bakery);
void BakeTemplates(Bakery& bakery);
void BakeTables(Bakery& bakery);
void WriteSpriteIndex(Bakery& bakery);

/// Loads what was baked as the game would, and reports what is missing or wrong.
void CheckAssets(Bakery& bakery);

/// Renders one SVG document into the atlas at `folder`, such as "AtlasDynamic/Collect".
void AddSprite(Bakery& bakery, const std::string& folder, const std::string& name, const std::string& svg, Vec2 size,
               Vec4 border = Vec4(0));

/// Expands a template's source and writes it under its key.
void WriteTemplate(Bakery& bakery, const std::string& key, const std::string& name, const Json& source);
