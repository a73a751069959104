// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "DialAccessible.h"

#include "DialWidget.h"

namespace quartigiro {

DialAccessible::DialAccessible(DialWidget* dial) : QAccessibleWidget(dial, QAccessible::Dial) {}

const DialWidget* DialAccessible::dial() const {
    return static_cast<const DialWidget*>(widget());
}

QString DialAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Description) {
        return dial()->description();
    }
    if (t == QAccessible::Value) {
        const QVariant value = currentValue();
        return value.isValid() ? value.toString() : QString();
    }
    return QAccessibleWidget::text(t);
}

void* DialAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QVariant DialAccessible::currentValue() const {
    const std::optional<int> position = dial()->sunPosition();
    if (!position) {
        return {};
    }
    return numeralAt(*position);
}

void DialAccessible::setCurrentValue(const QVariant& /*value*/) {
    // The sun moves only as the game lets the player carry it: never from outside.
}

// A clock's numerals go round: after 12 comes 1 again, so the dial has no least and no greatest
// value. Given bounds, a screen reader would read the numeral as a share of them ("25 percent").
QVariant DialAccessible::maximumValue() const {
    return {};
}

QVariant DialAccessible::minimumValue() const {
    return {};
}

QVariant DialAccessible::minimumStepSize() const {
    return 1;
}

}  // namespace quartigiro
