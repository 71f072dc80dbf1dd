/*
 * Tests a save dialog object whose Filter, FilterIndex and FileName fields Execute shows and
 * updates only when the user confirms. A filter string of description|patterns pairs becomes Qt
 * name filters, and FilterIndex counts from 1. Execute asks a save-dialog responder if one is set;
 * without one, it hands the real QFileDialog to the modal responder, and otherwise runs it
 * modally. The last tests check what that dialog shows, and that FitDetailColumns widens its
 * detail columns to fit their contents.
 */
#include "platform/vcl/save_dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

#include "platform/vcl/application.h"
#include "platform/vcl/modal.h"

namespace {

// Three pairs of a description and its patterns; several patterns are joined by semicolons, as in
// the Targa entry.
const char* const kFilter = "Windows-Bitmap (*.bmp)|*.bmp|JPEG-Bild (*.jpg)|*.jpg|Targa|*.tga;*.tpic";

TEST(SaveDialog, FilterEntriesBecomeQtNameFilters)
{
    // Each description is followed by its patterns in parentheses, with semicolons turned into
    // spaces, so a description that already names its pattern shows it twice.
    EXPECT_EQ(vcl::QtNameFilters(kFilter),
              (QStringList{"Windows-Bitmap (*.bmp) (*.bmp)", "JPEG-Bild (*.jpg) (*.jpg)", "Targa (*.tga *.tpic)"}));
    // An empty filter gives no name filters.
    EXPECT_TRUE(vcl::QtNameFilters("").isEmpty());
}

TEST(SaveDialog, ResponderSeesTheStateAndOnlyOkTakesItsAnswer)
{
    vcl::SaveDialog dialog;
    dialog.Filter = kFilter;
    dialog.FilterIndex = 2;
    dialog.FileName = "/tmp/alt";
    std::vector<vcl::SaveDialogRequest> seen;
    bool ok = false;
    // The responder gets the current state and may rewrite it; the changes are copied back only
    // when it returns true.
    vcl::SetSaveDialogResponder([&](vcl::SaveDialogRequest& r) {
        // Recorded before it is rewritten, so seen holds the state Execute passed in.
        seen.push_back(r);
        r.fileName = "/tmp/neu";
        r.filterIndex = 3;
        return ok;
    });
    // ok is false, so the rewritten name and index are dropped.
    EXPECT_FALSE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.FileName, "/tmp/alt");
    EXPECT_EQ(dialog.FilterIndex, 2);
    ok = true;
    EXPECT_TRUE(dialog.Execute(nullptr));
    vcl::SetSaveDialogResponder(nullptr);
    EXPECT_EQ(dialog.FileName, "/tmp/neu");
    EXPECT_EQ(dialog.FilterIndex, 3);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].filter, kFilter);
    EXPECT_EQ(seen[0].filterIndex, 2);
    EXPECT_EQ(seen[0].fileName, "/tmp/alt");
}

// Runs the real dialog; `answer` gets it once it is open.
bool runRealDialog(vcl::SaveDialog& dialog, std::function<void(QFileDialog&)> answer)
{
    // The timer fires inside the dialog's modal loop, where the open file dialog is the active
    // modal widget.
    QTimer::singleShot(0, [answer] {
        auto* open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        answer(*open);
    });
    return dialog.Execute(nullptr);
}

