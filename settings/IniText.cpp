// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT
#include "IniText.h"

#include <utility>

namespace quartigiro {

namespace {

constexpr QByteArrayView kByteOrderMark = "\xef\xbb\xbf";

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

bool isEndOfLine(char c) {
    return c == '\n' || c == '\r';
}

// The value of a key's line from `from`: where it starts and ends, spaces and a comment left out.
// A quoted value ends at its closing quote, and a ';' in it is the value's.
std::pair<qsizetype, qsizetype> valueIn(const QByteArray& text, qsizetype from, qsizetype end) {
    while (from < end && isSpace(text[from])) {
        ++from;
    }
    qsizetype to = from;
    bool quoted = false;
    for (; to < end; ++to) {
        const char c = text[to];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && quoted && to + 1 < end) {
            ++to;
        } else if (c == ';' && !quoted) {
            break;
        }
    }
    while (to > from && isSpace(text[to - 1])) {
        --to;
    }
    return {from, to};
}

QByteArray trimmed(QByteArrayView text) {
    return text.trimmed().toByteArray();
}

// A value as it is meant: without its quotes and the breaks of a line that goes on, as Qt reads
// it.
QByteArray unquoted(QByteArrayView value) {
    QByteArray meant;
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < value.size() && isEndOfLine(value[i + 1])) {
            // A line that goes on: the break and the next line's leading spaces are not the
            // value's.
            ++i;
            if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') {
                ++i;
            }
            while (i + 1 < value.size() && isSpace(value[i + 1])) {
                ++i;
            }
        } else if (c == '\\' && quoted && i + 1 < value.size()) {
            meant += value[++i];
        } else {
            meant += c;
        }
    }
    return meant;
}

}  // namespace

IniText::IniText(QByteArray text) : text_(std::move(text)) {
    parse();
}

void IniText::parse() {
    lines_.clear();
    wellFormed_ = true;
    // Keys before the first group are [General]'s.
    bool inGeneral = true;
    qsizetype at = text_.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (at < text_.size()) {
        lines_.push_back(lineAt(at, inGeneral));
    }
}

IniText::Line IniText::lineAt(qsizetype& at, bool& inGeneral) {
    Line line;
    line.begin = at;
    // To the end of the line, and on where it ends in '\'.
    qsizetype end = at;
    while (end < text_.size()) {
        if (isEndOfLine(text_[end])) {
            if (end > line.begin && text_[end - 1] == '\\') {
                end +=
                    text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1;
                continue;
            }
            break;
        }
        ++end;
    }
    line.end = end;
    at = end;
    if (at < text_.size() && text_[at] == '\r') {
        ++at;
    }
    if (at < text_.size() && text_[at] == '\n') {
        ++at;
    }

    const QByteArrayView content = QByteArrayView(text_).sliced(line.begin, end - line.begin);
    const QByteArrayView start = content.trimmed();
    if (start.isEmpty() || start.startsWith(';') || start.startsWith('#')) {
        return line;
    }
    if (start.startsWith('[')) {
        const qsizetype close = start.indexOf(']');
        // Qt takes a group line that never closes as the group it names, and says the file is
        // not well formed.
        wellFormed_ = wellFormed_ && close >= 0;
        const QByteArrayView name = start.sliced(1, (close >= 0 ? close : start.size()) - 1);
        inGeneral = name.trimmed().compare("general", Qt::CaseInsensitive) == 0;
        line.opensGeneral = inGeneral;
        return line;
    }
    const qsizetype equals = content.indexOf('=');
    if (equals < 0) {
        wellFormed_ = false;
        return line;
    }
    line.isKey = true;
    line.inGeneral = inGeneral;
    line.key = trimmed(content.first(equals));
    const auto [valueBegin, valueEnd] = valueIn(text_, line.begin + equals + 1, end);
    line.valueBegin = valueBegin;
    line.valueEnd = valueEnd;
    return line;
}

std::optional<QByteArray> IniText::value(QByteArrayView key) const {
    std::optional<QByteArray> found;
    for (const Line& line : lines_) {
        if (line.isKey && line.inGeneral && line.key == key) {
            found = unquoted(
                QByteArrayView(text_).sliced(line.valueBegin, line.valueEnd - line.valueBegin));
        }
    }
    return found;
}

QByteArray IniText::endOfLine() const {
    return text_.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
}

void IniText::set(QByteArrayView key, QByteArrayView value) {
    bool set = false;
    // From the last line to the first, so that each change leaves the places before it as they
    // were.
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        if (line->isKey && line->inGeneral && line->key == key) {
            text_.replace(line->valueBegin, line->valueEnd - line->valueBegin, value.toByteArray());
            set = true;
        }
    }
    if (!set) {
        const QByteArray eol = endOfLine();
        const QByteArray entry = key.toByteArray() + '=' + value.toByteArray();
        // Beside the other keys, where a grown-up looks for it.
        const Line* last = nullptr;
        for (const Line& line : lines_) {
            if (line.isKey && line.inGeneral) {
                last = &line;
            }
        }
        for (auto line = lines_.rbegin(); last == nullptr && line != lines_.rend(); ++line) {
            if (line->opensGeneral) {
                last = &*line;
            }
        }
        if (last != nullptr) {
            text_.insert(last->end, eol + entry);
        } else {
            if (!text_.isEmpty() && !isEndOfLine(text_.back())) {
                text_ += eol;
            }
            text_ += "[General]" + eol + entry + eol;
        }
    }
    parse();
}

}  // namespace quartigiro
