#pragma once
// A burst of 30 eased particles in a tile's colour, each flying 30 to 59 units out from the tile's
// position in a random direction and shrinking to a random size. The burst removes its particles
// and itself once every particle has arrived. No board rule starts one; the scene may.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

class Block;
class Particle;

class BlockDestroyParticle : public engine::Component {
  public:
    static constexpr int kParticles = 30;
    static constexpr int kMinDistance = 30;
    static constexpr int kMaxDistance = 59;

    // Template of one particle object (it carries a Particle).
    std::string _imgPrefab;
    std::vector<engine::ComponentRef<Particle>> _particles;

    // Starts the burst at `_b`'s position in its colour.
    void generate(const Block& _b);

  protected:
    void update(float dtSeconds) override;

  private:
    bool started_ = false;
};
