#pragma once
// Placement of a scene object relative to its parent: 3-D local position, rotation about z in
// degrees (counter-clockwise, y up) and 3-D local scale. World conversions walk the parent chain,
// parent scale and rotation included.

#include "engine/core/vec.hpp"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position) { localPosition_ = position; }
    float localRotationZ() const { return localRotationZ_; }
    void setLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) { localScale_ = scale; }

    // The object's origin in world coordinates.
    Vec3 position() const;
    // Moves the object so that its origin lands on the given world point.
    void setPosition(Vec3 worldPosition);
    // Sum of the rotations up the chain.
    float rotationZ() const;
    // Product of the scales up the chain (exact when rotations are multiples of 90 degrees or scales
    // are uniform).
    Vec3 lossyScale() const;

    // A point in this object's local coordinates, expressed in world coordinates.
    Vec3 transformPoint(Vec3 localPoint) const;
    // A world point expressed in this object's local coordinates. An axis scaled to zero maps to 0.
    Vec3 inverseTransformPoint(Vec3 worldPoint) const;
    // A point of the parent's space expressed in this object's space, and back.
    Vec3 parentToLocal(Vec3 parentPoint) const;
    Vec3 localToParent(Vec3 localPoint) const;

  private:
    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotationZ_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
