// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace quartigiro {

// The catalogue of the language the game plays in, one for the whole program (as a process has
// one locale). Chosen before Qt starts, so that what is said before there is an application (the
// command line's answers, the settings' warnings, the one line of a start that cannot open a
// display) is said in it too; from the moment an application exists it is also installed into it,
// for every tr() and for Qt's own texts it carries. Choosing another language while the game runs
// tells every window (QEvent::LanguageChange), which then shows its texts again.
class Translation {
public:
    // Plays in the shipped language `code` (Language.h) from now on.
    static void use(const QString& code);
    // The language in use: the design's until use() is called.
    static QString code();
    // Once the application is built: its tr() finds the catalogue from now on.
    static void installIntoApplication();
};

// `source` of `context`, in the language in use; the source itself where the catalogue has no
// translation for it. Works with or without an application. The catalogues are made from the
// calls of this function (and of Qt's tr() and translate()), which lupdate reads.
QString translated(const char* context, const char* source);

}  // namespace quartigiro
