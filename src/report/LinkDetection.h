#pragma once

#include <QList>
#include <QString>

namespace velmora {

struct LinkRange {
    qsizetype start = 0;
    qsizetype length = 0;
    QString target; // the address a press opens (WebAddressTarget of the text)

    friend bool operator==(const LinkRange&, const LinkRange&) = default;
};

// Web addresses in a text, as automatic link detection finds them: words that begin with http://,
// https:// or www. (any letter case) followed by at least one more character. An address ends at a
// blank, a control character or one of < > " and loses the punctuation that usually closes a
// sentence. Only a web address that parses strictly is a link; every other scheme (file:, ftp:,
// mailto: and the rest) stays plain text.
QList<LinkRange> FindLinks(const QString& text);

} // namespace velmora
