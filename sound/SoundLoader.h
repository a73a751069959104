#pragma once

#include <memory>

#include "SoundAndVoice.h"

namespace quartigiro {

// Loads the sound module and starts the sound and speech threads through it. The module is looked
// for where it is installed beside the program (SOUND_MODULE_FROM_PROGRAM, a path relative to the
// program's folder, the same in the build tree). Where it cannot be loaded the game plays on
// silently: one line on stderr, and nullptr. Never unloaded: its threads may outlive the window.
std::unique_ptr<SoundAndVoice> startSoundAndVoice(bool soundsOn, bool voiceOn);

}  // namespace quartigiro
