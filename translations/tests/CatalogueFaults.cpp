// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "CatalogueFaults.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <vector>

namespace quartigiro {

namespace {

// What one message element yields: readMessage() fills it, catalogueFaults() judges its type and
// translations, and catalogueTexts() takes its context and source alone. An empty list of
// translations means the element held none, while a list with one empty string means a translation
// that is there but empty.
struct Message {
    QString context;
    QString source;
    QString type;              // the translation's: unfinished, vanished, obsolete or none
    QStringList translations;  // one, or one per numerus form
};

// Where `error` is not empty, catalogueFaults() reports it alone and passes over the messages
// gathered before the reading stopped.
struct Reading {
    std::vector<Message> messages;
    QString error;
};

// Called with the reader on the start of a message element, and leaves it on that element's end,
// so that the loop in read() goes on with the next sibling.
void readMessage(QXmlStreamReader& xml, const QString& context, std::vector<Message>& into) {
    Message message{context, {}, {}, {}};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            QString text;
            bool numerus = false;
            // A child's own end is consumed by readElementText() or skipCurrentElement(), so the
            // EndElement that stops this loop is the translation's. atEnd() stops it on broken
            // XML.
            while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
                if (xml.isCharacters()) {
                    text += xml.text();
                } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    numerus = true;
                    message.translations << xml.readElementText();
                } else if (xml.isStartElement()) {
                    xml.skipCurrentElement();
                }
            }
            // The white space between numerus forms gathers in `text` too, and is dropped once a
            // form was seen. Without a form the text is kept even when empty, for
            // catalogueFaults() to report.
            if (!numerus) {
                message.translations << text;
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    into.push_back(message);
}

Reading read(QIODevice& device) {
    Reading reading;
    QXmlStreamReader xml(&device);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        reading.error = QStringLiteral("not a catalogue: no <TS> element");
        return reading;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                readMessage(xml, context, reading.messages);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // The loops end alike on a closed element and on broken XML; only hasError() tells them apart.
    if (xml.hasError()) {
        reading.error = QStringLiteral("not a catalogue: %1 at line %2")
                            .arg(xml.errorString())
                            .arg(xml.lineNumber());
    }
    return reading;
}

// The places a text is given its arguments: %1 to %99, %L1, and %n of a numerus form.
QSet<QString> placesIn(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%L?([1-9][0-9]?|n)"));
    QSet<QString> places;
    for (const QRegularExpressionMatch& match : place.globalMatch(text)) {
        // Only the part after the L is kept, so "%L2" and "%2" are the same place, and a place
        // used twice counts once.
        places.insert(QLatin1Char('%') + match.captured(1));
    }
    return places;
}

QString named(const Message& message) {
    // Both texts go in through one arg() call, which replaces in a single pass: with chained
    // calls, a %2 inside the context would be taken for a place of this pattern.
    return QStringLiteral("%1: \"%2\"").arg(message.context, message.source);
}

QString listed(const QSet<QString>& places) {
    QStringList sorted(places.begin(), places.end());
    // A QSet has no fixed order; sorting keeps the fault's wording the same from run to run.
    sorted.sort();
    return sorted.join(QLatin1String(", "));
}

}  // namespace

QStringList catalogueFaults(QIODevice& catalogue) {
    const Reading reading = read(catalogue);
    if (!reading.error.isEmpty()) {
        return {reading.error};
    }
    QStringList faults;
    for (const Message& message : reading.messages) {
        if (!message.type.isEmpty()) {
            faults << QStringLiteral("%1 is %2").arg(named(message), message.type);
        }
        const QSet<QString> wanted = placesIn(message.source);
        for (const QString& translation : message.translations) {
            if (translation.isEmpty()) {
                faults << QStringLiteral("%1 has no translation").arg(named(message));
                continue;
            }
            const QSet<QString> given = placesIn(translation);
            // Each numerus form is compared on its own. For "%1: %2" translated as "%1: %1",
            // `wanted` is {%1, %2} and `given` {%1}: %2 is lost and nothing is added.
            if (const QSet<QString> lost = wanted - given; !lost.isEmpty()) {
                faults << QStringLiteral("%1: \"%2\" lacks %3")
                              .arg(named(message), translation, listed(lost));
            }
            if (const QSet<QString> added = given - wanted; !added.isEmpty()) {
                faults << QStringLiteral("%1: \"%2\" adds %3")
                              .arg(named(message), translation, listed(added));
            }
        }
        // Without a translation element the loop above never runs, so the fault is raised here.
        if (message.translations.isEmpty()) {
            faults << QStringLiteral("%1 has no translation").arg(named(message));
        }
    }
    return faults;
}

QStringList catalogueTexts(QIODevice& catalogue) {
    QStringList texts;
    for (const Message& message : read(catalogue).messages) {
        texts << QStringLiteral("%1: %2").arg(message.context, message.source);
    }
    return texts;
}

}  // namespace quartigiro
