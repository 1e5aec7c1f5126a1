// Turns a manual source into the text of one program: keeps the blocks written for
// its family, drops those of the other one, and fills in the program's names.
#pragma once

#include <QString>

// Blocks are "{ZELONLY:...}" and "{QOMONLY:...}" (they may span lines and hold
// placeholders); "{PROGRAM}" becomes "<family>Config" and "{FAMILY}" the family word.
// An unclosed block is an error: ok is set to false and the text up to it is returned.
QString ManualTextForFamily(const QString& source, const QString& family, bool* ok = nullptr);
