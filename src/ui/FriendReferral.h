#pragma once

#include <QString>

namespace velmora {

// The texts of the refer-a-friend form's boxes, as they stand.
struct ReferralForm {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The entries a referral is sent with: each box's text with its blanks removed at both ends.
struct ReferralEntries {
    QString referrerName;
    QString referrerEmail;
    QString referralMessage;
    QString friendName;
    QString friendEmail;
};

// What Submit comes to: either a refusal to show, or the address of the referral page to open.
struct ReferralOutcome {
    QString refusal;
    QString address;
};

namespace referral {
QString NamePlaceholder();        // "Your Name"
QString EmailPlaceholder();       // "Your Email Address"
QString FriendNamePlaceholder();  // "Friend's Name"
QString FriendEmailPlaceholder(); // "Friend's Email Address"
QString MessagePlaceholder();     // "Your Message"
QString InitialMessage();         // the placeholder followed by CR LF, so focus never empties it
QString BlankRefusal();           // "Email Address Cannot Contain Space"
} // namespace referral

// Removes blanks (spaces only, not tabs or line breaks) at both ends.
QString TrimBlanks(const QString& text);

// A box that gains the focus while it shows its placeholder is emptied; one that loses it while
// holding nothing but blanks gets its placeholder back.
QString TextOnFocusIn(const QString& text, const QString& placeholder);
QString TextOnFocusOut(const QString& text, const QString& placeholder);

// A typed blank is refused in the e-mail boxes (a pasted one is not).
bool IsRefusedEmailKey(const QString& typedText);

ReferralEntries TrimmedEntries(const ReferralForm& form);

// Submit's checks in order; the first that fails gives the refusal, otherwise the address.
ReferralOutcome SubmitReferral(const ReferralForm& form);

// The referral page with the entries as "taf1" to "taf5" and the product page as "taf6". Each
// value is percent-encoded, so no character of an entry can change or cut the query.
QString ReferralAddress(const ReferralEntries& entries);

} // namespace velmora
