// The referral address: whatever the five entries hold, the page reads each one back exactly, and
// no entry can add, change or cut a field of the query.
#include "FuzzInput.h"

#include "platform/WebLinks.h"
#include "ui/FriendReferral.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QUrl>

#include <cstddef>
#include <cstdint>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Valid Unicode text, as a user types or pastes it, split into the five entries at a 0xFF byte
    // (which UTF-8 never holds).
    QList<QString> parts;
    std::size_t start = 0;
    for (std::size_t index = 0; index <= size; ++index) {
        if (index == size || data[index] == 0xFF) {
            parts.append(
                QString::fromUtf8(reinterpret_cast<const char*>(data + start), static_cast<qsizetype>(index - start)));
            start = index + 1;
        }
    }
    while (parts.size() < 5)
        parts.append(QString());
    const ReferralEntries entries{parts[0], parts[1], parts[2], parts[3], parts[4]};

    // What the browser launcher hands on, by the road every address the program opens takes
    // (WebAddressTarget, then a strict parse), read the way the page reads it: the query split at
    // "&" and "=", each value percent-decoded as UTF-8. (Qt's own decoding is no judge here: it
    // keeps noncharacters such as U+3FFFF encoded.)
    const QString address = ReferralAddress(entries);
    const QString target = WebAddressTarget(address);
    if (target != address)
        fuzz::Fail("the referral address would not open as it is");
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid() || url.adjusted(QUrl::RemoveQuery).toString() != ReferralPageAddress())
        fuzz::Fail("the address does not lead to the referral page");
    using Item = QPair<QString, QString>;
    const QList<Item> expected = {
        {QStringLiteral("taf1"), entries.referrerName},    {QStringLiteral("taf2"), entries.referrerEmail},
        {QStringLiteral("taf3"), entries.referralMessage}, {QStringLiteral("taf4"), entries.friendName},
        {QStringLiteral("taf5"), entries.friendEmail},     {QStringLiteral("taf6"), ProductPageAddress()},
    };
    QList<Item> received;
    for (const QByteArray& item : url.query(QUrl::FullyEncoded).toLatin1().split('&')) {
        const qsizetype equals = item.indexOf('=');
        const QByteArray value = item.mid(equals + 1);
        // Only unreserved characters and escapes: a page that reads "+" as a blank reads the same.
        for (const char byte : value) {
            const bool alphanumeric =
                (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
            if (!alphanumeric && !QByteArrayView("-._~%").contains(byte))
                fuzz::Fail("a value holds a character that is not escaped");
        }
        received.append(
            {QString::fromLatin1(item.left(equals)), QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    if (received != expected)
        fuzz::Fail("an entry does not come back exactly from the address");
    return 0;
}
