// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include "Form1.h"

namespace quartigiro::monkey {

// Stands in for the desktop's browser, so that clicks on the link open nothing: it takes every
// address of the kind the window's link opens, whatever address the build gave it.
class Browser : public QObject {
    Q_OBJECT

public:
    explicit Browser(const Form1& form)
        : scheme_(QUrl(QString::fromStdString(form.game().elementi().lblSito.caption)).scheme()) {
        QDesktopServices::setUrlHandler(scheme_, this, "open");
    }
    ~Browser() override { QDesktopServices::unsetUrlHandler(scheme_); }
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    int opened = 0;

public slots:
    void open(const QUrl& /*url*/) { ++opened; }

private:
    QString scheme_;
};

}  // namespace quartigiro::monkey
