/*
 * Lays out the two header links that open the home page, and reports the pixel row below them.
 */
#include "widgets/ForumHeader.h"

#include "platform/WebLinks.h"
#include "widgets/Colours.h"
#include "widgets/Fonts.h"
#include "widgets/LinkLabel.h"
#include "widgets/Twips.h"
#include "widgets/Wording.h"

namespace velmora {

namespace {

constexpr int LineHeight = 195;
constexpr int TaglineWidth = 4230;
constexpr int InvitationWidth = 3990;

LinkLabel* AddHeaderLink(Platform& platform, QWidget* window, const QString& text, const char* name, QPoint twips,
                         int width) {
    auto* link = new LinkLabel(text, window);
    link->setObjectName(QLatin1String(name));
    link->setFont(Verdana(8.25, {.underline = true}));
    SetTextColour(link, colours::DarkOlive);
    link->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    link->setAccessibleDescription(HomePageAddress());
    PlaceTwipsFitToText(link, twips.x(), twips.y(), width, LineHeight);
    // platform is captured by reference, so it must outlive every link made here.
    QObject::connect(link, &LinkLabel::clicked, link, [&platform] { OpenPage(platform, WebPage::Home); });
    return link;
}

} // namespace

int AddForumHeader(Platform& platform, QWidget* window, QPoint taglineTwips, QPoint invitationTwips,
                   const char* invitationName) {
    AddHeaderLink(platform, window, ForumTagline(), "Label14", taglineTwips, TaglineWidth);
    const LinkLabel* invitation =
        AddHeaderLink(platform, window, VisitInvitation(), invitationName, invitationTwips, InvitationWidth);
    // QRect::bottom is the last row inside the box, so +1 is the first free row: a box at y 10
    // that is 13 pixels high ends at 22 and gives 23. Only the invitation's box is measured.
    return invitation->geometry().bottom() + 1;
}

} // namespace velmora
