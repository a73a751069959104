// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "StoreRules.h"

#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "Language.h"

namespace quartigiro {
namespace {

// The language of every untagged text.
const QString kEnglish = QStringLiteral("en");

// The window's design; a screenshot no larger shows no frame around it.
constexpr int kDesignWidth = 544;
// Either side is enough to fail: a picture of 600 x 481 is wider than the design but no taller, so
// images() reports it as frameless.
constexpr int kDesignHeight = 481;
// The largest screenshot Flathub takes.
constexpr int kMaxWidth = 1000;
// Both limits are inclusive: 1000 x 700 passes and 1001 x 700 does not.
constexpr int kMaxHeight = 700;

// Trims the text and folds each run of white space into one space, so a paragraph wrapped over
// several lines of XML equals its catalogue text, which metadataTextsOf folds the same way. An
// absent element gives an empty text, which the checks below rely on.
QString textOf(const QDomElement& element) {
    return element.text().simplified();
}

// Empty when the element has no tag; the counts below use that empty code as the key of the
// untagged elements.
QString languageOf(const QDomElement& element) {
    return element.attribute(QStringLiteral("xml:lang"));
}

// Looks at direct children alone, in document order, so the paragraphs of a release's description
// are not counted among those of the component's own.
QList<QDomElement> children(const QDomElement& parent, const QString& tag) {
    QList<QDomElement> found;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull();
         e = e.nextSiblingElement(tag)) {
        found.append(e);
    }
    return found;
}

// Looks at every depth below the parent, unlike children(). The node list of QDom is live, so its
// elements are copied into a plain list for the callers to loop over.
QList<QDomElement> descendants(const QDomElement& parent, const QString& tag) {
    QList<QDomElement> found;
    const QDomNodeList nodes = parent.elementsByTagName(tag);
    for (int i = 0; i < nodes.size(); ++i) {
        found.append(nodes.at(i).toElement());
    }
    return found;
}

// Sentences end with a full stop, a question or an exclamation mark before a space or the end.
int sentencesIn(const QString& text) {
    // A mark counts only before white space or the end, so the points inside "1.0.0" do not, and
    // "Really?!" counts once. A text with no closing mark has 0 sentences, which is what
    // screenshots() wants of a caption.
    static const QRegularExpression end(QStringLiteral("[.!?](\\s|$)"));
    return int(text.count(end));
}

// Gathers every fault instead of stopping at the first: each check appends to one list and goes
// on, so a single run tells all there is to correct. The checks do not depend on each other, and
// their order only sets the order of the faults.
class Judge {
public:
    explicit Judge(const Shipped& shipped) : shipped_(shipped) {}

    // The `tag` children of `parent` (a <summary>, a description's <p>, a <caption>): English
    // where untagged, once in every other shipped language for each untagged one, each its
    // language's text in the catalogues.
    void translatedTexts(const QDomElement& parent, const QString& tag, const QString& where) {
        // Keyed by the tag as written, so untagged elements are under the empty code, while the
        // catalogue lookup below reads the empty code as English.
        QHash<QString, int> count;
        for (const QDomElement& element : children(parent, tag)) {
            const QString code = languageOf(element);
            const QString language = code.isEmpty() ? kEnglish : code;
            // Counted before the text is judged, so a French text that is not in the catalogue is
            // reported once as such and not a second time as missing.
            ++count[code];
            if (code == kEnglish) {
                fault(QStringLiteral("%1: a <%2> is tagged English, which is the untagged "
                                     "language")
                          .arg(where, tag));
            } else if (!shipped_.metadataTexts.contains(language)) {
                fault(QStringLiteral("%1: a <%2> is tagged %3, which the game does not ship")
                          .arg(where, tag, code));
            } else if (!shipped_.metadataTexts[language].contains(textOf(element))) {
                fault(QStringLiteral("%1: the <%2>%3 \"%4\" is not a text of the %5 catalogue")
                          .arg(where, tag,
                               code.isEmpty() ? QStringLiteral(" untagged")
                                              : QStringLiteral(" in ") + code,
                               textOf(element), language));
            }
        }
        // Also reached when the parent itself is absent, such as a release with no <description>:
        // it has no children, so the count is 0.
        if (count.value(QString()) == 0) {
            fault(QStringLiteral("%1: no untagged <%2>").arg(where, tag));
        }
        // Goes through the shipped languages, not the counted ones, so a language with no element
        // at all is found too. With three untagged paragraphs and two tagged fr, it reports "3 <p>
        // untagged but 2 in fr". English is skipped because its texts are the untagged ones.
        for (auto it = shipped_.metadataTexts.cbegin(); it != shipped_.metadataTexts.cend(); ++it) {
            if (it.key() != kEnglish && count.value(it.key()) != count.value(QString())) {
                fault(QStringLiteral("%1: %2 <%3> untagged but %4 in %5")
                          .arg(where)
                          .arg(count.value(QString()))
                          .arg(tag)
                          .arg(count.value(it.key()))
                          .arg(it.key()));
            }
        }
    }

