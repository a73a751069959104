// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "StartUpFailure.h"

#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "Echo.h"
#include "Platform.h"
#include "Translation.h"

namespace quartigiro {

namespace {

// Where a display server was looked for: `a DISPLAY ":0"`, or `(DISPLAY non impostato)`.
QString lookedFor(const char* variable, const QString& value) {
    // An empty value counts as not set, so a variable set to nothing reads the same as a missing
    // one. Both values go in through one arg() call, so a "%1" inside the value is not taken for a
    // placeholder.
    return value.isEmpty()
               ? translated("StartUpFailure", "(%1 non impostato)").arg(QLatin1String(variable))
               : translated("StartUpFailure", "su %1 \"%2\"")
                     .arg(QLatin1String(variable), echoed(value));
}

// A platform's plugin is installed when a plugin's name is the platform's or one of its kind:
// "wayland" is served by wayland-egl and wayland-generic.
bool isInstalled(const QString& platform, const QStringList& installed) {
    for (const QString& plugin : installed) {
        // The match runs one way: "wayland" is served by "wayland-egl", but "wayland-egl" is not
        // served by "wayland". The hyphen keeps out names that only begin with the same letters.
        if (plugin == platform || plugin.startsWith(platform + u'-')) {
            return true;
        }
    }
    return false;
}

// Describes one platform that was tried. A platform that is neither X11 nor Wayland has no
// variable to point at, so its own name stands for it.
QString displayOf(const QString& platform, const StartUpFacts& facts) {
    if (isX11Platform(platform)) {
        return translated("StartUpFailure", "un server X11 %1")
            .arg(lookedFor(facts.displayAsked ? "-display" : "DISPLAY", facts.display));
    }
    if (isWaylandPlatform(platform)) {
        return translated("StartUpFailure", "un compositor Wayland %1")
            .arg(lookedFor("WAYLAND_DISPLAY", facts.waylandDisplay));
    }
    return translated("StartUpFailure", "lo schermo \"%1\"").arg(echoed(platform));
}

struct HeldMessage {
    QtMsgType type;
    // A copy, because the log context only holds a pointer that need not outlast the handler's
    // call.
    QByteArray category;
    QString text;
};

struct Held {
    QtMessageHandler qtHandler = nullptr;
    QString programName;
    StartUpFacts facts;
    QList<HeldMessage> messages;
};

// Qt's message handler is a plain function with no argument for data of its own, so what it needs
// is kept in this one instance, built on first use.
Held& held() {
    static Held instance;
    return instance;
}

// Qt aborts once a handler returns from a fatal message, so the program has to end in here. On
// that path the messages held so far are dropped and only the one line is shown.
void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The plugin folders are read only now, so a start that succeeds never searches them.
        const QString line =
            startFailureLine(held().programName, held().facts, installedPlatforms());
        std::fprintf(stderr, "%s\n", qPrintable(line));
        // _Exit() runs no destructors or exit handlers, which would otherwise meet a half-built
        // application; it need not flush streams either, hence the flush by hand.
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held().messages.append({type, QByteArray(context.category), text});
}

}  // namespace

StartUpFacts StartUpFacts::of(int argc, const char* const* argv) {
    StartUpFacts facts;
    // -platform wins over QT_QPA_PLATFORM, and -display over DISPLAY, as in Qt; a list of
    // platforms is tried in order.
    QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    facts.display = qEnvironmentVariable("DISPLAY");
    // The loop stops one short of the end, as an option needs a value after it: a trailing
    // "-platform" is ignored. Where an option is repeated, the last one counts.
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0) {
            asked = QString::fromLocal8Bit(argv[i + 1]);
        } else if (qstrcmp(argv[i], "-display") == 0 || qstrcmp(argv[i], "--display") == 0) {
            facts.display = QString::fromLocal8Bit(argv[i + 1]);
            facts.displayAsked = true;
        }
    }
    for (const QString& entry : asked.split(u';', Qt::SkipEmptyParts)) {
        // Only what precedes the first colon is the name: "wayland;xcb:option" gives "wayland" and
        // "xcb".
        facts.asked << entry.section(u':', 0, 0);
    }
    facts.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    facts.waylandSession = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    return facts;
}

QStringList installedPlatforms() {
    QStringList folders;
    // This variable names the folder of the platform plugins itself; the other paths hold it as
    // their "platforms" subfolder.
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':')) {
        folders << path + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    QStringList names;
    for (const QString& folder : folders) {
        // An empty path would make QDir list the current folder.
        if (folder.isEmpty()) {
            continue;
        }
        // Plugins are named libq<platform>.so.
        const QStringList files = QDir(folder).entryList({QStringLiteral("libq*.so")}, QDir::Files);
        for (const QString& file : files) {
            // Takes off "libq" (4) and ".so" (3): "libqxcb.so" has 10 characters, and the 3 from
            // position 4 are "xcb".
            names << file.mid(4, file.size() - 4 - 3);
        }
    }
    names.removeDuplicates();
    return names;
}

QString startFailureLine(const QString& programName, const StartUpFacts& facts,
                         const QStringList& installed) {
    // Asked for nothing, Qt starts its X11 platform, after the compositor in a Wayland session.
    QStringList candidates = facts.asked;
    if (candidates.isEmpty()) {
        if (facts.waylandSession) {
            candidates << QStringLiteral("wayland");
        }
        candidates << QStringLiteral("xcb");
    }
    QStringList tried;
    QStringList missing;
    for (const QString& platform : candidates) {
        if (isInstalled(platform, installed)) {
            tried << displayOf(platform, facts);
        } else {
            missing << platform;
        }
    }
    // One installed platform is enough for this message, and the missing ones then go unmentioned:
    // with "wayland;xcb" asked for and only xcb installed, just the X11 server is named.
    if (!tried.isEmpty()) {
        return translated("StartUpFailure", "%1: nessuno schermo disponibile (provati: %2)")
            .arg(programName, tried.join(translated("StartUpFailure", ", poi ")));
    }
    // There is at least one candidate, so `missing` is not empty here. The separator closes one
    // name's quotes and opens the next's, the outer pair being in the message itself.
    return translated("StartUpFailure",
                      "%1: impossibile avviare la grafica (manca il supporto per \"%2\")")
        .arg(programName, echoed(missing.join(QLatin1String("\", \""))));
}

void holdStartUpMessages(const QString& programName, int argc, const char* const* argv) {
    // The name and the facts are filled in before the handler is installed, since a fatal message
    // may reach it from then on and needs both.
    held().programName = programName;
    held().facts = StartUpFacts::of(argc, argv);
    held().qtHandler = qInstallMessageHandler(holdOrFail);
}

void releaseStartUpMessages() {
    Held& h = held();
    // Needs holdStartUpMessages() to have run, which stores the handler called below. Putting that
    // handler back first means a message raised during the replay goes straight to it and is not
    // appended to the list being walked.
    qInstallMessageHandler(h.qtHandler);
    for (const HeldMessage& message : h.messages) {
        // Only the category was kept, so file, line and function are left blank.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        h.qtHandler(message.type, context, message.text);
    }
    h.messages.clear();
}

}  // namespace quartigiro
