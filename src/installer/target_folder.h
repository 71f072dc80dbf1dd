#pragma once
#include <QString>

#include "platform/rtl/expected.h"

namespace quillset {

// Creates the target folder with the parents it lacks. A first attempt at the folder itself comes
// before the parents, as the last one after them; a failed parent passes, since the last attempt
// tells. A folder that is there already counts as made; else the errno of the last attempt says
// why it is not, or where that is a missing parent, the errno of the first parent that could not
// be made (EINVAL for a name that holds a NUL).
rtl::Expected<void, int> createTargetFolder(const QString& folder);

} // namespace quillset
