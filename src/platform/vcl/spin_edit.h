#pragma once
// A numeric spin edit: a text field with up and down arrows. What the program reads is the number
// in the text taken within the range (out of range: the nearest bound; no number: the minimum);
// what it writes is clamped and shown in fixed notation with Decimals decimals, and Change is
// raised only when the shown text changes. Typing raises Change for every change of the text.
// With 0 decimals the edit holds whole numbers: a write shows the nearest whole number (halves to
// the even neighbour) and a text that is no whole number reads as the minimum. Away from the
// focus the edit shows the start of its text.
#include <QAbstractSpinBox>
#include <QString>

class QLineEdit;

namespace vcl {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    double Increment() const { return increment_; }
    int Decimals() const { return decimals_; }
    // Changing the range or the decimals leaves the text alone, as the designer's settings do;
    // the next write or focus loss brings it into line.
    void SetMinValue(double v) { min_ = v; }
    void SetMaxValue(double v) { max_ = v; }
    void SetRange(double min, double max);
    void SetIncrement(double v) { increment_ = v; }
    void SetDecimals(int d);

    double Value() const;
    void SetValue(double v);
    // The text as shown, and a write of it as the user's typing would make it.
    QString Text() const;
    void SetText(const QString& text);
    QLineEdit* Editor() const;

    // The text SetValue shows for v with the given settings (plain arithmetic, for tests too).
    static QString FormatValue(double v, double min, double max, int decimals, QChar decimalPoint);
    // The value a text reads as with the given settings.
    static double ParseValue(const QString& text, double min, double max, int decimals);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    void Change();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void writeText(const QString& text);

    double min_ = 0.0;
    double max_ = 100.0;
    double increment_ = 1.0;
    int decimals_ = 0;
};

} // namespace vcl
