#pragma once

#include <string>
#include <tuple>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/TextLayout.h"

/// Text in its node's box. It wraps where the box is tall enough, and otherwise shrinks, down to `minSize`.
class Label : public Graphic, public Layout {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    std::string text;
    float fontSize = 32, minSize = 22;
    float lineHeight = 1.2f;  ///< in font sizes
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outline = 0;  ///< width, in font sizes
    Color outlineColor = kBlack;
    float drop = 0;             ///< how far the outline also reaches down, in font sizes
    float faceDilate = 0;       ///< how far the letters themselves grow on every side, in font sizes
    float outlineSoftness = 0;  ///< how far the outline's edge fades out, in font sizes
    bool richText = true;
    /// Sizes the node to the text instead of the text to the node.
    bool fitWidth = false, fitHeight = false;

    FIELDS_AFTER(Graphic, text, fontSize, minSize, lineHeight, align, verticalAlign, outline, outlineColor, drop,
                 faceDilate, outlineSoftness, richText, fitWidth, fitHeight)

    virtual void SetText(const std::string& value) { text = value; }

    /// Of any text, on one line at this label's full size.
    float MeasureWidth(const std::string& other) const;
    /// Of this label's text at full size, wrapped to the node's width.
    float PreferredHeight() const;
    /// Where a caret would stand after the last letter, in the node's space.
    Vec2 EndOfText();

    /// True when the text does not fit even at the smallest size.
    bool Overflows();
    /// The characters that no font has.
    std::string MissingGlyphs();

    void Arrange() override;

protected:
    void Build(const View& view, std::vector<Quad>& quads) override;

private:
    void Fit();
    float HeightOf(size_t lineCount, float size) const;
    Vec2 StartOfLine(size_t line) const;

    std::tuple<std::string, Vec2, float, float> fittedFor_;
    TextLayout layout_;
    float size_ = 0;
    bool overflows_ = false;
};
