// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quartigiro {

// What the game ships, against which its AppStream data and desktop entry are judged.
struct Shipped {
    // Each shipped language's code, with the texts of its catalogue's context "Metadata" as that
    // language reads them (for the design's language, the source texts).
    QHash<QString, QSet<QString>> metadataTexts;
    // Where the screenshots the AppStream data names are, by file name.
    QDir screenshots;
};

// The texts of context "Metadata" of one catalogue (a Qt Linguist .ts file), as its language
// reads them.
QSet<QString> metadataTextsOf(const QString& catalogue);

// What the AppStream data breaks of the rules of Flathub's MetaInfo guidelines that
// `appstreamcli validate` does not check, one line per fault; empty when it keeps them all.
// Each text (summary, description paragraph, caption, release note) is English where untagged,
// tagged for every other shipped language and for no other, and each is its language's text
// from the catalogues. The developer is named, the brand has a colour for a light and one for a
// dark page, the Qt catalogues are declared, the pointer, touch and keyboard are supported and
// the OARS 1.1 rating is there. Each screenshot is captioned with one sentence without a final
// full stop, and shows the window with its frame (so larger than its 544 x 481 design) within
// 1000 x 700: untagged in the design's language, tagged in every other. Each release has a date
// and a note of a few sentences.
QStringList metainfoFaults(const QByteArray& metainfo, const Shipped& shipped);

// The same for the desktop entry: its GenericName, Comment and Keywords English where untagged,
// and given in every other shipped language, each from that language's catalogue.
QStringList desktopEntryFaults(const QByteArray& entry, const Shipped& shipped);

}  // namespace quartigiro
