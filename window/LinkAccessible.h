// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace quartigiro {

class LinkWidget;

// The web link as a screen reader meets it: a link named for the address it opens, whose press
// action opens it, as Enter does. Left as the label it is drawn with, it would be read as plain
// text that nothing says can be followed.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkWidget* link);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    LinkWidget* link() const;
};

}  // namespace quartigiro
