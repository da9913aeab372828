/*
 * Gives every derived test a fresh engine fed from one inline manifest. The constructor parses it,
 * registers it as a service, passes its clips to an audio system with a null backend and installs
 * that system on the engine. Tests then create objects with `object` and move time with `frames`,
 * so nothing depends on the real clock.
 */
#pragma once
// An engine with its services (null audio, a small manifest) made current, for the component tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/components/audio_pump.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"

namespace engine::testing {

// Tests count on these lengths. They are multiples of the default 0.1 s frame: the flash clip ends
// after six frames and "meatSlap" after five.
inline constexpr const char* kComponentManifest = R"(<AssetManifest>
  <Clip name="Music/secret-joker" kind="music" length="4.0"/>
  <Clip name="meatSlap" kind="sfx" length="0.5"/>
  <Actor template="Prefab/Monsters/Zombie" figure="monster" shape="angular" color="#5E8C3A" accent="#C9E3A0" width="120" height="170">
    <Skin name="default"/>
    <Skin name="anvil"/>
    <Animation name="idle" duration="1.0" loop="true"/>
    <Animation name="walk" duration="0.8" loop="true"/>
    <Animation name="melee_attack" duration="0.6" loop="false">
      <Event name="attack_started" time="0.1"/>
      <Event name="attack_finished" time="0.4"/>
    </Animation>
    <Animation name="hurt" duration="0.5" loop="false"/>
    <Animation name="die" duration="1.0" loop="false"/>
  </Actor>
  <Animator name="Block">
    <Parameter name="blink" type="int" default="0"/>
    <Parameter name="flash" type="trigger"/>
    <State name="idle" layer="0" length="1.0" loop="true" default="true"/>
    <State name="flash" layer="0" length="0.6" loop="false">
      <Property name="alpha" from="1" to="0"/>
      <Event time="end" method="RemoveBlock"/>
    </State>
    <Transition from="*" to="flash" trigger="flash"/>
  </Animator>
</AssetManifest>)";

class ComponentTest : public ::testing::Test {
  protected:
    ComponentTest() {
        ManifestLoadResult loaded = parseAssetManifest(kComponentManifest, "components.xml");
        EXPECT_TRUE(loaded.ok()) << loaded.describeErrors();
        // A failed expectation does not leave the constructor, so the manifest is only taken when
        // there is one; `manifest_` otherwise stays null and the clips are skipped below.
        if (loaded.ok()) {
            manifest_ = std::make_shared<AssetManifest>(std::move(*loaded.manifest));
            engine_.setService(manifest_);
        }
        auto backend = std::make_unique<NullAudioBackend>();
        // Taken before ownership moves into the audio system. The pointer is an observer, valid
        // only while that system keeps its backend.
        backend_ = backend.get();
        audio_ = AudioSystem::create(std::move(backend));
        if (manifest_) {
            audio_->setClips(manifest_->clips);
        }
        installAudio(engine_, audio_);
        // Forgets which once-only messages were already logged, so a test's log does not depend on
        // the tests before it.
        Log::resetOnce();
    }

    GameObject& object(const std::string& name) { return engine_.world().createObject(name); }
    void frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            engine_.runFrame(dt);
        }
    }

    Engine engine_;
    // Declared after the engine it refers to, and so destroyed before it.
    CurrentEngineScope scope_{engine_};
    std::shared_ptr<AssetManifest> manifest_;
    NullAudioBackend* backend_ = nullptr;
    std::shared_ptr<AudioSystem> audio_;
};

}  // namespace engine::testing
