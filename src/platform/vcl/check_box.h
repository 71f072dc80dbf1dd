#pragma once
// Check boxes and radio buttons raise Click when their state changes, whether the user clicked
// them or the program set them (also from inside another handler, nested).
#include <QCheckBox>
#include <QRadioButton>

namespace vcl {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text = QString(), QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

signals:
    void Click();
};

// Radio buttons with the same parent exclude each other; Click is raised whenever one becomes
// selected, by the user or by the program.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(const QString& text = QString(), QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }
    // Unchecking from the program works also for the one checked button of a group.
    void SetChecked(bool checked);

signals:
    void Click();
};

} // namespace vcl
