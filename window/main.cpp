#include <QApplication>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ClockSeededRandom.h"
#include "Form1.h"
#include "SingleInstance.h"
#include "WebAddress.h"

namespace {

std::uint64_t systemClockTicks() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

QtMessageHandler qtHandler = nullptr;

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// What Qt says while it starts its platform: shown as Qt would once the start succeeds, or
// summed up in one line if it fails.
QList<HeldMessage>& heldMessages() {
    static QList<HeldMessage> messages;
    return messages;
}

// The name in quotes after "platform plugin" in one of Qt's messages, or an empty string.
QString pluginNamedIn(const QString& text) {
    static const QString kMarker = QStringLiteral("platform plugin \"");
    const qsizetype start = text.indexOf(kMarker);
    if (start < 0) {
        return {};
    }
    const qsizetype from = start + kMarker.size();
    return text.mid(from, text.indexOf(u'"', from) - from);
}

// Where a display server was looked for: `at DISPLAY ":0"`, or `(DISPLAY not set)`.
QString lookedFor(const char* variable) {
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QStringLiteral("(%1 not set)").arg(QLatin1String(variable))
                           : QStringLiteral("at %1 \"%2\"").arg(QLatin1String(variable), value);
}

// One line for a person who has never heard of platform plugins: which display servers were
// tried and where, or which part of the installation is missing.
QString startFailure() {
    QStringList tried;
    QStringList missing;
    for (const HeldMessage& message : heldMessages()) {
        const QString plugin = pluginNamedIn(message.text);
        if (plugin.isEmpty()) {
            continue;
        }
        // Qt found the plugin but it could not start: nothing answered where it looked.
        if (message.text.contains(QLatin1String("even though it was found"))) {
            if (plugin == QLatin1String("xcb")) {
                tried << QStringLiteral("an X11 server %1").arg(lookedFor("DISPLAY"));
            } else if (plugin == QLatin1String("wayland")) {
                tried
                    << QStringLiteral("a Wayland compositor %1").arg(lookedFor("WAYLAND_DISPLAY"));
            } else {
                tried << QStringLiteral("the \"%1\" display").arg(plugin);
            }
        } else {
            missing << plugin;
        }
    }
    if (!tried.isEmpty()) {
        return QStringLiteral(
                   "quartigiro: cannot open a display (tried %1): nessuno schermo "
                   "disponibile")
            .arg(tried.join(QLatin1String(", then ")));
    }
    const QString what = missing.isEmpty() ? QString()
                                           : QStringLiteral(" (no support for \"%1\" is installed)")
                                                 .arg(missing.join(QLatin1String("\", \"")));
    return QStringLiteral(
               "quartigiro: cannot start the graphical interface%1: impossibile avviare "
               "la grafica")
        .arg(what);
}

// Qt ends the program with abort() when it cannot start its platform: a core dump and a page
// meant for developers. This ends it with one line and a plain failure instead.
void holdStartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(startFailure()));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages().append({type, QString::fromUtf8(context.category), text});
}

void releaseStartUpMessages() {
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& message : heldMessages()) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qtHandler(message.type, context, message.text);
    }
    heldMessages().clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Before the QApplication: Qt's platform plugins take the launcher's tokens out of the
    // environment.
    const QVariantMap launch = quartigiro::SingleInstance::launchData();
    qtHandler = qInstallMessageHandler(holdStartUpMessages);
    QApplication app(argc, argv);
    releaseStartUpMessages();
    // The window is laid out to the pixel and its buttons are coloured: one style everywhere, so
    // it looks the same on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Lets Wayland docks match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUARTIGIRO_APP_ID));
    // A game already running in this desktop session comes to the front instead of a second one.
    quartigiro::SingleInstance instance(QStringLiteral(QUARTIGIRO_APP_ID));
    if (instance.handOverToRunningGame(launch)) {
        return EXIT_SUCCESS;
    }

    // Start-up time in steady-clock ticks tells apart two runs started in the same system tick.
    const auto entropy =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    quartigiro::ClockSeededRandom random(systemClockTicks, entropy);
    quartigiro::Form1 form(random, QString::fromUtf8(quartigiro::kWebAddress));
    instance.setWindow(&form);
    form.show();
    return QApplication::exec();
}
