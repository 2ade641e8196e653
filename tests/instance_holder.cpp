// Claims the program's single-instance lock through the real platform, as the program does, and
// says whether it got it: "claimed" or "refused". With "hold" it keeps the claim until killed.
#include "platform/QtPlatform.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    // Named like the program, unlike this executable: the lock must not take the difference
    // for a sign that its holder is gone.
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    const bool hold = argc > 1 && std::strcmp(argv[1], "hold") == 0;

    velmora::QtPlatform platform;
    const bool claimed = platform.claimSingleInstance();
    std::fputs(claimed ? "claimed\n" : "refused\n", stdout);
    std::fflush(stdout);
    if (claimed && hold)
        return QCoreApplication::exec();
    return claimed ? 0 : 1;
}
