/*
 * Maps form property paths to stored value names and Booleans to the text "True" or "False", and
 * reads such text back, so that BoolProperty and StoredBoolProperty meet on the same value name.
 */
#include "platform/registry/stored_properties.h"

namespace registry {

QString PropertyValueName(const QString& propertyPath)
{
    QString name = propertyPath;
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name;
}

Value BoolProperty(const QString& propertyPath, bool on)
{
    return {PropertyValueName(propertyPath), on ? QStringLiteral("True") : QStringLiteral("False")};
}

std::optional<bool> StoredBoolProperty(const Values& values, const QString& propertyPath)
{
    const Value* v = FindValue(values, PropertyValueName(propertyPath));
    if (!v)
        return std::nullopt;
    // Surrounding white space is ignored, so " true " reads as true, while "1" or "yes" read as
    // nothing.
    const QString text = v->data.trimmed();
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

} // namespace registry
