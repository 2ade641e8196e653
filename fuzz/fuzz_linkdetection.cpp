// Link detection over any text: no crash, every link inside the text, links in order without
// overlapping, and each one a web address: it begins with http://, https:// or www., parses
// strictly as http or https with a host, and a press opens exactly the text shown ("http://" in
// front of a www. address), which the desktop opener then takes as it is.
#include "FuzzInput.h"

#include "platform/WebLinks.h"
#include "report/LinkDetection.h"

#include <QStringView>
#include <QUrl>

#include <array>
#include <cstddef>
#include <cstdint>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::TextFromBytes(data, size);
    constexpr std::array<QStringView, 2> Schemes{u"http://", u"https://"};

    qsizetype previousEnd = 0;
    for (const LinkRange& link : FindLinks(text)) {
        if (link.start < 0 || link.length <= 0 || link.start + link.length > text.size())
            fuzz::Fail("a link lies outside the text");
        if (link.start < previousEnd)
            fuzz::Fail("links overlap or are out of order");
        previousEnd = link.start + link.length;

        const QString shown = text.mid(link.start, link.length);
        bool web = false;
        for (const QStringView scheme : Schemes)
            web = web || (shown.size() > scheme.size() && shown.startsWith(scheme, Qt::CaseInsensitive));
        const bool www = shown.size() > 4 && shown.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
        if (!web && !www)
            fuzz::Fail("a link is no http, https or www address");
        if (link.target != (www ? QLatin1String("http://") + shown : shown))
            fuzz::Fail("a link opens something other than the text it shows");

        const QUrl url(link.target, QUrl::StrictMode);
        const QString scheme = url.scheme();
        if (!url.isValid() || url.host().isEmpty() ||
            (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            fuzz::Fail("a link is not a strictly valid web address");
        if (WebAddressTarget(link.target) != link.target)
            fuzz::Fail("the opener would not open a link's address as it is");
    }
    return 0;
}
