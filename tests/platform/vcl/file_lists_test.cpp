/*
 * Checks the folder, file, filter and drive lists. It covers parsing a mount table, finding the
 * drive of a path and matching file masks. It also checks how the linked boxes keep the current
 * folder, the listed files and the selection in step. The fixture builds a temporary tree, records
 * the text of each message box instead of showing it, and scopes the drive override and the
 * process's current folder so tests may change both. The lists follow and set the process's
 * current folder, so tests set it before building a list and check it afterwards.
 */
#include "platform/vcl/file_lists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/vcl/message_box.h"
#include "support/scoped_current_folder.h"

namespace {

TEST(MountTable, RealFileSystemsWithRootFirst)
{
    // Only the lines for /dev devices and the nfs4 mount stay. proc, sysfs and tmpfs drop, the
    // repeated /home counts once, and the escaped \040 becomes a space. Root comes first, with the
    // others following in sorted order.
    const QString table = QStringLiteral(
        "proc /proc proc rw 0 0\n"
        "sysfs /sys sysfs rw 0 0\n"
        "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "server:/export /net nfs4 rw 0 0\n"
        "/dev/sda1 / ext4 rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n");
    EXPECT_EQ(vcl::MountPointsFromTable(table),
              QStringList({"/", "/home", "/media/usb stick", "/net"}));
    // A root on an overlay still counts.
    EXPECT_EQ(vcl::MountPointsFromTable("overlay / overlay rw 0 0\n"), QStringList({"/"}));
    // The live table must also put root first.
    EXPECT_EQ(vcl::MountedDrives().value(0), "/");
}

TEST(MountTable, DriveOfAPathIsTheLongestHoldingMount)
{
    const QStringList drives = {"/", "/home", "/home/anna/usb"};
    // The longest mount holding the path wins, and holding means whole path components. /homework
    // is not under /home, so it falls back to /.
    EXPECT_EQ(vcl::DriveOfPath("/home/anna/bilder", drives), "/home");
    EXPECT_EQ(vcl::DriveOfPath("/home/anna/usb", drives), "/home/anna/usb");
    EXPECT_EQ(vcl::DriveOfPath("/homework", drives), "/");
    EXPECT_EQ(vcl::DriveOfPath("/etc", drives), "/");
}

TEST(FileMask, CaseInsensitiveOnExtensions)
{
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    // Masks split at ';' and may have a space after it, extensions compare without regard to case,
    // and both *.* and * match a name with no extension.
    for (const Case& c : {Case{"a.BMP", "*.bmp", true}, Case{"a.bmp", "*.gif;*.bmp", true},
                          Case{"a.bmpx", "*.bmp", false}, Case{"ohne", "*.*", true},
                          Case{"a.jpg", "*.bmp;*.dib", false}, Case{"b.Jpeg", "*.jpg; *.jpeg", true},
                          Case{"x.tif", "*", true}})
        EXPECT_EQ(vcl::MatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

// A folder tree: files of several types, subfolders in mixed case, and hidden entries.
class FileListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.isValid());
        // The canonical path is kept so that comparisons with QDir::currentPath match.
        root = QDir(tree.path()).canonicalPath();
        QDir d(root);
        // Mixed-case names and dot-names give the sorting and the hiding of hidden entries
        // something to act on.
        for (const char* sub : {"sub1", "Sub2", "alpha", ".versteckt", "sub1/tief"})
            ASSERT_TRUE(d.mkpath(sub));
        for (const char* f : {"b.bmp", "a.BMP", "C.jpg", "d.txt", ".hidden.bmp", "sub1/in.gif"})
            touch(root + "/" + f);
    }
    static void touch(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Events are sent straight to the widget, so a key reaches it without the window being shown.
    static void key(QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QApplication::sendEvent(w, &e);
    }
    static void doubleClick(QListWidget* list, int row)
    {
        // The double click goes to the viewport at the centre of the row's rectangle; the tests
        // show the list before using this.
        const QPoint p = list->visualItemRect(list->item(row)).center();
        QMouseEvent e(QEvent::MouseButtonDblClick, p, list->viewport()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &e);
    }
    QStringList texts(const QListWidget& list)
    {
        QStringList t;
        for (int i = 0; i < list.count(); ++i)
            t << list.item(i)->text();
        return t;
    }

    QTemporaryDir tree;
    QString root;
    QStringList boxes;
    // Message boxes are answered with OK at once, and their texts are kept in boxes for the tests
    // to read.
    vcl::MessageBoxResponderScope recordedBoxes{[this](const vcl::MessageBoxCall& c) {
        boxes << c.text;
        return int(vcl::IDOK);
    }};
    vcl::DrivesOverrideScope drives;
    testsupport::ScopedCurrentFolder currentFolder;
};

TEST_F(FileListsTest, FolderListShowsThePathAndSubfolders)
{
    vcl::DirectoryListBox dirs;
    ASSERT_TRUE(dirs.SetDirectory(root));
    EXPECT_EQ(QDir::currentPath(), root);
    EXPECT_EQ(dirs.Directory(), root);
    const QStringList shown = texts(dirs);
    // For a root of /tmp/x the count of '/' is 2, so depth is 3: /, tmp and x.
    const int depth = root.count('/') + 1; // "/" and each folder down to root
    // After the path come only the three visible subfolders; .versteckt is hidden and tief lies a
    // level deeper.
    ASSERT_EQ(shown.size(), depth + 3);
    EXPECT_EQ(shown.first(), "/");
    // The root's own name is followed by its subfolders in order without regard to case: alpha,
    // sub1, Sub2.
    EXPECT_EQ(shown.mid(depth - 1), QStringList({QDir(root).dirName(), "alpha", "sub1", "Sub2"}));
    // PathAt turns a row back into a path, and row depth is the first subfolder.
    EXPECT_EQ(dirs.PathAt(depth), root + "/alpha");
    EXPECT_EQ(dirs.PathAt(0), "/");
}

TEST_F(FileListsTest, FolderListStartedInADeletedFolderShowsTheRoot)
{
    // The current folder is removed from under the process, so a list made afterwards must fall
    // back to the root.
    const QString gone = root + "/weg";
    ASSERT_TRUE(QDir(root).mkdir("weg"));
    ASSERT_TRUE(QDir::setCurrent(gone));
    ASSERT_TRUE(QDir(root).rmdir("weg"));
    vcl::DirectoryListBox dirs;
    EXPECT_EQ(dirs.Directory(), "/");
    ASSERT_GE(dirs.count(), 1);
    EXPECT_EQ(dirs.item(0)->text(), "/");
}

TEST_F(FileListsTest, LinkedListsFollowFolderAndFilter)
{
    QDir::setCurrent(root);
    vcl::DirectoryListBox dirs;
    vcl::FileListBox files;
    vcl::FilterComboBox filter;
    dirs.SetFileList(&files);
    filter.SetFileList(&files);
    // With no filter, the list shows every visible file sorted without regard to case, and leaves
    // out .hidden.bmp. Nothing is selected, so FileName is empty.
    EXPECT_EQ(files.Items(), QStringList({"a.BMP", "b.bmp", "C.jpg", "d.txt"}));
    EXPECT_EQ(files.ItemIndex(), -1);
    EXPECT_EQ(files.FileName(), "");

    // The filter string alternates a display text and a mask, giving three entries. Setting it
    // applies the first mask, *.bmp, to the linked file list.
    filter.SetFilter("Windows Bitmap (*.bmp)|*.bmp|JPEG|*.jpg;*.jpeg|Alle Dateien|*.*");
    EXPECT_EQ(filter.count(), 3);
    EXPECT_EQ(filter.itemText(1), "JPEG");
    EXPECT_EQ(files.Mask(), "*.bmp");
    EXPECT_EQ(files.Items(), QStringList({"a.BMP", "b.bmp"}));
    int filterChanges = 0;
    QObject::connect(&filter, &vcl::FilterComboBox::Change, [&] { ++filterChanges; });
    // Choosing a filter raises Change once and relists the files with its mask.
    filter.setCurrentIndex(1);
    EXPECT_EQ(filterChanges, 1);
    EXPECT_EQ(files.Items(), QStringList({"C.jpg"}));
    files.SetItemIndex(0);
    EXPECT_EQ(files.ItemIndex(), 0);
    EXPECT_EQ(files.FileName(), "C.jpg");

    // Opening a folder lists it with the same mask, nothing selected.
    filter.setCurrentIndex(2);
    int dirChanges = 0;
    QObject::connect(&dirs, &vcl::DirectoryListBox::Change, [&] { ++dirChanges; });
    // Highlighting a row only moves the selection. Return opens it: it moves the process's current
    // folder, relists the files with the current mask (*.* here) and raises Change once.
    dirs.setCurrentRow(texts(dirs).indexOf("sub1"));
    EXPECT_EQ(QDir::currentPath(), root); // highlighting opens nothing
    key(&dirs, Qt::Key_Return);
    EXPECT_EQ(QDir::currentPath(), root + "/sub1");
    EXPECT_EQ(dirs.Directory(), root + "/sub1");
    EXPECT_EQ(files.Items(), QStringList({"in.gif"}));
    EXPECT_EQ(files.ItemIndex(), -1);
    EXPECT_EQ(dirChanges, 1);
    EXPECT_TRUE(texts(dirs).contains("tief"));

    // A double click on an ancestor goes back up.
    dirs.show();
    // The double click lands on the root's own row among the ancestors, which opens it and lists
    // its four files again.
    doubleClick(&dirs, texts(dirs).indexOf(QDir(root).dirName()));
    EXPECT_EQ(QDir::currentPath(), root);
    EXPECT_EQ(files.Items().size(), 4);
    EXPECT_EQ(dirChanges, 2);
}

TEST_F(FileListsTest, FileListKeysAndDoubleClick)
{
    QDir::setCurrent(root);
    vcl::FileListBox files;
    files.show();
    QList<std::pair<int, Qt::KeyboardModifiers>> keys;
    int doubles = 0;
    QObject::connect(&files, &vcl::FileListBox::KeyDown,
                     [&](int k, Qt::KeyboardModifiers m) { keys.append({k, m}); });
    QObject::connect(&files, &vcl::FileListBox::DblClick, [&] { ++doubles; });

    key(&files, Qt::Key_Return);
    // Return and keypad Enter all arrive as VK_RETURN, with their modifiers kept.
    key(&files, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    key(&files, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(keys.size(), 3);
    for (const auto& [k, m] : keys)
        EXPECT_EQ(k, vcl::VK_RETURN);
    EXPECT_TRUE(keys[1].second & Qt::ShiftModifier);
    EXPECT_TRUE(keys[2].second & Qt::ControlModifier);
    EXPECT_EQ(files.ItemIndex(), -1); // Enter selects nothing

    // Other keys reach the handler and the list still moves on them.
    files.SetItemIndex(0);
    // Down arrives at the handler as code 40 and still moves the selection to the second file.
    key(&files, Qt::Key_Down);
    EXPECT_EQ(keys.last().first, 40);
    EXPECT_EQ(files.ItemIndex(), 1);
    EXPECT_EQ(files.FileName(), "b.bmp");

    // Row 2 is C.jpg, so the double click both raises DblClick and selects it.
    doubleClick(&files, 2);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(files.FileName(), "C.jpg");
}

// Listing the folder again shows files that came and drops files that went; the selected file
// stays selected while it is there.
TEST_F(FileListsTest, UpdateListsAgainAndKeepsTheSelectedFileWhileItIsThere)
{
    QDir::setCurrent(root);
    vcl::FileListBox files;
    // The selection is made by index from the listed names. B2.bmp then lands between b.bmp and
    // C.jpg, yet the selection follows the name, not the row.
    files.SetItemIndex(int(files.Items().indexOf("C.jpg")));
    touch(root + "/B2.bmp");
    files.Update();
    EXPECT_EQ(files.Items(), QStringList({"a.BMP", "b.bmp", "B2.bmp", "C.jpg", "d.txt"}));
    EXPECT_EQ(files.FileName(), "C.jpg");

    // Once the selected file is gone, Update clears the selection to -1.
    ASSERT_TRUE(QFile::remove(root + "/C.jpg"));
    files.Update();
    EXPECT_EQ(files.Items(), QStringList({"a.BMP", "b.bmp", "B2.bmp", "d.txt"}));
    EXPECT_EQ(files.ItemIndex(), -1);
}

TEST_F(FileListsTest, FolderThatCannotBeOpenedChangesNothing)
{
    QDir::setCurrent(root);
    vcl::DirectoryListBox dirs;
    vcl::FileListBox files;
    dirs.SetFileList(&files);
    // A missing folder is refused. The directory, the process's folder and the file list all stay
    // as they were, and one message box names the folder.
    EXPECT_FALSE(dirs.SetDirectory(root + "/fehlt"));
    EXPECT_EQ(dirs.Directory(), root);
    EXPECT_EQ(QDir::currentPath(), root);
    EXPECT_EQ(files.Items().size(), 4);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("fehlt"));
}

// The installer links drive box and folder list through its own handler.
TEST_F(FileListsTest, DriveChoiceOpensTheDrivesCurrentFolder)
{
    QDir::setCurrent(root + "/sub1");
    vcl::DirectoryListBox dirs;
    vcl::DriveComboBox drives;
    QObject::connect(&drives, &vcl::DriveComboBox::Change, [&] { dirs.SetDrive(drives.Drive()); });
    EXPECT_EQ(drives.itemText(0), "/");
    // The drive box starts on the mount that holds the current folder.
    EXPECT_EQ(drives.Drive(), vcl::DriveOfPath(root, vcl::MountedDrives()));
    EXPECT_EQ(dirs.Drive(), drives.Drive());
    // Choosing the drive the folder lies on keeps the folder.
    dirs.SetDrive(dirs.Drive());
    EXPECT_EQ(dirs.Directory(), root + "/sub1");

    // The built-in link does the same.
    vcl::DriveComboBox linked;
    linked.SetDirList(&dirs);
    // SetDirList makes the link without a handler, and choosing the same drive again keeps sub1.
    linked.SetDrive(dirs.Drive());
    EXPECT_EQ(dirs.Directory(), root + "/sub1");
}

// Each drive keeps the folder last opened on it; "alpha" stands in for a second mount point.
TEST_F(FileListsTest, EachDriveKeepsItsCurrentFolder)
{
    const QString other = root + "/alpha";
    QDir().mkpath(other + "/bilder");
    // The override lists exactly two drives, so the drive box shows these two.
    vcl::SetDrivesOverride({"/", other});
    QDir::setCurrent(root + "/sub1");
    vcl::DirectoryListBox dirs;
    vcl::FileListBox files;
    dirs.SetFileList(&files);
    vcl::DriveComboBox drives;
    drives.SetDirList(&dirs);
    EXPECT_EQ(drives.count(), 2);
    EXPECT_EQ(drives.Drive(), "/");
    int changes = 0;
    QObject::connect(&drives, &vcl::DriveComboBox::Change, [&] { ++changes; });

    drives.SetDrive(other); // first visit: the drive's root
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dirs.Directory(), other);
    EXPECT_EQ(dirs.Drive(), other);
    EXPECT_EQ(QDir::currentPath(), other);
    ASSERT_TRUE(dirs.SetDirectory(other + "/bilder"));
    // Going back to / restores root/sub1, the folder last open there, and relists its files.
    // Returning to alpha then restores bilder.
    drives.SetDrive("/");
    EXPECT_EQ(dirs.Directory(), root + "/sub1");
    EXPECT_EQ(files.Items(), QStringList({"in.gif"}));
    drives.SetDrive(other);
    EXPECT_EQ(dirs.Directory(), other + "/bilder");
    // Each SetDrive that changes the drive raises Change once: three switches, three changes.
    EXPECT_EQ(changes, 3);
}

} // namespace
