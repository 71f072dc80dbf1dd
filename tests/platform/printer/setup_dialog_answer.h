#pragma once
// Answers the printer set-up dialog as the user does: picks a printer, or types into its file
// field (or leaves the field as it was when no text is given) and presses its confirming button. A
// box that Qt opens on the way is recorded and answered "No", so that nothing waits on it.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <optional>

#include "platform/printer/printer.h"

namespace printtest {

struct FileFieldAnswer {
    bool confirmed = false;
    QString proposed; // what the field showed when the dialog opened
    QStringList questions;
};

// Picks an entry of the dialog's printer list by its text.
inline bool Choose(QWidget* dialog, const QString& entry)
{
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    const int index = printers ? printers->findText(entry) : -1;
    if (index < 0)
        return false;
    printers->setCurrentIndex(index);
    return true;
}

// Presses the dialog's confirming button, as the user does: a queue passes Qt's own checks of its
// options on the way.
inline bool PressOk(QWidget* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (!buttons)
        return false;
    buttons->button(QDialogButtonBox::Ok)->click();
    return qobject_cast<QDialog*>(dialog)->result() == QDialog::Accepted;
}

// Answers every set-up dialog until the responder is removed; `answer` holds the last one.
inline void AnswerFileField(FileFieldAnswer& answer, std::optional<QString> typed)
{
    printer::SetPrinterSetupDialogResponder([&answer, typed](QWidget* dialog) {
        answer = FileFieldAnswer();
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!print || !field || !buttons)
            return false;
        answer.proposed = field->text();
        if (typed)
            field->setText(*typed);
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&answer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answer.questions << box->text();
                if (QAbstractButton* no = box->button(QMessageBox::No))
                    no->click();
                else
                    box->reject();
            }
        });
        watch.start(0);
        buttons->button(QDialogButtonBox::Ok)->click();
        answer.confirmed = print->result() == QDialog::Accepted;
        return answer.confirmed;
    });
}

} // namespace printtest
