#include "platform/FileChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {

// The texts of this file, under one context for the translators.
struct FileChoiceText {
    Q_DECLARE_TR_FUNCTIONS(velmora::FileChoice)
};

QString ReadOnly(const QFileInfo& file) {
    return FileChoiceText::tr("the file %1 is read-only.").arg(file.fileName());
}

} // namespace

QString OpenChoiceRefusal(const QString& path) {
    const QFileInfo chosen(path);
    if (chosen.isFile() && !chosen.isWritable())
        return ReadOnly(chosen);
    return {};
}

QString SaveChoiceRefusal(const QString& path) {
    const QFileInfo chosen(path);
    // A link is followed when the file is replaced, so what it leads to is what counts.
    const QFileInfo target(chosen.exists() ? chosen.canonicalFilePath() : chosen.absoluteFilePath());
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return FileChoiceText::tr("the folder %1 does not exist.").arg(QDir::toNativeSeparators(folder.filePath()));
    if ((chosen.exists() && !chosen.isFile()) || (chosen.isSymLink() && !chosen.exists()))
        return FileChoiceText::tr("the name %1 is taken by something that is not a file.").arg(chosen.fileName());
    if (target.exists() && !target.isWritable())
        return ReadOnly(chosen);
    if (!folder.isWritable())
        return FileChoiceText::tr("you may not save in the folder %1.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return {};
}

QString AsSentence(const QString& clause) {
    if (clause.isEmpty())
        return clause;
    return clause.at(0).toUpper() + clause.mid(1);
}

} // namespace velmora
