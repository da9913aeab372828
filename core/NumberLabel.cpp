/*
 * Moves the shown number towards its target one step per frame and writes it, with its prefix, to
 * the label. setNumberTo only stores the goal; update() does the counting until _number equals
 * _toN. Each step is a fraction of the distance left, so counting starts fast and ends in steps of
 * 1.
 */
#include "core/NumberLabel.hpp"

#include <algorithm>

#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "engine/core/game_object.hpp"

// With speed 50, counting from 0 to 1000 first adds 1000 / 50 = 20, then 980 / 50 = 19, giving 39.
// At 960 the quotient of 40 / 50 is 0 and is raised to 1, without which the count would never
// arrive.
std::int32_t NumberLabel::NextNumber(std::int32_t number, std::int32_t target, std::int32_t speed) {
    const std::int64_t difference = std::int64_t{target} - std::int64_t{number};
    if (difference == 0) {
        return number;
    }
    const std::int64_t divisor = std::max<std::int64_t>(speed, 1);
    std::int64_t step = difference / divisor;  // truncates toward zero
    step = step == 0 ? 1 : (step < 0 ? -step : step);
    const std::int64_t next = difference > 0 ? std::int64_t{number} + step : std::int64_t{number} - step;
    // |step| <= |difference|, so next lies between number and target and fits in 32 bits.
    return static_cast<std::int32_t>(next);
}

void NumberLabel::setNumberTo(std::int32_t toN, std::int32_t speed, std::string apndx, bool playSound) {
    // _number is left alone, so a new target is approached from whatever is shown now.
    _toN = toN;
    _speed = std::max<std::int32_t>(speed, 1);
    _apndx = std::move(apndx);
    _playSound = playSound;
}

// The target does not change, so unless n equals _toN the next update() starts counting from n
// towards it.
void NumberLabel::setNumber(std::int32_t n) {
    _number = n;
    setText(_apndx + std::to_string(n));
}

void NumberLabel::setText(const std::string& text) {
    if (engine::Label* label = findLabel()) {
        label->setText(text);
    }
}

engine::Label* NumberLabel::findLabel() {
    if (!_uiLabel) {
        _uiLabel = gameObject().getComponent<engine::Label>();
    }
    return _uiLabel.get();
}

void NumberLabel::start() {
    findLabel();
}

void NumberLabel::update(float) {
    if (_number == _toN) {
        return;
    }
    setNumber(NextNumber(_number, _toN, _speed));
    if (_playSound) {
        playCounterTick();
    }
}

void NumberLabel::playCounterTick() {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    LevelManager* manager = LM.get();
    const LevelData* battle = manager != nullptr ? manager->levelData.get() : nullptr;
    // Only the battle has the counter clip; a tick that still sounds is not started again.
    if (battle == nullptr || manager->isPlaying(battle->counter)) {
        return;
    }
    manager->PlaySingleShot(battle->counter);
}
