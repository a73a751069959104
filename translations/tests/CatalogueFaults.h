// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

namespace quartigiro {

// What is wrong with one catalogue (a Qt Linguist .ts file), one line per fault, each naming the
// text: an entry unfinished, vanished or obsolete (its source no longer in the program, or not yet
// translated), a source text with no translation, or a %1, %2... of the source missing from its
// translation or one added to it. Empty for a catalogue ready to ship; a file that is not a
// catalogue is one fault.
QStringList catalogueFaults(QIODevice& catalogue);

// The texts of a catalogue, each as "context: source", in the catalogue's order.
QStringList catalogueTexts(QIODevice& catalogue);

}  // namespace quartigiro