    void developer(const QDomElement& component) {
        // AppStream 1.0's block, or the element of the versions before it, which the validator
        // of each asks for.
        const QDomElement block = component.firstChildElement(QStringLiteral("developer"));
        const QDomElement old = component.firstChildElement(QStringLiteral("developer_name"));
        // The block decides when both forms are there: the older element is read only without it,
        // so it does not make up for a block that lacks its id or name.
        if (!block.isNull()) {
            if (block.attribute(QStringLiteral("id")).isEmpty()) {
                fault(QStringLiteral("the <developer> has no id"));
            }
            if (textOf(block.firstChildElement(QStringLiteral("name"))).isEmpty()) {
                fault(QStringLiteral("the <developer> has no <name>"));
            }
        } else if (textOf(old).isEmpty()) {
            fault(QStringLiteral("no <developer> names the game's developer"));
        }
    }

    void branding(const QDomElement& component) {
        // Six hexadecimal digits after the hash, so a short form such as #fff does not count as a
        // colour.
        static const QRegularExpression colour(QStringLiteral("^#[0-9a-fA-F]{6}$"));
        QSet<QString> schemes;
        for (const QDomElement& c :
             descendants(component.firstChildElement(QStringLiteral("branding")),
                         QStringLiteral("color"))) {
            // An entry of another type or with a malformed colour is passed over here, and so
            // shows up below as a scheme without a colour.
            if (c.attribute(QStringLiteral("type")) == u"primary" &&
                colour.match(textOf(c)).hasMatch()) {
                // A colour with no scheme_preference adds an empty name, which stands for neither
                // the light nor the dark page.
                schemes.insert(c.attribute(QStringLiteral("scheme_preference")));
            }
        }
        for (const QString& scheme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            if (!schemes.contains(scheme)) {
                fault(QStringLiteral("<branding> has no primary colour for a %1 page").arg(scheme));
            }
        }
    }

    void declarations(const QDomElement& component) {
        bool qt = false;
        for (const QDomElement& t : children(component, QStringLiteral("translation"))) {
            // One fitting element among several is enough. It must have a text, since an empty one
            // would name no catalogue.
            qt = qt || (t.attribute(QStringLiteral("type")) == u"qt" && !textOf(t).isEmpty());
        }
        if (!qt) {
            fault(QStringLiteral("no <translation type=\"qt\"> names the Qt catalogues"));
        }
        QSet<QString> controls;
        // Only controls inside <supports> are gathered; one listed under another element does not
        // count.
        for (const QDomElement& c :
             descendants(component.firstChildElement(QStringLiteral("supports")),
                         QStringLiteral("control"))) {
            controls.insert(textOf(c));
        }
        for (const QString& control :
             {QStringLiteral("pointing"), QStringLiteral("touch"), QStringLiteral("keyboard")}) {
            if (!controls.contains(control)) {
                fault(QStringLiteral("<supports> lacks <control>%1</control>").arg(control));
            }
        }
        // An absent element has an empty type, so a missing rating and one of another version end
        // in the same fault.
        if (component.firstChildElement(QStringLiteral("content_rating"))
                .attribute(QStringLiteral("type")) != u"oars-1.1") {
            fault(QStringLiteral("no OARS 1.1 <content_rating>"));
        }
        bool homepage = false;
        for (const QDomElement& url : children(component, QStringLiteral("url"))) {
            homepage = homepage || (url.attribute(QStringLiteral("type")) == u"homepage" &&
                                    !textOf(url).isEmpty());
        }
        if (!homepage) {
            fault(QStringLiteral("no <url type=\"homepage\">"));
        }
    }

    void screenshots(const QDomElement& component) {
        const QList<QDomElement> shots =
            descendants(component.firstChildElement(QStringLiteral("screenshots")),
                        QStringLiteral("screenshot"));
        // There is no early return: with no screenshots the loop below has nothing to do.
        if (shots.isEmpty()) {
            fault(QStringLiteral("no <screenshot>"));
        }
        for (const QDomElement& shot : shots) {
            // Run for each screenshot by itself, so captions missing from one are not made up for
            // by another's.
            translatedTexts(shot, QStringLiteral("caption"), QStringLiteral("a <screenshot>"));
            for (const QDomElement& caption : children(shot, QStringLiteral("caption"))) {
                const QString text = textOf(caption);
                // One closing mark is already too many. "The sun waits." has 1 and fails, and so
                // does "The sun waits. It is sunny", where the first sentence's mark is counted.
                // Captions in every language are looked at, not just the untagged ones.
                if (sentencesIn(text) > 0) {
                    fault(QStringLiteral("the caption \"%1\" is not one sentence without a final "
                                         "full stop")
                              .arg(text));
                }
            }
            images(shot);
        }
    }

