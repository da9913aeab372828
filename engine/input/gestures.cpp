/*
 * Turns finger positions, wheel steps and button drags into pinch and pan amounts and injects them
 * into the InputState it is handed. Fingers are kept in a map by id, and a move made while exactly
 * two are down yields both amounts. A wheel step injects its pinch at once and may also queue an
 * entry, which stepStandIns later plays as two made-up touches, one stage per call.
 */
#include "engine/input/gestures.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr float kMinStandInHalfSpread = 20.0f;
constexpr int kStandInA = kFirstSyntheticTouchId;
constexpr int kStandInB = kFirstSyntheticTouchId + 1;
}  // namespace

void Gestures::fingerDown(InputState&, int id, Vec2 position) {
    fingers_[id] = position;
}

void Gestures::fingerMove(InputState& input, int id, Vec2 position) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) {
        return;
    }
    if (fingers_.size() != 2) {
        it->second = position;
        return;
    }
    // The map is ordered by id, so both reads see the same two fingers before and after the write.
    // With fingers at x 100 and 200, moving the second to 220 gives a pinch of 20 and a pan of 10.
    const Vec2 a0 = fingers_.begin()->second;
    const Vec2 b0 = std::next(fingers_.begin())->second;
    it->second = position;
    const Vec2 a1 = fingers_.begin()->second;
    const Vec2 b1 = std::next(fingers_.begin())->second;
    input.injectPinch(distance(a1, b1) - distance(a0, b0));
    input.injectPan((a1 + b1) * 0.5f - (a0 + b0) * 0.5f);
}

void Gestures::fingerUp(InputState&, int id) {
    fingers_.erase(id);
}

void Gestures::wheel(InputState& input, float steps, Vec2 pointer) {
    if (steps == 0.0f) {
        return;
    }
    input.injectWheel(steps);
    input.injectPinch(steps * kPinchPerWheelStep);
    if (standIns_) {
        pendingSpreads_.emplace_back(pointer, steps * kPinchPerWheelStep);
    }
}

void Gestures::panButtonDown(Vec2 position) {
    panFrom_ = position;
}

void Gestures::panButtonMove(InputState& input, Vec2 position) {
    if (!panFrom_) {
        return;
    }
    input.injectPan(position - *panFrom_);
    // The start follows the pointer, so each move injects only the distance since the previous
    // one.
    panFrom_ = position;
}

void Gestures::panButtonUp() {
    panFrom_.reset();
}

void Gestures::stepStandIns(InputState& input) {
    if (!standIn_) {
        if (pendingSpreads_.empty()) {
            return;
        }
        StandIn fresh;
        // The entry stays queued: only its centre is used now, and the next call plays its spread.
        // Entries added while the fingers are down move them around this same centre.
        fresh.center = pendingSpreads_.front().first;
        standIn_ = fresh;
        input.injectTouchDown(kStandInA, standIn_->center - Vec2{standIn_->halfSpread, 0.0f});
        input.injectTouchDown(kStandInB, standIn_->center + Vec2{standIn_->halfSpread, 0.0f});
        return;
    }
    if (!pendingSpreads_.empty()) {
        // One frame of finger movement per wheel step: the fingers spread or close by the step.
        const float change = pendingSpreads_.front().second;
        pendingSpreads_.pop_front();
        // Each finger takes half the change: one step of 24 moves the half spread from 120 to 132,
        // so the distance grows from 240 to 264.
        standIn_->halfSpread = std::max(kMinStandInHalfSpread, standIn_->halfSpread + change * 0.5f);
        input.injectTouchMove(kStandInA, standIn_->center - Vec2{standIn_->halfSpread, 0.0f});
        input.injectTouchMove(kStandInB, standIn_->center + Vec2{standIn_->halfSpread, 0.0f});
        return;
    }
    input.injectTouchUp(kStandInA, standIn_->center - Vec2{standIn_->halfSpread, 0.0f});
    input.injectTouchUp(kStandInB, standIn_->center + Vec2{standIn_->halfSpread, 0.0f});
    standIn_.reset();
}

}  // namespace engine
