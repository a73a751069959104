// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>

namespace quartigiro {

// Qt asks every installed factory, newest first, for the accessible interface of each object it
// meets, by class name: this one answers for the class `Widget` alone, with `Interface(widget)`.
template <typename Widget, typename Interface>
QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className != QLatin1String(Widget::staticMetaObject.className())) {
        return nullptr;
    }
    auto* widget = qobject_cast<Widget*>(object);
    return widget != nullptr ? new Interface(widget) : nullptr;
}

// Gives every `Widget` the accessible interface `Interface`. Called by each new widget, it
// installs the factory the first time only: Qt keeps every factory it is given.
template <typename Widget, typename Interface>
void installAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFor<Widget, Interface>);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace quartigiro