    void releases(const QDomElement& component) {
        // Checks the shape alone, four, two and two digits, and not whether the calendar has such
        // a day. The anchors refuse a date followed by a time.
        static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        const QList<QDomElement> all = descendants(
            component.firstChildElement(QStringLiteral("releases")), QStringLiteral("release"));
        if (all.isEmpty()) {
            fault(QStringLiteral("no <release>"));
        }
        for (const QDomElement& release : all) {
            const QString where =
                QStringLiteral("release %1").arg(release.attribute(QStringLiteral("version")));
            if (!date.match(release.attribute(QStringLiteral("date"))).hasMatch()) {
                fault(where + QStringLiteral(" has no date"));
            }
            // Null when the release has no description; translatedTexts then reports the missing
            // paragraph, and the sentence count stays 0 and is reported as well.
            const QDomElement description =
                release.firstChildElement(QStringLiteral("description"));
            translatedTexts(description, QStringLiteral("p"), where);
            int sentences = 0;
            for (const QDomElement& p : children(description, QStringLiteral("p"))) {
                // Only the untagged paragraphs count, or the translations would multiply the
                // number of sentences. They are added up over paragraphs, so two of one sentence
                // each reach the 2 asked for.
                sentences += languageOf(p).isEmpty() ? sentencesIn(textOf(p)) : 0;
            }
            if (sentences < 2) {
                fault(where + QStringLiteral(" is told in fewer than a few sentences"));
            }
        }
    }

    QStringList faults() const { return faults_; }
    void fault(const QString& what) { faults_.append(what); }

private:
    // One image untagged, in the design's language, and one tagged in each other shipped
    // language, each a picture of the framed window no larger than Flathub takes.
    void images(const QDomElement& shot) {
        QHash<QString, int> count;
        for (const QDomElement& image : children(shot, QStringLiteral("image"))) {
            ++count[languageOf(image)];
            // Keeps what follows the last slash, so an address ending in
            // "/shots/screenshot-fr.png" is looked up as "screenshot-fr.png" in the local folder
            // and nothing is fetched.
            const QString name = textOf(image).section(u'/', -1);
            QImageReader reader(shipped_.screenshots.filePath(name));
            // Asks for the picture's size without decoding it into an image. The size is invalid
            // when the file is missing or cannot be read as an image, and both are reported as not
            // being there.
            const QSize size = reader.size();
            if (!size.isValid()) {
                fault(QStringLiteral("the screenshot %1 is not in %2")
                          .arg(name, shipped_.screenshots.path()));
            } else if (size.width() > kMaxWidth || size.height() > kMaxHeight) {
                // Tested before the frame, so each image gets at most one fault about its size:
                // one of 1200 x 400 is called too large, not frameless.
                fault(QStringLiteral("the screenshot %1 is %2 x %3, larger than %4 x %5")
                          .arg(name)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(kMaxWidth)
                          .arg(kMaxHeight));
            } else if (size.width() <= kDesignWidth || size.height() <= kDesignHeight) {
                // Both sides must exceed the design's: 544 x 481 fails and 545 x 482 passes.
                fault(QStringLiteral("the screenshot %1 is %2 x %3: the window without its frame")
                          .arg(name)
                          .arg(size.width())
                          .arg(size.height()));
            }
        }
        // Untagged means something else here than in translatedTexts: an untagged image is in the
        // design's language, an untagged text is English. An English image therefore needs its
        // tag.
        const QString design = QString::fromLatin1(kDesignLanguage);
        if (count.value(QString()) != 1) {
            fault(QStringLiteral("%1 untagged screenshot images, not one, in %2")
                      .arg(count.value(QString()))
                      .arg(design));
        }
        for (auto it = shipped_.metadataTexts.cbegin(); it != shipped_.metadataTexts.cend(); ++it) {
            if (it.key() != design && count.value(it.key()) != 1) {
                fault(QStringLiteral("%1 screenshot images in %2, not one")
                          .arg(count.value(it.key()))
                          .arg(it.key()));
            }
        }
        // The loop above asks only after shipped languages, so this one goes through the tags
        // actually found. It catches the design's language written out as a tag, and any language
        // the game does not ship.
        for (auto it = count.cbegin(); it != count.cend(); ++it) {
            if (!it.key().isEmpty() &&
                (it.key() == design || !shipped_.metadataTexts.contains(it.key()))) {
                fault(QStringLiteral("a screenshot image is tagged %1").arg(it.key()));
            }
        }
    }

