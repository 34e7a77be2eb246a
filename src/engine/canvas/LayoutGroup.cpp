/*
 * Sorts the children into rows, measures the rows, resizes the node if asked, and only then places
 * the children. A column is handled as rows of one child, and a row as a single row that never
 * wraps.
 */
#include "engine/canvas/LayoutGroup.h"

REGISTER_COMPONENT(LayoutGroup);
REGISTER_COMPONENT(IgnoreLayout);

void LayoutGroup::Arrange() {
    struct Row {
        std::vector<Node*> children;
        Vec2 size{0};
    };
    const Vec2 margins(padding.x + padding.z, padding.y + padding.w);
    std::vector<Row> rows;
    for (const auto& child : node->OwnedChildren()) {
        if (!child->IsActive() || child->Get<IgnoreLayout>()) continue;
        const Vec2 size = child->Size();
        const auto gridRowIsFull = [&] {
            // Children of 100 with spacing 10 in a width of 320 reach 100, 210 and 320, so the
            // fourth wraps. The half unit absorbs rounding.
            return columns > 0 ? std::ssize(rows.back().children) >= columns
                               : rows.back().size.x + spacing.x + size.x > node->Size().x - margins.x + 0.5f;
        };
        // The empty test must come first, since the grid test reads the last row.
        if (rows.empty() || kind == Kind::Column || (kind == Kind::Grid && gridRowIsFull())) rows.emplace_back();
        Row& row = rows.back();
        row.size = {row.size.x + size.x + (row.children.empty() ? 0 : spacing.x), std::max(row.size.y, size.y)};
        row.children.push_back(child.get());
    }

    // Starting one spacing short cancels the extra one: rows of 40 and 60 with spacing 10 give -10
    // + 50 + 70 = 110.
    Vec2 content(0, rows.empty() ? 0 : -spacing.y);
    for (const Row& row : rows) content = {std::max(content.x, row.size.x), content.y + row.size.y + spacing.y};
    if (fitWidth || fitHeight) {
        node->SetSize(
            {fitWidth ? content.x + margins.x : node->Size().x, fitHeight ? content.y + margins.y : node->Size().y});
    }

    // Read after the resize, so the children align to the new rectangle.
    const Rect rect = node->LocalRect();
    const Vec2 room = rect.Size() - margins;
    float top = rect.max.y - padding.y - (room.y - content.y) * align.y;
    for (const Row& row : rows) {
        float left = rect.min.x + padding.x + (room.x - row.size.x) * align.x;
        for (Node* child : row.children) {
            const Rect own = child->LocalRect();
            const float childTop = top - (row.size.y - own.Size().y) * align.y;
            // Subtracting the child's own edges makes the placement independent of where its
            // origin lies.
            child->SetLocalPosition({left - own.min.x, childTop - own.max.y, 0});
            left += own.Size().x + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
}
