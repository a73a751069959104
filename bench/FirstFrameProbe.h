// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace quartigiro::bench {

// Watches `window` for its first paint and, once that frame has been painted and handed to the
// platform, prints one line to standard output and quits the application:
//
//   first_frame_ns=<steady clock> rss_kb=<VmRSS> hwm_kb=<VmHWM> pss_kb=<Pss>
//   anon_kb=<RssAnon> file_kb=<RssFile> [<mark>_ns=<steady clock>...]
//
// The steady clock is CLOCK_MONOTONIC, the clock bench/run reads just before it starts the
// process, so the difference is the whole start-up: exec, dynamic loading, Qt's set-up, the
// window's construction and its first frame. Call before showing the window.
void quitAfterFirstFrame(QWidget& window);

// Records the steady clock now under `name` (a word), reported with the first frame, so a slow
// start-up can be split into its phases.
void mark(const char* name);

}  // namespace quartigiro::bench
