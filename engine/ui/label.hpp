#pragma once
// A text label. The text is always shown exactly as given: names from the network such as
// "[ff0000]Bob[-]" or "<b>x</b>" show those characters, nothing in a text is read as markup.
// The text block is placed by the widget's pivot on the object's origin; its lines are aligned
// inside the block. The widget's width and height are the layout box (click areas, grids); the text
// is not cut to it. The text scales and turns with its object.

#include <string>

#include "engine/ui/widget.hpp"
#include "engine/video/text_style.hpp"

namespace engine {

enum class LabelEffect { None, Outline };

class Label : public Widget {
  public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    int fontSize() const { return fontSize_; }
    // Clamped to 4..256 pixels.
    void setFontSize(int size);
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment) { alignment_ = alignment; }

    // The 8-direction outline under the glyphs, in effectColor.
    LabelEffect effect() const { return effect_; }
    void setEffect(LabelEffect effect) { effect_ = effect; }
    Color effectColor() const { return effectColor_; }
    void setEffectColor(Color color) { effectColor_ = color; }
    // Outline shift in pixels; 0 picks one from the font size.
    int outlineWidth() const { return outlineWidth_; }
    void setOutlineWidth(int pixels) { outlineWidth_ = pixels < 0 ? 0 : pixels; }

    // Lines wrap at this width in local units; 0 breaks only at '\n'.
    int wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(int width) { wrapWidth_ = width < 0 ? 0 : width; }

    // The style the label draws with at scale 1 (font size in local units).
    TextStyle style() const;
    // The size of the printed text in local units (needs a renderer to measure; (0, 0) without).
    Vec2 printedSize(Renderer* renderer) const;

  protected:
    void drawWidget(DrawList& list, const DrawContext& context, const DrawOrder& order) const override;

  private:
    std::string text_;
    int fontSize_ = 24;
    bool bold_ = false;
    TextAlign alignment_ = TextAlign::Center;
    LabelEffect effect_ = LabelEffect::None;
    Color effectColor_ = kBlack;
    int outlineWidth_ = 0;
    int wrapWidth_ = 0;
};

}  // namespace engine
