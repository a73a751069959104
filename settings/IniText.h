// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

namespace quartigiro {

// The text of one INI settings file, line by line, read as Qt's QSettings reads its INI format
// for what the game keeps there: the keys of the [General] group (or of no group, before the
// first), the last line of a key winning; comments from ';' or '#'; a value quoted or not, a ';'
// after it starting a comment; a line ending in '\' going on on the next. A key is set by
// changing its own lines alone: every other byte of the file (comments, keys of other programs or
// of later versions, lines that mean nothing) stays as it was, which QSettings, rewriting the
// whole file from what it understood, does not do.
class IniText {
public:
    explicit IniText(QByteArray text);

    // The value of `key` in [General], unquoted and without its comment; nothing where no line
    // sets it.
    std::optional<QByteArray> value(QByteArrayView key) const;
    // Whether every line is blank, a comment, a group or a key's: a grown-up is told of a file
    // that holds anything else.
    bool wellFormed() const { return wellFormed_; }

    // Gives `key` in [General] the value `value`: every line of that key takes it, its spaces and
    // comment kept; where there is none, a line is added after the last key of [General] (or
    // after its group line, where it holds none), else a [General] group at the end of the file.
    void set(QByteArrayView key, QByteArrayView value);

    const QByteArray& text() const { return text_; }

private:
    // One line as the INI format reads it: one line of the file, or several where a line ends in
    // '\'.
    struct Line {
        qsizetype begin = 0;
        qsizetype end = 0;  // before the line's end of line
        bool inGeneral = false;
        bool isKey = false;
        bool opensGeneral = false;  // a [General] group's own line
        // Of a key's line: where its value starts and ends, before any comment.
        qsizetype valueBegin = 0;
        qsizetype valueEnd = 0;
        QByteArray key;
    };

    void parse();
    Line lineAt(qsizetype& at, bool& inGeneral);
    QByteArray endOfLine() const;

    QByteArray text_;
    std::vector<Line> lines_;
    bool wellFormed_ = true;
};

}  // namespace quartigiro
