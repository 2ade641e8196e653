#include "report/LinkDetection.h"

#include "platform/WebLinks.h"

#include <QStringView>

#include <array>
#include <utility>

namespace velmora {

namespace {

constexpr std::array<QStringView, 3> Prefixes{u"http://", u"https://", u"www."};

bool EndsAddress(QChar character) {
    return character.isSpace() || character.category() == QChar::Other_Control || character == u'<' ||
           character == u'>' || character == u'"';
}

// An address starts a word: nothing or a character that is no letter, digit or part of an address.
bool StartsWord(const QString& text, qsizetype index) {
    if (index == 0)
        return true;
    const QChar before = text.at(index - 1);
    return !before.isLetterOrNumber() && before != u'.' && before != u'/' && before != u'@' && before != u'-' &&
           before != u'_';
}

qsizetype PrefixLengthAt(const QString& text, qsizetype index) {
    for (const QStringView prefix : Prefixes) {
        if (QStringView(text).mid(index).startsWith(prefix, Qt::CaseInsensitive))
            return prefix.size();
    }
    return 0;
}

bool ClosesSentence(QChar character) {
    return character == u'.' || character == u',' || character == u';' || character == u':' || character == u'!' ||
           character == u'?' || character == u'\'' || character == u')';
}

} // namespace

QList<LinkRange> FindLinks(const QString& text) {
    QList<LinkRange> links;
    qsizetype index = 0;
    while (index < text.size()) {
        const qsizetype prefix = StartsWord(text, index) ? PrefixLengthAt(text, index) : 0;
        if (prefix == 0) {
            ++index;
            continue;
        }
        qsizetype end = index;
        while (end < text.size() && !EndsAddress(text.at(end)))
            ++end;
        // A closing bracket stays when the address opened one itself.
        while (end > index + prefix && ClosesSentence(text.at(end - 1)) &&
               !(text.at(end - 1) == u')' && QStringView(text).mid(index, end - index).contains(u'(')))
            --end;
        if (end > index + prefix) {
            // An address that is no valid web address is no link at all, and no part of it is one.
            QString target = WebAddressTarget(text.mid(index, end - index));
            if (!target.isEmpty())
                links.append({index, end - index, std::move(target)});
            index = end;
        } else {
            index += prefix;
        }
    }
    return links;
}

} // namespace velmora
