// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace quartigiro::monkey {

// Stands in for the desktop's browser, so that clicks on the link open nothing.
class Browser : public QObject {
    Q_OBJECT

public:
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    int opened = 0;

public slots:
    void open(const QUrl& /*url*/) { ++opened; }
};

}  // namespace quartigiro::monkey
