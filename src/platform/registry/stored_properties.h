#pragma once
// Form properties kept by the form storage: a property path such as "SverhCheck.Checked" is
// stored under the value name "SverhCheck_Checked"; a Boolean as "True" or "False".
#include <QString>
#include <optional>

#include "platform/registry/ini_text.h"

namespace registry {

QString PropertyValueName(const QString& propertyPath);

Value BoolProperty(const QString& propertyPath, bool on);

// The stored Boolean of a property; nothing when it is missing or neither "True" nor "False"
// (in any case of letters).
std::optional<bool> StoredBoolProperty(const Values& values, const QString& propertyPath);

} // namespace registry
