// The celebration at the end of an offline game: one of five animations drawn at random, with
// its sound, driven by a script of four states (run, hold, fade, end), cut short by a mouse press.
#pragma once

#include <cstdint>

#include "client/script/ClientScript.h"
#include "engine/objects/Sprite.h"

class ClientTextLabel;
class SoundEffect;

class EndAnimation : public Sprite {
public:
    static constexpr std::int32_t kPieceCount = 15;
    static constexpr std::int32_t kPriority = 2500;
    static constexpr std::int32_t kLabelPriority = 2501;
    static constexpr std::int32_t kPiecePriority = 2490;
    static constexpr std::int32_t kFirstPiecePicture = 2354;
    // The picture of the animation that throws pieces, and of the one that shows the text.
    static constexpr std::int32_t kPiecesPicture = 2369;
    static constexpr std::int32_t kTextPicture = 2307;

    // The sound plays through the room's effect (not owned).
    explicit EndAnimation(SoundEffect* sound);
    // The pieces and the label go with it.
    ~EndAnimation() override;

    // Draws the animation, places and starts it; the script is cued once it has ended.
    void Start(Script* whenDone, const char* text);
    // The end state at once: pieces and label deleted, view hidden, music back, script cued.
    void Finish();
    bool IsRunning() const { return running_; }

    // What the driving script does in each state.
    void RunState(std::int32_t state, Script* driver);

    std::int32_t GetDraw() const { return draw_; }
    std::int32_t GetSound() const;
    Sprite* GetPiece(std::int32_t i) const;
    ClientTextLabel* GetLabel() const;

private:
    void MakePieces();
    void DeletePieces();
    void DeleteLabel();
    void Fade(Script* driver);

    SoundEffect* sound_;
    Script* whenDone_ = nullptr;
    bool running_ = false;
    std::int32_t draw_ = 0;
    // Kept as screen objects so that a panel deleting them first clears them.
    ScreenObject* pieces_[kPieceCount] = {};
    ScreenObject* label_ = nullptr;
};

// The animation's script: each state is the animation's step; a finished animation runs no more.
class EndAnimationScript : public ClientScript {
public:
    explicit EndAnimationScript(EndAnimation* animation) : animation_(animation) {}
    ~EndAnimationScript() override = default;
    void EnterState(std::int32_t state) override;

private:
    EndAnimation* animation_;
};