    // Held by reference, so what is passed in must outlive the Judge; metainfoFaults keeps its own
    // Judge no longer than the call.
    const Shipped& shipped_;
    QStringList faults_;
};

}  // namespace

QSet<QString> metadataTextsOf(const QString& catalogue) {
    QFile file(catalogue);
    QSet<QString> texts;
    // An unreadable catalogue gives an empty set, and the checks then report each text in that
    // language as not being in its catalogue.
    if (!file.open(QIODevice::ReadOnly)) {
        return texts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    // A parse error also ends the loop, and the texts read up to there are returned.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // A context's <name> comes before its messages in a .ts file, so the name read last tells
        // which context a translation belongs to.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"translation" && context == u"Metadata" &&
                   xml.attributes().value(QStringLiteral("type")).isEmpty()) {
            // Only a translation without a type is taken, which leaves out those marked
            // unfinished, vanished or obsolete. The context is tested before the text is read
            // because readElementText stops the reader with an error at a nested element, such as
            // the plural forms that another context may hold.
            texts.insert(xml.readElementText().simplified());
        }
    }
    return texts;
}

QStringList metainfoFaults(const QByteArray& metainfo, const Shipped& shipped) {
    QDomDocument document;
    // Without a tree there is nothing to judge, so this is the one fault that is returned alone.
    if (!document.setContent(metainfo)) {
        return {QStringLiteral("not well-formed XML")};
    }
    const QDomElement component = document.documentElement();
    Judge judge(shipped);
    judge.translatedTexts(component, QStringLiteral("summary"), QStringLiteral("the component"));
    // Without a <description> this passes a null element, which ends in the fault that no untagged
    // <p> is there.
    judge.translatedTexts(component.firstChildElement(QStringLiteral("description")),
                          QStringLiteral("p"), QStringLiteral("the description"));
    judge.developer(component);
    judge.branding(component);
    judge.declarations(component);
    judge.screenshots(component);
    judge.releases(component);
    return judge.faults();
}

QStringList desktopEntryFaults(const QByteArray& entry, const Shipped& shipped) {
    // The three groups are the key, the language without its brackets and the text:
    // "Comment[fr]=Tourne" gives "Comment", "fr" and "Tourne". The multiline option lets the
    // anchors match at every line, and keys other than these three are not judged.
    static const QRegularExpression line(
        QStringLiteral("^(GenericName|Comment|Keywords)(?:\\[([^\\]]+)\\])?=(.*)$"),
        QRegularExpression::MultilineOption);
    QHash<QString, QSet<QString>> languages;
    QStringList faults;
    for (auto it = line.globalMatch(QString::fromUtf8(entry)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString language = m.captured(2).isEmpty() ? kEnglish : m.captured(2);
        // Recorded as written, empty when untagged, and before the text is judged, so an entry
        // with a wrong text is not reported as absent too.
        languages[m.captured(1)].insert(m.captured(2));
        // Comment[en] has to be caught by its tag, since English is a shipped language and would
        // pass the second test.
        if (m.captured(2) == kEnglish || !shipped.metadataTexts.contains(language)) {
            faults.append(QStringLiteral("%1[%2] is in a language the game does not ship, or "
                                         "English, which is untagged")
                              .arg(m.captured(1), m.captured(2)));
        } else if (!shipped.metadataTexts[language].contains(m.captured(3).simplified())) {
            faults.append(QStringLiteral("%1%2 \"%3\" is not a text of the %4 catalogue")
                              .arg(m.captured(1),
                                   m.captured(2).isEmpty()
                                       ? QString()
                                       : QStringLiteral("[%1]").arg(m.captured(2)),
                                   m.captured(3), language));
        }
    }
    for (const QString& key :
         {QStringLiteral("GenericName"), QStringLiteral("Comment"), QStringLiteral("Keywords")}) {
        // A key that never occurs has an empty set of languages, so it gives one fault for each
        // shipped language.
        for (auto it = shipped.metadataTexts.cbegin(); it != shipped.metadataTexts.cend(); ++it) {
            // Turns English back into the empty tag under which the untagged entries were recorded
            // above.
            const QString tag = it.key() == kEnglish ? QString() : it.key();
            if (!languages.value(key).contains(tag)) {
                faults.append(QStringLiteral("no %1%2").arg(
                    key, tag.isEmpty() ? QString() : QStringLiteral("[%1]").arg(tag)));
            }
        }
    }
    return faults;
}

}  // namespace quartigiro
