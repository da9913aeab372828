#pragma once
// A texture widget: a whole picture at the widget's size. Either a picture by path
// ("Backgrounds/...", drawn from the manifest's look) or a picture built at run time (a downloaded
// avatar); the run-time picture wins when both are set.

#include <string>

#include "engine/ui/picture_textures.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// Slicing border of a picture (kept for layouts that animate it; placeholder pictures have no
// slices, so it does not change the drawing).
struct Border {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool operator==(const Border&) const = default;
};

class TextureWidget : public Widget {
  public:
    const std::string& picturePath() const { return path_; }
    void setPicturePath(std::string path) { path_ = std::move(path); }

    const Picture& picture() const { return picture_; }
    // Null clears it.
    void setPicture(Picture picture) { picture_ = std::move(picture); }

    // Clamped to [0, 1] like a sprite's; applies to run-time pictures.
    float fillAmount() const { return fill_.amount; }
    void setFillAmount(float amount);
    void setFillDirection(FillDirection direction) { fill_.direction = direction; }
    void setInvertFill(bool inverted) { fill_.inverted = inverted; }

    const Border& border() const { return border_; }
    void setBorder(Border border) { border_ = border; }

    // Sizes the widget to the run-time picture's pixel size, or to the full canvas for a picture by
    // path (backgrounds are whole-screen pictures).
    void makePixelPerfect();

  protected:
    void drawWidget(DrawList& list, const DrawContext& context, const DrawOrder& order) const override;

  private:
    std::string path_;
    Picture picture_;
    Fill fill_;
    Border border_;
};

}  // namespace engine
