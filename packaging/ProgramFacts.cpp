// Writes what the program itself says about its name, version, caption and web pages, one
// "key=value" a line, so that the package metadata, the manual page and the package check use the
// program's own words instead of copies of them. For each language named after the output, the
// program's one-line description in that language follows as "summary.<language>".
#include "app/Translations.h"
#include "platform/Branding.h"
#include "platform/WebLinks.h"
#include "widgets/Wording.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT [LANGUAGE...]\n", argv[0]);
        return 2;
    }
    using namespace velmora;
    // The translations are installed into an application object.
    const QCoreApplication application(argc, argv);
    std::vector<std::pair<std::string, QString>> facts = {
        {"name", QLatin1String(branding::Name)},
        {"version", QLatin1String(branding::Version)},
        {"caption", WindowCaption()},
        {"app_id", QLatin1String(branding::AppId)},
        {"home_page", HomePageAddress()},
        {"product_page", ProductPageAddress()},
        {"help_page", HelpPageAddress()},
        {"donate_page", DonatePageAddress()},
        {"update_reminder", QLatin1String(branding::UpdateReminder ? "on" : "off")},
    };
    for (int index = 2; index < argc; ++index) {
        const Translations translations{QLocale(QString::fromLocal8Bit(argv[index]))};
        if (!translations.installed()) {
            std::fprintf(stderr, "the program has no translation for %s\n", argv[index]);
            return 1;
        }
        facts.emplace_back(std::string("summary.") + argv[index], ProgramDescription());
    }

    // Every reader takes the file line by line.
    for (const auto& [key, value] : facts) {
        if (value.isEmpty() || value.contains(QLatin1Char('\n'))) {
            std::fprintf(stderr, "%s is empty or holds a line break\n", key.c_str());
            return 1;
        }
    }

    std::FILE* output = std::fopen(argv[1], "w");
    if (!output) {
        std::perror(argv[1]);
        return 1;
    }
    for (const auto& [key, value] : facts)
        std::fprintf(output, "%s=%s\n", key.c_str(), value.toUtf8().constData());
    if (std::fclose(output) != 0) {
        std::perror(argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
