// What the two programs do differently with sound. The main program's values are in force until
// a program sets its own at start-up.
#pragma once

struct SoundProgramOptions {
    // A "CMP " sound takes its decoded size from its header (offset 8) instead of 4 x its length.
    bool compressedSizeFromHeader = false;
    // The 8-bit conversion writes a developer trace.
    bool traceConversion = false;
    // The switch that silences ordinary effects; null: the "Sounds" setting (SetSoundsOn).
    bool (*soundEffectsOn)() = nullptr;
};

void SetSoundProgramOptions(const SoundProgramOptions& options);
const SoundProgramOptions& SoundOptions();

class SettingsStore;
// The settings the sound code reads: the application's store, or without an application (tools,
// tests) the one set here; null reads every default.
void SetSoundSettingsStore(SettingsStore* settings);
SettingsStore* SoundSettings();
