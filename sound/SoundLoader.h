#pragma once

#include <QString>
#include <memory>

#include "SoundAndVoice.h"

namespace quartigiro {

// Where the sound module is installed beside the program: SOUND_MODULE_FROM_PROGRAM, a path
// relative to the program's folder, the same in the build tree for a program one folder below its
// top. Needs the QCoreApplication.
QString soundModuleBesideProgram();

// Loads the sound module at `path` and starts the sound and speech threads through it. Where it
// cannot be loaded the game plays on silently: one line on stderr, and nullptr. Never unloaded:
// its threads may outlive the window.
std::unique_ptr<SoundAndVoice> startSoundAndVoice(const QString& path, bool soundsOn, bool voiceOn);

}  // namespace quartigiro
