#pragma once
// A trail of eased sprite particles whose head runs along a curve from a start point to an end
// point. Up to five particles follow the head; once there are five they swirl around it. When the
// head reaches the end the trail reports its last position once (Finish) and destroys itself when
// its last particle has died.

#include <functional>
#include <string>
#include <vector>

#include "battle/Particle.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"
#include "engine/ui/color.hpp"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

class PlayerAttackParticle : public engine::Component {
  public:
    using OnFinished = std::function<void(engine::Vec2 lastPos)>;

    static constexpr float endProgress = 0.95f;
    static constexpr float baseSpeed = 0.08f;
    static constexpr std::size_t maxParticles = 5;

    // Template path of the particles (a sprite with Particle).
    std::string _imgPrefab;
    std::vector<engine::ComponentRef<Particle>> _particles;
    bool _isPlay = false;
    engine::Vec2 _center;
    engine::Vec2 _start;
    engine::Vec2 _end;
    engine::Vec2 _c1;
    engine::Vec2 _c2;
    engine::Color _color;
    float _t = 0.0f;
    // Extra easing speed k / 90 (k from 0 to 9), drawn when the object is made.
    float _speed = 0.0f;
    // Called once when the head reaches the end of the curve.
    OnFinished Finish;

    // Starts the trail under `panel` from start to end in the colour of the tile's particles. Any
    // board tile with a `_particleColor` colour field can be passed.
    template <class Block>
    void generate(engine::GameObject& panel, const Block& b, engine::Vec2 start, engine::Vec2 end) {
        generate(panel, b._particleColor, start, end);
    }
    void generate(engine::GameObject& panel, engine::Color particleColor, engine::Vec2 start,
                  engine::Vec2 end);

    // On each axis: start + c t + (end - start - c) t^3 with c = 3 (a1 - start); a2 does not enter.
    static engine::Vec2 bezierCurve(engine::Vec2 start, engine::Vec2 end, engine::Vec2 a1, engine::Vec2 a2,
                                    float t);

  protected:
    void awake() override;
    void update(float dtSeconds) override;

  private:
    void advance();
    void addParticle();
    static engine::Random& draws();
};
