// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "ServiceThread.h"

#include <QThread>
#include <mutex>
#include <vector>

namespace quartigiro {

namespace {

constexpr int kEndWaitMs = 500;

std::mutex leftMutex;
// Never destroyed: the threads it holds may still run while the process ends, and a leak checker
// looks for them after static objects are gone.
auto* const leftBehind = new std::vector<QThread*>;

}  // namespace

QThread* startServiceThread(QObject* worker, const QString& name) {
    auto* thread = new QThread;
    thread->setObjectName(name);
    worker->moveToThread(thread);
    thread->start();
    return thread;
}

bool endThread(QThread* thread, QObject* worker) {
    // The worker goes on its own thread, where its bus calls and timers live.
    QMetaObject::invokeMethod(
        worker,
        [worker] {
            delete worker;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (thread->wait(kEndWaitMs)) {
        delete thread;
        return true;
    }
    const std::lock_guard lock(leftMutex);
    leftBehind->push_back(thread);
    return false;
}

}  // namespace quartigiro
