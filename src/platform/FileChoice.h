#pragma once

#include <QString>

namespace velmora {

// What the file dialogs refuse before they take a path, as Windows' own dialogs do. Each rule gives
// the reason as a clause for a message ("the file x.kua is read-only."), or nothing when the path
// may be taken. Writing is judged for this user, not by the owner's permission bits.

// Open: an existing file this user may not write.
QString OpenChoiceRefusal(const QString& path);

// Save: a folder that does not exist, a name taken by something that is not an ordinary file (a
// folder, a pipe, a device, a socket, also behind a link, or a link to nothing), a file this user
// may not write, and a folder this user may not write to.
QString SaveChoiceRefusal(const QString& path);

// A clause as a sentence of its own, for a message that says nothing else.
QString AsSentence(const QString& clause);

} // namespace velmora
