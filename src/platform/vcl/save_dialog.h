#pragma once
// The save-file dialog: a filter in the class library's notation ("Beschreibung|*.ext|..."), the
// chosen entry as a filter index counted from 1, and the file name. It keeps the name and the
// index of its last use for the next one. The dialog is Qt's own file dialog (not the desktop's),
// so that it speaks German through Qt's translations; it asks nothing before a file is replaced,
// and it adds no extension of its own. Tests install a responder that answers in its place; without
// one the dialog runs through ShowModal, as every modal dialog does.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/rtl/scoped_setting.h"

class QFileDialog;
class QWidget;

namespace vcl {

class SaveDialog : public QObject {
    Q_OBJECT
public:
    explicit SaveDialog(QObject* parent = nullptr);

    QString Filter;
    int FilterIndex = 1;
    QString FileName;

    // True when the user chose a name: FileName is then the full path and FilterIndex the entry.
    bool Execute(QWidget* owner);
};

// What the dialog opens with; a responder may change the name and the index before it answers.
struct SaveDialogRequest {
    QString filter;
    int filterIndex;
    QString fileName;
};

// While set, Execute calls the responder instead of showing the dialog; true counts as OK, and
// then the request's name and index become the dialog's. nullptr removes it.
using SaveDialogResponder = std::function<bool(SaveDialogRequest&)>;
void SetSaveDialogResponder(SaveDialogResponder responder);
using SaveDialogResponderScope = rtl::ScopedSetting<SetSaveDialogResponder>;

// Qt sizes the detail columns of its file dialog for short English sizes, kinds and dates (or
// restores the widths of an earlier use), which cut the German ones ("351…KiB", "16 Dez…:52:44"):
// from now on each folder read makes them as wide as what they show.
void FitDetailColumns(QFileDialog& dialog);

// The filter entries as Qt's file dialog names them: "Beschreibung (*.ext *.ext)".
QStringList QtNameFilters(const QString& filter);

} // namespace vcl
