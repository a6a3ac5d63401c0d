// 256 colours with the inverse colour table that maps any colour to its nearest entry.
#pragma once

#include <cstdint>

#include "engine/graphics/PaletteFormat.h"
#include "engine/resource/ResourceHandle.h"
#include "platform/win32.h"

class Palette : public ResourceHandle {
public:
    static constexpr int kInverseBits = 4;

    // A palette resource handle of the default library; not prepared, no inverse table.
    explicit Palette(int id);
    ~Palette() override;

    virtual void Realize();
    // Once per set of colours: gamma (main program) and the inverse table.
    void Prepare();

    RGBQUAD* Colours() { return colours_; }
    const RGBQUAD* Colours() const { return colours_; }
    // Whoever changes the colours clears the prepared flag.
    void MarkChanged() { prepared_ = false; }
    bool IsPrepared() const { return prepared_; }
    int InverseBits() const { return inverseBits_; }
    // Null until prepared.
    const std::uint8_t* InverseTable() const { return inverse_; }
    // The index for a colour through the inverse table (0 before it exists).
    std::uint8_t InverseIndex(int red, int green, int blue) const;

protected:
    RGBQUAD colours_[256] = {};
    int inverseBits_ = kInverseBits;
    std::uint8_t* inverse_ = nullptr;
    bool prepared_ = false;
};
