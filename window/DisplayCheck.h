#pragma once

#include <string>

namespace quartigiro {

// Started where no screen can be reached (a remote shell, a service, a broken session), Qt's
// platform plugin ends the program with abort(): a core dump and a message meant for developers.
// The program looks for a display server first, the way Qt will, so that it can say so in one
// line instead.

// Whether one of the platforms Qt will try, in its order, has a display server that accepts a
// connection (or needs none, as the offscreen platform). Reads Qt's own -platform and -display
// options and the environment as Qt does.
bool aDisplayCanBeOpened(int argc, char* argv[]);

// The value of an environment variable, empty when it is not set.
std::string environment(const char* name);

}  // namespace quartigiro
