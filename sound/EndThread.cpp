/*
 * Asks a thread's event loop to quit, deletes the thread if it finishes within 500 ms, and
 * otherwise keeps its pointer in a list.
 */
#include "EndThread.h"

#include <QThread>
#include <mutex>
#include <vector>

namespace quartigiro {

namespace {

constexpr int kEndWaitMs = 500;

std::mutex leftMutex;
std::vector<QThread*> leftBehind;

}  // namespace

void endThread(QThread* thread) {
    thread->quit();
    if (thread->wait(kEndWaitMs)) {
        delete thread;
        return;
    }
    const std::lock_guard lock(leftMutex);
    leftBehind.push_back(thread);
}

}  // namespace quartigiro
