#include "ServiceThread.h"

#include <QThread>
#include <mutex>
#include <vector>

namespace quartigiro {

namespace {

constexpr int kEndWaitMs = 500;

std::mutex leftMutex;
std::vector<QThread*> leftBehind;

}  // namespace

QThread* startServiceThread(QObject* worker, const QString& name) {
    auto* thread = new QThread;
    thread->setObjectName(name);
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    thread->start();
    return thread;
}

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
