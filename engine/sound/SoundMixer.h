// The sound mixer: 16 channels over waveOut or the sound kit. (First cut.)
#pragma once

#include "engine/core/CountedObject.h"

class SoundMixer : public CountedObject {
public:
    SoundMixer() = default;
    ~SoundMixer() override = default;
    virtual void Service() {}
};
