/*
 * Holds the refer-a-friend form's logic apart from its window: placeholder texts, the focus rules
 * that swap them, the refusal of typed spaces and submission. SubmitReferral trims each entry and
 * runs its checks in a fixed order. If all pass, it builds the referral page address through
 * ReferralAddress. Every user-visible text is translated under one context.
 */
#include "ui/FriendReferral.h"

#include "platform/WebLinks.h"

#include <QCoreApplication>
#include <QUrl>

namespace velmora {

namespace {

// The texts of this file, under one context for the translators.
struct ReferralText {
    Q_DECLARE_TR_FUNCTIONS(velmora::FriendReferral)
};

// Empty, or still the placeholder: the box was never filled in.
bool IsUnfilled(const QString& entry, const QString& placeholder) {
    // The placeholder counts as unfilled because the boxes hold it as real text until they gain
    // the focus.
    return entry.isEmpty() || entry == placeholder;
}

QString Encoded(const QString& value) {
    // toPercentEncoding leaves only ASCII letters, digits and -._~ unescaped, so the result is
    // pure Latin-1.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

namespace referral {

QString NamePlaceholder() {
    return ReferralText::tr("Your Name");
}

QString EmailPlaceholder() {
    return ReferralText::tr("Your Email Address");
}

QString FriendNamePlaceholder() {
    return ReferralText::tr("Friend's Name");
}

QString FriendEmailPlaceholder() {
    return ReferralText::tr("Friend's Email Address");
}

QString MessagePlaceholder() {
    return ReferralText::tr("Your Message");
}

QString InitialMessage() {
    // CR LF matches the line breaks that boxText reports for the multi-line box.
    return MessagePlaceholder() + QLatin1String("\r\n");
}

QString BlankRefusal() {
    return ReferralText::tr("Email Address Cannot Contain Space");
}

} // namespace referral

// For example, "  ab c " gives "ab c". A string of blanks only gives an empty string, because
// first meets last.
QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString TextOnFocusIn(const QString& text, const QString& placeholder) {
    // The comparison is made after trimming, so the placeholder with spaces around it also empties
    // the box.
    return TrimBlanks(text) == placeholder ? QString() : text;
}

QString TextOnFocusOut(const QString& text, const QString& placeholder) {
    return TrimBlanks(text).isEmpty() ? placeholder : text;
}

bool IsRefusedEmailKey(const QString& typedText) {
    return typedText == QLatin1String(" ");
}

ReferralEntries TrimmedEntries(const ReferralForm& form) {
    return {TrimBlanks(form.name), TrimBlanks(form.email), TrimBlanks(form.message), TrimBlanks(form.friendName),
            TrimBlanks(form.friendEmail)};
}

ReferralOutcome SubmitReferral(const ReferralForm& form) {
    const ReferralEntries entries = TrimmedEntries(form);
    const QString& email = entries.referrerEmail;
    const QString& friendEmail = entries.friendEmail;
    // This check runs first, so two empty or identical addresses get this refusal before the '@'
    // check is reached.
    if (email == friendEmail)
        return {ReferralText::tr("Please Enter Distinct Email Addresses"), {}};
    // Only the presence of '@' and of '.' in each address is tested.
    if (!email.contains(QLatin1Char('@')) || !friendEmail.contains(QLatin1Char('@')))
        return {ReferralText::tr("Please Enter Proper Email Address"), {}};
    if (!email.contains(QLatin1Char('.')) || !friendEmail.contains(QLatin1Char('.')))
        return {ReferralText::tr("Please Enter Proper Email Address"), {}};
    // A name, message or friend's name that is empty or equal to its placeholder after trimming
    // counts as missing.
    if (IsUnfilled(entries.referrerName, referral::NamePlaceholder()))
        return {ReferralText::tr("Please Enter Your Name"), {}};
    if (IsUnfilled(entries.referralMessage, referral::MessagePlaceholder()))
        return {ReferralText::tr("Please Enter Your Message"), {}};
    if (IsUnfilled(entries.friendName, referral::FriendNamePlaceholder()))
        return {ReferralText::tr("Please Enter Your Friend's Name"), {}};
    return {{}, ReferralAddress(entries)};
}

QString ReferralAddress(const ReferralEntries& entries) {
    const QString values[] = {entries.referrerName, entries.referrerEmail, entries.referralMessage,
                              entries.friendName,   entries.friendEmail,   ProductPageAddress()};
    QString address = ReferralPageAddress() + QLatin1Char('?');
    // Keys run from taf1 to taf6 in the array's order. With every entry "a", the query reads
    // ?taf1=a&taf2=a and so on, ending with taf6= followed by the encoded product page address.
    int key = 1;
    for (const QString& value : values) {
        // Only the first pair goes without a leading '&'.
        if (key > 1)
            address += QLatin1Char('&');
        address += QLatin1String("taf") + QString::number(key++) + QLatin1Char('=') + Encoded(value);
    }
    return address;
}

} // namespace velmora
