#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QWidget;

namespace quartigiro {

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

    // Claims the name, or passes the launch to the game that already holds it. True when that game
    // answered: it has come to the front, and this start should end with status 0. False when this
    // start is to be the game: it owns the name now, there is no session bus, or the holder did not
    // answer.
    bool handOverToRunningGame(const QVariantMap& platformData);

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
