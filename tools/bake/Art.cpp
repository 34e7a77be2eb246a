/*
 * Turns SVG sheets into the game's sprites. BakeArt walks the sheets, BakeSheet cuts each symbol
 * out into a drawing of its own together with the definitions it may refer to, and AddSprite
 * queues the rendering and notes the sprite in the bakery. WriteSpriteIndex dumps those notes, so
 * it has to come after the last AddSprite. Sheets are searched as plain text, not parsed as XML,
 * so they must keep to the spelling looked for here.
 */
#include <fmt/format.h>

#include "bake/Steps.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"

namespace {

/// Larger pictures are soft backdrops, which need no more than a pixel for each unit.
constexpr float kLargestSharpArea = 700 * 700;
const std::string kBackgrounds = "Texture/Bg";

// Gives the text after the first `open` up to the next `close`, the rest of the text if `close` is
// missing, and nothing if `open` is. The result points into `text` and must not outlive it.
std::string_view Between(std::string_view text, std::string_view open, std::string_view close) {
    const size_t start = text.find(open);
    if (start == std::string_view::npos) return "";
    text.remove_prefix(start + open.size());
    return text.substr(0, text.find(close));
}

// The leading space keeps a name from matching the tail of a longer one: "border" does not find
// data-border. Values need double quotes, and a missing attribute looks the same as an empty one.
std::string_view Attribute(std::string_view tag, const std::string& name) {
    return Between(tag, " " + name + "=\"", "\"");
}

// The numbers are separated by spaces alone; a comma stops the reading and throws. Anything after
// the fourth number is ignored.
Vec4 FourNumbers(std::string_view text) {
    Vec4 numbers(0);
    std::istringstream stream{std::string(text)};
    if (!(stream >> numbers.x >> numbers.y >> numbers.z >> numbers.w)) {
        throw std::runtime_error(fmt::format("\"{}\" is not four numbers", text));
    }
    return numbers;
}

std::string Definitions(std::string_view sheet) { return std::string(Between(sheet, "<defs>", "</defs>")); }

/// The renderer draws nothing for a reference that leads nowhere, and says nothing either.
void CheckReferences(std::string_view drawing, const std::string& document) {
    for (const std::string_view marker : {"href=\"#", "url(#"}) {
        for (size_t at = drawing.find(marker); at != std::string_view::npos; at = drawing.find(marker, at + 1)) {
            // The first letter of the marker tells which character ends the id: both href="#star"
            // and url(#star) give star.
            const std::string_view id = Between(drawing.substr(at), marker, marker[0] == 'h' ? "\"" : ")");
            if (document.find(fmt::format("id=\"{}\"", id)) == std::string::npos) {
                throw std::runtime_error(fmt::format("nothing has the id {}", id));
            }
        }
    }
}

void BakeSheet(Bakery& bakery, const std::string& folder, std::string_view sheet, const std::string& shared) {
    const std::string definitions = shared + Definitions(sheet);
    // A broken reference in the definitions fails the whole sheet, as they go into each of its
    // drawings. One inside a symbol is caught below and costs only that symbol.
    CheckReferences(Definitions(sheet), definitions);
    for (size_t at = sheet.find("<symbol "); at != std::string_view::npos; at = sheet.find("<symbol ", at + 1)) {
        const std::string_view symbol = sheet.substr(at, sheet.find("</symbol>", at) - at);
        const std::string_view tag = symbol.substr(0, symbol.find('>')), drawing = symbol.substr(tag.size() + 1);
        const std::string name(Attribute(tag, "id"));
        bakery.Attempt(folder + "/" + name, [&] {
            const Vec4 box = FourNumbers(Attribute(tag, "viewBox"));
            const std::string_view border = Attribute(tag, "data-border");
            const std::string svg =
                fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}"><defs>{}</defs>{}</svg>)",
                            Attribute(tag, "viewBox"), definitions, drawing);
            CheckReferences(drawing, svg);
            // A viewBox holds left, top, width and height, so "0 0 120 80" makes a sprite of 120
            // by 80 units. Without data-border the border is zero.
            AddSprite(bakery, folder, name, svg, {box.z, box.w}, border.empty() ? Vec4(0) : FourNumbers(border));
        });
    }
}

}  // namespace

void AddSprite(Bakery& bakery, const std::string& folder, const std::string& name, const std::string& svg, Vec2 size,
               Vec4 border) {
    const bool isBackground = folder == kBackgrounds;
    // Only the last part of the folder enters the name: "Texture/Bg" and "sky" give "Bg/sky". Two
    // folders that end alike therefore share names, and the same sprite in both is refused as made
    // twice.
    const std::string fullName = std::filesystem::path(folder).filename() / name;
    const std::string key =
        isBackground ? Bakery::kGameRoot + folder + "/" + name + ".jpg" : "Sprites/" + fullName + ".png";
    // Pixels for each unit. A sprite of 700 by 700 is just within the limit and is drawn at 1400
    // by 1400; one of 800 by 700 keeps its size.
    const float scale = isBackground || size.x * size.y > kLargestSharpArea ? 1 : 2;
    const glm::ivec2 pixels = glm::round(size * scale);
    // Captured by value, since the job runs in Finish, long after these arguments are gone.
    bakery.Make(key, svg, [=](const std::filesystem::path& output) {
        RunProgram({"rsvg-convert", "-w", std::to_string(pixels.x), "-h", std::to_string(pixels.y), "-o", output}, svg);
        // rsvg-convert writes PNG whatever the output is called, so a background is decoded and
        // saved again under its .jpg name.
        if (isBackground) Bitmap::Decode(ReadFile(output)).Save(output);
    });
    bakery.sprites[fullName] = {{"name", fullName},
                                {"file", key},
                                {"size", {size.x, size.y}},
                                {"border", {border.x, border.y, border.z, border.w}},
                                {"scale", scale}};
    const std::string atlas = Bakery::kGameRoot + folder + SpriteAtlas::kExtension;
    // The sprites of a folder share one atlas key, and a key can be claimed only once, so the
    // first sprite writes it and the others skip it.
    if (!isBackground && !bakery.Keys().contains(atlas)) bakery.Write(atlas, "");
}

void BakeArt(Bakery& bakery) {
    const std::filesystem::path sharedFile = bakery.Project() / "content/art/shared.svg";
    // These definitions become part of each symbol's SVG, which is also its recipe, so a change
    // here renders the sheets' sprites anew.
    const std::string shared = Definitions(ReadFile(sharedFile));
    for (const std::filesystem::path& file : bakery.Sources("content/art", ".svg")) {
        if (file == sharedFile) continue;
        // The sheet's own name is dropped: Texture/Bg/outdoor.svg puts its symbols into
        // "Texture/Bg".
        const std::string folder = std::filesystem::path(bakery.NameOf(file, "content/art")).parent_path();
        bakery.Attempt(file.lexically_relative(bakery.Project()),
                       [&] { BakeSheet(bakery, folder, ReadFile(file), shared); });
    }
}

void WriteSpriteIndex(Bakery& bakery) {
    Json index = Json::array();
    for (const auto& [name, entry] : bakery.sprites) index.push_back(entry);
    bakery.Write("Sprites/index.json", index.dump());
}

void CopyFontsAndShaders(Bakery& bakery) {
    bakery.Link("Fonts/Latin.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    bakery.Link("Fonts/Chinese.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
    for (const std::filesystem::path& file : bakery.Sources("content/shaders", ".glsl")) {
        // Shaders are stored by file name alone, so names must be unique across subfolders.
        bakery.Write("Shaders/" + file.filename().string(), ReadFile(file));
    }
}
