#include "platform/vcl/save_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "platform/vcl/application.h"

namespace {

const char* const kFilter = "Windows-Bitmap (*.bmp)|*.bmp|JPEG-Bild (*.jpg)|*.jpg|Targa|*.tga;*.tpic";

TEST(SaveDialog, FilterEntriesBecomeQtNameFilters)
{
    EXPECT_EQ(vcl::QtNameFilters(kFilter),
              (QStringList{"Windows-Bitmap (*.bmp) (*.bmp)", "JPEG-Bild (*.jpg) (*.jpg)", "Targa (*.tga *.tpic)"}));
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
    vcl::SetSaveDialogResponder([&](vcl::SaveDialogRequest& r) {
        seen.push_back(r);
        r.fileName = "/tmp/neu";
        r.filterIndex = 3;
        return ok;
    });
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

    QString title, filterShown, directory, nameShown;
    bool confirms = true;
    QString suffix = "?";
    EXPECT_TRUE(runRealDialog(dialog, [&](QFileDialog& d) {
        title = d.windowTitle();
        filterShown = d.selectedNameFilter();
        directory = d.directory().absolutePath();
        nameShown = d.findChild<QLineEdit*>("fileNameEdit")->text();
        confirms = !d.testOption(QFileDialog::DontConfirmOverwrite);
        suffix = d.defaultSuffix();
        d.selectNameFilter(vcl::QtNameFilters(kFilter)[2]);
        d.findChild<QLineEdit*>("fileNameEdit")->setText("poster");
        static_cast<QDialog&>(d).accept();
    }));
    EXPECT_EQ(title, "Speichern unter");
    EXPECT_EQ(filterShown, "JPEG-Bild (*.jpg)") << "the description as the filter gives it";
    EXPECT_EQ(directory, QDir(folder.path()).absolutePath());
    EXPECT_EQ(nameShown, "bild");
    EXPECT_FALSE(confirms) << "replacing a file is not asked about";
    EXPECT_TRUE(suffix.isEmpty()) << "no extension of the dialog's own";
    EXPECT_EQ(dialog.FileName, folder.filePath("poster"));
    EXPECT_EQ(dialog.FilterIndex, 3);

    // Cancelling keeps the last choice.
    EXPECT_FALSE(runRealDialog(dialog, [](QFileDialog& d) { d.reject(); }));
    EXPECT_EQ(dialog.FileName, folder.filePath("poster"));
    EXPECT_EQ(dialog.FilterIndex, 3);
}

} // namespace
