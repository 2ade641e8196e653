#pragma once

#include <QList>
#include <QString>

namespace velmora {

struct LinkRange {
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const LinkRange&, const LinkRange&) = default;
};

// Web addresses in a text, as automatic link detection finds them: words that begin with
// http:, https:, ftp:, file: or mailto: (any letter case) followed by at least one more character,
// or with "www." followed by at least one more character. An address ends at a blank, a control
// character or one of < > " and loses the punctuation that usually closes a sentence.
QList<LinkRange> FindLinks(const QString& text);

} // namespace velmora
