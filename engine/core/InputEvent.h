// One mouse or key event, built on the stack by a window procedure and handed down the object
// tree. The numbering of the kinds is the program's own (ProgramInfo::inputKinds).
#pragma once

#include <cstdint>

#include "engine/app/ProgramInfo.h"
#include "engine/core/CountedObject.h"

class Panel;

class InputEvent : public EngineObject {
public:
    // Flags. Buttons on press and release only; modifiers on mouse events.
    static constexpr std::uint32_t kShift = 1;
    static constexpr std::uint32_t kCtrl = 2;
    static constexpr std::uint32_t kAlt = 4;
    static constexpr std::uint32_t kLeftButton = 8;
    static constexpr std::uint32_t kRightButton = 16;
    // The client's navigation keys (key holds the navigation code).
    static constexpr std::uint32_t kNavigationKey = 32;

    static std::int32_t KindPress() { return Program().inputKinds.press; }
    static std::int32_t KindRelease() { return Program().inputKinds.release; }
    static std::int32_t KindMove() { return Program().inputKinds.move; }
    static std::int32_t KindKey() { return Program().inputKinds.key; }

    InputEvent() = default;
    ~InputEvent() override = default;

    bool Claimed() const { return claimed_ != 0; }
    void SetClaimed(bool claimed) { claimed_ = claimed ? 1 : 0; }
    std::int32_t X() const { return x_; }
    std::int32_t Y() const { return y_; }
    void SetPosition(std::int32_t x, std::int32_t y) { x_ = x; y_ = y; }
    std::uint8_t Key() const { return key_; }
    void SetKey(std::uint8_t key) { key_ = key; }
    std::int32_t Kind() const { return kind_; }
    void SetKind(std::int32_t kind) { kind_ = kind; }
    std::uint32_t Flags() const { return flags_; }
    void SetFlags(std::uint32_t flags) { flags_ = flags; }
    Panel* Target() const { return target_; }
    void SetTarget(Panel* target) { target_ = target; }

    bool IsPress() const { return kind_ == KindPress(); }
    bool IsRelease() const { return kind_ == KindRelease(); }
    bool IsMove() const { return kind_ == KindMove(); }
    bool IsKey() const { return kind_ == KindKey(); }

private:
    std::int32_t claimed_ = 0;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::uint8_t key_ = 0;
    // Kind and flags start cleared in both programs; -1 is no kind of either numbering.
    std::int32_t kind_ = -1;
    std::uint32_t flags_ = 0;
    Panel* target_ = nullptr;
};
