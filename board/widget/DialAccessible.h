// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace quartigiro {

class DialWidget;

// What assistive technology (a screen reader, over AT-SPI on Linux) learns about the dial: a dial
// whose name is the widget's accessible name, whose description is the dial's own (the last
// sentence said about it, or its keys), and whose value is the numeral the sun is on, 1 to 12,
// with no bounds, as the numerals go round. The value is the player's to change only through
// the game.
class DialAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit DialAccessible(DialWidget* dial);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const DialWidget* dial() const;
};

}  // namespace quartigiro