TEST(SaveDialog, RealDialogOpensWhereItWasLeftAndReturnsTheChoice)
{
    ASSERT_TRUE(vcl::InstallGermanTranslations(*qApp));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    vcl::SaveDialog dialog;
    dialog.Filter = kFilter;
    dialog.FilterIndex = 2;
    dialog.FileName = folder.filePath("bild");

    // Filled from inside the dialog and checked after Execute returns.
    QString title, filterShown, directory, nameShown;
    // These start opposite to the expected values, so a value that is never set fails.
    bool confirms = true;
    QString suffix = "?";
    EXPECT_TRUE(runRealDialog(dialog, [&](QFileDialog& d) {
        title = d.windowTitle();
        filterShown = d.selectedNameFilter();
        directory = d.directory().absolutePath();
        nameShown = d.findChild<QLineEdit*>("fileNameEdit")->text();
        confirms = !d.testOption(QFileDialog::DontConfirmOverwrite);
        suffix = d.defaultSuffix();
        // Index 2 of the Qt filters is the third entry, which comes back as FilterIndex 3;
        // FilterIndex 2 had shown the second entry.
        d.selectNameFilter(vcl::QtNameFilters(kFilter)[2]);
        d.findChild<QLineEdit*>("fileNameEdit")->setText("poster");
        static_cast<QDialog&>(d).accept();
    }));
    EXPECT_EQ(title, "Speichern unter");
    EXPECT_EQ(filterShown, "JPEG-Bild (*.jpg)") << "the description as the filter gives it";
    EXPECT_EQ(directory, QDir(folder.path()).absolutePath());
    // Only the base name shows in the name field; the folder part becomes the directory.
    EXPECT_EQ(nameShown, "bild");
    EXPECT_FALSE(confirms) << "replacing a file is not asked about";
    EXPECT_TRUE(suffix.isEmpty()) << "no extension of the dialog's own";
    // No extension is added: the chosen name is exactly "poster" in the folder.
    EXPECT_EQ(dialog.FileName, folder.filePath("poster"));
    EXPECT_EQ(dialog.FilterIndex, 3);

    // Cancelling keeps the last choice.
    EXPECT_FALSE(runRealDialog(dialog, [](QFileDialog& d) { d.reject(); }));
    EXPECT_EQ(dialog.FileName, folder.filePath("poster"));
    EXPECT_EQ(dialog.FilterIndex, 3);
}

// Without a responder of its own, the dialog goes where every modal dialog goes: to the modal
// responder, shown, and what it is left with counts.
TEST(SaveDialog, WithoutItsResponderTheModalResponderGetsTheDialog)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    vcl::SaveDialog dialog;
    dialog.Filter = kFilter;
    dialog.FileName = folder.filePath("bild");
    // Should the dialog run modally after all, the test ends instead of waiting.
    QTimer stuck;
    QObject::connect(&stuck, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    // After five seconds any open modal widget is closed.
    stuck.start(5000);

    bool shown = false;
    // The scope removes the modal responder when the test ends.
    const vcl::ModalResponderScope answering([&](QDialog& d) {
        auto* files = qobject_cast<QFileDialog*>(&d);
        EXPECT_NE(files, nullptr);
        if (files == nullptr)
            return false;
        // Records whether the dialog is visible while the responder runs.
        shown = files->isVisible();
        files->findChild<QLineEdit*>("fileNameEdit")->setText("poster");
        // Returning true counts as acceptance, so the name typed in becomes FileName.
        return true;
    });
    EXPECT_TRUE(dialog.Execute(nullptr));
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialog.FileName, folder.filePath("poster"));
}

// Size, kind and date of a file are shown whole, not cut to "351…KiB", however narrow the
// columns were (an earlier use's widths come back from Qt's settings).
TEST(SaveDialog, DetailColumnsShowWhatTheyHoldWhole)
{
    ASSERT_TRUE(vcl::InstallGermanTranslations(*qApp));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile picture(folder.filePath("urlaubsbild.bmp"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    // The file gets a nonzero size, so the size column has text to show.
    ASSERT_TRUE(picture.resize(360048));
    picture.close();

    QFileDialog dialog;
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    auto* view = dialog.findChild<QTreeView*>("treeView");
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(model, nullptr);
    // Column 0 holds the name; the other columns are squeezed to 20 pixels, as narrow widths
    // restored from settings would be.
    for (int column = 1; column < view->header()->count(); ++column)
        view->setColumnWidth(column, 20);
    // Called before the folder is set and the dialog shown, so its effect must still hold when the
    // contents arrive later.
    vcl::FitDetailColumns(dialog);
    dialog.setDirectory(folder.path());
    dialog.show();
    // The model reads the folder on a thread of its own: wait for the file to be listed.
    const QModelIndex root = model->index(folder.path());
    QElapsedTimer waited;
    waited.start();
    // Waits up to 10 seconds, processing events for up to 50 ms per pass.
    while (model->rowCount(root) == 0 && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // One more pass lets the view lay out the row just listed.
    QApplication::processEvents();
    ASSERT_EQ(model->rowCount(root), 1);
    ASSERT_EQ(view->header()->count(), 4);
    for (int column = 1; column < view->header()->count(); ++column) {
        const QString shown = model->index(0, column, root).data().toString();
        // Strictly wider than the text's advance, so nothing is elided.
        EXPECT_GT(view->columnWidth(column), view->fontMetrics().horizontalAdvance(shown))
            << "column " << column << ": " << shown.toStdString();
    }
}

} // namespace
