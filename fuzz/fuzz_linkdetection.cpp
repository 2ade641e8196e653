// Link detection over any text: no crash, every link inside the text, links in order without
// overlapping, and each one beginning with an address prefix.
#include "FuzzInput.h"

#include "report/LinkDetection.h"

#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::TextFromBytes(data, size);
    constexpr std::array<QStringView, 6> Prefixes{u"http:", u"https:", u"ftp:", u"file:", u"mailto:", u"www."};

    qsizetype previousEnd = 0;
    for (const LinkRange& link : FindLinks(text)) {
        if (link.start < 0 || link.length <= 0 || link.start + link.length > text.size())
            fuzz::Fail("a link lies outside the text");
        if (link.start < previousEnd)
            fuzz::Fail("links overlap or are out of order");
        previousEnd = link.start + link.length;

        const QStringView address = QStringView(text).mid(link.start, link.length);
        bool prefixed = false;
        for (const QStringView prefix : Prefixes)
            prefixed = prefixed || (address.size() > prefix.size() && address.startsWith(prefix, Qt::CaseInsensitive));
        if (!prefixed)
            fuzz::Fail("a link does not begin with an address prefix and more");
    }
    return 0;
}
