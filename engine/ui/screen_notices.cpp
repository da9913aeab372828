/*
 * Shows short texts in one label and takes each away when its time runs out. The first call to
 * show builds an object holding the label and this component; later calls find that component
 * again. The component keeps both the notices still on screen and every text it has ever taken,
 * and rebuilds the label whenever the first list changes.
 */
#include "engine/ui/screen_notices.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/label.hpp"
#include "engine/video/canvas.hpp"

namespace engine {
namespace {
constexpr const char* kObjectName = "_ScreenNotices";
// Over every scene's popups and the start-up fault screen.
constexpr int kRenderOrder = 200000;
}  // namespace

void ScreenNotices::show(World& world, const std::string& text, float seconds) {
    // Inactive objects are searched too, so a switched-off notices object is reused instead of a
    // second one being made with an empty memory of shown texts.
    ScreenNotices* notices = findComponent<ScreenNotices>(world, Inactive::Include);
    if (notices == nullptr) {
        GameObject& object = world.createObject(kObjectName);
        object.setSurvivesSceneLoad(true);
        object.transform().setLocalPosition({0.0f, -kCanvasHeight * 0.5f + 70.0f, 0.0f});
        auto& label = object.addComponent<Label>();
        label.setFontSize(22);
        label.setWrapWidth(kCanvasWidth - 40);
        label.setColor(Color{1.0f, 0.93f, 0.6f, 1.0f});
        label.setEffect(LabelEffect::Outline);
        label.setRenderOrder(kRenderOrder);
        notices = &object.addComponent<ScreenNotices>();
        // Must be set before add runs, since add writes the label through refresh.
        notices->label_ = &label;
    }
    notices->add(text, seconds);
}

void ScreenNotices::add(const std::string& text, float seconds) {
    // A repeated text returns here: it is not logged again and does not extend the time of the one
    // on screen.
    if (std::find(everShown_.begin(), everShown_.end(), text) != everShown_.end())
        return;
    everShown_.push_back(text);
    logWarning() << "on screen: " << text;
    notices_.push_back({text, seconds});
    refresh();
}

std::vector<std::string> ScreenNotices::shownTexts() const {
    std::vector<std::string> texts;
    for (const Notice& notice : notices_) texts.push_back(notice.text);
    return texts;
}

void ScreenNotices::update(float dtSeconds) {
    const std::size_t before = notices_.size();
    for (Notice& notice : notices_) notice.secondsLeft -= dtSeconds;
    // With 10 seconds and steps of 0.25, a notice goes on the 40th update, when exactly 0 is left.
    std::erase_if(notices_, [](const Notice& notice) { return notice.secondsLeft <= 0.0f; });
    if (notices_.size() != before)
        refresh();
}

void ScreenNotices::refresh() {
    std::string text;
    // The break goes before every line but the first: A and B give "A\nB". With no notices left
    // the text is empty, which blanks the label.
    for (const Notice& notice : notices_) text += (text.empty() ? "" : "\n") + notice.text;
    if (label_ != nullptr)
        label_->setText(text);
}

}  // namespace engine
