#include "platform/vcl/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

#include "platform/vcl/modal.h"

namespace vcl {

namespace {

SaveDialogResponder& responder()
{
    static SaveDialogResponder r;
    return r;
}

// The entry, counted from 1, that the dialog names with `chosen`: with the patterns hidden it
// names an entry by its description alone. 0 when none matches.
int entryNamed(const QStringList& filters, const QString& chosen)
{
    for (int i = 0; i < filters.size(); ++i)
        if (filters[i] == chosen || filters[i].left(filters[i].lastIndexOf(QStringLiteral(" ("))) == chosen)
            return i + 1;
    return 0;
}

} // namespace

SaveDialog::SaveDialog(QObject* parent) : QObject(parent) {}

void FitDetailColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (view == nullptr || model == nullptr)
        return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] {
        for (int column = 1; column < view->header()->count(); ++column)
            view->resizeColumnToContents(column);
    });
}

void SetSaveDialogResponder(SaveDialogResponder r)
{
    responder() = std::move(r);
}

QStringList QtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // The patterns go in parentheses, where Qt looks for them; the dialog hides that part, so the
    // user reads each description as the filter gives it.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                   QLatin1Char(')');
    return out;
}

bool SaveDialog::Execute(QWidget* owner)
{
    if (responder()) {
        SaveDialogRequest request{Filter, FilterIndex, FileName};
        if (!responder()(request))
            return false;
        FileName = request.fileName;
        FilterIndex = request.filterIndex;
        return true;
    }

    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                      QFileDialog::HideNameFilterDetails);
    FitDetailColumns(dialog);
    const QStringList filters = QtNameFilters(Filter);
    dialog.setNameFilters(filters);
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[FilterIndex - 1]);
    // A first use starts in the current folder, a later one where the last name was.
    if (FileName.isEmpty()) {
        dialog.setDirectory(QDir::currentPath());
    } else {
        const QFileInfo last(FileName);
        dialog.setDirectory(last.absolutePath());
        dialog.selectFile(last.fileName());
    }
    if (!ShowModal(dialog) || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    FilterIndex = entryNamed(filters, dialog.selectedNameFilter());
    return true;
}

} // namespace vcl
