/*
 * Pins the address of every web page the program links to. Pinned lists each WebPage with the
 * function that names its address and the exact text expected in a build with the default
 * branding. pageAddresses compares these three, and skips the exact texts when the branding hosts
 * or scheme differ. everyPageIsPinned ties the table's length to WebPageAddresses.
 * everyAddressHasTheBuildsSchemeAndHost checks scheme and host in any build, using QUrl's strict
 * parsing.
 */
#include "platform/Branding.h"
#include "platform/WebLinks.h"

#include <QTest>
#include <QUrl>

#include <cstring>
#include <iterator>

using namespace velmora;

// Lets WebPage be a QTest data column, whose values are stored as QVariant.
Q_DECLARE_METATYPE(velmora::WebPage)

namespace {

// One data row: its name, the page, the function that names the page's address, and the expected
// text.
struct PinnedAddress {
    const char* row;
    WebPage page;
    QString (*named)();
    const char* address;
};

// Every address exactly as a user's browser receives it, in a build with the default hosts and scheme.
// clang-format off
const PinnedAddress Pinned[] = {
    {"home",            WebPage::Home,           &HomePageAddress,           "http://www.velmora.example"},
    {"help",            WebPage::Help,           &HelpPageAddress,           "http://www.velmora.example/velmora/velmora-help.html"},
    {"download",        WebPage::Download,       &DownloadPageAddress,       "http://www.velmora.example/velmora/download-velmora.html"},
    {"donate",          WebPage::Donate,         &DonatePageAddress,         "http://help.velmora.example/donate.html"},
    {"co-branding",     WebPage::CoBrand,        &CoBrandPageAddress,        "http://help.velmora.example/co-brand.html"},
    {"full branding",   WebPage::FullBrand,      &FullBrandPageAddress,      "http://help.velmora.example/fully-branded.html"},
    {"software family", WebPage::SoftwareFamily, &SoftwareFamilyPageAddress, "http://www.velmora.example/orvessa"},
    {"product",         WebPage::Product,        &ProductPageAddress,        "http://www.velmora.example/velmora/"},
    {"refer a friend",  WebPage::Referral,       &ReferralPageAddress,       "http://www.velmora.example/orvessa-refer-a-friend.php"},
};
// clang-format on

bool DefaultAddresses() {
    // True only when all three branding values equal the ones the pinned texts assume.
    return std::strcmp(branding::MainSiteHost, "www.velmora.example") == 0 &&
           std::strcmp(branding::HelpSiteHost, "help.velmora.example") == 0 &&
           std::strcmp(branding::UrlScheme, "http") == 0;
}

} // namespace

class TestWebPages : public QObject {
    Q_OBJECT

private slots:
    void everyPageIsPinned();
    void pageAddresses_data();
    void pageAddresses();
    void everyAddressHasTheBuildsSchemeAndHost();
};

void TestWebPages::everyPageIsPinned() {
    // Ties the table to WebPageAddresses, so a page added there without a row here fails.
    QCOMPARE(std::size(Pinned), WebPageAddresses.size());
}

void TestWebPages::pageAddresses_data() {
    QTest::addColumn<WebPage>("page");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("address");
    for (const PinnedAddress& pinned : Pinned)
        QTest::newRow(pinned.row) << pinned.page << pinned.named() << QString::fromLatin1(pinned.address);
}

void TestWebPages::pageAddresses() {
    QFETCH(WebPage, page);
    QFETCH(QString, named);
    QFETCH(QString, address);

    // Whatever the hosts and the scheme, every page passes the opener's strict rule as it is.
    QCOMPARE(WebAddressTarget(PageAddress(page)), PageAddress(page));
    // Only the exact texts depend on the default branding; the check above runs in every build.
    if (!DefaultAddresses())
        QSKIP("This build names other hosts or another scheme.");
    QCOMPARE(PageAddress(page), address);
    // The page's named function must agree with PageAddress for the same page.
    QCOMPARE(named, address);
}

// In any build, also one whose distributor chose other hosts or https: a valid address of the
// chosen scheme on the row's host.
void TestWebPages::everyAddressHasTheBuildsSchemeAndHost() {
    for (const WebPageAddress& row : WebPageAddresses) {
        // StrictMode makes QUrl refuse to correct errors while parsing, so a malformed address
        // fails isValid.
        const QUrl url(PageAddress(row.page), QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(PageAddress(row.page)));
        QCOMPARE(url.scheme(), QLatin1String(branding::UrlScheme));
        // The expected host is built from row.host's data and size.
        QCOMPARE(url.host(), QLatin1String(row.host.data(), static_cast<qsizetype>(row.host.size())));
    }
}

QTEST_GUILESS_MAIN(TestWebPages)
#include "tst_web_pages.moc"
