#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "mainwindow/retouch/resize_form.h"
#include "platform/registry/registry.h"
#include "platform/registry/stored_properties.h"
#include "platform/registry/window_placement.h"
#include "platform/vcl/check_box.h"

namespace {

const QString kSverhChecked = QStringLiteral("SverhCheck.Checked");
const QString kInterpolChecked = QStringLiteral("InterpolCheck.Checked");

// The dialog's key: the program's key followed by the dialog's class name.
QString storageKey(const QWidget& form)
{
    return registry::ProgramKey() + QLatin1Char('\\') + QString::fromLatin1(form.metaObject()->className());
}

QScreen* screenOf(const QWidget& form)
{
    return form.screen() ? form.screen() : QGuiApplication::primaryScreen();
}

} // namespace

// A mark or state that is missing from the store, or that the store holds in a form it cannot
// be read in, stays as it is: at the first run the designed one.
void TResizeForm::RestoreStoredState()
{
    const registry::Values values = registry::ReadKey(storageKey(*this));
    if (const auto on = registry::StoredBoolProperty(values, kSverhChecked))
        SverhCheck->SetChecked(*on);
    if (const auto on = registry::StoredBoolProperty(values, kInterpolChecked))
        InterpolCheck->SetChecked(*on);
    if (const auto cmd = registry::StoredShowCmd(values)) {
        // A modal dialog must not open out of sight: a minimised state opens it normally.
        Qt::WindowStates state = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
        if (*cmd == registry::SW_SHOWMAXIMIZED)
            state |= Qt::WindowMaximized;
        setWindowState(state);
    }
}

void TResizeForm::StoreState()
{
    registry::WindowPlacement placement;
    placement.showCmd = isMaximized()   ? registry::SW_SHOWMAXIMIZED
                        : isMinimized() ? registry::SW_SHOWMINIMIZED
                                        : registry::SW_SHOWNORMAL;
    placement.normalPosition = isMaximized() ? normalGeometry() : frameGeometry();
    placement.pixelsPerInch = logicalDpiY();
    placement.visible = isVisible();
    placement.screen = screenOf(*this)->geometry().size();

    registry::Values values = {registry::BoolProperty(kSverhChecked, SverhCheck->Checked()),
                               registry::BoolProperty(kInterpolChecked, InterpolCheck->Checked())};
    const registry::Values placementValues = registry::PlacementValues(placement);
    values.insert(values.end(), placementValues.begin(), placementValues.end());
    // A store that cannot be written costs only the marks of the next run.
    registry::WriteKey(storageKey(*this), values);
}

void TResizeForm::done(int result)
{
    StoreState();
    QDialog::done(result);
}

void TResizeForm::showEvent(QShowEvent* event)
{
    // Shown by the program, not shown again by the window system after being covered.
    if (!event->spontaneous()) {
        // Always centred on the screen, wherever it was left; centred first, since a move
        // would undo a maximised state.
        QRect frame = frameGeometry();
        frame.moveCenter(screenOf(*this)->geometry().center());
        move(frame.topLeft());
        RestoreStoredState();
    }
    QDialog::showEvent(event);
}

bool TResizeForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate(this);
    return QDialog::event(event);
}
