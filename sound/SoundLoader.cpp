#include "SoundLoader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

namespace quartigiro {

QString soundModuleBesideProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" SOUND_MODULE_FROM_PROGRAM);
}

std::unique_ptr<SoundAndVoice> startSoundAndVoice(const QString& path, bool soundsOn,
                                                  bool voiceOn) {
    QLibrary module(path);
    // A thread of the module stuck in a hung server must find its code there until the end.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const auto start =
        reinterpret_cast<StartSoundAndVoice>(module.resolve(kStartSoundAndVoiceSymbol));
    if (start == nullptr) {
        std::fprintf(stderr, "quartigiro: no sounds and no voice (%s)\n",
                     qPrintable(module.errorString()));
        return nullptr;
    }
    return std::unique_ptr<SoundAndVoice>(start(soundsOn, voiceOn));
}

}  // namespace quartigiro
