#include "platform/vcl/spin_edit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/rtl/rounding.h"

namespace vcl {

namespace {

double clampTo(double v, double min, double max)
{
    if (std::isnan(v))
        return min;
    return std::clamp(v, min, max);
}

// The number in a text, or nothing: "," and "." both count as the decimal separator.
bool readNumber(const QString& text, int decimals, double& out)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d+$"));
    static const QRegularExpression fractional(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QRegularExpression& form = decimals == 0 ? whole : fractional;
    if (!form.match(t).hasMatch())
        return false;
    bool ok = false;
    out = t.toDouble(&ok);
    return ok && !std::isnan(out);
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit Change(); });
    writeText(FormatValue(0.0, min_, max_, decimals_, QLocale().decimalPoint().at(0)));
}

// A text wider than the box would show its end, where the cursor goes; away from the focus it
// shows its start, so that "100,00000000" does not read "00,00000000".
void SpinEdit::writeText(const QString& text)
{
    lineEdit()->setText(text);
    if (!hasFocus())
        lineEdit()->setCursorPosition(0);
}

void SpinEdit::SetRange(double min, double max)
{
    min_ = min;
    max_ = max;
}

void SpinEdit::SetDecimals(int d)
{
    decimals_ = std::max(0, d);
}

QString SpinEdit::FormatValue(double v, double min, double max, int decimals, QChar decimalPoint)
{
    v = clampTo(v, min, max);
    QString text = decimals == 0 ? QString::number(static_cast<qlonglong>(rtl::Round(v)))
                                 : QString::number(v, 'f', decimals);
    // A value that shows as zero shows without a sign.
    static const QRegularExpression nonZeroDigit(QStringLiteral("[1-9]"));
    if (text.startsWith(QLatin1Char('-')) && !text.contains(nonZeroDigit))
        text.remove(0, 1);
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

double SpinEdit::ParseValue(const QString& text, double min, double max, int decimals)
{
    double v = 0.0;
    if (!readNumber(text, decimals, v))
        return min;
    return clampTo(v, min, max);
}

double SpinEdit::Value() const
{
    return ParseValue(Text(), min_, max_, decimals_);
}

void SpinEdit::SetValue(double v)
{
    const QString text = FormatValue(v, min_, max_, decimals_, QLocale().decimalPoint().at(0));
    if (text != Text())
        writeText(text);
}

QString SpinEdit::Text() const
{
    return lineEdit()->text();
}

void SpinEdit::SetText(const QString& text)
{
    if (text != Text())
        writeText(text);
}

QLineEdit* SpinEdit::Editor() const
{
    return lineEdit();
}

void SpinEdit::stepBy(int steps)
{
    SetValue(Value() + steps * increment_);
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    const double v = Value();
    StepEnabled e = StepNone;
    if (v < max_)
        e |= StepUpEnabled;
    if (v > min_)
        e |= StepDownEnabled;
    return e;
}

QValidator::State SpinEdit::validate(QString& input, int& pos) const
{
    (void)pos;
    // Digits, signs, separators and an exponent may be typed; whether the text is a number in
    // range is decided when it is read.
    static const QRegularExpression allowed(QStringLiteral("^[0-9+\\-.,eE ]*$"));
    return allowed.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // A number out of range, or no number, shows what it reads as; other texts stay as typed.
    double typed = 0.0;
    const double v = Value();
    if (!readNumber(Text(), decimals_, typed) || typed != v)
        SetValue(v);
    lineEdit()->setCursorPosition(0);
}

} // namespace vcl
