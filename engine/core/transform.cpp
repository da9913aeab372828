/*
 * Converts points between an object's local space, its parent's space and the world. The two
 * single-level conversions are inverses of each other, and the world versions apply them
 * recursively along the parent chain. Nothing is cached, so a query costs one step per ancestor
 * and reflects the latest values.
 */
#include "engine/core/transform.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"

namespace engine {

namespace {

Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0.0f) {
        return v;
    }
    // Computed in double and narrowed at the end. By 90 degrees, (1, 0) turns to about (0, 1).
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {static_cast<float>(c * v.x - s * v.y), static_cast<float>(s * v.x + c * v.y), v.z};
}

float divideOrZero(float value, float divisor) {
    return divisor == 0.0f ? 0.0f : value / divisor;
}

}  // namespace

Vec3 Transform::localToParent(Vec3 localPoint) const {
    // Scale, then rotate, then move: with scale 2, rotation 90 and position (5, 0), the point (1,
    // 0) becomes (2, 0), (0, 2), then (5, 2).
    return localPosition_ + rotateZ(localPoint.scaled(localScale_), localRotationZ_);
}

Vec3 Transform::parentToLocal(Vec3 parentPoint) const {
    // Undoes localToParent in reverse order: (5, 2) becomes (0, 2), (2, 0), then (1, 0).
    const Vec3 unrotated = rotateZ(parentPoint - localPosition_, -localRotationZ_);
    return {divideOrZero(unrotated.x, localScale_.x), divideOrZero(unrotated.y, localScale_.y),
            divideOrZero(unrotated.z, localScale_.z)};
}

Vec3 Transform::transformPoint(Vec3 localPoint) const {
    const Vec3 inParent = localToParent(localPoint);
    const GameObject* parent = owner_.parent();
    return parent ? parent->transform().transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 worldPoint) const {
    const GameObject* parent = owner_.parent();
    // The outermost ancestor is undone first, so the recursion comes before this object's own
    // step.
    const Vec3 inParent = parent ? parent->transform().inverseTransformPoint(worldPoint) : worldPoint;
    return parentToLocal(inParent);
}

Vec3 Transform::position() const {
    const GameObject* parent = owner_.parent();
    // The origin is unaffected by the object's own scale and rotation, so only the ancestors are
    // applied.
    return parent ? parent->transform().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 worldPosition) {
    const GameObject* parent = owner_.parent();
    localPosition_ = parent ? parent->transform().inverseTransformPoint(worldPosition) : worldPosition;
}

float Transform::rotationZ() const {
    const GameObject* parent = owner_.parent();
    // Not wrapped to a full turn: 200 under 200 gives 400.
    return localRotationZ_ + (parent ? parent->transform().rotationZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    const GameObject* parent = owner_.parent();
    return parent ? localScale_.scaled(parent->transform().lossyScale()) : localScale_;
}

}  // namespace engine
