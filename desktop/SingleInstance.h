#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QWidget;

namespace quartigiro {

// What a start's look for a running game came to.
enum class HandOver {
    // This start owns the name now: it is the game.
    OwnsTheName,
    // There is no session bus to find (no address, no socket), or none at the address given: the
    // start is a game of its own, as on a bare X server or a kiosk.
    NoBus,
    // The bus would not give out the name at all (its policy, say): no game can hold it.
    NameRefused,
    // Another process holds the name: passToRunningGame() asks it to come to the front.
    NameTaken,
    // The running game came to the front: this start ends with status 0.
    HandedOver,
    // Another process holds the name but did not answer in time (stopped, or hung): this start
    // is a game of its own.
    RunningGameDidNotAnswer,
};

// One game per desktop session. The first start owns the application's well-known name on the
// session bus and answers the freedesktop org.freedesktop.Application interface there, at the
// object path made from that name; a later start asks it to come to the front and ends. Desktops
// that start the game through D-Bus activation (DBusActivatable in the desktop entry) call
// Activate on the same name themselves. Where there is no session bus (a bare X server, a kiosk),
// every start is a game of its own.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // `applicationId`: the desktop entry's file name without ".desktop", which a D-Bus
    // activatable desktop entry also uses as its bus name.
    explicit SingleInstance(const QString& applicationId, QObject* parent = nullptr);
    ~SingleInstance() override;

    // What this start was launched with, as org.freedesktop.Application's platform data: the
    // launcher's X11 startup id and Wayland activation token. Read it before the QApplication is
    // made, as Qt's platform plugins take both out of the environment when they start.
    static QVariantMap launchData();

    // Claims the name and says whether this start is the game: OwnsTheName, NoBus, NameRefused,
    // or NameTaken when another process holds it. Where no session bus can be found it returns
    // NoBus without asking D-Bus anything. May run on a thread of its own.
    HandOver claimName();

    // After NameTaken: passes the launch to the game that holds the name, HandedOver once it has
    // come to the front. It is first pinged, which its bus connection answers at once even while
    // its window is busy; one that does not answer the ping within a second, or the call within
    // a few, is taken as stopped or hung (RunningGameDidNotAnswer). Same thread as claimName().
    HandOver passToRunningGame(const QVariantMap& platformData);

    // The window that Activate brings to the front; until it is set, Activate does nothing.
    void setWindow(QWidget* window);

    // org.freedesktop.Application. The game opens no files and has no actions, so every method
    // just brings the window forward.
public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(const QString& actionName, const QVariantList& parameter,
                                     const QVariantMap& platformData);

private:
    QString serviceName_;
    QString objectPath_;
    bool registered_ = false;
    QPointer<QWidget> window_;
};

}  // namespace quartigiro
