#pragma once
#include <QString>

namespace quillset {

// Creates the target folder with the parents it lacks; every failure passes unreported. A first
// attempt at the folder itself comes before the parents, as the last one after them.
void createTargetFolder(const QString& folder);

} // namespace quillset
