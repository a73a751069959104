// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

class QObject;
class QString;
class QThread;

namespace quartigiro {

// Starts a thread of its own, named `name`, for a client of a server that may hang (the speech
// service), so that the server holds that thread and never the caller's. `worker` (which has no
// parent) moves there; endThread() deletes it.
QThread* startServiceThread(QObject* worker, const QString& name);

// Ends such a thread as the game ends: has it delete `worker` and stop, and waits a little. A
// thread stuck for good in a call to a hung server is left behind instead, still known to the
// program (so no leak checker takes it for lost), and false is returned: it ends with the
// process, which must then end without destroying what that thread may still use. Destroying a
// running thread would abort the program, and waiting for it would freeze its end.
bool endThread(QThread* thread, QObject* worker);

}  // namespace quartigiro
