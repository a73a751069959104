#pragma once

#include <QString>

namespace quartigiro {

// A sign that a game is already running for this user, read in microseconds before Qt or the bus
// has started. The game that owns the bus name holds a lock on the file
// `<runtimeDir>/<applicationId>.lock` (an open file description's lock, which goes with the file's
// last descriptor however the process ends). The bus alone decides which start is the game: the
// mark only tells a start what to expect, so that one about to hand over leaves the processors to
// the hand-over instead of reading fonts it will never show. Without a runtime folder (an empty
// `runtimeDir`) there is no mark, and nothing is expected.
class RunningGameMark {
public:
    // Takes the mark for as long as this object lives, where it can: the folder is there, the
    // file can be opened, and no one else holds it.
    RunningGameMark(const QString& runtimeDir, const QString& applicationId);
    ~RunningGameMark();
    RunningGameMark(const RunningGameMark&) = delete;
    RunningGameMark& operator=(const RunningGameMark&) = delete;

    bool isTaken() const { return descriptor_ >= 0; }

    // Whether a game holds the mark now.
    static bool isHeld(const QString& runtimeDir, const QString& applicationId);

    // XDG_RUNTIME_DIR, or empty where it is unset or not an absolute path.
    static QString runtimeDirectory();

private:
    int descriptor_ = -1;
};

}  // namespace quartigiro
