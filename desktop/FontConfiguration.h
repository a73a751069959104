#pragma once

#include <future>

namespace quartigiro {

// Starts fontconfig reading its configuration (some sixty XML files under /etc/fonts) and its
// font caches on a thread of its own, and answers when that is done. It is the largest single
// piece of a start-up, and the first font a Qt program asks for pays it; nothing in it needs Qt,
// so it can run while Qt itself starts. Qt's own first request then finds fontconfig ready.
// Waiting for the answer before the first font keeps fontconfig from reading it twice at once.
std::shared_future<void> readFontConfigurationAhead();

}  // namespace quartigiro
