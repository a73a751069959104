#include "DisplayCheck.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace quartigiro {

namespace {

// The value after `-name` or `--name` on the command line, as Qt reads its own options.
std::string commandLineOption(int argc, char* argv[], const std::string& name) {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-" + name || arg == "--" + name) {
            return argv[i + 1];
        }
    }
    return "";
}

// Whether something accepts a connection there. It is hung up at once: a display server sees a
// client that went away before saying hello.
bool accepts(const sockaddr* address, socklen_t length) {
    const int fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool connected = ::connect(fd, address, length) == 0;
    ::close(fd);
    return connected;
}

// A socket in the file system, or in Linux's abstract namespace (a name that starts with a zero
// byte and has no file behind it), where X servers listen first.
bool unixSocketAccepts(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t start = abstract ? 1 : 0;
    if (start + path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::copy(path.begin(), path.end(), address.sun_path + start);
    const std::size_t used = offsetof(sockaddr_un, sun_path) + start + path.size();
    return accepts(reinterpret_cast<const sockaddr*>(&address),
                   static_cast<socklen_t>(abstract ? used : used + 1));
}

bool tcpPortAccepts(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return false;
    }
    bool any = false;
    for (const addrinfo* a = found; a != nullptr && !any; a = a->ai_next) {
        any = accepts(a->ai_addr, a->ai_addrlen);
    }
    ::freeaddrinfo(found);
    return any;
}

// Whether the X server named "[protocol/][host]:number[.screen]" accepts connections, looked for
// where libxcb looks: a local name at /tmp/.X11-unix/X<number> (abstract socket, then file) and
// then TCP on localhost; a host name at its TCP port 6000 + number. A name it cannot read counts
// as reachable, so that Qt itself says what is wrong with it.
bool xServerAccepts(std::string name) {
    if (name.empty()) {
        return false;
    }
    std::string protocol;
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos || (colon > 0 && name[colon - 1] == ':')) {
        return true;  // no display number, or DECnet's "host::number"
    }
    if (const std::size_t slash = name.find('/'); slash != std::string::npos && slash < colon) {
        protocol = name.substr(0, slash);
        name.erase(0, slash + 1);
    }
    const std::size_t numberAt = name.rfind(':') + 1;
    const std::string host = name.substr(0, numberAt - 1);
    const std::string number = name.substr(numberAt, name.find('.', numberAt) - numberAt);
    if (number.empty() || number.size() > 4 ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return true;
    }
    const int port = 6000 + std::stoi(number);
    if (!host.empty() && host != "unix" && protocol != "unix") {
        return tcpPortAccepts(host, port);
    }
    if (!protocol.empty() && protocol != "unix") {
        return false;
    }
    const std::string path = "/tmp/.X11-unix/X" + number;
    return unixSocketAccepts(path, true) || unixSocketAccepts(path, false) ||
           (protocol.empty() && host.empty() && tcpPortAccepts("localhost", port));
}

// Whether a Wayland compositor listens where libwayland-client looks for one.
bool waylandCompositorAccepts() {
    if (!environment("WAYLAND_SOCKET").empty()) {
        return true;  // handed an open connection by whoever started us
    }
    std::string path = environment("WAYLAND_DISPLAY");
    if (path.empty()) {
        path = "wayland-0";
    }
    if (path.front() != '/') {
        const std::string runtimeDir = environment("XDG_RUNTIME_DIR");
        if (runtimeDir.empty()) {
            return false;
        }
        path = runtimeDir + '/' + path;
    }
    return unixSocketAccepts(path, false);
}

// The platforms Qt will try, in its order: the -platform option, else QT_QPA_PLATFORM (either
// may list several, separated by ';'), else Wayland in a Wayland session and then X11.
std::vector<std::string> platformsQtWillTry(int argc, char* argv[]) {
    std::string names = commandLineOption(argc, argv, "platform");
    if (names.empty()) {
        names = environment("QT_QPA_PLATFORM");
    }
    if (names.empty()) {
        names = environment("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
    }
    std::vector<std::string> platforms;
    std::size_t start = 0;
    while (start <= names.size()) {
        const std::size_t end = std::min(names.find(';', start), names.size());
        const std::string entry = names.substr(start, end - start);
        platforms.push_back(entry.substr(0, entry.find(':')));  // "name:option=value,..."
        start = end + 1;
    }
    return platforms;
}

}  // namespace

bool aDisplayCanBeOpened(int argc, char* argv[]) {
    std::string xDisplay = commandLineOption(argc, argv, "display");
    if (xDisplay.empty()) {
        xDisplay = environment("DISPLAY");
    }
    const std::vector<std::string> platforms = platformsQtWillTry(argc, argv);
    return std::any_of(platforms.begin(), platforms.end(), [&xDisplay](const std::string& p) {
        if (p == "xcb") {
            return xServerAccepts(xDisplay);
        }
        if (p.rfind("wayland", 0) == 0) {
            return waylandCompositorAccepts();
        }
        return true;  // offscreen, vnc, linuxfb, eglfs...: no display server to reach
    });
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace quartigiro
