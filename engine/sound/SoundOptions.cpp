/*
 * Holds two process-wide values the sound code reads: the program's option set, and a fallback
 * settings store that is handed out only while no application object exists.
 */
#include "engine/sound/SoundOptions.h"

#include "engine/app/Application.h"

namespace {
SoundProgramOptions g_options;
SettingsStore* g_settingsWithoutApplication = nullptr;
}  // namespace

void SetSoundProgramOptions(const SoundProgramOptions& options) { g_options = options; }
const SoundProgramOptions& SoundOptions() { return g_options; }

void SetSoundSettingsStore(SettingsStore* settings) { g_settingsWithoutApplication = settings; }

SettingsStore* SoundSettings() {
    if (g_application) return g_application->Settings();
    return g_settingsWithoutApplication;
}
