/*
 * Checks the life of on-screen notices: `show` gathers the texts in one label on an object that
 * survives scene loads, each text leaves when its own time is up, and a repeated text is ignored
 * for the rest of the run.
 */
#include "engine/ui/screen_notices.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "engine/ui/label.hpp"

namespace engine {
namespace {

TEST(ScreenNotices, ShowEachTextOnceForItsTimeOverEveryScene) {
    Engine engine;
    CurrentEngineScope scope{engine};
    // In place before the first `show`, so that its log lines are captured and can be counted.
    CapturingLogSink log;
    ScreenNotices::show(engine.world(), "Texts fall back to English.", 1.0f);
    ScreenNotices::show(engine.world(), "Texts fall back to English.", 1.0f);  // reported again: shown once
    ScreenNotices::show(engine.world(), "Progress will not be saved.", 3.0f);

    auto* notices = findComponent<ScreenNotices>(engine.world());
    ASSERT_NE(notices, nullptr);
    EXPECT_TRUE(notices->gameObject().survivesSceneLoad());
    const auto* label = notices->gameObject().getComponent<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Texts fall back to English.\nProgress will not be saved.");
    EXPECT_EQ(log.count("on screen: Texts fall back"), 1u);

    // 90 frames are 1.5 seconds: past the first text's 1 second, short of the second's 3.
    for (int frame = 0; frame < 90; ++frame) engine.runFrame(1.0f / 60.0f);
    EXPECT_EQ(notices->shownTexts(), std::vector<std::string>{"Progress will not be saved."});
    EXPECT_EQ(label->text(), "Progress will not be saved.");
    // 210 frames in all make 3.5 seconds, so the second text has run out too.
    for (int frame = 0; frame < 120; ++frame) engine.runFrame(1.0f / 60.0f);
    EXPECT_EQ(label->text(), "");
    ScreenNotices::show(engine.world(), "Texts fall back to English.");  // once per run, even later
    EXPECT_EQ(label->text(), "");
}

}  // namespace
}  // namespace engine
