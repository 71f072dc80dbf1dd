/*
 * Turns Qt's toggled signal into Click: every change for a check box, but for a radio button only
 * when it becomes checked.
 */
#include "platform/vcl/check_box.h"

namespace vcl {

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::toggled, this, [this] { emit Click(); });
}

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit Click();
    });
}

void RadioButton::SetChecked(bool checked)
{
    if (checked || !isChecked()) {
        setChecked(checked);
        return;
    }
    // An auto-exclusive group refuses to uncheck its checked button, so exclusivity is lifted just
    // around the change.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

} // namespace vcl
