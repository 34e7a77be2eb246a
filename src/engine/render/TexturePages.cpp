/*
 * Packs small pictures into a few large textures, side by side on shelves of similar height. Add
 * finds or opens a shelf, writes the picture with a rim and returns a slot stamped with the
 * current generation. Trim drops all pages at once and raises the generation, so old slots turn
 * invalid and their holders must call Add again.
 */
#include "engine/render/TexturePages.h"

#include "engine/core/Immortal.h"

namespace TexturePages {
namespace {

constexpr int kPageSide = 2048;
constexpr size_t kMostPages = 3;

/// A row of pictures of about one height.
struct Shelf {
    Texture* page;
    int top, height, used;
};

struct State {
    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    int lastPageUsed = 0;
    int generation = 0;
    Slot white;
};

// Expects sides of at most kPageSide. The reference holds until the next shelf is added.
Shelf& ShelfFor(int width, int height) {
    State& state = Immortal<State>();
    for (Shelf& shelf : state.shelves) {
        // Limits the waste: a picture 30 high accepts shelves from 30 to 48.
        const bool snug = shelf.height >= height && shelf.height <= height + height / 3 + 8;
        if (snug && shelf.used + width <= kPageSide) return shelf;
    }
    if (state.pages.empty() || state.lastPageUsed + height > kPageSide) {
        state.pages.push_back(std::make_unique<Texture>(kPageSide, kPageSide));
        state.lastPageUsed = 0;
    }
    // Rounds up to a multiple of 8, so 30 becomes 32. The page side is a multiple of 8 too, so a
    // height that passed the check above still fits.
    const int shelfHeight = (height + 7) / 8 * 8;
    state.shelves.push_back({state.pages.back().get(), state.lastPageUsed, shelfHeight, 0});
    state.lastPageUsed += shelfHeight;
    return state.shelves.back();
}

}  // namespace

bool Slot::IsValid() const { return generation == Immortal<State>().generation; }

Slot Add(const Bitmap& bitmap) {
    // A rim that repeats the edge keeps the neighbours out of the filter.
    Bitmap rimmed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        for (int x = 0; x < rimmed.width; ++x) rimmed.At(x, y) = bitmap.Clamped(x - 1, y - 1);
    }
    Shelf& shelf = ShelfFor(rimmed.width, rimmed.height);
    shelf.page->Write(shelf.used, shelf.top, rimmed);
    // The region starts inside the rim, one pixel in from either side.
    const Vec2 corner(shelf.used + 1, shelf.top + 1);
    shelf.used += rimmed.width;
    const Rect uv{corner / float{kPageSide}, (corner + Vec2(bitmap.width, bitmap.height)) / float{kPageSide}};
    return {{shelf.page, uv}, Immortal<State>().generation};
}

TextureRegion White() {
    Slot& white = Immortal<State>().white;
    if (!white.IsValid()) white = Add(Bitmap(1, 1, glm::u8vec4(255)));
    return white.region;
}

void Trim() {
    State& state = Immortal<State>();
    // The white slot is reset along with the rest and gets packed again when next asked for.
    if (state.pages.size() > kMostPages) state = {.generation = state.generation + 1};
}

}  // namespace TexturePages
