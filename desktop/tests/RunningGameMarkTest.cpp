/*
 * Checks how a later start can tell that a game is running, through a lock file named after the
 * application id in the runtime folder. The lock, not the file's presence, is what counts.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "RunningGameMark.h"

namespace quartigiro {
namespace {

const QString kId = QStringLiteral("org.example.Game");

class RunningGameMarkTest : public ::testing::Test {
protected:
    // A new folder for each test, so no mark carries over from another.
    QTemporaryDir runtime;
};

TEST_F(RunningGameMarkTest, IsSeenByTheNextStartWhileTheGameRunsAndNotOnceItHasEnded) {
    EXPECT_FALSE(RunningGameMark::isHeld(runtime.path(), kId)) << "no game has run yet";
    // Held in an optional so that the mark can be destroyed halfway through the test, as when the
    // game ends.
    std::optional<RunningGameMark> game;
    game.emplace(runtime.path(), kId);
    ASSERT_TRUE(game->isTaken());
    EXPECT_TRUE(RunningGameMark::isHeld(runtime.path(), kId));
    EXPECT_FALSE(RunningGameMark::isHeld(runtime.path(), QStringLiteral("org.example.Other")));
    game.reset();
    EXPECT_FALSE(RunningGameMark::isHeld(runtime.path(), kId)) << "the file stays, the lock goes";
}

// Both marks live in this one process, so the lock must also exclude a second holder there.
TEST_F(RunningGameMarkTest, IsNotTakenTwice) {
    const RunningGameMark first(runtime.path(), kId);
    const RunningGameMark second(runtime.path(), kId);
    EXPECT_TRUE(first.isTaken());
    EXPECT_FALSE(second.isTaken());
}

TEST_F(RunningGameMarkTest, IsNeverTakenNorSeenWithoutARuntimeFolder) {
    const RunningGameMark game(QString(), kId);
    EXPECT_FALSE(game.isTaken());
    EXPECT_FALSE(RunningGameMark::isHeld(QString(), kId));
}

TEST_F(RunningGameMarkTest, DoesNotFollowALinkPutInItsPlace) {
    // Nothing exists at this path, so the link dangles, and opening it with creation would make
    // the file appear.
    const QString elsewhere = runtime.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile::link(elsewhere, runtime.filePath(kId + QStringLiteral(".lock"))));
    const RunningGameMark game(runtime.path(), kId);
    EXPECT_FALSE(game.isTaken());
    EXPECT_FALSE(QFile::exists(elsewhere)) << "nothing was created through the link";
}

}  // namespace
}  // namespace quartigiro
